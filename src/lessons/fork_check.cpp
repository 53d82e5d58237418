#include "lessons/fork_check.hpp"

namespace {

using chess::Position;
using chess::Square;

bool black_cannot_trap(Position& position, Square knight, int black_moves);

// White to move: some move leaves the knight unattacked and holds against what Black plays next.
bool white_keeps(Position& position, Square knight, int black_moves) {
    const chess::MoveList moves = position.legal_moves();
    const bool attacked = position.is_attacked_by(chess::BLACK, knight);
    bool tempo_tried = false;
    for (chess::Move m : moves) {
        const bool knight_move = m.from() == knight;
        // Another move serves only when the knight is safe where it stands; one such move is
        // enough to try, since the knight's fate does not hang on which one it is.
        if (!knight_move && (attacked || tempo_tried)) continue;
        tempo_tried = tempo_tried || !knight_move;
        position.push(m);
        const Square now = knight_move ? m.to() : knight;
        const bool safe = !position.is_attacked_by(chess::BLACK, now);
        const bool holds = safe && black_cannot_trap(position, now, black_moves);
        position.pop();
        if (holds) return true;
    }
    return false;
}

// Black to move, the knight unattacked: no black move leads to a knight that White cannot save.
bool black_cannot_trap(Position& position, Square knight, int black_moves) {
    if (black_moves == 0) return true;
    const chess::MoveList moves = position.legal_moves();
    for (chess::Move m : moves) {
        position.push(m);
        const bool held = white_keeps(position, knight, black_moves - 1);
        position.pop();
        if (!held) return false;
    }
    return true;
}

}  // namespace

bool knight_gets_away(const chess::Position& start, chess::Square knight, int black_moves) {
    const auto piece = start.piece_at(knight);
    if (!piece || piece->type != chess::KNIGHT || piece->color != chess::WHITE ||
        start.turn() != chess::BLACK)
        return false;
    Position position = start;
    for (chess::Move m : position.legal_moves())
        if (m.to() == knight) return false;  // taken at once
    return black_cannot_trap(position, knight, black_moves);
}
