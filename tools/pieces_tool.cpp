// Draws the twelve piece images of assets/pieces from the chess symbols of DejaVu Sans.
//
//   pieces_tool [--size N] [--font FILE] [OUTPUT_DIR]
//
// Each piece is built at four times the output size from two glyphs of the font: the solid
// symbol (U+265A..U+265F) gives the body with its inner details cut out, and together with the
// outlined symbol (U+2654..U+2659) and every area they enclose it gives the silhouette. A black
// piece is a dark body inside a light silhouette grown by a rim; a white piece is the same drawing
// in negative, a light body inside a dark silhouette, so that both read well on light and on dark
// squares and a beginner sees the same shapes in both colours. The pieces keep Staunton
// proportions (the pawn smallest, the king tallest) and all stand on one line. The result is
// box-filtered down to N by N (256 by default) and written as PNG with a transparent background.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr int SUPERSAMPLE = 4;
constexpr const char* DEFAULT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* DEFAULT_OUTPUT = "assets/pieces";
constexpr int DEFAULT_SIZE = 256;

// Where every piece stands: the foot of each piece on this line, as a fraction of the image.
constexpr double BASELINE = 0.93;
// The line widths, as fractions of the image side: the rim drawn around the silhouette and the
// inset of the body from its edges and details.
constexpr double RIM_WHITE = 0.016;
constexpr double INSET_WHITE = 0.010;
constexpr double RIM_BLACK = 0.014;
constexpr double INSET_BLACK = 0.004;

struct Kind {
    char letter;
    Uint32 outlined;  // the white chess symbol of the font
    double height;    // the piece's height as a fraction of the image, Staunton proportions
};

constexpr std::array<Kind, 6> KINDS = {{
    {'P', 0x2659, 0.62},
    {'N', 0x2658, 0.78},
    {'B', 0x2657, 0.80},
    {'R', 0x2656, 0.70},
    {'Q', 0x2655, 0.84},
    {'K', 0x2654, 0.86},
}};
constexpr Uint32 SOLID_OFFSET = 0x265A - 0x2654;

struct Rgb {
    double r, g, b;
};

constexpr Rgb WHITE_LINE{0.10, 0.10, 0.10};
constexpr Rgb WHITE_BODY_TOP{1.0, 1.0, 0.98};
constexpr Rgb WHITE_BODY_FOOT{0.90, 0.88, 0.84};
constexpr Rgb BLACK_LINE_TOP{0.92, 0.92, 0.90};
constexpr Rgb BLACK_LINE_FOOT{0.86, 0.86, 0.84};
constexpr Rgb BLACK_BODY_TOP{0.30, 0.30, 0.30};
constexpr Rgb BLACK_BODY_FOOT{0.12, 0.12, 0.12};

// A square grey-level image of side n, values from 0 to 1.
struct Mask {
    int n = 0;
    std::vector<float> v;
    explicit Mask(int side) : n(side), v(size_t(side) * side, 0.f) {}
    float& at(int x, int y) { return v[size_t(y) * n + x]; }
    float at(int x, int y) const { return v[size_t(y) * n + x]; }
};

// Straight-alpha colour layers composed with "over", premultiplied.
struct Canvas {
    int n;
    std::vector<std::array<double, 4>> px;  // r, g, b premultiplied, a
    explicit Canvas(int side) : n(side), px(size_t(side) * side, {0, 0, 0, 0}) {}

    // Paints `mask` in a colour that runs from `top` to `bottom` across the rows of [y0, y1].
    void paint(const Mask& mask, Rgb top, Rgb bottom, int y0, int y1) {
        for (int y = 0; y < n; ++y) {
            double t = std::clamp(double(y - y0) / std::max(1, y1 - y0), 0.0, 1.0);
            Rgb c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                  top.b + (bottom.b - top.b) * t};
            for (int x = 0; x < n; ++x) {
                double a = mask.at(x, y);
                if (a <= 0) continue;
                auto& p = px[size_t(y) * n + x];
                p[0] = c.r * a + p[0] * (1 - a);
                p[1] = c.g * a + p[1] * (1 - a);
                p[2] = c.b * a + p[2] * (1 - a);
                p[3] = a + p[3] * (1 - a);
            }
        }
    }
};

