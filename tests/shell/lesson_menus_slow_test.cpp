// End to end: the real program under Xvfb with the real Stockfish, driven with xdotool and seen
// through screenshots. Each of our fifteen lessons opened from the menus (its introduction card
// shows its title); "La Tour : leçon" played to its end and marked completed; "Leçons guidées" →
// "L’italienne" with one, two and three wrong moves, each rung of the hint ladder on the screen.
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "gfx/font.hpp"
#include "gfx/text.hpp"
#include "lessons/lesson_file.hpp"
#include "support/board_shot.hpp"
#include "support/pixels.hpp"
#include "support/program_window.hpp"

using namespace std::chrono;
namespace fs = std::filesystem;

namespace {

const fs::path LESSONS = TAVLINOR_SOURCE_DIR "/data/lessons";

// A 900 × 650 window: the squares are 70 pixels from (40, 50); the introduction card stands over
// them 10 pixels in, its title at (70, 80) and "Commencer" centred at (320, 558); the sidebar's
// text from x = 660.
constexpr int CX = 450;
constexpr SDL_Point COMMENCER{320, 558};
constexpr SDL_Point MENU_BOX{50, 20};
constexpr SDL_Color CARD = {45, 50, 62, 255};
constexpr SDL_Color BACKGROUND = {33, 37, 43, 255};
constexpr SDL_Color GOLD = {255, 215, 0, 255};
constexpr SDL_Color MESSAGE = {220, 220, 220, 255};
constexpr Rgb ENTRY_FILL{70, 80, 100};
constexpr Rgb COMPLETED{50, 100, 70};
constexpr Rgb SUCCESS_TEXT{150, 255, 150};
constexpr Rgb RING{255, 140, 0};
constexpr int SIDEBAR_X = 660;

// One click, or a wheel step down (button 5), at a point of the window.
struct Click {
    int x, y;
    int button = 1;
};

// The lesson `name` as its file writes it.
Lesson read_lesson(const std::string& name) {
    const std::optional<Lesson> lesson = load_lesson(LESSONS, name);
    EXPECT_TRUE(lesson && lesson->steps) << name;
    Lesson out = lesson.value_or(Lesson{});
    if (!out.steps) out.steps.emplace();  // the failure is reported above; the test reads no step
    return out;
}

std::string first_move(const LessonStep& step) {
    return step.moves && !step.moves->empty() ? step.moves->front() : "";
}

class LessonMenus : public ProgramWindow {
  protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }

    void SetUp() override {
        ProgramWindow::SetUp();
        // The working folder is the resource root: the shipped lessons and pieces, linked in.
        for (const char* folder : {"data", "assets"})
            fs::create_directory_symlink(fs::path(TAVLINOR_SOURCE_DIR) / folder, cwd.path() / folder);
        title_font = gfx::get_font("Segoe UI", 28, true);
        text_font = gfx::get_font("Segoe UI", 18, false);
        ASSERT_TRUE(title_font && text_font);
        start();
        ASSERT_TRUE(
            wait_for([](SDL_Surface* s) { return s->w == 900 && pixel_at(s, CX - 146, 205) == ENTRY_FILL; }));
    }
    void TearDown() override {
        texts.clear();  // before the fonts close
    }

    void press(const Click& c) {
        click(c.x, c.y, c.button);
        std::this_thread::sleep_for(milliseconds(250));
    }
    void press_square(const char* name) {
        const SDL_Point o = shot_square_centre(square_named(name));
        press({o.x, o.y});
    }
    void play(const std::string& uci) {
        press_square(uci.substr(0, 2).c_str());
        press_square(uci.substr(2, 2).c_str());
    }
    // The card's title, as the program draws it: its first line in the title font, gold.
    bool card_title_shown(SDL_Surface* shot, const std::string& title) {
        const std::vector<std::string> lines = gfx::wrap_text(title, title_font.get(), 500);
        return shows_image(shot, texts.get_text_surface(lines.front(), title_font.get(), GOLD), 70, 80, CARD);
    }
    // The first line of `text` as the sidebar wraps it, drawn somewhere from y0 to y1 in the
    // message colour.
    bool message_shown(SDL_Surface* shot, const std::string& text, int y0 = 100, int y1 = 160) {
        const std::string first = gfx::wrap_text(text, text_font.get(), 220).front();
        SDL_Surface* image = texts.get_text_surface(first, text_font.get(), MESSAGE);
        for (int y = y0; y <= y1; ++y)
            if (shows_image(shot, image, SIDEBAR_X, y, BACKGROUND)) return true;
        return false;
    }

