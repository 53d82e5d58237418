// Runs a program to completion as a child process and collects what it prints.
//
// The program is found on PATH and started with an argument vector (no shell, so nothing in the
// arguments is interpreted). Its standard input is /dev/null; its standard error is merged into its
// standard output. The wait is bounded: a child that is still running at the deadline is killed,
// together with anything it started in its process group.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

struct ChildRunOptions {
    std::chrono::milliseconds timeout{2000};
    // Output beyond this many bytes is read and dropped.
    std::size_t max_output = 1 << 20;
};

struct ChildResult {
    bool started = false;     // false: the program could not be started (see `error`)
    bool timed_out = false;   // killed at the deadline
    bool exited = false;      // ended by itself; `exit_status` is then its exit code
    int exit_status = -1;
    int term_signal = 0;      // the signal that ended it, when it did not exit by itself
    std::string output;       // standard output and standard error, merged, as raw bytes
    std::string error;        // why it could not be started, as the system reports it

    // Started, exited by itself with status 0.
    bool succeeded() const { return started && exited && exit_status == 0; }
};

// `argv[0]` names the program (searched on PATH when it holds no "/"). Never throws for a failure of
// the child; an empty `argv` is reported as not started.
ChildResult run_child_process(const std::vector<std::string>& argv, const ChildRunOptions& options = {});
