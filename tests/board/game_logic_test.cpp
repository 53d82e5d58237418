/*
 * Plays short games on a GameLogic, mostly through its text moves, and checks the results through
 * the FEN, the history and the public board. Each test builds its own games, so nothing carries
 * over between tests. Within a test the order matters, since every accepted move changes the side
 * to move and lengthens the history.
 */
#include "board/game_logic.hpp"

#include <gtest/gtest.h>

using chess::Piece;

TEST(GameLogic, StartsFromTheStandardPosition) {
    for (GameLogic g : {GameLogic(), GameLogic("")}) {
        EXPECT_EQ(g.get_fen(), chess::STARTING_FEN);
        EXPECT_EQ(g.board.turn(), chess::WHITE);
        EXPECT_TRUE(g.get_history().empty());
    }
}

TEST(GameLogic, PushMovePlaysLegalMovesOnly) {
    GameLogic g;
    EXPECT_TRUE(g.push_move("e2e4"));
    EXPECT_EQ(g.get_history(), std::vector<std::string>{"e2e4"});
    EXPECT_FALSE(g.push_move("e2e4"));  // Black to move, e2 empty
    for (const char* text : {"", "e7", "e7e9", "z7z5", "e7e5e", "hello"}) {
        EXPECT_FALSE(g.push_move(text)) << text;
    }
    // The six refused texts and the repeated e2e4 left no trace: only the first move is recorded.
    EXPECT_EQ(g.get_history().size(), 1u);
}

TEST(GameLogic, FenAfterAKnightMove) {
    GameLogic g;
    ASSERT_TRUE(g.push_move("g1f3"));
    // A knight move is neither a capture nor a pawn move, so the half-move clock goes from 0 to 1.
    // The move number stays 1 until Black has played.
    EXPECT_EQ(g.get_fen(), "rnbqkbnr/pppppppp/8/8/8/5N2/PPPPPPPP/RNBQKB1R b KQkq - 1 1");
}

TEST(GameLogic, PromotionNeedsItsLetter) {
    GameLogic g("7k/4P3/8/8/8/8/8/K7 w - - 0 1");
    EXPECT_FALSE(g.push_move("e7e8"));
    EXPECT_TRUE(g.push_move("e7e8q"));
    EXPECT_EQ(g.get_piece_at(chess::E8), (Piece{chess::QUEEN, chess::WHITE}));
    EXPECT_EQ(g.get_history(), std::vector<std::string>{"e7e8q"});
    EXPECT_TRUE(g.is_legal(chess::Move(chess::H8, chess::H7)));
}

TEST(GameLogic, MidGameFenHasAnEmptyHistory) {
    GameLogic g("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
    EXPECT_TRUE(g.get_history().empty());
    // With no move to take back, pop gives a null move and leaves the position alone, counters
    // included.
    EXPECT_TRUE(g.board.pop().is_null());
    EXPECT_EQ(g.get_fen(), "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
}

TEST(GameLogic, ReplacedBoardBringsItsOwnHistory) {
    GameLogic g;
    ASSERT_TRUE(g.push_move("d2d4"));
    // The history follows the board: assigning a new one drops d2d4 along with the old position.
    g.board = chess::Position::from_fen("4k3/8/8/8/8/8/8/4K2R w K - 0 1");
    EXPECT_TRUE(g.get_history().empty());
    EXPECT_TRUE(g.push_move("e1g1"));
    EXPECT_EQ(g.get_history(), std::vector<std::string>{"e1g1"});
}

TEST(GameLogic, GameOver) {
    EXPECT_TRUE(GameLogic("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1").is_game_over());  // stalemate
    GameLogic g;
    // The start position three times is not the end; five times is.
    for (int i = 0; i < 2; ++i)
        for (const char* m : {"b1c3", "b8c6", "c3b1", "c6b8"}) ASSERT_TRUE(g.push_move(m));
    // Each round of four moves brings the start position back once: 1 + 2 = 3 occurrences here, 5
    // after the next loop.
    EXPECT_FALSE(g.is_game_over());
    for (int i = 0; i < 2; ++i)
        for (const char* m : {"b1c3", "b8c6", "c3b1", "c6b8"}) ASSERT_TRUE(g.push_move(m));
    EXPECT_TRUE(g.is_game_over());
}

TEST(GameLogic, InvalidFenReachesTheCaller) {
    EXPECT_THROW(GameLogic("not a fen"), chess::FenError);
    EXPECT_THROW(GameLogic("8/8/8 w - - 0 1"), chess::FenError);
}
