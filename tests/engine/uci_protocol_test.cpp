/*
 * Checks the text side of the UCI protocol with fixed strings and boards, so no engine process is
 * started. Most tests walk a table of engine lines through the parsers, which give an empty
 * optional when a line does not hold what was asked for. The accepted rows stand beside near
 * misses, such as a longer word with the same beginning or a keyword inside free text. The last
 * two tests go the other way and check the command built from a position and its move history.
 */
#include "engine/uci_protocol.hpp"

#include <gtest/gtest.h>

using uci::Score;

namespace {

TEST(UciProtocol, ReadsTheScoreOfInfoLines) {
    struct Case {
        const char* line;
        // Empty means that the line has no usable score, which differs from a real score of zero
        // such as "cp 0" or "mate 0".
        std::optional<Score> score;
    };
    const Case CASES[] = {
        {"info depth 13 seldepth 15 multipv 1 score cp 31 nodes 60308 pv e2e4 c7c5",
         Score{Score::CENTIPAWNS, 31}},
        {"info depth 14 score cp -120 upperbound nodes 73224", Score{Score::CENTIPAWNS, -120}},
        {"info depth 5 score mate 3 pv a1a8", Score{Score::MATE, 3}},
        {"info depth 5 score mate -2", Score{Score::MATE, -2}},
        {"info depth 0 score mate 0", Score{Score::MATE, 0}},
        {"  info\tscore   cp 0\r", Score{Score::CENTIPAWNS, 0}},
        {"info score cp +7", Score{Score::CENTIPAWNS, 7}},
        // Not a score: other lines, free text, malformed numbers, secondary lines.
        {"info depth 12 nodes 1000", std::nullopt},
        {"info string score cp 500 is what the net says", std::nullopt},
        {"info depth 3 string score mate 1", std::nullopt},
        {"info score cp", std::nullopt},
        {"info score cp abc", std::nullopt},
        {"info score cp 12x", std::nullopt},
        {"info score cp 99999999999999999999", std::nullopt},
        {"info score wdl 500 300 200", std::nullopt},
        {"info multipv 2 score cp 40", std::nullopt},
        {"bestmove e2e4", std::nullopt},
        {"information score cp 30", std::nullopt},
        {"", std::nullopt},
    };
    // Called without a rank, the parser reads the main line only, so "multipv 2" gives nothing.
    // The number must fill its whole word and fit: "12x" and the twenty-digit value are refused,
    // not cut short or clamped, while "+7" reads as 7. A bound marker after the number changes
    // nothing.
    for (const Case& c : CASES) EXPECT_EQ(uci::parse_info_score(c.line), c.score) << c.line;
}

// A move counts only when the same line also carries a score, so "info depth 9 pv e2e4" gives none
// although its move is readable.
TEST(UciProtocol, ReadsTheFirstMoveOfTheMainLine) {
    const std::pair<const char*, std::optional<std::string>> CASES[] = {
        {"info depth 13 seldepth 15 multipv 1 score cp 31 nodes 60308 pv e2e4 c7c5", "e2e4"},
        {"info depth 5 score mate 3 pv a1a8", "a1a8"},
        {"info depth 9 score cp 5 upperbound pv e7e8q", "e7e8q"},
        // No score, no move, a secondary line, or "pv" in free text.
        {"info depth 9 pv e2e4", std::nullopt},
        {"info depth 9 score cp 5", std::nullopt},
        {"info depth 9 score cp 5 pv", std::nullopt},
        {"info multipv 2 score cp 40 pv d2d4", std::nullopt},
        {"info score cp 5 string pv e2e4", std::nullopt},
    };
    for (const auto& [line, move] : CASES) EXPECT_EQ(uci::parse_info_pv_move(line), move) << line;
}

TEST(UciProtocol, ReadsTheSecondLineOfATwoLineSearchApart) {
    struct Case {
        const char* line;
        // What the same line gives when asked for rank 1 and for rank 2. At most one of them is
        // set, since a line belongs to a single rank.
        std::optional<Score> first, second;
        std::optional<std::string> second_move;
    };
    const Case CASES[] = {
        {"info depth 6 seldepth 6 multipv 2 score cp 301 nodes 1189 pv h1g2 h7h5", std::nullopt,
         Score{Score::CENTIPAWNS, 301}, "h1g2"},
        {"info depth 6 seldepth 2 multipv 1 score mate 1 nodes 1189 pv a1a8", Score{Score::MATE, 1},
         std::nullopt, std::nullopt},
        // A line without "multipv" is the main line; a third line is neither; nor is a rank that
        // is no number, or "multipv" in free text.
        {"info depth 5 score cp 20 pv e2e4", Score{Score::CENTIPAWNS, 20}, std::nullopt, std::nullopt},
        {"info depth 5 multipv 3 score cp -40 pv a2a3", std::nullopt, std::nullopt, std::nullopt},
        {"info depth 5 multipv two score cp -40 pv a2a3", std::nullopt, std::nullopt, std::nullopt},
        {"info depth 5 score cp 20 pv e2e4 string multipv 2", Score{Score::CENTIPAWNS, 20}, std::nullopt,
         std::nullopt},
    };
    for (const Case& c : CASES) {
        // Adds the engine line to the message of whichever of the three checks below fails.
        SCOPED_TRACE(c.line);
        EXPECT_EQ(uci::parse_info_score(c.line, 1), c.first);
        EXPECT_EQ(uci::parse_info_score(c.line, 2), c.second);
        EXPECT_EQ(uci::parse_info_pv_move(c.line, 2), c.second_move);
    }
}

TEST(UciProtocol, ReadsBestmoveLines) {
    struct Case {
        const char* line;
        // Empty means the line is not a bestmove line at all. A bare "bestmove" gives an empty
        // string instead, so a caller can still see that the search has ended.
        std::optional<std::string> move;
    };
    const Case CASES[] = {
        {"bestmove e2e4 ponder c7c5", "e2e4"},
        {"bestmove e7e8q", "e7e8q"},
        {"bestmove (none)", "(none)"},
        {"bestmove 0000\r", "0000"},
        {"bestmove", ""},
        {"info depth 1 pv e2e4", std::nullopt},
        {"bestmoves e2e4", std::nullopt},
        {"readyok", std::nullopt},
    };
    for (const Case& c : CASES) EXPECT_EQ(uci::parse_bestmove(c.line), c.move) << c.line;
    // Both spellings of "no move" count. The empty string from a bare "bestmove" does not, so a
    // garbled answer is not mistaken for a statement that there is no move.
    EXPECT_TRUE(uci::names_no_move("(none)"));
    EXPECT_TRUE(uci::names_no_move("0000"));
    EXPECT_FALSE(uci::names_no_move("e2e4"));
    EXPECT_FALSE(uci::names_no_move(""));
}

TEST(UciProtocol, RecognisesOneWordLines) {
    EXPECT_TRUE(uci::is_word_line("uciok", "uciok"));
    // Spaces and a carriage return around the word are ignored, but a second word or an extra
    // letter makes the line a different one.
    EXPECT_TRUE(uci::is_word_line(" readyok \r", "readyok"));
    EXPECT_FALSE(uci::is_word_line("readyok now", "readyok"));
    EXPECT_FALSE(uci::is_word_line("uciokk", "uciok"));
    EXPECT_FALSE(uci::is_word_line("", "uciok"));
}

TEST(UciProtocol, PositionCommandSendsTheFirstBoardAndTheMoves) {
    chess::Position start;
    // With no moves played, the command ends after the FEN, without the word "moves".
    EXPECT_EQ(uci::position_command(start), std::string("position fen ") + chess::STARTING_FEN);

    chess::Position game = start;
    // The first four knight moves bring the starting board back. They must still be sent, because
    // the final board alone would not tell the engine about the repetition.
    for (const char* m : {"g1f3", "g8f6", "f3g1", "f6g8", "e2e4"}) ASSERT_TRUE(game.push(*game.parse_uci(m)));
    EXPECT_EQ(uci::position_command(game),
              std::string("position fen ") + chess::STARTING_FEN + " moves g1f3 g8f6 f3g1 f6g8 e2e4");
}

TEST(UciProtocol, PositionCommandStartsAfterBoardsThatAreNotValid) {
    // White to move while the black king stands in check: not a position to give an engine. Once
    // White has moved, the line starts from the board after that move.
    auto game = chess::Position::from_fen("4k3/8/8/8/8/8/4R3/4K3 w - - 0 1");
    ASSERT_FALSE(game.is_valid());
    // White steps aside and the rook on e2 still gives check, but now it is Black's turn, so this
    // is the first valid board of the game.
    ASSERT_TRUE(game.push(*game.parse_uci("e1d1")));
    ASSERT_TRUE(game.push(*game.parse_uci("e8d8")));
    // Taking back e8d8 on a copy leaves the board after e1d1. The command must start from that FEN
    // and list e8d8 alone, with e1d1 already contained in the board.
    chess::Position after_first = game;
    after_first.pop();
    EXPECT_EQ(uci::position_command(game), "position fen " + after_first.fen() + " moves e8d8");
}

}  // namespace
