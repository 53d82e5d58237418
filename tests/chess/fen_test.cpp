// FEN in and out: round trips, the clean-up of rights the placement does not allow, and a clear
// error for every kind of malformed text.
#include <gtest/gtest.h>

#include <sstream>

#include "chess/position.hpp"

using namespace chess;

TEST(Fen, RoundTripsWellFormedPositions) {
    const char* FENS[] = {
        STARTING_FEN,
        "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2",
        "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
        "8/8/8/8/8/8/8/8 w - - 0 1",
        "4k3/8/8/8/8/8/8/8 b - - 99 150",
    };
    for (const char* fen : FENS) EXPECT_EQ(Position::from_fen(fen).fen(), fen);
}

TEST(Fen, ReadsTheFields) {
    auto p = Position::from_fen("r3k2r/8/8/3pP3/8/8/8/R3K2R w Kq d6 7 42");
    EXPECT_EQ(p.turn(), WHITE);
    EXPECT_EQ(p.castling_rights(), WHITE_OO | BLACK_OOO);
    EXPECT_EQ(p.ep_square(), D6);
    EXPECT_EQ(p.halfmove_clock(), 7);
    EXPECT_EQ(p.fullmove_number(), 42);
    EXPECT_EQ(p.piece_at(E1), (Piece{KING, WHITE}));
    EXPECT_EQ(p.piece_at(A8), (Piece{ROOK, BLACK}));
    EXPECT_FALSE(p.piece_at(E4).has_value());
}

TEST(Fen, MissingCountersDefault) {
    EXPECT_EQ(Position::from_fen("4k3/8/8/8/8/8/8/4K3 w - -").fen(), "4k3/8/8/8/8/8/8/4K3 w - - 0 1");
}

TEST(Fen, DropsRightsAndEnPassantThePlacementDoesNotAllow) {
    // The h1 rook is missing and no black pawn stands on e5.
    auto p = Position::from_fen("r3k2r/8/8/8/8/8/8/R3K3 w KQkq e6 0 1");
    EXPECT_EQ(p.castling_rights(), WHITE_OOO | BLACK_OO | BLACK_OOO);
    EXPECT_FALSE(p.ep_square().has_value());
}

TEST(Fen, WritesEnPassantOnlyWhenACaptureIsPossible) {
    Position p;
    p.push(*p.parse_uci("e2e4"));
    EXPECT_EQ(p.fen(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1");

    // After e2e4 the pawn on d4 attacks e3; the capture is legal unless the pawn is pinned.
    const struct {
        const char* start;
        const char* ep_field;
    } cases[] = {
        {"8/6k1/8/8/3p4/8/4P3/4K3 w - - 0 1", "e3"},   // free to take
        {"8/8/8/8/k2p3R/8/4P3/4K3 w - - 0 1", "-"},    // both pawns leave the rank: the rook checks
        {"8/6k1/8/8/3p4/8/1B2P3/4K3 w - - 0 1", "-"},  // pinned on the diagonal by the bishop
        {"8/8/8/8/3p4/8/4P3/3RK2k w - - 0 1", "e3"},   // in front of the rook, not pinned to a king
    };
    for (const auto& c : cases) {
        Position q = Position::from_fen(c.start);
        ASSERT_TRUE(q.push(*q.parse_uci("e2e4")));
        std::istringstream fields(q.fen());
        std::string placement, side, rights, ep;
        fields >> placement >> side >> rights >> ep;
        EXPECT_EQ(ep, c.ep_field) << c.start;
    }
}

struct BadFen {
    const char* fen;
    const char* reason;  // a word the error must contain
};

TEST(Fen, RejectsMalformedTextWithAReason) {
    const BadFen CASES[] = {
        {"", "fields"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq - 0 1", "fewer than 8 ranks"},
        {"rnbqkbnr/pppppppp/8/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "more than 8 ranks"},
        {"rnbqkbnr/ppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "8 squares"},
        {"rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "character"},
        {"rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "more than 8 squares"},
        {"rnbqkbnr/pppppppp/44/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "two digits"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w KQkq - 0 1", "unknown character 'X'"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1", "side to move"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkx - 0 1", "castling"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KKq - 0 1", "repeats"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e3 0 1", "en-passant"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq z9 0 1", "en-passant"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - -1 1", "half-move"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 x", "move number"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 99999999999", "move number"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 extra", "fields"},
    };
    for (const auto& c : CASES) {
        std::string error;
        EXPECT_FALSE(Position::try_from_fen(c.fen, &error)) << c.fen;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.fen << " gave: " << error;
        EXPECT_THROW(Position::from_fen(c.fen), FenError) << c.fen;
    }
}
