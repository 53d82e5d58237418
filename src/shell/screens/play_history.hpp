// The move history under the play screen's sidebar: the game in numbered pairs ("1. e4 c5"), as
// chess books write it, each move in French notation, the last move marked; the whole game scrolls
// with the wheel over it, and shows its end by default.
#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace shell {

struct App;

// One line of the history: the move number, White's move (empty when the game starts with Black
// to move) and Black's move (empty until it is played).
struct HistoryLine {
    std::string number;  // "1.", or "1..." when the line begins with Black's move
    std::string white;
    std::string black;
};

// Every line of the game replayed from `initial_fen`, numbered from its move number; in a free
// game each of the player's moves carries the coach's mark ("Dh5??").
std::vector<HistoryLine> history_lines(const App& app);

// Where the history's lines go: under "Historique\u202F:", down to the sidebar's buttons.
SDL_Rect history_area(const App& app);

// The number of lines the area shows.
int history_rows(const App& app);

// The first line shown for the scroll position: the end of the game when not scrolled.
int history_first_line(const App& app);

// The move under (mx, my) among the lines shown, as its index in the game's move list (0 for the
// first); none elsewhere.
std::optional<std::size_t> history_move_at(const App& app, int mx, int my);

// The wheel over the history: `steps` lines back (positive) or forward, within the game.
void scroll_history(App& app, int steps);

// "Historique\u202F:" at (BOARD_SIZE + 70, y) and the lines it has room for.
void draw_history(const App& app, int y);

}  // namespace shell
