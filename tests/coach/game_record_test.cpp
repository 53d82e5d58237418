// The game as the coach keeps it: which moves take back, which of the player's moves wait on the
// engine's two best moves, and the "!" that review_moves gives on real openings (the scores are
// Stockfish 15.1's at depth 18 with two lines).
#include "coach/game_record.hpp"

#include <gtest/gtest.h>

#include <sstream>

using chess::WHITE;

namespace {

// The position after `uci` (moves separated by spaces) from the start.
chess::Position after(const std::string& uci) {
    chess::Position pos;
    std::istringstream words(uci);
    for (std::string m; words >> m;) {
        const std::optional<chess::Move> move = pos.parse_uci(m);
        EXPECT_TRUE(move) << m << " in " << pos.fen();
        if (move) pos.push(*move);
    }
    return pos;
}

chess::Move move_of(const chess::Position& pos, const char* uci) {
    const std::optional<chess::Move> m = pos.parse_uci(uci);
    EXPECT_TRUE(m) << uci << " in " << pos.fen();
    return m.value_or(chess::Move());
}

// The game from the start with `uci` moves and no notes yet.
coach::GameRecord game_of(const std::string& uci, chess::Color player) {
    coach::GameRecord game;
    game.player = player;
    game.moves = after(uci).move_stack();
    game.fit_notes();
    return game;
}

}  // namespace

TEST(Recapture, TakingBackOnTheSquareJustTaken) {
    struct Case {
        const char* before;  // the game so far
        const char* move;
        bool recapture;
    } cases[] = {
        {"e2e4 e7e5 g1f3 b8c6 d2d4 e5d4", "f3d4", true},
        {"e2e4 e7e5 g1f3 b8c6 d2d4 e5d4 f3d4 c6d4", "d1d4", true},
        {"e2e4 e7e5 g1f3 b8c6 f1b5 g8f6 b5c6", "d7c6", true},
        {"e2e4 e7e5 g1f3 b8c6 f1b5 g8f6 b5c6", "b7c6", true},
        // Pawn taken en passant, then the pawn that took it.
        {"e2e4 a7a6 e4e5 d7d5 e5d6", "c7d6", true},
        {"e2e4 a7a6 e4e5 d7d5 e5d6", "d8d6", true},
        // Another capture after a capture; a capture of a piece that took nothing; the first move.
        {"e2e4 e7e5 g1f3 b8c6 f1b5 g8f6 b5c6", "f6e4", false},
        {"e2e4 e7e5 g1f3 d8h4", "f3h4", false},
        {"e2e4 a7a6 e4e5 d7d5", "e5d6", false},
        {"", "e2e4", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " then " + c.move);
        const chess::Position pos = after(c.before);
        EXPECT_EQ(coach::is_recapture(pos, move_of(pos, c.move)), c.recapture);
    }
}

TEST(ReviewMoves, TheExclamationMarkGoesToTheOnlyMoveThatKeepsThePosition) {
    // 1.e4 e5 2.Cf3 Dh4 3.Cxh4: the queen is there to take, any other move leaves White at +1.9.
    coach::GameRecord queen = game_of("e2e4 e7e5 g1f3 d8h4 f3h4", WHITE);
    const chess::Position start, before_take = after("e2e4 e7e5 g1f3 d8h4");
    queen.evaluations = {0.3, 0.3, 0.3, 0.3, 6.51, 6.51};
    queen.best_moves[0] = move_of(start, "e2e4");
    queen.second_evaluations[0] = 0.25;  // 1.d4 as good
    queen.best_moves[4] = move_of(before_take, "f3h4");
    queen.second_evaluations[4] = 1.86;  // 3.Cc3
    // 2.Cf3: the engine's choice, its second move not known.
    queen.best_moves[2] = move_of(after("e2e4 e7e5"), "g1f3");

    // 1.e4 e5 2.Cf3 Cc6 3.d4 exd4 4.Cxd4 Cxd4 5.Dxd4: the knight must be taken back (any other move
    // is -3.15), but a recapture is no find.
    coach::GameRecord exchange = game_of("e2e4 e7e5 g1f3 b8c6 d2d4 e5d4 f3d4 c6d4 d1d4", WHITE);
    exchange.evaluations.assign(10, 0.65);
    const chess::Position before_recapture = after("e2e4 e7e5 g1f3 b8c6 d2d4 e5d4 f3d4 c6d4");
    exchange.best_moves[8] = move_of(before_recapture, "d1d4");
    exchange.second_evaluations[8] = -3.15;

    struct Case {
        const char* what;
        const coach::GameRecord& game;
        size_t ply;
        const char* mark;
    } cases[] = {
        {"1.e4, 1.d4 as good", queen, 0, ""},
        {"2.Cf3, the second move not known", queen, 2, ""},
        {"3.Cxh4, every other move loses the queen's worth", queen, 4, "!"},
        {"5.Dxd4, a recapture", exchange, 8, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::optional<coach::MoveReview>> reviews = coach::review_moves(c.game);
        ASSERT_TRUE(reviews.at(c.ply));
        EXPECT_EQ(reviews[c.ply]->judgement.verdict, coach::Verdict::BEST);
        EXPECT_EQ(coach::judgement_mark(reviews[c.ply]->judgement), c.mark);
    }
}

TEST(WantsTwoBest, OnlyWhereThePlayersMoveMayEarnTheMark) {
    const std::string moves = "e2e4 e7e5 g1f3 b8c6 d2d4 e5d4 f3d4";
    struct Case {
        const char* what;
        size_t ply;
        std::optional<const char*> best;  // the engine's choice noted there
        Evaluation second;
        bool wanted;
    } cases[] = {
        {"the engine's choice not known yet", 0, std::nullopt, Evaluation{}, true},
        {"the move played is the engine's choice", 0, "e2e4", Evaluation{}, true},
        {"another move is the engine's choice", 0, "d2d4", Evaluation{}, false},
        {"the second move known already", 0, "e2e4", 0.25, false},
        {"the engine's move", 1, std::nullopt, Evaluation{}, false},
        {"a recapture", 6, "f3d4", Evaluation{}, false},
        {"past the last move", 7, std::nullopt, Evaluation{}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        coach::GameRecord game = game_of(moves, WHITE);
        const std::vector<chess::Position> positions = coach::replay(game);
        const chess::Position& before = positions.at(std::min(c.ply, positions.size() - 1));
        if (c.best) game.best_moves[c.ply] = move_of(before, *c.best);
        game.second_evaluations[c.ply] = c.second;
        EXPECT_EQ(coach::wants_two_best(game, before, c.ply), c.wanted);
    }
}
