#include "sys/child_process.hpp"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

extern char** environ;

namespace sys {

namespace {

std::string errno_text(int err) {
    return strerror(err);
}

// Waits until `fd` is ready for `events` or the deadline passes; false on time-out.
bool wait_ready(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd p{fd, events, 0};
        int n = ::poll(&p, 1, remaining_ms(deadline));
        if (n > 0) return true;
        if (n == 0) return false;
        if (errno != EINTR) throw ProcessError("poll : " + errno_text(errno), errno_text(errno));
    }
}

// Blocks SIGPIPE for the calling thread while it lives, and swallows the one that a write to a
// closed pipe raises, so that such a write only fails with EPIPE.
class SigpipeGuard {
  public:
    SigpipeGuard() {
        sigemptyset(&_set);
        sigaddset(&_set, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        _was_pending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &_set, &_old);
    }
    ~SigpipeGuard() {
        if (_raised && !_was_pending) {
            timespec zero{0, 0};
            while (sigtimedwait(&_set, nullptr, &zero) == -1 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &_old, nullptr);
    }
    void raised() { _raised = true; }

  private:
    sigset_t _set;
    sigset_t _old;
    bool _was_pending = false;
    bool _raised = false;
};

void set_nonblocking(int fd) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// The one spawning routine: argv[0] looked up on PATH when it holds no "/", standard input and
// output on the given pipe ends, standard error merged or dropped, a process group of its own,
// default SIGPIPE handling and no blocked signal whatever this process does with them.
// Returns 0 or the error number of the failed spawn.
int spawn(const std::vector<std::string>& argv, int child_in, int child_out, bool merge_stderr, pid_t& pid) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, child_in, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, child_out, STDOUT_FILENO);
    if (merge_stderr) {
        posix_spawn_file_actions_adddup2(&actions, child_out, STDERR_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    posix_spawnattr_setpgroup(&attr, 0);
    sigset_t defaults, empty;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigemptyset(&empty);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setsigmask(&attr, &empty);

    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    int rc = ::posix_spawnp(&pid, args[0], &actions, &attr, args.data(), environ);

    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    return rc;
}

}  // namespace

int remaining_ms(Clock::time_point deadline) {
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left < 0) return 0;
    return left > 1'000'000 ? 1'000'000 : int(left);
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv, Stderr stderr_to) {
    if (argv.empty() || argv[0].empty())
        throw ProcessError("aucun programme à lancer", "aucun programme à lancer");
    int in_pipe[2], out_pipe[2];
    if (::pipe2(in_pipe, O_CLOEXEC) != 0)
        throw ProcessError("pipe : " + errno_text(errno), errno_text(errno));
    if (::pipe2(out_pipe, O_CLOEXEC) != 0) {
        int err = errno;
        ::close(in_pipe[0]);
        ::close(in_pipe[1]);
        throw ProcessError("pipe : " + errno_text(err), errno_text(err));
    }
    int rc = spawn(argv, in_pipe[0], out_pipe[1], stderr_to == Stderr::MERGE, _pid);
    ::close(in_pipe[0]);
    ::close(out_pipe[1]);
    if (rc != 0) {
        ::close(in_pipe[1]);
        ::close(out_pipe[0]);
        _pid = -1;
        _reaped = true;
        throw ProcessError("impossible de lancer " + argv[0] + " : " + errno_text(rc), errno_text(rc));
    }
    _in = in_pipe[1];
    _out = out_pipe[0];
    set_nonblocking(_in);
    set_nonblocking(_out);
}

ChildProcess::~ChildProcess() {
    terminate(std::chrono::milliseconds(0));
}

void ChildProcess::write(std::string_view text, Clock::time_point deadline) {
    if (_in < 0) throw ProcessError("le moteur n'est plus disponible");
    SigpipeGuard guard;
    while (!text.empty()) {
        ssize_t n = ::write(_in, text.data(), text.size());
        if (n >= 0) {
            text.remove_prefix(size_t(n));
            continue;
        }
        if (errno == EINTR) continue;
        if (errno == EAGAIN) {
            if (!wait_ready(_in, POLLOUT, deadline))
                throw ProcessError("le moteur ne lit plus ses commandes");
            continue;
        }
        if (errno == EPIPE) {
            guard.raised();
            throw ProcessError("le moteur s'est arrêté");
        }
        throw ProcessError("écriture vers le moteur : " + errno_text(errno));
    }
}

void ChildProcess::close_input() {
    if (_in >= 0) ::close(_in);
    _in = -1;
}

