// What a line says when Stockfish finds the learner behind at its end: a gambit says what the
// material buys, a dubious line says "Ligne douteuse" and shows the refutation in French notation.
#pragma once

#include <string>
#include <string_view>

#include "chess/position.hpp"
#include "line_eval/evaluations.hpp"

namespace openings {

// The learner is behind from a pawn down (the line then owes a word on it); a gambit is
// dubious from a pawn and a half down.
inline constexpr int BEHIND_CP = -100;
inline constexpr int DUBIOUS_CP = -150;

// The score of `row` for `learner`, in centipawns; a mate counts as 100,000 less its distance.
int learner_score(const line_eval::Row& row, chess::Color learner);

// The word on the line's end: empty texts when the learner is not behind. `final_position` is the
// line's final position (where the engine's line starts), `gambit_note` what the line's gambit buys
// (empty for a line that is no gambit). The card, read before the first move, leaves the note to
// the last step: a note tells moves of the line, which the player is there to find.
struct HonestWord {
    std::string last_step;
    std::string card;
};
HonestWord honest_word(const chess::Position& final_position, chess::Color learner, const line_eval::Row& row,
                       std::string_view gambit_note);

// The evaluation as a lesson and the index keep it: "18 cp -35" (depth, score from White's side).
std::string evaluation_text(const line_eval::Row& row);

}  // namespace openings
