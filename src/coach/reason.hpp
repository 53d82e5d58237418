// The one line that says why a move was weak, found with the rules alone where they can tell it:
// a mate in one missed, a piece left to be taken, a capture missed; otherwise the engine's better
// move in French notation.
#pragma once

#include <optional>
#include <string>

#include "chess/position.hpp"

namespace coach {

// The move as numbered in a game: "12.Cf5" for White, "12...Cf5" for Black (French notation).
std::string numbered_move(const chess::Position& before, chess::Move move);

// Why `played` (a legal move of `before`) was weaker than the engine's choice `best`, in order:
//   "Mat en un manqué : 23.Dh7#"                 a move of `before` mated and `played` does not;
//   "Votre Fou en c4 n'est plus défendu"          after the move a piece can be taken for nothing,
//   "Votre Dame en d5 est en prise"               or by a cheaper piece (the first when it was
//                                                 defended before the move);
//   "Vous pouviez prendre le Cavalier en f6"      the engine's choice takes a piece that is not
//                                                 defended, or is worth more than the taker;
//   "Meilleur : 12.Cf5"                           the engine's choice.
// Empty when none applies (no better move known). The colon and the like are preceded by a narrow
// no-break space.
std::string reason(const chess::Position& before, chess::Move played, const std::optional<chess::Move>& best);

}  // namespace coach
