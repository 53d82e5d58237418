// End to end: the real program under Xvfb, driven with xdotool like a person with a mouse and a
// keyboard, seen through screenshots and the settings file it rewrites. A mating pattern started
// from its introduction card and played to the end with one wrong move first, and its completed
// mark in the browser; an opening line found by typing in the search box, one "Annuler", then
// played to the engine's hand-over; a practice challenge solved and renewed.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <thread>

#include "chess/position.hpp"
#include "lessons/lesson_catalogue.hpp"
#include "lessons/lesson_file.hpp"
#include "settings/settings_manager.hpp"
#include "support/board_shot.hpp"
#include "support/pixels.hpp"
#include "support/seed.hpp"
#include "support/temp_cwd.hpp"
#include "support/x_session.hpp"
#include "sys/child_process.hpp"

using namespace std::chrono;

namespace {

const std::string CAPTION = "Tavlinor";
const std::filesystem::path SHIPPED = TAVLINOR_SOURCE_DIR "/data/lessons";

// A 900 × 650 window: the board's squares are 70 pixels, the first at (40, 50).
constexpr int CX = 450;
constexpr Rgb ENTRY_FILL{70, 80, 100};
constexpr Rgb COMPLETED{50, 100, 70};
constexpr Rgb SUCCESS_TEXT{150, 255, 150};
constexpr Rgb RESET_FILL{100, 70, 70};
const SDL_Rect SIDEBAR{660, 50, 240, 400};
// "Commencer" on a lesson's introduction card, and its fill.
constexpr SDL_Point COMMENCER{320, 558};
constexpr Rgb START_FILL{60, 130, 80};

// A white piece stands on the square: its image is mostly near-white, which no square colour is.
bool white_piece_on(SDL_Surface* shot, chess::Square s) {
    const SDL_Point o = shot_square_origin(s);
    int bright = 0;
    for (int y = o.y; y < o.y + SHOT_SQUARE; ++y) {
        for (int x = o.x; x < o.x + SHOT_SQUARE; ++x) {
            const Rgb c = pixel_at(shot, x, y);
            if (c.r > 225 && c.g > 225 && c.b > 225) ++bright;
        }
    }
    return bright > 100;
}

// The sidebar message is drawn in green: the lesson is finished or the challenge solved.
bool success_shown(SDL_Surface* shot) {
    for (int y = SIDEBAR.y; y < SIDEBAR.y + SIDEBAR.h; ++y)
        for (int x = SIDEBAR.x; x < SIDEBAR.x + SIDEBAR.w; ++x)
            if (pixel_at(shot, x, y) == SUCCESS_TEXT) return true;
    return false;
}

// The two screenshots show the same board, squares and pieces alike.
bool same_board(SDL_Surface* a, SDL_Surface* b) {
    for (int y = 50; y < 50 + 8 * SHOT_SQUARE; ++y)
        for (int x = 40; x < 40 + 8 * SHOT_SQUARE; ++x)
            if (pixel_at(a, x, y) != pixel_at(b, x, y)) return false;
    return true;
}

class LearningJourney : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(x.ok()) << "Xvfb could not be started";
        // The working folder is the resource root: the shipped lessons and pieces, linked in.
        for (const char* folder : {"data", "assets"})
            std::filesystem::create_directory_symlink(std::filesystem::path(TAVLINOR_SOURCE_DIR) / folder,
                                                      cwd.path() / folder);
        // It is the data folder too, where the settings are kept.
        app = std::make_unique<BackgroundProcess>(
            std::vector<std::string>{"env", "TAVLINOR_DATA_DIR=" + cwd.path().string(),
                                     "TAVLINOR_SEED=" + std::to_string(test_seed()),
                                     TAVLINOR_BINARY_DIR "/tavlinor"},
            cwd.path());
        ASSERT_TRUE(app->started());
        auto id = find_window(CAPTION, seconds(30));
        ASSERT_TRUE(id.has_value()) << "no window titled " << CAPTION << "\n"
                                    << describe_display_and_process(app->pid());
        window = *id;
        ASSERT_TRUE(
            wait_for([](SDL_Surface* s) { return s->w == 900 && pixel_at(s, CX - 146, 205) == ENTRY_FILL; }));
    }

    void xdotool(std::vector<std::string> args) {
        args.insert(args.begin(), "xdotool");
        sys::ChildResult r = sys::run_child_process(args);
        ASSERT_TRUE(r.succeeded()) << r.output;
    }
    void click(int px, int py) {
        xdotool({"mousemove", "--window", std::to_string(window), std::to_string(px), std::to_string(py),
                 "click", "1"});
        // One frame or more, so that two clicks are never handled in one frame's queue.
        std::this_thread::sleep_for(milliseconds(60));
    }
    void click_square(chess::Square s) {
        const SDL_Point o = shot_square_origin(s);
        click(o.x + SHOT_SQUARE / 2, o.y + SHOT_SQUARE / 2);
    }
    // A move by two clicks, from-square then to-square.
    void play(std::string_view uci) {
        click_square(square_named(uci.substr(0, 2)));
        click_square(square_named(uci.substr(2, 2)));
    }
    bool wait_for(const std::function<bool(SDL_Surface*)>& shown, milliseconds timeout = milliseconds(8000)) {
        return wait_for_screen(window, shown, timeout);
    }
    // Waits until the reply `uci` is highlighted, then until its slide is surely over.
    void wait_reply(std::string_view uci) {
        const std::set<chess::Square> squares = {square_named(uci.substr(0, 2)),
                                                 square_named(uci.substr(2, 2))};
        ASSERT_TRUE(wait_for([&](SDL_Surface* s) { return highlighted_squares(s) == squares; })) << uci;
        ASSERT_TRUE(wait_until_still(window, SHOT_BOARD, seconds(10), app->pid(), x.server_pid()));
    }
    SettingsManager stored() { return SettingsManager((cwd.path() / "settings.json").string()); }
    bool stored_has_completed(const std::string& name) {
        const std::vector<std::string> done = stored().get_string_list("completed_lessons");
        return std::find(done.begin(), done.end(), name) != done.end();
    }

    XSession x;
    TempCwd cwd;
    std::unique_ptr<BackgroundProcess> app;
    unsigned long window = 0;
};

