/*
 * Draws an evaluation as a two-part bar: white_share turns it into a fraction, and draw_eval_bar
 * paints the dark part over a white ground.
 */
#include "shell/widgets/eval_bar.hpp"

#include <algorithm>

#include "gfx/draw.hpp"

namespace shell {

namespace {

constexpr SDL_Color BAR_WHITE = gfx::rgb(255, 255, 255);
constexpr SDL_Color BAR_DARK = gfx::rgb(40, 44, 52);
constexpr SDL_Color BAR_OUTLINE = gfx::rgb(200, 200, 200);

}  // namespace

double white_share(const Evaluation& evaluation) {
    // For example, +2.5 pawns gives (2.5 + 5) / 10 = 0.75, and anything beyond 5 pawns fills the
    // bar.
    if (const double* pawns = std::get_if<double>(&evaluation))
        return (std::clamp(*pawns, -5.0, 5.0) + 5.0) / 10.0;
    if (const Mate* mate = std::get_if<Mate>(&evaluation)) return mate->white_mates ? 1.0 : 0.0;
    return 0.0;
}

void draw_eval_bar(SDL_Surface* screen, const Evaluation& evaluation, int x, int y, int w, int h,
                   bool black_at_bottom) {
    gfx::fill_rect(screen, SDL_Rect{x, y, w, h}, BAR_WHITE);
    // With h 400 and a share of 0.75 the dark part is 100 pixels high.
    const int dark = int(h * (1.0 - white_share(evaluation)));
    gfx::fill_rect(screen, SDL_Rect{x, black_at_bottom ? y + h - dark : y, w, dark}, BAR_DARK);
    gfx::draw_rounded_outline(screen, SDL_Rect{x, y, w, h}, 0, 2, BAR_OUTLINE);
}

}  // namespace shell
