// Draws each screen of the shell for a few hundred frames into the off-screen window surface of SDL's
// dummy driver (900 × 650) and prints the mean time per frame (goal: under 2 ms for every screen, under
// 1 ms for the play and settings screens).
// The first frame of each screen, which renders its texts into the cache, is timed on its own.
// The lesson browser is drawn on the shipped library (goal: under 1 ms at each level).
// The program's CPU use while it idles on the home menu is measured by shell_idle_cpu.sh.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "chess/position.hpp"
#include "gfx/surface.hpp"
#include "shell/widgets/text_table.hpp"
#include "shell/app.hpp"
#include "shell/lifecycle.hpp"
#include "shell/router.hpp"

using namespace std::chrono;
namespace fs = std::filesystem;

namespace {

constexpr int FRAMES = 500;

struct Screen {
    const char* name;
    shell::ScreenState state;
    bool saved_game;
    int scroll;
    // The lesson browser: shown with a category, a family ("*" for the largest) and a query.
    bool browser = false;
    const char* category = nullptr;
    const char* family = nullptr;
    const char* query = "";
    double goal_ms = 2.0;
    int half_moves = -1;  // a free game this long, with the hint on; none when negative
    bool turned = false;  // the player has Black: the board is turned
};

// A game of `half_moves` moves that never ends: a fixed pseudo-random choice among the legal moves
// that keep it going.
void play_long_game(shell::App& app, int half_moves) {
    shell::PlaySession& s = app.state.play;
    s.initial_fen = chess::STARTING_FEN;
    s.game = GameLogic();
    unsigned seed = 12345;
    for (int ply = 0; ply < half_moves; ++ply) {
        const auto moves = s.game.board.legal_moves();
        bool played = false;
        for (size_t tries = 0; tries < size_t(moves.size()) && !played; ++tries) {
            seed = seed * 1103515245u + 12345u;
            const chess::Move m = moves[(seed >> 8) % moves.size()];
            s.game.board.push(m);
            if (!s.game.board.is_game_over()) {
                played = true;
                s.last_move = m;
            } else {
                s.game.board.pop();
            }
        }
        if (!played) break;
    }
    s.hint_mode = true;
    const auto moves = s.game.board.legal_moves();
    if (!moves.empty()) s.best_move = moves[0];
    s.message = "L'IA a joué 40...Cf6";
}

// The folder of the family with the most lines.
std::string largest_family(const LessonCatalogue& catalogue) {
    std::string best;
    std::size_t most = 0;
    for (const OpeningCategory& family : catalogue.families()) {
        const std::size_t n = catalogue.lines_of(family.id).size();
        if (n > most) most = n, best = family.id;
    }
    return best;
}

double ms_since(steady_clock::time_point t0) {
    return duration<double, std::milli>(steady_clock::now() - t0).count();
}

// The time of one copy of the whole window surface: the yardstick the frames are measured in.
double window_copy_ms(SDL_Surface* screen) {
    gfx::SurfacePtr copy(SDL_ConvertSurface(screen, screen->format, 0));
    const int n = 200;
    const auto t0 = steady_clock::now();
    for (int i = 0; i < n; ++i) SDL_BlitSurface(copy.get(), nullptr, screen, nullptr);
    return ms_since(t0) / n;
}

}  // namespace

int main() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const fs::path folder = fs::temp_directory_path() / ("tavlinor-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const Screen screens[] = {
        {"home menu", shell::STATE_MENU, false, 0},
        {"home menu, saved game", shell::STATE_MENU, true, 0},
        {"rules", shell::STATE_RULES, false, 0},
        {"rules, scrolled 90 px", shell::STATE_RULES, false, 90},
        {"documentation", shell::STATE_DOCS, false, 0},
        {"browser, categories", shell::STATE_MENU, false, 0, true, nullptr, nullptr, "", 1.0},
        {"browser, families", shell::STATE_MENU, false, 0, true, "Ouvertures", nullptr, "", 1.0},
        {"browser, largest family", shell::STATE_MENU, false, 0, true, "Ouvertures", "*", "", 1.0},
        {"browser, query", shell::STATE_MENU, false, 0, true, "Ouvertures", nullptr, "defense variante", 1.0},
        {"settings", shell::STATE_SETTINGS, false, 0, false, nullptr, nullptr, "", 1.0},
        {"free game, 0 moves", shell::STATE_FREE, false, 0, false, nullptr, nullptr, "", 1.0, 0},
        {"free game, 40 moves", shell::STATE_FREE, false, 0, false, nullptr, nullptr, "", 1.0, 40},
        {"free game, 300 moves", shell::STATE_FREE, false, 0, false, nullptr, nullptr, "", 1.0, 300},
        {"free game, 300, turned", shell::STATE_FREE, false, 0, false, nullptr, nullptr, "", 1.0, 300, true},
    };
    int status = 0;
    double copy_ms = 0;
    std::printf("%-24s %12s %14s %9s\n", "screen (900 x 650)", "first frame", "mean / frame", "copies");
    for (const Screen& screen : screens) {
        const fs::path settings = folder / "settings.json";
        std::ofstream(settings) << (screen.saved_game
                                        ? R"({"saved_game": {"fen": "8/8/8/8/8/8/8/K1k5 w - - 0 1"}})"
                                        : "{}");
        shell::App app;
        if (!shell::startup(app, settings.string())) {
            std::fprintf(stderr, "the graphics layer did not start\n");
            status = 1;
            break;
        }
        if (shell::is_play_state(screen.state)) {
            shell::enter_play(app, screen.state);
        } else if (screen.state != shell::STATE_MENU) {
            shell::open_screen(app, screen.state);
        }
        if (screen.scroll) app.screens.handle(shell::Wheel{-screen.scroll / shell::SCROLL_STEP, 0, 0});
        if (screen.half_moves >= 0) play_long_game(app, screen.half_moves);
        if (screen.turned) app.state.play.player = chess::BLACK;
        shell::update(app, 0);  // the board is turned, the list position brought in range
        if (copy_ms == 0) copy_ms = window_copy_ms(app.screen);
        if (screen.browser) {
            // The shipped library, built as start-up builds it (timed by lessons_bench).
            app.lessons_dir = fs::path(TAVLINOR_SOURCE_DIR) / "data/lessons";
            app.catalogue = std::make_shared<const LessonCatalogue>(build_lesson_catalogue(app.lessons_dir));
            app.state.browser.show_lessons = true;
            if (screen.category) app.state.browser.current_category = screen.category;
            if (screen.family) app.state.browser.current_subcategory = largest_family(*app.catalogue);
            app.state.browser.search_query = screen.query;
        }
        auto t0 = steady_clock::now();
        shell::draw_screen(app);
        const double first = ms_since(t0);
        t0 = steady_clock::now();
        for (int i = 0; i < FRAMES; ++i) shell::draw_screen(app);
        const double mean = ms_since(t0) / FRAMES;
        std::printf("%-24s %9.3f ms %11.3f ms %9.1f%s\n", screen.name, first, mean, mean / copy_ms,
                    mean < screen.goal_ms  ? ""
                    : screen.goal_ms < 2.0 ? "  (over 1 ms)"
                                           : "  (over 2 ms)");
        shell::shutdown(app);
    }
    std::printf("copies: the mean frame in copies of the whole window (one copy: %.3f ms)\n", copy_ms);
    fs::remove_all(folder);
    return status;
}
