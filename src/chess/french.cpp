#include "chess/french.hpp"

namespace chess {

namespace {

// English SAN letter and its French letter, for the five pieces that have one.
constexpr std::pair<char, char> LETTERS[] = {{'K', 'R'}, {'Q', 'D'}, {'R', 'T'}, {'B', 'F'}, {'N', 'C'}};

char french_letter(char english) {
    for (auto [en, fr] : LETTERS)
        if (en == english) return fr;
    return english;
}

}  // namespace

std::string french_from_san(std::string_view san) {
    std::string out(san);
    size_t start = out.find_first_not_of('.');
    if (start == std::string::npos) return out;
    // The letter that names the moving piece; castling's O stays.
    out[start] = french_letter(out[start]);
    // The letter of the piece a pawn becomes.
    size_t eq = out.find('=', start);
    if (eq != std::string::npos && eq + 1 < out.size()) out[eq + 1] = french_letter(out[eq + 1]);
    return out;
}

std::string to_french(const Position& pos, Move m) {
    return french_from_san(pos.san(m));
}

std::string numbered_french(const Position& pos, Move m) {
    return std::to_string(pos.fullmove_number()) + (pos.turn() == WHITE ? "." : "...") + to_french(pos, m);
}

std::string numbered_line(Position start, const std::vector<Move>& moves) {
    std::string line;
    for (Move m : moves) {
        if (!start.is_legal(m)) break;
        if (!line.empty()) line += ' ';
        // Black's move takes its number only when it opens the line.
        line += start.turn() == WHITE || line.empty() ? numbered_french(start, m) : to_french(start, m);
        start.push(m);
    }
    return line;
}

}  // namespace chess
