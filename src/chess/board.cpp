// Placement, hashing and making moves on a Board.
#include "chess/position.hpp"
#include "chess/zobrist.hpp"

namespace chess {

namespace zobrist {

namespace {
// The keys are drawn from one sequence, so the order of the loops decides which number each key
// gets. Reordering them changes every position hash.
Keys make_keys() {
    Keys k{};
    uint64_t s = 0x2545F4914F6CDD1DULL;
    auto next = [&s] {  // splitmix64: fixed keys, the same in every run
        uint64_t z = (s += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    };
    for (auto& row : k.piece_square)
        for (auto& key : row) key = next();
    for (auto& key : k.castling) key = next();
    for (auto& key : k.ep_file) key = next();
    k.side = next();
    return k;
}
}  // namespace

const Keys KEYS = make_keys();

}  // namespace zobrist

namespace {
// The type takes the low three bits and the colour bit 3, so readers decode with code & 7 and code
// >> 3. Code 0 marks an empty square.
constexpr uint8_t code_of(Piece p) {
    return uint8_t(p.type | (p.color << 3));
}

// The castling rights that a move from or to each square takes away.
constexpr std::array<uint8_t, 64> make_castling_masks() {
    std::array<uint8_t, 64> m{};
    m[E1] = WHITE_OO | WHITE_OOO;
    m[H1] = WHITE_OO;
    m[A1] = WHITE_OOO;
    m[E8] = BLACK_OO | BLACK_OOO;
    m[H8] = BLACK_OO;
    m[A8] = BLACK_OOO;
    return m;
}
constexpr std::array<uint8_t, 64> CASTLING_LOST = make_castling_masks();
}  // namespace

// Clearing the square first takes a replaced piece out of the bitboards and the hash, so a capture
// needs no separate removal. by_type[0] holds the pieces of all types together.
void Board::put(Square s, Piece p) {
    remove(s);
    Bitboard b = square_bb(s);
    by_type[0] |= b;
    by_type[p.type] |= b;
    by_color[p.color] |= b;
    mailbox[s] = code_of(p);
    key ^= zobrist::KEYS.piece_square[mailbox[s]][s];
}

void Board::remove(Square s) {
    uint8_t code = mailbox[s];
    // Without this return, an empty square would XOR a key for code 0 into the hash.
    if (!code) return;
    Bitboard b = ~square_bb(s);
    by_type[0] &= b;
    by_type[code & 7] &= b;
    by_color[code >> 3] &= b;
    mailbox[s] = 0;
    key ^= zobrist::KEYS.piece_square[code][s];
}

// Looks outward from s: a white pawn attacks s exactly when a black pawn on s would attack it. occ
// affects just the sliding rays, while the piece sets come from the board. A caller that lifts a
// piece out of occ must therefore mask it from the result too.
Bitboard Board::attackers_to(Square s, Bitboard occ) const {
    return (pawn_attacks(BLACK, s) & pieces(WHITE, PAWN)) | (pawn_attacks(WHITE, s) & pieces(BLACK, PAWN)) |
           (knight_attacks(s) & by_type[KNIGHT]) | (king_attacks(s) & by_type[KING]) |
           (rook_attacks(s, occ) & (by_type[ROOK] | by_type[QUEEN])) |
           (bishop_attacks(s, occ) & (by_type[BISHOP] | by_type[QUEEN]));
}

Bitboard Board::checkers() const {
    Square k = king_square(side);
    return k == NO_SQUARE ? 0 : attackers_to(k, occupied()) & pieces(~side);
}

// The en-passant square counts only when a pawn can legally take there (a pawn pinned along the
// rank or a diagonal cannot), so that two positions that differ only by an unusable en-passant
// square count as the same for repetitions, as the rules of chess say.
bool Board::ep_capture_possible() const {
    if (ep_square == NO_SQUARE) return false;
    const Color us = side, them = ~side;
    const Bitboard takers = pawn_attacks(them, ep_square) & pieces(us, PAWN);
    if (!takers) return false;
    const Square ksq = king_square(us);
    if (ksq == NO_SQUARE) return true;
    const Square captured = ep_square + (us == WHITE ? -8 : 8);
    for (Square from : squares(takers)) {
        // Plays the capture on the occupancy alone: the taker and the captured pawn vanish and the
        // en-passant square fills. For White taking on e6 (44), the captured pawn is on e5 (36).
        const Bitboard occ = occupied() ^ square_bb(from) ^ square_bb(captured) ^ square_bb(ep_square);
        if (!(attackers_to(ksq, occ) & pieces(them) & ~square_bb(captured))) return true;
    }
    return false;
}

static bool ep_usable(const Board& b) {
    return b.ep_capture_possible();
}

// Builds the hash from scratch and must combine the same terms as make, or equal positions reached
// by different routes would get different keys.
void Board::recompute_key() {
    key = 0;
    for (Square s = 0; s < 64; ++s)
        if (mailbox[s]) key ^= zobrist::KEYS.piece_square[mailbox[s]][s];
    key ^= zobrist::KEYS.castling[castling];
    if (side == BLACK) key ^= zobrist::KEYS.side;
    if (ep_usable(*this)) key ^= zobrist::KEYS.ep_file[file_of(ep_square)];
}

// Plays the move without testing its legality, updating the hash step by step.
void Board::make(Move m) {
    const Square from = m.from(), to = m.to();
    const uint8_t code = mailbox[from];
    const PieceType type = PieceType(code & 7);
    const Color us = side;
    const bool capture = mailbox[to] != 0;

    // The old en-passant term must go before pieces or side change, because whether it was hashed
    // depends on both.
    if (ep_usable(*this)) key ^= zobrist::KEYS.ep_file[file_of(ep_square)];
    const Square old_ep = ep_square;
    ep_square = NO_SQUARE;
    key ^= zobrist::KEYS.castling[castling];

    ++halfmove_clock;
    if (type == PAWN || capture) halfmove_clock = 0;

    // An ordinary king step changes the square number by 1, 7, 8 or 9, so a difference of 2 can
    // mean only castling.
    if (type == KING && (from - to == 2 || to - from == 2)) {
        // Castling: the rook jumps to the square the king crossed.
        const bool king_side = to > from;
        // With the king on e1 (4), the rook goes from 7 to 5 on the king side and from 0 to 3 on
        // the queen side.
        const Square rook_from = king_side ? from + 3 : from - 4;
        const Square rook_to = king_side ? from + 1 : from - 1;
        const Piece rook{ROOK, us};
        remove(rook_from);
        put(rook_to, rook);
    }

    remove(from);
    Piece moved{type, us};
    if (type == PAWN) {
        if (to == old_ep && !capture && file_of(from) != file_of(to)) remove(to + (us == WHITE ? -8 : 8));
        if (m.promotion() != NO_PIECE_TYPE) moved.type = m.promotion();
        // For e2 (12) to e4 (28), (12 + 28) / 2 gives e3 (20). The square is stored even when no
        // pawn can take there, but then stays out of the hash.
        if (to - from == 16 || from - to == 16) ep_square = (from + to) / 2;
    }
    put(to, moved);

    // The target square counts as well, so capturing a rook on h8 ends Black's king-side right.
    castling &= ~(CASTLING_LOST[from] | CASTLING_LOST[to]);
    key ^= zobrist::KEYS.castling[castling];

    if (us == BLACK) ++fullmove_number;
    side = ~us;
    key ^= zobrist::KEYS.side;
    if (ep_usable(*this)) key ^= zobrist::KEYS.ep_file[file_of(ep_square)];
}

}  // namespace chess
