// Writes files on a thread of its own, so that a frame never waits for the disk (a crash-safe write
// flushes the file and its folder, a dozen milliseconds or more).
//
// Texts are written in the order they are handed over. With `Waiting::NEWEST_ONLY` a text for the
// file whose text is still waiting replaces it (the file ends as the last text made it, and an
// overtaken text is never written); with `Waiting::QUEUE` every text is written. `flush` waits until
// everything handed over is written; the destructor flushes, so nothing is lost at exit.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

class FileWriter {
  public:
    // Writes `text` to `path`; on failure returns false with the system's text in `error`.
    using Write = std::function<bool(const std::string& path, std::string_view text, std::string& error)>;
    // Called on the writer's thread with the error of each failed write.
    using Report = std::function<void(const std::string& error)>;
    enum class Waiting { QUEUE, NEWEST_ONLY };

    FileWriter(Write write, Report report, Waiting waiting);
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Hands `text` over to be written to `path`.
    void write(std::string path, std::string text);
    // Waits until nothing handed over is left unwritten.
    void flush();

  private:
    void _run();

    struct Job {
        std::string path;
        std::string text;
    };

    Write _write;
    Report _report;
    Waiting _waiting;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    std::deque<Job> _jobs;
    bool _writing = false;
    bool _stopping = false;
    std::thread _thread;
};
