// Reading the board off a picture of a 900 × 650 window: its squares are 70 pixels, from x = 40 and
// y = 50, rank 8 at the top (rank 1 when the board is turned for Black).
#pragma once

#include <SDL2/SDL.h>

#include <set>
#include <string_view>

#include "chess/types.hpp"

inline constexpr int SHOT_SQUARE = 70;
inline constexpr SDL_Rect SHOT_BOARD = {40, 50, 8 * SHOT_SQUARE, 8 * SHOT_SQUARE};

// The square named like "e2".
chess::Square square_named(std::string_view name);

// The top-left corner and the centre of a square in the picture, with `bottom`'s pieces at the
// bottom.
SDL_Point shot_square_origin(chess::Square s, chess::Color bottom = chess::WHITE);
SDL_Point shot_square_centre(chess::Square s, chess::Color bottom = chess::WHITE);

// The squares that show the last-move highlight (read at a corner, which no piece covers).
std::set<chess::Square> highlighted_squares(SDL_Surface* shot, chess::Color bottom = chess::WHITE);
