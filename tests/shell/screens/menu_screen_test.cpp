// The home menu drawn off-screen: its buttons where they belong, with and without a saved game,
// recentred after a resize; and what a click on each of them does.
#include "shell/screens/menu_screen.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/settings_manager.hpp"
#include "shell/router.hpp"
#include "shell/widgets/buttons.hpp"
#include "shell/widgets/widgets.hpp"
#include "support/offscreen_app.hpp"

using namespace shell;

namespace {

// The object carries a "fen", which is what makes the menu offer the game; an empty object, null
// or a plain string in its place counts as no saved game.
const std::string SAVED_GAME = R"({"saved_game": {"fen": "8/8/8/8/8/8/8/K1k5 w - - 0 1"}})";

// The palette in the form pixel reads return, so the two compare directly; ink_box and shows_image
// take the unconverted colours.
constexpr Rgb BG = to_rgb(BACKGROUND);
constexpr Rgb FILL = to_rgb(BUTTON_FILL);
constexpr Rgb OUTLINE = to_rgb(BUTTON_OUTLINE);

// One row of the menu. Only y is kept, because x, width and height are the same for each button
// and expect_menu supplies them.
struct Expected {
    std::string label;
    int y;
    Action action;
};

// std::get throws when the hit holds something other than a MenuItem, so a foreign hit fails the
// test.
std::string label_of(const ButtonHit& hit) {
    return std::get<MenuItem>(hit.item).title;
}

// The button `r` is drawn: outline on its left and right edges, fill inside, rounded corners left
// untouched, the label's ink centred within it.
void expect_drawn_button(OffscreenApp& t, const SDL_Rect& r) {
    // Halfway down, the side edges are straight, clear of the rounded corners.
    const int mid = r.y + r.h / 2;
    // The outline is two pixels thick: for a button at x = 300 and 300 wide, 300 and 301 are
    // outline and 302 is fill; on the right, 599 is outline and 597 is fill.
    EXPECT_EQ(t.pixel(r.x, mid), OUTLINE);
    EXPECT_EQ(t.pixel(r.x + 1, mid), OUTLINE);
    EXPECT_EQ(t.pixel(r.x + 2, mid), FILL);
    EXPECT_EQ(t.pixel(r.x + r.w - 1, mid), OUTLINE);
    EXPECT_EQ(t.pixel(r.x + r.w - 3, mid), FILL);
    EXPECT_EQ(t.pixel(r.x + r.w / 2, r.y), OUTLINE);
    EXPECT_EQ(t.pixel(r.x + r.w / 2, r.y + r.h - 2), OUTLINE);
    EXPECT_EQ(t.pixel(r.x, r.y), BG);  // rounded corners
    EXPECT_EQ(t.pixel(r.x + r.w - 1, r.y + r.h - 1), BG);
    EXPECT_EQ(t.pixel(r.x - 1, mid), BG);
    // White label ink, horizontally centred within a couple of pixels.
    const SDL_Rect ink = ink_box(t.screen(), SDL_Rect{r.x + 3, r.y + 3, r.w - 6, r.h - 6}, BUTTON_FILL);
    // No ink means no label, and the centre checks would be meaningless. A failed ASSERT leaves
    // only this helper; the calling test goes on.
    ASSERT_GT(ink.w, 0);
    EXPECT_NEAR(ink.x + ink.w / 2.0, r.x + r.w / 2.0, 3.0);
    // The vertical tolerance is wider because accents and descenders shift the ink box from one
    // label to another.
    EXPECT_NEAR(ink.y + ink.h / 2.0, r.y + r.h / 2.0, 6.0);
}

void expect_menu(OffscreenApp& t, const std::vector<Expected>& expected) {
    const std::vector<ButtonHit> hits = draw_menu(t.app);
    // The loop indexes `expected` by the number of hits, so the sizes must agree first.
    ASSERT_EQ(hits.size(), expected.size());
    // Half the 300-pixel button width left of the centre: a window 900 wide gives 300.
    const int x = t.state().WIDTH / 2 - 150;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        SCOPED_TRACE(expected[i].label);
        EXPECT_EQ(label_of(hits[i]), expected[i].label);
        EXPECT_EQ(hits[i].action, expected[i].action);
        const SDL_Rect& r = hits[i].rect;
        // SDL_Rect has no operator==; vectors compare in one go and print all four numbers on
        // failure.
        EXPECT_EQ((std::vector<int>{r.x, r.y, r.w, r.h}), (std::vector<int>{x, expected[i].y, 300, 50}));
        expect_drawn_button(t, r);
    }
}

// The title "TAVLINOR" is the cached image drawn centred at y = 50.
void expect_title(OffscreenApp& t) {
    SDL_Surface* title = text_image(draw_context(t.app), "TAVLINOR", t.app.font_title.get(), GOLD);
    ASSERT_NE(title, nullptr);
    // Only the horizontal position is centred; 50 is the image's top edge.
    EXPECT_TRUE(shows_image(t.screen(), title, t.state().WIDTH / 2 - title->w / 2, 50, BACKGROUND));
}

