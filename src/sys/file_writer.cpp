/*
 * Passes texts through a mutex-guarded queue to one writing thread: `_wake` tells it of new work
 * or of the stop, and `_done` tells `flush` that a job has ended.
 */
#include "sys/file_writer.hpp"

#include <utility>

// The thread may enter _run at once, so `_thread` must stay the last member declared: the mutex,
// queue and flags are then ready.
FileWriter::FileWriter(Write write, Report report, Waiting waiting)
    : _write(std::move(write)), _report(std::move(report)), _waiting(waiting), _thread([this] { _run(); }) {}

FileWriter::~FileWriter() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
}

void FileWriter::write(std::string path, std::string text) {
    {
        std::lock_guard lock(_mutex);
        // Only the last job is compared: with A and B waiting, a new text for A becomes a third
        // job.
        if (_waiting == Waiting::NEWEST_ONLY && !_jobs.empty() && _jobs.back().path == path)
            _jobs.back().text = std::move(text);
        else
            _jobs.push_back(Job{std::move(path), std::move(text)});
    }
    _wake.notify_one();
}

void FileWriter::flush() {
    std::unique_lock lock(_mutex);
    _done.wait(lock, [this] { return _jobs.empty() && !_writing; });
}

void FileWriter::_run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return !_jobs.empty() || _stopping; });
        // What was handed over before the stop is still written.
        if (_jobs.empty()) return;
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        // The job has left the queue but is not written yet; without this flag flush would return
        // too early.
        _writing = true;
        lock.unlock();
        std::string error;
        if (!_write(job.path, job.text, error) && _report) _report(error);
        lock.lock();
        _writing = false;
        _done.notify_all();
    }
}
