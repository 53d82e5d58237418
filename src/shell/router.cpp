#include "shell/router.hpp"

#include "shell/app.hpp"
#include "shell/screen.hpp"
#include "shell/screens/docs_screen.hpp"
#include "shell/screens/lesson_browser_screen.hpp"
#include "shell/screens/menu_screen.hpp"
#include "shell/screens/play_screen.hpp"
#include "shell/screens/rules_screen.hpp"
#include "shell/screens/settings_screen.hpp"

namespace shell {

namespace {

bool is_close_request(const SDL_Event& e) {
    return e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE);
}

// Wheel steps, positive when the wheel turns away from the player.
int wheel_steps(const SDL_MouseWheelEvent& wheel) {
    return wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
}

void handle_wheel(App& app, int steps, const ScreenTable& screens) {
    const Screen& screen = screens.for_state(app.state);
    if (screen.wheel) {
        screen.wheel(app, steps);
    } else if (app.state.show_lessons && screens.lesson_browser->wheel) {
        // The browser list moves, also behind other screens; its drawing bounds it from above.
        screens.lesson_browser->wheel(app, steps);
    }
}

}  // namespace

const Screen& ScreenTable::for_state(const LoopState& state) const {
    switch (state.current_state) {
        case STATE_MENU:
            return state.show_lessons ? *lesson_browser : *home_menu;
        case STATE_SETTINGS:
            return *settings;
        case STATE_RULES:
            return *rules;
        case STATE_DOCS:
            return *docs;
        case STATE_LESSON:
        case STATE_FREE:
        case STATE_PRACTICE:
            break;
    }
    return *play;
}

const ScreenTable& screen_table() {
    static const ScreenTable TABLE{&home_menu_screen(), &lesson_browser_screen(), &play_screen(),
                                   &settings_screen(),  &rules_screen(),          &docs_screen()};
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
    s.last_message.reset();
    s.text_surf_cache.clear();
    app.play_cache.clear();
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
    if (is_close_request(event)) {
        app.running = false;
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        handle_resize(app, event.window.data1, event.window.data2);
    } else if (event.type == SDL_MOUSEWHEEL) {
        handle_wheel(app, wheel_steps(event.wheel), screens);
    } else if (event.type == SDL_KEYDOWN && s.is_typing_search) {
        if (screen.key) screen.key(app, event.key);
    } else if (event.type == SDL_TEXTINPUT && s.is_typing_search) {
        if (screen.text) screen.text(app, event.text.text);
    } else if (event.type == SDL_MOUSEBUTTONUP) {
        s.scrollbar_dragging = false;
        if (screen.release) screen.release(app, event.button.x, event.button.y);
    } else if (event.type == SDL_MOUSEMOTION) {
        if (screen.motion) screen.motion(app, event.motion.x, event.motion.y);
    } else if (event.type == SDL_MOUSEBUTTONDOWN) {
        // A press while a piece slides is dropped; buttons 4 and 5 are never clicks.
        if (s.anim_progress < 1.0 || event.button.button == 4 || event.button.button == 5) return;
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        if (screen.click) screen.click(app, mx, my);
    }
}

void draw_screen(App& app) {
    const Screen& screen = screen_table().for_state(app.state);
    if (screen.draw) screen.draw(app);
}

void run_frame(App& app) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle_event(app, event);
    draw_screen(app);
    if (app.window) SDL_UpdateWindowSurface(app.window.get());
    app.clock.tick();
}

}  // namespace shell
