/*
 * Runs the main loop one frame at a time: sleep until there is work, drain the events, update,
 * then draw and present. The steps talk to each other through flags on the App: any of them may
 * raise `needs_redraw`, and frame_work lowers it once the picture is presented. `moving` is set at
 * the end of a frame and steers the next one: whether it may sleep and how far time advances. The
 * file also holds the table that picks a set of handlers for a state, and the event with which
 * other threads end the sleep.
 */
#include "shell/router.hpp"

#include <algorithm>

#include "shell/app.hpp"
#include "shell/coach_play.hpp"
#include "shell/engine_play.hpp"
#include "shell/navigation.hpp"
#include "shell/screen_handlers.hpp"
#include "shell/widgets/status_line.hpp"
#include "shell/screens/games_screen.hpp"
#include "shell/screens/lesson_browser_screen.hpp"
#include "shell/screens/menu_screen.hpp"
#include "shell/screens/play_screen.hpp"
#include "shell/screens/review_screen.hpp"
#include "shell/screens/settings_screen.hpp"

namespace shell {

namespace {

// A late frame advances time by this much at most, so that a stall never skips a slide.
constexpr double LONGEST_STEP = 0.1;

bool is_close_request(const SDL_Event& e) {
    return e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE);
}

}  // namespace

Uint32 wake_event() {
    // Registered on the first call and kept, so that sender and receiver agree on one number; C++
    // guarantees that this initialisation runs once even when two threads arrive together.
    static const Uint32 EVENT = SDL_RegisterEvents(1);
    return EVENT;
}

void wake_loop() {
    // SDL copies the event into its queue, so a local is enough. The event carries no data: its
    // arrival ends the wait, and the frame that follows collects what is ready.
    SDL_Event wake{};
    wake.type = wake_event();
    SDL_PushEvent(&wake);
}

// `review` and `games` may be left null in a table; such a table must not be asked for those two
// states, since the pointer is dereferenced here.
const ScreenHandlers& ScreenTable::for_state(ScreenState state, const LoopState& loop) const {
    switch (state) {
        case STATE_MENU:
            return loop.browser.show_lessons ? *lesson_browser : *home_menu;
        case STATE_SETTINGS:
            return *settings;
        case STATE_REVIEW:
            return *review;
        case STATE_GAMES:
            return *games;
        case STATE_LESSON:
        case STATE_FREE:
        case STATE_PRACTICE:
            break;
        case STATE_RULES:
        case STATE_DOCS:
            // Text screens are screens of their own, never tables.
            return *home_menu;
    }
    // The three board states leave the switch to share the play table.
    return *play;
}

const ScreenTable& screen_table() {
    // The initialisers are matched to the fields of ScreenTable by position, and all have the same
    // type: two swapped entries would still compile.
    static const ScreenTable TABLE{&home_menu_screen(), &lesson_browser_screen(), &play_screen(),
                                   &settings_screen(),  &review_screen(),         &games_screen()};
    return TABLE;
}

void handle_resize(App& app, int width, int height) {
    LoopState& s = app.state;
    s.WIDTH = width;
    s.HEIGHT = height;
    s.BOARD_SIZE = calculate_sizes(width, height);
    app.window_size = WindowSize{width, height};
    // The old surface is freed by SDL here; nothing may keep it past this point.
    app.screen = app.window ? SDL_GetWindowSurface(app.window.get()) : nullptr;
    // The view keeps drawing into the surface it was given, so it must receive the new one, and
    // the new board size, before the next draw.
    if (app.view) {
        app.view->update_screen(app.screen);
        app.view->update_size(s.BOARD_SIZE);
    }
    app.caches.clear();
}

void handle_click(App& app, int mx, int my) {
    if (app.screens.handle(Press{mx, my})) app.needs_redraw = true;
}

void handle_event(App& app, const SDL_Event& event) {
    if (is_close_request(event)) {
        // Only lowers the flag: the frame in progress still finishes its events, update and
        // drawing.
        app.running = false;
    } else if (event.type == SDL_WINDOWEVENT) {
        // Anything that shows the window again asks for a redraw.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            handle_resize(app, event.window.data1, event.window.data2);
        app.needs_redraw = true;
    } else if (std::optional<Input> input = input_of(event)) {
        // Text nobody asked for stops here, before it can count as an input to the screen on top.
        if (std::holds_alternative<TextTyped>(*input) && !app.screens.takes_text()) return;
        // A click on the status line dismisses it, and goes no further.
        if (const auto* press = std::get_if<Press>(&*input); press && app.status_shown() &&
            contains(status_line_rect(app.state.WIDTH, app.state.HEIGHT), press->x, press->y)) {
            // Dismissal is a count, not a yes or no: when a new report comes, `update` moves
            // `reports_seen` on and the two numbers differ again.
            app.reports_dismissed = app.reports_seen;
            app.needs_redraw = true;
            return;
        }
        if (app.screens.handle(*input)) app.needs_redraw = true;
    }
}

void update(App& app, double dt) {
    // Separate statements rather than one `||` chain, which would skip the later updates as soon
    // as one reported a change. The answers are taken before the screen's own update, so it can
    // use them in the same frame.
    if (update_engine(app)) app.needs_redraw = true;
    if (update_coach(app)) app.needs_redraw = true;
    if (app.screens.update(dt)) app.needs_redraw = true;
    if (const std::uint64_t reports = app.diagnostics.count(); reports != app.reports_seen) {
        app.reports_seen = reports;
        app.needs_redraw = true;
    }
}

bool animating(const App& app) {
    return app.screens.animating();
}

void draw_screen(const App& app) {
    const DrawContext context = draw_context(app);
    app.screens.draw(context);
    // Drawn last, so that it lies over the screen and its popups.
    if (app.status_shown()) draw_status_line(context, app.diagnostics.latest().value_or(""));
}

void wait_for_work(App& app) {
    // `moving` comes from the end of the previous frame; sleeping now would freeze a slide or hold
    // back a drawing already due.
    if (app.moving || app.needs_redraw) return;
    const int timeout = app.screens.wake_in_ms();
    if (timeout < 0) {
        // A null event leaves what arrived in the queue, where frame_work's poll finds it.
        SDL_WaitEvent(nullptr);
    } else if (!SDL_WaitEventTimeout(nullptr, timeout)) {
        app.needs_redraw = true;  // the caret's time to blink
    }
}

void frame_work(App& app) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle_event(app, event);
    // Time moves things only while they move: a slide started by this frame's click is drawn
    // first where it starts.
    const double elapsed = app.clock.lap();
    // With a slide under way, a lap of 0.5 s counts as 0.1 and one of 0.016 stays 0.016. With
    // nothing moving the step is 0, so the time spent asleep does not push a new slide forward.
    update(app, app.moving ? std::min(elapsed, LONGEST_STEP) : 0.0);
    if (app.needs_redraw) {
        draw_screen(app);
        if (app.window) SDL_UpdateWindowSurface(app.window.get());
        app.needs_redraw = false;
    }
    // Read after the update, so a slide started in this frame keeps the next one from sleeping,
    // and one that just ended lets it.
    app.moving = animating(app);
}

void run_frame(App& app) {
    wait_for_work(app);
    frame_work(app);
    if (app.moving) app.clock.tick();
}

}  // namespace shell
