// Event routing, driven by synthetic SDL events through the frame loop: close requests, clicks on
// the home menu and the text screens, the mouse buttons that click and those that do not, the
// wheel on each screen, and key presses nobody is waiting for.
#include <gtest/gtest.h>

#include <string>

#include "settings/settings_manager.hpp"
#include "shell/router.hpp"
#include "shell/screens/play_screen.hpp"
#include "shell/widgets/text_table.hpp"
#include "shell/widgets/widgets.hpp"
#include "shell/screens/text_screen.hpp"
#include "support/offscreen_app.hpp"

using namespace shell;

namespace {

// The scroll of the text screen on top, or -1 when none is.
int text_scroll(OffscreenApp& t) {
    const TextScreen* screen = t.app.screens.find<TextScreen>();
    return screen ? screen->scroll() : -1;
}

// A game still in progress, White (the player) to move.
const std::string SAVED_GAME = R"({"saved_game": {"fen": "4k3/8/8/8/8/8/8/R3K3 w - - 0 1"}})";

// Centres of the home menu buttons in a 900 × 650 window, without and with a saved game.
constexpr int X = 450;
constexpr int LEARN_Y = 205, FREE_Y = 265, RULES_Y = 325, DOCS_Y = 385, GAMES_Y = 445, QUIT_Y = 505;
constexpr int RESUME_Y = 265, NEW_Y = 325, SAVED_RULES_Y = 385;
// "RETOUR" on the rules and documentation screens: (350, 580, 200, 40).
constexpr int BACK_X = 450, BACK_Y = 600;

void push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

}  // namespace

TEST(Routing, CloseRequestEndsTheLoopAfterFinishingTheFrame) {
    for (bool window_event : {false, true}) {
        OffscreenApp t;
        SDL_Event e{};
        if (window_event) {
            e.type = SDL_WINDOWEVENT;
            e.window.event = SDL_WINDOWEVENT_CLOSE;
            e.window.windowID = SDL_GetWindowID(t.app.window.get());
        } else {
            e.type = SDL_QUIT;
        }
        push(e);
        t.show(STATE_RULES);
        t.frame();
        EXPECT_FALSE(t.app.running);
        // The frame still drew its screen: the rules screen's "RETOUR" button.
        EXPECT_EQ(t.pixel(BACK_X - 60, BACK_Y), to_rgb(BUTTON_FILL));
    }
}

