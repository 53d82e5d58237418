#include <gtest/gtest.h>

#include <algorithm>

#include "gfx/draw.hpp"

namespace {

Uint32& at(SDL_Surface* s, int x, int y) {
    return *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + 4 * x);
}

gfx::SurfacePtr make_image(int side) {
    return gfx::SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888));
}

// Stripes 4 pixels black, 4 pixels white: shrunk 256 → 24, every pixel spans more than one
// period and must come out grey. A bilinear filter alone reads 2 × 2 pixels out of each 10.7 × 10.7
// block and gives stripes of black and white again.
TEST(ScaleSmooth, ShrinkingFarDoesNotAlias) {
    gfx::SurfacePtr image = make_image(256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) at(image.get(), x, y) = (x / 4) % 2 ? 0xFFFFFFFF : 0xFF000000;
    gfx::SurfacePtr small = gfx::scale_smooth(image.get(), 24, 24);
    ASSERT_TRUE(small);
    ASSERT_EQ(small->w, 24);
    ASSERT_EQ(small->h, 24);
    int lowest = 255, highest = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            Uint32 p = at(small.get(), x, y);
            EXPECT_EQ(p >> 24, 255u);
            lowest = std::min<int>(lowest, p & 0xFF);
            highest = std::max<int>(highest, p & 0xFF);
        }
    EXPECT_GE(lowest, 96);
    EXPECT_LE(highest, 160);
}

// A white disc on transparent black: the shrunk edge pixels are partly transparent but stay white,
// the transparent pixels lend them no colour.
TEST(ScaleSmooth, TransparentPixelsLendNoColour) {
    gfx::SurfacePtr image = make_image(256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const int dx = x - 128, dy = y - 128;
            at(image.get(), x, y) = dx * dx + dy * dy < 100 * 100 ? 0xFFFFFFFF : 0x00000000;
        }
    gfx::SurfacePtr small = gfx::scale_smooth(image.get(), 32, 32);
    ASSERT_TRUE(small);
    int partial = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            Uint32 p = at(small.get(), x, y);
            Uint32 alpha = p >> 24;
            if (alpha == 0) continue;
            partial += alpha < 255;
            EXPECT_EQ(p & 0xFFFFFF, 0xFFFFFFu) << x << ", " << y << " alpha " << alpha;
        }
    EXPECT_GT(partial, 10);
}

}  // namespace
