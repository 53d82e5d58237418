/*
 * Turns lines of engine output into typed values and builds the position line sent back. The
 * readers share one scheme: split_words cuts the line into views, the first word decides whether
 * the line is of the right kind, and anything malformed yields an empty optional.
 * parse_info_pv_move relies on parse_info_score to accept the line before it looks for a move. No
 * state is kept between calls, so lines may be read in any order.
 */
#include "engine/uci_protocol.hpp"

#include <charconv>

namespace uci {

namespace {

std::optional<int> parse_int(std::string_view word) {
    // std::from_chars takes a minus sign but no plus sign, so "+35" is stripped to "35" first.
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The number must use up the whole word: "12x" stops at the x and gives none.
    if (ec != std::errc() || end != word.data() + word.size() || word.empty()) return std::nullopt;
    return value;
}

}  // namespace

// The views point into `line`, so the caller's text must outlive them. Carriage returns count as
// blanks, which lets "readyok\r" still match as one word.
std::vector<std::string_view> split_words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

bool is_word_line(std::string_view line, std::string_view word) {
    auto words = split_words(line);
    return words.size() == 1 && words[0] == word;
}

std::optional<Score> parse_info_score(std::string_view line, int rank) {
    auto words = split_words(line);
    if (words.empty() || words[0] != "info") return std::nullopt;
    std::optional<Score> score;
    // A rank that fails to parse leaves this empty, and an empty optional equals no rank, so such
    // a line is refused below.
    std::optional<int> line_rank = 1;
    for (size_t i = 1; i < words.size(); ++i) {
        if (words[i] == "string") break;
        if (words[i] == "multipv" && i + 1 < words.size()) {
            line_rank = parse_int(words[i + 1]);
        } else if (words[i] == "score" && i + 2 < words.size()) {
            auto value = parse_int(words[i + 2]);
            if (!value) return std::nullopt;
            if (words[i + 1] == "cp") {
                score = Score{Score::CENTIPAWNS, *value};
            } else if (words[i + 1] == "mate") {
                score = Score{Score::MATE, *value};
            } else {
                return std::nullopt;
            }
            i += 2;
        }
    }
    // Compared after the loop because "multipv" may stand before or after the score.
    if (line_rank != rank) return std::nullopt;
    return score;
}

std::optional<std::string> parse_info_pv_move(std::string_view line, int rank) {
    if (!parse_info_score(line, rank)) return std::nullopt;
    auto words = split_words(line);
    // The bound leaves room for a word after "pv", so a line ending in "pv" gives none.
    for (size_t i = 1; i + 1 < words.size(); ++i) {
        if (words[i] == "string") break;
        if (words[i] == "pv") return std::string(words[i + 1]);
    }
    return std::nullopt;
}

std::optional<std::string> parse_bestmove(std::string_view line) {
    auto words = split_words(line);
    if (words.empty() || words[0] != "bestmove") return std::nullopt;
    return words.size() > 1 ? std::string(words[1]) : std::string();
}

bool names_no_move(std::string_view move_text) {
    return move_text == "(none)" || move_text == "0000";
}

std::string position_command(std::string_view fen, const std::vector<chess::Move>& moves) {
    std::string command = "position fen ";
    command += fen;
    if (!moves.empty()) {
        command += " moves";
        for (chess::Move m : moves) {
            command += ' ';
            command += m.uci();
        }
    }
    return command;
}

std::string position_command(const chess::Position& position) {
    // Walk back from the current board while the boards stay valid; `p` ends on the first board
    // of the line sent, and moves[start..] are the moves played from it.
    const std::vector<chess::Move>& moves = position.move_stack();
    // A copy is unwound, while `moves` still refers to the untouched stack of `position`. With
    // three moves and an invalid initial board, `start` falls to 1, the next pop reaches that
    // board, and moves[0] is pushed back: the FEN is the board after the first move, followed by
    // the last two moves.
    chess::Position p = position;
    size_t start = moves.size();
    while (start > 0) {
        p.pop();
        if (!p.is_valid()) {
            p.push(moves[start - 1]);
            break;
        }
        --start;
    }
    return position_command(p.fen(), std::vector<chess::Move>(moves.begin() + long(start), moves.end()));
}

}  // namespace uci