    gfx::FontPtr title_font, text_font;
    gfx::TextCache texts;
};

}  // namespace

TEST_F(LessonMenus, EachOfOurFifteenLessonsOpensFromTheMenus) {
    const Click LEARN{CX, 205};
    const Click WHEEL_DOWN{CX, 300, 5};
    // Each lesson's entry is shown after three clicks at most from the home menu ("Apprendre",
    // the category, "Leçons guidées" for the guided openings), a fourth opens it.
    struct Row {
        const char* file;
        std::vector<Click> clicks;  // from the home menu
        bool opening_view;          // its level shows the library's search box and bottom buttons
    };
    const std::vector<Row> ROWS = {
        {"cavalier.json", {LEARN, {CX, 162}, {CX, 212}}, false},
        {"fou.json", {LEARN, {CX, 162}, {CX, 312}}, false},
        {"tour.json", {LEARN, {CX, 162}, {CX, 412}}, false},
        {"dame.json", {LEARN, {CX, 162}, {CX, 512}}, false},
        {"roi.json", {LEARN, {CX, 162}, WHEEL_DOWN, {CX, 462}}, false},
        {"mat_couloir.json", {LEARN, {CX, 212}, {CX, 162}}, false},
        {"fourchette.json", {LEARN, {CX, 212}, {CX, 212}}, false},
        {"italienne.json", {LEARN, {CX, 262}, {CX, 182}, {CX, 182}}, true},
        {"sicilienne.json", {LEARN, {CX, 262}, {CX, 182}, {CX, 232}}, true},
        {"espagnole.json", {LEARN, {CX, 262}, {CX, 182}, {CX, 282}}, true},
        {"francaise.json", {LEARN, {CX, 262}, {CX, 182}, {CX, 332}}, true},
        {"caro_kann.json", {LEARN, {CX, 262}, {CX, 182}, {CX, 382}}, true},
        {"gambit_dame.json", {LEARN, {CX, 262}, {CX, 182}, {CX, 432}}, true},
        {"escalier.json", {LEARN, {CX, 312}, {CX, 162}}, false},
        {"baiser_mort.json", {LEARN, {CX, 312}, {CX, 212}}, false},
    };
    ASSERT_EQ(ROWS.size(), 15u);
    for (const Row& row : ROWS) {
        SCOPED_TRACE(row.file);
        for (const Click& c : row.clicks) press(c);
        // The randomised tactics keep their title; every card shows the lesson's own.
        const std::string title = read_lesson(row.file).title;
        EXPECT_TRUE(wait_for([&](SDL_Surface* s) { return card_title_shown(s, title); })) << title;
        // Back to the home menu: "< Menu", then "< Retour" up to the top.
        press({MENU_BOX.x, MENU_BOX.y});
        if (row.opening_view) {
            press({CX - 175, 600});
            press({CX - 175, 600});
        } else {
            press({CX, 600});
        }
        press({CX, 600});
        ASSERT_TRUE(wait_for([](SDL_Surface* s) { return pixel_at(s, CX - 146, 205) == ENTRY_FILL; }));
    }
}

TEST_F(LessonMenus, TheRookLessonPlayedToItsEnd) {
    for (const Click& c : {Click{CX, 205}, Click{CX, 162}, Click{CX, 412}}) press(c);
    const Lesson lesson = read_lesson("tour.json");
    ASSERT_TRUE(wait_for([&](SDL_Surface* s) { return card_title_shown(s, lesson.title); }));
    press({COMMENCER.x, COMMENCER.y});
    // The description goes to the sidebar once the board is shown.
    EXPECT_TRUE(wait_for([&](SDL_Surface* s) { return message_shown(s, lesson.description); }));

    const std::vector<LessonStep>& steps = *lesson.steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        play(first_move(steps[i]));
        const std::string reply = steps[i].reply.value_or("");
        if (reply.empty()) continue;
        const std::set<chess::Square> squares = {square_named(reply.substr(0, 2)),
                                                 square_named(reply.substr(2, 2))};
        ASSERT_TRUE(wait_for([&](SDL_Surface* s) { return highlighted_squares(s) == squares; })) << reply;
        ASSERT_TRUE(wait_until_still(window, SHOT_BOARD, seconds(10), app->pid(), x.server_pid()));
    }
    ASSERT_TRUE(wait_for([](SDL_Surface* s) {
        for (int y = 100; y < 400; ++y)
            for (int x = SIDEBAR_X; x < 890; ++x)
                if (pixel_at(s, x, y) == SUCCESS_TEXT) return true;
        return false;
    }));
    EXPECT_TRUE(wait_for_settings([](const SettingsManager& s) {
        const std::vector<std::string> done = s.get_string_list("completed_lessons");
        return std::find(done.begin(), done.end(), "tour.json") != done.end();
    }));
    // Back in the browser, "La Tour : leçon" is marked completed; its exercises are not.
    press({MENU_BOX.x, MENU_BOX.y});
    EXPECT_TRUE(wait_for([](SDL_Surface* s) {
        return pixel_at(s, CX - 196, 412) == COMPLETED && pixel_at(s, CX - 196, 462) == ENTRY_FILL;
    }));
}

