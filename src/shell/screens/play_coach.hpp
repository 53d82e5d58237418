// What the coach adds to the play screen of a free game: the verdict on the player's last move
// under the sidebar's rating line, and under the end-of-game band the summary of the game with
// "Revoir la partie" and "Nouvelle partie".
#pragma once

#include <string>
#include <vector>

#include "shell/loop_state.hpp"

namespace shell {

struct App;

// The height the sidebar keeps for the coach's line under the rating line: the same whether a
// verdict is shown or not, so that the history does not move; 0 outside free games or with the
// coach off.
int coach_line_room(const App& app);

// The verdict, in its colour, and its reason on up to two lines, from y.
void draw_coach_line(const App& app, int y);

// "Revoir la partie" (REVIEW_GAME) and "Nouvelle partie" (NEW_FREE_GAME) under the band of a
// finished free game; none otherwise.
std::vector<ButtonHit> end_of_game_buttons(const App& app);

// The summary's lines: "Précision : 78 %" and the counts ("3 meilleurs coups · 1 gaffe"), or
// why there are none.
std::vector<std::string> game_summary_lines(const App& app);

// The summary under the band: its lines and the two buttons.
void draw_game_summary(const App& app);

}  // namespace shell
