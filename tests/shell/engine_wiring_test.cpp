// The engine analyzer's place in start-up and shutdown: built with the other components, given
// the stored level, ended at exit. A logging stand-in on PATH (the first engine tried) records
// what the program sends.
#include <errno.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "shell/lifecycle.hpp"
#include "support/offscreen_app.hpp"
#include "support/script.hpp"

namespace {

TEST(EngineWiring, StartUpSetsTheStoredLevelAndShutdownEndsTheEngine) {
    TempCwd engine_folder;
    const std::string log = (engine_folder.path() / "commands.log").string();
    write_script(engine_folder.path() / "bin" / "stockfish", uci_stand_in(GOOD_HANDSHAKE, GOOD_SEARCH, log));
    ScopedSearchPath search_path(engine_folder.path() / "bin");

    OffscreenApp t(R"({"difficulty": 3})");
    ASSERT_TRUE(t.started);
    ASSERT_NE(t.app.engine, nullptr);
    ASSERT_TRUE(t.settle_engine());
    ASSERT_EQ(t.app.engine->has_engine(), true);
    EXPECT_EQ(t.app.engine->engine_path(), "stockfish");
    EXPECT_EQ(t.state().ai_difficulty, 3);
    EXPECT_NE(read_file_bytes(log).find("setoption name Skill Level value 3\n"), std::string::npos);

    pid_t pid = t.app.engine->engine_pid();
    shell::shutdown(t.app);
    EXPECT_NE(read_file_bytes(log).find("quit\n"), std::string::npos);
    EXPECT_EQ(::waitpid(pid, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

}  // namespace
