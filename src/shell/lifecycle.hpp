// Start-up and shutdown of the program: the components in their order, the window, the fonts and
// the fixed tables; and at the end the window geometry stored, the engine ended, the graphics
// layer shut down.
#pragma once

#include <string>

namespace shell {

struct App;

// Start-up steps in order, up to the state in which the frame loop begins (`running` true).
// `settings_file` is the settings store's file; empty, the player's own in the data folder
// (SettingsManager::player_settings_file). False when the graphics layer or the window cannot be
// opened; `shutdown` must still be called.
bool startup(App& app, const std::string& settings_file = "");

// Shutdown steps, whatever ended the frame loop: stores the window size (and its position when the
// windowing system tells it), ends the engine, and shuts the graphics layer down. Safe to
// call after a failed or partial start-up, and more than once.
void shutdown(App& app);

// The whole run: start-up, the frame loop (`frame` runs one frame), and the shutdown steps,
// which run whatever ends the loop, an exception included. 0 after a quit request, 1 when the
// program could not start or the loop ended on an error.
int run_program(App& app, void (*frame)(App&), const std::string& settings_file = "");

// The X11 id of the window, or 0 when the window is not an X11 window.
unsigned long native_window_id(App& app);

}  // namespace shell
