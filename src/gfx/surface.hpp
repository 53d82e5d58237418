// Owning handle for SDL surfaces.
#pragma once

#include <SDL2/SDL.h>

#include <memory>

namespace gfx {

struct SurfaceFreer {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFreer>;

}  // namespace gfx
