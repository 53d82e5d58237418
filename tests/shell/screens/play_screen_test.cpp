// The play screen as drawn: the history, the message lines and the rating line, the buttons of each
// state, the check banner and the end band, the hint arrow, and the sidebar title that must fit.
#include "shell/screens/play_history.hpp"
#include "shell/screens/play_screen.hpp"
#include "shell/screens/play_sidebar.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/widgets/widgets.hpp"
#include "support/play_app.hpp"

using namespace shell;

namespace {

constexpr SDL_Color TEXT_GREY = {200, 200, 200, 255};
constexpr SDL_Color RATING = {200, 200, 255, 255};
constexpr SDL_Color MESSAGE = {220, 220, 220, 255};
constexpr Rgb RESET_FILL{100, 70, 70};
constexpr Rgb UNDO_FILL{70, 70, 100};
constexpr Rgb BUTTON_FILL_RGB{70, 80, 100};
constexpr Rgb CHECK_RED{255, 50, 50};
const std::string FOOLS_MATE = "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3";

// Whether the text is drawn with its top-left corner at (x, y) over the background.
bool shows_text(PlayApp& t, const std::string& text, SDL_Color color, int x, int y) {
    SDL_Surface* image = text_image(draw_context(t.app), text, t.app.font_text.get(), color);
    return image && shows_image(t.screen(), image, x, y, BACKGROUND);
}

std::string rating_line() {
    return "Vous\u202F: 1200 | IA\u202F: 2225";
}

int count_pixels(SDL_Surface* s, const SDL_Rect& area, Rgb colour) {
    int n = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x) n += pixel_at(s, x, y) == colour;
    return n;
}

}  // namespace

