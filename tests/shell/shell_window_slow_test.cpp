// End to end: the real program under Xvfb, driven with xdotool like a person with a mouse, seen
// through screenshots. The home menu's buttons, the rules screen and back, a right click, a resize,
// and the window geometry (the window moved) stored in settings.json after "Quitter" or after
// closing the window.
#include <gtest/gtest.h>
#include <signal.h>

#include <functional>
#include <string>
#include <thread>

#include "settings/settings_manager.hpp"
#include "support/pixels.hpp"
#include "support/program_window.hpp"
#include "support/temp_cwd.hpp"
#include "support/x_session.hpp"
#include "sys/child_process.hpp"

using namespace std::chrono;

namespace {

constexpr Rgb BACKGROUND{33, 37, 43};
constexpr Rgb FILL{70, 80, 100};
constexpr Rgb OUTLINE{200, 200, 200};

using ShellWindow = ProgramWindow;

// The home menu of a window `width` wide: six buttons at x = width / 2 − 150, 300 × 50, from y = 180
// every 60 pixels, outlined and filled, on the background (those whose middle the window shows).
bool home_menu(SDL_Surface* s, int width, int height) {
    if (s->w != width || s->h != height) return false;
    const int x = width / 2 - 150;
    for (int y : {180, 240, 300, 360, 420, 480}) {
        const int mid = y + 25;
        if (mid >= height) continue;
        if (pixel_at(s, x, mid) != OUTLINE || pixel_at(s, x + 4, mid) != FILL ||
            pixel_at(s, x + 299, mid) != OUTLINE || pixel_at(s, x - 2, mid) != BACKGROUND) {
            return false;
        }
    }
    return (height <= 545 || pixel_at(s, x + 4, 545) == BACKGROUND) && pixel_at(s, 5, 5) == BACKGROUND;
}

bool home_menu_900(SDL_Surface* s) {
    return home_menu(s, 900, 650);
}

// The rules screen: "RETOUR" (350, 580, 200, 40) and no menu button.
bool rules_screen(SDL_Surface* s) {
    return pixel_at(s, 353, 600) == FILL && pixel_at(s, 547, 600) == FILL &&
           pixel_at(s, 300, 205) == BACKGROUND && pixel_at(s, 300, 445) == BACKGROUND;
}

}  // namespace

TEST_F(ShellWindow, MenuRulesAndQuitStoreTheWindowGeometry) {
    start();
    ASSERT_TRUE(wait_for(home_menu_900));

    click(450, 325);  // "Règles du jeu"
    ASSERT_TRUE(wait_for(rules_screen));
    click(450, 600);  // "RETOUR"
    ASSERT_TRUE(wait_for(home_menu_900));

    click(450, 325, 3);  // a right click acts like a left click
    ASSERT_TRUE(wait_for(rules_screen));
    click(450, 600, 2);  // and so does a middle click
    ASSERT_TRUE(wait_for(home_menu_900));

    // The engine runs as the program's child until the end.
    sys::ChildResult children = sys::run_child_process({"pgrep", "-P", std::to_string(app->pid())});
    ASSERT_TRUE(children.succeeded()) << "no engine process";
    const pid_t engine = std::stoi(children.output);

    // Moved by the player: without a window manager the window lands exactly where it is sent.
    xdotool({"windowmove", std::to_string(window), "37", "21"});
    std::optional<std::pair<int, int>> pos;
    for (int i = 0; i < 100 && pos != std::pair{37, 21}; ++i) {
        std::this_thread::sleep_for(milliseconds(20));
        pos = window_position(window);
    }
    ASSERT_EQ(pos, (std::pair{37, 21}));
    click(450, 505);  // "Quitter"
    ASSERT_EQ(app->wait_exit(seconds(10)), 0);
    EXPECT_EQ(kill(engine, 0), -1) << "the engine outlived the program";

    SettingsManager s = stored();
    ASSERT_EQ(s.settings.size(), 10u) << s.settings.dump();
    EXPECT_EQ(s.get_int("width", 0), 900);
    EXPECT_EQ(s.get_int("height", 0), 650);
    EXPECT_EQ(s.get_int("x", -1), pos->first);
    EXPECT_EQ(s.get_int("y", -1), pos->second);
}

TEST_F(ShellWindow, ClosingTheWindowAfterAResizeStoresTheNewSize) {
    start(R"({"width": 800, "height": 600, "player_elo": 1234, "couleur": "bleu"})");
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return home_menu(s, 800, 600); }));

    sys::ChildResult r =
        sys::run_child_process({"xdotool", "windowsize", std::to_string(window), "600", "500"});
    ASSERT_TRUE(r.succeeded()) << r.output;
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return home_menu(s, 600, 500); }));

    const auto pos = window_position(window);
    ASSERT_TRUE(pos.has_value());
    ASSERT_TRUE(request_window_close(window));
    ASSERT_EQ(app->wait_exit(seconds(10)), 0);

    SettingsManager s = stored();
    EXPECT_EQ(s.get_int("width", 0), 600);
    EXPECT_EQ(s.get_int("height", 0), 500);
    EXPECT_EQ(s.get_int("x", -1), pos->first);
    EXPECT_EQ(s.get_int("y", -1), pos->second);
    EXPECT_EQ(s.get_int("player_elo", 0), 1234);
    EXPECT_EQ(s.get_string("couleur", ""), "bleu");
}

// Another client destroys the window: every later request of the program about it is an X error,
// which must neither end the program nor cost a save. Ended by a signal, it stores what it has.
TEST_F(ShellWindow, AnXErrorEndsNothingAndTheSavesAreAllMade) {
    start(R"({"width": 800, "height": 600, "player_elo": 1234})");
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return home_menu(s, 800, 600); }));
    xdotool({"windowsize", std::to_string(window), "700", "550"});
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return home_menu(s, 700, 550); }));

    ASSERT_TRUE(destroy_window(window));
    // A request of its own on the window that is gone (the pointer moved over it, then a redraw).
    xdotool({"mousemove", "350", "300"});
    std::this_thread::sleep_for(milliseconds(300));
    ASSERT_EQ(app->wait_exit(milliseconds(0)), std::nullopt) << "the program ended on the X error";

    kill(app->pid(), SIGTERM);
    ASSERT_EQ(app->wait_exit(seconds(10)), 0);
    SettingsManager s = stored();
    EXPECT_EQ(s.get_int("width", 0), 700);
    EXPECT_EQ(s.get_int("height", 0), 550);
    EXPECT_EQ(s.get_int("player_elo", 0), 1234);
}

// The window system goes away under the program: it ends by itself (Xlib allows nothing else),
// with the settings file whole.
TEST_F(ShellWindow, ALostDisplayEndsTheProgramWithItsSettingsWhole) {
    start(R"({"width": 800, "height": 600, "player_elo": 1234})");
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return home_menu(s, 800, 600); }));
    x.kill_server();
    const std::optional<int> status = app->wait_exit(seconds(10));
    ASSERT_TRUE(status.has_value()) << "the program outlived its display";
    EXPECT_EQ(*status, 1);
    SettingsManager s = stored();
    EXPECT_EQ(s.get_int("player_elo", 0), 1234);
    EXPECT_EQ(s.get_int("width", 0), 800);
}
