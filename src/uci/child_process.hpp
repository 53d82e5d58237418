// A child process joined to this one by two pipes: its standard input and its standard output.
// Started from an argument vector (never through a shell); every read and write is bounded by a
// deadline; writing to a process that has gone never raises SIGPIPE; the process is always reaped.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace uci {

using Clock = std::chrono::steady_clock;

// Any failure of the child process or of its pipes; what() is the text shown to the player.
class ProcessError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ChildProcess {
  public:
    // Longest line accepted from the child; a longer one is a fault of the child.
    static constexpr size_t MAX_LINE = 64 * 1024;

    // Starts argv[0] with the arguments argv[1..]. A name without "/" is looked up on PATH.
    // The child's standard error goes to /dev/null and it runs in a process group of its own.
    // Throws ProcessError when the program cannot be started.
    explicit ChildProcess(const std::vector<std::string>& argv);
    ~ChildProcess();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return _pid; }

    // Writes all of `text` to the child's input before `deadline`. Throws ProcessError when the
    // child has closed its input (it has usually ended) or the deadline passes.
    void write(std::string_view text, Clock::time_point deadline);

    // The next line of the child's output without its end of line ("\n" or "\r\n"), or none
    // when the deadline passes first. Throws ProcessError when the child closes its output.
    std::optional<std::string> read_line(Clock::time_point deadline);

    // Drops what the child has written so far and not yet been read as lines.
    void discard_pending();

    // True until terminate() has ended the child.
    bool is_open() const { return !_reaped; }

    // Closes the child's input, gives it `grace` to end by itself, then kills its process group
    // and reaps it. Safe to call more than once.
    void terminate(std::chrono::milliseconds grace);

  private:
    void _close_fds();
    bool _has_exited();
    void _kill_and_reap();

    pid_t _pid = -1;
    bool _reaped = false;
    int _in = -1;         // our end of the child's standard input
    int _out = -1;        // our end of the child's standard output
    std::string _buffer;  // what the child has written and we have not handed out from _consumed on
    size_t _consumed = 0;
};

}  // namespace uci
