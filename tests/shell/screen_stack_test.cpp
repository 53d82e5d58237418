// The screen stack and the router in front of it: input reaches the screen on top only, a popup is
// drawn over the screen under it, a screen may close itself while it handles an input, the menu at
// the bottom never closes, and the window's own events and the status line never reach a screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/app.hpp"
#include "shell/router.hpp"
#include "shell/screen_stack.hpp"
#include "shell/screens/menu_screen.hpp"
#include "shell/widgets/status_line.hpp"
#include "shell/widgets/widgets.hpp"
#include "support/offscreen_app.hpp"

using namespace shell;

namespace {

// Records what reaches it as "<name>:<what>"; closes itself on a press when given the stack.
class RecordingScreen final : public Screen {
  public:
    RecordingScreen(std::string name, std::vector<std::string>& log, bool popup = false, ScreenStack* closes = nullptr)
        : _name(std::move(name)), _log(log), _popup(popup), _closes(closes) {}
    ~RecordingScreen() override { _log.push_back(_name + ":gone"); }

    bool handle(const Input& input) override {
        std::visit(
            [&](const auto& in) {
                using T = std::decay_t<decltype(in)>;
                if constexpr (std::is_same_v<T, Press>) {
                    _log.push_back(_name + ":press " + std::to_string(in.x) + "," + std::to_string(in.y));
                    if (_closes) {
                        _closes->pop();
                        // Still alive until the call returns.
                        _log.push_back(_name + ":after pop");
                    }
                } else if constexpr (std::is_same_v<T, Wheel>) {
                    _log.push_back(_name + ":wheel " + std::to_string(in.steps));
                } else if constexpr (std::is_same_v<T, Key>) {
                    _log.push_back(_name + ":key");
                } else if constexpr (std::is_same_v<T, TextTyped>) {
                    _log.push_back(_name + ":text " + in.utf8);
                } else if constexpr (std::is_same_v<T, Release>) {
                    _log.push_back(_name + ":release");
                } else {
                    _log.push_back(_name + ":motion " + std::to_string(in.x) + "," + std::to_string(in.y));
                }
            },
            input);
        return true;
    }
    bool update(double) override {
        _log.push_back(_name + ":update");
        return false;
    }
    void draw(const DrawContext&) const override { _log.push_back(_name + ":draw"); }
    bool popup() const override { return _popup; }
    bool takes_text() const override { return takes_text_now; }

    bool takes_text_now = false;

  private:
    std::string _name;
    std::vector<std::string>& _log;
    bool _popup;
    ScreenStack* _closes;
};

SDL_Event event_of(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

}  // namespace

TEST(ScreenStack, DrawsTheTopScreenAndThePopupsOverTheScreenTheyStandOn) {
    std::vector<std::string> log;
    ScreenStack stack;
    stack.push(std::make_unique<RecordingScreen>("menu", log));
    stack.push(std::make_unique<RecordingScreen>("play", log));
    stack.push(std::make_unique<RecordingScreen>("summary", log, true));
    stack.push(std::make_unique<RecordingScreen>("confirm", log, true));
    stack.draw(DrawContext{});
    EXPECT_EQ(log, (std::vector<std::string>{"play:draw", "summary:draw", "confirm:draw"}));

    log.clear();
    stack.pop();
    stack.pop();
    stack.handle(Motion{1, 1});  // the closed screens go once a call returns
    log.clear();
    stack.draw(DrawContext{});
    EXPECT_EQ(log, (std::vector<std::string>{"play:draw"}));

    // Input and time go to the top screen alone.
    log.clear();
    stack.handle(Wheel{2, 0, 0});
    stack.update(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"play:wheel 2", "play:update"}));
}

TEST(ScreenStack, AScreenClosesItselfSafelyAndTheBottomOneNeverCloses) {
    std::vector<std::string> log;
    ScreenStack stack;
    stack.push(std::make_unique<RecordingScreen>("menu", log, false, &stack));
    stack.push(std::make_unique<RecordingScreen>("rules", log, false, &stack));
    EXPECT_TRUE(stack.handle(Press{3, 4}));
    EXPECT_EQ(log, (std::vector<std::string>{"rules:press 3,4", "rules:after pop", "rules:gone"}));
    ASSERT_EQ(stack.size(), 1u);

    log.clear();
    stack.handle(Press{5, 6});
    stack.pop_to_bottom();
    EXPECT_EQ(stack.size(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"menu:press 5,6", "menu:after pop"}));

    // Replacing the top keeps what stands under it.
    log.clear();
    stack.push(std::make_unique<RecordingScreen>("lesson", log));
    stack.replace_top(std::make_unique<RecordingScreen>("free", log));
    stack.update(0);
    EXPECT_EQ(stack.size(), 2u);
    EXPECT_EQ(log, (std::vector<std::string>{"free:update", "lesson:gone"}));
}

