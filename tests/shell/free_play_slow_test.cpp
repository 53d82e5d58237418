// End to end with the real program and the real Stockfish: a game started from the menu and played
// by clicks, the saved game resumed after a restart, a mate and the new rating, a game as Black, a
// move made by dragging, and the engine killed in the middle of a game.
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <functional>
#include <set>
#include <string>
#include <thread>

#include "gfx/font.hpp"
#include "support/board_shot.hpp"
#include "support/pixels.hpp"
#include "support/program_window.hpp"
#include "sys/child_process.hpp"

using namespace std::chrono;

namespace {

constexpr Rgb LAUNCH{46, 204, 113};
const std::string AFTER_E4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1";

SDL_Point centre(const std::string& square) {
    return shot_square_centre(square_named(square));
}

// Two highlighted squares, both in the ranks from `low` to `high`: a move made there.
bool move_shown_in_ranks(SDL_Surface* s, char low, char high) {
    const std::set<chess::Square> squares = highlighted_squares(s);
    if (squares.size() != 2) return false;
    for (chess::Square sq : squares)
        if (chess::rank_of(sq) < low - '1' || chess::rank_of(sq) > high - '1') return false;
    return true;
}

// The sidebar line under the title says the engine is thinking (its text in its own colour).
bool engine_thinking(SDL_Surface* s) {
    int lit = 0;
    for (int y = 80; y < 100; ++y)
        for (int x = 660; x < 900; ++x) lit += pixel_at(s, x, y) == (Rgb{255, 200, 100});
    return lit > 20;
}

bool rules_screen(SDL_Surface* s) {
    return pixel_at(s, 360, 600) == (Rgb{70, 80, 100}) && pixel_at(s, 60, 600) == (Rgb{33, 37, 43});
}

// The board label `text` (default font, 24 px, grey) drawn with its top-left corner at (x, y).
bool shows_label(SDL_Surface* shot, const char* text, int x, int y) {
    if (!TTF_WasInit() && TTF_Init() != 0) return false;
    gfx::FontPtr font = gfx::get_default_font(24);
    gfx::SurfacePtr label(TTF_RenderUTF8_Blended(font.get(), text, SDL_Color{180, 180, 180, 255}));
    return label && shows_image(shot, label.get(), x, y, SDL_Color{33, 37, 43, 255});
}

bool settings_screen(SDL_Surface* s) {
    return pixel_at(s, 450 - 95, 545) == LAUNCH;
}

class FreePlayWindow : public ProgramWindow {
  protected:
    void SetUp() override {
        ProgramWindow::SetUp();
        link_resources();
    }

    // Presses are dropped while a piece slides.
    void wait_still() {
        EXPECT_TRUE(wait_until_still(window, SHOT_BOARD, seconds(10), app->pid(), x.server_pid()));
    }

    void click_square(const std::string& square) {
        const SDL_Point p = centre(square);
        click(p.x, p.y);
    }

    // Clicks until `shown` holds, in case a press fell in a slide.
    bool click_until(int x, int y, const std::function<bool(SDL_Surface*)>& shown) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            click(x, y);
            if (wait_for(shown, milliseconds(3000))) return true;
        }
        return false;
    }

    // "Jeu libre (IA)" on the home menu, then "DÉMARRER".
    void new_game() {
        ASSERT_TRUE(wait_for([](SDL_Surface* s) { return pixel_at(s, 304, 265) == (Rgb{70, 80, 100}); }));
        click(450, 265);
        ASSERT_TRUE(wait_for(settings_screen));
        click(450, 545);
        ASSERT_TRUE(wait_for([](SDL_Surface* s) { return !settings_screen(s); }));
    }

    std::optional<std::string> saved_fen() { return stored().saved_game_fen(); }

    // The stockfish process the program runs.
    pid_t engine_pid() {
        sys::ChildResult r = sys::run_child_process({"pgrep", "-P", std::to_string(app->pid()), "stockfish"});
        return r.succeeded() ? pid_t(std::stoi(r.output)) : -1;
    }

    void quit_from_play() {
        ASSERT_TRUE(click_until(20, 20, [](SDL_Surface* s) {
            return pixel_at(s, 304, 565) == (Rgb{70, 80, 100});
        }));
        click(450, 565);  // "Quitter", seventh button when a game is saved
        ASSERT_EQ(app->wait_exit(seconds(10)), 0);
    }
};

}  // namespace

