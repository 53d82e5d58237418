// End-to-end fixture: the real program (build/tavlinor) started in a temporary folder, which is also
// its data folder (TAVLINOR_DATA_DIR), on a private Xvfb, driven with xdotool like a person with a
// mouse, and seen through screenshots.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "settings/settings_manager.hpp"
#include "support/temp_cwd.hpp"
#include "support/x_session.hpp"

class ProgramWindow : public ::testing::Test {
  protected:
    void SetUp() override;

    // Starts the program from `from` (the temporary folder when empty), with `settings` written first
    // as the settings.json of `data_dir` when given, and waits for its window.
    void start(const std::optional<std::string>& settings = std::nullopt,
               const std::filesystem::path& from = {});
    // Makes the temporary folder, which is the program's resource root, hold the shipped lessons and
    // piece images (links to the source tree's).
    void link_resources();
    // Moves the pointer to (x, y) in the window and presses and releases `button` there.
    void click(int x, int y, int button = 1);
    // Runs xdotool with these arguments after "--window <id>"-free commands, e.g. {"mousedown", "1"}.
    void xdotool(const std::vector<std::string>& args);
    // Takes screenshots until `shown` holds for one (the program draws at its own pace).
    bool wait_for(const std::function<bool(SDL_Surface*)>& shown,
                  std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));
    // Reads settings.json until `holds` is true of it.
    bool wait_for_settings(const std::function<bool(const SettingsManager&)>& holds,
                           std::chrono::milliseconds timeout = std::chrono::milliseconds(10000));
    // The stored settings as they are now.
    SettingsManager stored() { return SettingsManager((data_dir / "settings.json").string()); }

    XSession x;
    TempCwd cwd;
    // The player's data folder, where the program keeps its settings.
    std::filesystem::path data_dir = cwd.path();
    // The arguments of env(1) that start the program, before its path: variables set (NAME=value) or
    // removed (-u NAME), and last, if any, a command that runs the program. A test that gives the
    // program another data folder changes `data_dir` to match.
    std::vector<std::string> program_env = {"TAVLINOR_DATA_DIR=" + data_dir.string()};
    std::unique_ptr<BackgroundProcess> app;
    unsigned long window = 0;
};

// The caption of the program's window.
inline const std::string PROGRAM_CAPTION = "Tavlinor";
