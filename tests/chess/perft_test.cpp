// Leaf counts of the legal move tree on the positions whose counts are published and checked by
// every serious move generator: castling, en passant, promotions, pins and checks all meet here.
#include <gtest/gtest.h>

#include "chess/perft.hpp"

namespace {

struct PerftCase {
    const char* name;
    const char* fen;
    std::vector<uint64_t> counts;  // depth 1, 2, ...
};

const PerftCase CASES[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", {20, 400, 8902, 197281, 4865609}},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
     {48, 2039, 97862, 4085603}},
    {"rook_endgame", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", {14, 191, 2812, 43238, 674624, 11030083}},
    {"promotions", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", {6, 264, 9467, 422333}},
    {"promotions_mirrored", "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1",
     {6, 264, 9467, 422333}},
    {"talkchess", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", {44, 1486, 62379, 2103487}},
    {"middlegame", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
     {46, 2079, 89890, 3894594}},
    // Small traps: en passant that would expose the king along the rank, and castling through check.
    {"ep_discovered_check", "8/8/8/KPp4r/8/8/8/7k w - c6 0 1", {4, 56}},
    {"castle_through_check", "r3k2r/8/8/8/8/8/5r2/R3K2R w KQkq - 0 1", {22, 737}},
};

void PrintTo(const PerftCase& c, std::ostream* os) { *os << c.name; }

class PerftTest : public ::testing::TestWithParam<PerftCase> {};

TEST_P(PerftTest, MatchesPublishedCounts) {
    const auto& c = GetParam();
    auto pos = chess::Position::from_fen(c.fen);
    for (size_t d = 0; d < c.counts.size(); ++d)
        EXPECT_EQ(chess::perft(pos.board(), int(d + 1)), c.counts[d]) << c.name << " depth " << d + 1;
}

INSTANTIATE_TEST_SUITE_P(Known, PerftTest, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PerftDivide, SumsToPerftAndNamesEveryRootMoveOnce) {
    auto pos = chess::Position::from_fen(CASES[1].fen);
    auto divide = chess::perft_divide(pos.board(), 3);
    uint64_t total = 0;
    for (auto& [m, n] : divide) total += n;
    EXPECT_EQ(total, 97862u);
    EXPECT_EQ(divide.size(), 48u);
}

}  // namespace
