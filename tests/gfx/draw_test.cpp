// Drawing primitives checked pixel by pixel: rounded rectangles and their outlines, circles,
// overlays, clipping at the surface's edges, and smooth scaling.
#include "gfx/draw.hpp"

#include <gtest/gtest.h>

#include "support/pixels.hpp"

using namespace gfx;

namespace {

// Paints shapes in known colours on small in-memory surfaces, then reads chosen pixels back to see
// which ones changed. A canvas starts out in the background colour, so a pixel that still equals
// bg is one the drawing call left alone. Rectangles are half-open: x = 20 with width 100 covers
// columns 20 to 119, and the probes sit on both sides of such edges. The tests share only these
// constants.
constexpr SDL_Color BG = rgb(33, 37, 43);
constexpr SDL_Color FILL = rgb(70, 80, 100);
constexpr SDL_Color LINE = rgb(200, 200, 200);
constexpr Rgb bg = to_rgb(BG), fill = to_rgb(FILL), line = to_rgb(LINE);

}  // namespace

TEST(Draw, RoundedRectangleFillsInsideAndRoundsItsCorners) {
    SurfacePtr canvas = make_canvas(200, 100, BG);
    fill_rounded_rect(canvas.get(), SDL_Rect{20, 10, 100, 50}, 8, FILL);
    SDL_Surface* c = canvas.get();
    // (119, 35) and (70, 59) are on the last covered column and row. (23, 13) lies in the corner's
    // 8 × 8 block but inside its arc.
    for (auto [x, y] : {std::pair{20, 35}, {119, 35}, {70, 10}, {70, 59}, {28, 10}, {20, 18}, {23, 13}}) {
        EXPECT_EQ(pixel_at(c, x, y), fill) << x << "," << y;
    }
    for (auto [x, y] : {std::pair{20, 10}, {21, 11}, {119, 10}, {20, 59}, {119, 59}, {19, 35}, {120, 35}, {70, 60}}) {
        EXPECT_EQ(pixel_at(c, x, y), bg) << x << "," << y;
    }
    // The corners are symmetric: each corner leaves the same number of pixels untouched.
    auto untouched = [&](int x0, int y0) {
        // Counts background pixels in one 8 × 8 block, the size of the radius; the far blocks
        // start at 120 - 8 = 112 and 60 - 8 = 52.
        int n = 0;
        for (int y = y0; y < y0 + 8; ++y)
            for (int x = x0; x < x0 + 8; ++x) n += pixel_at(c, x, y) == bg;
        return n;
    };
    const int n = untouched(20, 10);
    EXPECT_GT(n, 8);
    EXPECT_EQ(untouched(112, 10), n);
    EXPECT_EQ(untouched(20, 52), n);
    EXPECT_EQ(untouched(112, 52), n);
}

TEST(Draw, OutlineIsDrawnInsideTheRectangle) {
    SurfacePtr canvas = make_canvas(200, 100, BG);
    SDL_Surface* c = canvas.get();
    const SDL_Rect r{20, 10, 100, 50};
    fill_rounded_rect(c, r, 8, FILL);
    draw_rounded_outline(c, r, 8, 2, LINE);
    // A thickness of 2 takes columns 20 and 21 on the left, 118 and 119 on the right, so 22 and
    // 117 still show the fill painted before.
    EXPECT_EQ(pixel_at(c, 20, 35), line);
    EXPECT_EQ(pixel_at(c, 21, 35), line);
    EXPECT_EQ(pixel_at(c, 22, 35), fill);
    EXPECT_EQ(pixel_at(c, 119, 35), line);
    EXPECT_EQ(pixel_at(c, 117, 35), fill);
    EXPECT_EQ(pixel_at(c, 70, 10), line);
    EXPECT_EQ(pixel_at(c, 70, 11), line);
    EXPECT_EQ(pixel_at(c, 70, 12), fill);
    EXPECT_EQ(pixel_at(c, 70, 59), line);
    EXPECT_EQ(pixel_at(c, 20, 10), bg);
    EXPECT_EQ(pixel_at(c, 19, 35), bg);
    // Along the rounded corner the ring stays closed: every row of the corner has outline pixels.
    for (int y = 10; y < 18; ++y) {
        bool found = false;
        // Ten columns are scanned, two more than the radius, so that the top row reaches the
        // straight edge starting at x = 28.
        for (int x = 20; x < 30; ++x) found |= pixel_at(c, x, y) == line;
        EXPECT_TRUE(found) << y;
    }
    // Square corners with radius 0, a one-pixel outline.
    SurfacePtr square = make_canvas(50, 50, BG);
    draw_rounded_outline(square.get(), SDL_Rect{10, 10, 20, 20}, 0, 1, LINE);
    EXPECT_EQ(pixel_at(square.get(), 10, 10), line);
    EXPECT_EQ(pixel_at(square.get(), 29, 29), line);
    EXPECT_EQ(pixel_at(square.get(), 11, 11), bg);
}

