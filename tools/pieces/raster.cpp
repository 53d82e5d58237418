/*
 * Turns binary shapes into anti-aliased masks, composes the masks as colour layers and writes the
 * result as a PNG. distance_to underlies both grow and inset, which read a pixel's coverage off
 * its distance to a shape or to the shape's outside. thin and parts walk the eight neighbours of a
 * pixel in the one order fixed by DX and DY. Canvas::paint stacks masks in call order, later ones
 * on top, and save_png then averages blocks of canvas pixels into image pixels. Pixels are stored
 * row by row, so index i stands for x = i % n, y = i / n.
 */
#include "pieces/raster.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace pieces {

namespace {

// Squared Euclidean distance transform of one line (Felzenszwalb and Huttenlocher).
void distance_1d(const std::vector<double>& f, std::vector<double>& d, std::vector<int>& v,
                 std::vector<double>& z) {
    // Builds the lower envelope of the parabolas (x - q)² + f[q]: v[k] is the q of the k-th one
    // and z[k] to z[k + 1] the stretch where it is lowest. The caller sizes v for n entries and z
    // for n + 1, with n at least 1.
    const int n = int(f.size());
    const double INF = std::numeric_limits<double>::infinity();
    int k = 0;
    v[0] = 0;
    z[0] = -INF;
    z[1] = INF;
    for (int q = 1; q < n; ++q) {
        // An infinite sample has no parabola, and subtracting two infinities below would give NaN.
        if (f[q] == INF) continue;
        // Only the first entry can be infinite, when f[0] is. The first finite sample replaces it
        // and inherits the whole line as its stretch.
        if (f[v[k]] == INF) {
            v[k] = q;
            continue;
        }
        double s;
        while (true) {
            // Where the two parabolas cross: with zeros at 0 and 4, s = (16 - 0) / 8 = 2. If that
            // lies at or before the start of the last parabola's stretch, that parabola is lowest
            // nowhere and is dropped.
            s = ((f[q] + double(q) * q) - (f[v[k]] + double(v[k]) * v[k])) / (2.0 * q - 2.0 * v[k]);
            if (s > z[k] || k == 0) break;
            --k;
        }
        if (s <= z[k]) {  // k == 0 and the first parabola is hidden
            v[k] = q;
            z[k + 1] = INF;
            continue;
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = INF;
    }
    // The stretches run left to right, so k only moves forward and the whole transform takes
    // linear time.
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q) ++k;
        // A line without a finite sample stays infinite, which the pass over the other axis can
        // still lower.
        double dq = double(q - v[k]);
        d[q] = f[v[k]] == INF ? INF : dq * dq + f[v[k]];
    }
}

// The eight neighbours of a pixel clockwise from north: N, NE, E, SE, S, SW, W, NW.
constexpr int DX[8] = {0, 1, 1, 1, 0, -1, -1, -1};
// thin tests fixed bits of this order: N is 1, E is 4, S is 16 and W is 64.
constexpr int DY[8] = {-1, -1, 0, 1, 1, 1, 0, -1};

// Which neighbours of (x, y) are set, as 8 bits in the order above; pixels off the grid are unset.
unsigned neighbours(const Shape& s, int x, int y) {
    unsigned bits = 0;
    for (int i = 0; i < 8; ++i) {
        const int nx = x + DX[i], ny = y + DY[i];
        if (nx >= 0 && ny >= 0 && nx < s.n && ny < s.n && s.at(nx, ny)) bits |= 1u << i;
    }
    return bits;
}

// The number of unset-to-set steps going once around the neighbours.
int crossings(unsigned bits) {
    // N, NE and E set (bits 7) give one step, a single run; N and E without NE (bits 5) give two.
    int c = 0;
    for (int i = 0; i < 8; ++i) c += !(bits >> i & 1u) && (bits >> ((i + 1) % 8) & 1u);
    return c;
}

}  // namespace

Shape threshold(const Mask& m) {
    Shape out(m.n);
    for (size_t i = 0; i < m.v.size(); ++i) out.v[i] = m.v[i] >= 0.5f;
    return out;
}

// Squared distances separate by axis, so the columns are transformed first and their results fed
// to the rows; the root must wait until the end. An empty shape gives infinity everywhere.
std::vector<double> distance_to(const Shape& shape) {
    const int n = shape.n;
    const double INF = std::numeric_limits<double>::infinity();
    std::vector<double> grid(size_t(n) * n);
    for (size_t i = 0; i < grid.size(); ++i) grid[i] = shape.v[i] ? 0.0 : INF;
    std::vector<double> f(n), d(n), z(n + 1);
    std::vector<int> v(n);
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) f[y] = grid[size_t(y) * n + x];
        distance_1d(f, d, v, z);
        for (int y = 0; y < n; ++y) grid[size_t(y) * n + x] = d[y];
    }
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) f[x] = grid[size_t(y) * n + x];
        distance_1d(f, d, v, z);
        for (int x = 0; x < n; ++x) grid[size_t(y) * n + x] = std::sqrt(d[x]);
    }
    return grid;
}