// Squared Euclidean distance transform of one line (Felzenszwalb and Huttenlocher).
void distance_1d(const std::vector<double>& f, std::vector<double>& d, std::vector<int>& v,
                 std::vector<double>& z) {
    const int n = int(f.size());
    const double INF = std::numeric_limits<double>::infinity();
    int k = 0;
    v[0] = 0;
    z[0] = -INF;
    z[1] = INF;
    for (int q = 1; q < n; ++q) {
        if (f[q] == INF) continue;
        if (f[v[k]] == INF) {
            v[k] = q;
            continue;
        }
        double s;
        while (true) {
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
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q) ++k;
        double dq = double(q - v[k]);
        d[q] = f[v[k]] == INF ? INF : dq * dq + f[v[k]];
    }
}

// Distance of every pixel to the nearest pixel of `inside`.
std::vector<double> distance_to(const std::vector<bool>& inside, int n) {
    const double INF = std::numeric_limits<double>::infinity();
    std::vector<double> grid(size_t(n) * n);
    for (size_t i = 0; i < grid.size(); ++i) grid[i] = inside[i] ? 0.0 : INF;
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

// The pixels within `radius` of `shape`, anti-aliased over one pixel.
Mask grow(const std::vector<bool>& shape, int n, double radius) {
    std::vector<double> dist = distance_to(shape, n);
    Mask out(n);
    for (size_t i = 0; i < dist.size(); ++i) out.v[i] = float(std::clamp(radius + 0.5 - dist[i], 0.0, 1.0));
    return out;
}

std::vector<bool> threshold(const Mask& m) {
    std::vector<bool> out(m.v.size());
    for (size_t i = 0; i < m.v.size(); ++i) out[i] = m.v[i] >= 0.5f;
    return out;
}

// The glyph's coverage, placed on an n by n canvas with its pen origin at (ox, oy).
Mask glyph_mask(TTF_Font* font, Uint32 codepoint, int n, int ox, int oy) {
    Mask m(n);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return m;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!s) return m;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const Uint32* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            int cx = x + ox, cy = y + oy;
            if (cx < 0 || cy < 0 || cx >= n || cy >= n) continue;
            m.at(cx, cy) = float((row[x] >> 24) / 255.0);
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return m;
}

// The ink with every area it encloses: what cannot be reached from the border without crossing ink.
std::vector<bool> fill_enclosed(const std::vector<bool>& ink, int n) {
    std::vector<bool> outside(ink.size(), false);
    std::vector<int> stack;
    auto seed = [&](int x, int y) {
        size_t i = size_t(y) * n + x;
        if (!ink[i] && !outside[i]) {
            outside[i] = true;
            stack.push_back(int(i));
        }
    };
    for (int i = 0; i < n; ++i) {
        seed(i, 0);
        seed(i, n - 1);
        seed(0, i);
        seed(n - 1, i);
    }
    while (!stack.empty()) {
        int i = stack.back();
        stack.pop_back();
        int x = i % n, y = i / n;
        if (x > 0) seed(x - 1, y);
        if (x + 1 < n) seed(x + 1, y);
        if (y > 0) seed(x, y - 1);
        if (y + 1 < n) seed(x, y + 1);
    }
    std::vector<bool> inside(ink.size());
    for (size_t i = 0; i < ink.size(); ++i) inside[i] = !outside[i];
    return inside;
}

