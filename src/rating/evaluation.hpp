// The engine's verdict on a position as the rest of the program holds it: pawns from White's
// point of view, a forced mate, or none; and its text.
#pragma once

#include <string>
#include <variant>

// A forced mate as the engine sees it, told from White's point of view.
struct Mate {
    bool white_mates = true;
    int moves = 0;  // moves to mate, never negative (0: the side to move is mated already)

    bool operator==(const Mate&) const = default;
};

// A number of pawns from White's point of view (always a double, 0.0 included), or a mate, or none
// (std::monostate) when no engine runs.
using Evaluation = std::variant<std::monostate, double, Mate>;

// The evaluation as written in the program's design: "0.35", "-1.2", "M3" (White mates in three),
// "M-2" (Black mates in two), and an empty text for none.
std::string evaluation_text(const Evaluation& evaluation);
