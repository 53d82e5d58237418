/*
 * Gives engine levels a rating and moves a player's rating by `k` times the gap between the actual
 * and the expected score.
 */
#include "rating/elo.hpp"

#include <climits>
#include <cmath>

double get_elo_for_level(int level) {
    return 1350 + level * 87.5;
}

int calculate_new_elo(int player_elo, double opponent_elo, double result, int k) {
    double expected = 1.0 / (1.0 + std::pow(10.0, (opponent_elo - player_elo) / 400.0));
    double updated = std::trunc(player_elo + k * (result - expected));
    // NaN and out-of-range values are caught before the cast, since converting such a double to
    // int is undefined behaviour.
    if (std::isnan(updated)) return player_elo;
    if (updated <= INT_MIN) return INT_MIN;
    return updated < INT_MAX ? int(updated) : INT_MAX;
}
