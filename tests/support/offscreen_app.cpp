#include "support/offscreen_app.hpp"

#include <cstdlib>

#include "settings/data_folder.hpp"
#include "shell/lifecycle.hpp"
#include "shell/router.hpp"

OffscreenApp::OffscreenApp(const std::optional<std::string>& settings_json, Resources resources) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (resources == Resources::SOURCE_TREE) {
        for (const char* folder : {"assets", "data"})
            std::filesystem::create_directory_symlink(std::filesystem::path(TAVLINOR_SOURCE_DIR) / folder,
                                                      _cwd.path() / folder);
    }
    // The temporary folder is the player's data folder too.
    setenv(DATA_DIR_VARIABLE, _cwd.path().c_str(), 1);
    if (settings_json) write_file_bytes(_cwd.path() / "settings.json", *settings_json);
    started = shell::startup(app);
}

OffscreenApp::~OffscreenApp() {
    shell::shutdown(app);
}

void OffscreenApp::draw() {
    shell::draw_screen(app);
}

void OffscreenApp::frame() {
    shell::run_frame(app);
}

void OffscreenApp::move_pointer(int x, int y) {
    SDL_WarpMouseInWindow(app.window.get(), x, y);
}

void OffscreenApp::click(int x, int y, Uint8 button) {
    move_pointer(x, y);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = button;
    e.button.state = SDL_PRESSED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    frame();
}

void OffscreenApp::wheel(int steps) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = steps;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&e);
    frame();
}

void OffscreenApp::resize(int width, int height) {
    SDL_SetWindowSize(app.window.get(), width, height);
    frame();
}
