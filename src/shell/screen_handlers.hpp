// The screens still written as tables of handlers over the App: what each offers (its layout,
// update, drawing and input handlers), and the table that picks one for each state. A
// HandlerScreen puts one of them on the screen stack.
#pragma once

#include <SDL2/SDL.h>

#include <string_view>
#include <vector>

#include "shell/loop_state.hpp"

namespace shell {

struct App;

struct ScreenHandlers {
    // The clickable entries in drawing order; reads the state, draws nothing, changes nothing.
    std::vector<ButtonHit> (*layout)(const App&) = nullptr;
    // Advances what moves with time by `dt` seconds. True when something on screen changed.
    bool (*update)(App&, double dt) = nullptr;
    // True while the screen changes with time alone (a slide, a blink): frames keep coming.
    bool (*animating)(const App&) = nullptr;
    void (*draw)(const App&) = nullptr;
    // A press of any button but the wheel's, at (mx, my).
    void (*click)(App&, int mx, int my) = nullptr;
    // A key press while the search box takes the keyboard, or any key press when `takes_keys`.
    void (*key)(App&, const SDL_KeyboardEvent&) = nullptr;
    // Text typed while the search box takes the keyboard, as UTF-8.
    void (*text)(App&, std::string_view utf8) = nullptr;
    // Wheel steps, positive when the wheel turns away from the player, with the pointer at (mx, my).
    void (*wheel)(App&, int steps, int mx, int my) = nullptr;
    // The pointer moved to (mx, my). True when something on screen changed.
    bool (*motion)(App&, int mx, int my) = nullptr;
    // A mouse button was released at (mx, my).
    void (*release)(App&, int mx, int my) = nullptr;
    // Key presses reach `key` whether or not a search is typed (the review's arrow keys).
    bool takes_keys = false;
};

// One table per state; the menu state shows the lesson browser while `show_lessons` is true.
struct ScreenTable {
    const ScreenHandlers* home_menu;
    const ScreenHandlers* lesson_browser;
    const ScreenHandlers* play;  // lesson, free game and practice
    const ScreenHandlers* settings;
    const ScreenHandlers* review = nullptr;
    const ScreenHandlers* games = nullptr;

    const ScreenHandlers& for_state(ScreenState state, const LoopState& loop) const;
};

// The program's screens.
const ScreenTable& screen_table();

}  // namespace shell
