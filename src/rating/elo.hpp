// The rating arithmetic: the estimated rating of an engine level, and the player's rating after a
// game against it.
#pragma once

// The estimated rating of engine level `level` (0 to 20): 1350 + level × 87.5.
double get_elo_for_level(int level);

// The Elo update after a game scoring `result` (1 win, 0.5 draw, 0 loss), truncated toward zero.
int calculate_new_elo(int player_elo, double opponent_elo, double result, int k = 32);
