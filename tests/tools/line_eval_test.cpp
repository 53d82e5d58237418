// The evaluations of the opening lines' final positions: the engine's info lines read, the
// evaluations file kept across runs, and one short search by the real engine.
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "chess/position.hpp"
#include "line_eval/evaluations.hpp"

using namespace line_eval;

namespace {

// The search test below is skipped when no executable stands at this path, so the other tests need
// no engine installed.
const char* const ENGINE = "/usr/games/stockfish";

// One line of engine output and what parse_info must make of it. An expected std::nullopt means
// the whole line is ignored, not read in part.
struct InfoCase {
    const char* line;
    std::optional<Info> expected;
};

// Lives in this unnamed namespace, so the tests can use it directly, but the lookup inside
// EXPECT_EQ, which goes by the namespace of Info, would not find it. That is why the loop below
// writes EXPECT_TRUE(a == b).
bool operator==(const Info& a, const Info& b) {
    return a.depth == b.depth && a.score == b.score && a.pv == b.pv;
}

// A line counts only if it has a numeric depth, an exact cp or mate score and a main line of
// well-formed moves. "multipv 1" or no multipv passes, "multipv 2" does not. One bad word among
// the moves rejects the line even though its depth and score are readable.
TEST(LineEvalInfo, ReadsExactScoresAndIgnoresBoundsSecondaryLinesAndOtherLines) {
    const std::vector<InfoCase> cases = {
        {"info depth 12 seldepth 15 multipv 1 score cp -35 nodes 9120 nps 300000 pv e2e4 e7e5 g1f3",
         Info{12, {false, -35}, {"e2e4", "e7e5", "g1f3"}}},
        {"info depth 7 score mate 3 time 4 pv d1h5 g7g6 h5e5", Info{7, {true, 3}, {"d1h5", "g7g6", "h5e5"}}},
        {"info depth 9 seldepth 4 score mate -2 pv e1e2 d8h4", Info{9, {true, -2}, {"e1e2", "d8h4"}}},
        // A promotion in the main line, and a line whose score comes after its moves' count.
        {"info depth 3 score cp 812 nodes 40 pv e7e8q", Info{3, {false, 812}, {"e7e8q"}}},
        {"info depth 20 seldepth 23 multipv 1 score cp -7 upperbound nodes 405780 pv d7d5 e2e3", std::nullopt},
        {"info depth 20 score cp 31 lowerbound nodes 1000 pv e2e4", std::nullopt},
        {"info depth 10 multipv 2 score cp 5 pv d2d4", std::nullopt},
        {"info depth 5 currmove e2e4 currmovenumber 1", std::nullopt},
        {"info string score cp 5 depth 3", std::nullopt},
        {"info depth x score cp 1 pv e2e4", std::nullopt},
        {"info depth 4 score pawns 1 pv e2e4", std::nullopt},
        {"info depth 4 score cp 12 pv e2e4 nonsense", std::nullopt},
        {"bestmove e2e4 ponder e7e5", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto info = parse_info(c.line);
        // ASSERT, not EXPECT: past this point a parsed info guarantees an expected one, so
        // dereferencing both below is valid.
        ASSERT_EQ(info.has_value(), c.expected.has_value());
        if (info) {
            EXPECT_TRUE(*info == *c.expected);
        }
    }
}

// The input score is that of the side to move, so it changes sign when Black moves. Mate counts
// follow the same rule: "mate -2" with Black to move means Black is mated in two, hence +2 for
// White.
TEST(LineEvalInfo, ScoresAreTurnedToWhitesPointOfView) {
    EXPECT_EQ(white_point_of_view({false, 35}, chess::WHITE), (Score{false, 35}));
    EXPECT_EQ(white_point_of_view({false, 35}, chess::BLACK), (Score{false, -35}));
    EXPECT_EQ(white_point_of_view({true, -2}, chess::BLACK), (Score{true, 2}));
    EXPECT_EQ(white_point_of_view({true, 3}, chess::BLACK), (Score{true, -3}));
}

TEST(LineEvalInfo, ScoreTextRoundTripsAndRejectsOtherText) {
    for (Score s : {Score{false, 35}, Score{false, -120}, Score{true, 3}, Score{true, -2}})
        EXPECT_EQ(score_from_text(to_text(s)), s) << to_text(s);
    // The round trip alone would still pass if writer and reader changed their format together;
    // these two fix the text itself.
    EXPECT_EQ(to_text({false, -40}), "cp -40");
    EXPECT_EQ(to_text({true, 3}), "mate 3");
    for (const char* bad : {"", "cp", "cp x", "cp 3 4", "pawns 3", "mate", "cp 1.5"})
        EXPECT_FALSE(score_from_text(bad)) << bad;
}

// These positions serve as row keys. They first differ after "rnbqkbnr/pppppppp/8/8/", where '3' <
// '4' < '8', so the sorted order is AFTER_D4, AFTER_E4, START.
const std::string START = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
const std::string AFTER_E4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1";
const std::string AFTER_D4 = "rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq - 0 1";

// A row is four fields separated by tabs: FEN, depth, score, moves. The carriage return must not
// stick to the last move, and the blank line is neither a row nor a problem.
TEST(LineEvalFile, RowsComeBackSortedByFenAndReadAgainUnchanged) {
    // Written out of order, with a Windows end of line and a blank line.
    const std::string text = START + "\t20\tcp 25\te2e4 e7e5\r\n\n" + AFTER_E4 + "\t18\tcp 30\te7e5\n" + AFTER_D4 +
                             "\t22\tmate -3\td7d5 c2c4\n";
    std::vector<std::string> problems;
    Rows rows = parse_rows(text, problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.at(AFTER_D4), (Row{AFTER_D4, 22, {true, -3}, {"d7d5", "c2c4"}}));

    const std::string written = format_rows(rows);
    EXPECT_EQ(written, AFTER_D4 + "\t22\tmate -3\td7d5 c2c4\n" + AFTER_E4 + "\t18\tcp 30\te7e5\n" + START +
                           "\t20\tcp 25\te2e4 e7e5\n");
    // Reading the written text back must give equal rows, so a file can be rewritten on each run
    // without drifting.
    EXPECT_EQ(parse_rows(written, problems), rows);
    EXPECT_TRUE(problems.empty());
}

// A stored row is enough when its depth is at least the one asked for: 20 serves for 20 and 18,
// while 18 does not serve for 20. A position with no row needs a search at any depth.
TEST(LineEvalFile, ResumingKeepsRowsSearchedDeepEnough) {
    std::vector<std::string> problems;
    Rows rows = parse_rows(START + "\t20\tcp 25\te2e4\n" + AFTER_E4 + "\t18\tcp 30\te7e5\n", problems);
    EXPECT_FALSE(needs_evaluation(rows, START, 20));
    EXPECT_FALSE(needs_evaluation(rows, START, 18));
    EXPECT_TRUE(needs_evaluation(rows, AFTER_E4, 20));
    EXPECT_TRUE(needs_evaluation(rows, AFTER_D4, 18));
}

TEST(LineEvalFile, BadRowsAreReportedByLineAndLeftOutTheOthersKept) {
    const std::string text = START + "\t20\tcp 25\te2e4\n" +           // 1: good
                             AFTER_E4 + "\t20\tcp 25\n" +                // 2: three fields
                             "not a fen\t20\tcp 0\te2e4\n" +             // 3
                             AFTER_D4 + "\tdeep\tcp 0\td7d5\n" +         // 4
                             AFTER_D4 + "\t0\tcp 0\td7d5\n" +            // 5
                             AFTER_D4 + "\t20\t+0.3\td7d5\n" +           // 6
                             AFTER_D4 + "\t20\tcp 3\td7d5 Nf6\n" +       // 7
                             AFTER_E4 + "\t16\tcp 40\te7e5\n" +          // 8: good
                             AFTER_E4 + "\t19\tcp 35\tc7c5\n" +          // 9: deeper, kept
                             AFTER_E4 + "\t17\tcp 50\td7d5\n";           // 10: shallower, dropped
    std::vector<std::string> problems;
    Rows rows = parse_rows(text, problems);
    // Ten lines less the two good ones, 1 and 8. The loop below indexes problems by position, so a
    // wrong count must stop the test here.
    ASSERT_EQ(problems.size(), 8u);
    const std::vector<std::string> lines = {"line 2:", "line 3:", "line 4:", "line 5:",
                                            "line 6:", "line 7:", "line 9:", "line 10:"};
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(problems[i].rfind(lines[i], 0), 0u) << problems[i];
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.at(AFTER_E4), (Row{AFTER_E4, 19, {false, 35}, {"c7c5"}}));
    EXPECT_EQ(rows.at(START).depth, 20);
}

// Nine plies go in and eight come out: the final e1g1 is cut. A longer main line therefore does
// not survive a write and a read.
TEST(LineEvalFile, OnlyTheFirstPliesOfTheMainLineAreWritten) {
    Rows rows;
    rows[START] = Row{START, 20, {false, 20}, {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5", "a7a6", "b5a4", "g8f6", "e1g1"}};
    EXPECT_EQ(format_rows(rows), START + "\t20\tcp 20\te2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6\n");
}

// The real engine, at a small depth: the sign of its scores seen from White's side.
TEST(LineEvalEngine, ScoresPositionsFromWhitesSide) {
    if (access(ENGINE, X_OK) != 0) GTEST_SKIP() << "no " << ENGINE;
    Engine engine(ENGINE);
    chess::Position after_ke2;
    for (const char* san : {"e4", "e5", "Ke2"}) ASSERT_TRUE(after_ke2.push(*after_ke2.parse_san(san)));
    // Black to move: the engine's score is Black's, and Black stands better.
    Row row = engine.evaluate(after_ke2.fen(), 6);
    EXPECT_EQ(row.depth, 6);
    EXPECT_FALSE(row.score.mate);
    // Black moves and stands better, so the engine reports a positive score; the row must hold it
    // negated.
    EXPECT_LT(row.score.value, 0);
    ASSERT_FALSE(row.pv.empty());
    EXPECT_TRUE(after_ke2.parse_uci(row.pv.front()));

    // 1.f3 e5 2.g4: Black mates at once; 1.e4 e5 2.Bc4 Nc6 3.Qh5 Nf6: White does.
    EXPECT_EQ(engine.evaluate("rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq - 0 2", 2).score,
              (Score{true, -1}));
    // The mating side is the one to move in both positions, so the engine says "mate 1" twice.
    // Only the turn to White's side tells them apart: -1 above, +1 here.
    EXPECT_EQ(engine.evaluate("r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4", 2).score,
              (Score{true, 1}));
}

// The first program exits without answering, the second path cannot be started. Both must throw
// from the constructor itself, before any search. Neither uses ENGINE, so this test runs without
// the real engine.
TEST(LineEvalEngine, AnEngineThatEndsIsAnErrorNotAWait) {
    EXPECT_THROW(Engine("/bin/true"), EngineError);
    EXPECT_THROW(Engine("/nonexistent/engine"), EngineError);
}

}  // namespace
