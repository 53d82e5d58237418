// The generator's check of what a text says about a move: every piece, square and threat it names
// must be so on the board.
#pragma once

#include <string>
#include <vector>

#include "chess/position.hpp"

namespace openings {

// What an explanation of `move` (played in `before`) claims that the position does not bear out:
// a piece named on a square where no such piece stands before or after the move; a piece said to
// be attacked, pinned or taken that is not the opponent's or not attacked; a piece said to be
// defended that is not the mover's or not defended; a square said to be controlled, or taken from
// the opponent, that the mover's side does not attack; "échec" for a move that mates, or "mat" for
// one that does not; a retreat or a way offered to a piece towards a square it cannot reach in one
// move ("offre au Fou c4 une retraite en c2"). Each fault is a short English text.
std::vector<std::string> claim_faults(const chess::Position& before, chess::Move move, const std::string& text);

}  // namespace openings
