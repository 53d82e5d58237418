// The coach's verdict on one move: the evaluations before and after it, seen from the side that
// played it, turned into winning chances; the drop in winning chance picks the verdict, mates
// apart. Pure arithmetic: no engine, no window.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "chess/types.hpp"
#include "rating/evaluation.hpp"

namespace coach {

enum class Verdict {
    BEST,         // the engine's own choice
    GOOD,         // lost less than 5 points of winning chance
    INACCURACY,   // 5 to 10
    MISTAKE,      // 10 to 20
    BLUNDER,      // 20 or more
    MISSED_MATE,  // a forced mate was on the board and is gone
    ALLOWS_MATE,  // the move lets the opponent force mate
};

inline constexpr Verdict ALL_VERDICTS[] = {Verdict::BEST,       Verdict::GOOD,    Verdict::INACCURACY,
                                           Verdict::MISTAKE,    Verdict::BLUNDER, Verdict::MISSED_MATE,
                                           Verdict::ALLOWS_MATE};

// "!" marks the engine's choice only when its second-best move would have lost at least this much
// winning chance: as much as makes a move a mistake ("?"). Every other move then spoils the
// position and the move had to be found; below it the best move is one good move among others and
// carries no mark. In an even position that is about a pawn's difference.
inline constexpr double ONLY_MOVE_GAP = 10;

// The chance to win, from 0 to 100, for `side` in a position evaluated at `evaluation` (pawns
// from White's point of view, or a mate): 50 + 50·(2/(1 + e^(−0.00368208·cp)) − 1), the
// centipawns held within ±1000; 100 when `side` mates, 0 when it is mated. None without an
// evaluation.
std::optional<double> winning_chance(const Evaluation& evaluation, chess::Color side);

struct Judgement {
    Verdict verdict = Verdict::GOOD;
    double drop = 0;  // winning chance lost by the move, never negative
    // The engine's choice, and the only move that kept the position: the second-best move loses
    // ONLY_MOVE_GAP or more; never a plain recapture.
    bool only_move = false;
};

// The verdict on a move of `mover` from a position evaluated at `before` to one evaluated at
// `after`; `is_best` when it is the move the engine chose. None when either evaluation is missing.
// `second` is the evaluation after the engine's second-best move in the position before, from the
// search that found `before` (none when not known: the move is then never an only move);
// `recapture` when the move takes back on the square where the opponent has just taken.
std::optional<Judgement> judge(const Evaluation& before, const Evaluation& after, chess::Color mover,
                               bool is_best, const Evaluation& second = Evaluation{}, bool recapture = false);

// "Meilleur coup", "Bon coup", "Imprécision", "Erreur", "Gaffe", "Mat manqué", "Vous laissez un mat".
std::string_view verdict_label(Verdict verdict);
// The mark written after the move: "!" for an only move, "?!", "?", "??" for the errors, and ""
// for any other move, the engine's choice included.
std::string_view judgement_mark(const Judgement& judgement);
// The PGN numeric annotation glyph of the mark: 1 "!", 2 "?", 4 "??", 6 "?!"; 0 for none.
int judgement_nag(const Judgement& judgement);
// An inaccuracy or worse: the review shows the better move on the board.
bool is_error(Verdict verdict);

// The accuracy of a game in percent from the average drop of the player's moves:
// 103.1668·e^(−0.04354·average) − 3.1669, held within 0..100. None without a judged move.
std::optional<double> accuracy(const std::vector<double>& drops);

}  // namespace coach
