// The lesson browser's search box: a framed text with its caret or placeholder, a counter on the
// right, and the text cut from the left with "..." when it leaves the counter no room.
#pragma once

#include <SDL2/SDL.h>

#include "shell/draw_context.hpp"
#include <SDL2/SDL_ttf.h>

#include <string>

namespace shell {


struct SearchBoxLook {
    std::string text;     // what the box shows: the query with its caret, or the placeholder
    SDL_Color colour{};   // of that text
    std::string counter;  // "{count} / {total}"
    bool active = false;  // the box takes the keyboard: gold frame
};

// Draws the box at `box`.
void draw_search_box(const DrawContext& dc, const SDL_Rect& box, const SearchBoxLook& look);

// `text` when its image is at most `room` pixels wide; else "..." and the longest tail of it that
// fits after those dots, dropping whole characters from the front (just "..." when none fits).
// Every candidate is measured through the render cache.
std::string shorten_from_left(const DrawContext& dc, const std::string& text, TTF_Font* font, SDL_Color colour, int room);

}  // namespace shell
