// End-to-end helpers: a private X display (Xvfb on a free display number),
// programs started in the background, window lookup, screenshots and close requests.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gfx/surface.hpp"

// A private Xvfb on a display number it finds free itself (-displayfd, so tests that run at the same
// time never share a display or a pointer). It becomes DISPLAY for this process; at the end it is
// stopped and DISPLAY is put back as it was.
class XSession {
  public:
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool ok() const { return !display.empty(); }
    // The process id of Xvfb, or -1.
    pid_t server_pid() const { return _xvfb; }
    // Ends the X server now, with its clients still on it: they lose their connection.
    void kill_server();
    std::string display;

  private:
    pid_t _xvfb = -1;
    std::optional<std::string> _previous_display;
};

// A program running in the background in its own process group, ended (SIGKILL) when the object goes
// if it is still running.
class BackgroundProcess {
  public:
    BackgroundProcess(const std::vector<std::string>& argv, const std::filesystem::path& cwd);
    ~BackgroundProcess();
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;

    bool started() const { return _pid > 0; }
    pid_t pid() const { return _pid; }
    // The exit status once the program has ended by itself within `timeout`; none otherwise
    // (still running, or ended by a signal: then -signal).
    std::optional<int> wait_exit(std::chrono::milliseconds timeout);

  private:
    pid_t _pid = -1;
    std::optional<int> _status;
};

// The id of the visible window with exactly this title, waiting up to `timeout` for it to appear.
std::optional<unsigned long> find_window(const std::string& title, std::chrono::milliseconds timeout);

// What stands on the display and what the process `pid` is doing, for a test that found no window:
// each top-level window with its title and whether it is mapped, and each thread of the process
// with its state and the kernel function it waits in.
std::string describe_display_and_process(pid_t pid);

// A screenshot of the window, read from the X server, or null.
gfx::SurfacePtr screenshot(unsigned long window);

// Takes screenshots of the window until `shown` holds for one (the program draws at its own pace);
// false when none did within `timeout`.
bool wait_for_screen(unsigned long window, const std::function<bool(SDL_Surface*)>& shown,
                     std::chrono::milliseconds timeout);

// Waits until `area` of the window looks the same in two screenshots 150 ms apart (a sliding piece
// has come to rest; the program drops presses while a piece slides); false after `timeout`. Under
// load a program kept off the processor draws nothing for a while, so an unchanged picture alone
// proves nothing: given the program's and the X server's process ids, it also waits until, at both
// screenshots, the program sleeps waiting for input (no frame to draw, no timed frame wait) with the
// server asleep too (no answer of the server on its way).
bool wait_until_still(unsigned long window, const SDL_Rect& area, std::chrono::milliseconds timeout,
                      pid_t program = -1, pid_t server = -1);

// Sends the window the close request a window manager sends when its close box is used
// (WM_PROTOCOLS / WM_DELETE_WINDOW).
bool request_window_close(unsigned long window);

// Destroys the window from another client, as a misbehaving program or window manager could:
// every later request of its owner about it is an X error.
bool destroy_window(unsigned long window);

// Where the window's top-left corner stands on the screen (root window coordinates), as the X
// server tells it.
std::optional<std::pair<int, int>> window_position(unsigned long window);
