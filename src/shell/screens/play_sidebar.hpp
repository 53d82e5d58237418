// The play screen's sidebar, right of the evaluation bar.
#pragma once

#include <string>

namespace shell {

struct App;

// The message lines the sidebar shows at once; a longer message scrolls with the wheel.
inline constexpr int MESSAGE_LINES_SHOWN = 10;
inline constexpr int MESSAGE_LINE_HEIGHT = 25;

// Title, side to move (or the engine thinking), message, and in lessons and free games the rating
// line, from x = BOARD_SIZE + 70 and y = BOARD_Y. Gives the running y below them.
int draw_sidebar(const App& app);

// The y of the sidebar's first message line: lower when the title takes two lines.
int message_top(const App& app);

// The first message line shown, the message's scroll position kept in range.
int first_message_line(const App& app);

// How many message lines the sidebar shows from the first: at most MESSAGE_LINES_SHOWN.
int shown_message_lines(const App& app);

// The running y below what draw_sidebar draws (the coach's line included), computed without
// drawing.
int sidebar_bottom(const App& app);

// The practice title for a piece key: "Pratique : Le Pion", ...
std::string practice_title(const std::string& piece);

// Scrolls the sidebar message when it is longer than its room (`steps` > 0 back towards its start).
void scroll_message(App& app, int steps);

}  // namespace shell
