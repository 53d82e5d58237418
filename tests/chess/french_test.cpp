// French algebraic notation: every kind of move, written from the position and from English SAN.
#include "chess/french.hpp"

#include <gtest/gtest.h>

using namespace chess;

namespace {

struct FrenchCase {
    const char* fen;
    const char* uci;
    const char* french;
};

const FrenchCase CASES[] = {
    {STARTING_FEN, "e2e4", "e4"},
    {STARTING_FEN, "g1f3", "Cf3"},
    {"rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2", "b8c6", "Cc6"},
    {"r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3", "f1b5", "Fb5"},
    {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1a7", "Ta7"},
    {"4k3/8/8/8/8/8/8/3QK3 w - - 0 1", "d1d7", "Dd7+"},
    {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", "e1f2", "Rf2"},
    // Captures, by a pawn, en passant and by pieces.
    {"rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2", "e4d5", "exd5"},
    {"rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3", "e5f6", "exf6"},
    {"r1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 2 3", "b5c6", "Fxc6"},
    {"rnbqkb1r/pppp1ppp/5n2/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3", "f3e5", "Cxe5"},
    {"4k3/8/8/8/8/8/3q4/4K3 w - - 0 1", "e1d2", "Rxd2"},
    // Castling on both sides and for both colours.
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1g1", "O-O"},
    {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8c8", "O-O-O"},
    // Two pieces of a kind reach the square: the file, the rank or the whole square tells them apart.
    {"4k3/8/8/8/8/8/8/R4RK1 w - - 0 1", "a1d1", "Tad1"},
    {"4k3/8/8/8/R7/8/8/R3K3 w - - 0 1", "a1a2", "T1a2"},
    {"4k3/8/8/8/8/Q1Q5/8/Q1Q1K3 w - - 0 1", "a1b2", "Da1b2"},
    {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "b1d2", "Cbd2"},
    {"4k3/8/8/8/8/8/8/1B2KB2 w - - 0 1", "f1e2", "Fe2"},
    // Check and mate.
    {"6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 1", "a1a8", "Ta8#"},
    {"rnbqkbnr/ppppp2p/8/5pp1/4P3/8/PPPP1PPP/RNBQKBNR w KQkq g6 0 3", "d1h5", "Dh5#"},
    // Promotion to every piece, with and without a capture.
    {"4k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7a8q", "a8=D+"},
    {"4k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7a8r", "a8=T+"},
    {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7b8b", "axb8=F"},
    {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7b8n", "axb8=C"},
    {"4k3/8/8/8/8/8/p7/1R2K3 b - - 0 1", "a2b1q", "axb1=D+"},
};

}  // namespace

TEST(French, WritesEveryKindOfMove) {
    for (const auto& c : CASES) {
        auto pos = Position::from_fen(c.fen);
        auto move = pos.parse_uci(c.uci);
        ASSERT_TRUE(move) << c.fen << " " << c.uci;
        EXPECT_EQ(to_french(pos, *move), c.french) << c.fen << " " << c.uci;
        EXPECT_EQ(french_from_san(pos.san(*move)), c.french) << c.uci;
    }
}

// Moves as the names of openings write them, with or without a position to play them in.
TEST(French, TurnsSanTextIntoFrench) {
    const std::pair<const char*, const char*> CASES[] = {
        {"Bb4+", "Fb4+"},   {"...Nf6", "...Cf6"}, {"...d6", "...d6"}, {"Qxd7#", "Dxd7#"},
        {"O-O-O", "O-O-O"}, {"exd8=N", "exd8=C"}, {"Kxe2", "Rxe2"},   {"Rbd1", "Tbd1"},
        {"b4", "b4"},       {"Bxb7", "Fxb7"},     {"", ""},           {"...", "..."},
    };
    for (const auto& [san, french] : CASES) EXPECT_EQ(french_from_san(san), french) << san;
}

// A move in a text carries its number: "1.e4", "1...e5", and after a position set up from a FEN,
// the FEN's move number.
TEST(French, NumbersTheMoveOfEitherSide) {
    Position pos;
    EXPECT_EQ(numbered_french(pos, *pos.parse_uci("e2e4")), "1.e4");
    pos.push(*pos.parse_uci("e2e4"));
    EXPECT_EQ(numbered_french(pos, *pos.parse_uci("e7e6")), "1...e6");
    Position later = Position::from_fen("r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 4 23");
    EXPECT_EQ(numbered_french(later, *later.parse_uci("e8c8")), "23...O-O-O");
}

// A line written from its first move, White's or Black's.
TEST(French, NumbersALine) {
    const Position start = Position::from_fen(STARTING_FEN);
    const Position after_e4 =
        Position::from_fen("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1");

    auto line = [](const Position& from, std::initializer_list<const char*> ucis) {
        Position walk = from;
        std::vector<Move> moves;
        for (const char* uci : ucis) {
            const std::optional<Move> m = walk.parse_uci(uci);
            // A text that is not legal here is kept as a move of its squares, to be refused.
            moves.push_back(m ? *m
                              : Move(*parse_square(std::string_view(uci).substr(0, 2)),
                                     *parse_square(std::string_view(uci).substr(2, 2))));
            if (m) walk.push(*m);
        }
        return numbered_line(from, moves);
    };
    EXPECT_EQ(line(start, {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"}), "1.e4 e5 2.Cf3 Cc6 3.Fb5");
    EXPECT_EQ(line(after_e4, {"c7c5", "g1f3", "d7d6"}), "1...c5 2.Cf3 d6");
    EXPECT_EQ(line(start, {"e2e4", "e2e4", "g1f3"}), "1.e4") << "stops at the first move that is not legal";
    EXPECT_EQ(line(start, {}), "");
}
