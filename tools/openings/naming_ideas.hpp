// What the move that names a line does: for the main line of every family and for its main
// sub-lines, the sentence for the very move that gives the line its name ("2...e6: the French
// pawn opens the bishop's diagonal and prepares ...d5"), written and checked by hand.
#pragma once

#include <span>

#include "openings/ideas.hpp"

namespace openings {

// The families that start 1.e4, and the others; each table sorted by line (byte order).
std::span<const Idea> naming_ideas_king_pawn();
std::span<const Idea> naming_ideas_others();

}  // namespace openings