// A pixel exactly at `radius` gets 0.5, so thresholding the result keeps the distances up to and
// including `radius`. For radius 2, distances 1.5, 2 and 2.5 give 1, 0.5 and 0.
Mask grow(const Shape& shape, double radius) {
    const std::vector<double> dist = distance_to(shape);
    Mask out(shape.n);
    for (size_t i = 0; i < dist.size(); ++i) out.v[i] = float(std::clamp(radius + 0.5 - dist[i], 0.0, 1.0));
    return out;
}

// A pixel on the shape's edge is at distance 1 from the outside, so depth 0 returns the full
// shape. The grid's border is no edge: a shape that fills the grid has infinite distances and
// stays full at any depth.
Mask inset(const Shape& shape, double depth) {
    Shape outside(shape.n);
    for (size_t i = 0; i < shape.v.size(); ++i) outside.v[i] = !shape.v[i];
    const std::vector<double> dist = distance_to(outside);
    Mask out(shape.n);
    for (size_t i = 0; i < dist.size(); ++i) out.v[i] = float(std::clamp(dist[i] - depth, 0.0, 1.0));
    return out;
}

Shape fill_enclosed(const Shape& ink) {
    const int n = ink.n;
    Shape outside(n);
    std::vector<int> stack;
    auto seed = [&](int x, int y) {
        const size_t i = size_t(y) * n + x;
        if (!ink.v[i] && !outside.v[i]) {
            // Marked when pushed, so no pixel enters the stack twice.
            outside.v[i] = 1;
            stack.push_back(int(i));
        }
    };
    for (int i = 0; i < n; ++i) {
        seed(i, 0);
        seed(i, n - 1);
        seed(0, i);
        seed(n - 1, i);
    }
    // The flood moves by sides only, so ink pixels touching just at their corners already hold it
    // back.
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        const int x = i % n, y = i / n;
        if (x > 0) seed(x - 1, y);
        if (x + 1 < n) seed(x + 1, y);
        if (y > 0) seed(x, y - 1);
        if (y + 1 < n) seed(x, y + 1);
    }
    Shape inside(n);
    for (size_t i = 0; i < ink.v.size(); ++i) inside.v[i] = !outside.v[i];
    return inside;
}

Shape thin(const Shape& shape) {
    const int n = shape.n;
    Shape s = shape;
    std::vector<int> live;
    for (size_t i = 0; i < s.v.size(); ++i)
        if (s.v[i]) live.push_back(int(i));
    // Zhang and Suen: peel the boundary in two alternating passes until nothing changes.
    for (bool changed = true; changed;) {
        changed = false;
        for (int pass = 0; pass < 2; ++pass) {
            std::vector<int> removed;
            for (int i : live) {
                const unsigned b = neighbours(s, i % n, i / n);
                const int c = std::popcount(b);
                // Fewer than two neighbours is a line's end or a lone pixel, more than six is the
                // interior, and other than one crossing means that removal could cut the line.
                if (c < 2 || c > 6 || crossings(b) != 1) continue;
                const bool north = b & 1u, east = b & 4u, south = b & 16u, west = b & 64u;
                // The first pass peels pixels with E or S unset, or both N and W; the second
                // mirrors this. A long band two rows high thus loses its lower row first, and the
                // upper one, now with two crossings, stays. Peeling both sides at once would erase
                // it.
                const bool peel = pass == 0 ? !(north && east && south) && !(east && south && west)
                                            : !(north && east && west) && !(north && south && west);
                if (peel) removed.push_back(i);
            }
            // Cleared only after the scan, so that every test of a pass sees the same image.
            for (int i : removed) s.v[size_t(i)] = 0;
            changed |= !removed.empty();
            std::erase_if(live, [&](int i) { return !s.v[size_t(i)]; });
        }
    }
    return s;
}

