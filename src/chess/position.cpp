/*
 * Wraps a Board in a game history and answers questions about the rules. Moves enter through push,
 * which checks legality and saves the whole board, so pop can restore it without reversing the
 * move. The editing methods instead pass through one repair step that drops impossible rights,
 * rebuilds the hash and clears the history. The game-end tests combine the legal move list, the
 * material, the half-move clock and the hashes of the saved boards.
 */
#include "chess/position.hpp"

#include <algorithm>

namespace chess {

std::string square_name(Square s) { return {char('a' + file_of(s)), char('1' + rank_of(s))}; }

// Accepts lower-case file letters only, so "E4" gives no square.
std::optional<Square> parse_square(std::string_view text) {
    if (text.size() != 2 || text[0] < 'a' || text[0] > 'h' || text[1] < '1' || text[1] > '8') return std::nullopt;
    return make_square(text[0] - 'a', text[1] - '1');
}

std::string Move::uci() const {
    if (is_null()) return "0000";
    std::string s = square_name(from()) + square_name(to());
    // The piece is made black to get a lower-case letter, as in "e7e8q", whichever side promotes.
    if (promotion() != NO_PIECE_TYPE) s += Piece{promotion(), BLACK}.symbol();
    return s;
}

Position::Position() : Position(from_fen(STARTING_FEN)) {}

Position Position::empty() {
    Position p = from_fen("8/8/8/8/8/8/8/8 w - - 0 1");
    return p;
}

std::optional<Piece> Position::piece_at(Square s) const {
    if (!is_square(s)) return std::nullopt;
    uint8_t code = _board.mailbox[s];
    if (!code) return std::nullopt;
    return Piece{PieceType(code & 7), Color(code >> 3)};
}

std::optional<Square> Position::king(Color c) const {
    Square k = _board.king_square(c);
    return k == NO_SQUARE ? std::nullopt : std::optional<Square>(k);
}

// Every edit ends here, and so does from_fen. Since rights are tested against the current pieces
// and side, callers must place pieces and set the turn before setting castling rights or an
// en-passant square.
void Position::_placement_changed() {
    // Rights the placement no longer allows go, and so does an en-passant square without its pawn.
    Board& b = _board;
    auto has = [&b](Square s, Piece p) { return b.mailbox[s] == uint8_t(p.type | (p.color << 3)); };
    if (!has(E1, {KING, WHITE}) || !has(H1, {ROOK, WHITE})) b.castling &= ~WHITE_OO;
    if (!has(E1, {KING, WHITE}) || !has(A1, {ROOK, WHITE})) b.castling &= ~WHITE_OOO;
    if (!has(E8, {KING, BLACK}) || !has(H8, {ROOK, BLACK})) b.castling &= ~BLACK_OO;
    if (!has(E8, {KING, BLACK}) || !has(A8, {ROOK, BLACK})) b.castling &= ~BLACK_OOO;
    if (b.ep_square != NO_SQUARE) {
        const Color them = ~b.side;
        // For e6 (44) with White to move, the black pawn must be on e5 (36), and e7 (52), which it
        // has just left, must be empty.
        const Square pawn = b.ep_square + (them == WHITE ? 8 : -8);
        const Square origin = b.ep_square + (them == WHITE ? -8 : 8);
        bool ok = relative_rank(them, b.ep_square) == 2 && has(pawn, {PAWN, them}) && !b.mailbox[b.ep_square] &&
                  !b.mailbox[origin];
        if (!ok) b.ep_square = NO_SQUARE;
    }
    // Hashed after the repairs, because rights and en passant are part of the key. The saved
    // boards go because they no longer lead to this position.
    b.recompute_key();
    _previous.clear();
    _moves.clear();
}

// Bad squares and piece types are ignored before anything changes, so such a call keeps the
// history.
void Position::set_piece_at(Square s, Piece p) {
    if (!is_square(s) || p.type == NO_PIECE_TYPE || p.type > KING) return;
    _board.put(s, p);
    _placement_changed();
}

void Position::remove_piece_at(Square s) {
    if (!is_square(s)) return;
    _board.remove(s);
    _placement_changed();
}

// Changing the side also drops a stored en-passant square, as its rank no longer fits the new
// opponent.
void Position::set_turn(Color c) {
    _board.side = c;
    _placement_changed();
}

void Position::set_castling_rights(uint8_t rights) {
    _board.castling = rights & ALL_CASTLING;
    _placement_changed();
}

std::optional<Square> Position::ep_square() const {
    return _board.ep_square == NO_SQUARE ? std::nullopt : std::optional<Square>(_board.ep_square);
}

void Position::set_ep_square(std::optional<Square> s) {
    _board.ep_square = s && is_square(*s) ? *s : NO_SQUARE;
    _placement_changed();
}

MoveList Position::legal_moves() const {
    MoveList list;
    _board.generate_legal(list);
    return list;
}

// Generates the full move list on each call, so a loop over many moves is cheaper with one list
// from legal_moves.
bool Position::is_legal(Move m) const { return !m.is_null() && legal_moves().contains(m); }

// A move that reaches the last rank needs its letter: "e7e8" for a pawn matches none of the four
// generated promotions and gives nothing.
std::optional<Move> Position::parse_uci(std::string_view text) const {
    if (text.size() != 4 && text.size() != 5) return std::nullopt;
    auto from = parse_square(text.substr(0, 2));
    auto to = parse_square(text.substr(2, 2));
    if (!from || !to) return std::nullopt;
    PieceType promotion = NO_PIECE_TYPE;
    if (text.size() == 5) {
        auto p = Piece::from_symbol(text[4]);
        if (!p || p->color != BLACK || p->type == PAWN || p->type == KING) return std::nullopt;
        promotion = p->type;
    }
    Move m(*from, *to, promotion);
    if (!is_legal(m)) return std::nullopt;
    return m;
}

bool Position::push(Move m) {
    if (!is_legal(m)) return false;
    // Saved before the move is made, so each entry in _previous is the board from which the move
    // at the same index in _moves was played. pop relies on the two having equal length.
    _previous.push_back(_board);
    _moves.push_back(m);
    _board.make(m);
    return true;
}

Move Position::pop() {
    if (_moves.empty()) return Move();
    Move m = _moves.back();
    _moves.pop_back();
    _board = _previous.back();
    _previous.pop_back();
    return m;
}

std::optional<Move> Position::peek() const {
    return _moves.empty() ? std::nullopt : std::optional<Move>(_moves.back());
}

// The first saved board is the one before the first push. With no history, the copy is already the
// root.
Position Position::root() const {
    Position p = *this;
    if (!_previous.empty()) {
        p._board = _previous.front();
        p._previous.clear();
        p._moves.clear();
    }
    return p;
}

bool Position::is_checkmate() const { return is_check() && legal_moves().empty(); }
bool Position::is_stalemate() const { return !is_check() && legal_moves().empty(); }

// Tells whether side c lacks the material to mate, judged from piece counts and square colours
// without searching.
bool Position::has_insufficient_material(Color c) const {
    const Board& b = _board;
    const Bitboard own = b.pieces(c);
    if (own & (b.pieces(PAWN) | b.pieces(ROOK) | b.pieces(QUEEN))) return false;
    if (own & b.pieces(KNIGHT)) {
        // A lone knight mates only with the help of enemy pieces other than queens.
        return popcount(own) <= 2 && !(b.pieces(~c) & ~b.pieces(KING) & ~b.pieces(QUEEN));
    }
    if (own & b.pieces(BISHOP)) {
        // Bishops mate only when bishops of both square colours or other pieces are on the board.
        const Bitboard bishops = b.pieces(BISHOP);
        // The bishops of both sides count together: true when they all stand on squares of one
        // colour.
        const bool one_colour = !(bishops & DARK_SQUARES_BB) || !(bishops & LIGHT_SQUARES_BB);
        return one_colour && !b.pieces(PAWN) && !b.pieces(KNIGHT);
    }
    return true;
}

bool Position::is_insufficient_material() const {
    return has_insufficient_material(WHITE) && has_insufficient_material(BLACK);
}

// 150 half-moves are 75 by each side. A side without legal moves is excluded, so mate or stalemate
// takes precedence.
bool Position::is_seventyfive_moves() const { return _board.halfmove_clock >= 150 && !legal_moves().empty(); }

bool Position::is_repetition(int count) const {
    // Only positions since the last capture or pawn move can repeat.
    int seen = 1;
    // The clock can exceed the history after loading a FEN, so the shorter of the two limits the
    // search. The current position is already counted in seen.
    const int reach = std::min<int>(_board.halfmove_clock, int(_previous.size()));
    for (int i = 1; i <= reach && seen < count; ++i)
        if (_previous[_previous.size() - i].key == _board.key) ++seen;
    return seen >= count;
}

bool Position::is_fivefold_repetition() const { return is_repetition(5); }

// The order decides which ending is reported: a mate delivered on the 150th half-move still wins.
// The side to move is the one mated, so the winner is the other.
std::optional<Outcome> Position::outcome() const {
    const bool no_moves = legal_moves().empty();
    if (no_moves && is_check()) return Outcome{Termination::CHECKMATE, ~turn()};
    if (no_moves) return Outcome{Termination::STALEMATE, std::nullopt};
    if (is_insufficient_material()) return Outcome{Termination::INSUFFICIENT_MATERIAL, std::nullopt};
    if (_board.halfmove_clock >= 150) return Outcome{Termination::SEVENTYFIVE_MOVES, std::nullopt};
    if (is_fivefold_repetition()) return Outcome{Termination::FIVEFOLD_REPETITION, std::nullopt};
    return std::nullopt;
}

// Reports the first failed test and leaves reason untouched on success. The king counts come first
// because the check test needs a real king square.
bool Position::is_valid(std::string* reason) const {
    auto fail = [reason](const char* why) {
        if (reason) *reason = why;
        return false;
    };
    const Board& b = _board;
    if (popcount(b.pieces(WHITE, KING)) != 1) return fail("White must have exactly one king");
    if (popcount(b.pieces(BLACK, KING)) != 1) return fail("Black must have exactly one king");
    if (b.pieces(PAWN) & (RANK_1_BB | RANK_8_BB)) return fail("a pawn stands on the first or last rank");
    const Square their_king = b.king_square(~b.side);
    if (b.attackers_to(their_king, b.occupied()) & b.pieces(b.side))
        return fail("the side not to move is in check");
    return true;
}

}  // namespace chess
