#include "shell/router.hpp"

#include <algorithm>

#include "shell/app.hpp"
#include "shell/docs_screen.hpp"
#include "shell/menu_screen.hpp"
#include "shell/rules_screen.hpp"
#include "shell/text_table.hpp"
#include "shell/widgets.hpp"

namespace shell {

namespace {

bool is_close_request(const SDL_Event& e) {
    return e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE);
}

// Wheel steps, positive when the wheel turns away from the player.
int wheel_steps(const SDL_MouseWheelEvent& wheel) {
    return wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
}

void handle_wheel(App& app, int steps) {
    LoopState& s = app.state;
    if (s.current_state == STATE_RULES) {
        s.rules_scroll = scrolled(s.rules_scroll, steps);
    } else if (s.current_state == STATE_DOCS) {
        s.docs_scroll = scrolled(s.docs_scroll, steps);
    } else if (s.show_lessons) {
        // The browser list moves, also behind other screens; its drawing bounds it from above.
        s.menu_offset = std::max(0, s.menu_offset - 3 * steps);
    }
}

}  // namespace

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
}

void handle_click(App& app, int mx, int my) {
    switch (app.state.current_state) {
        case STATE_MENU:
            click_menu(app, mx, my);
            break;
        case STATE_RULES:
            click_rules_screen(app, mx, my);
            break;
        case STATE_DOCS:
            click_docs_screen(app, mx, my);
            break;
        case STATE_SETTINGS:  // the settings screen takes no clicks yet
        case STATE_LESSON:
        case STATE_FREE:
        case STATE_PRACTICE:  // the play screen takes no clicks yet
            break;
    }
}

void handle_event(App& app, const SDL_Event& event) {
    LoopState& s = app.state;
    if (is_close_request(event)) {
        app.running = false;
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        handle_resize(app, event.window.data1, event.window.data2);
    } else if (event.type == SDL_MOUSEWHEEL) {
        handle_wheel(app, wheel_steps(event.wheel));
    } else if (event.type == SDL_KEYDOWN && s.is_typing_search) {
        // Search-box editing belongs to the lesson browser, which takes no keys yet.
    } else if (event.type == SDL_MOUSEBUTTONUP) {
        s.scrollbar_dragging = false;
    } else if (event.type == SDL_MOUSEMOTION && s.scrollbar_dragging) {
        // Scrollbar dragging belongs to the lesson browser, which has no scrollbar yet.
    } else if (event.type == SDL_MOUSEBUTTONDOWN) {
        // A press while a piece slides is dropped; buttons 4 and 5 are never clicks.
        if (s.anim_progress < 1.0 || event.button.button == 4 || event.button.button == 5) return;
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        handle_click(app, mx, my);
    }
}

void draw_screen(App& app) {
    switch (app.state.current_state) {
        case STATE_MENU:
            draw_menu(app);
            break;
        case STATE_RULES:
            draw_rules_screen(app);
            break;
        case STATE_DOCS:
            draw_docs_screen(app);
            break;
        case STATE_SETTINGS:  // the settings screen: background only for now
        case STATE_LESSON:
        case STATE_FREE:
        case STATE_PRACTICE:  // the play screen: background only for now
            fill_background(app);
            break;
    }
}

void run_frame(App& app) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle_event(app, event);
    draw_screen(app);
    if (app.window) SDL_UpdateWindowSurface(app.window.get());
    app.clock.tick();
}

}  // namespace shell
