// "Mes parties": the games kept in the games file, newest first, one row each (date, colour,
// result, the engine's level); a row opens its game in the review screen.
#pragma once

#include <string>
#include <vector>

#include "coach/pgn.hpp"
#include "shell/loop_state.hpp"

namespace shell {

struct App;
struct ScreenHandlers;

const ScreenHandlers& games_screen();

// Reads the games file and opens the list over the current screen.
void open_games_list(App& app);

// "12/03/2025 14:03 · Blancs · Gagnée · niveau 5": a kept game as its row says it.
std::string game_row_label(const coach::PgnGame& game);

// The rows shown (OPEN_GAME, each item a MenuItem whose id is the game's place in the list), the
// scrollbar handle when the list is longer than the rows, and "< Retour" (BACK).
std::vector<ButtonHit> games_buttons(const App& app);

}  // namespace shell
