/*
 * Writes texts to disk on one background thread, fed through a single waiting slot. `write` fills
 * or replaces the slot and wakes `_run`, which empties it and writes with the mutex released, so
 * callers are not held up by the disk. The mutex guards the slot and both flags.
 */
#include "settings/settings_writer.hpp"

#include <utility>

#include "sys/file_io.hpp"

SettingsWriter::SettingsWriter(std::function<void(const std::string&)> report)
    : _report(std::move(report)), _thread([this] { _run(); }) {}

SettingsWriter::~SettingsWriter() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
}

void SettingsWriter::write(const std::string& path, std::string text) {
    {
        std::lock_guard lock(_mutex);
        _pending = Pending{path, std::move(text)};
    }
    _wake.notify_one();
}

void SettingsWriter::flush() {
    std::unique_lock lock(_mutex);
    _done.wait(lock, [this] { return !_pending && !_writing; });
}

void SettingsWriter::_run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _pending || _stopping; });
        // What was handed over before the stop is still written.
        if (!_pending) return;
        Pending job = std::move(*_pending);
        _pending.reset();
        // Set under the same lock that empties the slot, so `flush` cannot see both as idle before
        // the write is done.
        _writing = true;
        lock.unlock();
        std::string error;
        if (!write_file_atomically(job.path, job.text, error) && _report) _report(error);
        lock.lock();
        _writing = false;
        _done.notify_all();
    }
}
