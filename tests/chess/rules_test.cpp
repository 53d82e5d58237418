// Rules beyond move counting: positions without kings, kings never captured, placement edits,
// attackers, the validity check and the small square helpers.
#include <gtest/gtest.h>

#include <algorithm>

#include "chess/position.hpp"

using namespace chess;

namespace {

// The legal moves as sorted texts, so that comparisons do not depend on the order in which they
// are generated.
std::vector<std::string> uci_list(const Position& pos) {
    std::vector<std::string> out;
    for (Move m : pos.legal_moves()) out.push_back(m.uci());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(Rules, PositionsWithoutKingsStillGenerateMoves) {
    auto no_kings = Position::from_fen("8/8/8/8/3N4/8/8/8 w - - 0 1");
    // All eight knight jumps from d4 stay on the board, and with no king there is no check to
    // forbid one.
    EXPECT_EQ(no_kings.legal_moves().size(), 8);
    EXPECT_FALSE(no_kings.is_check());
    EXPECT_FALSE(no_kings.has_any_king());
    auto one_king = Position::from_fen("7k/8/8/8/8/8/8/R7 w - - 0 1");
    // Seven squares up the a-file and seven along the first rank; the side to move has no king of
    // its own.
    EXPECT_EQ(one_king.legal_moves().size(), 14);
    EXPECT_TRUE(one_king.has_any_king());
}

TEST(Rules, NoMoveEverCapturesAKing) {
    // Black's king stands attacked by the rook while White is to move.
    auto pos = Position::from_fen("R6k/8/8/8/8/8/8/K7 w - - 0 1");
    // The eighth rank is open from a8, so the rook's moves must stop at g8, one square short of
    // the king.
    for (Move m : pos.legal_moves()) EXPECT_NE(m.to(), H8) << m.uci();
    EXPECT_FALSE(pos.parse_uci("a8h8"));
    // The side that is not to move stands in check, which no legal game can reach.
    EXPECT_FALSE(pos.is_valid());
}

TEST(Rules, PinnedPiecesAndChecksLimitTheMoves) {
    // The e2 knight is pinned by the rook on e8, the d2 pawn by the bishop on b4.
    auto pinned = Position::from_fen("4r1k1/8/8/8/1b6/8/3PN3/4K3 w - - 0 1");
    // Any knight move opens the e-file and any pawn push opens the b4-e1 diagonal, so only the
    // king can move.
    EXPECT_EQ(uci_list(pinned), (std::vector<std::string>{"e1d1", "e1f1", "e1f2"}));
    // In check from the bishop: block, take it, or step aside; the pinned knight cannot help.
    auto check = Position::from_fen("4r1k1/8/8/8/1b6/8/R3N3/4K3 w - - 0 1");
    // The knight could block on c3, but that would open the e-file to the rook on e8. Only the
    // rook's block on d2 and three king steps remain.
    EXPECT_EQ(uci_list(check), (std::vector<std::string>{"a2d2", "e1d1", "e1f1", "e1f2"}));
}

TEST(Rules, PromotionNeedsItsLetterAndOffersFourPieces) {
    auto pos = Position::from_fen("7k/P7/8/8/8/8/8/K7 w - - 0 1");
    // A missing letter is not read as a queen; the text names no legal move.
    EXPECT_FALSE(pos.parse_uci("a7a8"));
    for (const char* uci : {"a7a8q", "a7a8r", "a7a8b", "a7a8n"}) EXPECT_TRUE(pos.parse_uci(uci)) << uci;
    EXPECT_FALSE(pos.parse_uci("a7a8k"));
    EXPECT_FALSE(pos.parse_uci("a7a8Q"));
}

TEST(Rules, MoveTextsThatNameNoMove) {
    Position pos;
    // These fail for different reasons: wrong length, squares off the board, a promotion letter on
    // an ordinary move, capitals, or squares no legal move joins. "0000" is what a null move
    // prints, yet it does not parse as a move.
    for (const char* text : {"", "e2", "e2e", "e2e9", "i2i4", "e2e4q", "e2e4qq", "E2E4", "0000", "e2e5", "a1a1"})
        EXPECT_FALSE(pos.parse_uci(text)) << text;
}

TEST(Rules, PushPopAndTheMoveStack) {
    Position pos;
    const std::string start = pos.fen();
    EXPECT_FALSE(pos.peek());
    // On an empty stack pop returns a null move, while peek returns no value.
    EXPECT_TRUE(pos.pop().is_null());
    ASSERT_TRUE(pos.push(*pos.parse_uci("e2e4")));
    ASSERT_TRUE(pos.push(*pos.parse_uci("c7c5")));
    // A pawn that has left its second rank cannot advance two squares. The refused push must leave
    // the stack at two moves.
    EXPECT_FALSE(pos.push(Move(E4, E6)));
    EXPECT_EQ(pos.move_stack().size(), 2u);
    EXPECT_EQ(pos.peek(), Move(C7, C5));
    // The root stays the position before the first move, however many moves are pushed.
    EXPECT_EQ(pos.root().fen(), start);
    EXPECT_EQ(pos.pop(), Move(C7, C5));
    EXPECT_EQ(pos.pop(), Move(E2, E4));
    EXPECT_EQ(pos.fen(), start);
}

TEST(Rules, EnPassantAndCastlingPlayOut) {
    auto pos = Position::from_fen("r3k2r/8/8/3pP3/8/8/8/R3K2R w KQkq d6 0 1");
    ASSERT_TRUE(pos.push(*pos.parse_uci("e5d6")));
    // The captured pawn stood on d5, not on d6 where the capturing pawn lands, so its square must
    // be cleared separately.
    EXPECT_FALSE(pos.piece_at(D5));
    EXPECT_EQ(pos.piece_at(D6), (Piece{PAWN, WHITE}));
    ASSERT_TRUE(pos.push(*pos.parse_uci("e8c8")));
    EXPECT_EQ(pos.piece_at(D8), (Piece{ROOK, BLACK}));
    // Castling queenside costs Black both rights, the unused kingside one included; White keeps
    // both.
    EXPECT_EQ(pos.castling_rights(), WHITE_OO | WHITE_OOO);
}

TEST(Rules, PlacementEditsAndAHandSetEnPassantSquare) {
    Position pos = Position::empty();
    EXPECT_EQ(pos.fen(), "8/8/8/8/8/8/8/8 w - - 0 1");
    pos.set_piece_at(A1, {KING, WHITE});
    pos.set_piece_at(H8, {KING, BLACK});
    pos.set_piece_at(E5, {PAWN, WHITE});
    pos.set_piece_at(F5, {PAWN, BLACK});
    // Accepted because f6 lies directly behind the black pawn on f5 and White is to move, as in
    // the empty position.
    pos.set_ep_square(F6);
    EXPECT_EQ(pos.ep_square(), F6);
    EXPECT_TRUE(pos.parse_uci("e5f6"));
    pos.remove_piece_at(F5);  // no pawn to take any more
    EXPECT_FALSE(pos.ep_square());
    EXPECT_FALSE(pos.parse_uci("e5f6"));
    pos.set_ep_square(E4);  // not behind an enemy pawn: ignored
    EXPECT_FALSE(pos.ep_square());
}

TEST(Rules, AttackersOfASquare) {
    auto pos = Position::from_fen("4k3/8/8/3p4/4N3/8/1B6/R3K3 w - - 0 1");
    EXPECT_EQ(pos.attackers(WHITE, D5), 0u) << "the d5 pawn is not attacked by the knight from e4";
    // Pawns attack towards their own direction of play, so the black pawn on d5 covers e4. The
    // answer does not depend on whose turn it is.
    EXPECT_EQ(pos.attackers(BLACK, E4), square_bb(D5));
    EXPECT_EQ(pos.attackers(WHITE, A8), square_bb(A1));
    // Attackers come back as a set of squares: the knight reaches f6 by a jump, the bishop along
    // the open diagonal from b2.
    EXPECT_EQ(pos.attackers(WHITE, F6), square_bb(E4) | square_bb(B2));
    EXPECT_EQ(pos.attackers(WHITE, E5), square_bb(B2));
}

TEST(Rules, ValidityCheck) {
    // In order, the invalid ones lack a black king, lack a white king, have two white kings, have
    // a pawn on the last or first rank, or leave the side not to move in check. The last case is
    // that same placement with Black to move, an ordinary check.
    const std::pair<const char*, bool> CASES[] = {
        {STARTING_FEN, true},
        {"8/8/8/8/8/8/8/4K3 w - - 0 1", false},
        {"4k3/8/8/8/8/8/8/8 w - - 0 1", false},
        {"4k3/8/8/8/8/8/8/3KK3 w - - 0 1", false},
        {"P3k3/8/8/8/8/8/8/4K3 w - - 0 1", false},
        {"4k3/8/8/8/8/8/8/p3K3 w - - 0 1", false},
        {"4k3/4R3/8/8/8/8/8/4K3 w - - 0 1", false},
        {"4k3/4R3/8/8/8/8/8/4K3 b - - 0 1", true},
    };
    for (auto [fen, valid] : CASES) {
        std::string reason;
        EXPECT_EQ(Position::from_fen(fen).is_valid(&reason), valid) << fen;
        // A reason is written exactly when the position is refused.
        EXPECT_EQ(reason.empty(), valid) << fen;
    }
}

TEST(Rules, SquareHelpers) {
    EXPECT_EQ(square_name(0), "a1");
    EXPECT_EQ(square_name(63), "h8");
    EXPECT_EQ(square_name(E4), "e4");
    EXPECT_EQ(parse_square("e4"), E4);
    EXPECT_FALSE(parse_square("e9"));
    EXPECT_FALSE(parse_square("E4"));
    EXPECT_EQ(square_distance(A1, H8), 7);
    EXPECT_EQ(square_distance(G7, H8), 1);
    // Distance counts king steps, the larger of the file and rank gaps: f6 to h8 is 2 and 2, so 2
    // rather than 4.
    EXPECT_EQ(square_distance(F6, H8), 2);
    // From the corner only two jumps stay on the board; the others must not wrap round to the far
    // edge.
    EXPECT_EQ(knight_attacks(A1), square_bb(B3) | square_bb(C2));
    EXPECT_EQ(popcount(knight_attacks(D4)), 8);
    EXPECT_EQ(Move(E7, E8, QUEEN).uci(), "e7e8q");
    EXPECT_EQ(Move().uci(), "0000");
}

}  // namespace
