// The evaluation graph of a game: White's winning chance after each move, White's share light
// from the bottom and Black's dark from the top (as on the evaluation bar), so that the curve rises
// when White stands better; a dot on each of the player's errors in its verdict's colour, and a
// line at the position shown.
#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <vector>

#include "coach/verdict.hpp"
#include "engine/stockfish_analyzer.hpp"

namespace shell {

// The colour a verdict is shown in (the sidebar's line, the marks of the graph and the history).
SDL_Color verdict_colour(coach::Verdict verdict);

struct GraphMark {
    std::size_t position;  // the position after the move marked
    SDL_Color colour;
};

// Draws the graph of `evaluations` (one per position of the game; unknown ones take the last known
// value, 50 % before any) in `rect`, with `marks` and the position `current` shown.
void draw_eval_graph(SDL_Surface* screen, const SDL_Rect& rect, const std::vector<Evaluation>& evaluations,
                     const std::vector<GraphMark>& marks, std::size_t current);

// The position whose place on the graph is nearest to the pointer's x, for a game of `positions`
// positions drawn in `rect`.
std::size_t graph_position_at(const SDL_Rect& rect, std::size_t positions, int mx);

}  // namespace shell