std::vector<std::vector<int>> parts(const Shape& shape) {
    const int n = shape.n;
    std::vector<std::vector<int>> out;
    std::vector<std::uint8_t> seen(shape.v.size(), 0);
    for (size_t start = 0; start < shape.v.size(); ++start) {
        if (!shape.v[start] || seen[start]) continue;
        std::vector<int> part, stack{int(start)};
        seen[start] = 1;
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            part.push_back(i);
            const int x = i % n, y = i / n;
            // Corners count as touching, since a thinned line may step diagonally.
            for (int k = 0; k < 8; ++k) {
                const int nx = x + DX[k], ny = y + DY[k];
                if (nx < 0 || ny < 0 || nx >= n || ny >= n) continue;
                const size_t j = size_t(ny) * n + nx;
                if (shape.v[j] && !seen[j]) seen[j] = 1, stack.push_back(int(j));
            }
        }
        out.push_back(std::move(part));
    }
    return out;
}

std::array<int, 2> rows_covered(const Shape& shape) {
    std::array<int, 2> rows{-1, -1};
    for (int y = 0; y < shape.n; ++y)
        for (int x = 0; x < shape.n; ++x)
            if (shape.at(x, y)) {
                if (rows[0] < 0) rows[0] = y;
                rows[1] = y;
                break;
            }
    return rows;
}

void Canvas::paint(const Mask& mask, Rgb top, Rgb bottom, int y0, int y1) {
    for (int y = 0; y < n; ++y) {
        // Rows outside the range take the nearer end colour, and the lower bound of 1 avoids
        // dividing by zero when y0 equals y1.
        const double t = std::clamp(double(y - y0) / std::max(1, y1 - y0), 0.0, 1.0);
        const Rgb c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                    top.b + (bottom.b - top.b) * t};
        for (int x = 0; x < n; ++x) {
            const double a = mask.at(x, y);
            if (a <= 0) continue;
            auto& p = px[size_t(y) * n + x];
            p[0] = c.r * a + p[0] * (1 - a);
            p[1] = c.g * a + p[1] * (1 - a);
            p[2] = c.b * a + p[2] * (1 - a);
            p[3] = a + p[3] * (1 - a);
        }
    }
}

bool save_png(const Canvas& canvas, int supersample, const std::string& path) {
    constexpr int BLEED_PASSES = 4;
    const int size = canvas.n / supersample;
    std::vector<std::array<double, 4>> image(size_t(size) * size, {0, 0, 0, 0});
    std::vector<bool> coloured(image.size(), false);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            std::array<double, 4> sum{0, 0, 0, 0};
            for (int dy = 0; dy < supersample; ++dy)
                for (int dx = 0; dx < supersample; ++dx) {
                    const auto& p =
                        canvas.px[size_t(y * supersample + dy) * canvas.n + (x * supersample + dx)];
                    for (int c = 0; c < 4; ++c) sum[c] += p[c];
                }
            auto& p = image[size_t(y) * size + x];
            p[3] = sum[3] / (supersample * supersample);
            if (sum[3] <= 0) continue;
            // The sums are premultiplied, so dividing by the summed alpha gives the straight
            // colour. One opaque white pixel in a 2 by 2 block gives white at alpha 0.25, not
            // grey.
            for (int c = 0; c < 3; ++c) p[c] = sum[c] / sum[3];
            coloured[size_t(y) * size + x] = true;
        }
    }
    for (int pass = 0; pass < BLEED_PASSES; ++pass) {
        // Pixels filled in this pass are recorded apart, so each pass grows the colour by one ring
        // whatever the scan order. Alpha stays 0.
        std::vector<bool> next = coloured;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                if (coloured[size_t(y) * size + x]) continue;
                std::array<double, 3> sum{0, 0, 0};
                int found = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= size || ny >= size || !coloured[size_t(ny) * size + nx])
                            continue;
                        for (int c = 0; c < 3; ++c) sum[c] += image[size_t(ny) * size + nx][c];
                        ++found;
                    }
                if (found == 0) continue;
                for (int c = 0; c < 3; ++c) image[size_t(y) * size + x][c] = sum[c] / found;
                next[size_t(y) * size + x] = true;
            }
        }
        coloured = std::move(next);
    }

    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return false;
    SDL_LockSurface(out);
    for (int y = 0; y < size; ++y) {
        // Rows are stepped by the pitch, which may exceed 4 * size bytes.
        Uint8* row = static_cast<Uint8*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < size; ++x) {
            const auto& p = image[size_t(y) * size + x];
            for (int c = 0; c < 4; ++c) row[4 * x + c] = Uint8(std::lround(std::clamp(p[c], 0.0, 1.0) * 255));
        }
    }
    SDL_UnlockSurface(out);
    // The result is kept so that the surface is freed on failure too.
    const bool ok = IMG_SavePNG(out, path.c_str()) == 0;
    SDL_FreeSurface(out);
    return ok;
}

}  // namespace pieces
