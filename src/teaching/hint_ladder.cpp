/*
 * Turns a count of wrong moves into a rung, and a rung into the French sentence for it. The value
 * that climb returns is the one rung_text takes. rung_text checks the expected move before it
 * calls the functions that name the piece or the move.
 */
#include "teaching/hint_ladder.hpp"

#include "chess/french.hpp"

namespace teaching {

namespace {

// The French name of a piece kind, with its article, as the lessons write it.
const char* piece_name(chess::PieceType type) {
    switch (type) {
        case chess::KING:
            return "le Roi";
        case chess::QUEEN:
            return "la Dame";
        case chess::ROOK:
            return "la Tour";
        case chess::BISHOP:
            return "le Fou";
        case chess::KNIGHT:
            return "le Cavalier";
        default:
            return "le pion";
    }
}

}  // namespace

Rung HintLadder::climb() {
    // Stops at 3, since a fourth wrong move would otherwise give a number that no Rung names;
    // wrong_moves() therefore never exceeds 3 either.
    if (_wrong < int(Rung::MOVE)) ++_wrong;
    return Rung(_wrong);
}

std::string piece_on(const chess::Position& pos, chess::Square square) {
    const std::optional<chess::Piece> piece = pos.piece_at(square);
    if (!piece) return "";
    return std::string(piece_name(piece->type)) + " " + chess::square_name(square);
}

// Needs a piece on the starting square: on an empty one piece_on gives no text and the sentence
// loses its subject.
std::string piece_to_move_text(const chess::Position& pos, chess::Move expected) {
    return "Regardez la pièce en surbrillance\u202F: c’est " + piece_on(pos, expected.from()) +
           " qui doit jouer.";
}

std::string expected_move_text(const chess::Position& pos, chess::Move expected) {
    return "Le coup attendu était " + chess::to_french(pos, expected) + ". Suivez la flèche pour le jouer.";
}

std::string rung_text(Rung rung, const std::string& own_text, const chess::Position& pos,
                      const std::optional<chess::Move>& expected) {
    // The test for a missing move must come first, as is_legal reads *expected.
    if (!expected || !pos.is_legal(*expected)) return own_text;
    if (rung == Rung::PIECE) return piece_to_move_text(pos, *expected);
    if (rung == Rung::MOVE) return expected_move_text(pos, *expected);
    // Reached by OWN_TEXT and by NONE alike.
    return own_text;
}

}  // namespace teaching