TEST_F(LearningJourney, MateOpeningAndPracticeFromTheBrowser) {
    // "Apprendre (leçons)", then "Schémas de mat", then "Mat de l’escalier".
    click(CX, 205);
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return pixel_at(s, CX - 196, 312) == ENTRY_FILL; }));
    click(CX, 312);
    ASSERT_TRUE(wait_for([](SDL_Surface* s) {
        return pixel_at(s, CX - 196, 162) == ENTRY_FILL && pixel_at(s, CX - 196, 212) == ENTRY_FILL &&
               pixel_at(s, CX - 196, 262) != ENTRY_FILL;
    }));
    click(CX, 162);
    // The lesson's introduction card over the board, then "Commencer".
    ASSERT_TRUE(
        wait_for([](SDL_Surface* s) { return pixel_at(s, COMMENCER.x, COMMENCER.y - 18) == START_FILL; }));
    click(COMMENCER.x, COMMENCER.y);
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return white_piece_on(s, square_named("b1")); }));

    // A wrong rook move is refused: the rook stays on b1.
    play("b1b2");
    std::this_thread::sleep_for(milliseconds(1500));  // past the engine's refresh after the move
    gfx::SurfacePtr shot = screenshot(window);
    ASSERT_TRUE(shot);
    EXPECT_TRUE(white_piece_on(shot.get(), square_named("b1")));
    EXPECT_FALSE(white_piece_on(shot.get(), square_named("b2")));
    EXPECT_FALSE(success_shown(shot.get()));

    for (const auto& [move, reply] : std::vector<std::pair<std::string, std::string>>{
             {"b1b5", "e5e6"}, {"a4a6", "e6e7"}, {"b5b7", "e7e8"}}) {
        play(move);
        wait_reply(reply);
    }
    play("a6a8");
    ASSERT_TRUE(wait_for(success_shown));
    EXPECT_TRUE(wait_for([](SDL_Surface* s) { return white_piece_on(s, square_named("a8")); }));
    EXPECT_TRUE(stored_has_completed("escalier.json"));

    // Back in the browser (a press during the last move's slide is dropped: press again), the
    // lesson's entry is marked completed.
    auto browser_marked = [](SDL_Surface* s) {
        return pixel_at(s, CX - 196, 162) == COMPLETED && pixel_at(s, CX - 196, 212) == ENTRY_FILL;
    };
    bool back = false;
    for (int attempt = 0; attempt < 5 && !back; ++attempt) {
        click(50, 20);
        back = wait_for(browser_marked, milliseconds(2000));
    }
    ASSERT_TRUE(back);

    // An opening line found by typing in the library's search box on a French keyboard, where
    // "é" is a key of its own.
    const std::string query = "défense des deux cavaliers foie";
    const LessonCatalogue library = build_lesson_catalogue(SHIPPED);
    const std::vector<const OpeningEntry*> found = library.search(query);
    ASSERT_FALSE(found.empty());
    const std::optional<Lesson> line = load_lesson(SHIPPED, found.front()->file);
    ASSERT_TRUE(line && line->steps);
    const std::vector<LessonStep>& steps = *line->steps;
    ASSERT_GE(steps.size(), 2u);

    click(CX, 600);  // "< Retour" to the categories
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return pixel_at(s, CX - 196, 262) == ENTRY_FILL; }));
    click(CX, 262);  // "Ouvertures"
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return pixel_at(s, CX + 192, 170) == Rgb{200, 200, 200}; }));
    click(CX, 120);  // the search box
    sys::ChildResult layout = sys::run_child_process({"setxkbmap", "fr"});
    ASSERT_TRUE(layout.succeeded()) << layout.output;
    // Typed for real (XTEST), so the keys go through the input method like a person's.
    xdotool({"type", "--delay", "30", query});
    xdotool({"key", "Return"});
    // A single result shows no scrollbar; several show the first at the top.
    std::this_thread::sleep_for(milliseconds(300));
    click(CX, 182);
    // An opening lesson: its "Recommencer" button shows (its fill, left of the label), and its card until
    // "Commencer".
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return pixel_at(s, 674, 526) == RESET_FILL; }));
    ASSERT_TRUE(
        wait_for([](SDL_Surface* s) { return pixel_at(s, COMMENCER.x, COMMENCER.y - 18) == START_FILL; }));
    click(COMMENCER.x, COMMENCER.y);
    ASSERT_TRUE(
        wait_for([](SDL_Surface* s) { return pixel_at(s, COMMENCER.x, COMMENCER.y - 18) != START_FILL; }));
    std::this_thread::sleep_for(milliseconds(200));
    gfx::SurfacePtr start = screenshot(window);
    ASSERT_TRUE(start);

    // The first step with its reply, taken back by "Annuler".
    ASSERT_TRUE(steps[0].moves && !steps[0].moves->empty());
    const std::string first = steps[0].moves->front();
    const std::string first_reply = steps[0].reply.value_or("");
    ASSERT_FALSE(first_reply.empty());
    play(first);
    wait_reply(first_reply);
    click(830, 540);  // "Annuler"
    ASSERT_TRUE(wait_for([&](SDL_Surface* s) { return same_board(s, start.get()); }));

    chess::Position position = *chess::Position::try_from_fen(line->fen);
    std::set<chess::Square> last_reply;
    for (const LessonStep& step : steps) {
        ASSERT_TRUE(step.moves && !step.moves->empty());
        const std::string move = step.moves->front();
        play(move);
        position.push(*position.parse_uci(move));
        const std::string reply = step.reply.value_or("");
        if (&step == &steps.back()) break;
        ASSERT_FALSE(reply.empty());
        wait_reply(reply);
        position.push(*position.parse_uci(reply));
        last_reply = {square_named(reply.substr(0, 2)), square_named(reply.substr(2, 2))};
    }
    // The hand-over: the position is stored as the saved game and the engine answers.
    ASSERT_TRUE(wait_for([&](SDL_Surface* s) {
        const std::set<chess::Square> now = highlighted_squares(s);
        return now.size() == 2 && now != last_reply;
    }));
    EXPECT_EQ(stored().saved_game_fen(), position.fen());
    EXPECT_TRUE(stored_has_completed(found.front()->file));

    // A practice challenge: the pawn series, solved, then renewed.
    ASSERT_TRUE(wait_until_still(window, SHOT_BOARD, seconds(10), app->pid(), x.server_pid()));
    click(50, 20);         // "< Menu": back to the search results
    click(CX - 175, 600);  // "< Retour": the query cleared, the families shown
    click(CX - 175, 600);  // the categories
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return pixel_at(s, CX - 190, 120) != Rgb{45, 50, 60}; }));
    click(CX, 162);  // "Mouvements"
    std::this_thread::sleep_for(milliseconds(200));
    click(CX, 162);  // "Le Pion"
    gfx::SurfacePtr challenge;
    ASSERT_TRUE(wait_for([&](SDL_Surface* s) { return white_piece_on(s, chess::A1) && !success_shown(s); }));
    challenge = screenshot(window);
    ASSERT_TRUE(challenge);
    // The white king stands on a1; the other white piece is the pawn.
    std::optional<chess::Square> pawn;
    for (chess::Square s = 1; s < 64; ++s)
        if (white_piece_on(challenge.get(), s)) pawn = s;
    ASSERT_TRUE(pawn);
    // Its possible answers: one step ahead, or a capture on either side.
    bool solved = false;
    for (int delta : {8, 7, 9}) {
        const int file = chess::file_of(*pawn) + (delta == 7 ? -1 : delta == 9 ? 1 : 0);
        if (file < 0 || file > 7) continue;
        click_square(*pawn);
        click_square(chess::Square(*pawn + delta));
        if (wait_for(success_shown, milliseconds(1500))) {
            solved = true;
            break;
        }
    }
    ASSERT_TRUE(solved);
    // After the blink a new challenge of the same piece is set up.
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return !success_shown(s) && white_piece_on(s, chess::A1); }));
    gfx::SurfacePtr renewed = screenshot(window);
    ASSERT_TRUE(renewed);
    EXPECT_TRUE(highlighted_squares(renewed.get()).empty());

    click(50, 20);
    EXPECT_TRUE(wait_for([](SDL_Surface* s) { return pixel_at(s, CX - 196, 162) == ENTRY_FILL; }));
}

}  // namespace
