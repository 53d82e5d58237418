// The coach in a free game: the engine's evaluation of each position is noted (the evaluation
// bar's, and after each of the player's moves one more asked in the background, behind the
// engine's reply, with the engine's two best moves before the move when its "!" depends on them),
// each of the player's moves gets its verdict, and a finished game is kept in the games file once
// its last notes have come.
#pragma once

#include <cstddef>
#include <string_view>

#include "coach/game_record.hpp"
#include "engine/engine_worker.hpp"

namespace shell {

struct App;
struct SavedHistory;

// The "coach" setting: verdicts shown and asked for (true when absent).
bool coach_enabled(const App& app);

// A new position is set up: a finished game still waiting is kept now, the coach's requests are
// dropped, and the notes start empty.
void coach_new_game(App& app);
// The notes of a resumed game, as the saved game kept them.
void coach_restore(App& app, const SavedHistory& history);

// The evaluation bar's answer for the position on the board has come: noted for that position.
void coach_note_analysis(App& app, const engine::EngineAnswer& answer);
// One answer to the coach's own requests: noted (true) when it is awaited and its position is one
// of the game on the board, else dropped (false).
bool apply_coach_answer(App& app, const engine::EngineAnswer& answer);

// The player has moved in a free game (the engine's reply is already asked for): the evaluation of
// the position after the move is asked for in the background, and before it the engine's two best
// moves when the move may earn "!" (see coach::wants_two_best), else its evaluation when the
// evaluation bar had not got it yet.
void coach_after_player_move(App& app);

// The free game is over: it waits to be kept with its result, date and time.
void coach_game_over(App& app);

// Once a frame: the notes follow the moves (a move taken back cuts them), the verdicts are made
// again when the notes changed, and a finished game is kept once nothing it needs is awaited (or
// after a few seconds). True when something on screen changed.
bool update_coach(App& app);

// Writes the finished game waiting to be kept, if any (at exit, or when a new game begins).
void keep_finished_game(App& app);

// The game on the play screen with the coach's notes, the player's colour and the engine's level.
coach::GameRecord coach_record(const App& app);

// The verdict on the player's last move in a free game, when the coach is on and it has come.
const coach::MoveReview* latest_player_review(const App& app);

// The mark of move `index` (0 for the first of the move list) in a free game with the coach on:
// "!" (an only move), "?!", "?", "??"; "" otherwise.
std::string_view move_mark(const App& app, std::size_t index);

}  // namespace shell
