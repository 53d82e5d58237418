#include "uci/child_process.hpp"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <thread>

extern char** environ;

namespace uci {

namespace {

std::string errno_text(int err) {
    return strerror(err);
}

// Milliseconds left before `deadline`, rounded up, never negative.
int remaining_ms(Clock::time_point deadline) {
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left < 0) return 0;
    return left > 1'000'000 ? 1'000'000 : int(left);
}

// Waits until `fd` is ready for `events` or the deadline passes; false on time-out.
bool wait_ready(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd p{fd, events, 0};
        int n = ::poll(&p, 1, remaining_ms(deadline));
        if (n > 0) return true;
        if (n == 0) return false;
        if (errno != EINTR) throw ProcessError("poll : " + errno_text(errno));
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

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) throw ProcessError("aucun programme à lancer");
    int in_pipe[2], out_pipe[2];
    if (::pipe2(in_pipe, O_CLOEXEC) != 0) throw ProcessError("pipe : " + errno_text(errno));
    if (::pipe2(out_pipe, O_CLOEXEC) != 0) {
        int err = errno;
        ::close(in_pipe[0]);
        ::close(in_pipe[1]);
        throw ProcessError("pipe : " + errno_text(err));
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in_pipe[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    // Own process group (so that whatever the child starts can be ended with it), default
    // SIGPIPE handling and no blocked signal, whatever this process does with them.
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
    int rc = ::posix_spawnp(&_pid, args[0], &actions, &attr, args.data(), environ);

    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in_pipe[0]);
    ::close(out_pipe[1]);
    if (rc != 0) {
        ::close(in_pipe[1]);
        ::close(out_pipe[0]);
        _pid = -1;
        _reaped = true;
        throw ProcessError("impossible de lancer " + argv[0] + " : " + errno_text(rc));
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

void ChildProcess::terminate(std::chrono::milliseconds grace) {
    if (_reaped) return;
    // Closing its input tells the child to stop; then give it the grace period.
    if (_in >= 0) {
        ::close(_in);
        _in = -1;
    }
    auto deadline = Clock::now() + grace;
    while (!_has_exited() && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    _kill_and_reap();
    _close_fds();
}

void ChildProcess::_close_fds() {
    if (_in >= 0) ::close(_in);
    if (_out >= 0) ::close(_out);
    _in = _out = -1;
    _buffer.clear();
    _consumed = 0;
}

// Looks without reaping, so that the process group stays ours until _kill_and_reap.
bool ChildProcess::_has_exited() {
    siginfo_t info{};
    int rc;
    do {
        rc = ::waitid(P_PID, id_t(_pid), &info, WEXITED | WNOHANG | WNOWAIT);
    } while (rc == -1 && errno == EINTR);
    return rc == -1 || info.si_pid == _pid;
}

void ChildProcess::_kill_and_reap() {
    // The child is not reaped yet, so its pid (and group id) cannot have been reused.
    ::kill(-_pid, SIGKILL);
    ::kill(_pid, SIGKILL);
    int status;
    while (::waitpid(_pid, &status, 0) == -1 && errno == EINTR) {
    }
    _reaped = true;
}

}  // namespace uci
