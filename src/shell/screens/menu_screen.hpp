// The home menu: the title, its five or six buttons, and what a click on them does. The menu state
// shows the lesson browser instead while `show_lessons` is true.
#pragma once

#include <vector>

#include "shell/loop_state.hpp"

namespace shell {

struct App;
struct ScreenHandlers;

const ScreenHandlers& home_menu_screen();

// Draws the menu screen of the menu state (the home menu, or the lesson browser while
// `show_lessons` is true) and returns its clickable entries in drawing order.
std::vector<ButtonHit> draw_menu(const App& app);

// The home menu's buttons for the current window width and saved game.
std::vector<ButtonHit> home_menu_buttons(const App& app);

// A click at (mx, my) on the home menu: stops search typing and lets the first button under the
// point act. Uses the layout; draws nothing.
void click_menu(App& app, int mx, int my);

}  // namespace shell
