// The latency of a free move beyond the engine's own search times: from the second click of a move
// to the end of the first frame drawn after the engine's reply, less the 1.1 s that the reply (0.5 s),
// the evaluation (0.1 s) and the best move (0.5 s) are given (goal: under 20 ms). Runs the real
// engine; started from the repository root, which is the resource root.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "shell/app.hpp"
#include "shell/free_play.hpp"
#include "shell/lifecycle.hpp"
#include "shell/router.hpp"
#include "shell/screens/play_screen.hpp"

using namespace std::chrono;
namespace fs = std::filesystem;

namespace {

constexpr int MOVES = 8;
constexpr double ENGINE_MS = 1100.0;

}  // namespace

int main() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const fs::path folder = fs::temp_directory_path() / ("tavlinor-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    shell::App app;
    if (!shell::startup(app, (folder / "settings.json").string()) || !app.analyzer || !app.analyzer->engine) {
        std::fprintf(stderr, "the graphics layer or the engine did not start\n");
        fs::remove_all(folder);
        return 1;
    }
    shell::LoopState& s = app.state;
    s.current_state = shell::STATE_FREE;
    shell::start_new_free_game(app);

    std::vector<double> beyond;
    for (int i = 0; i < MOVES && !s.game.board.is_game_over(); ++i) {
        s.animating_move.reset();
        s.anim_progress = 1.0;
        const chess::Move move = s.game.board.legal_moves()[0];
        shell::board_click(app, move.from());
        const auto t0 = steady_clock::now();
        shell::board_click(app, move.to());
        shell::draw_screen(app);
        beyond.push_back(duration<double, std::milli>(steady_clock::now() - t0).count() - ENGINE_MS);
        while (s.animating_move) shell::draw_screen(app);
    }
    std::sort(beyond.begin(), beyond.end());
    if (!beyond.empty()) {
        std::printf("free move beyond the engine's 1.1 s, %zu moves: median %.1f ms, worst %.1f ms%s\n",
                    beyond.size(), beyond[beyond.size() / 2], beyond.back(),
                    beyond[beyond.size() / 2] < 20.0 ? "" : "  (over 20 ms)");
    }
    shell::shutdown(app);
    fs::remove_all(folder);
    return 0;
}
