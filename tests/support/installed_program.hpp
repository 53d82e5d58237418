// End-to-end runs of an installed or unpacked Tavlinor: a fresh prefix from `cmake --install`, and
// a walk through the program's window like a player's, from the home menu to a new free game.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Installs the build tree into `prefix` with `cmake --install`; the command's output on failure.
std::string install_build_into(const std::filesystem::path& prefix);

// Starts `argv` in `cwd` on the current X display, waits for the home menu, opens the opening
// library and checks its family level (138 families), goes back home, opens "Jeu libre (IA)",
// presses "DÉMARRER", and checks that the board shows its pieces (the piece images were found) and
// that the engine runs as the program's child. Stores the engine's executable in `engine` when
// given, then closes the window and expects the program to end with status 0. Reports failures
// through GoogleTest; call it inside ASSERT_NO_FATAL_FAILURE.
void start_a_free_game_and_close(const std::vector<std::string>& argv, const std::filesystem::path& cwd,
                                 std::filesystem::path* engine = nullptr);
