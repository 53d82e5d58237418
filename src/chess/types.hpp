// Small value types of the chess rules library: colours, pieces, squares and moves.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace chess {

inline constexpr const char* LIBRARY_NAME = "tavlinor-chess";

enum Color : uint8_t { WHITE = 0, BLACK = 1 };
constexpr Color operator~(Color c) { return Color(c ^ 1); }

// NO_PIECE_TYPE doubles as "no promotion" inside a Move.
enum PieceType : uint8_t { NO_PIECE_TYPE = 0, PAWN = 1, KNIGHT, BISHOP, ROOK, QUEEN, KING };

struct Piece {
    PieceType type = NO_PIECE_TYPE;
    Color color = WHITE;

    constexpr bool operator==(const Piece&) const = default;

    // 'P', 'N', ... for White, 'p', 'n', ... for Black.
    constexpr char symbol() const {
        constexpr char LETTERS[] = " PNBRQK";
        char c = LETTERS[type];
        return color == WHITE ? c : char(c + ('a' - 'A'));
    }
    static constexpr std::optional<Piece> from_symbol(char c) {
        constexpr std::string_view LETTERS = "PNBRQKpnbrqk";
        auto i = LETTERS.find(c);
        if (i == std::string_view::npos) return std::nullopt;
        return Piece{PieceType(i % 6 + 1), i < 6 ? WHITE : BLACK};
    }
};

// Squares are numbered a1 = 0, b1 = 1, ..., h8 = 63.
using Square = int;
inline constexpr Square NO_SQUARE = -1;
// clang-format off
enum : Square {
    A1, B1, C1, D1, E1, F1, G1, H1,
    A2, B2, C2, D2, E2, F2, G2, H2,
    A3, B3, C3, D3, E3, F3, G3, H3,
    A4, B4, C4, D4, E4, F4, G4, H4,
    A5, B5, C5, D5, E5, F5, G5, H5,
    A6, B6, C6, D6, E6, F6, G6, H6,
    A7, B7, C7, D7, E7, F7, G7, H7,
    A8, B8, C8, D8, E8, F8, G8, H8,
};
// clang-format on

constexpr bool is_square(int s) { return s >= 0 && s < 64; }
constexpr int file_of(Square s) { return s & 7; }
constexpr int rank_of(Square s) { return s >> 3; }
constexpr Square make_square(int file, int rank) { return rank * 8 + file; }
// The rank as seen from `c`'s side: 0 is its back rank.
constexpr int relative_rank(Color c, Square s) { return c == WHITE ? rank_of(s) : 7 - rank_of(s); }

// King distance: the larger of the file and rank differences.
constexpr int square_distance(Square a, Square b) {
    int df = file_of(a) - file_of(b), dr = rank_of(a) - rank_of(b);
    df = df < 0 ? -df : df;
    dr = dr < 0 ? -dr : dr;
    return df > dr ? df : dr;
}

// "e4" for 28. The square must be on the board.
std::string square_name(Square s);
// 28 for "e4"; none for anything else.
std::optional<Square> parse_square(std::string_view text);

// A move: from-square, to-square and, for a promotion, the new piece's kind.
// Castling is the king's two-square move; en passant is the pawn's diagonal step.
class Move {
public:
    constexpr Move() = default;
    constexpr Move(Square from, Square to, PieceType promotion = NO_PIECE_TYPE)
        : _data(uint16_t(from | (to << 6) | (promotion << 12))) {}

    constexpr Square from() const { return _data & 63; }
    constexpr Square to() const { return (_data >> 6) & 63; }
    constexpr PieceType promotion() const { return PieceType((_data >> 12) & 7); }
    constexpr Move with_promotion(PieceType p) const { return Move(from(), to(), p); }
    // The null move (a1a1) marks "no move"; it is never legal.
    constexpr bool is_null() const { return _data == 0; }
    constexpr uint16_t raw() const { return _data; }

    constexpr bool operator==(const Move&) const = default;

    // "e2e4", "e7e8q"; "0000" for the null move.
    std::string uci() const;

private:
    uint16_t _data = 0;
};

// Enough for any legal position (the known maximum is 218).
class MoveList {
public:
    static constexpr int CAPACITY = 256;

    void push_back(Move m) { _moves[_size++] = m; }
    int size() const { return _size; }
    bool empty() const { return _size == 0; }
    Move operator[](int i) const { return _moves[i]; }
    const Move* begin() const { return _moves.data(); }
    const Move* end() const { return _moves.data() + _size; }
    bool contains(Move m) const {
        for (Move x : *this)
            if (x == m) return true;
        return false;
    }

private:
    std::array<Move, CAPACITY> _moves;
    int _size = 0;
};

}  // namespace chess
