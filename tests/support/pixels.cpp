/*
 * Reads drawings back from SDL surfaces so that tests can compare them. pixel_at turns any pixel
 * size into plain RGB, and both the image comparison and the ink search are built on it, one pixel
 * at a time.
 */
#include "support/pixels.hpp"

#include <algorithm>
#include <cstdlib>

#include "gfx/draw.hpp"

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

Rgb pixel_at(SDL_Surface* surface, int x, int y) {
    // The value -1 cannot occur in a real colour, so a point outside the surface never equals an
    // expected one; ink_box therefore counts such points as ink.
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return Rgb{-1, -1, -1};
    SDL_LockSurface(surface);
    const int bpp = surface->format->BytesPerPixel;
    // Rows are stepped by pitch, in bytes, because a row may be padded beyond w * bpp.
    const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * bpp;
    Uint32 value = 0;
    switch (bpp) {
        case 1: value = *p; break;
        case 2: value = *reinterpret_cast<const Uint16*>(p); break;
        case 3: value = SDL_BYTEORDER == SDL_LIL_ENDIAN ? p[0] | p[1] << 8 | p[2] << 16 : p[2] | p[1] << 8 | p[0] << 16; break;
        default: value = *reinterpret_cast<const Uint32*>(p); break;
    }
    SDL_UnlockSurface(surface);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return Rgb{r, g, b};
}

gfx::SurfacePtr make_canvas(int width, int height, SDL_Color fill) {
    gfx::SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    gfx::fill_rect(canvas.get(), SDL_Rect{0, 0, width, height}, fill);
    return canvas;
}

bool shows_image(SDL_Surface* surface, SDL_Surface* image, int x, int y, SDL_Color background) {
    if (!surface || !image) return false;
    gfx::SurfacePtr expected = make_canvas(image->w, image->h, background);
    // Blending the image over the same background reproduces what its transparent and smoothed
    // edges should look like on screen.
    gfx::blit(expected.get(), image, 0, 0);
    for (int j = 0; j < image->h; ++j) {
        for (int i = 0; i < image->w; ++i) {
            const Rgb want = pixel_at(expected.get(), i, j), got = pixel_at(surface, x + i, y + j);
            // Each channel may be off by one for rounding: 71 passes for 70, 72 does not.
            if (std::abs(want.r - got.r) > 1 || std::abs(want.g - got.g) > 1 || std::abs(want.b - got.b) > 1) {
                return false;
            }
        }
    }
    return true;
}

SDL_Rect ink_box(SDL_Surface* surface, const SDL_Rect& area, SDL_Color background) {
    const Rgb bg = to_rgb(background);
    // The box starts inside out, so the first ink pixel sets all four sides, and x1 < x0 still
    // holds if there was none.
    int x0 = area.x + area.w, y0 = area.y + area.h, x1 = area.x - 1, y1 = area.y - 1;
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            if (pixel_at(surface, x, y) == bg) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    if (x1 < x0) return SDL_Rect{0, 0, 0, 0};
    // Both ends are inclusive: ink from column 310 to 589 is 280 wide.
    return SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}
