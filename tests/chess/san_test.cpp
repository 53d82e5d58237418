// SAN in both directions: every case is written from the move and read back to the same move.
#include <gtest/gtest.h>

#include "chess/position.hpp"

using namespace chess;

namespace {

struct SanCase {
    const char* fen;
    const char* uci;
    const char* san;
};

const SanCase CASES[] = {
    {STARTING_FEN, "e2e4", "e4"},
    {STARTING_FEN, "g1f3", "Nf3"},
    {"rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2", "e4d5", "exd5"},
    {"rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3", "e5f6", "exf6"},
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1g1", "O-O"},
    {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8c8", "O-O-O"},
    // Disambiguation: by file, then by rank, then by both.
    {"4k3/8/8/8/8/8/8/R4RK1 w - - 0 1", "a1d1", "Rad1"},
    {"4k3/8/8/8/R7/8/8/R3K3 w - - 0 1", "a1a2", "R1a2"},
    {"4k3/8/8/8/8/2Q1Q3/8/2Q1K3 w - - 0 1", "e3d2", "Qed2"},
    {"4k3/8/8/8/8/Q1Q5/8/Q1Q1K3 w - - 0 1", "a1b2", "Qa1b2"},
    // A pinned knight does not count as a second candidate.
    {"4k3/8/8/8/4r3/8/2N1N3/4K3 w - - 0 1", "c2d4", "Nd4"},
    {"4k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7a8q", "a8=Q+"},
    {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7b8n", "axb8=N"},
    {"6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 1", "a1a8", "Ra8#"},
    {"4k3/8/8/8/8/8/8/3QK3 w - - 0 1", "d1d7", "Qd7+"},
};

TEST(San, WritesAndReadsBack) {
    for (const auto& c : CASES) {
        auto pos = Position::from_fen(c.fen);
        auto move = pos.parse_uci(c.uci);
        ASSERT_TRUE(move) << c.fen << " " << c.uci;
        EXPECT_EQ(pos.san(*move), c.san) << c.fen;
        EXPECT_EQ(pos.parse_san(c.san), move) << c.san;
    }
}

TEST(San, ReadsCommonVariantsOfTheSameMove) {
    Position castle = Position::from_fen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    EXPECT_EQ(castle.parse_san("0-0"), Move(E1, G1));
    EXPECT_EQ(castle.parse_san("O-O-O+"), Move(E1, C1));
    Position promo = Position::from_fen("4k3/P7/8/8/8/8/8/4K3 w - - 0 1");
    EXPECT_EQ(promo.parse_san("a8Q"), Move(A7, A8, QUEEN));
    EXPECT_EQ(promo.parse_san("a8=R!?"), Move(A7, A8, ROOK));
}

TEST(San, RefusesWhatIsNoLegalMove) {
    Position start;
    const char* BAD[] = {"", "e5", "Ke2", "Nf4", "O-O", "exd5", "Qxd7", "e4e5", "Z", "Nbf3", "=Q", "a9", "N"};
    for (const char* text : BAD) EXPECT_FALSE(start.parse_san(text)) << text;
    // Two knights can reach d2: the bare "Nd2" names neither.
    auto ambiguous = Position::from_fen("4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1");
    EXPECT_FALSE(ambiguous.parse_san("Nd2"));
    EXPECT_EQ(ambiguous.parse_san("Nbd2"), Move(B1, D2));
}

}  // namespace
