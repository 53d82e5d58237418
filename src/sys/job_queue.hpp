// Work that must not hold up a frame (reading the games file, listing the lesson folders) runs on
// one thread of its own, in the order handed over. Each job's result waits in a `Pending` that the
// caller keeps and looks at in its update; a caller that is gone simply drops its Pending, and the
// result is thrown away. `wake`, called after each job, brings a sleeping frame loop back.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace sys {

// A result to come.
template <class T>
class Pending {
  public:
    // The result once it has come, given once; none before.
    std::optional<T> take() {
        std::lock_guard lock(_mutex);
        std::optional<T> result = std::move(_result);
        _result.reset();
        return result;
    }
    bool ready() const {
        std::lock_guard lock(_mutex);
        return _result.has_value();
    }
    void fill(T value) {
        std::lock_guard lock(_mutex);
        _result = std::move(value);
    }

  private:
    mutable std::mutex _mutex;
    std::optional<T> _result;
};

class JobQueue {
  public:
    explicit JobQueue(std::function<void()> wake = {});
    // Stops (see stop()).
    ~JobQueue();
    JobQueue(const JobQueue&) = delete;
    JobQueue& operator=(const JobQueue&) = delete;

    // Runs `job` on the queue's thread; its result lands in the Pending given back. After stop()
    // the job never runs.
    template <class T>
    std::shared_ptr<Pending<T>> run(std::function<T()> job) {
        auto pending = std::make_shared<Pending<T>>();
        std::weak_ptr<Pending<T>> weak = pending;
        _post([weak, job = std::move(job)] {
            // Nobody waits for it any more: not even worth running.
            if (weak.expired()) return;
            T result = job();
            if (auto target = weak.lock()) target->fill(std::move(result));
        });
        return pending;
    }

    // Waits until every job handed over has run (tests, and tools without a window).
    void drain();

    // Drops the jobs not started, waits for the one running and joins the thread; `wake` is never
    // called after it returns. Safe to call more than once.
    void stop();

  private:
    void _post(std::function<void()> job);
    void _run();

    std::function<void()> _wake;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _jobs;
    bool _busy = false;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace sys
