#include "shell/lifecycle.hpp"

#include <SDL2/SDL_syswm.h>
#include <SDL2/SDL_ttf.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "lessons/lesson_file.hpp"
#include "shell/app.hpp"
#include "shell/coach_play.hpp"
#include "shell/router.hpp"
#include "shell/window_system.hpp"

namespace shell {

namespace {

constexpr const char* WINDOW_CAPTION = "Tavlinor";
constexpr const char* UI_FONT_FAMILY = "Segoe UI";
constexpr const char* STARTUP_LESSON = "tour_1.json";

// Waits until every save handed to a writer's thread is on disk.
void flush_saves(App& app) {
    if (app.games_writer) app.games_writer->flush();
    if (app.settings) app.settings->flush();
}

bool start_graphics(App& app) {
    // Before SDL, which passes the X errors it does not handle on to these handlers.
    guard_window_system([&app] { flush_saves(app); });
    // The window surface is copied to the screen directly (X11 shared memory) rather than through
    // an OpenGL texture, which costs far more CPU without a GPU (software OpenGL) for no gain here.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    app.graphics_up = true;
    return TTF_Init() == 0;
}

void stop_graphics(App& app) {
    // Cached texts and fonts go before SDL_ttf, the window before SDL.
    app.caches.clear();
    app.font_title.reset();
    app.font_text.reset();
    app.view.reset();  // holds images and a font of SDL_ttf
    app.screen = nullptr;
    app.window.reset();
    if (!app.graphics_up) return;
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
    app.graphics_up = false;
}

// TAVLINOR_SEED, a whole number, makes the practice challenges and the randomised lessons draw the
// same positions at every run (tests replay what they saw); anything else leaves them to chance.
std::optional<unsigned> seed_from_environment() {
    const char* text = std::getenv("TAVLINOR_SEED");
    if (!text || !*text) return std::nullopt;
    const char* end = text + std::strlen(text);
    unsigned seed = 0;
    auto [last, error] = std::from_chars(text, end, seed);
    if (error != std::errc() || last != end) return std::nullopt;
    return seed;
}

// Where the window stands on the screen, when the windowing system tells it: X11 does (SDL follows
// the window's moves); SDL's off-screen drivers only echo where the window was asked to be.
std::optional<SDL_Point> window_position(App& app) {
    if (native_window_id(app) == 0) return std::nullopt;
    SDL_Point pos{};
    SDL_GetWindowPosition(app.window.get(), &pos.x, &pos.y);
    return pos;
}

void store_window_geometry(App& app) {
    if (!app.settings) return;
    const int width = app.state.WIDTH, height = app.state.HEIGHT;
    if (auto pos = window_position(app)) {
        app.settings->update({{"width", width}, {"height", height}, {"x", pos->x}, {"y", pos->y}});
        return;
    }
    app.settings->update({{"width", width}, {"height", height}});
}

}  // namespace

unsigned long native_window_id(App& app) {
    if (!app.window) return 0;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(app.window.get(), &info)) return 0;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11) return static_cast<unsigned long>(info.info.x11.window);
#endif
    return 0;
}

