// End to end with the real program and the real Stockfish under Xvfb: a game where the player
// leaves the queen to a rook gets "Gaffe" and "??" in the history; after the mate that follows,
// "Revoir la partie" shows the graph and the queen's move with the better move as an arrow; after
// a restart "Mes parties" lists the game and opens it. And a game resumed after a restart shows
// its whole history.
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <set>

#include "coach/verdict.hpp"
#include "gfx/font.hpp"
#include "gfx/text.hpp"
#include "support/board_shot.hpp"
#include "support/pixels.hpp"
#include "support/program_window.hpp"

using namespace std::chrono;

namespace {

const std::string QUEEN_HANG = "6k1/5pp1/7p/r7/8/8/P4PPP/3Q2K1 w - - 0 1";
constexpr SDL_Color BACKGROUND{33, 37, 43, 255};
constexpr Rgb BUTTON{70, 80, 100};
constexpr SDL_Color HISTORY{200, 200, 200, 255};
constexpr SDL_Color GAFFE{255, 80, 80, 255};
constexpr SDL_Rect REVIEW_GRAPH{660, 205, 230, 100};

// The texts as the program draws them: its text font, found the same way.
class Texts {
  public:
    Texts() {
        if (!TTF_WasInit()) TTF_Init();
        _font = gfx::get_font("Segoe UI", 18, false);
    }
    SDL_Surface* image(const std::string& text, SDL_Color colour) {
        return _cache.get_text_surface(text, _font.get(), colour);
    }

  private:
    gfx::FontPtr _font;
    gfx::TextCache _cache;
};

// Whether the shot shows `text` at x over the background, its top anywhere from y_from to y_to.
bool shows_text_at(SDL_Surface* shot, SDL_Surface* text, int x, int y_from, int y_to) {
    for (int y = y_from; y <= y_to; ++y)
        if (shows_image(shot, text, x, y, BACKGROUND)) return true;
    return false;
}

bool square_highlighted(SDL_Surface* s, const char* a, const char* b) {
    return highlighted_squares(s) == std::set<chess::Square>{square_named(a), square_named(b)};
}

// How many pixels differ between two shots of the board, outside the squares named.
int board_changes_outside(SDL_Surface* a, SDL_Surface* b, const std::set<std::string>& squares) {
    std::set<chess::Square> skipped;
    for (const std::string& name : squares) skipped.insert(square_named(name));
    int changed = 0;
    for (int y = SHOT_BOARD.y; y < SHOT_BOARD.y + SHOT_BOARD.h; ++y) {
        for (int x = SHOT_BOARD.x; x < SHOT_BOARD.x + SHOT_BOARD.w; ++x) {
            const int file = (x - SHOT_BOARD.x) / SHOT_SQUARE, rank = 7 - (y - SHOT_BOARD.y) / SHOT_SQUARE;
            if (skipped.count(chess::make_square(file, rank))) continue;
            changed += pixel_at(a, x, y) != pixel_at(b, x, y);
        }
    }
    return changed;
}

class CoachWindow : public ProgramWindow {
  protected:
    void click_square(const char* square) {
        const SDL_Point p = shot_square_centre(square_named(square));
        click(p.x, p.y);
    }
    void wait_still() {
        ASSERT_TRUE(wait_until_still(window, SHOT_BOARD, seconds(10), app->pid(), x.server_pid()));
    }
    gfx::SurfacePtr shot() {
        wait_still();
        return screenshot(window);
    }

    Texts texts;
};

}  // namespace

