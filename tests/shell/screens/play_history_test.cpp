// The play screen's move history: the game replayed from its start, each move in French notation,
// the last eight numbered from the start of the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/screens/play_screen.hpp"
#include "support/offscreen_app.hpp"

using namespace shell;

namespace {

void play(PlaySession& s, const std::string& fen, const std::vector<const char*>& moves) {
    s.initial_fen = fen;
    s.game = GameLogic(fen);
    for (const char* m : moves) ASSERT_TRUE(s.game.push_move(m)) << m;
}

}  // namespace

TEST(PlayHistory, MovesAreWrittenInFrench) {
    OffscreenApp t;
    ASSERT_TRUE(t.started);
    play(t.state().play, chess::STARTING_FEN, {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5", "g8f6", "e1g1"});
    EXPECT_EQ(history_lines(t.app),
              (std::vector<std::string>{"1. e4", "2. e5", "3. Cf3", "4. Cc6", "5. Fb5", "6. Cf6", "7. O-O"}));

    // A promotion that takes and checks, and a queen's move, from a set-up position.
    play(t.state().play, "1r2k3/P7/8/8/8/8/8/3QK3 w - - 0 1", {"a7b8q", "e8e7", "d1d7"});
    EXPECT_EQ(history_lines(t.app), (std::vector<std::string>{"1. axb8=D+", "2. Re7", "3. Dd7+"}));

    // Ten moves: the last eight, numbered from the game's start.
    play(t.state().play, chess::STARTING_FEN,
         {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8", "b1c3", "b8c6"});
    auto lines = history_lines(t.app);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines.front(), "3. Cg1");
    EXPECT_EQ(lines.back(), "10. Cc6");
}
