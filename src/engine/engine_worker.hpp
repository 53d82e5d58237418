// The engine off the frame loop: one thread owns the analyzer (and so the engine process) and
// answers requests one at a time; the window asks and later takes the answers, never waiting.
//
// Each answer carries the position it was asked for, so the caller can drop one that comes back
// for a position no longer on the board. `cancel` drops every request still queued and every
// answer not yet taken, and stops the search in progress: nothing asked before it ever comes back.
//
// Background requests (the coach's evaluations of past positions, the analysis of a game under
// review) wait behind every other request and outlive `cancel`; an urgent request (the engine's
// move in a game) stops a background search in progress, which then runs again after it.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "chess/position.hpp"
#include "engine/analyzer.hpp"

namespace engine {

// What is asked of the engine about a position.
enum class Ask {
    EVALUATION,  // the evaluation bar's value, with the first move of the engine's main line
    BEST_MOVE,   // the engine's choice for the side to move (its reply, or the hint)
    // EVALUATION searched on the engine's two best moves at once, with the second one's
    // evaluation: whether the best move was the only good one (the coach's "!").
    TWO_BEST,
};

enum class Priority {
    NORMAL,      // in the order asked
    URGENT,      // as NORMAL, and a background search in progress gives way to it
    BACKGROUND,  // after every other request; kept by `cancel`
};

struct EngineAnswer {
    std::uint64_t id = 0;
    Ask ask = Ask::EVALUATION;
    chess::Position position;         // the position the request was made for
    // EVALUATION, TWO_BEST: the engine's verdict (none without an engine).
    Evaluation evaluation;
    // BEST_MOVE: a legal move of `position`, or none. EVALUATION, TWO_BEST: the first move of the
    // engine's main line (see Analysis), or none.
    std::optional<chess::Move> move;
    // TWO_BEST: the evaluation after the engine's second-best move (see Analysis), or none.
    Evaluation second;
    bool background = false;  // asked with Priority::BACKGROUND
};

class EngineWorker {
  public:
    using Factory = std::function<std::unique_ptr<Analyzer>()>;

    // Starts the thread, which builds the analyzer with `make` (engine discovery and handshake run
    // there, off the caller's thread). `wake`, when given, is called from the thread each time an
    // answer is ready, so that a caller asleep in its event wait can come back for it.
    explicit EngineWorker(Factory make, std::function<void()> wake = {});
    // Quits (see quit()).
    ~EngineWorker();

    EngineWorker(const EngineWorker&) = delete;
    EngineWorker& operator=(const EngineWorker&) = delete;

    // Queues a request with its search time (0.1 s for an evaluation and 0.5 s for a move by
    // default, as the analyzer's own calls, and 0.2 s for two lines, which share the search);
    // gives the id its answer will carry.
    std::uint64_t ask(Ask ask, const chess::Position& position, double limit_seconds,
                      Priority priority = Priority::NORMAL);
    std::uint64_t ask(Ask ask, const chess::Position& position, Priority priority = Priority::NORMAL);

    // Queues a new skill level; searches asked later run at it.
    void set_skill_level(int level);

    // Drops the queued requests and the answers not yet taken, and stops the search in progress;
    // its answer is dropped too. Queued skill levels and background requests (queued, running or
    // answered) are kept.
    void cancel();

    // The answers ready now, oldest first. Never waits.
    std::vector<EngineAnswer> take_answers();

    // Whether an engine runs: none until the thread has tried to start one.
    std::optional<bool> has_engine() const;

    // True when nothing is queued or running and no answer waits to be taken.
    bool idle() const;

    // Waits up to `timeout` until idle() holds or answers are ready; for tools and tests that
    // drive the window themselves. True when one of the two holds.
    bool wait_for_answers(std::chrono::milliseconds timeout);

    // Drops everything asked, stops the search, tells the engine to quit and joins the thread. The
    // wait is bounded by the engine's own time-outs. Safe to call more than once.
    void quit();

    // The process id of the engine, or -1 (for tests that make the engine die).
    int engine_pid() const;
    // The command that started the engine (see Analyzer::engine_path), once start-up has ended.
    std::string engine_path() const;

  private:
    struct Job {
        enum Kind { REQUEST, SKILL } kind = REQUEST;
        std::uint64_t id = 0;
        Ask ask = Ask::EVALUATION;
        chess::Position position;
        double limit_seconds = 0.1;
        int level = 0;
        bool background = false;
    };

    // Queues `job` before the first background job (after every other). Under the lock.
    void _queue_before_background(Job job);

    void _run(Factory make);
    EngineAnswer _answer(Analyzer& analyzer, const Job& job, std::stop_token stop);

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _jobs;
    std::vector<EngineAnswer> _answers;
    std::uint64_t _next_id = 1;
    bool _running = false;   // a job is being worked on
    bool _running_background = false;
    bool _preempted = false;  // the background search in progress is stopped to run again later
    bool _quitting = false;
    std::optional<bool> _has_engine;
    int _engine_pid = -1;
    std::string _engine_path;
    std::stop_source _stop;  // cuts the search in progress short; a new one for each job
    std::function<void()> _wake;
    std::thread _thread;
};

}  // namespace engine
