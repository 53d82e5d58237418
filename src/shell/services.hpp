// What a screen is built with: the services it may use, handed in by the shell, never the whole
// program. Each is owned by the shell and outlives every screen; a test builds the bundle from its
// own parts (a settings file in a temporary folder, no engine, a diagnostics sink it reads).
#pragma once

#include <functional>

class SettingsManager;
class LessonCatalogue;
class PracticeManager;

namespace engine {
class EngineWorker;
}
namespace sys {
class Diagnostics;
class JobQueue;
}  // namespace sys

namespace shell {

class ScreenStack;

// The window's size in pixels, followed by the screens when it changes.
struct WindowSize {
    int width = 900;
    int height = 650;
};

struct Services {
    Services(ScreenStack& screens, const WindowSize& window) : screens(screens), window(window) {}

    ScreenStack& screens;
    const WindowSize& window;
    SettingsManager* settings = nullptr;
    engine::EngineWorker* engine = nullptr;  // none when the program runs without one
    const LessonCatalogue* catalogue = nullptr;  // the opening library, once it has been read
    PracticeManager* practice = nullptr;
    sys::JobQueue* jobs = nullptr;
    sys::Diagnostics* diagnostics = nullptr;
    // Ends the program after the frame.
    std::function<void()> quit;
};

}  // namespace shell
