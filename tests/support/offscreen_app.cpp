/*
 * Drives a real App through the shell's own functions. The constructor prepares the environment
 * and the temporary folder before start-up, which depends on them; the input helpers then queue
 * SDL events and run a frame to have them handled. step() and draw() bypass the event loop and
 * call the update or the drawing directly. The settling methods also go through frame(), where the
 * results of background work are taken up.
 */
#include "support/offscreen_app.hpp"

#include <cstdlib>

#include "settings/data_folder.hpp"
#include "shell/lifecycle.hpp"
#include "shell/router.hpp"
#include "support/seed.hpp"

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
    // The practice challenges and the randomised lessons draw from the test's seed.
    setenv("TAVLINOR_SEED", std::to_string(test_seed()).c_str(), 1);
    started = shell::startup(app);
}

OffscreenApp::~OffscreenApp() {
    // Shutting down in the body keeps the temporary folder in place meanwhile: _cwd is declared
    // after app, so it is destroyed before it.
    shell::shutdown(app);
}

// Pending writes are flushed first, so a test can read the files at once; either writer may be
// absent.
const std::filesystem::path& OffscreenApp::folder() const {
    if (app.settings) app.settings->flush();
    if (app.games_writer) app.games_writer->flush();
    return _cwd.path();
}

void OffscreenApp::show(shell::ScreenState screen) {
    shell::go_home(app);
    if (shell::is_play_state(screen)) {
        shell::enter_play(app, screen);
    } else if (screen != shell::STATE_MENU) {
        shell::open_screen(app, screen);
    }
}

void OffscreenApp::settle_files() {
    if (app.jobs) app.jobs->drain();
    frame();
}

void OffscreenApp::draw() {
    shell::draw_screen(app);
}

void OffscreenApp::frame() {
    // A frame of the loop is drawn even when nothing changed, and never waits for an event.
    app.needs_redraw = true;
    shell::run_frame(app);
}

void OffscreenApp::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        shell::update(app, 1.0 / 60);
        shell::draw_screen(app);
    }
}

// The deadline is checked before each pass, so a zero timeout returns false without running a
// frame.
bool OffscreenApp::settle_engine(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        frame();
        if (!app.engine) return true;
        const shell::EngineWaits& waits = state().play.engine;
        const bool awaited =
            waits.awaiting_reply() || waits.evaluation_id || waits.best_move_id || waits.alternative;
        // An idle engine is not enough: in a play mode, a request still marked as outstanding
        // means that a later frame has to take its answer.
        if (app.engine->idle() && !(awaited && shell::play_mode(app))) return true;
        app.engine->wait_for_answers(std::chrono::milliseconds(50));
    }
    return false;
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
    // SDL copies a pushed event, so the same struct can carry the release, with button and
    // position unchanged.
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
