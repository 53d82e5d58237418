// How games end: mate, stalemate, dead material, the 75-move rule and fivefold repetition.
// No draw is ever claimed, so threefold repetition and the 50-move rule do not end a game.
#include <gtest/gtest.h>

#include "chess/position.hpp"

using namespace chess;

namespace {

struct EndCase {
    const char* fen;
    std::optional<Termination> termination;
    std::optional<Color> winner;
};

TEST(GameEnd, TerminationAndWinner) {
    const EndCase CASES[] = {
        {STARTING_FEN, std::nullopt, std::nullopt},
        {"rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", Termination::CHECKMATE, BLACK},
        {"6k1/8/5K2/8/8/8/8/7R b - - 0 1", std::nullopt, std::nullopt},
        {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", Termination::STALEMATE, std::nullopt},
        {"8/8/8/4k3/8/8/8/4K3 w - - 0 1", Termination::INSUFFICIENT_MATERIAL, std::nullopt},
        {"8/8/8/4k3/8/8/8/3NK3 w - - 0 1", Termination::INSUFFICIENT_MATERIAL, std::nullopt},
        {"8/8/8/2b1k3/8/8/8/2B1K3 w - - 0 1", Termination::INSUFFICIENT_MATERIAL, std::nullopt},
        {"8/8/8/3bk3/8/8/8/2B1K3 w - - 0 1", std::nullopt, std::nullopt},  // bishops of both colours
        {"8/8/8/3nk3/8/8/8/3NK3 w - - 0 1", std::nullopt, std::nullopt},   // knight against knight
        {"8/8/8/4k3/8/8/8/2NNK3 w - - 0 1", std::nullopt, std::nullopt},  // two knights are not dead material
        {"8/8/8/4k3/8/8/4P3/4K3 w - - 0 1", std::nullopt, std::nullopt},
        {"8/8/8/4k3/8/8/8/R3K3 w - - 149 100", std::nullopt, std::nullopt},
        {"8/8/8/4k3/8/8/8/R3K3 w - - 150 100", Termination::SEVENTYFIVE_MOVES, std::nullopt},
        // Mate on the move that reaches 150 half-moves is still mate.
        {"7k/6Q1/6K1/8/8/8/8/8 b - - 150 100", Termination::CHECKMATE, WHITE},
    };
    for (const auto& c : CASES) {
        auto pos = Position::from_fen(c.fen);
        auto outcome = pos.outcome();
        EXPECT_EQ(outcome.has_value(), c.termination.has_value()) << c.fen;
        EXPECT_EQ(pos.is_game_over(), c.termination.has_value()) << c.fen;
        if (outcome && c.termination) {
            EXPECT_EQ(outcome->termination, *c.termination) << c.fen;
            EXPECT_EQ(outcome->winner, c.winner) << c.fen;
        }
    }
}

TEST(GameEnd, CheckmateAndStalemateQueries) {
    auto mate = Position::from_fen("rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3");
    EXPECT_TRUE(mate.is_check());
    EXPECT_TRUE(mate.is_checkmate());
    EXPECT_FALSE(mate.is_stalemate());
    auto stale = Position::from_fen("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1");
    EXPECT_FALSE(stale.is_check());
    EXPECT_TRUE(stale.is_stalemate());
}

// Knights out and back: each cycle of four moves repeats the starting position.
void shuffle_knights(Position& pos, int cycles) {
    for (int i = 0; i < cycles; ++i)
        for (const char* uci : {"g1f3", "g8f6", "f3g1", "f6g8"}) ASSERT_TRUE(pos.push(*pos.parse_uci(uci)));
}

TEST(GameEnd, FivefoldRepetitionEndsTheGameThreefoldDoesNot) {
    Position pos;
    shuffle_knights(pos, 2);  // the start position has now occurred three times
    EXPECT_TRUE(pos.is_repetition(3));
    EXPECT_FALSE(pos.is_game_over());
    shuffle_knights(pos, 1);
    EXPECT_FALSE(pos.is_game_over());
    shuffle_knights(pos, 1);  // fifth time
    EXPECT_TRUE(pos.is_fivefold_repetition());
    ASSERT_TRUE(pos.outcome());
    EXPECT_EQ(pos.outcome()->termination, Termination::FIVEFOLD_REPETITION);
    pos.pop();
    EXPECT_FALSE(pos.is_game_over());
}

TEST(GameEnd, AnEnPassantSquareNoPawnCanLegallyUseDoesNotMakeANewPosition) {
    // After e2e4 the pawn on d4 could take on e3 but for the rook on h4: the position after the
    // double step is the same as after each king walk, and occurs for the fifth time at ply 17.
    Position pos = Position::from_fen("8/8/8/8/k2p3R/8/4P3/4K3 w - - 0 1");
    ASSERT_TRUE(pos.push(*pos.parse_uci("e2e4")));
    for (int cycle = 0; cycle < 4; ++cycle) {
        EXPECT_FALSE(pos.is_game_over()) << "ply " << pos.move_stack().size();
        for (const char* uci : {"a4a5", "e1d1", "a5a4", "d1e1"}) ASSERT_TRUE(pos.push(*pos.parse_uci(uci)));
    }
    EXPECT_EQ(pos.move_stack().size(), 17u);
    EXPECT_TRUE(pos.is_fivefold_repetition());
    ASSERT_TRUE(pos.outcome());
    EXPECT_EQ(pos.outcome()->termination, Termination::FIVEFOLD_REPETITION);
}

TEST(GameEnd, LostCastlingRightsMakeADifferentPosition) {
    // The kings step out and back: same placement, but the rights are gone, so the first
    // occurrence does not count again.
    Position pos = Position::from_fen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    for (const char* uci : {"e1e2", "e8e7", "e2e1", "e7e8"}) ASSERT_TRUE(pos.push(*pos.parse_uci(uci)));
    EXPECT_FALSE(pos.is_repetition(2));
    for (const char* uci : {"e1e2", "e8e7", "e2e1", "e7e8"}) ASSERT_TRUE(pos.push(*pos.parse_uci(uci)));
    EXPECT_TRUE(pos.is_repetition(2));
}

}  // namespace
