// Where the program tells what went wrong: a save that failed, a lesson that could not be read, an
// engine that stopped. Each report is printed on the console at once and kept, so that the window
// can show the newest one in its status line; tests read the reports here, not on the console.
// Reports may come from any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace sys {

class Diagnostics {
  public:
    // Prints one line; by default on standard output.
    using Print = std::function<void(const std::string& line)>;

    // The reports kept: enough for any screen, bounded so that a fault repeated every frame cannot
    // grow the memory.
    static constexpr std::size_t KEPT = 50;

    explicit Diagnostics(Print print = {});
    Diagnostics(const Diagnostics&) = delete;
    Diagnostics& operator=(const Diagnostics&) = delete;

    // `line` is a short French sentence for the player ("La partie n’a pas pu être enregistrée.");
    // `console`, when given, is printed in its place with what only the console shows (a path,
    // the system's text of the error).
    void report(std::string line, const std::string& console = {});

    // Called after each report, from the reporting thread (the window's wake-up); it must not
    // report itself.
    void on_report(std::function<void()> wake);

    // The reports kept, oldest first.
    std::vector<std::string> lines() const;
    // The newest report, if any.
    std::optional<std::string> latest() const;
    // How many reports were made since the start: a screen that showed report n knows whether a
    // newer one came.
    std::uint64_t count() const;

  private:
    Print _print;
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
    std::uint64_t _count = 0;
    std::function<void()> _wake;
};

}  // namespace sys
