// The engine's part in the play session, without ever holding up a frame: its replies are asked
// for and played when they come; the evaluation bar and the hint follow the position once it has
// settled; and an answer for a position no longer on the board is dropped.
#pragma once

#include "engine/engine_worker.hpp"
#include "shell/loop_state.hpp"

namespace shell {

struct App;

// Asks the engine for its move in the position on the board; `kind` says what the move is for.
// Whatever was asked before is dropped. False without an engine (nothing is asked).
bool ask_reply(App& app, EngineWaits::Reply kind);

// Drops every request of the play session (the search in progress is stopped) and forgets what
// was analysed: for a session that ends or a new position that is set up.
void drop_engine_requests(App& app);

// Takes the answers that came, plays or shows those still current, and asks for the evaluation
// and the best move of a position that has settled (no reply awaited, no move pending) and was
// not asked for yet. True when something on screen changed.
bool update_engine(App& app);

// One answer of the play session's channel (the reply, the evaluation, the best move): dropped
// (false) unless it was awaited and its position is the one on the board.
bool apply_engine_answer(App& app, const engine::EngineAnswer& answer);

// The two positions are the same, with the same moves played to reach them.
bool same_position(const chess::Position& a, const chess::Position& b);

}  // namespace shell
