// The time from the player's move to the start of the engine's reply, with the coach on and off
// (real engine, the program's own frame loop off screen at 900 × 650). The coach's evaluation of
// the position after the move is asked behind the reply, so both should be the same within noise.
// Two ways of playing: the player waits until the engine has answered everything (the evaluation
// bar, the hint, the coach), or moves as soon as the reply has slid (the coach's request may then
// still run, and gives way to the reply). Coach off is the baseline. Run from the repository root.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "clicks.hpp"
#include "shell/app.hpp"
#include "shell/free_play.hpp"
#include "shell/lifecycle.hpp"
#include "shell/router.hpp"

using namespace std::chrono;
namespace fs = std::filesystem;

namespace {

constexpr int MOVES = 16;

using bench::ms;
using bench::push_click;

void frame(shell::App& app) {
    shell::wait_for_work(app);
    shell::frame_work(app);
    if (app.moving) app.clock.tick();
}

// Frames until the engine has answered everything and nothing moves.
void settle(shell::App& app) {
    const auto deadline = steady_clock::now() + seconds(10);
    while (steady_clock::now() < deadline) {
        const shell::PlaySession& p = app.state.play;
        const bool waiting = p.engine.awaiting_reply() || p.engine.evaluation_id || p.engine.best_move_id ||
                             p.pending_auto_move || !p.coach.asked.empty();
        if (!waiting && !app.moving && app.engine->idle()) return;
        if (!app.moving) app.engine->wait_for_answers(milliseconds(20));
        frame(app);
    }
}

// Frames until no piece slides.
void finish_slides(shell::App& app) {
    for (int i = 0; i < 600 && (app.state.play.animating() || app.state.play.pending_auto_move); ++i)
        frame(app);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double mean(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values) sum += v;
    return values.empty() ? 0 : sum / double(values.size());
}

// The times of MOVES replies in one game, the player playing the engine's hint now and then a move
// of its own.
std::vector<double> reply_times(bool coach, bool wait_for_everything) {
    const fs::path folder = fs::temp_directory_path() / ("tavlinor-coach-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "settings.json") << (coach ? R"({"coach": true})" : R"({"coach": false})");
    shell::App app;
    std::vector<double> times;
    if (!shell::startup(app, (folder / "settings.json").string())) return times;
    while (!app.engine->has_engine()) app.engine->wait_for_answers(milliseconds(50));
    if (*app.engine->has_engine()) {
        shell::enter_play(app, shell::STATE_FREE);
        shell::start_new_free_game(app);
        settle(app);
        unsigned seed = 7;
        shell::PlaySession& p = app.state.play;
        for (int i = 0; i < MOVES && !p.game.board.is_game_over(); ++i) {
            const auto moves = p.game.board.legal_moves();
            seed = seed * 1103515245u + 12345u;
            const chess::Move move =
                p.best_move && (seed >> 8) % 3 ? *p.best_move : moves[(seed >> 8) % moves.size()];
            const SDL_Point from = app.view->square_centre(10, app.state.BOARD_Y, move.from());
            const SDL_Point to = app.view->square_centre(10, app.state.BOARD_Y, move.to());
            push_click(from.x, from.y);
            frame(app);
            const size_t before = p.game.board.move_stack().size();
            push_click(to.x, to.y);
            const auto clicked = steady_clock::now();
            // Until the reply is on the board: it slides from this frame on.
            while (p.game.board.move_stack().size() < before + 2 && !p.game.board.is_game_over() &&
                   steady_clock::now() - clicked < seconds(10))
                frame(app);
            if (p.game.board.move_stack().size() == before + 2)
                times.push_back(ms(steady_clock::now() - clicked));
            if (wait_for_everything) {
                settle(app);
            } else {
                finish_slides(app);
            }
        }
    }
    shell::shutdown(app);
    fs::remove_all(folder);
    return times;
}

}  // namespace

int main() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::printf("time from the player's move to the engine's reply (0.5 s search), %d moves a game\n", MOVES);
    for (bool wait_for_everything : {true, false}) {
        const std::vector<double> off = reply_times(false, wait_for_everything);
        const std::vector<double> on = reply_times(true, wait_for_everything);
        if (off.empty() || on.empty()) {
            std::fprintf(stderr, "no engine, or no reply came\n");
            return 1;
        }
        std::printf("%s\n", wait_for_everything ? "player waits until the engine is idle:"
                                                : "player moves as soon as the reply has slid:");
        std::printf("  coach off (baseline) %8.1f ms median, %8.1f ms mean, %zu replies\n", median(off),
                    mean(off), off.size());
        std::printf(
            "  coach on             %8.1f ms median, %8.1f ms mean, %zu replies  (%.3f x the baseline)\n",
            median(on), mean(on), on.size(), median(on) / median(off));
    }
    return 0;
}
