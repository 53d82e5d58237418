// The free game against the engine: starting a new one, resuming the saved one, the player's move
// with the engine's reply, and the rating once the game is over.
#pragma once

#include "chess/types.hpp"

namespace shell {

struct App;

// A fresh game from the standard position; the engine opens when the player has chosen Black.
// Nothing is stored until the player's first move.
void start_new_free_game(App& app);

// The stored game, in the free state; the engine moves first when it is its turn. A stored
// position the rules refuse, or one the engine cannot be trusted with, gives a new game instead.
void resume_saved_game(App& app);

// The player's move in a free game: played, stored as the saved game, then the engine's reply.
void free_move(App& app, chess::Move move);

// Once per finished free game: the new rating stored, the saved game cleared, the message set.
void game_over_rating(App& app);

// The engine's evaluation and best move for the position on the board.
void refresh_analysis(App& app);

// Selection and highlight cleared, the text cache emptied: the state every new position starts in.
void clear_selection(App& app);

}  // namespace shell
