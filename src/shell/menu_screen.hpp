// The home menu: the title, its five or six buttons, and what a click on them does. The menu state
// shows the lesson browser instead while `show_lessons` is true.
#pragma once

#include <vector>

#include "shell/loop_state.hpp"

namespace shell {

struct App;

// Draws the menu screen of the menu state and returns its clickable entries in drawing order.
// Reads the state and the settings; changes nothing.
std::vector<ButtonHit> draw_menu(App& app);

// The home menu's button descriptions for the current window width and saved game.
std::vector<ButtonHit> home_menu_buttons(const App& app);

// A click at (mx, my) in the menu state: redraws the menu to learn its entries, stops search
// typing, and lets the first entry under the point act.
void click_menu(App& app, int mx, int my);

}  // namespace shell
