/*
 * Runs the window position probe against a fake `xwininfo`, a shell script written to a temporary
 * `bin` directory placed first on PATH. The fixture prepares and restores PATH, and each case
 * installs its own script, captures stdout, then checks both the returned position and what was
 * printed. The table goes through `SettingsManager`, while the hanging tool is put to
 * `probe_window_pos` directly.
 */
#include "settings/window_probe.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "settings/settings_manager.hpp"
#include "support/temp_cwd.hpp"

namespace fs = std::filesystem;

namespace {

const std::string PROBE_ERROR = "Erreur lors de la récupération de la position de la fenêtre : ";
// Decimal form of 0x400007, the id shown in the sample output.
constexpr unsigned long WINDOW_ID = 4194311;

// The output of xwininfo for a window, with the two lines the probe reads.
std::string xwininfo_output(const std::string& x_line, const std::string& y_line) {
    // The relative lines stay at 0 even when an absolute line is left out, so a probe that mistook
    // them for the position would return a 0 instead of nothing.
    return "\nxwininfo: Window id: 0x400007 \"Tavlinor - Phases 2 & 3\"\n\n" + x_line + y_line +
           "  Relative upper-left X:  0\n  Relative upper-left Y:  0\n  Width: 900\n  Height: 650\n"
           "  Depth: 24\n  Map State: IsViewable\n  Corners:  +120+45  -260+45  -260-329  +120-329\n";
}

const std::string X_LINE = "  Absolute upper-left X:  120\n";
const std::string Y_LINE = "  Absolute upper-left Y:  45\n";

// A stand-in `xwininfo` that answers only to "-id <WINDOW_ID>" and then runs `body`.
std::string stand_in(const std::string& body) {
    // Any other arguments end the script with status 3 before it prints, so a wrongly built
    // command fails even the "normal output" case.
    return "#!/bin/sh\n[ \"$#\" = 2 ] && [ \"$1\" = -id ] && [ \"$2\" = " + std::to_string(WINDOW_ID) +
           " ] || exit 3\n" + body + "\n";
}

// The quoted 'END' stops the shell from expanding anything in the text. The text must end with a
// newline, or END would not stand on its own line and close it.
std::string print(const std::string& text) { return "cat <<'END'\n" + text + "END\n"; }

class WindowProbeTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* path = std::getenv("PATH");
        // Copied before setenv, which may invalidate the pointer getenv returned.
        _old_path = path ? path : "";
        fs::create_directory(cwd.path() / "bin");
        // The old PATH stays behind `bin` because the scripts themselves need `cat` and `sleep`.
        setenv("PATH", ((cwd.path() / "bin").string() + ":" + _old_path).c_str(), 1);
    }
    void TearDown() override { setenv("PATH", _old_path.c_str(), 1); }

    void install_tool(const std::string& script) {
        fs::path tool = cwd.path() / "bin" / "xwininfo";
        write_file_bytes(tool, script);
        // Without the execute permission the script could not be run as a command.
        fs::permissions(tool, fs::perms::owner_all);
    }

    TempCwd cwd;

private:
    std::string _old_path;
};

struct ProbeCase {
    const char* name;
    std::string script;  // empty: no tool anywhere on PATH
    std::optional<WindowPos> expected;
    // A missing coordinate line gives no position silently; a failed run or unreadable output also
    // prints the error.
    bool prints_error;
};

TEST_F(WindowProbeTest, ReadsThePositionOrReportsTheFailure) {
    const ProbeCase cases[] = {
        {"normal output", stand_in(print(xwininfo_output(X_LINE, Y_LINE))), WindowPos{120, 45}, false},
        {"output on the error stream", stand_in(print(xwininfo_output(X_LINE, Y_LINE)) + " >&2"),
         WindowPos{120, 45}, false},
        {"negative X", stand_in(print(xwininfo_output("  Absolute upper-left X:  -12\n", Y_LINE))),
         WindowPos{-12, 45}, false},
        {"no X line", stand_in(print(xwininfo_output("", Y_LINE))), std::nullopt, false},
        {"no Y line", stand_in(print(xwininfo_output(X_LINE, ""))), std::nullopt, false},
        {"non-zero exit", stand_in(print(xwininfo_output(X_LINE, Y_LINE)) + "exit 1"), std::nullopt, true},
        {"killed by a signal", stand_in(print(xwininfo_output(X_LINE, Y_LINE)) + "kill -KILL $$"),
         std::nullopt, true},
        {"output not UTF-8", stand_in(print(xwininfo_output(X_LINE, Y_LINE)) + "printf 'Fen\\351tre\\n'"),
         std::nullopt, true},
        {"number too large",
         stand_in(print(xwininfo_output("  Absolute upper-left X:  99999999999\n", Y_LINE))), std::nullopt,
         true},
        {"no tool", "", std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(cwd.path() / "bin" / "xwininfo");
        if (!c.script.empty()) install_tool(c.script);
        // Drops the old PATH so that a real `xwininfo` on the machine is not found. It stays
        // dropped until TearDown, so this case must come last: later scripts would not find `cat`.
        if (c.script.empty()) setenv("PATH", (cwd.path() / "bin").c_str(), 1);

        testing::internal::CaptureStdout();
        std::optional<WindowPos> pos = SettingsManager().get_window_pos(WINDOW_ID);
        std::string output = testing::internal::GetCapturedStdout();
        EXPECT_EQ(pos, c.expected);
        if (c.prints_error) {
            EXPECT_EQ(output.rfind(PROBE_ERROR, 0), 0u) << output;
            // A failure prints exactly one line.
            EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
        } else {
            EXPECT_EQ(output, "");
        }
    }
}

TEST_F(WindowProbeTest, AToolThatHangsIsEndedAndCountsAsAFailure) {
    // The full position is printed before the sleep, yet it must not be returned.
    install_tool(stand_in(print(xwininfo_output(X_LINE, Y_LINE)) + "sleep 30"));
    auto start = std::chrono::steady_clock::now();
    testing::internal::CaptureStdout();
    std::optional<WindowPos> pos = probe_window_pos(WINDOW_ID);
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(pos, std::nullopt);
    EXPECT_EQ(output.rfind(PROBE_ERROR, 0), 0u) << output;
    // Well under the 30 seconds of sleep, so passing means the probe did not wait the tool out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

}  // namespace