bool startup(App& app, const std::string& settings_file) {
    LoopState& s = app.state;
    // 1-2. Graphics layer; the menu is the first screen.
    if (!start_graphics(app)) return false;
    go_home(app);

    // 3-4. Settings, from the player's data folder unless a file is given, and the window size they hold.
    app.settings = std::make_unique<SettingsManager>(
        settings_file.empty() ? SettingsManager::player_settings_file() : settings_file, &app.diagnostics);
    // Saves during play go to disk on a thread of their own; shutdown waits for the last one.
    app.settings->write_in_background();
    std::tie(s.WIDTH, s.HEIGHT) = app.settings->window_size();
    app.window_size = WindowSize{s.WIDTH, s.HEIGHT};

    // 5-7. A resizable window at that size, placed by the system, with its caption.
    app.window.reset(SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, s.WIDTH, s.HEIGHT,
                                      SDL_WINDOW_RESIZABLE));
    if (!app.window) return false;
    app.screen = SDL_GetWindowSurface(app.window.get());
    unsetenv("SDL_VIDEO_WINDOW_POS");
    SDL_SetWindowTitle(app.window.get(), WINDOW_CAPTION);

    // 8-9. Frame clock and board size.
    app.clock = FrameClock(60);
    s.BOARD_SIZE = calculate_sizes(s.WIDTH, s.HEIGHT);

    // 10. The game on the standard starting position.
    s.play.game = GameLogic();

    // 11. The board view, on `screen` with BOARD_SIZE.
    app.view = std::make_unique<BoardView>(app.screen, s.BOARD_SIZE);

    // 12. The engine analyzer starts the engine process, on the engine's own thread so that the
    // window never waits for its handshake. Each answer wakes the frame loop.
    wake_event();  // registered here, on the thread that owns the window
    app.engine = std::make_unique<engine::EngineWorker>([] { return std::make_unique<StockfishAnalyzer>(); },
                                                        wake_loop);
    app.channels = EngineChannels::open(*app.engine);
    // File reads off the frame loop, and the reports of what went wrong, wake it too.
    app.jobs = std::make_unique<sys::JobQueue>(wake_loop);
    app.diagnostics.on_report(wake_loop);

    // 13-14. The lessons and the practice challenges, drawn anew at each run unless a seed is given.
    if (const std::optional<unsigned> seed = seed_from_environment()) {
        app.lesson_random = lesson_random_engine(*seed);
        app.practice = std::make_unique<PracticeManager>(*seed);
    } else {
        app.lesson_random = lesson_random_engine();
        app.practice = std::make_unique<PracticeManager>();
    }
    // The opening library, read here before the first frame (tens of milliseconds with its index).
    app.lessons_dir = default_lesson_folder();
    app.catalogue = std::make_shared<const LessonCatalogue>(build_lesson_catalogue(app.lessons_dir));

    // 15. The start-up lesson, when it is there (the shipped lessons do not include it).
    if (std::optional<Lesson> loaded = load_lesson(app.lessons_dir, STARTUP_LESSON)) {
        Lesson lesson = drawn_lesson(*loaded, app.lesson_random);
        app.lesson_runner.emplace(lesson);
        s.play.game = GameLogic(lesson.fen);
        s.play.current_lesson = std::move(lesson);
    }

    // 16. The two fonts of the screens.
    app.font_title = gfx::get_font(UI_FONT_FAMILY, 28, true);
    app.font_text = gfx::get_font(UI_FONT_FAMILY, 18, false);

    // 18. The engine level, given to the analyzer.
    s.ai_difficulty = app.settings->get_int("difficulty", SettingsManager::DEFAULT_DIFFICULTY);
    app.engine->set_skill_level(s.ai_difficulty);

    // 19. Empty text cache and sidebar wrap, then the loop may run; the first frame is drawn.
    app.caches.clear();
    app.needs_redraw = true;
    app.running = true;
    return true;
}

int run_program(App& app, void (*frame)(App&), const std::string& settings_file) {
    int status = 0;
    try {
        if (startup(app, settings_file)) {
            while (app.running) frame(app);
        } else {
            status = 1;
        }
    } catch (...) {
        status = 1;
    }
    shutdown(app);
    return status;
}

void shutdown(App& app) {
    // 1-3. Window size, and position when the windowing system tells it. A failure here must not
    // keep the engine and the graphics layer from being shut down.
    try {
        store_window_geometry(app);
    } catch (...) {
    }
    // A finished game still waiting for the coach's last notes is kept as it is.
    try {
        keep_finished_game(app);
    } catch (...) {
    }
    // 4. The engine. Its thread and the file reader's post events to the window: they end before
    // the window goes.
    if (app.engine) app.engine->quit();
    if (app.jobs) app.jobs->stop();
    app.diagnostics.on_report({});
    // Every save on disk before the window system is touched again, so that a failure there
    // loses nothing.
    flush_saves(app);
    unguard_window_system();
    // 5. Graphics layer.
    stop_graphics(app);
    app.settings.reset();
    app.running = false;
}

}  // namespace shell
