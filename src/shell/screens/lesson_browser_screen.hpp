// The lesson browser: the menu state's face while `show_lessons` is true.
#pragma once

#include <vector>

#include "shell/loop_state.hpp"

namespace shell {

struct App;
struct ScreenHandlers;

const ScreenHandlers& lesson_browser_screen();

// The browser's clickable entries in drawing order, computed without drawing.
std::vector<ButtonHit> lesson_browser_layout(const App& app);

// Draws the browser and returns its clickable entries in drawing order.
std::vector<ButtonHit> draw_lesson_browser(const App& app);

}  // namespace shell
