#include "sys/job_queue.hpp"

namespace sys {

JobQueue::JobQueue(std::function<void()> wake) : _wake(std::move(wake)), _thread([this] { _run(); }) {}

JobQueue::~JobQueue() {
    stop();
}

void JobQueue::_post(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        if (_stopping) return;
        _jobs.push_back(std::move(job));
    }
    _changed.notify_all();
}

void JobQueue::drain() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _jobs.empty() && !_busy; });
}

void JobQueue::stop() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        _jobs.clear();
    }
    _changed.notify_all();
    if (_thread.joinable()) _thread.join();
}

void JobQueue::_run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return !_jobs.empty() || _stopping; });
        if (_stopping) return;
        std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        _busy = true;
        lock.unlock();
        // A job that throws loses its result, never the thread.
        try {
            job();
        } catch (...) {
        }
        // Woken while the stop still waits for this job: the window is still there.
        if (_wake) _wake();
        lock.lock();
        _busy = false;
        _changed.notify_all();
    }
}

}  // namespace sys
