/*
 * Forks, sends the child's standard output through a pipe, and reads it to the end before
 * collecting the exit status.
 */
#include "support/forked.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

ChildRun run_in_child(const std::function<int()>& body) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    // Otherwise the child would inherit buffered text and print it again.
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        dup2(fds[1], STDOUT_FILENO);
        int code = body();
        std::fflush(nullptr);
        _exit(code);
    }
    // Reading ends only once no write end stays open, this one included.
    close(fds[1]);
    ChildRun run;
    char buffer[512];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) run.output.append(buffer, std::size_t(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

bool drop_superuser() {
    if (geteuid() != 0) return true;
    constexpr uid_t NOBODY = 65534;
    // The group goes first: after setuid the right to change it is gone.
    return setgid(NOBODY) == 0 && setuid(NOBODY) == 0;
}