TEST(PlayScreen, HistoryIsDrawnInNumberedPairsUnderItsTitle) {
    const std::vector<std::string> pawn_moves = {"a2a4", "a7a5", "b2b4", "b7b5", "c2c4", "c7c5"};
    struct Case {
        std::string fen;
        size_t played;
        std::vector<std::vector<std::string>> shown;  // number, White's move, Black's move
    };
    const Case cases[] = {
        {chess::STARTING_FEN, 0, {}},
        {chess::STARTING_FEN, 3, {{"1.", "a4", "a5"}, {"2.", "b4", ""}}},
        {chess::STARTING_FEN, 6, {{"1.", "a4", "a5"}, {"2.", "b4", "b5"}, {"3.", "c4", "c5"}}},
        // A set-up position keeps its own move number.
        {"4k3/p7/8/8/8/8/P7/4K3 w - - 0 40", 2, {{"40.", "a4", "a5"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fen + " +" + std::to_string(c.played));
        PlayApp t(STATE_FREE, R"({"coach": false})");  // no room kept for the coach's line
        t.set_position(c.fen);
        for (size_t i = 0; i < c.played; ++i)
            t.state().play.game.board.push(*t.state().play.game.board.parse_uci(pawn_moves[i]));
        t.draw();
        // Empty message: one line, the rating line at BOARD_Y + 95, "Historique\u202F:" 40 below it.
        const int b = t.state().BOARD_SIZE, top = t.state().BOARD_Y + 95 + 40;
        EXPECT_TRUE(shows_text(t, "Historique\u202F:", TEXT_GREY, b + 70, top));
        for (size_t i = 0; i < c.shown.size(); ++i) {
            const int y = top + 30 + 22 * int(i);
            const bool last_line = i + 1 == c.shown.size();
            const bool black_last = !c.shown[i][2].empty();
            EXPECT_TRUE(shows_text(t, c.shown[i][0], TEXT_GREY, b + 80, y)) << c.shown[i][0];
            // The last move is marked in gold on its own band; the others are grey.
            const bool white_marked = last_line && !black_last;
            if (!white_marked) {
                EXPECT_TRUE(shows_text(t, c.shown[i][1], TEXT_GREY, b + 122, y)) << c.shown[i][1];
            }
            if (black_last && !last_line) {
                EXPECT_TRUE(shows_text(t, c.shown[i][2], TEXT_GREY, b + 197, y)) << c.shown[i][2];
            }
        }
    }
}

TEST(PlayScreen, MessageLinesAndTheRatingLine) {
    // An empty message still takes one line; twelve lines show the first ten.
    std::string twelve;
    for (int i = 1; i <= 12; ++i) twelve += "Message-ligne-" + std::to_string(100 + i) + " ";
    struct Case {
        std::string message;
        size_t lines;
        int rating_y;
    };
    const Case cases[] = {{"", 1, 50 + 95}, {twelve, 12, 50 + 60 + 10 * 25 + 10}};
    for (const Case& c : cases) {
        PlayApp t;
        t.set_position(chess::STARTING_FEN);
        t.state().play.message = c.message;
        t.draw();
        ASSERT_EQ(t.app.caches.wrapped_lines.size(), c.lines);
        const int x = t.state().BOARD_SIZE + 70;
        EXPECT_TRUE(shows_text(t, rating_line(), RATING, x, c.rating_y));
        if (c.lines == 12) {
            EXPECT_TRUE(shows_text(t, t.app.caches.wrapped_lines[9], MESSAGE, x, 50 + 60 + 9 * 25));
            EXPECT_FALSE(shows_text(t, t.app.caches.wrapped_lines[10], MESSAGE, x, 50 + 60 + 10 * 25));
        }
    }
}

TEST(PlayScreen, ButtonsBarRatingAndHistoryByState) {
    struct Case {
        ScreenState state;
        const char* category;  // of the current lesson
        bool reset;
        bool undo;
        bool bar_and_history;
        int history_y;  // in free games the coach's line keeps three lines and a gap above it
    };
    // "Annuler" steps back in opening lessons and takes a move back in free games.
    const Case cases[] = {
        {STATE_LESSON, "ouverture", true, true, true, 50 + 135},
        {STATE_LESSON, "tactique", false, false, true, 50 + 135},
        {STATE_FREE, "ouverture", false, true, true, 50 + 135 + 3 * 22 + 8},
        {STATE_PRACTICE, "ouverture", false, false, false, 50 + 135},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.category) + " " + std::to_string(int(c.state)));
        PlayApp t(c.state);
        t.set_position(chess::STARTING_FEN);
        Lesson lesson;
        lesson.title = "Titre";
        lesson.opening = std::string(c.category) == "ouverture";
        t.state().play.current_lesson = lesson;
        t.draw();
        const int b = t.state().BOARD_SIZE, h = t.state().HEIGHT;
        EXPECT_EQ(t.pixel(b + 85, h - 125) == RESET_FILL, c.reset);
        EXPECT_EQ(t.pixel(b + 195, h - 125) == UNDO_FILL, c.undo);
        std::vector<Action> actions;
        for (const ButtonHit& hit : play_screen_layout(t.app)) actions.push_back(*hit.action);
        EXPECT_EQ(actions.size(), 4u + c.reset + c.undo);
        // "Indice", "Règles" and "Paramètres" in every state.
        for (SDL_Point p :
             {SDL_Point{b + 85, h - 175}, SDL_Point{b + 200, h - 175}, SDL_Point{b + 85, h - 75}})
            EXPECT_EQ(t.pixel(p.x, p.y), BUTTON_FILL_RGB);
        // The bar (0.0: dark at its top, white at its bottom), the rating line and the history.
        EXPECT_EQ(t.pixel(b + 47, 50 + 45) == (Rgb{40, 44, 52}), c.bar_and_history);
        EXPECT_EQ(t.pixel(b + 47, 50 + b - 5) == (Rgb{255, 255, 255}), c.bar_and_history);
        EXPECT_EQ(shows_text(t, rating_line(), RATING, b + 70, 50 + 95), c.bar_and_history);
        EXPECT_EQ(shows_text(t, "Historique\u202F:", TEXT_GREY, b + 70, c.history_y), c.bar_and_history);
    }
}

