#include "shell/screens/play_ladder.hpp"

#include <algorithm>

#include "gfx/draw.hpp"
#include "shell/app.hpp"
#include "shell/lesson_play.hpp"

namespace shell {

namespace {

// Orange, unlike the square colours, the highlights and the green hint arrow.
constexpr SDL_Color RING = gfx::rgb(255, 140, 0);

}  // namespace

void draw_ladder_piece(const App& app) {
    const std::optional<chess::Move> move = ladder_move(app, teaching::Rung::PIECE);
    if (!move || !app.view) return;
    const int side = app.view->square_size;
    const SDL_Point centre = app.view->square_centre(BOARD_X, app.state.BOARD_Y, move->from());
    const SDL_Rect square{centre.x - side / 2, centre.y - side / 2, side, side};
    gfx::draw_rounded_outline(app.screen, square, 0, std::max(3, side / 14), RING);
}

}  // namespace shell
