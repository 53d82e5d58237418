// Bitboards: one bit per square, bit 0 = a1. Attack tables are filled once at start-up.
#pragma once

#include <bit>
#include <cstdint>

#include "chess/types.hpp"

namespace chess {

using Bitboard = uint64_t;

inline constexpr Bitboard FILE_A_BB = 0x0101010101010101ULL;
inline constexpr Bitboard FILE_H_BB = FILE_A_BB << 7;
inline constexpr Bitboard RANK_1_BB = 0xFFULL;
inline constexpr Bitboard RANK_8_BB = RANK_1_BB << 56;
inline constexpr Bitboard DARK_SQUARES_BB = 0xAA55AA55AA55AA55ULL;
inline constexpr Bitboard LIGHT_SQUARES_BB = ~DARK_SQUARES_BB;

constexpr Bitboard square_bb(Square s) { return Bitboard(1) << s; }
constexpr Bitboard file_bb(int file) { return FILE_A_BB << file; }
constexpr Bitboard rank_bb(int rank) { return RANK_1_BB << (8 * rank); }
constexpr int popcount(Bitboard b) { return std::popcount(b); }
// The lowest square of a non-empty set. The mask tells the compiler the result is a square even
// for an empty set, which never reaches here.
constexpr Square lsb(Bitboard b) { return std::countr_zero(b) & 63; }
constexpr Square pop_lsb(Bitboard& b) {
    Square s = lsb(b);
    b &= b - 1;
    return s;
}
constexpr bool more_than_one(Bitboard b) { return b & (b - 1); }

// Shifts that drop what falls off the board, so a pawn on its last rank simply has no pushes.
constexpr Bitboard shift_north(Bitboard b) { return b << 8; }
constexpr Bitboard shift_south(Bitboard b) { return b >> 8; }
constexpr Bitboard shift_up(Color c, Bitboard b) { return c == WHITE ? b << 8 : b >> 8; }
constexpr Bitboard pawn_attacks_bb(Color c, Bitboard b) {
    Bitboard west = b & ~FILE_A_BB, east = b & ~FILE_H_BB;
    return c == WHITE ? (west << 7) | (east << 9) : (west >> 9) | (east >> 7);
}

// Iterates over the squares of a bitboard, lowest first: for (Square s : squares(bb)).
struct SquareRange {
    Bitboard bits;
    struct Iterator {
        Bitboard b;
        Square operator*() const { return lsb(b); }
        Iterator& operator++() {
            b &= b - 1;
            return *this;
        }
        bool operator!=(const Iterator& o) const { return b != o.b; }
    };
    Iterator begin() const { return {bits}; }
    Iterator end() const { return {0}; }
};
constexpr SquareRange squares(Bitboard b) { return {b}; }

namespace detail {
struct Magic {
    Bitboard mask;
    Bitboard magic;
    const Bitboard* attacks;
    unsigned shift;
    unsigned index(Bitboard occupied) const { return unsigned(((occupied & mask) * magic) >> shift); }
};
struct Tables {
    Bitboard pawn[2][64];
    Bitboard knight[64];
    Bitboard king[64];
    Bitboard between[64][64];  // squares strictly between two aligned squares, else 0
    Bitboard line[64][64];     // the whole line through two aligned squares, else 0
    Magic rook_magic[64];
    Magic bishop_magic[64];
    Bitboard rook_table[0x19000];
    Bitboard bishop_table[0x1480];
    Tables();
};
extern const Tables TABLES;
}  // namespace detail

inline Bitboard knight_attacks(Square s) { return detail::TABLES.knight[s]; }
inline Bitboard king_attacks(Square s) { return detail::TABLES.king[s]; }
inline Bitboard pawn_attacks(Color c, Square s) { return detail::TABLES.pawn[c][s]; }
inline Bitboard rook_attacks(Square s, Bitboard occupied) {
    const auto& m = detail::TABLES.rook_magic[s];
    return m.attacks[m.index(occupied)];
}
inline Bitboard bishop_attacks(Square s, Bitboard occupied) {
    const auto& m = detail::TABLES.bishop_magic[s];
    return m.attacks[m.index(occupied)];
}
inline Bitboard queen_attacks(Square s, Bitboard occupied) {
    return rook_attacks(s, occupied) | bishop_attacks(s, occupied);
}
inline Bitboard between_bb(Square a, Square b) { return detail::TABLES.between[a][b]; }
inline Bitboard line_bb(Square a, Square b) { return detail::TABLES.line[a][b]; }

}  // namespace chess
