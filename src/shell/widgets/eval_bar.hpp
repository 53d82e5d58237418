// The evaluation bar beside the board: white for White's share, dark from the top for Black's.
#pragma once

#include <SDL2/SDL.h>

#include "engine/stockfish_analyzer.hpp"

namespace shell {

// White's share of the bar: a number of pawns clamped to ±5 and mapped to 0..1; a mate for White
// gives 1, a mate for Black and no evaluation give 0.
double white_share(const Evaluation& evaluation);

// Draws the bar in (x, y, w, h): white, its dark part int(h · (1 − share)) high from the top, and a
// 2-pixel outline. With `black_at_bottom` (the board turned for Black) the bar is turned too: the
// dark part grows from the bottom.
void draw_eval_bar(SDL_Surface* screen, const Evaluation& evaluation, int x, int y, int w, int h,
                   bool black_at_bottom = false);

}  // namespace shell
