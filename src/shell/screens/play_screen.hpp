// The play screen of the lesson, free and practice states: the board with its pieces, the sliding
// and blinking pieces, the evaluation bar, the sidebar, the buttons, the move history, the check
// banner and the end-of-game band; and what a press, a drag and a release do there.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "chess/types.hpp"
#include "shell/loop_state.hpp"

namespace shell {

struct App;
struct ScreenHandlers;

const ScreenHandlers& play_screen();

// What the sidebar says, in place of the side to move, while the engine's move is awaited.
inline constexpr const char* THINKING = "L'IA réfléchit…";

// The clickable controls for the current state and window: MENU (the area x < 100, y < 40),
// HINT, RULES, SETTINGS, and in an opening lesson RESET and UNDO.
std::vector<ButtonHit> play_screen_layout(const App& app);

// Advances the slide (with the automatic move that follows it), the blink and the end-of-game
// rating by `dt` seconds. True when something on screen changed.
bool update_play_screen(App& app, double dt);
// True while a piece slides or blinks.
bool play_screen_animating(const App& app);

// Draws the play screen; changes nothing.
void draw_play_screen(const App& app);

// A press at (mx, my) on the play screen.
void play_screen_press(App& app, int mx, int my);

// The pointer moved to (mx, my) / a button was released there: dragging a selected piece.
bool play_screen_motion(App& app, int mx, int my);
void play_screen_release(App& app, int mx, int my);

// A key on the play screen (the promotion picker's letters).
void play_screen_key(App& app, const SDL_KeyboardEvent& key);

// The wheel on the play screen: it scrolls the introduction card while it is shown, the move
// history when the pointer is over it, else the sidebar message.
void play_screen_wheel(App& app, int steps, int mx, int my);

// A click on square `square` of the board: selects a piece, plays the selected piece's move, or
// opens the promotion picker for a pawn reaching its last rank.
void board_click(App& app, chess::Square square);

// A move chosen on the board (its promotion piece chosen), played by the rules of the mode: the
// lesson's, the practice challenge's or the free game's. The selection is cleared.
void play_chosen_move(App& app, chess::Move move);

// In lessons and free games the play screen shows the evaluation bar, the rating line and the
// move history.
bool shows_bar_and_history(const App& app);

// The move the hint arrow shows: the hint ladder's at its third rung, else, when "Indice" is on,
// the teaching hint or the engine's best move.
std::optional<chess::Move> hint_move(const App& app);

// True when the current lesson is an opening lesson.
bool in_opening_lesson(const App& app);

}  // namespace shell
