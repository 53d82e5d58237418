#include "gfx/arrow.hpp"

#include <algorithm>
#include <cmath>

namespace gfx {

ArrowImage render_arrow(SDL_Point from, SDL_Point to, int shaft, int head_length, int head_width,
                        SDL_Color color) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    if (length < 1.0) return {};
    const double ux = dx / length, uy = dy / length;
    // A short arrow keeps its head and loses its shaft.
    const double head = std::min<double>(head_length, length);
    const double half_shaft = shaft / 2.0, half_head = head_width / 2.0;

    const int pad = head_width / 2 + 2;
    const int x0 = std::min(from.x, to.x) - pad, y0 = std::min(from.y, to.y) - pad;
    const int w = std::abs(to.x - from.x) + 2 * pad + 1, h = std::abs(to.y - from.y) + 2 * pad + 1;
    SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!image) return {};
    SDL_FillRect(image.get(), nullptr, 0);

    const Uint32 rgb = (Uint32(color.r) << 16) | (Uint32(color.g) << 8) | color.b;
    for (int py = 0; py < h; ++py) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(image->pixels) + py * image->pitch);
        for (int px = 0; px < w; ++px) {
            // The pixel centre in the arrow's own frame: t along it, d across it.
            const double rx = x0 + px + 0.5 - (from.x + 0.5), ry = y0 + py + 0.5 - (from.y + 0.5);
            const double t = rx * ux + ry * uy;
            const double d = std::abs(rx * uy - ry * ux);
            if (t < -1.0 || t > length + 1.0) continue;
            // Signed distance to the edge (positive inside), clipped to one pixel for the soft edge.
            double inside;
            if (t < length - head) {
                inside = std::min(half_shaft - d, t + 0.5);
            } else {
                const double allowed = half_head * (length - t) / head;
                inside = (allowed - d) * head / std::hypot(head, half_head);
            }
            const double coverage = std::clamp(inside + 0.5, 0.0, 1.0);
            if (coverage <= 0.0) continue;
            const Uint32 alpha = Uint32(std::lround(color.a * coverage));
            row[px] = (alpha << 24) | rgb;
        }
    }
    return {std::move(image), SDL_Point{x0, y0}};
}

}  // namespace gfx
