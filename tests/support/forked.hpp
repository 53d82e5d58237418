// Running a piece of a test in a forked child: for what must not touch the test process (a lowered
// privilege, a resource limit, an exit).
#pragma once

#include <functional>
#include <string>

struct ChildRun {
    int exit_code = -1;
    std::string output;
};

// Runs `body` in a forked child whose standard output is captured; its result becomes the exit code
// (128 + the signal when the child is killed).
ChildRun run_in_child(const std::function<int()>& body);

// In a child run as the superuser: becomes an ordinary user (nobody), for whom folder permissions
// count. True when the process is not the superuser or the change succeeded.
bool drop_superuser();
