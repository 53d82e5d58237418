// The scrolling text screens (rules, documentation): a title, a table of rows under section titles,
// and a "RETOUR" button that leads back to the menu state.
#pragma once

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "shell/loop_state.hpp"

namespace shell {

struct App;

// One row: a section title (empty when the line continues the section above) and a line.
struct TextRow {
    std::string section;
    std::string line;
};

// Pixels scrolled per wheel step.
inline constexpr int SCROLL_STEP = 30;

// Draws a text screen with its rows scrolled up by `scroll` pixels.
void draw_text_table_screen(const App& app, const std::string& title, const std::vector<TextRow>& rows, int scroll);

// The "RETOUR" button of a text screen for the current window size.
SDL_Rect back_button_rect(const App& app);

// The clickable entries of a text screen: its "RETOUR" button.
std::vector<ButtonHit> text_table_layout(const App& app);

// A click on a text screen: "RETOUR" goes back to the screen it was opened from; clicks elsewhere
// do nothing.
void click_text_table_screen(App& app, int mx, int my);

// The scroll offset after `steps` wheel steps (positive away from the player), never below 0.
int scrolled(int scroll, int steps);

}  // namespace shell