TEST(Router, EachInputReachesTheScreenOnTopAndTypedTextOnlyWhenItTakesIt) {
    std::vector<std::string> log;  // outlives the app, whose screens write to it as they go
    OffscreenApp t;
    ASSERT_TRUE(t.started);
    auto screen = std::make_unique<RecordingScreen>("top", log);
    RecordingScreen* top = screen.get();
    t.app.screens.push(std::move(screen));

    SDL_Event wheel = event_of(SDL_MOUSEWHEEL);
    wheel.wheel.y = 2;
    SDL_Event flipped = wheel;
    flipped.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    SDL_Event key = event_of(SDL_KEYDOWN);
    key.key.keysym.sym = SDLK_a;
    SDL_Event text = event_of(SDL_TEXTINPUT);
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "é");
    SDL_Event motion = event_of(SDL_MOUSEMOTION);
    motion.motion.x = 12;
    motion.motion.y = 34;
    SDL_Event press = event_of(SDL_MOUSEBUTTONDOWN);
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 7;
    press.button.y = 8;
    SDL_Event release = event_of(SDL_MOUSEBUTTONUP);
    release.button.button = SDL_BUTTON_LEFT;
    SDL_Event wheel_button = press;
    wheel_button.button.button = 4;

    for (const SDL_Event& e : {wheel, flipped, key, text, motion, press, release, wheel_button}) handle_event(t.app, e);
    EXPECT_EQ(log, (std::vector<std::string>{"top:wheel 2", "top:wheel -2", "top:key", "top:motion 12,34",
                                             "top:press 7,8", "top:release"}));
    log.clear();
    top->takes_text_now = true;
    handle_event(t.app, text);
    EXPECT_EQ(log, (std::vector<std::string>{"top:text é"}));

    // A close request ends the loop and reaches no screen.
    log.clear();
    handle_event(t.app, event_of(SDL_QUIT));
    EXPECT_FALSE(t.app.running);
    EXPECT_TRUE(log.empty());
}

// What went wrong shows in a band at the bottom of whatever screen is shown, until it is clicked;
// that click goes no further.
TEST(Router, AReportShowsInTheStatusLineUntilClicked) {
    std::vector<std::string> log;  // outlives the app, whose screens write to it as they go
    OffscreenApp t;
    ASSERT_TRUE(t.started);
    t.frame();
    const SDL_Rect band = status_line_rect(900, 650);
    const Rgb before = t.pixel(band.x + band.w / 2, band.y + band.h / 2);
    t.app.diagnostics.report("Les réglages n’ont pas pu être enregistrés.", "disque plein");
    t.frame();
    EXPECT_TRUE(t.app.status_shown());
    constexpr SDL_Color BAND{120, 40, 40, 255};
    EXPECT_EQ(t.pixel(band.x + 2, band.y + 2), to_rgb(BAND));
    SDL_Surface* line =
        text_image(draw_context(t.app), "Les réglages n’ont pas pu être enregistrés.", t.app.font_text.get(), WHITE);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(shows_image(t.screen(), line, band.x + 10, band.y + (band.h - line->h) / 2, BAND));

    // A click on the band dismisses it and reaches no screen.
    t.app.screens.push(std::make_unique<RecordingScreen>("top", log));
    t.click(band.x + 100, band.y + 5);
    EXPECT_FALSE(t.app.status_shown());
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("top:press", 0) == 0; }), 0);
    t.app.screens.pop();
    t.frame();
    EXPECT_EQ(t.pixel(band.x + band.w / 2, band.y + band.h / 2), before);
}

TEST(Router, HomeMenuClickActsWithoutTouchingTheWindowSurface) {
    OffscreenApp t;
    ASSERT_TRUE(t.started);
    SDL_Surface* screen = t.screen();
    const Uint32 marker = SDL_MapRGB(screen->format, 255, 0, 255);
    SDL_FillRect(screen, nullptr, marker);
    // "Règles du jeu" at (300, 300, 300, 50) without a saved game.
    handle_click(t.app, 450, 325);
    EXPECT_EQ(t.current(), STATE_RULES);
    for (int y = 0; y < screen->h; y += 7) {
        for (int x = 0; x < screen->w; x += 7) {
            ASSERT_EQ(t.pixel(x, y), (Rgb{255, 0, 255})) << x << "," << y;
        }
    }
}

TEST(Router, LayoutsMatchWhatTheMenuAndTextScreensDraw) {
    OffscreenApp t;
    ASSERT_TRUE(t.started);
    const std::vector<ButtonHit> drawn = draw_menu(t.app);
    const std::vector<ButtonHit> laid_out = t.app.screens.top().layout();
    ASSERT_EQ(drawn.size(), laid_out.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_TRUE(SDL_RectEquals(&drawn[i].rect, &laid_out[i].rect)) << i;
        EXPECT_EQ(drawn[i].action, laid_out[i].action) << i;
    }
    // The rules screen's one entry is its "RETOUR" button, whose fill the drawing shows.
    t.show(STATE_RULES);
    const std::vector<ButtonHit> back = t.app.screens.top().layout();
    ASSERT_EQ(back.size(), 1u);
    draw_screen(t.app);
    EXPECT_EQ(t.pixel(back[0].rect.x + 5, back[0].rect.y + back[0].rect.h / 2), (Rgb{70, 80, 100}));
}
