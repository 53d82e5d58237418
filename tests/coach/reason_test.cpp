// The coach's one-line reasons, found with the rules: each case a position, the move played and
// the engine's choice.
#include "coach/reason.hpp"

#include <gtest/gtest.h>

namespace {

chess::Move move_of(const chess::Position& pos, const char* text) {
    const std::optional<chess::Move> m = pos.parse_uci(text);
    // EXPECT and not ASSERT, which returns no value and so cannot stand in a function that gives a
    // Move. A bad text is recorded as a failure and the default move below lets the other rows
    // run.
    EXPECT_TRUE(m) << text;
    return m.value_or(chess::Move());
}

}  // namespace

// The rows also fix which reason wins. A mate in one is named even when the engine chose another
// move (a1a7, yet 1.Ta8#), and a hanging piece or a free capture comes before the plain "Meilleur"
// line. Piece letters are French: R is the king, so g1g2 reads 1.Rg2, and T is the rook.
TEST(Reason, Table) {
    struct Case {
        const char* what;
        // The side to move and the move number at the end reach the expected text: "b ... 0 30"
        // gives "30...Ta1#".
        const char* fen;
        const char* played;
        const char* best;  // null: no choice known
        const char* expected;
    } cases[] = {
        {"a mate in one missed, the engine's", "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "g1f2", "a1a8",
         "Mat en un manqué\u202F: 1.Ta8#"},
        {"a mate in one missed, found by the rules", "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "g1f2", "a1a7",
         "Mat en un manqué\u202F: 1.Ta8#"},
        {"Black's mate in one missed", "r5k1/8/8/8/8/8/5PPP/6K1 b - - 0 30", "g8f8", nullptr,
         "Mat en un manqué\u202F: 30...Ta1#"},
        {"a bishop no longer guarded", "7k/8/3n4/8/2B5/1P6/8/6K1 w - - 0 1", "b3b4", "g1g2",
         "Votre Fou en c4 n'est plus défendu"},
        {"a rook no longer guarded", "6k1/3b4/8/8/R7/8/8/R5K1 w - - 0 1", "a1b1", "g1g2",
         "Votre Tour en a4 n'est plus défendue"},
        {"the queen put where a pawn takes it", "6k1/8/4p3/8/8/8/8/3QK3 w - - 0 1", "d1d5", "d1d2",
         "Votre Dame en d5 est en prise"},
        {"a piece left hanging where it stood", "6k1/8/8/8/8/1n6/8/R3K3 w - - 0 1", "e1f2", "a1a7",
         "Votre Tour en a1 est en prise"},
        {"the dearest of two hanging pieces", "6k1/8/4p3/8/8/1n6/8/R2QK3 w - - 0 1", "d1d5", "d1d2",
         "Votre Dame en d5 est en prise"},
        {"an even trade is no piece lost", "6k1/8/4p3/3n4/8/2N5/1P6/6K1 w - - 0 1", "c3d5", "g1g2",
         "Meilleur\u202F: 1.Rg2"},
        {"a free knight not taken", "6k1/8/5n2/8/8/8/1B6/6K1 w - - 0 1", "g1g2", "b2f6",
         "Vous pouviez prendre le Cavalier en f6"},
        {"a queen worth more than the taker", "6k1/8/8/3q4/4P3/5P2/8/6K1 w - - 0 1", "g1g2", "e4d5",
         "Vous pouviez prendre la Dame en d5"},
        {"a guarded piece of the same worth is no gift", "6k1/8/4p3/3n4/8/2N5/1P6/6K1 w - - 0 1", "g1g2",
         "c3d5", "Meilleur\u202F: 1.Cxd5"},
        {"Black's better move, numbered", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 12",
         "a7a6", "g8f6", "Meilleur\u202F: 12...Cf6"},
        {"nothing known", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1", "a7a6", nullptr, ""},
        {"a mate played needs no reason", "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "a1a8", "a1a8", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const chess::Position pos = chess::Position::from_fen(c.fen);
        std::optional<chess::Move> best;
        // A null leaves the optional empty. Reasons found by the rules must still come then, as
        // Black's missed Ta1# does.
        if (c.best) best = move_of(pos, c.best);
        EXPECT_EQ(coach::reason(pos, move_of(pos, c.played), best), c.expected);
    }
}

TEST(Reason, AMoveThatIsNotLegalHasNone) {
    const chess::Position pos;
    // The engine's choice is a legal one, so the empty text comes from the illegal e2-e5 and not
    // from a lack of anything to suggest.
    EXPECT_EQ(coach::reason(pos, chess::Move(chess::E2, chess::E5), pos.parse_uci("e2e4")), "");
}

TEST(NumberedMove, WhiteAndBlack) {
    chess::Position pos;
    EXPECT_EQ(coach::numbered_move(pos, *pos.parse_uci("g1f3")), "1.Cf3");
    // numbered_move reads the number and the side from the position before the move, so the knight
    // move must be pushed before Black's reply is parsed and numbered.
    pos.push(*pos.parse_uci("g1f3"));
    EXPECT_EQ(coach::numbered_move(pos, *pos.parse_uci("d7d5")), "1...d5");
}
