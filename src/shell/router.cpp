#include "shell/router.hpp"

#include <algorithm>

#include "shell/app.hpp"
#include "shell/coach_play.hpp"
#include "shell/engine_play.hpp"
#include "shell/screen.hpp"
#include "shell/screens/docs_screen.hpp"
#include "shell/screens/games_screen.hpp"
#include "shell/screens/lesson_browser_screen.hpp"
#include "shell/screens/menu_screen.hpp"
#include "shell/screens/play_screen.hpp"
#include "shell/screens/review_screen.hpp"
#include "shell/screens/rules_screen.hpp"
#include "shell/screens/settings_screen.hpp"

namespace shell {

namespace {

// A late frame advances time by this much at most, so that a stall never skips a slide.
constexpr double LONGEST_STEP = 0.1;
// The search box's caret is on for this long, then off as long.
constexpr Uint32 CARET_PERIOD_MS = 500;

bool is_close_request(const SDL_Event& e) {
    return e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE);
}

// Wheel steps, positive when the wheel turns away from the player.
int wheel_steps(const SDL_MouseWheelEvent& wheel) {
    return wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
}

// The promotion picker takes the letters of the pieces from the keyboard.
bool choosing_promotion(const LoopState& s) {
    return is_play_state(s.current_state()) && s.play.promotion;
}

// A press is dropped while a piece slides on the play screen shown.
bool drops_presses(const App& app) {
    return is_play_state(app.state.current_state()) && app.state.play.animating();
}

// How long the loop may sleep with nothing to do: until the caret blinks while a search is typed,
// else until an event comes.
int idle_timeout_ms(const App& app) {
    const BrowserState& b = app.state.browser;
    if (app.state.current_state() != STATE_MENU || !b.show_lessons || !b.is_typing_search) return -1;
    return int(CARET_PERIOD_MS - SDL_GetTicks() % CARET_PERIOD_MS) + 1;
}

}  // namespace

Uint32 engine_wake_event() {
    static const Uint32 EVENT = SDL_RegisterEvents(1);
    return EVENT;
}

const Screen& ScreenTable::for_state(const LoopState& state) const {
    switch (state.current_state()) {
        case STATE_MENU:
            return state.browser.show_lessons ? *lesson_browser : *home_menu;
        case STATE_SETTINGS:
            return *settings;
        case STATE_RULES:
            return *rules;
        case STATE_DOCS:
            return *docs;
        case STATE_REVIEW:
            return *review;
        case STATE_GAMES:
            return *games;
        case STATE_LESSON:
        case STATE_FREE:
        case STATE_PRACTICE:
            break;
    }
    return *play;
}

const ScreenTable& screen_table() {
    static const ScreenTable TABLE{&home_menu_screen(), &lesson_browser_screen(), &play_screen(),
                                   &settings_screen(),  &rules_screen(),          &docs_screen(),
                                   &review_screen(),    &games_screen()};
    return TABLE;
}

void handle_resize(App& app, int width, int height) {
    LoopState& s = app.state;
    s.WIDTH = width;
    s.HEIGHT = height;
    s.BOARD_SIZE = calculate_sizes(width, height);
    // The old surface is freed by SDL here; nothing may keep it past this point.
    app.screen = app.window ? SDL_GetWindowSurface(app.window.get()) : nullptr;
    if (app.view) {
        app.view->update_screen(app.screen);
        app.view->update_size(s.BOARD_SIZE);
    }
    app.caches.clear();
}

void handle_click(App& app, int mx, int my) {
    const Screen& screen = screen_table().for_state(app.state);
    if (screen.click) screen.click(app, mx, my);
}

void handle_event(App& app, const SDL_Event& event) {
    handle_event(app, event, screen_table());
}

void handle_event(App& app, const SDL_Event& event, const ScreenTable& screens) {
    LoopState& s = app.state;
    const Screen& screen = screens.for_state(s);
    bool changed = true;
    if (is_close_request(event)) {
        app.running = false;
    } else if (event.type == SDL_WINDOWEVENT) {
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            handle_resize(app, event.window.data1, event.window.data2);
    } else if (event.type == SDL_MOUSEWHEEL) {
        if (screen.wheel) screen.wheel(app, wheel_steps(event.wheel), event.wheel.mouseX, event.wheel.mouseY);
    } else if (event.type == SDL_KEYDOWN &&
               (s.browser.is_typing_search || choosing_promotion(s) || screen.takes_keys)) {
        if (screen.key) screen.key(app, event.key);
    } else if (event.type == SDL_TEXTINPUT && s.browser.is_typing_search) {
        if (screen.text) screen.text(app, event.text.text);
    } else if (event.type == SDL_MOUSEBUTTONUP) {
        s.browser.scrollbar_dragging = false;
        if (screen.release) screen.release(app, event.button.x, event.button.y);
    } else if (event.type == SDL_MOUSEMOTION) {
        changed = screen.motion && screen.motion(app, event.motion.x, event.motion.y);
    } else if (event.type == SDL_MOUSEBUTTONDOWN) {
        // Buttons 4 and 5 are wheel turns, never clicks. The click is where the press happened,
        // not where the pointer is when the event is read.
        if (drops_presses(app) || event.button.button == 4 || event.button.button == 5) return;
        if (screen.click) screen.click(app, event.button.x, event.button.y);
    } else {
        changed = false;
    }
    if (changed) app.needs_redraw = true;
}

void update(App& app, double dt) {
    if (update_engine(app)) app.needs_redraw = true;
    if (update_coach(app)) app.needs_redraw = true;
    const Screen& screen = screen_table().for_state(app.state);
    if (screen.update && screen.update(app, dt)) app.needs_redraw = true;
}

bool animating(const App& app) {
    const Screen& screen = screen_table().for_state(app.state);
    return screen.animating && screen.animating(app);
}

void draw_screen(const App& app) {
    const Screen& screen = screen_table().for_state(app.state);
    if (screen.draw) screen.draw(app);
}

void wait_for_work(App& app) {
    if (app.moving || app.needs_redraw) return;
    const int timeout = idle_timeout_ms(app);
    if (timeout < 0) {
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
    update(app, app.moving ? std::min(elapsed, LONGEST_STEP) : 0.0);
    if (app.needs_redraw) {
        draw_screen(app);
        if (app.window) SDL_UpdateWindowSurface(app.window.get());
        app.needs_redraw = false;
    }
    app.moving = animating(app);
}

void run_frame(App& app) {
    wait_for_work(app);
    frame_work(app);
    if (app.moving) app.clock.tick();
}

}  // namespace shell