std::optional<std::string> ChildProcess::read_line(Clock::time_point deadline) {
    if (_out < 0) throw ProcessError("le moteur n'est plus disponible");
    for (;;) {
        size_t end = _buffer.find('\n', _consumed);
        if (end != std::string::npos) {
            std::string line = _buffer.substr(_consumed, end - _consumed);
            _consumed = end + 1;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return line;
        }
        _buffer.erase(0, _consumed);
        _consumed = 0;
        if (_buffer.size() > MAX_LINE) throw ProcessError("ligne trop longue reçue du moteur");
        // Checked before waiting, so that a child that never stops talking still meets the deadline.
        if (Clock::now() >= deadline || !wait_ready(_out, POLLIN, deadline)) return std::nullopt;
        char chunk[16384];
        ssize_t n = ::read(_out, chunk, sizeof chunk);
        if (n > 0) {
            _buffer.append(chunk, size_t(n));
        } else if (n == 0) {
            throw ProcessError("le moteur s'est arrêté");
        } else if (errno != EINTR && errno != EAGAIN) {
            throw ProcessError("lecture depuis le moteur : " + errno_text(errno));
        }
    }
}

bool ChildProcess::read_to_end(std::string& out, size_t max_bytes, Clock::time_point deadline) {
    if (_out < 0) return true;
    char chunk[16384];
    for (;;) {
        if (!wait_ready(_out, POLLIN, deadline)) return false;
        ssize_t n = ::read(_out, chunk, sizeof chunk);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return true;  // the pipe cannot be read any more: treat it as the end of the output
        }
        size_t room = max_bytes - std::min(max_bytes, out.size());
        out.append(chunk, std::min(room, size_t(n)));
    }
}

void ChildProcess::discard_pending() {
    _buffer.clear();
    _consumed = 0;
    if (_out < 0) return;
    // Bounded, against a child that writes as fast as it is read; an end of output is left for
    // the next read_line to report.
    char chunk[16384];
    for (int i = 0; i < 64 && ::read(_out, chunk, sizeof chunk) > 0; ++i) {
    }
}

bool ChildProcess::wait_exit(Clock::time_point deadline) {
    if (_reaped) return true;
    while (!_has_exited()) {
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    _reap(false);
    _close_fds();
    return true;
}

void ChildProcess::terminate(std::chrono::milliseconds grace) {
    if (_reaped) return;
    // Closing its input tells the child to stop; then give it the grace period.
    close_input();
    auto deadline = Clock::now() + grace;
    while (!_has_exited() && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    _reap(true);
    _close_fds();
}

void ChildProcess::_close_fds() {
    if (_in >= 0) ::close(_in);
    if (_out >= 0) ::close(_out);
    _in = _out = -1;
    _buffer.clear();
    _consumed = 0;
}

// Looks without reaping, so that the process group stays ours until _reap.
bool ChildProcess::_has_exited() {
    siginfo_t info{};
    int rc;
    do {
        rc = ::waitid(P_PID, id_t(_pid), &info, WEXITED | WNOHANG | WNOWAIT);
    } while (rc == -1 && errno == EINTR);
    return rc == -1 || info.si_pid == _pid;
}

void ChildProcess::_reap(bool kill_first) {
    if (kill_first) {
        // The child is not reaped yet, so its pid (and group id) cannot have been reused.
        ::kill(-_pid, SIGKILL);
        ::kill(_pid, SIGKILL);
    }
    int status = 0;
    pid_t r;
    while ((r = ::waitpid(_pid, &status, 0)) == -1 && errno == EINTR) {
    }
    if (r == _pid) _status = status;
    _reaped = true;
}

ChildResult run_child_process(const std::vector<std::string>& argv, const ChildRunOptions& options) {
    ChildResult result;
    try {
        ChildProcess child(argv, ChildProcess::Stderr::MERGE);
        result.started = true;
        child.close_input();
        const auto deadline = Clock::now() + options.timeout;
        const bool finished =
            child.read_to_end(result.output, options.max_output, deadline) && child.wait_exit(deadline);
        if (!finished) {
            result.timed_out = true;
            child.terminate(std::chrono::milliseconds(0));
        }
        const int status = child.exit_status().value_or(0);
        if (WIFEXITED(status) && !result.timed_out) {
            result.exited = true;
            result.exit_status = WEXITSTATUS(status);
        } else if (WIFSIGNALED(status)) {
            result.term_signal = WTERMSIG(status);
        }
    } catch (const ProcessError& e) {
        if (!result.started) result.error = e.cause().empty() ? e.what() : e.cause();
    }
    return result;
}

}  // namespace sys
