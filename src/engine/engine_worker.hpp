// The engine off the frame loop: one thread owns the analyzer (and so the engine process) and
// answers requests one at a time; each consumer asks through its own channel (see
// engine_channel.hpp) and later takes its answers, never waiting.
//
// Each answer carries the position it was asked for, so the caller can drop one that comes back
// for a position no longer on the board. Requests run in the order asked, skill levels among
// them; background requests (the coach's evaluations of past positions, the analysis of a game
// under review) wait behind every other request, and an urgent request (the engine's move in a
// game) stops a background search in progress, which then runs again after it.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/analyzer.hpp"
#include "engine/engine_channel.hpp"

namespace engine {

class EngineWorker {
  public:
    using Factory = std::function<std::unique_ptr<Analyzer>()>;

    // Starts the thread, which builds the analyzer with `make` (engine discovery and handshake run
    // there, off the caller's thread); without one (none made, or `make` threw) every request is
    // answered as without an engine. `wake`, when given, is called from the thread each time an
    // answer is ready, so that a caller asleep in its event wait can come back for it.
    explicit EngineWorker(Factory make, std::function<void()> wake = {});
    // Quits (see quit()).
    ~EngineWorker();

    EngineWorker(const EngineWorker&) = delete;
    EngineWorker& operator=(const EngineWorker&) = delete;

    // A new channel, with no request and no answer yet.
    EngineChannel open_channel();

    // Queues a new skill level; searches asked later run at it.
    void set_skill_level(int level);

    // Whether an engine runs: none until the thread has tried to start one.
    std::optional<bool> has_engine() const;

    // True when nothing is queued or running and no answer waits to be taken on any channel.
    bool idle() const;

    // Waits up to `timeout` until idle() holds or answers are ready on some channel; for tools and
    // tests that drive the window themselves. True when one of the two holds.
    bool wait_for_answers(std::chrono::milliseconds timeout);

    // Drops everything asked on every channel, stops the search, tells the engine to quit and joins
    // the thread. The wait is bounded by the engine's own time-outs. Safe to call more than once.
    void quit();

    // The process id of the engine, or -1 (for tests that make the engine die).
    int engine_pid() const;
    // The command that started the engine (see Analyzer::engine_path), once start-up has ended.
    std::string engine_path() const;

  private:
    std::shared_ptr<WorkerState> _state;
    std::thread _thread;
};

}  // namespace engine
