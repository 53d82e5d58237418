// The review of one game, move by move: the game with its positions and verdicts, the position
// shown, and the analysis of the positions that lack an evaluation (or, where the player's move
// may earn "!", the engine's two best moves), one background request at a time while the review
// screen is shown.
#pragma once

#include <cstddef>
#include <optional>

#include "coach/game_record.hpp"
#include "engine/engine_worker.hpp"

namespace shell {

struct App;
struct ReviewState;

// Opens the review screen over the current one on `game`, at position `ply` (the last one when
// none or past the end).
void open_review(App& app, coach::GameRecord game, std::optional<std::size_t> ply = std::nullopt);

// Closes the review screen; its analysis in progress is dropped.
void close_review(App& app);

// Shows position `ply` (held within the game).
void review_go_to(App& app, std::size_t ply);

// Asks the engine for the next position without an evaluation, when nothing is asked yet. True
// when something on screen changed.
bool update_review(App& app, double dt);

// The answer to the review's request: noted (true) when it is the one awaited.
bool apply_review_answer(App& app, const engine::EngineAnswer& answer);

// Whether positions still wait for their evaluation, asked for or not yet (the progress bar shows).
bool review_analysing(const App& app);

// The engine's better move for the move that led to the position shown, when that move is the
// player's and its verdict is an inaccuracy or worse.
std::optional<chess::Move> review_better_move(const ReviewState& review);

}  // namespace shell
