// Pixel checks on SDL surfaces for drawing tests.
#pragma once

#include <SDL2/SDL.h>

#include <ostream>

#include "gfx/surface.hpp"

// An opaque colour as read back from a surface.
struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rgb& c);

constexpr Rgb to_rgb(SDL_Color c) { return Rgb{c.r, c.g, c.b}; }

// The colour of the pixel (x, y) of `surface`.
Rgb pixel_at(SDL_Surface* surface, int x, int y);

// A plain 32-bit surface filled with `fill`, for drawing primitives into.
gfx::SurfacePtr make_canvas(int width, int height, SDL_Color fill);

// Whether `surface` shows exactly `image` blended over `background` with its top-left corner at
// (x, y): compares every pixel of the image's area, one unit of tolerance per channel.
bool shows_image(SDL_Surface* surface, SDL_Surface* image, int x, int y, SDL_Color background);

// The smallest rectangle holding every pixel of `surface` inside `area` whose colour differs from
// `background`; w = 0 when there is none.
SDL_Rect ink_box(SDL_Surface* surface, const SDL_Rect& area, SDL_Color background);