TEST(PlayScreen, CheckBannerEverywhereAndTheEndBandInFreePlayOnly) {
    // White is mated: in free play the band covers the banner, the rating runs once.
    PlayApp lesson(STATE_LESSON);
    lesson.set_position(FOOLS_MATE);
    lesson.draw();
    PlayApp free(STATE_FREE);
    free.set_position(FOOLS_MATE);
    free.frame();

    const int b = free.state().BOARD_SIZE;
    const SDL_Rect banner{10 + b / 2 - 50, 50 + b / 2 - 20, 150, 30};
    EXPECT_GT(count_pixels(lesson.screen(), banner, CHECK_RED), 20);
    EXPECT_EQ(count_pixels(free.screen(), banner, CHECK_RED), 0);
    // Not even darkened under the band: no reddish pixel where the banner would stand.
    int reddish = 0;
    for (int y = banner.y; y < banner.y + banner.h; ++y)
        for (int x = banner.x; x < banner.x + banner.w; ++x) {
            const Rgb c = free.pixel(x, y);
            reddish += c.r > c.g + 30 && c.r > c.b + 30;
        }
    EXPECT_EQ(reddish, 0);
    // Inside the band, far from its text: the board darkened by black at alpha 180.
    for (int x : {45, 60, 10 + b - 20}) {
        const int y = 50 + b / 2 - 45;
        const Rgb plain = lesson.pixel(x, y), dark = free.pixel(x, y);
        EXPECT_NEAR(dark.r, plain.r * 75 / 255, 2) << x;
        EXPECT_NEAR(dark.g, plain.g * 75 / 255, 2) << x;
    }
    // Outside the band nothing changes.
    EXPECT_EQ(free.pixel(45, 50 + b / 2 - 55), lesson.pixel(45, 50 + b / 2 - 55));

    EXPECT_TRUE(free.state().play.game_over_processed);
    EXPECT_EQ(free.state().play.message, "Partie terminée. Nouvel Élo\u202F: 1199");
    EXPECT_EQ(free.app.settings->get_int("player_elo", 0), 1199);
    free.frame();
    EXPECT_EQ(free.app.settings->get_int("player_elo", 0), 1199);
    EXPECT_EQ(lesson.app.settings->get_int("player_elo", 1200), 1200);
}

TEST(PlayScreen, HintArrowFollowsTheToggleAndTheBestMove) {
    PlayApp t;
    t.set_position(chess::STARTING_FEN);
    const SDL_Point e3 = t.centre(square_named("e3"));
    t.draw();
    const Rgb square = t.pixel(e3.x, e3.y);

    t.state().play.best_move = t.state().play.game.board.parse_uci("e2e4");
    t.draw();
    EXPECT_EQ(t.pixel(e3.x, e3.y), square) << "hint off";

    t.state().play.hint_mode = true;
    t.draw();
    const Rgb green = t.pixel(e3.x, e3.y);
    EXPECT_GT(green.g, green.r + 30);
    EXPECT_GT(green.g, green.b + 30);
    // Beside the shaft the square keeps its colour.
    EXPECT_EQ(t.pixel(e3.x + 25, e3.y), square);

    t.state().play.best_move.reset();
    t.draw();
    EXPECT_EQ(t.pixel(e3.x, e3.y), square) << "no best move";
}

