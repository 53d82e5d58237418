// The screen table: each event kind reaches the handler of the screen shown, and nothing else;
// a click on the home menu acts from the layout without drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/router.hpp"
#include "shell/screen.hpp"
#include "shell/screens/menu_screen.hpp"
#include "support/board_shot.hpp"
#include "support/offscreen_app.hpp"

using namespace shell;

namespace {

// Every handler of a recording screen appends "<screen>:<event>" here.
std::vector<std::string> calls;

template <int N>
Screen recording_screen() {
    static const std::string NAME = "s" + std::to_string(N);
    Screen screen;
    screen.layout = [](const App&) { return std::vector<ButtonHit>{}; };
    screen.draw = [](const App&) { calls.push_back(NAME + ":draw"); };
    screen.click = [](App&, int, int) { calls.push_back(NAME + ":click"); };
    screen.key = [](App&, const SDL_KeyboardEvent&) { calls.push_back(NAME + ":key"); };
    screen.text = [](App&, std::string_view t) { calls.push_back(NAME + ":text " + std::string(t)); };
    screen.wheel = [](App&, int steps, int, int) {
        calls.push_back(NAME + ":wheel " + std::to_string(steps));
    };
    screen.motion = [](App&, int x, int y) {
        calls.push_back(NAME + ":motion " + std::to_string(x) + "," + std::to_string(y));
        return false;
    };
    screen.release = [](App&, int, int) { calls.push_back(NAME + ":release"); };
    return screen;
}

const Screen S0 = recording_screen<0>(), S1 = recording_screen<1>(), S2 = recording_screen<2>(),
             S3 = recording_screen<3>(), S4 = recording_screen<4>(), S5 = recording_screen<5>();
const ScreenTable TABLE{&S0, &S1, &S2, &S3, &S4, &S5};

SDL_Event event_of(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

}  // namespace

TEST(ScreenTable, EachStateShowsItsScreen) {
    LoopState s;
    struct Case {
        ScreenState state;
        bool show_lessons;
        const Screen* expected;
    };
    const Case cases[] = {
        {STATE_MENU, false, &S0}, {STATE_MENU, true, &S1},      {STATE_LESSON, false, &S2},
        {STATE_FREE, true, &S2},  {STATE_PRACTICE, false, &S2}, {STATE_SETTINGS, false, &S3},
        {STATE_RULES, true, &S4}, {STATE_DOCS, false, &S5},
    };
    for (const Case& c : cases) {
        shell::show_screen(s, c.state);
        s.browser.show_lessons = c.show_lessons;
        EXPECT_EQ(&TABLE.for_state(s), c.expected) << state_text(c.state) << " " << c.show_lessons;
    }
}

TEST(ScreenTable, EveryEventKindReachesTheScreenShown) {
    OffscreenApp t;
    ASSERT_TRUE(t.started);
    shell::show_screen(t.state(), STATE_SETTINGS);  // screen s3

    SDL_Event wheel = event_of(SDL_MOUSEWHEEL);
    wheel.wheel.y = 2;
    SDL_Event key = event_of(SDL_KEYDOWN);
    key.key.keysym.sym = SDLK_a;
    SDL_Event text = event_of(SDL_TEXTINPUT);
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "é");
    SDL_Event motion = event_of(SDL_MOUSEMOTION);
    motion.motion.x = 12;
    motion.motion.y = 34;
    SDL_Event press = event_of(SDL_MOUSEBUTTONDOWN);
    press.button.button = SDL_BUTTON_LEFT;
    SDL_Event release = event_of(SDL_MOUSEBUTTONUP);
    release.button.button = SDL_BUTTON_LEFT;

    calls.clear();
    t.state().browser.is_typing_search = false;
    for (const SDL_Event& e : {wheel, key, text, motion, press, release}) handle_event(t.app, e, TABLE);
    // Keys and typed text go nowhere while the search box does not take the keyboard.
    EXPECT_EQ(calls, (std::vector<std::string>{"s3:wheel 2", "s3:motion 12,34", "s3:click", "s3:release"}));

