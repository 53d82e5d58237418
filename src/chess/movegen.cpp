// Legal move generation: checks and pins are worked out first, so every move generated is legal
// and no move needs to be tried and taken back.
#include "chess/position.hpp"

namespace chess {

namespace {

void add_promotions(MoveList& out, Square from, Square to) {
    out.push_back(Move(from, to, QUEEN));
    out.push_back(Move(from, to, ROOK));
    out.push_back(Move(from, to, BISHOP));
    out.push_back(Move(from, to, KNIGHT));
}

// Pieces of `us` that stand alone between their king and an enemy slider.
Bitboard pinned_pieces(const Board& b, Color us, Square ksq) {
    const Color them = ~us;
    Bitboard pinned = 0;
    Bitboard snipers = (rook_attacks(ksq, 0) & (b.pieces(them, ROOK) | b.pieces(them, QUEEN))) |
                       (bishop_attacks(ksq, 0) & (b.pieces(them, BISHOP) | b.pieces(them, QUEEN)));
    const Bitboard occ = b.occupied();
    while (snipers) {
        Bitboard blockers = between_bb(ksq, pop_lsb(snipers)) & occ;
        if (blockers && !more_than_one(blockers) && (blockers & b.pieces(us))) pinned |= blockers;
    }
    return pinned;
}

// Squares attacked by `them`, seen through our king so it cannot step back along a checking line.
Bitboard attacked_squares(const Board& b, Color them, Bitboard occ) {
    Bitboard attacked = pawn_attacks_bb(them, b.pieces(them, PAWN));
    for (Square s : squares(b.pieces(them, KNIGHT))) attacked |= knight_attacks(s);
    for (Square s : squares(b.pieces(them, KING))) attacked |= king_attacks(s);
    for (Square s : squares(b.pieces(them, BISHOP) | b.pieces(them, QUEEN))) attacked |= bishop_attacks(s, occ);
    for (Square s : squares(b.pieces(them, ROOK) | b.pieces(them, QUEEN))) attacked |= rook_attacks(s, occ);
    return attacked;
}

// An en-passant capture removes two pawns from one rank at once, which a pin test on one piece
// cannot see: replay it on the occupancy and look for a slider on the king.
bool ep_is_legal(const Board& b, Square from, Square to, Square ksq) {
    if (ksq == NO_SQUARE) return true;
    const Color us = b.side, them = ~us;
    const Square captured = to + (us == WHITE ? -8 : 8);
    const Bitboard occ = (b.occupied() ^ square_bb(from) ^ square_bb(captured)) | square_bb(to);
    return !(rook_attacks(ksq, occ) & (b.pieces(them, ROOK) | b.pieces(them, QUEEN)) & ~square_bb(captured)) &&
           !(bishop_attacks(ksq, occ) & (b.pieces(them, BISHOP) | b.pieces(them, QUEEN))) &&
           !(knight_attacks(ksq) & b.pieces(them, KNIGHT)) &&
           !(pawn_attacks(us, ksq) & b.pieces(them, PAWN) & ~square_bb(captured));
}

void generate_pawn_moves(const Board& b, MoveList& out, Bitboard target, Bitboard pinned, Square ksq) {
    const Color us = b.side, them = ~us;
    const Bitboard empty = ~b.occupied();
    const Bitboard last_rank = us == WHITE ? RANK_8_BB : RANK_1_BB;
    const Bitboard third_rank = us == WHITE ? rank_bb(2) : rank_bb(5);
    const int up = us == WHITE ? 8 : -8;
    const Bitboard enemies = b.pieces(them) & ~b.pieces(them, KING);

    auto allowed = [&](Square from, Square to) {
        return !(pinned & square_bb(from)) || (line_bb(ksq, from) & square_bb(to));
    };

    const Bitboard pawns = b.pieces(us, PAWN);
    Bitboard single = shift_up(us, pawns) & empty;
    Bitboard dbl = shift_up(us, single & third_rank) & empty & target;
    single &= target;
    for (Square to : squares(single)) {
        Square from = to - up;
        if (!allowed(from, to)) continue;
        if (square_bb(to) & last_rank) add_promotions(out, from, to);
        else out.push_back(Move(from, to));
    }
    for (Square to : squares(dbl)) {
        Square from = to - 2 * up;
        if (allowed(from, to)) out.push_back(Move(from, to));
    }
    for (Square from : squares(pawns)) {
        for (Square to : squares(pawn_attacks(us, from) & enemies & target)) {
            if (!allowed(from, to)) continue;
            if (square_bb(to) & last_rank) add_promotions(out, from, to);
            else out.push_back(Move(from, to));
        }
    }

    if (b.ep_square != NO_SQUARE) {
        const Square ep = b.ep_square;
        const Square captured = ep - up;
        // The captured pawn must be there and the square behind it empty; when in check, the
        // capture must take the checker or block it.
        if (is_square(captured) && (b.pieces(them, PAWN) & square_bb(captured)) && (empty & square_bb(ep)) &&
            (target & (square_bb(ep) | square_bb(captured)))) {
            for (Square from : squares(pawn_attacks(them, ep) & pawns))
                if (ep_is_legal(b, from, ep, ksq)) out.push_back(Move(from, ep));
        }
    }
}

template <PieceType PT>
void generate_piece_moves(const Board& b, MoveList& out, Bitboard target, Bitboard pinned, Square ksq) {
    const Bitboard occ = b.occupied();
    for (Square from : squares(b.pieces(b.side, PT))) {
        Bitboard moves;
        if constexpr (PT == KNIGHT) moves = knight_attacks(from);
        else if constexpr (PT == BISHOP) moves = bishop_attacks(from, occ);
        else if constexpr (PT == ROOK) moves = rook_attacks(from, occ);
        else moves = queen_attacks(from, occ);
        moves &= target;
        if (pinned & square_bb(from)) moves &= line_bb(ksq, from);
        for (Square to : squares(moves)) out.push_back(Move(from, to));
    }
}

void generate_castling(const Board& b, MoveList& out, Square ksq, Bitboard attacked) {
    const Color us = b.side;
    const Square home = us == WHITE ? E1 : E8;
    if (ksq != home) return;
    const uint8_t oo = us == WHITE ? WHITE_OO : BLACK_OO;
    const uint8_t ooo = us == WHITE ? WHITE_OOO : BLACK_OOO;
    const Bitboard rooks = b.pieces(us, ROOK);
    const Bitboard occ = b.occupied();
    if ((b.castling & oo) && (rooks & square_bb(home + 3)) && !(between_bb(home, home + 3) & occ) &&
        !(attacked & (square_bb(home + 1) | square_bb(home + 2))))
        out.push_back(Move(home, home + 2));
    if ((b.castling & ooo) && (rooks & square_bb(home - 4)) && !(between_bb(home, home - 4) & occ) &&
        !(attacked & (square_bb(home - 1) | square_bb(home - 2))))
        out.push_back(Move(home, home - 2));
}

}  // namespace

void Board::generate_legal(MoveList& out) const {
    const Color us = side, them = ~us;
    const Square ksq = king_square(us);
    // Kings are never captured, even when the side not to move stands in check.
    Bitboard target = ~pieces(us) & ~pieces(them, KING);
    Bitboard pinned = 0;

    if (ksq != NO_SQUARE) {
        const Bitboard checkers_bb = attackers_to(ksq, occupied()) & pieces(them);
        const Bitboard attacked = attacked_squares(*this, them, occupied() ^ square_bb(ksq));
        for (Square to : squares(king_attacks(ksq) & target & ~attacked)) out.push_back(Move(ksq, to));
        if (more_than_one(checkers_bb)) return;  // double check: only the king may move
        if (checkers_bb) {
            target &= between_bb(ksq, lsb(checkers_bb)) | checkers_bb;
        } else {
            generate_castling(*this, out, ksq, attacked);
        }
        pinned = pinned_pieces(*this, us, ksq);
    }

    generate_pawn_moves(*this, out, target, pinned, ksq);
    generate_piece_moves<KNIGHT>(*this, out, target, pinned, ksq);
    generate_piece_moves<BISHOP>(*this, out, target, pinned, ksq);
    generate_piece_moves<ROOK>(*this, out, target, pinned, ksq);
    generate_piece_moves<QUEEN>(*this, out, target, pinned, ksq);
}

}  // namespace chess
