#include "support/installed_program.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "shell/layout.hpp"
#include "shell/loop_state.hpp"
#include "support/pixels.hpp"
#include "support/x_session.hpp"
#include "sys/child_process.hpp"

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

constexpr Rgb BACKGROUND{33, 37, 43};
constexpr Rgb BUTTON{70, 80, 100};
constexpr Rgb LAUNCH{46, 204, 113};
constexpr SDL_Color DARK_SQUARE{181, 136, 99, 255};
const std::string CAPTION = "Tavlinor";

// The board of a 900 × 650 window: drawn at (10, 50), its squares right of a 30-pixel strip of
// rank labels, White at the bottom.
constexpr int BOARD_X = shell::BOARD_X, BOARD_Y = 50, LABEL_STRIP = 30;
constexpr int SQUARE = (shell::calculate_sizes(900, 650) - LABEL_STRIP) / 8;

SDL_Rect square_rect(int file, int rank) {
    return SDL_Rect{BOARD_X + LABEL_STRIP + file * SQUARE, BOARD_Y + (7 - rank) * SQUARE, SQUARE, SQUARE};
}

bool wait_for(unsigned long window, const std::function<bool(SDL_Surface*)>& shown) {
    return wait_for_screen(window, shown, seconds(10));
}

void click(unsigned long window, int x, int y) {
    sys::ChildResult r = sys::run_child_process({"xdotool", "mousemove", "--window", std::to_string(window),
                                                 std::to_string(x), std::to_string(y), "click", "1"});
    ASSERT_TRUE(r.succeeded()) << r.output;
}

// The home menu: "Jeu libre (IA)", the second button, at (300, 240, 300, 50).
bool home_menu(SDL_Surface* s) {
    return pixel_at(s, 5, 5) == BACKGROUND && pixel_at(s, 305, 265) == BUTTON &&
           pixel_at(s, 295, 265) == BACKGROUND;
}

// The settings screen in set-up mode: the green "DÉMARRER" at (350, 520, 200, 50).
bool settings_screen(SDL_Surface* s) {
    return pixel_at(s, 356, 545) == LAUNCH && pixel_at(s, 544, 545) == LAUNCH;
}

// The opening library's family level: eight entries and a scrollbar whose handle (eight rows of
// 400 for the 130 families: 24 pixels) stands at the top of its track.
bool opening_families(SDL_Surface* s) {
    constexpr Rgb HANDLE{200, 200, 200}, TRACK{40, 40, 50};
    return pixel_at(s, 254, 160 + 22) == BUTTON && pixel_at(s, 254, 160 + 7 * 50 + 22) == BUTTON &&
           pixel_at(s, 642, 160 + 21) == HANDLE && pixel_at(s, 642, 160 + 25) == TRACK;
}

// The start of a free game: the kings stand on e1 and e8 (ink on their squares), e3 and e6 are empty.
bool new_game_board(SDL_Surface* s) {
    auto ink_width = [&](int file, int rank, SDL_Color square) {
        return ink_box(s, square_rect(file, rank), square).w;
    };
    constexpr SDL_Color LIGHT_SQUARE{240, 217, 181, 255};
    return ink_width(4, 0, DARK_SQUARE) > SQUARE / 2 && ink_width(4, 7, LIGHT_SQUARE) > SQUARE / 2 &&
           ink_width(4, 2, DARK_SQUARE) == 0 && ink_width(4, 5, LIGHT_SQUARE) == 0;
}

}  // namespace

std::string install_build_into(const fs::path& prefix) {
    sys::ChildResult r =
        sys::run_child_process({"cmake", "--install", TAVLINOR_BINARY_DIR, "--prefix", prefix.string()},
                               sys::ChildRunOptions{seconds(300)});
    return r.succeeded() ? std::string() : "cmake --install failed:\n" + r.output + r.error;
}

void start_a_free_game_and_close(const std::vector<std::string>& argv, const fs::path& cwd,
                                 fs::path* engine) {
    BackgroundProcess app(argv, cwd);
    ASSERT_TRUE(app.started());
    const auto window = find_window(CAPTION, seconds(30));
    if (!window) {
        const std::optional<int> status = app.wait_exit(milliseconds(0));
        FAIL() << "no window titled " << CAPTION << "; the program "
               << (status ? "ended with status " + std::to_string(*status) : std::string("still runs"))
               << "\n"
               << describe_display_and_process(app.pid());
    }
    ASSERT_TRUE(wait_for(*window, home_menu)) << "no home menu";
    ASSERT_NO_FATAL_FAILURE(click(*window, 450, 205));  // "Apprendre (leçons)"
    ASSERT_NO_FATAL_FAILURE(click(*window, 440, 262));  // "Ouvertures"
    ASSERT_TRUE(wait_for(*window, opening_families)) << "no opening families";
    ASSERT_NO_FATAL_FAILURE(click(*window, 275, 650 - 50));  // "< Retour", twice: back home
    ASSERT_NO_FATAL_FAILURE(click(*window, 450, 650 - 50));
    ASSERT_TRUE(wait_for(*window, home_menu)) << "no home menu after the library";
    ASSERT_NO_FATAL_FAILURE(click(*window, 450, 265));  // "Jeu libre (IA)"
    ASSERT_TRUE(wait_for(*window, settings_screen)) << "no settings screen";
    ASSERT_NO_FATAL_FAILURE(click(*window, 450, 545));  // "DÉMARRER"
    ASSERT_TRUE(wait_for(*window, new_game_board)) << "no pieces on the board";

    sys::ChildResult children = sys::run_child_process({"pgrep", "-P", std::to_string(app.pid())});
    ASSERT_TRUE(children.succeeded()) << "no engine process";
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/" + std::to_string(std::stoi(children.output)) + "/exe", ec);
    ASSERT_FALSE(ec) << ec.message();
    if (engine) *engine = exe;

    ASSERT_TRUE(request_window_close(*window));
    EXPECT_EQ(app.wait_exit(seconds(10)), 0);
}
