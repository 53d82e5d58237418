// The free game against the engine: starting a new one, resuming the saved one, the player's move
// (the engine's reply is asked for and comes later), and the rating once the game is over.
#pragma once

#include "chess/types.hpp"

namespace shell {

struct App;
struct PlaySession;

// A fresh game from the standard position; the engine is asked to open when the player has chosen
// Black. Nothing is stored until the player's first move.
void start_new_free_game(App& app);

// The stored game, in the free state; the engine is asked to move first when it is its turn. A
// stored position the rules refuse, or one the engine cannot be trusted with, gives a new game.
void resume_saved_game(App& app);

// The player's move in a free game: played and sliding, stored as the saved game, and the engine
// asked for its reply.
void free_move(App& app, chess::Move move);

// Once per finished free game: the new rating stored (unless a move was taken back), the saved
// game cleared, the message set.
void game_over_rating(App& app);

// "Annuler" in a free game: the player's last move taken back with the engine's reply (or the
// reply awaited); the game is then not rated, and the saved game follows the position. False when
// there is no move of the player's to take back, or the game is over.
bool take_back_free_move(App& app);

// The saved game: the position on the board, and whether the game may still be rated.
void store_saved_game(App& app);

// Plays `move` on the board and makes it slide and the highlighted last move.
void play_sliding(PlaySession& p, chess::Move move);

// A new position is set up: no slide, no pending move, no blink, no drag, and nothing of the
// engine's awaited any more.
void reset_motion(App& app);

// Selection cleared and the text cache emptied: the state every new position starts in.
void clear_selection(App& app);

}  // namespace shell