TEST(Draw, FilledCircle) {
    SurfacePtr canvas = make_canvas(60, 60, BG);
    SDL_Surface* c = canvas.get();
    fill_circle(c, 30, 30, 11, FILL);
    // Radius 11 reaches columns 19 to 41 inclusive. On the diagonal, (37, 37) gives 49 + 49 = 98,
    // below 121, while (39, 39) gives 162 and stays outside.
    for (auto [x, y] : {std::pair{30, 30}, {19, 30}, {41, 30}, {30, 19}, {30, 41}, {37, 37}}) {
        EXPECT_EQ(pixel_at(c, x, y), fill) << x << "," << y;
    }
    for (auto [x, y] : {std::pair{18, 30}, {42, 30}, {30, 18}, {30, 42}, {39, 39}, {21, 21}}) {
        EXPECT_EQ(pixel_at(c, x, y), bg) << x << "," << y;
    }
}

TEST(Draw, ShapesPartlyOutsideTheSurfaceAreClipped) {
    SurfacePtr canvas = make_canvas(40, 30, BG);
    SDL_Surface* c = canvas.get();
    fill_rounded_rect(c, SDL_Rect{-20, -20, 50, 40}, 8, FILL);
    draw_rounded_outline(c, SDL_Rect{25, 15, 60, 60}, 8, 2, LINE);
    fill_circle(c, 39, 0, 15, LINE);
    fill_circle(c, -100, -100, 5, LINE);
    // The fill's rounded top left corner is off the surface, so (0, 0) is plain interior. (25, 29)
    // is on the outline's left side, 14 rows below its top and so past the arc.
    EXPECT_EQ(pixel_at(c, 0, 0), fill);
    EXPECT_EQ(pixel_at(c, 25, 29), line);
    EXPECT_EQ(pixel_at(c, 39, 0), line);
    // Null targets, empty and negative shapes do nothing.
    fill_rounded_rect(nullptr, SDL_Rect{0, 0, 10, 10}, 3, FILL);
    fill_rounded_rect(c, SDL_Rect{5, 5, 0, 10}, 3, LINE);
    draw_rounded_outline(c, SDL_Rect{5, 5, 10, -4}, 3, 2, LINE);
    fill_circle(c, 5, 25, -1, LINE);
    EXPECT_EQ(pixel_at(c, 5, 25), bg);
}

TEST(Draw, TinyRectanglesKeepTheirRadiusInBounds) {
    SurfacePtr canvas = make_canvas(40, 40, BG);
    SDL_Surface* c = canvas.get();
    // Radius 8 is more than half of either side here. In the 3 × 3 outline below, two-pixel edges
    // meet and cover the centre too.
    fill_rounded_rect(c, SDL_Rect{10, 10, 6, 4}, 8, FILL);
    draw_rounded_outline(c, SDL_Rect{20, 20, 3, 3}, 8, 2, LINE);
    EXPECT_EQ(pixel_at(c, 12, 11), fill);
    EXPECT_EQ(pixel_at(c, 21, 21), line);
    EXPECT_EQ(pixel_at(c, 9, 11), bg);
    EXPECT_EQ(pixel_at(c, 16, 11), bg);
}

TEST(Draw, OverlayBlendsByAlpha) {
    SurfacePtr canvas = make_canvas(20, 20, rgb(255, 255, 255));
    blend_rect(canvas.get(), SDL_Rect{0, 0, 10, 20}, rgb(0, 0, 0, 180));
    const Rgb dark = pixel_at(canvas.get(), 5, 5);
    // Black at alpha 180 over white leaves 255 × (255 - 180) / 255 = 75; the tolerance allows for
    // rounding.
    EXPECT_NEAR(dark.r, 75, 2);
    EXPECT_EQ(dark.r, dark.b);
    EXPECT_EQ(pixel_at(canvas.get(), 15, 5), (Rgb{255, 255, 255}));
}

TEST(Draw, SmoothScalingGivesTheExactSizeAndFilteredColours) {
    // Black and white columns: a filtered copy at half width shows greys between them.
    SurfacePtr stripes(SDL_CreateRGBSurfaceWithFormat(0, 40, 10, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int x = 0; x < 40; ++x) fill_rect(stripes.get(), SDL_Rect{x, 0, 1, 10}, x % 2 ? rgb(255, 255, 255) : rgb(0, 0, 0));
    SurfacePtr scaled = scale_smooth(stripes.get(), 27, 7);
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(scaled->w, 27);
    EXPECT_EQ(scaled->h, 7);
    int greys = 0;
    for (int x = 0; x < 27; ++x) {
        const Rgb p = pixel_at(scaled.get(), x, 3);
        // Copying the nearest column would give only 0 or 255, so a value between 30 and 225 shows
        // that neighbouring columns were mixed.
        greys += p.r > 30 && p.r < 225;
    }
    EXPECT_GT(greys, 10);

    // Another pixel format is converted; alpha is kept for blending.
    SurfacePtr opaque = make_canvas(10, 10, FILL);
    SurfacePtr copy = scale_smooth(opaque.get(), 5, 5);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(pixel_at(copy.get(), 2, 2), fill);
    EXPECT_NE(copy->format->Amask, 0u);

    EXPECT_EQ(scale_smooth(opaque.get(), 0, 5), nullptr);
    EXPECT_EQ(scale_smooth(nullptr, 5, 5), nullptr);
}
