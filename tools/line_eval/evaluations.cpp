/*
 * Gets chess evaluations from a UCI engine and keeps them as text, one position per line with
 * tab-separated fields. Engine talks to a child process in lines: its constructor completes the
 * handshake, then evaluate sends one position and feeds the replies to parse_info until the engine
 * names its move. UCI scores are from the side to move, so evaluate turns them to White's view
 * before they enter a Row. parse_rows and format_rows convert between that text and a table keyed
 * by FEN, and needs_evaluation checks the table for a deep enough result.
 */
#include "line_eval/evaluations.hpp"

#include <charconv>

namespace line_eval {
namespace {

// Runs of separators count as one, and tabs and carriage returns always separate, so "cp  35\r"
// gives "cp" and "35". The words are views into the line, whose text must outlive them.
std::vector<std::string_view> words_of(std::string_view line, char separator = ' ') {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == separator || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != separator && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

std::optional<int> int_of(std::string_view word) {
    int value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be a number that fits an int: "12x" stops short of the end, and an
    // overflowing value sets ec. A leading minus is accepted, a leading plus is not.
    if (word.empty() || ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

// UCI move text: two squares and, for a promotion, the piece's letter.
bool is_uci_move(std::string_view text) {
    auto square = [&](size_t i) {
        return text[i] >= 'a' && text[i] <= 'h' && text[i + 1] >= '1' && text[i + 1] <= '8';
    };
    // The length is tested first because square(2) reads up to text[3]. Only the shape is checked,
    // not legality: "e7e8q" passes, while "0000" and "e7e8Q" fail.
    if (text.size() != 4 && text.size() != 5) return false;
    if (!square(0) || !square(2)) return false;
    return text.size() == 4 || std::string_view("nbrq").find(text[4]) != std::string_view::npos;
}

// Unlike words_of, this keeps empty fields, so a missing value can't shift the later ones:
// "a\t\tb" gives three fields, the middle one empty.
std::vector<std::string_view> split_tabs(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (;;) {
        size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

}  // namespace

std::string to_text(const Score& score) {
    return (score.mate ? "mate " : "cp ") + std::to_string(score.value);
}

std::optional<Score> score_from_text(std::string_view text) {
    auto words = words_of(text);
    if (words.size() != 2 || (words[0] != "cp" && words[0] != "mate")) return std::nullopt;
    auto value = int_of(words[1]);
    if (!value) return std::nullopt;
    return Score{words[0] == "mate", *value};
}

// Reads "info depth 12 score cp 35 pv e2e4 e7e5" as depth 12, cp 35 and two moves. Words it
// doesn't know are skipped one by one. Depth and score are required, but a line without a pv still
// yields an Info with no moves.
std::optional<Info> parse_info(std::string_view line) {
    auto words = words_of(line);
    if (words.empty() || words[0] != "info") return std::nullopt;
    Info info;
    bool has_depth = false, has_score = false;
    for (size_t i = 1; i < words.size(); ++i) {
        std::string_view word = words[i];
        // The rest of the line is free text.
        if (word == "string") break;
        // A bound only limits the score, so the whole line is refused and evaluate keeps the last
        // exact one.
        if (word == "lowerbound" || word == "upperbound") return std::nullopt;
        if (word == "multipv" && i + 1 < words.size()) {
            // An unreadable number is an empty optional, which also differs from 1, so that line
            // is refused too.
            if (int_of(words[++i]) != 1) return std::nullopt;
        } else if (word == "depth" && i + 1 < words.size()) {
            auto depth = int_of(words[++i]);
            if (!depth) return std::nullopt;
            info.depth = *depth;
            has_depth = true;
        } else if (word == "score" && i + 2 < words.size()) {
            auto value = int_of(words[i + 2]);
            if (!value || (words[i + 1] != "cp" && words[i + 1] != "mate")) return std::nullopt;
            info.score = Score{words[i + 1] == "mate", *value};
            has_score = true;
            i += 2;
        } else if (word == "pv") {
            // The main line runs to the end of the line.
            for (++i; i < words.size(); ++i) {
                if (!is_uci_move(words[i])) return std::nullopt;
                info.pv.emplace_back(words[i]);
            }
        }
    }
    if (!has_depth || !has_score) return std::nullopt;
    return info;
}

Score white_point_of_view(const Score& score, chess::Color side_to_move) {
    // Mate distances change sign as well: with Black to move, "mate 3" becomes "mate -3".
    return side_to_move == chess::WHITE ? score : Score{score.mate, -score.value};
}

// A bad line is reported and skipped without stopping the rest. Blank lines pass silently but
// still count, so the reported numbers match the text.
Rows parse_rows(std::string_view text, std::vector<std::string>& problems) {
    Rows rows;
    size_t number = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline consumes all that remains, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        auto report = [&](const std::string& what) {
            problems.push_back("line " + std::to_string(number) + ": " + what);
        };
        auto fields = split_tabs(line);
        if (fields.size() != 4) {
            report(std::to_string(fields.size()) + " fields, 4 expected");
            continue;
        }
        Row row;
        row.fen = std::string(fields[0]);
        std::string error;
        // The position is parsed only as a check; the key stays the FEN exactly as written.
        if (!chess::Position::try_from_fen(row.fen, &error)) {
            report("bad FEN \"" + row.fen + "\": " + error);
            continue;
        }
        auto depth = int_of(fields[1]);
        if (!depth || *depth <= 0) {
            report("bad depth \"" + std::string(fields[1]) + "\"");
            continue;
        }
        row.depth = *depth;
        auto score = score_from_text(fields[2]);
        if (!score) {
            report("bad score \"" + std::string(fields[2]) + "\"");
            continue;
        }
        row.score = *score;
        bool moves_ok = true;
        // An empty last field gives no words and is accepted as an empty main line.
        for (auto move : words_of(fields[3])) {
            moves_ok = moves_ok && is_uci_move(move);
            row.pv.emplace_back(move);
        }
        if (!moves_ok) {
            report("bad move in \"" + std::string(fields[3]) + "\"");
            continue;
        }
        auto [it, inserted] = rows.try_emplace(row.fen, row);
        if (!inserted) {
            report("FEN seen twice, the deeper row kept");
            // At equal depth the first row stays: depths 20, 18, 20 keep the first.
            if (row.depth > it->second.depth) it->second = row;
        }
    }
    return rows;
}

std::string format_rows(const Rows& rows) {
    std::string text;
    for (const auto& [fen, row] : rows) {
        text += fen + '\t' + std::to_string(row.depth) + '\t' + to_text(row.score) + '\t';
        for (size_t i = 0; i < row.pv.size() && i < PV_PLIES; ++i) text += (i ? " " : "") + row.pv[i];
        text += '\n';
    }
    return text;
}

// A deeper result also serves: a row at depth 20 satisfies a request for 18 but not for 22.
bool needs_evaluation(const Rows& rows, const std::string& fen, int depth) {
    auto it = rows.find(fen);
    return it == rows.end() || it->second.depth < depth;
}

// The engine.

Engine::Engine(const std::string& command, std::chrono::seconds search_timeout) try
    : _process({command}), _search_timeout(search_timeout) {
    _send("uci");
    _wait_for("uciok", std::chrono::seconds(10));
    // Repeatable searches: one thread, a fixed hash, the main line alone.
    _send("setoption name Threads value 1");
    _send("setoption name Hash value 64");
    _send("setoption name MultiPV value 1");
    _send("isready");
    _wait_for("readyok", std::chrono::seconds(10));
} catch (const sys::ProcessError& e) {
    // The function's try block also covers the member initialisers, so a ProcessError from
    // constructing _process arrives here as well.
    throw EngineError(std::string("the engine cannot start: ") + e.what());
}

Engine::~Engine() {
    try {
        // A destructor must not throw, so a failed write is ignored and terminate still runs.
        _process.write("quit\n", sys::Clock::now() + std::chrono::milliseconds(500));
    } catch (const sys::ProcessError&) {
    }
    _process.terminate(std::chrono::milliseconds(500));
}

Row Engine::evaluate(const std::string& fen, int depth) {
    auto position = chess::Position::try_from_fen(fen);
    if (!position) throw EngineError("not a position: " + fen);
    // Checkmate and stalemate are refused before anything is sent.
    if (position->legal_moves().empty()) throw EngineError("no move to search in " + fen);
    // A cleared hash makes the search of a position the same whatever was searched before it.
    _send("ucinewgame");
    _send("isready");
    _wait_for("readyok", std::chrono::seconds(10));
    _send("position fen " + fen);
    _send("go depth " + std::to_string(depth));
    // One deadline covers the whole search, so a steady flow of info lines doesn't extend it.
    const auto deadline = sys::Clock::now() + _search_timeout;
    std::optional<Info> last;
    for (;;) {
        std::string line = _read_line(deadline);
        if (line.rfind("bestmove", 0) == 0) break;
        // Each usable line replaces the one before, so the last before bestmove counts.
        if (auto info = parse_info(line); info && !info->pv.empty()) last = std::move(info);
    }
    if (!last) throw EngineError("no score before bestmove for " + fen);
    // The depth stored is the one the engine reported with this score, not the one requested.
    Row row{fen, last->depth, white_point_of_view(last->score, position->turn()), std::move(last->pv)};
    if (row.pv.size() > PV_PLIES) row.pv.resize(PV_PLIES);
    return row;
}

void Engine::_send(const std::string& command) {
    try {
        _process.write(command + "\n", sys::Clock::now() + std::chrono::seconds(5));
    } catch (const sys::ProcessError& e) {
        throw EngineError(std::string("the engine does not read: ") + e.what());
    }
}

void Engine::_wait_for(std::string_view word, std::chrono::milliseconds within) {
    const auto deadline = sys::Clock::now() + within;
    // Only a line holding just this word ends the wait; others, such as the id and option lines
    // before "uciok", are dropped.
    while (words_of(_read_line(deadline)) != std::vector<std::string_view>{word}) {
    }
}

// Turns both a process error and a missed deadline into EngineError.
std::string Engine::_read_line(sys::Clock::time_point deadline) {
    std::optional<std::string> line;
    try {
        line = _process.read_line(deadline);
    } catch (const sys::ProcessError& e) {
        throw EngineError(std::string("the engine ended: ") + e.what());
    }
    if (!line) throw EngineError("the engine stayed silent past its deadline");
    return std::move(*line);
}

}  // namespace line_eval