// Writes the canvas box-filtered down by SUPERSAMPLE as a straight-alpha RGBA PNG. The transparent
// pixels next to the piece take the colour of their visible neighbours, so that a program scaling
// the image without weighting by alpha draws no dark fringe around the piece.
bool save_png(const Canvas& canvas, int size, const std::string& path) {
    constexpr int BLEED_PASSES = 4;
    std::vector<std::array<double, 4>> image(size_t(size) * size, {0, 0, 0, 0});
    std::vector<bool> coloured(image.size(), false);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            std::array<double, 4> sum{0, 0, 0, 0};
            for (int dy = 0; dy < SUPERSAMPLE; ++dy)
                for (int dx = 0; dx < SUPERSAMPLE; ++dx) {
                    const auto& p =
                        canvas.px[size_t(y * SUPERSAMPLE + dy) * canvas.n + (x * SUPERSAMPLE + dx)];
                    for (int c = 0; c < 4; ++c) sum[c] += p[c];
                }
            auto& p = image[size_t(y) * size + x];
            p[3] = sum[3] / (SUPERSAMPLE * SUPERSAMPLE);
            if (sum[3] <= 0) continue;
            for (int c = 0; c < 3; ++c) p[c] = sum[c] / sum[3];
            coloured[size_t(y) * size + x] = true;
        }
    }
    for (int pass = 0; pass < BLEED_PASSES; ++pass) {
        std::vector<bool> next = coloured;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                if (coloured[size_t(y) * size + x]) continue;
                std::array<double, 3> sum{0, 0, 0};
                int count = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= size || ny >= size || !coloured[size_t(ny) * size + nx])
                            continue;
                        for (int c = 0; c < 3; ++c) sum[c] += image[size_t(ny) * size + nx][c];
                        ++count;
                    }
                if (count == 0) continue;
                for (int c = 0; c < 3; ++c) image[size_t(y) * size + x][c] = sum[c] / count;
                next[size_t(y) * size + x] = true;
            }
        }
        coloured = std::move(next);
    }

    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return false;
    SDL_LockSurface(out);
    for (int y = 0; y < size; ++y) {
        Uint8* row = static_cast<Uint8*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < size; ++x) {
            const auto& p = image[size_t(y) * size + x];
            for (int c = 0; c < 4; ++c) row[4 * x + c] = Uint8(std::lround(std::clamp(p[c], 0.0, 1.0) * 255));
        }
    }
    SDL_UnlockSurface(out);
    bool ok = IMG_SavePNG(out, path.c_str()) == 0;
    SDL_FreeSurface(out);
    return ok;
}

// The rows and columns the ink covers: left, top, right, bottom (inclusive).
std::array<int, 4> bounds(const std::vector<bool>& ink, int n) {
    std::array<int, 4> b{n, n, -1, -1};
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (ink[size_t(y) * n + x]) {
                b[0] = std::min(b[0], x);
                b[1] = std::min(b[1], y);
                b[2] = std::max(b[2], x);
                b[3] = std::max(b[3], y);
            }
    return b;
}

