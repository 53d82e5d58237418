// What a screen draws with: the window's surface and size, the two fonts, the board view, and the
// images of texts kept from one frame to the next. Drawing changes nothing but the target's pixels
// and these kept images.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

#include "gfx/surface.hpp"
#include "gfx/text.hpp"

class BoardView;

namespace shell {

// Images of texts, made by drawing and kept while they are shown: emptying them changes nothing on
// screen but the time a frame takes.
struct TextImages {
    gfx::TextCache texts;
    // Labels shrunk to fit their buttons, by text and room.
    std::map<std::pair<std::string, int>, gfx::SurfacePtr> fitted_labels;

    void clear() {
        texts.clear();
        fitted_labels.clear();
    }
};

struct DrawContext {
    SDL_Surface* target = nullptr;
    int width = 0;
    int height = 0;
    TTF_Font* title_font = nullptr;  // titles, banners, large labels
    TTF_Font* text_font = nullptr;   // every other text
    TextImages* images = nullptr;
    BoardView* board = nullptr;  // the board's squares and pieces; none in tests that draw no board
};

}  // namespace shell
