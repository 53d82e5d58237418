/*
 * Passes work from the channels to one engine thread and answers back, with the shared fields
 * guarded by `_mutex`. A request enters `_jobs` through ask, next_job moves it out and records it
 * in `_running`, and finish files the answer in `_answers` until take collects it. A running
 * search is never removed from outside: ask and cancel mark `_running` and request a stop, and
 * finish later reads the marks to decide the job's fate. The thread must therefore pair each job
 * it gets with one finish before asking for the next.
 */
#include "engine/worker_state.hpp"

#include <algorithm>

namespace engine {

std::uint64_t WorkerState::open_channel() {
    std::lock_guard lock(_mutex);
    return _next_channel++;
}

// Keeps foreground jobs ahead of background ones and first come, first served among themselves:
// with A, B and background X queued, C goes in as A, B, C, X.
void WorkerState::_queue_before_background(Job job) {
    auto first_background =
        std::find_if(_jobs.begin(), _jobs.end(), [](const Job& j) { return j.background; });
    _jobs.insert(first_background, std::move(job));
}

std::uint64_t WorkerState::ask(std::uint64_t channel, Ask ask, const chess::Position& position,
                               double limit_seconds, Priority priority) {
    std::uint64_t id = 0;
    {
        std::lock_guard lock(_mutex);
        // Ids start at 1, so 0 tells the caller that nothing was queued.
        if (_quitting) return 0;
        Job job;
        job.id = id = _next_id++;
        job.channel = channel;
        job.ask = ask;
        job.position = position;
        job.limit_seconds = limit_seconds;
        job.background = priority == Priority::BACKGROUND;
        if (job.background) {
            _jobs.push_back(std::move(job));
        } else {
            _queue_before_background(std::move(job));
            // A dropped search is already stopping and must not come back, so it is not marked.
            // The urgent job joined the queue just above, behind earlier foreground jobs.
            if (priority == Priority::URGENT && _running && _running->background && !_running->dropped) {
                _running->preempted = true;
                _stop.request_stop();
            }
        }
    }
    _changed.notify_all();
    return id;
}

void WorkerState::cancel(std::uint64_t channel) {
    {
        std::lock_guard lock(_mutex);
        // Skill changes stay queued whatever the channel number, since they belong to no channel.
        std::erase_if(_jobs,
                      [&](const Job& job) { return job.kind == Job::REQUEST && job.channel == channel; });
        std::erase_if(_answers, [&](const Ready& ready) { return ready.channel == channel; });
        if (_running && _running->channel == channel && !_running->dropped) {
            // The thread still holds this job; the mark makes finish throw away whatever it
            // returns.
            _running->dropped = true;
            _stop.request_stop();
        }
    }
    _changed.notify_all();
}

std::vector<EngineAnswer> WorkerState::take(std::uint64_t channel) {
    std::vector<EngineAnswer> taken;
    {
        std::lock_guard lock(_mutex);
        // The stable partition keeps arrival order both in the answers taken and in those left for
        // other channels.
        auto theirs = std::stable_partition(_answers.begin(), _answers.end(),
                                            [&](const Ready& ready) { return ready.channel != channel; });
        for (auto it = theirs; it != _answers.end(); ++it) taken.push_back(std::move(it->answer));
        _answers.erase(theirs, _answers.end());
    }
    // Taking the last answers may leave the worker idle, which wait_for_answers waits for.
    if (!taken.empty()) _changed.notify_all();
    return taken;
}

void WorkerState::set_skill_level(int level) {
    {
        std::lock_guard lock(_mutex);
        if (_quitting) return;
        Job job;
        job.kind = Job::SKILL;
        job.level = level;
        _queue_before_background(std::move(job));
    }
    _changed.notify_all();
}

std::optional<bool> WorkerState::has_engine() const {
    std::lock_guard lock(_mutex);
    return _has_engine;
}

bool WorkerState::idle() const {
    std::lock_guard lock(_mutex);
    // `_has_engine` is an optional, so this tests that started has run, not that an engine was
    // found. A worker without an engine can be idle too.
    return _has_engine && _jobs.empty() && !_running && _answers.empty();
}

bool WorkerState::wait_for_answers(std::chrono::milliseconds timeout) {
    std::unique_lock lock(_mutex);
    // True also when nothing is left to wait for, so the caller may then take an empty list; false
    // means the timeout passed first.
    return _changed.wait_for(
        lock, timeout, [&] { return !_answers.empty() || (_has_engine && _jobs.empty() && !_running); });
}

int WorkerState::engine_pid() const {
    std::lock_guard lock(_mutex);
    return _engine_pid;
}

std::string WorkerState::engine_path() const {
    std::lock_guard lock(_mutex);
    return _engine_path;
}

bool WorkerState::begin_quit() {
    {
        std::lock_guard lock(_mutex);
        if (_quitting) return false;
        _quitting = true;
        _jobs.clear();
        _answers.clear();
        // Reaches the search in progress. If none is running, next_job sees `_quitting` before it
        // would create a new stop source.
        _stop.request_stop();
    }
    _changed.notify_all();
    return true;
}

void WorkerState::started(const Analyzer& analyzer) {
    {
        std::lock_guard lock(_mutex);
        _has_engine = analyzer.has_engine();
        _engine_pid = analyzer.engine_pid();
        _engine_path = analyzer.engine_path();
    }
    _changed.notify_all();
}

std::optional<Turn> WorkerState::next_job() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return _quitting || !_jobs.empty(); });
    if (_quitting) return std::nullopt;
    Turn turn{std::move(_jobs.front()), {}};
    _jobs.pop_front();
    _running = Running{turn.job.channel, turn.job.background};
    // A stop request cannot be withdrawn, so reusing the old source would stop this job at once.
    // It is replaced under the same lock that sets `_running`, so a later cancel or urgent request
    // stops the right search.
    _stop = std::stop_source();
    turn.stop = _stop.get_token();
    return turn;
}

void WorkerState::finish(Job job, std::optional<EngineAnswer> answer) {
    bool kept = false;
    {
        std::lock_guard lock(_mutex);
        const Running running = _running.value_or(Running{});
        _running.reset();
        // Tested before `preempted`: a background job that gave way and was then cancelled must
        // not be queued again.
        if (_quitting || running.dropped) {
            // Nothing asked before a cancel or a quit comes back.
        } else if (running.preempted) {
            // Given way to an urgent request: the first of the background jobs again.
            _queue_before_background(std::move(job));
        } else if (answer) {
            _answers.push_back(Ready{job.channel, std::move(*answer)});
            kept = true;
        }
    }
    _changed.notify_all();
    // Called after the lock is released, so the callback may call take without deadlocking.
    if (kept && _wake) _wake();
}

}  // namespace engine
