/*
 * Paints shapes straight into SDL surfaces, mostly as horizontal one-pixel spans, and makes scaled
 * copies of images. The rounded shapes ask corner_inset how far each row is cut in at the sides
 * and hand the remaining span to fill_span. Opaque shapes overwrite pixels through SDL_FillRect,
 * while translucent ones go through a blit, which is what blends. scale_smooth repeatedly calls
 * halve before a final bilinear stretch, and returns a new surface owned by the caller.
 */
#include "gfx/draw.hpp"

#include <algorithm>
#include <cmath>

namespace gfx {

namespace {

// Alpha is forced to 255 because the fills using this replace pixels: a lower value would be
// stored in the target, not blended.
Uint32 map_color(SDL_Surface* target, SDL_Color c) {
    return SDL_MapRGBA(target->format, c.r, c.g, c.b, 255);
}

bool usable(SDL_Surface* target, const SDL_Rect& rect) {
    return target && rect.w > 0 && rect.h > 0;
}

// Horizontal inset of row `row` (0 = top row) of a w × h rectangle whose corners are quarter
// circles of radius r: 0 on the straight part, growing towards the corners.
int corner_inset(int row, int h, int r) {
    if (r <= 0) return 0;
    // Distance to the nearer of the top and bottom edges, so one formula serves both ends. With r
    // = 4 and a tall enough rectangle, row 0 gives dy = 3.5 and a half-width of about 1.94,
    // rounded to 2, so the inset is 2; row 1 gives 1, and rows 2 and 3 give 0.
    const int from_edge = std::min(row, h - 1 - row);
    if (from_edge >= r) return 0;
    const double dy = r - (from_edge + 0.5);
    return r - int(std::lround(std::sqrt(double(r) * r - dy * dy)));
}

// `x1` is exclusive. Spans that are empty or reversed are dropped here, so callers need not test
// for them.
void fill_span(SDL_Surface* target, int x0, int x1, int y, Uint32 pixel) {
    if (x1 <= x0) return;
    SDL_Rect span{x0, y, x1 - x0, 1};
    SDL_FillRect(target, &span, pixel);
}

// Half the size of an ARGB8888 image (odd edges dropped), each pixel the average of a 2 × 2
// block weighted by alpha, so that transparent pixels lend no colour to the edges.
SurfacePtr halve(SDL_Surface* from) {
    // `from` must be ARGB8888 and at least 2 pixels each way, since the code below reads whole
    // 32-bit pixels and takes alpha from the top byte.
    const int w = from->w / 2, h = from->h / 2;
    SurfacePtr half(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!half || SDL_LockSurface(from) != 0) return nullptr;
    for (int y = 0; y < h; ++y) {
        const auto* top =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from->pixels) + 2 * y * from->pitch);
        const auto* bottom =
            reinterpret_cast<const Uint32*>(reinterpret_cast<const Uint8*>(top) + from->pitch);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(half->pixels) + y * half->pitch);
        for (int x = 0; x < w; ++x) {
            const Uint32 block[4] = {top[2 * x], top[2 * x + 1], bottom[2 * x], bottom[2 * x + 1]};
            // Sums of colour times alpha reach at most 4 × 255 × 255 = 260100, well within 32
            // bits.
            Uint32 a = 0, r = 0, g = 0, b = 0;
            for (Uint32 p : block) {
                const Uint32 pa = p >> 24;
                a += pa;
                r += ((p >> 16) & 0xFF) * pa;
                g += ((p >> 8) & 0xFF) * pa;
                b += (p & 0xFF) * pa;
            }
            // Alpha is averaged over the four pixels, but colour is divided by the alpha sum. One
            // opaque red pixel among three transparent ones gives alpha (255 + 2) / 4 = 64 and red
            // still 255. A zero sum is handled apart to avoid dividing by zero.
            out[x] = a == 0 ? 0
                            : ((a + 2) / 4) << 24 | ((r + a / 2) / a) << 16 | ((g + a / 2) / a) << 8 |
                                  ((b + a / 2) / a);
        }
    }
    SDL_UnlockSurface(from);
    return half;
}

}  // namespace

void fill_rect(SDL_Surface* target, const SDL_Rect& rect, SDL_Color color) {
    if (!usable(target, rect)) return;
    SDL_FillRect(target, &rect, map_color(target, color));
}

void blend_rect(SDL_Surface* target, const SDL_Rect& rect, SDL_Color color) {
    if (!usable(target, rect)) return;
    // SDL_FillRect would store the alpha without blending, so the colour is laid on a temporary
    // surface and blitted.
    SurfacePtr overlay(SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!overlay) return;
    SDL_FillRect(overlay.get(), nullptr, SDL_MapRGBA(overlay->format, color.r, color.g, color.b, color.a));
    SDL_SetSurfaceBlendMode(overlay.get(), SDL_BLENDMODE_BLEND);
    // SDL_BlitSurface writes the clipped rectangle back into its argument, hence the copy.
    SDL_Rect dst = rect;
    SDL_BlitSurface(overlay.get(), nullptr, target, &dst);
}

