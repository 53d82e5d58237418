/*
 * Drives sys::ChildProcess with real programs such as cat, sh and sleep, and checks line exchange,
 * start failures, deadlines and clean-up. Reads and writes take an absolute time point of Clock,
 * so a loop that reuses one deadline is bounded as a whole. The clean-up tests note process ids
 * inside a block, let the ChildProcess go out of scope, then ask the kernel through is_gone and
 * is_alive what became of them.
 */
#include "sys/child_process.hpp"

#include <errno.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/script.hpp"
#include "support/temp_cwd.hpp"

using namespace std::chrono_literals;
using sys::ChildProcess;
using sys::Clock;
using sys::ProcessError;

namespace {

// True once `pid` is neither running nor a zombie of ours.
bool is_gone(pid_t pid) {
    // With WNOHANG, waitpid gives 0 for a child still running and the pid for a zombie, which this
    // very call then reaps. Only -1 with ECHILD shows that the process was reaped before.
    if (::waitpid(pid, nullptr, WNOHANG) != -1 || errno != ECHILD) return false;
    return ::kill(pid, 0) == -1 && errno == ESRCH;
}

// True while `pid` runs (a zombie no longer does).
bool is_alive(pid_t pid) {
    std::string stat = read_file_bytes("/proc/" + std::to_string(pid) + "/stat");
    // The command name stands in parentheses and may itself contain ')', so the last one counts.
    // In "12 (a) b) S 1" it is at index 8 and the state letter at index 10.
    size_t end = stat.rfind(')');
    return end != std::string::npos && end + 2 < stat.size() && stat[end + 2] != 'Z' && stat[end + 2] != 'X';
}

TEST(ChildProcess, ExchangesLinesWithTheChild) {
    ChildProcess cat({"cat"});
    cat.write("first\nsecond\r\nthird", Clock::now() + 1s);
    EXPECT_EQ(cat.read_line(Clock::now() + 1s), "first");
    EXPECT_EQ(cat.read_line(Clock::now() + 1s), "second");
    // An unfinished line is not handed out.
    EXPECT_EQ(cat.read_line(Clock::now() + 50ms), std::nullopt);
    // Completes the "third" left over from the first write, which shows that the read that timed
    // out kept the partial text.
    cat.write("\n", Clock::now() + 1s);
    EXPECT_EQ(cat.read_line(Clock::now() + 1s), "third");
}

TEST(ChildProcess, PassesArgumentsWithoutAShell) {
    TempCwd folder;
    std::string marker = (folder.path() / "created").string();
    // A shell would split at the semicolon and create the marker file. echo joins its arguments
    // with one space, so they come back in a single line.
    ChildProcess echo({"/bin/echo", "a; touch " + marker, "$HOME", "`id`"});
    EXPECT_EQ(echo.read_line(Clock::now() + 1s), "a; touch " + marker + " $HOME `id`");
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(ChildProcess, RefusesWhatCannotBeStarted) {
    TempCwd folder;
    auto plain = folder.path() / "not_executable";
    write_file_bytes(plain, "#!/bin/sh\necho hi\n");
    auto broken = write_script(folder.path() / "bad_interpreter", "#!/nonexistent/interpreter\n");
    // In turn: an unknown name, a missing path, a plain text file, a script whose interpreter does
    // not exist, a folder and an empty name.
    for (std::string program : {std::string("tavlinor-no-such-program"), (folder.path() / "missing").string(),
                                plain.string(), broken.string(), folder.path().string(), std::string()}) {
        EXPECT_THROW(ChildProcess({program}), ProcessError) << program;
    }
}

TEST(ChildProcess, ReadStopsAtTheDeadline) {
    // A child that says nothing, and one that never stops talking.
    for (auto argv : {std::vector<std::string>{"sleep", "10"}, std::vector<std::string>{"yes", "a line"}}) {
        ChildProcess child(argv);
        auto start = Clock::now();
        // The deadline stays at start + 150ms for the whole loop. "yes" has a next line ready
        // practically at once, so the loop ends only if read_line also gives up when data keeps
        // coming.
        while (child.read_line(start + 150ms)) {
        }
        auto waited = Clock::now() - start;
        EXPECT_GE(waited, 150ms) << argv[0];
        EXPECT_LT(waited, 1s) << argv[0];
    }
}

TEST(ChildProcess, ReportsAChildThatHasEnded) {
    // The shell closes its standard input before it exits. After "last" the reader meets the end
    // of the output, which is an exception, whereas a passed deadline gives an empty result.
    ChildProcess child({"/bin/sh", "-c", "echo last; exec 0<&-; exit 3"});
    EXPECT_EQ(child.read_line(Clock::now() + 1s), "last");
    EXPECT_THROW(child.read_line(Clock::now() + 1s), ProcessError);
    // Writing to it fails with an error, not with SIGPIPE (which would end this test program).
    std::string block(1 << 16, 'x');
    EXPECT_THROW(child.write(block, Clock::now() + 1s), ProcessError);
    EXPECT_THROW(child.write("again\n", Clock::now() + 1s), ProcessError);
}

TEST(ChildProcess, WriteStopsAtTheDeadlineWhenTheChildDoesNotRead) {
    ChildProcess sleeper({"sleep", "10"});
    std::string block(1 << 20, 'x');  // more than a pipe holds
    auto start = Clock::now();
    EXPECT_THROW(sleeper.write(block, start + 150ms), ProcessError);
    EXPECT_LT(Clock::now() - start, 1s);
}

TEST(ChildProcess, RefusesAnEndlessLine) {
    // With its newlines deleted the stream is one line without end. The exception must come before
    // the 2s deadline: an empty result would end the loop quietly and fail the test.
    ChildProcess flood({"/bin/sh", "-c", "exec tr -d '\\n' < /dev/zero"});
    EXPECT_THROW(
        {
            while (flood.read_line(Clock::now() + 2s)) {
            }
        },
        ProcessError);
}

TEST(ChildProcess, TerminateEndsAndReapsTheChildAndWhatItStarted) {
    TempCwd folder;
    auto pid_file = folder.path() / "grandchild";
    pid_t pid, grandchild;
    {
        // The pid file is written before "ready" is printed, so it can be read once that line has
        // arrived. The final wait keeps the shell alive until it is terminated.
        ChildProcess child(
            {"/bin/sh", "-c", "sleep 30 & echo $! > " + pid_file.string() + "; echo ready; wait"});
        ASSERT_EQ(child.read_line(Clock::now() + 2s), "ready");
        pid = child.pid();
        grandchild = std::stoi(read_file_bytes(pid_file));
        auto start = Clock::now();
        child.terminate(100ms);
        EXPECT_LT(Clock::now() - start, 1s);
        EXPECT_FALSE(child.is_open());
        EXPECT_THROW(child.write("x\n", Clock::now() + 1s), ProcessError);
    }
    EXPECT_TRUE(is_gone(pid));
    // The grandchild is not ours to reap (whoever adopted it does); it must have been killed.
    for (int i = 0; i < 100 && is_alive(grandchild); ++i) ::usleep(10'000);
    EXPECT_FALSE(is_alive(grandchild));
}

TEST(ChildProcess, DestructorReapsAStoppedChild) {
    pid_t pid;
    {
        // A stopped process does not act on SIGTERM until it is continued, so a destructor that
        // sent only that and waited would hang here.
        ChildProcess child({"sleep", "30"});
        pid = child.pid();
        ::kill(pid, SIGSTOP);
    }
    EXPECT_TRUE(is_gone(pid));
}

}  // namespace
