/*
 * Fills the attack tables once, in the constructor of TABLES. Knight, king and pawn attacks are
 * stored per square; rook and bishop attacks go into shared tables reached through a magic
 * multiplier per square; between and line are then worked out for each pair of squares. The slow
 * ray walk of sliding_attacks is the reference for all the sliding entries.
 */
#include "chess/bitboard.hpp"

namespace chess {
namespace detail {

namespace {

// Walks each direction from `s` until the first occupied square, which is included.
Bitboard sliding_attacks(const int (*dirs)[2], Square s, Bitboard occupied) {
    Bitboard attacks = 0;
    for (int d = 0; d < 4; ++d) {
        int f = file_of(s) + dirs[d][0], r = rank_of(s) + dirs[d][1];
        while (f >= 0 && f < 8 && r >= 0 && r < 8) {
            Bitboard b = square_bb(make_square(f, r));
            attacks |= b;
            if (occupied & b) break;
            f += dirs[d][0];
            r += dirs[d][1];
        }
    }
    return attacks;
}

constexpr int ROOK_DIRS[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr int BISHOP_DIRS[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

Bitboard step_attacks(Square s, const int (*steps)[2], int count) {
    Bitboard b = 0;
    for (int i = 0; i < count; ++i) {
        int f = file_of(s) + steps[i][0], r = rank_of(s) + steps[i][1];
        // File and rank are checked apart, so a step off one edge cannot wrap to the other: a
        // knight on a1 keeps only b3 and c2.
        if (f >= 0 && f < 8 && r >= 0 && r < 8) b |= square_bb(make_square(f, r));
    }
    return b;
}

// A small xorshift generator: the magic search must be deterministic so start-up time is too.
struct Prng {
    // Must not start at 0, from which the shifts and xors yield only zeros.
    uint64_t s;
    uint64_t next() {
        s ^= s >> 12;
        s ^= s << 25;
        s ^= s >> 27;
        return s * 2685821657736338717ULL;
    }
    // Anding three draws leaves about one bit in eight set; multipliers with few bits tend to
    // collide less.
    uint64_t sparse() { return next() & next() & next(); }
};

// Fancy magic bitboards: for each square, find a multiplier that maps every relevant
// occupancy to a slot holding the right attack set, sharing slots only when attacks agree.
void init_magics(Magic* magics, Bitboard* table, const int (*dirs)[2]) {
    static Bitboard occupancy[4096], reference[4096];
    static int epoch[4096];
    int current = 0;
    Bitboard* next_table = table;
    // Seeds, one per rank, known to find every magic after few tries.
    constexpr uint64_t SEEDS[8] = {728, 10316, 55013, 32803, 12281, 15100, 16645, 255};

    for (Square s = 0; s < 64; ++s) {
        // A piece on the last square of a ray changes nothing, as the ray ends there anyway, so
        // edges leave the mask, except the edge the slider itself stands on. A rook on a1 keeps
        // a2-a7 and b1-g1: 12 bits, 4096 subsets, the full length of the scratch arrays.
        Bitboard edges = ((RANK_1_BB | RANK_8_BB) & ~rank_bb(rank_of(s))) |
                         ((FILE_A_BB | FILE_H_BB) & ~file_bb(file_of(s)));
        Magic& m = magics[s];
        m.mask = sliding_attacks(dirs, s, 0) & ~edges;
        m.shift = 64 - popcount(m.mask);
        m.attacks = next_table;

        int size = 0;
        Bitboard b = 0;
        do {  // every subset of the mask (Carry-Rippler)
            occupancy[size] = b;
            reference[size] = sliding_attacks(dirs, s, b);
            ++size;
            // Steps to the next subset and returns to 0 after the full mask: for mask 101 it gives
            // 000, 001, 100, 101, then 000.
            b = (b - m.mask) & m.mask;
        } while (b);

        Bitboard* slots = next_table;
        Prng rng{SEEDS[rank_of(s)]};
        for (;;) {
            // A cheap first test: the index comes from the top bits, so a product with few of them
            // set would spread the occupancies badly.
            do m.magic = rng.sparse();
            while (popcount((m.magic * m.mask) >> 56) < 6);
            ++current;
            int i = 0;
            for (; i < size; ++i) {
                unsigned idx = m.index(occupancy[i]);
                // Each try has its own number, so slots filled by an earlier try for this table
                // count as empty without being cleared.
                if (epoch[idx] < current) {
                    epoch[idx] = current;
                    slots[idx] = reference[i];
                } else if (slots[idx] != reference[i]) {
                    break;
                }
            }
            if (i == size) break;
        }
        // Squares take consecutive blocks, so the table must hold the sum of all their subset
        // counts.
        next_table += size;
    }
}

}  // namespace

Tables::Tables() {
    constexpr int KNIGHT_STEPS[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
    constexpr int KING_STEPS[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    for (Square s = 0; s < 64; ++s) {
        knight[s] = step_attacks(s, KNIGHT_STEPS, 8);
        king[s] = step_attacks(s, KING_STEPS, 8);
        pawn[WHITE][s] = pawn_attacks_bb(WHITE, square_bb(s));
        pawn[BLACK][s] = pawn_attacks_bb(BLACK, square_bb(s));
    }
    init_magics(rook_magic, rook_table, ROOK_DIRS);
    init_magics(bishop_magic, bishop_table, BISHOP_DIRS);

    for (Square a = 0; a < 64; ++a) {
        for (Square b = 0; b < 64; ++b) {
            between[a][b] = line[a][b] = 0;
            for (auto dirs : {ROOK_DIRS, BISHOP_DIRS}) {
                if (a != b && (sliding_attacks(dirs, a, 0) & square_bb(b))) {
                    // For a1 and d1, line is the whole first rank and between is b1 and c1.
                    // Squares that share no line keep 0 in both, and neighbours have an empty
                    // between.
                    line[a][b] = (sliding_attacks(dirs, a, 0) & sliding_attacks(dirs, b, 0)) | square_bb(a) |
                                 square_bb(b);
                    between[a][b] = sliding_attacks(dirs, a, square_bb(b)) & sliding_attacks(dirs, b, square_bb(a));
                }
            }
        }
    }
}

// Filled during static initialisation, whose order across source files C++ leaves open, so static
// objects elsewhere should not use it in their constructors.
const Tables TABLES;

}  // namespace detail
}  // namespace chess
