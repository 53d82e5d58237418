// A free game of 40 moves against the real engine, played by clicks through the program's own
// frame loop (off screen, 900 × 650), with the work of every frame timed: the longest frame, the
// 99th percentile, and the time from the click that plays a move to the end of the first frame
// that shows it (goals: 16 ms and 20 ms). A full-window copy, timed in the same run, is the
// yardstick. Started from the repository root, which is the resource root.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "clicks.hpp"
#include "gfx/draw.hpp"
#include "shell/app.hpp"
#include "shell/free_play.hpp"
#include "shell/lifecycle.hpp"
#include "shell/router.hpp"

using namespace std::chrono;
namespace fs = std::filesystem;

namespace {

constexpr int MOVES = 40;

using bench::ms;
using bench::push_click;

// The frame loop as the program runs it, with the work of each frame timed apart from its waits.
struct TimedLoop {
    shell::App& app;
    std::vector<double> frames;

    double frame() {
        shell::wait_for_work(app);
        const auto t0 = steady_clock::now();
        shell::frame_work(app);
        const double took = ms(steady_clock::now() - t0);
        frames.push_back(took);
        if (app.moving) app.clock.tick();
        return took;
    }

    // Frames until the engine has answered everything and nothing moves.
    void settle() {
        const auto deadline = steady_clock::now() + seconds(10);
        while (steady_clock::now() < deadline) {
            const shell::EngineWaits& w = app.state.play.engine;
            const bool waiting = w.awaiting_reply() || w.evaluation_id || w.best_move_id ||
                                 app.state.play.pending_auto_move;
            if (!waiting && !app.moving && app.engine->idle()) return;
            if (!app.moving) app.engine->wait_for_answers(milliseconds(20));
            frame();
        }
    }
};

// The time of one copy of the whole window surface.
double window_copy_ms(SDL_Surface* screen) {
    gfx::SurfacePtr copy(SDL_ConvertSurface(screen, screen->format, 0));
    const int n = 200;
    const auto t0 = steady_clock::now();
    for (int i = 0; i < n; ++i) SDL_BlitSurface(copy.get(), nullptr, screen, nullptr);
    return ms(steady_clock::now() - t0) / n;
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[std::min(values.size() - 1, size_t(p * values.size()))];
}

}  // namespace

int main() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const fs::path folder = fs::temp_directory_path() / ("tavlinor-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    shell::App app;
    if (!shell::startup(app, (folder / "settings.json").string())) {
        std::fprintf(stderr, "the graphics layer did not start\n");
        return 1;
    }
    TimedLoop loop{app, {}};
    while (!app.engine->has_engine()) app.engine->wait_for_answers(milliseconds(50));
    if (!*app.engine->has_engine()) {
        std::fprintf(stderr, "no engine\n");
        shell::shutdown(app);
        return 1;
    }
    shell::enter_play(app, shell::STATE_FREE);
    shell::start_new_free_game(app);
    loop.settle();
    loop.frames.clear();

    std::vector<double> click_to_visible;
    unsigned seed = 2024;
    shell::PlaySession& p = app.state.play;
    for (int i = 0; i < MOVES && !p.game.board.is_game_over(); ++i) {
        // The player follows the engine's own advice (the hint), now and then a move of its own.
        const auto moves = p.game.board.legal_moves();
        seed = seed * 1103515245u + 12345u;
        const chess::Move move = p.best_move && (seed >> 8) % 4 ? *p.best_move : moves[(seed >> 8) % moves.size()];
        const SDL_Point from = app.view->square_centre(10, app.state.BOARD_Y, move.from());
        const SDL_Point to = app.view->square_centre(10, app.state.BOARD_Y, move.to());
        push_click(from.x, from.y);
        loop.frame();
        const size_t before = p.game.board.move_stack().size();
        push_click(to.x, to.y);
        const auto clicked = steady_clock::now();
        loop.frame();
        if (p.game.board.move_stack().size() > before) click_to_visible.push_back(ms(steady_clock::now() - clicked));
        loop.settle();
    }
    const double copy = window_copy_ms(app.screen);
    const double longest = *std::max_element(loop.frames.begin(), loop.frames.end());
    const double p99 = percentile(loop.frames, 0.99);
    std::printf("free game of %zu moves, %zu frames (900 x 650); one full-window copy: %.3f ms\n",
                click_to_visible.size(), loop.frames.size(), copy);
    std::printf("longest frame        %8.2f ms  (%5.1f copies)%s\n", longest, longest / copy,
                longest <= 16 ? "" : "  (over 16 ms)");
    std::printf("99th percentile      %8.2f ms  (%5.1f copies)\n", p99, p99 / copy);
    std::printf("median frame         %8.2f ms  (%5.1f copies)\n", percentile(loop.frames, 0.5),
                percentile(loop.frames, 0.5) / copy);
    const double worst_click = *std::max_element(click_to_visible.begin(), click_to_visible.end());
    std::printf("click to visible     %8.2f ms median, %.2f ms worst%s\n", percentile(click_to_visible, 0.5),
                worst_click, worst_click <= 20 ? "" : "  (over 20 ms)");
    shell::shutdown(app);
    fs::remove_all(folder);
    return 0;
}
