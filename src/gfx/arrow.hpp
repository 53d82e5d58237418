// Arrows drawn as one anti-aliased shape: a straight shaft ending in a triangular head.
#pragma once

#include <SDL2/SDL.h>

#include "gfx/surface.hpp"

namespace gfx {

struct ArrowImage {
    SurfacePtr image;  // 32-bit ARGB, transparent outside the arrow
    SDL_Point origin;  // where its top-left corner goes on the target
};

// The arrow from `from` to `to` (its tip), `shaft` pixels wide with a head `head_length` long and
// `head_width` wide, in `color` with the colour's alpha. An empty image when the points coincide.
ArrowImage render_arrow(SDL_Point from, SDL_Point to, int shaft, int head_length, int head_width,
                        SDL_Color color);

}  // namespace gfx