void fill_rounded_rect(SDL_Surface* target, const SDL_Rect& rect, int radius, SDL_Color color) {
    if (!usable(target, rect)) return;
    const Uint32 pixel = map_color(target, color);
    // A radius beyond half the shorter side would make opposite corners overlap; a negative one
    // means square corners.
    const int r = std::clamp(radius, 0, std::min(rect.w, rect.h) / 2);
    if (r == 0) {
        SDL_FillRect(target, &rect, pixel);
        return;
    }
    // The straight middle band in one fill, the rounded rows one span each.
    SDL_Rect middle{rect.x, rect.y + r, rect.w, rect.h - 2 * r};
    // Empty when the radius is half the height: for h = 10 and r = 5, the loop below covers rows 0
    // to 4 and their mirrors 9 to 5.
    if (middle.h > 0) SDL_FillRect(target, &middle, pixel);
    for (int row = 0; row < r; ++row) {
        const int inset = corner_inset(row, rect.h, r);
        fill_span(target, rect.x + inset, rect.x + rect.w - inset, rect.y + row, pixel);
        fill_span(target, rect.x + inset, rect.x + rect.w - inset, rect.y + rect.h - 1 - row, pixel);
    }
}

void draw_rounded_outline(SDL_Surface* target, const SDL_Rect& rect, int radius, int thickness,
                          SDL_Color color) {
    if (!usable(target, rect) || thickness <= 0) return;
    const Uint32 pixel = map_color(target, color);
    const int r = std::clamp(radius, 0, std::min(rect.w, rect.h) / 2);
    // A thick outline may leave no hole: a 10 × 10 rectangle with thickness 6 has an inner width
    // of -2, and each row is then filled from side to side.
    const int t = std::min(thickness, std::min(rect.w, rect.h));
    // The inner rectangle, whose corners follow circles of radius r − t around the same centres.
    const SDL_Rect inner{rect.x + t, rect.y + t, rect.w - 2 * t, rect.h - 2 * t};
    // The inner std::max keeps the upper bound from going below 0, which std::clamp requires. With
    // r = 8 and t = 3 the hole gets radius 5, if it is large enough.
    const int inner_r = std::clamp(r - t, 0, std::max(0, std::min(inner.w, inner.h) / 2));
    for (int row = 0; row < rect.h; ++row) {
        const int y = rect.y + row;
        const int inset = corner_inset(row, rect.h, r);
        const int left = rect.x + inset, right = rect.x + rect.w - inset;
        const int inner_row = y - inner.y;
        // Rows above or below the hole, or with no hole at all, are solid; the others get a left
        // and a right piece.
        if (inner.w <= 0 || inner.h <= 0 || inner_row < 0 || inner_row >= inner.h) {
            fill_span(target, left, right, y, pixel);
            continue;
        }
        const int inner_inset = corner_inset(inner_row, inner.h, inner_r);
        const int inner_left = std::max(left, inner.x + inner_inset);
        const int inner_right = std::min(right, inner.x + inner.w - inner_inset);
        fill_span(target, left, inner_left, y, pixel);
        fill_span(target, inner_right, right, y, pixel);
    }
}

void fill_circle(SDL_Surface* target, int cx, int cy, int radius, SDL_Color color) {
    if (!target || radius < 0) return;
    const Uint32 pixel = map_color(target, color);
    for (int dy = -radius; dy <= radius; ++dy) {
        // Truncated half-width, with the centre pixel added by the + 1 below. Radius 2 gives rows
        // of 1, 3, 5, 3 and 1 pixels, and radius 0 a single pixel.
        const int dx = int(std::sqrt(double(radius) * radius - double(dy) * dy));
        fill_span(target, cx - dx, cx + dx + 1, cy + dy, pixel);
    }
}

void blit(SDL_Surface* target, SDL_Surface* image, int x, int y) {
    if (!target || !image || image->w <= 0 || image->h <= 0) return;
    SDL_Rect dst{x, y, image->w, image->h};
    SDL_BlitSurface(image, nullptr, target, &dst);
}

SurfacePtr scale_smooth(SDL_Surface* image, int width, int height) {
    if (!image || width <= 0 || height <= 0 || image->w <= 0 || image->h <= 0) return nullptr;
    SurfacePtr source;
    // Borrowed pointer to the current stage: the caller's image at first, then whatever `source`
    // owns. The caller's pixels are not changed.
    SDL_Surface* from = image;
    if (image->format->format != SDL_PIXELFORMAT_ARGB8888) {
        source.reset(SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0));
        if (!source) return nullptr;
        from = source.get();
    }
    // A bilinear filter reads only 2 × 2 source pixels per target pixel: to shrink by more than half
    // without aliasing, the source is first halved (box filter) while it is twice the target or more.
    while (from->w >= 2 * width && from->h >= 2 * height) {
        // Held apart until complete, because assigning to `source` frees the surface that `from`
        // may point to.
        SurfacePtr half = halve(from);
        if (!half) return nullptr;
        source = std::move(half);
        from = source.get();
    }
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!scaled) return nullptr;
    // SDL's linear stretch needs 32-bit surfaces of one format, which the conversion above
    // ensures.
    if (SDL_SoftStretchLinear(from, nullptr, scaled.get(), nullptr) != 0) return nullptr;
    SDL_SetSurfaceBlendMode(scaled.get(), SDL_BLENDMODE_BLEND);
    return scaled;
}

}  // namespace gfx
