/*
 * Lets the player pick the piece a pawn becomes, while the move waits in the session's promotion
 * field without having been played on the board. That field being set is what makes the picker
 * open: drawing, presses and keys all depend on it. A choice completes the waiting move and hands
 * it to play_chosen_move, which plays it for the current mode and clears the selection. A cancel
 * only empties the field.
 */
#include "shell/screens/play_promotion.hpp"

#include "gfx/draw.hpp"
#include "shell/app.hpp"
#include "shell/screens/play_screen.hpp"

namespace shell {

namespace {

constexpr SDL_Color DIM = gfx::rgb(0, 0, 0, 110);
constexpr SDL_Color CELL = gfx::rgb(240, 240, 240);
constexpr SDL_Color CELL_OUTLINE = gfx::rgb(255, 215, 0);

// The picker must be open, since the waiting move is read without a check. It is copied out before
// the field is emptied, so the picker is already closed when the move is played.
void choose(App& app, chess::PieceType piece) {
    PlaySession& p = app.state.play;
    const chess::Move move = p.promotion->with_promotion(piece);
    p.promotion.reset();
    play_chosen_move(app, move);
}

}  // namespace

std::array<SDL_Rect, 4> promotion_cells(const App& app) {
    std::array<SDL_Rect, 4> cells{};
    const PlaySession& p = app.state.play;
    if (!p.promotion || !app.view) return cells;
    const int size = app.view->square_size;
    const SDL_Point centre = app.view->square_centre(BOARD_X, app.state.BOARD_Y, p.promotion->to());
    // From the last rank toward the middle of the board, whichever side is at the bottom.
    const int board_middle = app.state.BOARD_Y + 4 * size;
    // With squares of 80 pixels, a destination on the top row steps by +80 and one on the bottom
    // row by -80, so the four cells cover exactly half of the file and stay on the board.
    const int step = centre.y < board_middle ? size : -size;
    for (int i = 0; i < 4; ++i)
        cells[size_t(i)] = SDL_Rect{centre.x - size / 2, centre.y - size / 2 + i * step, size, size};
    return cells;
}

void draw_promotion_picker(const App& app) {
    const PlaySession& p = app.state.play;
    if (!p.promotion || !app.view) return;
    // The pawn still stands on its starting square, which is where its colour is read.
    const std::optional<chess::Piece> pawn = p.game.board.piece_at(p.promotion->from());
    const int squares = 8 * app.view->square_size;
    gfx::blend_rect(app.screen, SDL_Rect{BOARD_X + app.view->margin, app.state.BOARD_Y, squares, squares}, DIM);
    const std::array<SDL_Rect, 4> cells = promotion_cells(app);
    for (size_t i = 0; i < cells.size(); ++i) {
        const SDL_Rect& cell = cells[i];
        gfx::fill_rounded_rect(app.screen, cell, 6, CELL);
        gfx::draw_rounded_outline(app.screen, cell, 6, 2, CELL_OUTLINE);
        if (pawn)
            app.view->draw_piece_centred(chess::Piece{PROMOTION_PIECES[i], pawn->color}, cell.x + cell.w / 2,
                                         cell.y + cell.h / 2);
    }
}

void promotion_press(App& app, int mx, int my) {
    const std::array<SDL_Rect, 4> cells = promotion_cells(app);
    for (size_t i = 0; i < cells.size(); ++i) {
        if (contains(cells[i], mx, my)) {
            choose(app, PROMOTION_PIECES[i]);
            return;
        }
    }
    // play_screen_press sends presses here before it looks at any button, so a press on a sidebar
    // button also just cancels.
    app.state.play.promotion.reset();  // the pawn stays selected
}

void promotion_key(App& app, SDL_Keycode key) {
    // These are key symbols, not physical positions, so the letters follow the user's keyboard
    // layout.
    switch (key) {
        case SDLK_d:
            return choose(app, chess::QUEEN);
        case SDLK_t:
            return choose(app, chess::ROOK);
        case SDLK_f:
            return choose(app, chess::BISHOP);
        case SDLK_c:
            return choose(app, chess::KNIGHT);
        case SDLK_ESCAPE:
            app.state.play.promotion.reset();
            return;
        default:
            return;
    }
}

}  // namespace shell
