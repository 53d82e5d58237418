// What a move does, in one clause worked out from the position: the shared table of the moves
// that the main lines' own sentences (ideas.cpp) do not cover. Every clause is a plain fact of
// the position after the move (a capture, a check, a piece developed, a piece attacked,
// defended or pinned, a file taken), so none can be false.
#pragma once

#include <string>

#include "chess/position.hpp"

namespace openings {

// The clause for `move` played in `position` ("le Cavalier se développe et attaque le pion e5"),
// in lower case and without a final point; empty when no entry of the table fits. `last_capture`
// is the move played just before when it took something, so that a capture on its square reads
// as a recapture.
std::string move_clause(const chess::Position& position, chess::Move move, const chess::Move* last_capture);

}  // namespace openings