TEST_F(FreePlayWindow, ANewGameIsSavedAndResumedWithTheEngineToMove) {
    start();
    new_game();
    click_square("e2");
    click_square("e4");
    ASSERT_TRUE(wait_for_settings([](const SettingsManager& s) { return s.saved_game_fen() == AFTER_E4; }));
    // The engine's reply: a black move, highlighted.
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return move_shown_in_ranks(s, '5', '8'); }));
    EXPECT_EQ(saved_fen(), AFTER_E4);
    quit_from_play();

    start();
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return pixel_at(s, 304, 265) == (Rgb{70, 80, 100}); }));
    click(450, 265);  // "Reprendre la partie"
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return move_shown_in_ranks(s, '5', '8'); }));
    // The engine's move is not stored; the player's next one is.
    EXPECT_EQ(saved_fen(), AFTER_E4);
    wait_still();
    click_square("d2");
    click_square("d4");
    ASSERT_TRUE(wait_for_settings([](const SettingsManager& s) {
        const auto fen = s.saved_game_fen();
        return fen && fen->find(" b ") != std::string::npos && fen->find("3P") != std::string::npos;
    }));
}

TEST_F(FreePlayWindow, ThePlayersMoveShowsAtOnceWhileTheEngineThinksAndTheButtonsAnswer) {
    start();
    new_game();
    click_square("e2");
    click_square("e4");
    const auto clicked = steady_clock::now();
    // The first picture that shows the move also says that the engine is still thinking: the
    // window drew the move before the engine's reply came.
    gfx::SurfacePtr first;
    while (!first && steady_clock::now() - clicked < seconds(5)) {
        gfx::SurfacePtr shot = screenshot(window);
        if (shot && highlighted_squares(shot.get()) ==
                        std::set<chess::Square>{square_named("e2"), square_named("e4")})
            first = std::move(shot);
    }
    ASSERT_TRUE(first) << "the move never showed";
    std::printf("the move showed %lld ms after the click\n",
                (long long)duration_cast<milliseconds>(steady_clock::now() - clicked).count());
    EXPECT_TRUE(engine_thinking(first.get()));
    // "Règles" answers while the engine thinks (once the slide is over); "RETOUR" brings the same
    // game back, where the reply then shows.
    ASSERT_TRUE(click_until(837, 490, rules_screen));
    click(450, 600);
    ASSERT_TRUE(
        wait_for([](SDL_Surface* s) { return !rules_screen(s) && move_shown_in_ranks(s, '5', '8'); }));
    EXPECT_EQ(saved_fen(), AFTER_E4);
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return !engine_thinking(s); }));
}

TEST_F(FreePlayWindow, AMateInOneEndsTheGameAndRatesIt) {
    start(
        R"({"player_elo": 1200, "difficulty": 10, "saved_game": {"fen": "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1"}})");
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return pixel_at(s, 304, 265) == (Rgb{70, 80, 100}); }));
    click(450, 265);
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return pixel_at(s, 304, 265) != (Rgb{70, 80, 100}); }));
    click_square("a1");
    click_square("a8");
    ASSERT_TRUE(
        wait_for_settings([](const SettingsManager& s) { return s.get_int("player_elo", 0) == 1231; }));
    EXPECT_FALSE(stored().has_saved_game());
    // The band darkens the board's middle and carries white text.
    ASSERT_TRUE(wait_for([](SDL_Surface* s) {
        const Rgb band = pixel_at(s, 45, 50 + 295 - 45);
        int white = 0;
        for (int x = 150; x < 450; ++x)
            for (int y = 330; y < 355; ++y) white += pixel_at(s, x, y) == (Rgb{255, 255, 255});
        return band.r < 100 && band.g < 100 && white > 50;
    }));
}

