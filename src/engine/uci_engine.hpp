// A UCI engine running as a child process: handshake, options, timed searches and quit.
// Every wait is bounded. A failure that leaves the exchange out of step (the engine ended, a
// time-out, unreadable output) ends the process: every later call then fails at once.
#pragma once

#include <chrono>
#include <optional>
#include <stop_token>
#include <string>

#include "engine/uci_protocol.hpp"
#include "sys/child_process.hpp"

namespace uci {

using sys::ChildProcess;
using sys::Clock;
using sys::ProcessError;

// Any failure of the engine or of the exchange; what() is the text shown to the player.
class EngineError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct Timeouts {
    // From the start of the process to "uciok" and then "readyok".
    std::chrono::milliseconds handshake{5000};
    // For "readyok" after setting an option.
    std::chrono::milliseconds reply{2000};
    // Allowed beyond the move time for "bestmove".
    std::chrono::milliseconds search_margin{1500};
    // For the process to end after "quit".
    std::chrono::milliseconds quit_grace{500};
};

struct SearchResult {
    std::optional<Score> score;  // the last score reported during the search, if any
    std::string best_move;       // the move text of the "bestmove" line ("(none)" included)
    std::string pv_move;         // the first move of the main line that came with `score`, if any
    // In a search on two lines or more (option "MultiPV"): the last score of the second line. The
    // engine reports every line at the end of each iteration, so it goes with `score`.
    std::optional<Score> second_score;
    bool stopped = false;        // cut short by the stop flag: the answer is not the search's own
};

class UciEngine {
  public:
    // Starts `command` (a name looked up on PATH, or a path) and completes the handshake
    // ("uci" ... "uciok", "isready" ... "readyok"). Throws EngineError, leaving no process behind.
    explicit UciEngine(const std::string& command, Timeouts timeouts = {});
    // Ends the engine if quit() has not.
    ~UciEngine();

    UciEngine(const UciEngine&) = delete;
    UciEngine& operator=(const UciEngine&) = delete;

    pid_t pid() const { return _process.pid(); }

    // "setoption name <name> value <value>", confirmed by "isready" ... "readyok".
    void set_option(const std::string& name, const std::string& value);

    // Sends `position_line` (a full "position ..." command) and "go movetime <movetime_ms>", then
    // waits for "bestmove" until the move time plus the margin. Output that came before is dropped.
    // When a stop is requested on `stop` during the search (from another thread), the engine is
    // sent "stop", its "bestmove" is read, and "isready" ... "readyok" puts the exchange back in
    // step before the result comes back marked `stopped`.
    SearchResult search(const std::string& position_line, int movetime_ms, std::stop_token stop = {});

    // Sends "quit" and waits a short while for the engine to end, then ends it. Never throws.
    void quit();

  private:
    void _send(const std::string& command, Clock::time_point deadline);
    // Reads lines until one is `word` alone; other lines are dropped.
    void _wait_for(std::string_view word, Clock::time_point deadline);
    std::string _read_line(Clock::time_point deadline, std::string_view awaited);
    // The next line, or none when `until` passes first (before the deadline of the exchange).
    std::optional<std::string> _poll_line(Clock::time_point until);
    [[noreturn]] void _fail(const std::string& what);

    ChildProcess _process;
    Timeouts _timeouts;
};

}  // namespace uci
