// The move history under the play screen's sidebar.
#pragma once

#include <string>
#include <vector>

namespace shell {

struct App;

// The move history as shown: "{n}. {move}" for the last eight moves replayed from `initial_fen`,
// each move in French notation ("Cf3", "O-O", "exd8=D+"), with the coach's mark in a free game
// ("Dh5??").
std::vector<std::string> history_lines(const App& app);

// "Historique :" at (BOARD_SIZE + 70, y) and the lines under it.
void draw_history(const App& app, int y);

}  // namespace shell
