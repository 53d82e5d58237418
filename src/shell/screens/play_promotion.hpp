// The choice of piece when a pawn reaches its last rank: four cells over the board, on the
// destination's file from the destination toward the middle (Dame, Tour, Fou, Cavalier), in the
// pawn's colour; the keys D, T, F and C choose too. Anything else cancels the choice and leaves
// the pawn selected.
#pragma once

#include <SDL2/SDL.h>

#include <array>

#include "chess/types.hpp"

namespace shell {

struct App;

// The pieces offered, in the order of the cells.
inline constexpr std::array<chess::PieceType, 4> PROMOTION_PIECES = {chess::QUEEN, chess::ROOK, chess::BISHOP,
                                                                     chess::KNIGHT};

// The cells of the open picker, in the order of PROMOTION_PIECES (empty rectangles when closed).
std::array<SDL_Rect, 4> promotion_cells(const App& app);

// Draws the open picker over the board: the board dimmed, the four cells with their pieces.
void draw_promotion_picker(const App& app);

// A press while the picker is open: a cell plays the move with its piece; anywhere else cancels.
void promotion_press(App& app, int mx, int my);

// A key while the picker is open: D, T, F or C chooses, Escape cancels; other keys do nothing.
void promotion_key(App& app, SDL_Keycode key);

}  // namespace shell
