// The estimated rating of each engine level and the player's rating after a game.
#include "rating/elo.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

TEST(Elo, EstimatesTheRatingOfALevel) {
    const std::pair<int, double> CASES[] = {{0, 1350},    {1, 1437.5},  {5, 1787.5}, {10, 2225},
                                            {15, 2662.5}, {19, 3012.5}, {20, 3100}};
    for (auto [level, rating] : CASES) EXPECT_DOUBLE_EQ(get_elo_for_level(level), rating) << level;
}

TEST(Elo, UpdatesThePlayersRatingTowardZero) {
    struct Case {
        int player;
        int level;
        double result;
        int updated;
    };
    const Case CASES[] = {
        {1200, 10, 1, 1231}, {1200, 10, 0.5, 1215}, {1200, 10, 0, 1199}, {1200, 0, 1, 1222},
        {1200, 0, 0, 1190},  {1500, 0, 0.5, 1493},  {3000, 0, 1, 3000},  {0, 0, 0, 0},
    };
    for (const Case& c : CASES)
        EXPECT_EQ(calculate_new_elo(c.player, get_elo_for_level(c.level), c.result), c.updated)
            << c.player << " vs level " << c.level << ", result " << c.result;
    EXPECT_EQ(calculate_new_elo(1200, 1200, 1, 16), 1208);
}

TEST(Elo, TheUpdateStaysWithinTheRangeOfARating) {
    // Ratings at the ends of int, and an opponent's rating that is not a number, never overflow.
    EXPECT_EQ(calculate_new_elo(INT_MAX - 10, 1e12, 1), INT_MAX);   // +32 against a far stronger one
    EXPECT_EQ(calculate_new_elo(INT_MIN + 10, -1e12, 0), INT_MIN);  // -32 against a far weaker one
    EXPECT_EQ(calculate_new_elo(1500, std::numeric_limits<double>::quiet_NaN(), 1), 1500);
}
