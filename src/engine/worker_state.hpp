// What the engine worker's thread and the channels share, under one lock: the queue of requests,
// the answers waiting to be taken, the search in progress and what is known of the engine. Only
// the worker and its channels use it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/analyzer.hpp"
#include "engine/engine_channel.hpp"

namespace engine {

struct Job {
    enum Kind { REQUEST, SKILL } kind = REQUEST;
    std::uint64_t id = 0;
    std::uint64_t channel = 0;  // the channel that asked; 0 for a skill level
    Ask ask = Ask::EVALUATION;
    chess::Position position;
    double limit_seconds = 0.1;
    int level = 0;
    bool background = false;
};

// A job taken by the thread, with the token that stops its search.
struct Turn {
    Job job;
    std::stop_token stop;
};

class WorkerState {
  public:
    explicit WorkerState(std::function<void()> wake) : _wake(std::move(wake)) {}

    // The channels' side (see EngineChannel).
    std::uint64_t open_channel();
    std::uint64_t ask(std::uint64_t channel, Ask ask, const chess::Position& position, double limit_seconds,
                      Priority priority);
    void cancel(std::uint64_t channel);
    std::vector<EngineAnswer> take(std::uint64_t channel);

    // The worker's callers' side (see EngineWorker).
    void set_skill_level(int level);
    std::optional<bool> has_engine() const;
    bool idle() const;
    bool wait_for_answers(std::chrono::milliseconds timeout);
    int engine_pid() const;
    std::string engine_path() const;
    // Drops everything asked and answered, stops the search and tells the thread to end; false
    // when that was done already.
    bool begin_quit();

    // The thread's side: what it learnt of the engine at start-up; the next job (none once
    // quitting); and the end of that job with its answer (none for
    // a skill level), which is kept for its channel, queued again when it gave way to an urgent
    // request, or dropped when its channel cancelled it or the worker is quitting.
    void started(const Analyzer& analyzer);
    std::optional<Turn> next_job();
    void finish(Job job, std::optional<EngineAnswer> answer);

  private:
    struct Running {
        std::uint64_t channel = 0;
        bool background = false;
        bool preempted = false;  // stopped to run again after an urgent request
        bool dropped = false;    // stopped by its channel's cancel
    };
    struct Ready {
        std::uint64_t channel = 0;
        EngineAnswer answer;
    };

    // Queues `job` before the first background job (after every other). Under the lock.
    void _queue_before_background(Job job);

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _jobs;
    std::vector<Ready> _answers;
    std::optional<Running> _running;
    std::stop_source _stop;  // a new one for each job
    std::uint64_t _next_id = 1;
    std::uint64_t _next_channel = 1;
    bool _quitting = false;
    std::optional<bool> _has_engine;
    int _engine_pid = -1;
    std::string _engine_path;
    const std::function<void()> _wake;
};

}  // namespace engine
