// The evaluation bar: its dark part, counted from the top, for numbers, mates and no evaluation.
#include "shell/widgets/eval_bar.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/pixels.hpp"

using namespace shell;

namespace {

constexpr Rgb BAR_WHITE{255, 255, 255};
constexpr Rgb BAR_DARK{40, 44, 52};
constexpr Rgb OUTLINE{200, 200, 200};
constexpr SDL_Color CANVAS = {1, 2, 3, 255};

// The bar of a 590-pixel board: (625, 90, 25, 550).
constexpr int X = 625, Y = 90, W = 25, H = 550;

// Dark rows down the middle column, between the 2-pixel outlines.
int dark_rows(SDL_Surface* s) {
    int dark = 0;
    for (int y = Y + 2; y < Y + H - 2; ++y) {
        const Rgb c = pixel_at(s, X + W / 2, y);
        if (c == BAR_DARK) {
            ++dark;
        } else {
            EXPECT_EQ(c, BAR_WHITE) << "row " << y;
        }
    }
    return dark;
}

}  // namespace

TEST(EvalBar, DarkPartGrowsFromTheTopWithBlacksShare) {
    struct Case {
        Evaluation evaluation;
        int dark;  // rows of the whole bar
    };
    const Case cases[] = {
        {0.0, 275},
        {2.0, 165},
        {-2.0, 385},
        {5.0, 0},
        {9.5, 0},
        {-5.0, 550},
        {-40.0, 550},
        {Mate{true, 3}, 0},
        {Mate{false, 2}, 550},
        {Mate{true, 0}, 0},
        {std::monostate{}, 550},
        {0.01, 274},
        {Mate{false, 0}, 550},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.dark));
        gfx::SurfacePtr canvas = make_canvas(900, 650, CANVAS);
        draw_eval_bar(canvas.get(), c.evaluation, X, Y, W, H);
        // The outline covers the top and bottom two rows; count them from the dark height.
        const int expected_inside = std::clamp(c.dark - 2, 0, H - 4);
        EXPECT_EQ(dark_rows(canvas.get()), expected_inside);
        EXPECT_EQ(pixel_at(canvas.get(), X, Y + H / 2), OUTLINE);
        EXPECT_EQ(pixel_at(canvas.get(), X + W - 1, Y + 5), OUTLINE);
        EXPECT_EQ(pixel_at(canvas.get(), X - 1, Y + 5), to_rgb(CANVAS));
        EXPECT_EQ(pixel_at(canvas.get(), X + W, Y + 5), to_rgb(CANVAS));
    }
}
