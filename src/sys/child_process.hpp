// Child processes started from an argument vector, never through a shell.
//
// One spawning routine serves both uses: the interactive `ChildProcess` (the engine: two pipes,
// line reads and writes bounded by deadlines) and `run_child_process`, which runs a program to
// completion and collects what it prints (the window probe). Every child runs in a process group
// of its own with default signal handling, so that ending it also ends whatever it started, and
// every child is reaped. Writing to a child that has gone never raises SIGPIPE.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sys {

using Clock = std::chrono::steady_clock;

// Milliseconds left before `deadline`, rounded up, never negative, capped for poll().
int remaining_ms(Clock::time_point deadline);

// Any failure of the child process or of its pipes; what() is the text shown to the player.
class ProcessError : public std::runtime_error {
  public:
    explicit ProcessError(const std::string& what, std::string cause = {})
        : std::runtime_error(what), _cause(std::move(cause)) {}
    // The system's own words for the failure, when it came from a system call ("No such file...").
    const std::string& cause() const { return _cause; }

  private:
    std::string _cause;
};

class ChildProcess {
  public:
    // Longest line accepted from the child; a longer one is a fault of the child.
    static constexpr size_t MAX_LINE = 64 * 1024;

    // Where the child's standard error goes.
    enum class Stderr { DISCARD, MERGE };

    // Starts argv[0] with the arguments argv[1..]. A name without "/" is looked up on PATH.
    // Throws ProcessError when the program cannot be started.
    explicit ChildProcess(const std::vector<std::string>& argv, Stderr stderr_to = Stderr::DISCARD);
    ~ChildProcess();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return _pid; }

    // Writes all of `text` to the child's input before `deadline`. Throws ProcessError when the
    // child has closed its input (it has usually ended) or the deadline passes.
    void write(std::string_view text, Clock::time_point deadline);

    // Closes the child's input: it reads end of file from then on.
    void close_input();

    // The next line of the child's output without its end of line ("\n" or "\r\n"), or none
    // when the deadline passes first. Throws ProcessError when the child closes its output.
    std::optional<std::string> read_line(Clock::time_point deadline);

    // Appends what the child writes to `out` until it closes its output (true) or the deadline
    // passes (false). Bytes beyond `max_bytes` in `out` are read and dropped.
    bool read_to_end(std::string& out, size_t max_bytes, Clock::time_point deadline);

    // Drops what the child has written so far and not yet been read as lines.
    void discard_pending();

    // True until terminate() or wait_exit() has reaped the child.
    bool is_open() const { return !_reaped; }

    // Waits until the child ends by itself or the deadline passes; true when it ended and has been
    // reaped, its wait status then in exit_status().
    bool wait_exit(Clock::time_point deadline);

    // Closes the child's input, gives it `grace` to end by itself, then kills its process group
    // and reaps it. Safe to call more than once.
    void terminate(std::chrono::milliseconds grace);

    // The wait status of the reaped child (as waitpid reports it), when it has been reaped.
    std::optional<int> exit_status() const { return _status; }

  private:
    void _close_fds();
    bool _has_exited();
    void _reap(bool kill_first);

    pid_t _pid = -1;
    bool _reaped = false;
    std::optional<int> _status;
    int _in = -1;         // our end of the child's standard input
    int _out = -1;        // our end of the child's standard output
    std::string _buffer;  // what the child has written and we have not handed out from _consumed on
    size_t _consumed = 0;
};

struct ChildRunOptions {
    std::chrono::milliseconds timeout{2000};
    // Output beyond this many bytes is read and dropped.
    std::size_t max_output = 1 << 20;
};

struct ChildResult {
    bool started = false;    // false: the program could not be started (see `error`)
    bool timed_out = false;  // killed at the deadline
    bool exited = false;     // ended by itself; `exit_status` is then its exit code
    int exit_status = -1;
    int term_signal = 0;  // the signal that ended it, when it did not exit by itself
    std::string output;   // standard output and standard error, merged, as raw bytes
    std::string error;    // why it could not be started, as the system reports it

    // Started, exited by itself with status 0.
    bool succeeded() const { return started && exited && exit_status == 0; }
};

// Runs a program to completion: its standard input is empty, its standard error merged into its
// standard output, and a child still running at the deadline is killed with its process group.
// Never throws for a failure of the child; an empty `argv` is reported as not started.
ChildResult run_child_process(const std::vector<std::string>& argv, const ChildRunOptions& options = {});

}  // namespace sys
