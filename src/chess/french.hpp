// French algebraic notation: the notation a French reader expects, R (roi), D (dame), T (tour),
// F (fou) and C (cavalier), pawns without a letter, "x", "+", "#", O-O and promotion as "=D".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chess/position.hpp"

namespace chess {

// The French text of a legal move in this position ("Cf3", "exd5", "a8=D+", "O-O-O").
std::string to_french(const Position& pos, Move m);

// The move with its number, as a French reader expects it in a text: "3.Cf3" for White,
// "3...e6" for Black ("L'IA a joué 3...e6").
std::string numbered_french(const Position& pos, Move m);

// The same move written in English SAN turned into French: the piece letters change, nothing
// else does. A black move may come with its "..." ("...Nf6" gives "...Cf6"). Text that is not a
// move is returned unchanged in every character but the piece letters it starts with.
std::string french_from_san(std::string_view san);

// Moves played in turn from `start`, in French notation with their numbers: "1.e4 e5 2.Cf3",
// or "1...e5 2.Cf3 Cc6" when the first move is Black's. Stops before the first move that is not
// legal where it comes.
std::string numbered_line(Position start, const std::vector<Move>& moves);

}  // namespace chess
