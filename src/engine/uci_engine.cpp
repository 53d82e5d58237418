/*
 * Speaks the UCI text protocol with a child process: a command is written, then lines are read
 * until the awaited word arrives or a deadline passes. Deadlines are points in time, so the steps
 * that share one also share its budget. Read and write errors outside quit go through _fail, which
 * terminates the process before throwing, so a late reply cannot be taken for the answer to a
 * later command.
 */
#include "engine/uci_engine.hpp"

#include <algorithm>

namespace uci {

// The try covers the member initialisers too, so a ProcessError from starting the child also
// becomes an EngineError. One deadline serves both exchanges: if "uciok" takes 4 of the default 5
// seconds, "readyok" has 1 left.
UciEngine::UciEngine(const std::string& command, Timeouts timeouts) try
    : _process({command}), _timeouts(timeouts) {
    auto deadline = Clock::now() + _timeouts.handshake;
    _send("uci", deadline);
    _wait_for("uciok", deadline);
    _send("isready", deadline);
    _wait_for("readyok", deadline);
} catch (const ProcessError& e) {
    // The members are destroyed by now, the child process reaped with them.
    throw EngineError(e.what());
}

UciEngine::~UciEngine() {
    quit();
}

void UciEngine::set_option(const std::string& name, const std::string& value) {
    auto deadline = Clock::now() + _timeouts.reply;
    _send("setoption name " + name + " value " + value, deadline);
    _send("isready", deadline);
    _wait_for("readyok", deadline);
}

SearchResult UciEngine::search(const std::string& position_line, int movetime_ms, std::stop_token stop) {
    // How often a search that may be stopped looks at its token while the engine is silent.
    constexpr auto STOP_POLL = std::chrono::milliseconds(10);
    // Whatever the engine said out of turn is dropped, so that it cannot pass for this answer.
    _process.discard_pending();
    // With the default margin, a 100 ms search may take 1600 ms before it counts as failed.
    auto deadline = Clock::now() + std::chrono::milliseconds(movetime_ms) + _timeouts.search_margin;
    _send(position_line + "\ngo movetime " + std::to_string(movetime_ms), deadline);
    SearchResult result;
    for (;;) {
        const bool may_stop = stop.stop_possible() && !result.stopped;
        // Reads in short slices only while a stop can still come; the min keeps the last slice
        // within the deadline. Otherwise one read waits for the whole remaining time and throws
        // when it runs out.
        std::optional<std::string> line =
            may_stop ? _poll_line(std::min(deadline, Clock::now() + STOP_POLL)) : _read_line(deadline, "bestmove");
        // Testing may_stop again means "stop" is sent once. A line read in this same turn is still
        // handled below, so a "bestmove" that crosses the request is not lost.
        if (may_stop && stop.stop_requested()) {
            _send("stop", deadline);
            result.stopped = true;
            deadline = Clock::now() + _timeouts.reply;
        }
        if (!line) {
            // No line usually means that a slice ended, not the search; only the full deadline is
            // a failure.
            if (Clock::now() >= deadline) _fail("pas de réponse bestmove du moteur dans le délai");
            continue;
        }
        if (auto move = parse_bestmove(*line)) {
            result.best_move = std::move(*move);
            if (result.stopped) {
                // Nothing of the stopped search may be taken for the next one's answer.
                deadline = Clock::now() + _timeouts.reply;
                _send("isready", deadline);
                _wait_for("readyok", deadline);
            }
            return result;
        }
        if (auto score = parse_info_score(*line)) {
            result.score = score;
            // Replaced along with the score, by an empty string if need be, so the move never
            // belongs to an older score.
            result.pv_move = parse_info_pv_move(*line).value_or("");
        } else if (auto second = parse_info_score(*line, 2)) {
            result.second_score = second;
        }
    }
}

void UciEngine::quit() {
    if (!_process.is_open()) return;
    try {
        _process.write("quit\n", Clock::now() + _timeouts.quit_grace);
    } catch (const ProcessError&) {
    }
    // Runs even when the write failed, since the engine may have stopped reading its input.
    _process.terminate(_timeouts.quit_grace);
}

void UciEngine::_send(const std::string& command, Clock::time_point deadline) {
    try {
        _process.write(command + "\n", deadline);
    } catch (const ProcessError& e) {
        _fail(e.what());
    }
}

void UciEngine::_wait_for(std::string_view word, Clock::time_point deadline) {
    // The body is empty because _read_line throws at the deadline, which ends the loop if the word
    // never comes.
    while (!is_word_line(_read_line(deadline, word), word)) {
    }
}

std::string UciEngine::_read_line(Clock::time_point deadline, std::string_view awaited) {
    std::optional<std::string> line;
    try {
        line = _process.read_line(deadline);
    } catch (const ProcessError& e) {
        _fail(e.what());
    }
    if (!line) _fail("pas de réponse " + std::string(awaited) + " du moteur dans le délai");
    return std::move(*line);
}

std::optional<std::string> UciEngine::_poll_line(Clock::time_point until) {
    try {
        return _process.read_line(until);
    } catch (const ProcessError& e) {
        _fail(e.what());
    }
}

void UciEngine::_fail(const std::string& what) {
    _process.terminate(std::chrono::milliseconds(0));
    throw EngineError(what);
}

}  // namespace uci
