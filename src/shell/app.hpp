// Everything the main loop owns for the whole run: the components, the window and its surface,
// the frame clock, the two fonts, the fixed tables, the LoopState record and the caches that
// drawing fills.
#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/board_view.hpp"
#include "coach/games_file.hpp"
#include "engine/engine_worker.hpp"
#include "gfx/arrow.hpp"
#include "gfx/font.hpp"
#include "gfx/text.hpp"
#include "lessons/lesson_catalogue.hpp"
#include "lessons/lesson_randomizers.hpp"
#include "lessons/lesson_runner.hpp"
#include "practice/practice_manager.hpp"
#include "settings/settings_manager.hpp"
#include "shell/frame_clock.hpp"
#include "shell/draw_context.hpp"
#include "shell/loop_state.hpp"
#include "shell/navigation.hpp"
#include "shell/screen_stack.hpp"
#include "sys/diagnostics.hpp"
#include "sys/job_queue.hpp"
#include "shell/services.hpp"

namespace shell {

struct WindowCloser {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};

// Images the play screen derives from the state and keeps while it does not change: the fitted
// sidebar title (one line, or two in a smaller size), the hint arrow and the move history's texts.
struct PlayScreenCache {
    std::string title_key;
    gfx::SurfacePtr title;
    gfx::SurfacePtr title_second;
    std::string arrow_key;
    gfx::ArrowImage arrow;
    std::string history_fen;
    std::vector<chess::Move> history_moves;
    std::vector<std::string> history;

    void clear() { *this = PlayScreenCache{}; }
};

// The review screen's arrow of the better move.
struct ReviewScreenCache {
    std::string arrow_key;
    gfx::ArrowImage arrow;
};

// What drawing makes and keeps for the next frames: rendered texts, the sidebar message wrapped,
// the play screen's images. Emptying them changes nothing on screen but the time a frame takes.
struct RenderCaches {
    TextImages images;
    std::optional<std::string> last_message;  // the message `wrapped_lines` was made for
    std::vector<std::string> wrapped_lines;
    PlayScreenCache play;
    ReviewScreenCache review;

    // The text cache and the wrapped message (the points where the design empties the cache).
    void clear_texts() {
        images.clear();
        last_message.reset();
        wrapped_lines.clear();
    }
    void clear() {
        clear_texts();
        play.clear();
        review = ReviewScreenCache{};
    }
};

// The engine's consumers, each on a channel of its own (see engine/engine_channel.hpp).
struct EngineChannels {
    engine::EngineChannel play;         // the engine's reply, the evaluation bar and the best move
    engine::EngineChannel coach;        // the coach's notes, in the background
    engine::EngineChannel alternative;  // an opening line's other move judged against the line's
    engine::EngineChannel review;       // the analysis of the game under review, in the background

    static EngineChannels open(engine::EngineWorker& worker) {
        return {worker.open_channel(), worker.open_channel(), worker.open_channel(), worker.open_channel()};
    }
};

struct App {
    // What went wrong, told on the console and in the window's status line. First, so that it
    // outlives every component that reports to it.
    sys::Diagnostics diagnostics;
    // The reports made when the last frame was updated, and when the player last dismissed the
    // status line: it shows the newest report while the first is the larger.
    std::uint64_t reports_seen = 0;
    std::uint64_t reports_dismissed = 0;

    // Components, built in this order by `startup` (and only there).
    std::unique_ptr<SettingsManager> settings;
    // Appends the finished games to parties.pgn off the frame loop; made with the first one.
    std::unique_ptr<coach::GamesWriter> games_writer;
    std::unique_ptr<SDL_Window, WindowCloser> window;
    SDL_Surface* screen = nullptr;  // the window's surface; owned by SDL, acquired again on resize
    FrameClock clock;
    std::unique_ptr<BoardView> view;
    // The engine, on its own thread; none when the program runs without one.
    std::unique_ptr<engine::EngineWorker> engine;
    EngineChannels channels;  // opened with the engine
    // The folder lessons are loaded from, the lesson being played, and the draws of the
    // randomised lessons.
    std::filesystem::path lessons_dir;
    std::optional<LessonRunner> lesson_runner;
    LessonRandomEngine lesson_random;
    // The opening library as the browser lists it; none until it is built.
    std::shared_ptr<const LessonCatalogue> catalogue;
    std::unique_ptr<PracticeManager> practice;

    gfx::FontPtr font_title;  // "Segoe UI" 28 bold: titles, banners, large labels
    gfx::FontPtr font_text;   // "Segoe UI" 18: every other text

    bool running = false;
    bool graphics_up = false;  // SDL video and SDL_ttf are initialised
    // Something on screen changed since the last frame was drawn.
    bool needs_redraw = true;
    // The screen shown changed with time alone in the last frame (a slide, a blink).
    bool moving = false;

    LoopState state;
    WindowSize window_size;
    // The screens shown; the home menu at the bottom.
    ScreenStack screens;

    // File reads that must not hold up a frame; made at start-up.
    std::unique_ptr<sys::JobQueue> jobs;

    // Filled by drawing, which changes nothing else.
    mutable RenderCaches caches;

    // The services a screen may be built with.
    Services services();
    // The status line is shown.
    bool status_shown() const { return reports_seen > reports_dismissed; }
};

// What the screens draw with: the window surface and size, the fonts, the kept text images, the
// board view.
DrawContext draw_context(const App& app);

}  // namespace shell
