#include "coach/games_file.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <utility>

#include "sys/file_io.hpp"

namespace coach {

namespace {

// Whether the file exists with content that does not end in a line break.
bool ends_mid_line(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in || in.tellg() <= 0) return false;
    in.seekg(-1, std::ios::end);
    char last = '\n';
    in.get(last);
    return last != '\n';
}

}  // namespace

bool append_game(const std::string& path, std::string_view pgn, std::string& error) {
    const bool needs_break = ends_mid_line(path);
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) {
        error = std::strerror(errno);
        return false;
    }
    if (needs_break) out << "\n\n";
    out.write(pgn.data(), std::streamsize(pgn.size()));
    out.flush();
    if (!out) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

std::vector<PgnGame> read_games(const std::string& path, std::string& error) {
    std::string content;
    error.clear();
    if (read_whole_file(path, content, error) != ReadStatus::OK) return {};
    return list_games(content);
}

GamesWriter::GamesWriter(std::function<void(const std::string&)> report)
    : _report(std::move(report)), _thread([this] { _run(); }) {}

GamesWriter::~GamesWriter() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
}

void GamesWriter::append(std::string path, std::string pgn) {
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(Job{std::move(path), std::move(pgn)});
    }
    _wake.notify_one();
}

void GamesWriter::flush() {
    std::unique_lock lock(_mutex);
    _done.wait(lock, [this] { return _jobs.empty() && !_writing; });
}

void GamesWriter::_run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return !_jobs.empty() || _stopping; });
        // What was handed over before the stop is still written.
        if (_jobs.empty()) return;
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        _writing = true;
        lock.unlock();
        std::string error;
        if (!append_game(job.path, job.pgn, error) && _report) _report(error);
        lock.lock();
        _writing = false;
        _done.notify_all();
    }
}

}  // namespace coach
