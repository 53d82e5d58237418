#include "child_process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

int remaining_ms(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

void record_status(ChildResult& result, int status) {
    if (WIFEXITED(status)) {
        result.exited = true;
        result.exit_status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.term_signal = WTERMSIG(status);
    }
}

// Reads the merged output until end of file or the deadline. Returns false at the deadline.
bool read_until_eof(int fd, Clock::time_point deadline, std::size_t max_output, std::string& output) {
    char buffer[4096];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        int ready = poll(&p, 1, remaining_ms(deadline));
        if (ready < 0) {
            if (errno == EINTR) continue;
            return true;  // cannot wait on the pipe any more: treat as end of output
        }
        if (ready == 0) return false;
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return true;
        }
        if (n == 0) return true;
        std::size_t room = max_output - std::min(max_output, output.size());
        output.append(buffer, std::min(room, std::size_t(n)));
    }
}

// Waits for the child to end until the deadline. Returns false at the deadline (child still running).
bool wait_until(pid_t pid, Clock::time_point deadline, int& status) {
    for (;;) {
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) return true;
        if (r < 0 && errno != EINTR) {
            status = 0;
            return true;  // already reaped elsewhere: nothing left to wait for
        }
        if (Clock::now() >= deadline) return false;
        usleep(2000);
    }
}

}  // namespace

ChildResult run_child_process(const std::vector<std::string>& argv, const ChildRunOptions& options) {
    ChildResult result;
    if (argv.empty()) {
        result.error = "aucun programme à lancer";
        return result;
    }
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    int pipe_fds[2];
    if (pipe2(pipe_fds, O_CLOEXEC) != 0) {
        result.error = std::strerror(errno);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDERR_FILENO);
    // A process group of its own, so that a timeout also ends whatever the child started.
    posix_spawnattr_setpgroup(&attributes, 0);
    // The child starts with default signal handling and no blocked signal, whatever this process does.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    sigset_t no_signals;
    sigemptyset(&no_signals);
    posix_spawnattr_setsigmask(&attributes, &no_signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    pid_t pid = -1;
    int spawn_error = posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(pipe_fds[1]);
    if (spawn_error != 0) {
        close(pipe_fds[0]);
        result.error = std::strerror(spawn_error);
        return result;
    }
    result.started = true;

    auto deadline = Clock::now() + options.timeout;
    bool finished = read_until_eof(pipe_fds[0], deadline, options.max_output, result.output);
    close(pipe_fds[0]);
    int status = 0;
    if (finished && wait_until(pid, deadline, status)) {
        record_status(result, status);
        return result;
    }
    result.timed_out = true;
    kill(-pid, SIGKILL);
    kill(pid, SIGKILL);
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    record_status(result, status);
    result.exited = false;
    return result;
}