TEST_F(CoachWindow, AHungQueenIsAGaffeReviewedAfterTheGameAndListedAfterARestart) {
    start(R"({"difficulty": 20, "saved_game": {"fen": ")" + QUEEN_HANG + R"(", "start_fen": ")" + QUEEN_HANG +
          R"(", "moves": []}})");
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return pixel_at(s, 304, 265) == BUTTON; }));
    click(450, 265);  // "Reprendre la partie"
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return pixel_at(s, 304, 265) != BUTTON; }));
    wait_still();
    click_square("d1");
    click_square("d5");
    // The rook takes the queen; the verdict on the queen's move comes in red, "??" in the history.
    SDL_Surface* gaffe = texts.image("Gaffe", GAFFE);
    SDL_Surface* queen_text = texts.image("Dd5??", HISTORY);
    ASSERT_TRUE(wait_for(
        [&](SDL_Surface* s) {
            return square_highlighted(s, "a5", "d5") && shows_text_at(s, gaffe, 660, 150, 300) &&
                   shows_text_at(s, queen_text, 712, 180, 420);
        },
        seconds(15)))
        << "no Gaffe and no ?? after the queen was taken";

    // a3 lets the rook mate on the first rank: the band, the summary and its two buttons.
    wait_still();
    click_square("a2");
    click_square("a3");
    ASSERT_TRUE(wait_for(
        [](SDL_Surface* s) { return square_highlighted(s, "d5", "d1") && pixel_at(s, 110, 476) == BUTTON; },
        seconds(15)));
    wait_still();     // presses are dropped while the mate slides
    click(200, 476);  // "Revoir la partie"
    // The review: the graph, and the game's first move shown after a click on it in the list.
    ASSERT_TRUE(wait_for([](SDL_Surface* s) {
        return pixel_at(s, REVIEW_GRAPH.x + 2, REVIEW_GRAPH.y + REVIEW_GRAPH.h - 3) == (Rgb{230, 230, 230});
    }));
    click(740, 362);  // "Dd5??", first in the list
    ASSERT_TRUE(wait_for([&](SDL_Surface* s) {
        return square_highlighted(s, "d1", "d5") && shows_text_at(s, gaffe, 660, 130, 140);
    }));
    gfx::SurfacePtr queen_move = shot();
    click(837, 590);  // ▶: the rook's move, no better move to show
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return square_highlighted(s, "a5", "d5"); }));
    gfx::SurfacePtr rook_move = shot();
    EXPECT_GT(board_changes_outside(queen_move.get(), rook_move.get(), {"a5", "d5", "d1"}), 200)
        << "no arrow for the better move";
    int dark = 0, light = 0;
    for (int x = REVIEW_GRAPH.x + 2; x < REVIEW_GRAPH.x + REVIEW_GRAPH.w - 2; ++x)
        for (int y = REVIEW_GRAPH.y + 2; y < REVIEW_GRAPH.y + REVIEW_GRAPH.h - 2; ++y) {
            dark += pixel_at(rook_move.get(), x, y) == (Rgb{40, 44, 52});
            light += pixel_at(rook_move.get(), x, y) == (Rgb{230, 230, 230});
        }
    EXPECT_GT(dark, 1000);
    EXPECT_GT(light, 1000);

    // Back to the game, to the menu, and out.
    click(20, 20);
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return pixel_at(s, 110, 476) == BUTTON; }));
    click(20, 20);
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return pixel_at(s, 304, 505) == BUTTON; }));
    click(450, 505);  // "Quitter": the finished game left no saved game
    ASSERT_EQ(app->wait_exit(seconds(10)), 0);

    start();
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return pixel_at(s, 304, 445) == BUTTON; }));
    click(450, 445);  // "Mes parties"
    ASSERT_TRUE(wait_for(
        [](SDL_Surface* s) { return pixel_at(s, 260, 142) == BUTTON && pixel_at(s, 260, 192) != BUTTON; }));
    click(450, 142);  // the one game
    ASSERT_TRUE(wait_for([](SDL_Surface* s) {
        return pixel_at(s, REVIEW_GRAPH.x + 2, REVIEW_GRAPH.y + REVIEW_GRAPH.h - 3) == (Rgb{230, 230, 230}) &&
               highlighted_squares(s).empty();
    }));
    SDL_Surface* level = texts.image("Blancs · niveau 20 · 0-1", SDL_Color{170, 170, 170, 255});
    EXPECT_TRUE(wait_for([&](SDL_Surface* s) { return shows_text_at(s, level, 660, 80, 90); }));
}

TEST_F(CoachWindow, AGameResumedAfterARestartShowsItsWholeHistory) {
    start(R"({"difficulty": 0})");
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return pixel_at(s, 304, 265) == BUTTON; }));
    click(450, 265);  // "Jeu libre (IA)"
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return pixel_at(s, 450 - 95, 545) == (Rgb{46, 204, 113}); }));
    click(450, 545);  // "DÉMARRER"
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return pixel_at(s, 450 - 95, 545) != (Rgb{46, 204, 113}); }));
    wait_still();
    click_square("e2");
    click_square("e4");
    ASSERT_TRUE(wait_for_settings([](const SettingsManager& s) { return s.saved_game_fen().has_value(); }));
    ASSERT_TRUE(wait_for(
        [](SDL_Surface* s) {
            return highlighted_squares(s).size() == 2 && !highlighted_squares(s).count(square_named("e4"));
        },
        seconds(10)));
    wait_still();
    click(20, 20);  // "< Menu"
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return pixel_at(s, 304, 565) == BUTTON; }));
    click(450, 565);  // "Quitter"
    ASSERT_EQ(app->wait_exit(seconds(10)), 0);

    start();
    ASSERT_TRUE(wait_for([](SDL_Surface* s) { return pixel_at(s, 304, 265) == BUTTON; }));
    click(450, 265);  // "Reprendre la partie"
    // "1." then "e4" in the first pair (the engine's reply beside it is the last move, in gold).
    SDL_Surface* number = texts.image("1.", HISTORY);
    SDL_Surface* first = texts.image("e4", HISTORY);
    EXPECT_TRUE(wait_for([&](SDL_Surface* s) {
        for (int y = 180; y <= 420; ++y)
            if (shows_image(s, number, 670, y, BACKGROUND) && shows_image(s, first, 712, y, BACKGROUND))
                return true;
        return false;
    })) << "the move before the restart is not in the history";
}