// "Mes parties" stands before "Quitter", which moves down one place; the others keep theirs.
const std::vector<Expected> WITHOUT_SAVED_GAME = {
    {"Apprendre (leçons)", 180, Action::GO_LEARN}, {"Jeu libre (IA)", 240, Action::FREE_GAME},
    {"Règles du jeu", 300, Action::SHOW_RULES},    {"Doc. technique", 360, Action::SHOW_DOCS},
    {"Mes parties", 420, Action::MY_GAMES},        {"Quitter", 480, Action::QUIT},
};
// Two entries replace "Jeu libre (IA)", so all that follows moves down one 60-pixel step, a
// 50-pixel button and a gap of 10.
const std::vector<Expected> WITH_SAVED_GAME = {
    {"Apprendre (leçons)", 180, Action::GO_LEARN},
    {"Reprendre la partie", 240, Action::RESUME},
    {"Nouvelle partie (IA)", 300, Action::NEW_GAME},
    {"Règles du jeu", 360, Action::SHOW_RULES},
    {"Doc. technique", 420, Action::SHOW_DOCS},
    {"Mes parties", 480, Action::MY_GAMES},
    {"Quitter", 540, Action::QUIT},
};

}  // namespace

TEST(HomeMenu, FreshStartOpensNineHundredBySixFiftyWithSixButtons) {
    OffscreenApp t;
    ASSERT_TRUE(t.started);
    EXPECT_EQ(t.screen()->w, 900);
    EXPECT_EQ(t.screen()->h, 650);
    EXPECT_EQ(t.state().BOARD_SIZE, 590);
    EXPECT_EQ(t.state().ai_difficulty, 10);
    EXPECT_STREQ(SDL_GetWindowTitle(t.app.window.get()), "Tavlinor");
    t.draw();
    EXPECT_EQ(t.pixel(0, 0), BG);
    EXPECT_EQ(t.pixel(899, 649), BG);
    expect_title(t);
    expect_menu(t, WITHOUT_SAVED_GAME);
}

TEST(HomeMenu, SavedGameGivesSevenButtonsWithQuitAt540) {
    OffscreenApp t(SAVED_GAME);
    ASSERT_TRUE(t.started);
    t.draw();
    expect_menu(t, WITH_SAVED_GAME);
}

TEST(HomeMenu, EmptyOrNullSavedGameCountsAsNone) {
    for (const char* file : {R"({"saved_game": {}})", R"({"saved_game": null})", R"({"saved_game": "x"})"}) {
        SCOPED_TRACE(file);
        // The braces matter: with parentheses around `file`, this line would declare a function
        // instead of an app.
        OffscreenApp t(std::string{file});
        t.draw();
        expect_menu(t, WITHOUT_SAVED_GAME);
    }
}

TEST(HomeMenu, StoredSizeOpensTheWindowAndStoredLevelIsRead) {
    OffscreenApp t(std::string{R"({"width": 1000, "height": 700, "difficulty": 3})"});
    EXPECT_EQ(t.screen()->w, 1000);
    EXPECT_EQ(t.screen()->h, 700);
    EXPECT_EQ(t.state().BOARD_SIZE, 640);
    EXPECT_EQ(t.state().ai_difficulty, 3);
    t.draw();
    EXPECT_EQ(draw_menu(t.app)[0].rect.x, 350);
}

TEST(HomeMenu, ResizeRecentresEverythingAndBackAgain) {
    OffscreenApp t;
    t.frame();
    t.resize(600, 500);
    EXPECT_EQ(t.state().WIDTH, 600);
    EXPECT_EQ(t.state().HEIGHT, 500);
    // The height less 60 gives 590 and 640 in the other tests, but would give 440 here, so the
    // height alone does not set the board size.
    EXPECT_EQ(t.state().BOARD_SIZE, 400);
    ASSERT_EQ(t.screen()->w, 600);
    ASSERT_EQ(t.screen()->h, 500);
    t.draw();
    expect_title(t);
    std::vector<ButtonHit> hits = draw_menu(t.app);
    ASSERT_EQ(hits.size(), 6u);
    EXPECT_EQ(hits[0].rect.x, 150);
    // The fifth button, at 420 to 470, fits a screen 500 high; "Quitter" at 480 to 530 would not,
    // so expect_menu is kept for the full size below.
    expect_drawn_button(t, hits[4].rect);

    t.resize(900, 650);
    EXPECT_EQ(t.state().BOARD_SIZE, 590);
    t.draw();
    expect_title(t);
    expect_menu(t, WITHOUT_SAVED_GAME);
}

TEST(HomeMenu, ResizeEmptiesTheTextCacheAndTheWrappedMessage) {
    OffscreenApp t;
    t.frame();
    // Without texts in the cache beforehand, finding it empty later would prove nothing.
    EXPECT_GT(t.app.caches.images.texts.size(), 0u);
    t.app.caches.last_message = "Bien joué";
    // The events are handled here with no frame drawn afterwards, since drawing would fill the
    // text cache again before it is checked.
    SDL_SetWindowSize(t.app.window.get(), 700, 600);
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle_event(t.app, e);
    EXPECT_EQ(t.app.caches.images.texts.size(), 0u);
    EXPECT_FALSE(t.app.caches.last_message.has_value());
    EXPECT_EQ(t.state().BOARD_SIZE, 400);
}
