/*
 * Runs short commands through run_child_process and checks the ChildResult it returns: the merged
 * output, the way the program ended, a failed start, the timeout and the output limit. The call
 * returns when the program is over or has been given up, so the tests look only at a finished
 * result. For the timeout, process_gone also checks in /proc that the killed process has really
 * disappeared.
 */
#include "sys/child_process.hpp"

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using sys::ChildResult;
using sys::ChildRunOptions;
using sys::run_child_process;

TEST(ChildProcessTest, ArgumentsReachTheProgramUninterpreted) {
    // printf repeats its format for each further argument, so the bars mark where each one ends:
    // "a  b" with both spaces is still one argument.
    ChildResult run = run_child_process({"printf", "%s|", "a  b", "$(echo x)", ";", "*", "'\""});
    EXPECT_TRUE(run.succeeded());
    EXPECT_EQ(run.output, "a  b|$(echo x)|;|*|'\"|");
}

TEST(ChildProcessTest, ErrorStreamIsMergedAndTheEndIsReported) {
    struct Case {
        const char* script;
        bool exited;
        int exit_status;
        int term_signal;
        std::string output;
    };
    // An exit_status of -1 goes with an end by signal, a term_signal of 0 with a normal exit. The
    // first case also needs both streams to arrive in the order they were written.
    const Case cases[] = {
        {"echo out; echo err >&2; echo out2", true, 0, 0, "out\nerr\nout2\n"},
        {"echo partial; exit 7", true, 7, 0, "partial\n"},
        {"kill -TERM $$", false, -1, SIGTERM, ""},
        {"cat", true, 0, 0, ""},  // standard input is empty: no wait for the keyboard
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        ChildResult run = run_child_process({"sh", "-c", c.script});
        EXPECT_TRUE(run.started);
        EXPECT_FALSE(run.timed_out);
        EXPECT_EQ(run.exited, c.exited);
        EXPECT_EQ(run.exit_status, c.exit_status);
        EXPECT_EQ(run.term_signal, c.term_signal);
        EXPECT_EQ(run.output, c.output);
        EXPECT_EQ(run.succeeded(), c.exited && c.exit_status == 0);
    }
}

TEST(ChildProcessTest, AProgramThatCannotStartIsReported) {
    for (const char* program : {"/nonexistent/program", "tavlinor-no-such-program"}) {
        ChildResult run = run_child_process({program});
        EXPECT_FALSE(run.started) << program;
        EXPECT_FALSE(run.error.empty()) << program;
        EXPECT_FALSE(run.succeeded());
    }
    EXPECT_FALSE(run_child_process({}).started);
}

bool process_gone(pid_t pid) {
    for (int i = 0; i < 100; ++i) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string pid_field, name, state;
        // A missing file makes the extraction fail, which means gone. A zombie counts as gone too,
        // since its new parent may be slow to reap it. Splitting at blanks suits the names used
        // here, sh and sleep. 100 rounds of 10ms give it about a second.
        if (!(stat >> pid_field >> name >> state) || state == "Z") return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

TEST(ChildProcessTest, AChildThatOutlivesTheTimeoutIsKilledWithWhatItStarted) {
    ChildRunOptions options;
    options.timeout = 300ms;
    // The printed pid is the shell's own in the first and third scripts and the background sleep's
    // in the second. The third closes its standard output and runs on, which must not count as its
    // end.
    for (const char* script : {"echo $$; sleep 30", "sleep 30 & echo $!; wait", "echo $$; exec >&-; sleep 30"}) {
        SCOPED_TRACE(script);
        auto start = std::chrono::steady_clock::now();
        ChildResult run = run_child_process({"sh", "-c", script}, options);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
        EXPECT_TRUE(run.timed_out);
        EXPECT_FALSE(run.succeeded());
        // atoi gives 0 for empty output. The check below stops that, because /proc/0 does not
        // exist and process_gone would accept it.
        pid_t printed = std::atoi(run.output.c_str());
        ASSERT_GT(printed, 0) << run.output;
        EXPECT_TRUE(process_gone(printed));
    }
}

TEST(ChildProcessTest, OutputBeyondTheLimitIsDropped) {
    ChildRunOptions options;
    options.max_output = 1000;
    // 300000 bytes are more than a pipe holds by default, so head can exit with 0 only if what
    // exceeds the limit is still read and thrown away.
    ChildResult run = run_child_process({"head", "-c", "300000", "/dev/zero"}, options);
    EXPECT_TRUE(run.succeeded());
    EXPECT_EQ(run.output, std::string(1000, '\0'));
}

}  // namespace
