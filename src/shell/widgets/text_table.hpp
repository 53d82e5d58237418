// The text screens' table: a title, rows under section titles, a "RETOUR" button below.
#pragma once

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "shell/draw_context.hpp"

namespace shell {

// One row: a section title (empty when the line continues the section above) and a line.
struct TextRow {
    std::string section;
    std::string line;

    bool operator==(const TextRow&) const = default;
};

// Pixels scrolled per wheel step.
inline constexpr int SCROLL_STEP = 30;

// Draws a text screen with its rows scrolled up by `scroll` pixels.
void draw_text_table_screen(const DrawContext& dc, const std::string& title, const std::vector<TextRow>& rows,
                            int scroll);

// The "RETOUR" button of a text screen in a window of `width` × `height`.
SDL_Rect back_button_rect(int width, int height);

// The scroll offset after `steps` wheel steps (positive away from the player), never below 0.
int scrolled(int scroll, int steps);

}  // namespace shell
