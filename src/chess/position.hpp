// A chess position with the stack of moves played on it.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "chess/bitboard.hpp"
#include "chess/types.hpp"

namespace chess {

// A FEN that cannot be read; what() says what is wrong with it.
class FenError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

enum CastlingRight : uint8_t {
    NO_CASTLING = 0,
    WHITE_OO = 1,
    WHITE_OOO = 2,
    BLACK_OO = 4,
    BLACK_OOO = 8,
    ALL_CASTLING = 15,
};

inline constexpr const char* STARTING_FEN = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

enum class Termination {
    CHECKMATE,
    STALEMATE,
    INSUFFICIENT_MATERIAL,
    SEVENTYFIVE_MOVES,
    FIVEFOLD_REPETITION
};

struct Outcome {
    Termination termination;
    std::optional<Color> winner;  // none for a draw
};

// The placement and state of one position, without history. Copied whole on every move:
// it is small, and copy-make keeps take-back trivial and exact.
struct Board {
    Bitboard by_type[7] = {};  // index 0 holds every occupied square
    Bitboard by_color[2] = {};
    uint8_t mailbox[64] = {};  // 0 = empty, else type | color << 3
    Color side = WHITE;
    uint8_t castling = NO_CASTLING;
    Square ep_square = NO_SQUARE;
    int halfmove_clock = 0;
    int fullmove_number = 1;
    uint64_t key = 0;  // Zobrist hash: placement, side, rights and a usable en-passant square

    Bitboard occupied() const { return by_type[0]; }
    Bitboard pieces(PieceType t) const { return by_type[t]; }
    Bitboard pieces(Color c) const { return by_color[c]; }
    Bitboard pieces(Color c, PieceType t) const { return by_color[c] & by_type[t]; }
    Square king_square(Color c) const {
        Bitboard k = pieces(c, KING);
        return k ? lsb(k) : NO_SQUARE;
    }

    void put(Square s, Piece p);
    void remove(Square s);
    Bitboard attackers_to(Square s, Bitboard occupied) const;
    // Pieces of the side to move that give check to nothing: empty when it has no king.
    Bitboard checkers() const;
    void generate_legal(MoveList& out) const;
    // Plays a move known to be legal (or at least pseudo-legal) for this board.
    void make(Move m);
    void recompute_key();
    // A pawn of the side to move can legally take en passant: only then does the en-passant
    // square count in the hash and the FEN.
    bool ep_capture_possible() const;
};

class Position {
  public:
    // The standard starting position.
    Position();
    // Throws FenError when the text is not a well-formed FEN.
    static Position from_fen(std::string_view fen);
    // Reads a FEN without throwing; on failure gives none and, when asked, the reason.
    static std::optional<Position> try_from_fen(std::string_view fen, std::string* error = nullptr);
    // No pieces, White to move, no castling rights, no en-passant square.
    static Position empty();

    std::string fen() const;

    // Placement. Changing the placement by hand clears the move stack.
    std::optional<Piece> piece_at(Square s) const;
    void set_piece_at(Square s, Piece p);
    void remove_piece_at(Square s);
    Bitboard pieces(Color c, PieceType t) const { return _board.pieces(c, t); }
    Bitboard pieces(Color c) const { return _board.pieces(c); }
    Bitboard occupied() const { return _board.occupied(); }
    std::optional<Square> king(Color c) const;
    bool has_any_king() const { return _board.pieces(KING) != 0; }

    Color turn() const { return _board.side; }
    void set_turn(Color c);
    uint8_t castling_rights() const { return _board.castling; }
    // Rights that the placement does not allow (king or rook off its square) are dropped.
    void set_castling_rights(uint8_t rights);
    std::optional<Square> ep_square() const;
    void set_ep_square(std::optional<Square> s);
    int halfmove_clock() const { return _board.halfmove_clock; }
    int fullmove_number() const { return _board.fullmove_number; }

    // Moves.
    MoveList legal_moves() const;
    bool is_legal(Move m) const;
    // Reads UCI text ("e2e4", "e7e8q") and gives the matching legal move, or none.
    std::optional<Move> parse_uci(std::string_view text) const;
    // Plays a move; gives false, changing nothing, when it is not legal.
    bool push(Move m);
    // Takes back the last move; gives the null move when there is none.
    Move pop();
    std::optional<Move> peek() const;
    const std::vector<Move>& move_stack() const { return _moves; }
    // The position the move stack starts from, with an empty stack.
    Position root() const;

    // SAN of a legal move in this position, with "+" and "#".
    std::string san(Move m) const;
    // Reads SAN ("Nf3", "exd5", "e8=Q+", "O-O") and gives the matching legal move, or none.
    std::optional<Move> parse_san(std::string_view text) const;

    // State.
    bool is_check() const { return _board.checkers() != 0; }
    bool is_checkmate() const;
    bool is_stalemate() const;
    bool is_insufficient_material() const;
    bool has_insufficient_material(Color c) const;
    bool is_seventyfive_moves() const;
    bool is_fivefold_repetition() const;
    // True when the current position has occurred `count` times or more in the move stack.
    bool is_repetition(int count) const;
    bool is_game_over() const { return outcome().has_value(); }
    std::optional<Outcome> outcome() const;

    // Pieces of colour `c` that attack square `s`.
    Bitboard attackers(Color c, Square s) const { return _board.attackers_to(s, occupied()) & pieces(c); }
    bool is_attacked_by(Color c, Square s) const { return attackers(c, s) != 0; }

    // A position the engine can be trusted with: one king a side, no pawn on the first or last
    // rank, the side not to move not in check. Gives the reason when asked.
    bool is_valid(std::string* reason = nullptr) const;

    uint64_t key() const { return _board.key; }
    const Board& board() const { return _board; }

  private:
    explicit Position(const Board& b) : _board(b) {}
    void _placement_changed();

    Board _board;
    std::vector<Board> _previous;  // the board before each move of _moves
    std::vector<Move> _moves;
};

}  // namespace chess
