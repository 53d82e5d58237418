// Draws the piece images of assets/pieces from the chess symbols of DejaVu Sans.
//
//   pieces_tool [--size N] [--font FILE] [OUTPUT_DIR]
//
// Every piece has the silhouette of the font's symbols (the solid one, U+265A..U+265F, with the
// outlined one, U+2654..U+2659, closing it and every area they enclose) and the inner details of
// the solid symbol (the crown's arches and band, the bishop's cross, the knight's eye and mane)
// thinned to lines along their middle. A white piece is light with a thin dark outline and dark
// details; a black piece is dark with thin light details, so that the two colours differ at a
// glance by their brightness and share the same drawing. The pieces keep Staunton proportions (the
// pawn smallest, the king tallest) and all stand on one line.
//
// The twelve images are drawn N by N (256 by default) into OUTPUT_DIR, and again at each side of
// DRAWN_SIZES into OUTPUT_DIR/<side>/: the board takes the smallest drawn side that is not smaller
// than its squares, so the lines keep their width in screen pixels and stay sharp at every size.
// Each image is drawn at several times its side and box-filtered down, with a transparent background.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "pieces/raster.hpp"

using namespace pieces;

namespace {

constexpr const char* DEFAULT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* DEFAULT_OUTPUT = "assets/pieces";
constexpr int DEFAULT_SIZE = 256;
// The square sides drawn exactly, each at most 7 % above the one before, from the smallest squares
// a board may have to well beyond those of a large screen.
constexpr std::array<int, 24> DRAWN_SIZES = {40, 42, 44, 46, 49, 52, 55,  58,  61,  64,  67,  70,
                                             74, 78, 82, 86, 90, 95, 100, 105, 110, 116, 122, 128};

// Where every piece stands: the foot of each piece on this line, as a fraction of the image.
constexpr double BASELINE = 0.93;

// The widths of the lines in image pixels: thin, but never below what a small square shows sharply.
double outline_width(int size) {
    return std::max(1.0, 0.02 * size);
}
double detail_width(int size) {
    return std::max(1.0, 0.018 * size);
}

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

constexpr Rgb WHITE_LINE{0.09, 0.09, 0.09};
constexpr Rgb WHITE_BODY_TOP{1.0, 1.0, 0.98};
constexpr Rgb WHITE_BODY_FOOT{0.91, 0.89, 0.85};
constexpr Rgb BLACK_BODY_TOP{0.18, 0.18, 0.19};
constexpr Rgb BLACK_BODY_FOOT{0.06, 0.06, 0.07};
constexpr Rgb BLACK_DETAIL{0.90, 0.90, 0.87};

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
            const int cx = x + ox, cy = y + oy;
            if (cx < 0 || cy < 0 || cx >= n || cy >= n) continue;
            m.at(cx, cy) = float((row[x] >> 24) / 255.0);
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return m;
}

// What one piece is made of on the canvas: its silhouette, the middle lines of its details, and
// every pixel's distance to the outside of the silhouette.
struct Drawing {
    Shape silhouette, details;
    std::vector<double> from_edge;
};

// The middle lines of the openings: a band (an arch, a band, the mane) becomes its middle line; an
// opening as round as a disc (the ball under the king's cross), whose middle is a mere point,
// becomes a ring just inside its edge.
Shape middle_lines(const Shape& openings, double line_width) {
    const int n = openings.n;
    Shape closed(n);
    for (size_t i = 0; i < closed.v.size(); ++i) closed.v[i] = !openings.v[i];
    const std::vector<double> depth = distance_to(closed);
    const std::vector<std::vector<int>> holes = parts(openings);
    std::vector<int> hole_of(openings.v.size(), -1);
    for (size_t h = 0; h < holes.size(); ++h)
        for (int i : holes[h]) hole_of[size_t(i)] = int(h);

    Shape lines = thin(openings);
    for (const std::vector<int>& part : parts(lines)) {
        int left = n, right = -1, top = n, bottom = -1;
        double widest = 0;
        for (int i : part) {
            left = std::min(left, i % n), right = std::max(right, i % n);
            top = std::min(top, i / n), bottom = std::max(bottom, i / n);
            widest = std::max(widest, depth[size_t(i)]);
        }
        // A line no longer than the opening's half-width is the middle of a round opening.
        if (std::max(right - left, bottom - top) + 1 > widest) continue;
        for (int i : part) lines.v[size_t(i)] = 0;
        for (int i : holes[size_t(hole_of[size_t(part.front())])]) {
            const double d = depth[size_t(i)] - line_width / 2;
            if (d >= 0 && d < 1) lines.v[size_t(i)] = 1;
        }
    }
    return lines;
}

