// Stockfish's evaluations of the opening lines' final positions: the engine's "info" lines read,
// the evaluations file (fen, depth, score from White's side, first plies of the main line) read
// and written, and a bounded engine session that searches one position to a fixed depth.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chess/position.hpp"
#include "sys/child_process.hpp"

namespace line_eval {

// How many plies of the main line the file keeps.
inline constexpr size_t PV_PLIES = 8;

// A score from White's point of view, written "cp 35", "mate 3" (White mates) or "mate -2".
struct Score {
    bool mate = false;
    int value = 0;

    bool operator==(const Score&) const = default;
};

std::string to_text(const Score& score);
std::optional<Score> score_from_text(std::string_view text);

// What an exact "info" line of the main line says: its depth, its score from the side to move's
// point of view (as the engine reports it) and its main line.
struct Info {
    int depth = 0;
    Score score;
    std::vector<std::string> pv;
};

// The info line's depth, score and main line, or none when it is not an info line with a score,
// when the score is only a bound (lowerbound, upperbound: the search failed high or low and will
// say the true score later), or when it belongs to a secondary line (multipv 2 and over).
std::optional<Info> parse_info(std::string_view line);

// The engine's score (side to move's point of view) seen from White's side.
Score white_point_of_view(const Score& score, chess::Color side_to_move);

struct Row {
    std::string fen;
    int depth = 0;
    Score score;  // from White's point of view
    std::vector<std::string> pv;

    bool operator==(const Row&) const = default;
};

// Rows by FEN: the map's order is the file's (byte order of the FEN).
using Rows = std::map<std::string, Row>;

// Reads the file's text. A malformed row (field count, FEN, depth, score, move text) is left out
// and described in `problems` ("line 12: ..."); when a FEN appears twice the deeper row is kept.
Rows parse_rows(std::string_view text, std::vector<std::string>& problems);

// The file's text: one line per row, in FEN order, fields separated by tabs.
std::string format_rows(const Rows& rows);

// True when `rows` has no row for `fen` searched to `depth` or more.
bool needs_evaluation(const Rows& rows, const std::string& fen, int depth);

// Any failure of the engine: it did not start, ended, stayed silent past a deadline or said
// something that cannot be read.
class EngineError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One engine process, set up for repeatable searches (one thread, a fixed hash, one line), its
// hash cleared before every position. Every read has a deadline.
class Engine {
  public:
    explicit Engine(const std::string& command, std::chrono::seconds search_timeout = std::chrono::seconds(600));
    ~Engine();

    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Searches `fen` to `depth` and gives its row. Throws EngineError.
    Row evaluate(const std::string& fen, int depth);

  private:
    void _send(const std::string& command);
    void _wait_for(std::string_view word, std::chrono::milliseconds within);
    std::string _read_line(sys::Clock::time_point deadline);

    sys::ChildProcess _process;
    std::chrono::seconds _search_timeout;
};

}  // namespace line_eval