TEST(Routing, HomeMenuClicksWithoutSavedGame) {
    struct Case {
        const char* what;
        int y;
        ScreenState state;
        bool running;
        bool show_lessons;
    };
    const Case cases[] = {
        {"Apprendre", LEARN_Y, STATE_MENU, true, true},
        {"Jeu libre", FREE_Y, STATE_SETTINGS, true, false},
        {"Règles", RULES_Y, STATE_RULES, true, false},
        {"Doc", DOCS_Y, STATE_DOCS, true, false},
        {"Mes parties", GAMES_Y, STATE_GAMES, true, false},
        {"Quitter", QUIT_Y, STATE_MENU, false, false},
        {"between buttons", 235, STATE_MENU, true, false},
        {"title", 60, STATE_MENU, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OffscreenApp t;
        t.state().browser.menu_offset = 5;
        t.state().browser.search_query = "dragon";
        t.state().browser.is_typing_search = true;
        t.click(X, c.y);
        EXPECT_EQ(t.current(), c.state);
        EXPECT_EQ(t.app.running, c.running);
        EXPECT_EQ(t.state().browser.show_lessons, c.show_lessons);
        EXPECT_FALSE(t.state().browser.is_typing_search);  // any click in the menu ends search typing
        EXPECT_EQ(t.state().settings_screen.is_setup_mode, c.state == STATE_SETTINGS);
        if (c.state == STATE_RULES || c.state == STATE_DOCS) {
            ASSERT_NE(t.app.screens.find<TextScreen>(), nullptr);
            EXPECT_EQ(t.app.screens.find<TextScreen>()->title(),
                      c.state == STATE_RULES ? "RÈGLES DU JEU" : "DOCUMENTATION TECHNIQUE");
        }
        if (c.show_lessons) {
            EXPECT_EQ(t.state().browser.menu_offset, 0);
            EXPECT_EQ(t.state().browser.search_query, "");
            EXPECT_FALSE(t.state().browser.current_category.has_value());
        }
    }
}

TEST(Routing, NewGameForgetsTheSavedGameAtOnceAndResumeOpensFreePlay) {
    {
        OffscreenApp t(SAVED_GAME);
        t.click(X, NEW_Y);
        EXPECT_EQ(t.current(), STATE_SETTINGS);
        EXPECT_TRUE(t.state().settings_screen.is_setup_mode);
        EXPECT_FALSE(t.app.settings->has_saved_game());
        // Written to the file at once, not only at exit.
        SettingsManager on_disk((t.folder() / "settings.json").string());
        EXPECT_FALSE(on_disk.has_saved_game());
        // Back on the menu, "Jeu libre (IA)" stands where "Reprendre la partie" stood.
        t.show(STATE_MENU);
        t.click(X, FREE_Y);
        EXPECT_EQ(t.current(), STATE_SETTINGS);
    }
    {
        OffscreenApp t(SAVED_GAME);
        t.click(X, RESUME_Y);
        EXPECT_EQ(t.current(), STATE_FREE);
        EXPECT_TRUE(t.app.settings->has_saved_game());
        t.show(STATE_MENU);
        t.click(X, SAVED_RULES_Y);
        EXPECT_EQ(t.current(), STATE_RULES);
    }
}

TEST(Routing, EveryButtonButFourAndFiveClicks) {
    for (int button : {SDL_BUTTON_LEFT, SDL_BUTTON_MIDDLE, SDL_BUTTON_RIGHT, 4, 5}) {
        SCOPED_TRACE(button);
        OffscreenApp t;
        t.click(X, RULES_Y, Uint8(button));
        EXPECT_EQ(t.current(), button == 4 || button == 5 ? STATE_MENU : STATE_RULES);
    }
}

TEST(Routing, PressesDuringASlidingPieceAreDroppedOnThePlayScreenOnly) {
    // On the play screen: "Règles" does nothing while the piece slides, and works after.
    {
        OffscreenApp t;
        t.show(STATE_FREE);
        t.state().play.animating_move = chess::Move(chess::Square(12), chess::Square(28));
        t.state().play.anim_progress = 0.48;
        const SDL_Rect rules = play_screen_layout(t.app)[2].rect;
        SDL_Event press{};
        press.type = SDL_MOUSEBUTTONDOWN;
        press.button.button = SDL_BUTTON_LEFT;
        press.button.x = rules.x + 5;
        press.button.y = rules.y + 5;
        handle_event(t.app, press);
        EXPECT_EQ(t.current(), STATE_FREE);
        t.state().play.anim_progress = 1.0;
        handle_event(t.app, press);
        EXPECT_EQ(t.current(), STATE_RULES);
    }
    // A slide held still under another screen never blocks that screen.
    for (ScreenState state : {STATE_MENU, STATE_RULES, STATE_DOCS}) {
        OffscreenApp t;
        t.show(state);
        t.state().play.animating_move = chess::Move(chess::Square(12), chess::Square(28));
        t.state().play.anim_progress = 0.48;
        t.click(X, state == STATE_MENU ? RULES_Y : BACK_Y);
        EXPECT_NE(t.current(), state);
    }
}

TEST(Routing, BackButtonOfTextScreensLeadsToTheMenuStateOnly) {
    for (ScreenState state : {STATE_RULES, STATE_DOCS}) {
        for (bool browser : {false, true}) {
            OffscreenApp t;
            t.show(state);
            t.state().browser.show_lessons = browser;
            t.wheel(-2);
            // Just outside the button (350, 580, 200, 40), and elsewhere: nothing happens.
            for (auto [x, y] : {std::pair{349, 600}, {550, 600}, {450, 579}, {450, 620}, {60, 140}}) {
                t.click(x, y);
                EXPECT_EQ(t.current(), state) << x << "," << y;
            }
            t.click(350, 580);
            EXPECT_EQ(t.current(), STATE_MENU);
            EXPECT_EQ(t.state().browser.show_lessons, browser);
            // Left, the screen and its scroll are gone: opened again, it starts at the top.
            EXPECT_EQ(t.app.screens.find<TextScreen>(), nullptr);
        }
    }
}

TEST(Routing, WheelScrollsTextScreensAndTheBrowserListOnly) {
    OffscreenApp t;
    t.wheel(-1);  // the home menu ignores the wheel
    EXPECT_EQ(t.state().browser.menu_offset, 0);

    t.show(STATE_RULES);
    t.wheel(1);  // up at the top stays at 0
    EXPECT_EQ(text_scroll(t), 0);
    t.wheel(-1);
    EXPECT_EQ(text_scroll(t), 30);
    t.wheel(-3);
    EXPECT_EQ(text_scroll(t), 120);
    t.wheel(2);
    EXPECT_EQ(text_scroll(t), 60);
    t.wheel(5);
    EXPECT_EQ(text_scroll(t), 0);

    t.show(STATE_DOCS);
    t.wheel(-2);
    EXPECT_EQ(text_scroll(t), 60);

    // The wheel acts on the screen shown only: the browser open behind keeps its list still.
    t.state().browser.show_lessons = true;
    t.wheel(-1);
    EXPECT_EQ(text_scroll(t), 90);
    EXPECT_EQ(t.state().browser.menu_offset, 0);
    for (ScreenState state : {STATE_SETTINGS, STATE_FREE}) {
        t.show(state);
        t.state().browser.menu_offset = 4;
        t.wheel(-2);
        EXPECT_EQ(t.state().browser.menu_offset, 4);
    }
    // On the browser itself the frame bounds it at once: the four categories never scroll.
    t.show(STATE_MENU);
    t.state().browser.menu_offset = 4;
    t.wheel(-2);
    EXPECT_EQ(t.state().browser.menu_offset, 0);
    // Without it, the other screens ignore the wheel.
    t.state().browser.show_lessons = false;
    t.show(STATE_SETTINGS);
    t.state().browser.menu_offset = 4;
    t.wheel(-2);
    EXPECT_EQ(t.state().browser.menu_offset, 4);
}

TEST(Routing, KeyPressWithoutSearchTypingChangesNothing) {
    OffscreenApp t;
    for (ScreenState state : {STATE_MENU, STATE_RULES, STATE_DOCS, STATE_SETTINGS}) {
        t.show(state);
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_q;
        push(key);
        key.key.keysym.sym = SDLK_ESCAPE;
        push(key);
        t.frame();
        EXPECT_EQ(t.current(), state);
        EXPECT_TRUE(t.app.running);
        EXPECT_EQ(t.state().browser.search_query, "");
    }
}

TEST(Routing, ButtonReleaseEndsScrollbarDragging) {
    OffscreenApp t;
    t.state().browser.scrollbar_dragging = true;
    SDL_Event up{};
    up.type = SDL_MOUSEBUTTONUP;
    up.button.button = SDL_BUTTON_RIGHT;
    push(up);
    t.frame();
    EXPECT_FALSE(t.state().browser.scrollbar_dragging);
}

TEST(Routing, TheMenuBoxOfThePlayScreenLeadsHomeFromEveryPlayState) {
    for (ScreenState state : {STATE_LESSON, STATE_FREE, STATE_PRACTICE}) {
        SCOPED_TRACE(int(state));
        OffscreenApp t;
        t.show(state);
        t.frame();
        t.click(40, 20);
        EXPECT_EQ(t.current(), STATE_MENU);
    }
}
