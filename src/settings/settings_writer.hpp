// Writes the settings file on a thread of its own, so that a frame never waits for the disk (a
// crash-safe save flushes the file and its folder, a dozen milliseconds or more).
//
// Only the newest text waiting for a file is written: a save that is overtaken before its turn is
// dropped, and the file always ends as the last save made it. `flush` waits until every save handed
// over is on disk; the destructor flushes, so nothing handed over is lost at exit.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class SettingsWriter {
  public:
    // `report` is called on the writer's thread with the system's text of each failed write.
    explicit SettingsWriter(std::function<void(const std::string&)> report);
    ~SettingsWriter();
    SettingsWriter(const SettingsWriter&) = delete;
    SettingsWriter& operator=(const SettingsWriter&) = delete;

    // Hands `text` over to be written to `path`, replacing any text still waiting.
    void write(const std::string& path, std::string text);
    // Waits until nothing handed over is left unwritten.
    void flush();

  private:
    void _run();

    struct Pending {
        std::string path;
        std::string text;
    };

    std::function<void(const std::string&)> _report;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    std::optional<Pending> _pending;
    bool _writing = false;
    bool _stopping = false;
    std::thread _thread;
};