    calls.clear();
    t.state().browser.is_typing_search = true;
    for (const SDL_Event& e : {key, text}) handle_event(t.app, e, TABLE);
    EXPECT_EQ(calls, (std::vector<std::string>{"s3:key", "s3:text é"}));

    // A press while a piece slides on the play screen is dropped, and the wheel's own buttons
    // never click.
    calls.clear();
    shell::show_screen(t.state(), STATE_FREE);
    t.state().play.animating_move = chess::Move(square_named("e2"), square_named("e4"));
    t.state().play.anim_progress = 0.5;
    handle_event(t.app, press, TABLE);
    t.state().play.anim_progress = 1.0;
    for (Uint8 b : {Uint8(4), Uint8(5)}) {
        press.button.button = b;
        handle_event(t.app, press, TABLE);
    }
    EXPECT_TRUE(calls.empty());

    // A slide held still under another screen does not keep that screen from being clicked.
    t.state().play.anim_progress = 0.5;
    open_screen(t.state(), STATE_RULES);
    press.button.button = SDL_BUTTON_LEFT;
    handle_event(t.app, press, TABLE);
    EXPECT_EQ(calls, (std::vector<std::string>{"s4:click"}));
}

TEST(ScreenTable, WheelOnAScreenWithoutOneMovesNothingElse) {
    OffscreenApp t;
    ASSERT_TRUE(t.started);
    Screen no_wheel = S2;
    no_wheel.wheel = nullptr;
    const ScreenTable table{&S0, &S1, &no_wheel, &S3, &S4, &S5};
    SDL_Event wheel = event_of(SDL_MOUSEWHEEL);
    wheel.wheel.y = -1;
    shell::show_screen(t.state(), STATE_FREE);

    calls.clear();
    t.state().browser.show_lessons = false;
    handle_event(t.app, wheel, table);
    EXPECT_TRUE(calls.empty());

    // The browser open behind the game keeps its list where it was.
    t.state().browser.show_lessons = true;
    handle_event(t.app, wheel, table);
    EXPECT_TRUE(calls.empty());
}

TEST(ScreenTable, HomeMenuClickActsWithoutTouchingTheWindowSurface) {
    OffscreenApp t;
    ASSERT_TRUE(t.started);
    SDL_Surface* screen = t.screen();
    const Uint32 marker = SDL_MapRGB(screen->format, 255, 0, 255);
    SDL_FillRect(screen, nullptr, marker);
    // "Règles du jeu" at (300, 300, 300, 50) without a saved game.
    handle_click(t.app, 450, 325);
    EXPECT_EQ(t.state().current_state(), STATE_RULES);
    for (int y = 0; y < screen->h; y += 7) {
        for (int x = 0; x < screen->w; x += 7) {
            ASSERT_EQ(t.pixel(x, y), (Rgb{255, 0, 255})) << x << "," << y;
        }
    }
}

TEST(ScreenTable, LayoutsMatchWhatTheMenuAndTextScreensDraw) {
    OffscreenApp t;
    ASSERT_TRUE(t.started);
    const std::vector<ButtonHit> drawn = draw_menu(t.app);
    const std::vector<ButtonHit> laid_out = screen_table().home_menu->layout(t.app);
    ASSERT_EQ(drawn.size(), laid_out.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_TRUE(SDL_RectEquals(&drawn[i].rect, &laid_out[i].rect)) << i;
        EXPECT_EQ(drawn[i].action, laid_out[i].action) << i;
    }
    // The rules screen's one entry is its "RETOUR" button, whose fill the drawing shows.
    shell::show_screen(t.state(), STATE_RULES);
    const std::vector<ButtonHit> back = screen_table().rules->layout(t.app);
    ASSERT_EQ(back.size(), 1u);
    draw_screen(t.app);
    EXPECT_EQ(t.pixel(back[0].rect.x + 5, back[0].rect.y + back[0].rect.h / 2), (Rgb{70, 80, 100}));
}