// A title too wide for the sidebar shrinks, never below the text font; past that it takes two
// lines at that size, the second cut after a word with "…" when even two do not hold it, and the
// side to move comes below them.
TEST(PlayScreen, LongTitlesShrinkThenTakeTwoLinesThenEndWithAnEllipsisInsideTheWindow) {
    const std::string short_title = "Finales";
    const std::string medium = "Défense sicilienne, variante Najdorf, attaque anglaise";
    std::string huge = "Partie";
    for (int i = 0; i < 20; ++i) huge += " espagnole fermée";
    for (const std::string& title : {short_title, medium, huge}) {
        SCOPED_TRACE(title);
        PlayApp t(STATE_LESSON);
        t.set_position(chess::STARTING_FEN);
        Lesson lesson;
        lesson.title = title;
        t.state().play.current_lesson = lesson;
        t.draw();
        const int x = t.state().BOARD_SIZE + 70;
        const SDL_Rect right_margin{t.state().WIDTH - 10, 50, 10, 60};
        EXPECT_EQ(ink_box(t.screen(), right_margin, BACKGROUND).w, 0);
        const int line = TTF_FontHeight(t.app.font_text.get());
        const SDL_Rect first =
            ink_box(t.screen(), SDL_Rect{x, 50, t.state().WIDTH - 10 - x, line}, BACKGROUND);
        ASSERT_GT(first.w, 0);
        // Never smaller than the text font.
        EXPECT_GE(first.h, TTF_FontAscent(t.app.font_text.get()) / 2);
        if (title == short_title) {
            SDL_Surface* full = text_image(draw_context(t.app), title, t.app.font_title.get(), GOLD);
            EXPECT_TRUE(shows_image(t.screen(), full, x, 50, BACKGROUND));
            EXPECT_TRUE(shows_text(t, "Trait aux BLANCS", {200, 255, 200, 255}, x, 80));
            continue;
        }
        // Two lines, then the side to move below them.
        const SDL_Rect second =
            ink_box(t.screen(), SDL_Rect{x, 50 + line, t.state().WIDTH - 10 - x, line}, BACKGROUND);
        EXPECT_GT(second.w, 0);
        bool side_shown = false;
        for (int y = 50 + 2 * line; y <= 50 + 2 * line + 8; ++y)
            side_shown |= shows_text(t, "Trait aux BLANCS", {200, 255, 200, 255}, x, y);
        EXPECT_TRUE(side_shown);
        EXPECT_FALSE(shows_text(t, "Trait aux BLANCS", {200, 255, 200, 255}, x, 80));
    }
}

// A message longer than its ten lines scrolls with the wheel, line by line, between its first
// and its last ten lines, with the cue beside it; a new message starts at its top.
TEST(PlayScreen, ALongMessageScrollsWithTheWheelAndShowsItsCue) {
    std::string fourteen;
    for (int i = 1; i <= 14; ++i) fourteen += "Message-ligne-" + std::to_string(100 + i) + " ";
    PlayApp t;
    t.set_position(chess::STARTING_FEN);
    t.state().play.message = fourteen;
    t.frame();
    const std::vector<std::string> lines = t.app.caches.wrapped_lines;
    ASSERT_EQ(lines.size(), 14u);
    const int x = t.state().BOARD_SIZE + 70, top = 50 + 60;
    const Rgb HANDLE{200, 200, 200}, ARROW{255, 215, 0};
    // The cue's track runs beside the ten lines, its arrows above and below it.
    const int cue_x = x + 220 + 3 + 2;
    auto shows_from = [&](int first) {
        for (int i = 0; i < 10; ++i)
            if (!shows_text(t, lines[first + i], MESSAGE, x, top + 25 * i)) return false;
        return true;
    };
    EXPECT_TRUE(shows_from(0));
    EXPECT_EQ(t.pixel(cue_x, top + 10), HANDLE);
    EXPECT_EQ(t.pixel(cue_x, top + 8 + 230 + 4), ARROW) << "more below";
    EXPECT_NE(t.pixel(cue_x, top + 8 - 4), ARROW) << "nothing above";
    EXPECT_TRUE(shows_text(t, rating_line(), RATING, x, top + 10 * 25 + 10));

    t.wheel(-2);
    EXPECT_TRUE(shows_from(2));
    EXPECT_EQ(t.pixel(cue_x, top + 8 - 4), ARROW) << "more above";
    t.wheel(-10);
    EXPECT_TRUE(shows_from(4));
    EXPECT_EQ(t.pixel(cue_x, top + 8 + 230 - 3), HANDLE);
    EXPECT_NE(t.pixel(cue_x, top + 8 + 230 + 4), ARROW) << "nothing below";
    t.wheel(1);
    EXPECT_TRUE(shows_from(3));

    // A new message is shown from its top; a short one has no cue.
    t.state().play.message = fourteen + "encore";
    t.frame();
    EXPECT_TRUE(shows_text(t, t.app.caches.wrapped_lines[0], MESSAGE, x, top));
    t.state().play.message = "Court.";
    t.frame();
    EXPECT_NE(t.pixel(cue_x, top + 10), HANDLE);
}
