// The play screen of the lesson, free and practice states: the board with its pieces, the sliding
// and blinking pieces, the evaluation bar, the sidebar, the buttons, the move history, the check
// banner and the end-of-game band; and what a press, a drag and a release do there.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chess/types.hpp"
#include "shell/loop_state.hpp"

namespace shell {

struct App;
struct Screen;

const Screen& play_screen();

// The clickable controls for the current state and window: "menu" (the area x < 100, y < 40),
// "hint", "rules", "settings", and in an opening lesson "reset" and "undo".
std::vector<ButtonHit> play_screen_layout(const App& app);

// One frame of the play screen; advances the slide and the blink by one step.
void draw_play_screen(App& app);

// A press at (mx, my) on the play screen.
void play_screen_press(App& app, int mx, int my);

// The pointer moved to (mx, my) / a button was released there: dragging a selected piece.
void play_screen_motion(App& app, int mx, int my);
void play_screen_release(App& app, int mx, int my);

// A click on square `square` of the board: selects a piece or plays the selected piece's move.
void board_click(App& app, chess::Square square);

// The practice title for a piece key: "Pratique : Le Pion", ...
std::string practice_title(const std::string& piece);

// The move history as shown: "{n}. {move}" for the last eight moves replayed from `initial_fen`,
// each move in French notation ("Cf3", "O-O", "exd8=D+").
std::vector<std::string> history_lines(App& app);

// The move the hint arrow shows, when "Indice" is on and there is one.
std::optional<chess::Move> hint_move(const App& app);

// True when the current lesson is an opening lesson.
bool in_opening_lesson(const App& app);

}  // namespace shell
