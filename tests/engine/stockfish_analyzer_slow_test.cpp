// The analyzer driving the real Stockfish.
#include <errno.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/stockfish_analyzer.hpp"

namespace {

// The fixture probes this path for an executable file and also expects the analyzer to report it
// back as the program it started.
const char* const STOCKFISH = "/usr/games/stockfish";

// Runs `action` and gives what it printed.
template <typename F>
std::string output_of(F&& action) {
    // GoogleTest allows one stdout capture at a time, so calls to this helper must not be nested
    // inside each other's action.
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

// GoogleTest builds a new fixture object for each test, so every test starts its own engine, and
// one that quits or kills it leaves the others unaffected.
class RealEngine : public testing::Test {
  protected:
    // A skip or a failed ASSERT here keeps the test body from running, which is why the bodies use
    // analyzer and analyzer->engine without checking them for null.
    void SetUp() override {
        if (access(STOCKFISH, X_OK) != 0) GTEST_SKIP() << "Stockfish is not installed";
        analyzer = std::make_unique<StockfishAnalyzer>(STOCKFISH);
        ASSERT_NE(analyzer->engine, nullptr);
        // The analyzer can move on to another candidate when one does not start, so a non-null
        // engine alone would not show which program is running.
        ASSERT_EQ(analyzer->path, STOCKFISH);
    }
    std::unique_ptr<StockfishAnalyzer> analyzer;
};

// Keeps the moves in the board's history, unlike a board built from the final FEN. The check
// inside is an EXPECT because ASSERT needs a function that returns void.
chess::Position play(const char* fen, std::initializer_list<const char*> moves) {
    auto board = chess::Position::from_fen(fen);
    for (const char* m : moves) {
        auto move = board.parse_uci(m);
        // The && stops before the dereference when the text does not parse, so a bad move is
        // reported as a failure.
        EXPECT_TRUE(move && board.push(*move)) << m;
    }
    return board;
}

TEST_F(RealEngine, EvaluatesFromWhitesPointOfView) {
    struct Case {
        const char* fen;
        double at_least;  // the evaluation lies beyond this, on its side of zero
    };
    const Case CASES[] = {
        {"4k3/8/8/8/8/8/PPP5/3QK3 w - - 0 1", 5.0},   // White a queen up, White to move
        {"4k3/8/8/8/8/8/PPP5/3QK3 b - - 0 1", 5.0},   // the same, Black to move
        {"3qk3/ppp5/8/8/8/8/8/4K3 w - - 0 1", -5.0},  // Black a queen up, White to move
        {"3qk3/ppp5/8/8/8/8/8/4K3 b - - 0 1", -5.0},
    };
    std::string printed = output_of([&] {
        for (const Case& c : CASES) {
            Evaluation evaluation = analyzer->get_evaluation(chess::Position::from_fen(c.fen));
            // With a queen more the engine may report either a pawn score or a forced mate, so
            // both are accepted. For -5.0, a score of -8.0 passes and -3.0 fails; a mate passes
            // only if white_mates is false.
            if (auto* pawns = std::get_if<double>(&evaluation)) {
                if (c.at_least > 0) {
                    EXPECT_GT(*pawns, c.at_least) << c.fen;
                } else {
                    EXPECT_LT(*pawns, c.at_least) << c.fen;
                }
            } else if (auto* mate = std::get_if<Mate>(&evaluation)) {
                EXPECT_EQ(mate->white_mates, c.at_least > 0) << c.fen << ": " << evaluation_text(evaluation);
            } else {
                ADD_FAILURE() << c.fen << ": no evaluation";
            }
        }
    });
    // GoogleTest reports failures on stdout, so one raised inside the captured action shows up
    // here too, next to any error line of the analyzer.
    EXPECT_EQ(printed, "");
}

// Mate distances are compared exactly, and both calls run on the same board, so a finished game
// must give its evaluation and yet no move.
TEST_F(RealEngine, FindsMatesAndMatedPositions) {
    struct Case {
        chess::Position board;
        Evaluation evaluation;
        bool has_move;
    };
    const Case CASES[] = {
        {chess::Position::from_fen("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1"), Mate{true, 1}, true},   // Ra8#
        {chess::Position::from_fen("r5k1/8/8/8/8/8/5PPP/6K1 b - - 0 1"), Mate{false, 1}, true},  // ...Ra1#
        // Fool's mate: White is mated; then the same game one move earlier, Black to mate.
        {play(chess::STARTING_FEN, {"f2f3", "e7e5", "g2g4", "d8h4"}), Mate{false, 0}, false},
        {play(chess::STARTING_FEN, {"f2f3", "e7e5", "g2g4"}), Mate{false, 1}, true},
        // Stalemate: Black to move has no move and is not in check.
        {chess::Position::from_fen("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1"), 0.0, false},
    };
    std::string printed = output_of([&] {
        for (const Case& c : CASES) {
            std::string fen = c.board.fen();
            EXPECT_EQ(analyzer->get_evaluation(c.board), c.evaluation) << fen;
            std::optional<chess::Move> move = analyzer->get_best_move(c.board);
            EXPECT_EQ(move.has_value(), c.has_move) << fen;
            if (move) {
                EXPECT_TRUE(c.board.is_legal(*move)) << fen;
                // The move is played on a copy because the cases are const. Each case that has a
                // move is a mate in one, so any best move must leave checkmate on the board.
                chess::Position after = c.board;
                after.push(*move);
                EXPECT_TRUE(after.is_checkmate()) << fen << " " << move->uci();
            }
        }
    });
    // A failed analysis also evaluates to 0.0, the value expected for the stalemate. The absence
    // of an error line tells the two apart.
    EXPECT_EQ(printed, "");
}

TEST_F(RealEngine, BestMovesAreLegalMovesOfThePositionGiven) {
    const chess::Position BOARDS[] = {
        chess::Position(),
        play(chess::STARTING_FEN, {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"}),
        chess::Position::from_fen("6k1/P4ppp/8/8/8/8/8/K7 w - - 0 1"),  // promotion that mates
        chess::Position::from_fen("r3k2r/pppq1ppp/8/8/8/8/PPPQ1PPP/R3K2R b KQkq - 0 1"),
        chess::Position::from_fen("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2"),  // en passant available
    };
    for (const chess::Position& board : BOARDS) {
        std::optional<chess::Move> move = analyzer->get_best_move(board);
        ASSERT_TRUE(move.has_value()) << board.fen();
        EXPECT_TRUE(board.is_legal(*move)) << board.fen() << " " << move->uci();
    }
    // The promotion piece comes through.
    auto promotion = analyzer->get_best_move(BOARDS[2]);
    // An ASSERT, since the lines below dereference the move. Either a queen or a rook on a8 mates,
    // so the test asks only that some promotion piece is set.
    ASSERT_TRUE(promotion.has_value());
    EXPECT_EQ(promotion->from(), chess::A7);
    EXPECT_NE(promotion->promotion(), chess::NO_PIECE_TYPE);
}

TEST_F(RealEngine, AcceptsEverySkillLevel) {
    std::string printed = output_of([&] {
        // Takes both ends of the range and then a middle value on one engine, with a search after
        // each to show that it still answers.
        for (int level : {0, 20, 10}) {
            analyzer->set_skill_level(level);
            EXPECT_TRUE(analyzer->get_best_move(chess::Position()).has_value()) << level;
        }
    });
    EXPECT_EQ(printed, "");
}

TEST_F(RealEngine, QuitLeavesNoProcessBehind) {
    // Read before quit, while the process is sure to belong to the engine.
    pid_t pid = analyzer->engine->pid();
    EXPECT_EQ(output_of([&] { analyzer->quit(); }), "");
    // With WNOHANG, 0 would mean the child is still running and its pid would mean it had ended
    // without being reaped. Only -1 with ECHILD shows that quit already collected it.
    EXPECT_EQ(::waitpid(pid, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    EXPECT_EQ(::kill(pid, 0), -1);
    // The engine is not started again: later calls fail, each with its line.
    EXPECT_NE(analyzer->engine, nullptr);
    // rfind with position 0 can match only at the very start, so a result of 0 means the output
    // begins with this text.
    EXPECT_EQ(output_of([&] {
                  EXPECT_EQ(analyzer->get_evaluation(chess::Position()), Evaluation{0.0});
              }).rfind("Erreur d'analyse Stockfish : ", 0),
              0u);
}

// SIGKILL cannot be caught, so the engine goes without a word and the analyzer has to notice on
// its next call. Each of the three methods then prints its own prefix.
TEST_F(RealEngine, AKilledEngineMakesEveryLaterCallFail) {
    ::kill(analyzer->engine->pid(), SIGKILL);
    // Starts out holding no evaluation, so finding 0.0 afterwards shows that the failed call
    // returned the neutral value.
    Evaluation evaluation;
    std::optional<chess::Move> move;
    std::string printed = output_of([&] { evaluation = analyzer->get_evaluation(chess::Position()); });
    EXPECT_EQ(evaluation, Evaluation{0.0});
    EXPECT_EQ(printed.rfind("Erreur d'analyse Stockfish : ", 0), 0u) << printed;
    printed = output_of([&] { move = analyzer->get_best_move(chess::Position()); });
    EXPECT_EQ(move, std::nullopt);
    EXPECT_EQ(printed.rfind("Erreur Stockfish (best_move) : ", 0), 0u) << printed;
    printed = output_of([&] { analyzer->set_skill_level(4); });
    EXPECT_EQ(printed.rfind("Erreur lors de la configuration du niveau Stockfish : ", 0), 0u) << printed;
}

}  // namespace
