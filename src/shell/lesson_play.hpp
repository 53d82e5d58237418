// The play screen's two teaching states: starting a lesson or a practice challenge from the
// browser, the player's move in each, "Reset" and "Annuler" of opening lessons, and what happens
// when a success blink ends.
#pragma once

#include <optional>
#include <string>

#include "chess/types.hpp"
#include "teaching/hint_ladder.hpp"

namespace shell {

struct App;
struct PlaySession;

// Starts the lesson of relative name `name` in the lesson state. False, with nothing changed but
// one error line printed, when the lesson cannot be loaded.
bool start_lesson(App& app, const std::string& name);

// Starts a practice challenge for `piece` ("pion", "cavalier", ...) in the practice state.
void start_practice(App& app, const std::string& piece);

// A legal move chosen on the board in the lesson state (a promotion already carries the queen).
// A wrong move is refused with the step's hint ladder, after the engine's comparison in an
// opening line (see line_alternatives.hpp).
void lesson_move(App& app, chess::Move move);

// Refuses a move of the lesson state: the runner's text for the ladder's next rung, and the piece
// or the move it shows on the board.
void refuse_lesson_move(App& app, chess::Move move);

// A legal move chosen on the board in the practice state.
void practice_move(App& app, chess::Move move);

// "Reset" of an opening lesson: back to its first step without reading the file again.
void reset_opening_lesson(App& app);

// "Annuler" of an opening lesson: one step back. False when the runner refuses (at the first step).
bool undo_opening_step(App& app);

// The blink of a solved move has run out: a new challenge, or the randomised lesson anew.
void end_blink(App& app);

// The lesson on the board draws a new position at each start: its success blinks, then it starts
// again.
bool randomised_lesson(const PlaySession& p);

// The move the hint ladder shows on the board in the lesson and practice states once it has
// reached the rung `from` (its piece from the second rung, the move itself from the third).
std::optional<chess::Move> ladder_move(const App& app, teaching::Rung from);

// The move the "Indice" arrow shows in the lesson and practice states, when there is one.
std::optional<chess::Move> teaching_hint(const App& app);

}  // namespace shell
