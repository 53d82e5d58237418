// The introduction card of a lesson, drawn off-screen: the title and the description over a board
// that is hidden until "Commencer", the sidebar's buttons working meanwhile, and the description
// of the library's longest line read to its last words, scrolled with the wheel when the card is
// smaller than the text.
#include "shell/screens/lesson_intro.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "lessons/lesson_file.hpp"
#include "shell/lesson_play.hpp"
#include "shell/screens/play_screen.hpp"
#include "shell/widgets/widgets.hpp"
#include "support/play_app.hpp"

using namespace shell;
namespace fs = std::filesystem;

namespace {

const fs::path LESSONS = TAVLINOR_SOURCE_DIR "/data/lessons";
constexpr SDL_Color CARD = {45, 50, 62, 255};
constexpr SDL_Color CARD_TEXT = {220, 220, 220, 255};
constexpr Rgb START_FILL{60, 130, 80};
constexpr Rgb LIGHT_SQUARE{240, 217, 181};
constexpr Rgb DARK_SQUARE{181, 136, 99};

// The rows of the card's text area at which `line` is drawn in the text font, at its left edge.
std::vector<int> rows_showing(PlayApp& t, const std::string& line, const IntroCardLayout& l) {
    SDL_Surface* image = text_image(draw_context(t.app), line, t.app.font_text.get(), CARD_TEXT);
    std::vector<int> rows;
    for (int y = l.text.y; y + (image ? image->h : 0) <= l.text.y + l.text.h + INTRO_LINE_HEIGHT; ++y)
        if (shows_image(t.screen(), image, l.text.x, y, CARD)) rows.push_back(y);
    return rows;
}

bool board_colour(const Rgb& c) {
    return c == LIGHT_SQUARE || c == DARK_SQUARE;
}

// The opening line whose description is the longest, by its relative name.
std::string longest_description() {
    std::string name;
    std::size_t longest = 0;
    for (const auto& entry : fs::recursive_directory_iterator(LESSONS / "openings")) {
        if (entry.path().extension() != ".json") continue;
        const std::string relative = entry.path().lexically_relative(LESSONS).generic_string();
        const std::optional<Lesson> lesson = load_lesson(LESSONS, relative);
        if (lesson && lesson->description.size() > longest) {
            longest = lesson->description.size();
            name = relative;
        }
    }
    return name;
}

std::string last_word(const std::string& text) {
    const std::size_t end = text.find_last_not_of(' ');
    const std::size_t start = text.find_last_of(' ', end);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       end - (start == std::string::npos ? 0 : start + 1) + 1);
}

}  // namespace

TEST(LessonIntro, TheCardHidesTheBoardUntilCommencerWhileTheButtonsWork) {
    PlayApp t(STATE_MENU);
    ASSERT_TRUE(start_lesson(t.app, "tour.json"));
    ASSERT_TRUE(intro_card_open(t.app));
    t.frame();
    const IntroCardLayout l = intro_card_layout(t.app);
    const Lesson lesson = *t.state().play.current_lesson;
    const SDL_Point e4 = t.centre(square_named("e4"));

    // The title in gold, the description, "Commencer"; no square shows.
    EXPECT_TRUE(shows_image(t.screen(), text_image(draw_context(t.app), "La Tour", t.app.font_title.get(), GOLD), l.text.x,
                            l.card.y + 20, CARD));
    EXPECT_FALSE(rows_showing(t, l.lines.front(), l).empty());
    EXPECT_FALSE(rows_showing(t, l.lines.back(), l).empty());
    EXPECT_EQ(t.pixel(l.start.x + 4, l.start.y + l.start.h / 2), START_FILL);
    EXPECT_FALSE(board_colour(t.pixel(e4.x, e4.y)));
    EXPECT_FALSE(board_colour(t.pixel(t.centre(square_named("a8")).x, t.centre(square_named("a8")).y)));

    // A press on the board (its king, away from "Commencer") picks nothing up; "Indice" and
    // "Règles" answer as usual.
    t.click_square("g1");
    EXPECT_FALSE(t.state().play.selected_square);
    const std::vector<ButtonHit> buttons = play_screen_layout(t.app);
    t.click(buttons[1].rect.x + 5, buttons[1].rect.y + 5);
    EXPECT_TRUE(t.state().play.hint_mode);
    EXPECT_TRUE(intro_card_open(t.app));
    t.click(buttons[2].rect.x + 5, buttons[2].rect.y + 5);
    ASSERT_EQ(t.current(), STATE_RULES);
    t.click(450, 600);  // "RETOUR"
    ASSERT_EQ(t.current(), STATE_LESSON);
    EXPECT_TRUE(intro_card_open(t.app));

    // "Commencer": the board, and the description in the sidebar.
    t.click(l.start.x + l.start.w / 2, l.start.y + l.start.h / 2);
    EXPECT_FALSE(intro_card_open(t.app));
    t.frame();
    EXPECT_TRUE(board_colour(t.pixel(e4.x, e4.y)));
    EXPECT_EQ(t.state().play.message, lesson.description);
    t.click_square("g1");
    EXPECT_EQ(t.state().play.selected_square, square_named("g1"));
}

