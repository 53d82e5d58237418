// Drawing primitives on SDL surfaces: plain and rounded rectangles, outlines, filled circles,
// alpha-blended overlays, copies and smooth scaling. Every function clips to the target surface
// and does nothing for a null target or an empty shape.
#pragma once

#include <SDL2/SDL.h>

#include "gfx/surface.hpp"

namespace gfx {

// A colour as (r, g, b), opaque unless an alpha is given.
constexpr SDL_Color rgb(Uint8 r, Uint8 g, Uint8 b, Uint8 a = 255) {
    return SDL_Color{r, g, b, a};
}

// Fills `rect` with `color` (alpha ignored: the pixels are replaced).
void fill_rect(SDL_Surface* target, const SDL_Rect& rect, SDL_Color color);

// Blends `color` over `rect` with the colour's alpha (a semi-transparent overlay).
void blend_rect(SDL_Surface* target, const SDL_Rect& rect, SDL_Color color);

// Fills `rect` with corners rounded to `radius` (bounded by half the shorter side).
void fill_rounded_rect(SDL_Surface* target, const SDL_Rect& rect, int radius, SDL_Color color);

// The outline of `rect`, `thickness` pixels wide inside the rectangle, corners rounded to `radius`
// (0 for square corners).
void draw_rounded_outline(SDL_Surface* target, const SDL_Rect& rect, int radius, int thickness,
                          SDL_Color color);

// Fills the disc of `radius` around the pixel (cx, cy).
void fill_circle(SDL_Surface* target, int cx, int cy, int radius, SDL_Color color);

// Copies `image` with its top-left corner at (x, y), blending by its alpha when it has one.
void blit(SDL_Surface* target, SDL_Surface* image, int x, int y);

// A filtered copy of `image` at exactly width × height pixels, in 32-bit ARGB with alpha: bilinear,
// after halving the image with a box filter while it is at least twice the size asked; null when a
// size is not positive or the copy cannot be made.
SurfacePtr scale_smooth(SDL_Surface* image, int width, int height);

}  // namespace gfx
