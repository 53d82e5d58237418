// The play screen's sidebar, right of the evaluation bar.
#pragma once

#include <string>

namespace shell {

struct App;

// Title, side to move (or the engine thinking), message, and in lessons and free games the rating
// line, from x = BOARD_SIZE + 70 and y = BOARD_Y. Gives the running y below them.
int draw_sidebar(const App& app);

// The running y below what draw_sidebar draws (the coach's line included), computed without
// drawing.
int sidebar_bottom(const App& app);

// The practice title for a piece key: "Pratique : Le Pion", ...
std::string practice_title(const std::string& piece);

}  // namespace shell
