// Standard Algebraic Notation in and out. Incoming text is always matched against the legal moves.
#include "chess/position.hpp"

namespace chess {

namespace {

// Indexed by PieceType: the leading blank fills NO_PIECE_TYPE, so KNIGHT (2) gives 'N'. parse_san
// searches the same string to turn a letter back into its type, so the order must follow the enum.
constexpr char PIECE_LETTERS[] = " PNBRQK";

// An ordinary king step changes the square number by 1, 7, 8 or 9, so a difference of 2 (e1 = 4 to
// g1 = 6) can only be castling. The board must be the one before the move, as the mover is read
// from its from-square.
bool is_castling(const Board& b, Move m) {
    return (b.mailbox[m.from()] & 7) == KING && (m.to() - m.from() == 2 || m.from() - m.to() == 2);
}

bool is_capture(const Board& b, Move m) {
    if (b.mailbox[m.to()]) return true;
    // En passant lands on an empty square, so a pawn that changes file counts as capturing too.
    return (b.mailbox[m.from()] & 7) == PAWN && file_of(m.from()) != file_of(m.to());
}

}  // namespace

std::string Position::san(Move m) const {
    const Board& b = _board;
    const PieceType type = PieceType(b.mailbox[m.from()] & 7);
    std::string out;
    if (is_castling(b, m)) {
        out = m.to() > m.from() ? "O-O" : "O-O-O";
    } else if (type == PAWN) {
        if (is_capture(b, m)) {
            out += char('a' + file_of(m.from()));
            out += 'x';
        }
        out += square_name(m.to());
        if (m.promotion() != NO_PIECE_TYPE) {
            out += '=';
            out += PIECE_LETTERS[m.promotion()];
        }
    } else {
        out += PIECE_LETTERS[type];
        // Disambiguate by file, then rank, then both, among same pieces reaching the same square.
        bool ambiguous = false, same_file = false, same_rank = false;
        // Going through legal moves means that a pinned twin, which cannot really reach the
        // square, forces no extra letter.
        for (Move other : legal_moves()) {
            if (other.to() != m.to() || other.from() == m.from() || (b.mailbox[other.from()] & 7) != type) continue;
            ambiguous = true;
            same_file |= file_of(other.from()) == file_of(m.from());
            same_rank |= rank_of(other.from()) == rank_of(m.from());
        }
        if (ambiguous) {
            // The file is preferred even when the rank would also do: knights on b1 and f3 heading
            // for d2 give "Nbd2". Rooks on a1 and a5 heading for a3 share the file, so the rank is
            // used: "R1a3".
            if (!same_file) out += char('a' + file_of(m.from()));
            else if (!same_rank) out += char('1' + rank_of(m.from()));
            else out += square_name(m.from());
        }
        if (is_capture(b, m)) out += 'x';
        out += square_name(m.to());
    }

    // Played on a copy, since this method is const. The check test comes first, so stalemate,
    // which also leaves no replies, gets no mark.
    Board after = b;
    after.make(m);
    if (after.checkers()) {
        MoveList replies;
        after.generate_legal(replies);
        out += replies.empty() ? '#' : '+';
    }
    return out;
}

std::optional<Move> Position::parse_san(std::string_view text) const {
    // Annotations and check marks carry no information about the move itself.
    while (!text.empty() && std::string_view("+#!?").find(text.back()) != std::string_view::npos)
        text.remove_suffix(1);
    if (text.empty()) return std::nullopt;

    const MoveList moves = legal_moves();
    const Board& b = _board;

    if (text == "O-O" || text == "0-0" || text == "O-O-O" || text == "0-0-0") {
        const bool king_side = text.size() == 3;
        for (Move m : moves)
            if (is_castling(b, m) && (m.to() > m.from()) == king_side) return m;
        return std::nullopt;
    }

    PieceType type = PAWN;
    // Only capitals name a piece, so "bxc3" stays a pawn move from the b-file while "Bxc3" is a
    // bishop move.
    if (std::string_view("NBRQK").find(text.front()) != std::string_view::npos) {
        type = PieceType(std::string_view(PIECE_LETTERS).find(text.front()));
        text.remove_prefix(1);
    }

    PieceType promotion = NO_PIECE_TYPE;
    if (type == PAWN && text.size() >= 2) {
        char last = text.back();
        size_t at = std::string_view("NBRQ").find(last);
        if (at != std::string_view::npos) {
            // The search string follows the enum from KNIGHT on: 'Q' is found at 3, and 2 + 3 is
            // QUEEN. The '=' is optional, so "e8Q" reads like "e8=Q".
            promotion = PieceType(KNIGHT + at);
            text.remove_suffix(1);
            if (!text.empty() && text.back() == '=') text.remove_suffix(1);
        }
    }

    // Removing letters may leave too little, as with "N" alone; without this test, size() - 2
    // would wrap around and substr would throw.
    if (text.size() < 2) return std::nullopt;
    auto to = parse_square(text.substr(text.size() - 2));
    if (!to) return std::nullopt;
    text.remove_suffix(2);
    bool capture = false;
    if (!text.empty() && text.back() == 'x') {
        capture = true;
        text.remove_suffix(1);
    }

    // What is left names the origin: nothing, a file, a rank, or a whole square.
    int from_file = -1, from_rank = -1;
    if (text.size() > 2) return std::nullopt;
    for (char c : text) {
        if (c >= 'a' && c <= 'h' && from_file < 0) from_file = c - 'a';
        else if (c >= '1' && c <= '8' && from_rank < 0) from_rank = c - '1';
        else return std::nullopt;
    }

    std::optional<Move> found;
    for (Move m : moves) {
        if ((b.mailbox[m.from()] & 7) != type || m.to() != *to || m.promotion() != promotion) continue;
        // Castling is matched only by its own notation above, so "Kg1" never castles.
        if (is_castling(b, m)) continue;
        if (from_file >= 0 && file_of(m.from()) != from_file) continue;
        if (from_rank >= 0 && rank_of(m.from()) != from_rank) continue;
        // The 'x' must be right for a pawn but is not compared for pieces: "Nf3" and "Nxf3" find
        // the same move.
        if (type == PAWN && capture != is_capture(b, m)) continue;
        if (type == PAWN && !capture && from_file >= 0) continue;
        if (found) return std::nullopt;  // ambiguous
        found = m;
    }
    return found;
}

}  // namespace chess
