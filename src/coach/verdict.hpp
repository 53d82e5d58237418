// The coach's verdict on one move: the evaluations before and after it, seen from the side that
// played it, turned into winning chances; the drop in winning chance picks the verdict, mates
// apart. Pure arithmetic: no engine, no window.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "chess/types.hpp"
#include "engine/stockfish_analyzer.hpp"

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

// The chance to win, from 0 to 100, for `side` in a position evaluated at `evaluation` (pawns
// from White's point of view, or a mate): 50 + 50·(2/(1 + e^(−0.00368208·cp)) − 1), the
// centipawns held within ±1000; 100 when `side` mates, 0 when it is mated. None without an
// evaluation.
std::optional<double> winning_chance(const Evaluation& evaluation, chess::Color side);

struct Judgement {
    Verdict verdict = Verdict::GOOD;
    double drop = 0;  // winning chance lost by the move, never negative
};

// The verdict on a move of `mover` from a position evaluated at `before` to one evaluated at
// `after`; `is_best` when it is the move the engine chose. None when either evaluation is missing.
std::optional<Judgement> judge(const Evaluation& before, const Evaluation& after, chess::Color mover,
                               bool is_best);

// "Meilleur coup", "Bon coup", "Imprécision", "Erreur", "Gaffe", "Mat manqué", "Vous laissez un mat".
std::string_view verdict_label(Verdict verdict);
// The mark written after the move: "!", "" (a good move carries none), "?!", "?", "??".
std::string_view verdict_mark(Verdict verdict);
// The PGN numeric annotation glyph of the mark: 1 "!", 2 "?", 4 "??", 6 "?!"; 0 for none.
int verdict_nag(Verdict verdict);
// An inaccuracy or worse: the review shows the better move on the board.
bool is_error(Verdict verdict);

// The accuracy of a game in percent from the average drop of the player's moves:
// 103.1668·e^(−0.04354·average) − 3.1669, held within 0..100. None without a judged move.
std::optional<double> accuracy(const std::vector<double>& drops);

}  // namespace coach
