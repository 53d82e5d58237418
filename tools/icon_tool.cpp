// Draws the program's icon: the white knight of assets/pieces standing on a corner of the board,
// four squares in the board's own colours on a tile with rounded corners.
//
//   icon_tool [--knight FILE] OUTPUT_DIR
//
// Writes OUTPUT_DIR/<N>x<N>/apps/tavlinor.png for N = 48, 64, 128 and 256, the layout of an icon
// theme, so that the folder installs as it is under share/icons/hicolor. Each size is drawn at four
// times its side and box-filtered down, so the rounded corners and the knight are anti-aliased at
// every size rather than scaled from one large picture.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int SUPERSAMPLE = 4;
constexpr std::array<int, 4> SIZES = {48, 64, 128, 256};
constexpr const char* DEFAULT_KNIGHT = "assets/pieces/wN.png";

// As fractions of the icon's side: the empty border around the tile, the tile's corner radius and
// the dark rim along its edge; the knight's box, centred on the tile.
constexpr double BORDER = 0.03;
constexpr double RADIUS = 0.16;
constexpr double RIM = 0.025;
constexpr double KNIGHT = 0.86;

struct Rgba {
    double r, g, b, a;
};

// The board's light and dark squares, and the rim.
constexpr Rgba LIGHT{240 / 255.0, 217 / 255.0, 181 / 255.0, 1};
constexpr Rgba DARK{181 / 255.0, 136 / 255.0, 99 / 255.0, 1};
constexpr Rgba RIM_COLOUR{0.30, 0.22, 0.15, 1};

// An RGBA32 image with straight alpha, values from 0 to 1.
struct Image {
    int w = 0, h = 0;
    std::vector<Rgba> px;
    Rgba at(int x, int y) const {
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        return px[size_t(y) * w + x];
    }
};

bool load_png(const std::string& path, Image& out) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return false;
    out.w = s->w;
    out.h = s->h;
    out.px.resize(size_t(s->w) * s->h);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
            out.px[size_t(y) * s->w + x] = {row[4 * x] / 255.0, row[4 * x + 1] / 255.0,
                                            row[4 * x + 2] / 255.0, row[4 * x + 3] / 255.0};
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return true;
}

// The image at (u, v) in [0, 1], bilinear, premultiplied.
Rgba sample(const Image& img, double u, double v) {
    const double fx = u * img.w - 0.5, fy = v * img.h - 0.5;
    const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    const double tx = fx - x0, ty = fy - y0;
    Rgba sum{0, 0, 0, 0};
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
            const double w = (dx ? tx : 1 - tx) * (dy ? ty : 1 - ty);
            const Rgba p = img.at(x0 + dx, y0 + dy);
            sum.r += p.r * p.a * w;
            sum.g += p.g * p.a * w;
            sum.b += p.b * p.a * w;
            sum.a += p.a * w;
        }
    return sum;
}

// `top` (premultiplied) over `bottom` (premultiplied).
Rgba over(Rgba top, Rgba bottom) {
    return {top.r + bottom.r * (1 - top.a), top.g + bottom.g * (1 - top.a), top.b + bottom.b * (1 - top.a),
            top.a + bottom.a * (1 - top.a)};
}

// How far (x, y) lies inside the rounded square [lo, hi]² with corner radius r: negative outside.
double inside_rounded(double x, double y, double lo, double hi, double r) {
    const double cx = std::clamp(x, lo + r, hi - r), cy = std::clamp(y, lo + r, hi - r);
    return r - std::hypot(x - cx, y - cy);
}

// One sub-pixel of the icon at (x, y) in [0, 1]², premultiplied.
Rgba icon_at(const Image& knight, double x, double y) {
    const double lo = BORDER, hi = 1 - BORDER;
    const double depth = inside_rounded(x, y, lo, hi, RADIUS);
    if (depth < 0) return {0, 0, 0, 0};
    const double mid = 0.5;
    Rgba tile = ((x < mid) == (y < mid)) ? LIGHT : DARK;
    if (depth < RIM) tile = RIM_COLOUR;
    const double k0 = 0.5 - KNIGHT / 2;
    Rgba piece{0, 0, 0, 0};
    if (x >= k0 && y >= k0 && x < k0 + KNIGHT && y < k0 + KNIGHT)
        piece = sample(knight, (x - k0) / KNIGHT, (y - k0) / KNIGHT);
    return over(piece, tile);
}

bool draw_icon(const Image& knight, int size, const std::filesystem::path& file) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return false;
    const int n = size * SUPERSAMPLE;
    SDL_LockSurface(out);
    for (int y = 0; y < size; ++y) {
        Uint8* row = static_cast<Uint8*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < size; ++x) {
            Rgba sum{0, 0, 0, 0};
            for (int sy = 0; sy < SUPERSAMPLE; ++sy)
                for (int sx = 0; sx < SUPERSAMPLE; ++sx) {
                    const Rgba p =
                        icon_at(knight, (x * SUPERSAMPLE + sx + 0.5) / n, (y * SUPERSAMPLE + sy + 0.5) / n);
                    sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b, sum.a + p.a};
                }
            const double a = sum.a / (SUPERSAMPLE * SUPERSAMPLE);
            const std::array<double, 4> straight = {sum.a > 0 ? sum.r / sum.a : 0,
                                                    sum.a > 0 ? sum.g / sum.a : 0,
                                                    sum.a > 0 ? sum.b / sum.a : 0, a};
            for (int c = 0; c < 4; ++c)
                row[4 * x + c] = Uint8(std::lround(std::clamp(straight[c], 0.0, 1.0) * 255));
        }
    }
    SDL_UnlockSurface(out);
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const bool ok = IMG_SavePNG(out, file.c_str()) == 0;
    SDL_FreeSurface(out);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::string knight_file = DEFAULT_KNIGHT;
    std::filesystem::path dir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--knight" && i + 1 < argc) {
            knight_file = argv[++i];
        } else if (!arg.empty() && arg[0] != '-' && dir.empty()) {
            dir = arg;
        } else {
            dir.clear();
            break;
        }
    }
    if (dir.empty()) {
        std::fprintf(stderr, "usage: icon_tool [--knight FILE] OUTPUT_DIR\n");
        return 2;
    }
    // Images and surfaces only: no SDL subsystem is started.
    Image knight;
    int status = 0;
    if (!load_png(knight_file, knight)) {
        std::fprintf(stderr, "icon_tool: cannot read %s: %s\n", knight_file.c_str(), SDL_GetError());
        status = 1;
    }
    for (int size : SIZES) {
        if (status != 0) break;
        const std::string side = std::to_string(size);
        const std::filesystem::path file = dir / (side + "x" + side) / "apps" / "tavlinor.png";
        if (!draw_icon(knight, size, file)) {
            std::fprintf(stderr, "icon_tool: cannot write %s: %s\n", file.c_str(), SDL_GetError());
            status = 1;
        }
    }
    return status;
}