bool draw_kind(const std::string& font_file, const Kind& kind, int size, const std::filesystem::path& dir) {
    const int n = size * SUPERSAMPLE;

    // The point size that makes this piece `kind.height` of the image: the chess symbols of the
    // font all share one height, measured once at a reference size.
    constexpr int REFERENCE_PT = 1000;
    TTF_Font* probe = TTF_OpenFont(font_file.c_str(), REFERENCE_PT);
    if (!probe) return false;
    int minx, maxx, miny, maxy, advance;
    bool measured = TTF_GlyphMetrics32(probe, kind.outlined, &minx, &maxx, &miny, &maxy, &advance) == 0;
    TTF_CloseFont(probe);
    if (!measured || maxy - miny <= 0) return false;
    int pt = int(std::lround(REFERENCE_PT * kind.height * n / double(maxy - miny)));

    TTF_Font* font = TTF_OpenFont(font_file.c_str(), pt);
    if (!font) return false;
    TTF_GlyphMetrics32(font, kind.outlined, &minx, &maxx, &miny, &maxy, &advance);
    // The glyph's foot (its lowest point, at or just under the pen line) goes on the baseline,
    // its ink box is centred across.
    int ox = n / 2 - (minx + maxx) / 2;
    int oy = int(BASELINE * n) - TTF_FontAscent(font) + miny;
    Mask lines = glyph_mask(font, kind.outlined, n, ox, oy);
    Mask body = glyph_mask(font, kind.outlined + SOLID_OFFSET, n, ox, oy);
    TTF_CloseFont(font);

    // The silhouette: both symbols together with every area they enclose. The outlined symbol
    // closes the contour where the solid one leaves a detail open to the outside.
    std::vector<bool> lines_ink = threshold(lines), body_ink = threshold(body);
    std::vector<bool> ink(lines_ink.size()), gaps(lines_ink.size());
    for (size_t i = 0; i < ink.size(); ++i) {
        ink[i] = lines_ink[i] || body_ink[i];
        gaps[i] = !body_ink[i];
    }
    std::vector<bool> solid = fill_enclosed(ink, n);
    std::array<int, 4> box = bounds(solid, n);
    int top = box[1], bottom = box[3];

    // The body of the solid symbol pulled back from its edges and from its inner details by
    // `inset`: what is left shows in the body colour, the rest of the silhouette in the line colour.
    std::vector<double> depth = distance_to(gaps, n);
    auto inner_body = [&](double inset) {
        Mask m(n);
        for (size_t i = 0; i < depth.size(); ++i)
            m.v[i] = float(std::clamp(depth[i] - inset + 0.5, 0.0, 1.0));
        return m;
    };

    // White: a light body with dark edges and details, shaded a little towards the foot.
    {
        Canvas canvas(n);
        canvas.paint(grow(solid, n, RIM_WHITE * n), WHITE_LINE, WHITE_LINE, top, bottom);
        canvas.paint(inner_body(INSET_WHITE * n), WHITE_BODY_TOP, WHITE_BODY_FOOT, top, bottom);
        if (!save_png(canvas, size, (dir / (std::string("w") + kind.letter + ".png")).string())) return false;
    }
    // Black: the same drawing in negative, a dark body lit a little from above, light edges and details.
    {
        Canvas canvas(n);
        canvas.paint(grow(solid, n, RIM_BLACK * n), BLACK_LINE_TOP, BLACK_LINE_FOOT, top, bottom);
        canvas.paint(inner_body(INSET_BLACK * n), BLACK_BODY_TOP, BLACK_BODY_FOOT, top, bottom);
        if (!save_png(canvas, size, (dir / (std::string("b") + kind.letter + ".png")).string())) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int size = DEFAULT_SIZE;
    std::string font_file = DEFAULT_FONT;
    std::filesystem::path dir = DEFAULT_OUTPUT;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--size" && i + 1 < argc) {
            size = std::atoi(argv[++i]);
        } else if (arg == "--font" && i + 1 < argc) {
            font_file = argv[++i];
        } else if (!arg.empty() && arg[0] != '-') {
            dir = arg;
        } else {
            std::fprintf(stderr, "usage: pieces_tool [--size N] [--font FILE] [OUTPUT_DIR]\n");
            return 2;
        }
    }
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "pieces_tool: the size must be between 16 and 1024\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "pieces_tool: SDL could not start: %s\n", SDL_GetError());
        return 1;
    }
    int status = 0;
    for (const Kind& kind : KINDS) {
        if (!draw_kind(font_file, kind, size, dir)) {
            std::fprintf(stderr, "pieces_tool: could not draw %c from %s: %s\n", kind.letter,
                         font_file.c_str(), SDL_GetError());
            status = 1;
            break;
        }
    }
    TTF_Quit();
    SDL_Quit();
    if (status == 0)
        std::printf("pieces_tool: 12 images of %d x %d written to %s\n", size, size, dir.string().c_str());
    return status;
}
