// The review screen: a game move by move. The board at the position shown with the move that led
// there highlighted and, after an error of the player's, the engine's better move as an arrow; the
// evaluation bar; beside them the game's tags, the move shown with its verdict and reason, the
// evaluation graph (a click goes to that move), the progress of the analysis, the moves in pairs
// (a click goes to that move), and the buttons ◀ ▶ (keys ← →, Début and Fin too).
#pragma once

#include <SDL2/SDL.h>

#include <vector>

#include "shell/loop_state.hpp"

namespace shell {

struct App;
struct ScreenHandlers;

const ScreenHandlers& review_screen();

// Where the review screen draws its parts for the current window.
struct ReviewLayout {
    int x;  // the sidebar's left edge
    int width;
    SDL_Rect graph;
    SDL_Rect progress;
    int list_y;  // the first row of the move list
    int rows;    // rows of the move list that fit
    SDL_Rect previous, next;
};
ReviewLayout review_layout(const LoopState& s);

// MENU ("< Retour"), PREVIOUS_MOVE, NEXT_MOVE, the graph (SHOW_MOVE) and each move of the list
// shown (SHOW_MOVE, its item a MenuItem whose id is the position after the move).
std::vector<ButtonHit> review_buttons(const App& app);

}  // namespace shell