// The piece `kind` on a canvas of side n for an image of side `size`.
bool draw_shapes(const std::string& font_file, const Kind& kind, int size, int n, Drawing& out) {
    const int supersample = n / size;
    // The point size that makes this piece `kind.height` of the image: the chess symbols of the
    // font all share one height, measured once at a reference size.
    constexpr int REFERENCE_PT = 1000;
    TTF_Font* probe = TTF_OpenFont(font_file.c_str(), REFERENCE_PT);
    if (!probe) return false;
    int minx, maxx, miny, maxy, advance;
    const bool measured = TTF_GlyphMetrics32(probe, kind.outlined, &minx, &maxx, &miny, &maxy, &advance) == 0;
    TTF_CloseFont(probe);
    if (!measured || maxy - miny <= 0) return false;
    const int pt = int(std::lround(REFERENCE_PT * kind.height * n / double(maxy - miny)));

    TTF_Font* font = TTF_OpenFont(font_file.c_str(), pt);
    if (!font) return false;
    TTF_GlyphMetrics32(font, kind.outlined, &minx, &maxx, &miny, &maxy, &advance);
    // The glyph's foot (its lowest point, at or just under the pen line) goes on the baseline, on
    // the edge between two rows of image pixels so that the foot is sharp; its ink box is centred.
    const int ox = n / 2 - (minx + maxx) / 2;
    const int foot = int(std::lround(BASELINE * size)) * supersample;
    const int oy = foot - TTF_FontAscent(font) + miny;
    const Shape lines = threshold(glyph_mask(font, kind.outlined, n, ox, oy));
    const Shape solid = threshold(glyph_mask(font, kind.outlined + SOLID_OFFSET, n, ox, oy));
    TTF_CloseFont(font);

    // The silhouette: both symbols together with every area they enclose. The outlined symbol
    // closes the contour where the solid one leaves a detail open to the outside.
    Shape ink(n);
    for (size_t i = 0; i < ink.v.size(); ++i) ink.v[i] = lines.v[i] || solid.v[i];
    // Grown by half the outline's width, so that a white piece's outline runs along the symbol's
    // edge rather than inside it, and a black piece has the same size.
    out.silhouette = threshold(grow(fill_enclosed(ink), outline_width(size) * supersample / 2));
    Shape outside(n);
    for (size_t i = 0; i < ink.v.size(); ++i) outside.v[i] = !out.silhouette.v[i];
    out.from_edge = distance_to(outside);

    // The details: the holes of the solid symbol (the arches, the bands, the cross, the eye, the
    // mane), thinned to their middle lines.
    Shape openings = fill_enclosed(solid);
    for (size_t i = 0; i < ink.v.size(); ++i) openings.v[i] = openings.v[i] && !solid.v[i];
    out.details = middle_lines(openings, detail_width(size) * supersample);
    return true;
}

// The detail lines `detail_width` wide (the middle line's own pixel and a half on each side),
// left out where they would come closer than `clearance` image pixels to the silhouette's edge.
Mask detail_lines(const Drawing& drawing, int size, int supersample, double clearance) {
    Shape kept = drawing.details;
    for (size_t i = 0; i < kept.v.size(); ++i)
        kept.v[i] = kept.v[i] && drawing.from_edge[i] >= clearance * supersample;
    return grow(kept, (detail_width(size) * supersample - 1) / 2);
}

bool draw_kind(const std::string& font_file, const Kind& kind, int size, const std::filesystem::path& dir) {
    // Small images are drawn at a finer grid, so that their thin lines keep their exact width.
    const int supersample = std::max(4, (640 + size - 1) / size);
    const int n = size * supersample;
    Drawing drawing{Shape(n), Shape(n), {}};
    if (!draw_shapes(font_file, kind, size, n, drawing)) return false;
    const std::array<int, 2> rows = rows_covered(drawing.silhouette);
    Mask whole(n);
    for (size_t i = 0; i < whole.v.size(); ++i) whole.v[i] = drawing.silhouette.v[i];
    // Between a detail line and the edge (or the outline) at least one pixel of the body shows.
    const double half_line = detail_width(size) / 2;

    // White: a light body inside a thin dark outline, dark details, shaded a little towards the foot.
    {
        Canvas canvas(n);
        canvas.paint(whole, WHITE_LINE, WHITE_LINE, rows[0], rows[1]);
        canvas.paint(inset(drawing.silhouette, outline_width(size) * supersample), WHITE_BODY_TOP,
                     WHITE_BODY_FOOT, rows[0], rows[1]);
        canvas.paint(detail_lines(drawing, size, supersample, outline_width(size) + 1 + half_line),
                     WHITE_LINE, WHITE_LINE, rows[0], rows[1]);
        if (!save_png(canvas, supersample, (dir / (std::string("w") + kind.letter + ".png")).string()))
            return false;
    }
    // Black: a dark body lit a little from above, with light details.
    {
        Canvas canvas(n);
        canvas.paint(whole, BLACK_BODY_TOP, BLACK_BODY_FOOT, rows[0], rows[1]);
        canvas.paint(detail_lines(drawing, size, supersample, 1 + half_line), BLACK_DETAIL, BLACK_DETAIL,
                     rows[0], rows[1]);
        if (!save_png(canvas, supersample, (dir / (std::string("b") + kind.letter + ".png")).string()))
            return false;
    }
    return true;
}

// The twelve images at `size` into `dir`.
bool draw_set(const std::string& font_file, int size, const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    for (const Kind& kind : KINDS) {
        if (!draw_kind(font_file, kind, size, dir)) {
            std::fprintf(stderr, "pieces_tool: could not draw %c at %d from %s: %s\n", kind.letter, size,
                         font_file.c_str(), SDL_GetError());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int size = DEFAULT_SIZE;
    std::string font_file = DEFAULT_FONT;
    std::filesystem::path dir = DEFAULT_OUTPUT;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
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
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "pieces_tool: SDL could not start: %s\n", SDL_GetError());
        return 1;
    }
    bool ok = draw_set(font_file, size, dir);
    for (size_t i = 0; ok && i < DRAWN_SIZES.size(); ++i)
        ok = draw_set(font_file, DRAWN_SIZES[i], dir / std::to_string(DRAWN_SIZES[i]));
    TTF_Quit();
    SDL_Quit();
    if (!ok) return 1;
    std::printf("pieces_tool: 12 images of %d x %d written to %s, and at %zu square sizes beside them\n",
                size, size, dir.string().c_str(), DRAWN_SIZES.size());
    return 0;
}
