// Forsyth-Edwards Notation in and out.
#include <charconv>
#include <vector>

#include "chess/position.hpp"

namespace chess {

namespace {

// The views point into the caller's text and must not outlive it. Runs of spaces count as one
// separator, and spaces at either end give no empty field.
std::vector<std::string_view> split_fields(std::string_view fen) {
    std::vector<std::string_view> fields;
    size_t i = 0;
    while (i < fen.size()) {
        while (i < fen.size() && fen[i] == ' ') ++i;
        size_t j = i;
        while (j < fen.size() && fen[j] != ' ') ++j;
        if (j > i) fields.push_back(fen.substr(i, j - i));
        i = j;
    }
    return fields;
}

// Reads from rank 8 down, with file counting the squares filled so far. In "4P3" the digit brings
// file to 4, the pawn lands on the e-file and makes it 5, and the last digit completes 8.
void parse_placement(std::string_view text, Board& b) {
    int rank = 7, file = 0;
    bool last_was_digit = false;
    for (char c : text) {
        if (c == '/') {
            if (file != 8) throw FenError("rank " + std::to_string(rank + 1) + " does not have 8 squares");
            if (--rank < 0) throw FenError("the placement has more than 8 ranks");
            file = 0;
            last_was_digit = false;
        } else if (c >= '1' && c <= '8') {
            // Rejects a rank such as "44", although its digits add up to 8.
            if (last_was_digit) throw FenError("two digits in a row in the placement");
            file += c - '0';
            if (file > 8) throw FenError("rank " + std::to_string(rank + 1) + " has more than 8 squares");
            last_was_digit = true;
        } else if (auto p = Piece::from_symbol(c)) {
            // Tested before the piece is placed, since file 8 would make a square outside the
            // rank.
            if (file >= 8) throw FenError("rank " + std::to_string(rank + 1) + " has more than 8 squares");
            b.put(make_square(file++, rank), *p);
            last_was_digit = false;
        } else {
            throw FenError(std::string("unknown character '") + c + "' in the placement");
        }
    }
    // The loop checks a rank when it meets a slash, so the last rank and the number of ranks are
    // checked here.
    if (rank != 0) throw FenError("the placement has fewer than 8 ranks");
    if (file != 8) throw FenError("rank 1 does not have 8 squares");
}

// Letters may come in any order, but "-" is accepted only by itself: "K-" throws.
uint8_t parse_castling(std::string_view text) {
    if (text == "-") return NO_CASTLING;
    uint8_t rights = NO_CASTLING;
    for (char c : text) {
        uint8_t r = c == 'K' ? WHITE_OO : c == 'Q' ? WHITE_OOO : c == 'k' ? BLACK_OO : c == 'q' ? BLACK_OOO : 0;
        if (!r) throw FenError(std::string("unknown character '") + c + "' in the castling field");
        if (rights & r) throw FenError("the castling field repeats a right");
        rights |= r;
    }
    return rights;
}

int parse_counter(std::string_view text, const char* what, int minimum) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing characters, so "12x" fails instead of being read as 12.
    if (ec != std::errc() || end != text.data() + text.size() || value < minimum || value > 100000)
        throw FenError(std::string("bad ") + what + " '" + std::string(text) + "'");
    return value;
}

}  // namespace

// Throws FenError on the first bad field, so a caller never gets a half-read position. The two
// counters may be left out and default to 0 and 1.
Position Position::from_fen(std::string_view fen) {
    auto fields = split_fields(fen);
    if (fields.size() < 4 || fields.size() > 6)
        throw FenError("a FEN has 6 fields, this one has " + std::to_string(fields.size()));

    // Starts from an explicit Board because the default constructor itself calls from_fen and
    // would recurse without end.
    Position pos{Board{}};
    Board& b = pos._board;
    parse_placement(fields[0], b);

    if (fields[1] == "w") b.side = WHITE;
    else if (fields[1] == "b") b.side = BLACK;
    else throw FenError("the side to move must be 'w' or 'b', not '" + std::string(fields[1]) + "'");

    b.castling = parse_castling(fields[2]);

    if (fields[3] != "-") {
        auto ep = parse_square(fields[3]);
        // The square lies behind a pawn the opponent has just advanced two squares, so its rank
        // index is 5 when White is to move and 2 when Black is.
        if (!ep || rank_of(*ep) != (b.side == WHITE ? 5 : 2))
            throw FenError("bad en-passant square '" + std::string(fields[3]) + "'");
        b.ep_square = *ep;
    }

    b.halfmove_clock = fields.size() > 4 ? parse_counter(fields[4], "half-move clock", 0) : 0;
    b.fullmove_number = fields.size() > 5 ? parse_counter(fields[5], "move number", 0) : 1;
    // A move number of 0 is accepted and becomes 1.
    if (b.fullmove_number == 0) b.fullmove_number = 1;

    // Must come last: it checks castling and en passant against the finished placement, then
    // computes the full hash, of which put supplied just the piece part.
    pos._placement_changed();
    return pos;
}

// Turns a FenError into an empty result. The message is written only on failure and only if error
// is not null; other exceptions pass through.
std::optional<Position> Position::try_from_fen(std::string_view fen, std::string* error) {
    try {
        return from_fen(fen);
    } catch (const FenError& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::string Position::fen() const {
    const Board& b = _board;
    std::string out;
    for (int rank = 7; rank >= 0; --rank) {
        int empty = 0;
        for (int file = 0; file < 8; ++file) {
            auto p = piece_at(make_square(file, rank));
            if (!p) {
                ++empty;
                continue;
            }
            // A pending run of empty squares must be written before the piece that ends it, and
            // again at the end of the rank if it is still open.
            if (empty) out += char('0' + empty);
            empty = 0;
            out += p->symbol();
        }
        if (empty) out += char('0' + empty);
        if (rank) out += '/';
    }
    out += b.side == WHITE ? " w " : " b ";
    if (!b.castling) out += '-';
    if (b.castling & WHITE_OO) out += 'K';
    if (b.castling & WHITE_OOO) out += 'Q';
    if (b.castling & BLACK_OO) out += 'k';
    if (b.castling & BLACK_OOO) out += 'q';
    // The en-passant square is written only when a pawn could take there.
    const bool usable = b.ep_capture_possible();
    out += ' ';
    out += usable ? square_name(b.ep_square) : "-";
    out += ' ' + std::to_string(b.halfmove_clock) + ' ' + std::to_string(b.fullmove_number);
    return out;
}

}  // namespace chess