TEST_F(LessonMenus, TheItalianLessonClimbsTheHintLadderOnTheScreen) {
    // "Apprendre (leçons)", "Ouvertures", "Leçons guidées", "L’italienne".
    for (const Click& c : {Click{CX, 205}, Click{CX, 262}, Click{CX, 182}, Click{CX, 182}}) press(c);
    const Lesson lesson = read_lesson("italienne.json");
    ASSERT_TRUE(wait_for([&](SDL_Surface* s) { return card_title_shown(s, lesson.title); }));
    press({COMMENCER.x, COMMENCER.y});
    const std::vector<LessonStep>& steps = *lesson.steps;
    ASSERT_GE(steps.size(), 2u);
    ASSERT_EQ(first_move(steps[1]), "g1f3") << "the rungs below name the knight and Cf3";

    // The first step, then three times a bishop given away where the line develops the knight:
    // the engine finds it far worse, so each one climbs the ladder.
    play(first_move(steps[0]));
    const std::string reply = steps[0].reply.value_or("");
    ASSERT_EQ(reply.size(), 4u);
    const std::set<chess::Square> squares = {square_named(reply.substr(0, 2)),
                                             square_named(reply.substr(2, 2))};
    ASSERT_TRUE(wait_for([&](SDL_Surface* s) { return highlighted_squares(s) == squares; }));
    ASSERT_TRUE(wait_until_still(window, SHOT_BOARD, seconds(10), app->pid(), x.server_pid()));

    const SDL_Point g1 = shot_square_origin(square_named("g1"));
    auto ringed = [&](SDL_Surface* s) { return pixel_at(s, g1.x + 2, g1.y + SHOT_SQUARE / 2) == RING; };
    // Halfway from g1 to f3, between the pawns of f2 and g2: the arrow's green.
    auto arrow = [&](SDL_Surface* s) {
        const Rgb p = pixel_at(s, g1.x, g1.y - SHOT_SQUARE / 2);
        return p.g > p.r + 30 && p.g > p.b + 30;
    };
    struct Rung {
        std::string text;
        bool ring, arrow;
    };
    const Rung RUNGS[] = {
        {steps[1].error.value_or("Ce n’est pas le coup attendu."), false, false},
        {"Regardez la pièce en surbrillance\u202F: c’est le Cavalier g1 qui doit jouer.", true, false},
        {"Le coup attendu était Cf3. Suivez la flèche pour le jouer.", true, true},
    };
    for (const Rung& rung : RUNGS) {
        SCOPED_TRACE(rung.text);
        play("f1a6");
        ASSERT_TRUE(
            wait_for([&](SDL_Surface* s) { return message_shown(s, rung.text); }, milliseconds(8000)));
        gfx::SurfacePtr shot = screenshot(window);
        ASSERT_TRUE(shot);
        EXPECT_EQ(ringed(shot.get()), rung.ring);
        EXPECT_EQ(arrow(shot.get()), rung.arrow);
    }
    // The move the arrow shows is the one the lesson takes.
    play("g1f3");
    const std::string next = steps[1].reply.value_or("");
    ASSERT_EQ(next.size(), 4u);
    const std::set<chess::Square> after = {square_named(next.substr(0, 2)), square_named(next.substr(2, 2))};
    EXPECT_TRUE(
        wait_for([&](SDL_Surface* s) { return highlighted_squares(s) == after && !ringed(s) && !arrow(s); }));
}