TEST_F(FreePlayWindow, AsBlackTheBoardIsTurnedAndTheEngineOpens) {
    start();
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return pixel_at(s, 304, 265) == (Rgb{70, 80, 100}); }));
    click(450, 265);  // "Jeu libre (IA)"
    ASSERT_TRUE(wait_for(settings_screen));
    click(505, 467);  // "Noirs"
    click(450, 545);  // "DÉMARRER"
    // The engine's first move: White's pieces, now at the top, in ranks 1 to 4.
    ASSERT_TRUE(wait_for([](SDL_Surface* s) {
        const std::set<chess::Square> moved = highlighted_squares(s, chess::BLACK);
        return moved.size() == 2 && chess::rank_of(*moved.rbegin()) <= 3;
    }));
    EXPECT_FALSE(stored().has_saved_game());
    gfx::SurfacePtr shot = screenshot(window);
    ASSERT_TRUE(shot);
    // Black's king stands at the bottom, White's at the top; the bottom row of letters runs h to a.
    // The mean brightness of a piece: the pixels of the square's middle that are not the square's.
    auto brightness = [&](chess::Square sq) {
        const SDL_Point c = shot_square_centre(sq, chess::BLACK);
        int sum = 0, n = 0;
        for (int y = c.y - 20; y < c.y + 20; ++y)
            for (int x = c.x - 20; x < c.x + 20; ++x) {
                const Rgb p = pixel_at(shot.get(), x, y);
                if (p == Rgb{240, 217, 181} || p == Rgb{181, 136, 99}) continue;
                sum += (p.r + p.g + p.b) / 3;
                ++n;
            }
        return n ? sum / n : -1;
    };
    EXPECT_LT(brightness(square_named("e8")), 80);
    EXPECT_GT(brightness(square_named("e1")), 170);
    EXPECT_EQ(shot_square_origin(square_named("e8"), chess::BLACK).y, 50 + 7 * 70);
    EXPECT_TRUE(shows_label(shot.get(), "a", 560, 615));
    EXPECT_TRUE(shows_label(shot.get(), "h", 70, 615));

    // The player moves by clicks on the turned board; the saved game holds the position.
    wait_still();
    const SDL_Point e7 = shot_square_centre(square_named("e7"), chess::BLACK);
    const SDL_Point e5 = shot_square_centre(square_named("e5"), chess::BLACK);
    click(e7.x, e7.y);
    click(e5.x, e5.y);
    ASSERT_TRUE(wait_for_settings([](const SettingsManager& s) {
        const auto fen = s.saved_game_fen();
        return fen && fen->find("pppp1ppp") != std::string::npos && fen->find(" w ") != std::string::npos;
    }));
    // And by dragging: d7 to d6, once the engine has answered.
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return !engine_thinking(s); }, seconds(10)));
    wait_still();
    const SDL_Point d7 = shot_square_centre(square_named("d7"), chess::BLACK);
    const SDL_Point d6 = shot_square_centre(square_named("d6"), chess::BLACK);
    const std::string w = std::to_string(window);
    xdotool({"mousemove", "--window", w, std::to_string(d7.x), std::to_string(d7.y), "mousedown", "1"});
    for (int y = d7.y + 20; y <= d6.y; y += 20)
        xdotool({"mousemove", "--window", w, std::to_string(d7.x), std::to_string(y)});
    xdotool({"mousemove", "--window", w, std::to_string(d6.x + 3), std::to_string(d6.y + 4), "mouseup", "1"});
    ASSERT_TRUE(wait_for_settings([](const SettingsManager& s) {
        const auto fen = s.saved_game_fen();
        return fen && fen->find("ppp2ppp") != std::string::npos && fen->find("3p") != std::string::npos;
    }));
}

TEST_F(FreePlayWindow, APawnBecomesAKnightByThePicker) {
    start(R"({"saved_game": {"fen": "k7/4P3/8/8/8/8/7p/K7 w - - 0 1"}})");
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return pixel_at(s, 304, 265) == (Rgb{70, 80, 100}); }));
    click(450, 265);  // "Reprendre la partie"
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return pixel_at(s, 304, 265) != (Rgb{70, 80, 100}); }));
    click_square("e7");
    click_square("e8");
    // The cells go down the e-file from e8: Dame, Tour, Fou, Cavalier.
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return pixel_at(s, 355, 51) == (Rgb{255, 215, 0}); }));
    click_square("e5");
    ASSERT_TRUE(wait_for_settings([](const SettingsManager& s) {
        const auto fen = s.saved_game_fen();
        return fen && fen->rfind("k3N3/", 0) == 0;
    }));
}

TEST_F(FreePlayWindow, AMoveByDraggingAndAGameThatOutlivesItsEngine) {
    start();
    new_game();
    const SDL_Point e2 = centre("e2"), e4 = centre("e4");
    const std::string w = std::to_string(window);
    xdotool({"mousemove", "--window", w, std::to_string(e2.x), std::to_string(e2.y), "mousedown", "1"});
    for (int y = e2.y - 20; y >= e4.y; y -= 20)
        xdotool({"mousemove", "--window", w, std::to_string(e2.x), std::to_string(y)});
    xdotool({"mousemove", "--window", w, std::to_string(e4.x + 3), std::to_string(e4.y + 4), "mouseup", "1"});
    ASSERT_TRUE(wait_for_settings([](const SettingsManager& s) { return s.saved_game_fen() == AFTER_E4; }));
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return move_shown_in_ranks(s, '5', '8'); }));

    const pid_t engine = engine_pid();
    ASSERT_GT(engine, 0);
    ASSERT_EQ(::kill(engine, SIGKILL), 0);
    // With no engine the player moves and no reply comes; the window keeps answering.
    wait_still();
    click_square("d2");
    click_square("d4");
    ASSERT_TRUE(wait_for_settings([](const SettingsManager& s) {
        const auto fen = s.saved_game_fen();
        return fen && fen->find("3P") != std::string::npos;
    }));
    ASSERT_TRUE(wait_for([](SDL_Surface* s) {
        return highlighted_squares(s) == std::set<chess::Square>{square_named("d2"), square_named("d4")};
    }));
    EXPECT_TRUE(click_until(20, 20, [](SDL_Surface* s) {
        return pixel_at(s, 304, 265) == (Rgb{70, 80, 100});
    }));
    EXPECT_FALSE(app->wait_exit(milliseconds(10)).has_value());
}