TEST(LessonIntro, TheLongestOpeningDescriptionIsReadToItsLastWordsAndScrolls) {
    const std::string name = longest_description();
    ASSERT_FALSE(name.empty());
    PlayApp t(STATE_MENU);
    ASSERT_TRUE(start_lesson(t.app, name));
    t.frame();
    const std::string description = t.state().play.current_lesson->description;
    IntroCardLayout l = intro_card_layout(t.app);
    std::vector<std::string> lines = gfx::wrap_text(description, t.app.font_text.get(), l.text.w);
    ASSERT_NE(lines.back().find(last_word(description)), std::string::npos);
    // In the window of 900 × 650 the card starts with its first words, and the wheel brings the
    // last ones up (with its family's description it is longer than the card).
    EXPECT_EQ(rows_showing(t, lines.front(), l), std::vector<int>{l.text.y});
    for (std::size_t i = 0; i < lines.size(); ++i) t.wheel(-1);
    EXPECT_FALSE(rows_showing(t, lines.back(), l).empty()) << lines.back();
    t.wheel(100);
    for (const std::string& title_line : l.title_lines)
        EXPECT_NE(t.state().play.current_lesson->title.find(title_line.substr(0, title_line.size() - 1)),
                  std::string::npos);

    // In a small window it does not fit: the wheel brings the last words up, and back.
    t.resize(700, 460);
    l = intro_card_layout(t.app);
    lines = gfx::wrap_text(description, t.app.font_text.get(), l.text.w);
    ASSERT_GT(int(lines.size()), l.shown) << "the description must be longer than the small card";
    t.frame();
    EXPECT_EQ(rows_showing(t, lines.front(), l), std::vector<int>{l.text.y});
    EXPECT_TRUE(rows_showing(t, lines.back(), l).empty());
    for (std::size_t i = 0; i < lines.size(); ++i) t.wheel(-1);
    EXPECT_EQ(t.state().play.scrolls.intro, int(lines.size()) - l.shown);
    EXPECT_EQ(rows_showing(t, lines.back(), l),
              std::vector<int>{l.text.y + (l.shown - 1) * INTRO_LINE_HEIGHT});
    EXPECT_TRUE(rows_showing(t, lines.front(), l).empty());
    // The cue: the handle at the bottom of its track, the arrow above it saying text comes before.
    EXPECT_EQ(t.pixel(l.track.x + l.track.w / 2, l.track.y + l.track.h - 3), (Rgb{200, 200, 200}));
    EXPECT_EQ(t.pixel(l.track.x + l.track.w / 2, l.track.y - 4), (Rgb{255, 215, 0}));
    t.wheel(100);
    EXPECT_EQ(t.state().play.scrolls.intro, 0);
    EXPECT_EQ(rows_showing(t, lines.front(), l), std::vector<int>{l.text.y});
}
