// The program's App started for real on SDL's dummy video driver (an off-screen window surface),
// in a temporary working directory that is also its data folder (TAVLINOR_DATA_DIR) and so holds
// its settings file.
#pragma once

#include <SDL2/SDL.h>

#include <optional>
#include <string>

#include "shell/app.hpp"
#include "support/pixels.hpp"
#include "support/temp_cwd.hpp"

class OffscreenApp {
  public:
    // Whether the temporary folder, which is the resource root, holds the program's piece images and
    // lessons (links to the source tree's) or nothing.
    enum class Resources { NONE, SOURCE_TREE };

    // Writes `settings_json` as settings.json first when given, then runs the start-up steps.
    explicit OffscreenApp(const std::optional<std::string>& settings_json = std::nullopt,
                          Resources resources = Resources::NONE);
    ~OffscreenApp();
    OffscreenApp(const OffscreenApp&) = delete;
    OffscreenApp& operator=(const OffscreenApp&) = delete;

    shell::App app;
    bool started = false;

    shell::LoopState& state() { return app.state; }
    SDL_Surface* screen() { return app.screen; }
    Rgb pixel(int x, int y) { return pixel_at(app.screen, x, y); }
    // The temporary folder, with every save and every kept game the program handed over so far on
    // disk.
    const std::filesystem::path& folder() const;

    // `screen` alone over the menu (the menu alone for STATE_MENU), as when it is reached from the
    // home menu.
    void show(shell::ScreenState screen);
    // The state of the screen on top.
    shell::ScreenState current() const { return shell::current_state(app); }
    // Draws the current screen as the frame loop does.
    void draw();
    // Runs one frame of the loop (events, update, drawing, presenting, frame wait), drawn even when
    // nothing changed.
    void frame();
    // `frames` updates of exactly 1/60 s, each followed by the drawing: frames at the loop's
    // highest rate, whatever the time the test takes.
    void step(int frames = 1);
    // Puts the pointer at (x, y) in the window, as the windowing system would.
    void move_pointer(int x, int y);
    // Pushes a button press and its release at (x, y) (the pointer moves there first) and runs one frame.
    void click(int x, int y, Uint8 button = SDL_BUTTON_LEFT);
    // Pushes one wheel event of `steps` notches (positive away from the player) and runs one frame.
    void wheel(int steps);
    // Resizes the window as the windowing system would and runs one frame.
    void resize(int width, int height);
    // Waits for the files being read off the frame loop, then runs one frame, which takes them.
    void settle_files();
    // Runs frames until the engine has started and has answered everything asked, and the answers
    // have been taken (slides and blinks may still run). False after `timeout`.
    bool settle_engine(std::chrono::milliseconds timeout = std::chrono::milliseconds(10000));

  private:
    TempCwd _cwd;
};
