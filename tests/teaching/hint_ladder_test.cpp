// The hint ladder: its three rungs, the third one kept, and the texts that name the piece to move
// and the move itself in French notation.
#include "teaching/hint_ladder.hpp"

#include <gtest/gtest.h>

using namespace teaching;

namespace {

chess::Move legal(const chess::Position& pos, const char* uci) {
    const std::optional<chess::Move> m = pos.parse_uci(uci);
    EXPECT_TRUE(m) << uci;
    return m.value_or(chess::Move{});
}

}  // namespace

TEST(HintLadder, ClimbsThreeRungsAndStaysOnTheLastUntilReset) {
    HintLadder ladder;
    EXPECT_EQ(ladder.climb(), Rung::OWN_TEXT);
    EXPECT_EQ(ladder.climb(), Rung::PIECE);
    EXPECT_EQ(ladder.climb(), Rung::MOVE);
    EXPECT_EQ(ladder.climb(), Rung::MOVE);
    ladder.reset();
    EXPECT_EQ(ladder.wrong_moves(), 0);
    EXPECT_EQ(ladder.climb(), Rung::OWN_TEXT);
}

// Every kind of piece is named with its article and square; castling is the king's move.
TEST(HintLadder, NamesThePieceAndTheMove) {
    struct Case {
        const char* fen;
        const char* uci;
        const char* piece;
        const char* french;
    };
    const Case CASES[] = {
        {chess::STARTING_FEN, "g1f3", "le Cavalier g1", "Cf3"},
        {chess::STARTING_FEN, "e2e4", "le pion e2", "e4"},
        {"4k3/8/8/8/8/8/8/3QK3 w - - 0 1", "d1d7", "la Dame d1", "Dd7+"},
        {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1a7", "la Tour a1", "Ta7"},
        {"4k3/8/8/8/8/8/8/2B1K3 w - - 0 1", "c1g5", "le Fou c1", "Fg5"},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8c8", "le Roi e8", "O-O-O"},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.uci);
        const chess::Position pos = chess::Position::from_fen(c.fen);
        const chess::Move move = legal(pos, c.uci);
        EXPECT_EQ(piece_on(pos, move.from()), c.piece);
        EXPECT_EQ(rung_text(Rung::OWN_TEXT, "Essayez encore.", pos, move), "Essayez encore.");
        EXPECT_EQ(
            rung_text(Rung::PIECE, "Essayez encore.", pos, move),
            std::string("Regardez la pièce en surbrillance\u202F: c’est ") + c.piece + " qui doit jouer.");
        EXPECT_EQ(rung_text(Rung::MOVE, "Essayez encore.", pos, move),
                  std::string("Le coup attendu était ") + c.french + ". Suivez la flèche pour le jouer.");
    }
    EXPECT_EQ(piece_on(chess::Position::from_fen(chess::STARTING_FEN), chess::E4), "");
}

// Without a move that is legal where the step is played, the step's own text stays.
TEST(HintLadder, WithoutALegalMoveTheOwnTextStays) {
    const chess::Position pos = chess::Position::from_fen(chess::STARTING_FEN);
    EXPECT_EQ(rung_text(Rung::MOVE, "Le sien.", pos, std::nullopt), "Le sien.");
    EXPECT_EQ(rung_text(Rung::PIECE, "Le sien.", pos, chess::Move(chess::E2, chess::E5)), "Le sien.");
}
