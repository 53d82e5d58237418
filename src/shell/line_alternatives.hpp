// Good alternatives in opening lines: a move that is not the line's is refused as any wrong move,
// but first the engine compares it with the line's move (without holding up a frame). Within
// ALTERNATIVE_MARGIN pawn of it, from the player's side, the player is told it is a good move too
// and the hint ladder does not climb; a move that loses more climbs it. Without an engine the
// ladder alone answers.
#pragma once

#include <optional>

#include "chess/types.hpp"
#include "engine/engine_worker.hpp"
#include "shell/loop_state.hpp"

namespace shell {

struct App;

inline constexpr double ALTERNATIVE_MARGIN = 0.30;
// The search time of each of the two evaluations, the analyzer's own for the evaluation bar.
inline constexpr double ALTERNATIVE_SEARCH_SECONDS = 0.1;

// For a move the current step of an opening line refuses: asks the engine for the two
// evaluations, says so in the sidebar, and gives true. False (nothing asked) outside opening
// lines, without an engine, or when the line's move cannot be found on the board.
bool ask_alternative(App& app, chess::Move move);

// Whether `id` is one of the two evaluations being awaited.
bool is_alternative_answer(const PlaySession& p, std::uint64_t id);

// Takes one of the two evaluations; with both in, gives the verdict for the step it was asked for
// (dropped when the lesson has moved on meanwhile). True when the sidebar changed.
bool take_alternative_answer(App& app, const engine::EngineAnswer& answer);

// The evaluation in pawns from `side`'s point of view (a mate counts as far more than any number
// of pawns, a nearer one more); none without an engine.
std::optional<double> score_for(const Evaluation& evaluation, chess::Color side);

// Whether the player's move is as good as the line's, within ALTERNATIVE_MARGIN, for `side`.
bool is_good_alternative(const Evaluation& played, const Evaluation& line, chess::Color side);

}  // namespace shell
