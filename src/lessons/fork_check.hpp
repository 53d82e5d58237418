// Whether a knight that has just taken a piece gets away with it: the check that the knight-fork
// lesson runs on its positions, so that it never teaches a fork whose knight is then trapped.
#pragma once

#include "chess/position.hpp"

// `position` has Black to move, right after the white knight on `knight` has taken its prize.
// True when, whatever Black plays in the next `black_moves` moves, White can keep the knight on
// a square that no black piece attacks: by moving it to such a square, or by leaving it where it
// stands when it is not attacked and making another move. A knight shut in a corner, which Black
// walks the king over to take, fails this.
bool knight_gets_away(const chess::Position& position, chess::Square knight, int black_moves = 3);
