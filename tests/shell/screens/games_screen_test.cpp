// "Mes parties" off-screen: the kept games newest first, how a row reads, a row opening its game in
// the review screen, a game that cannot be read, the wheel, and the way back.
#include "shell/screens/games_screen.hpp"

#include <gtest/gtest.h>

#include <future>

#include "coach/games_file.hpp"
#include "shell/widgets/widgets.hpp"
#include "support/play_app.hpp"

using namespace shell;

namespace {

// A short game of the player's at `level` on day `day` of March 2025.
std::string kept_game(int day, int level, chess::Color player, const char* result) {
    // The moves come from the position itself, so the record is a legal game whatever its length;
    // the caller varies length, date and level through `day` and `level`.
    coach::GameRecord game;
    game.player = player;
    game.level = level;
    // Days below ten get a leading zero, as in "2025.03.09", to keep the two-digit field that the
    // row label later turns into "09/03/2025".
    game.date = "2025.03." + std::string(day < 10 ? "0" : "") + std::to_string(day);
    game.time = "14:03:05";
    game.result = result;
    chess::Position pos;
    // The length depends on the day, from one to five plies: day 9 gives 9 % 5 + 1 = 5 moves and
    // day 10 gives 1. A test can tell from the move count which game was opened.
    for (int i = 0; i < day % 5 + 1; ++i) {
        game.moves.push_back(pos.legal_moves()[0]);
        pos.push(game.moves.back());
    }
    game.fit_notes();
    return coach::write_pgn(game, {});
}

// Reads the rows from the button layout, without drawing. It returns the rows in view, not the
// whole file: ten games give eight titles.
std::vector<std::string> row_titles(const App& app) {
    std::vector<std::string> titles;
    for (const ButtonHit& hit : games_buttons(app))
        if (hit.action == Action::OPEN_GAME) titles.push_back(std::get<MenuItem>(hit.item).title);
    return titles;
}

}  // namespace

// The label is built from the PGN tags alone. The side comes from which name is "Joueur", so "1-0"
// reads as won for White and lost for Black; the level comes from the opponent's name and is left
// out when that name carries none.
TEST(GamesScreen, HowARowReadsAKeptGame) {
    const struct {
        const char* white;
        const char* black;
        const char* result;
        const char* date;
        const char* time;
        const char* row;
    } cases[] = {
        {"Joueur", "Stockfish niveau 5", "1-0", "2025.03.12", "14:03:05",
         "12/03/2025 14:03 · Blancs · Gagnée · niveau 5"},
        {"Joueur", "Stockfish niveau 5", "0-1", "2025.03.12", "", "12/03/2025 · Blancs · Perdue · niveau 5"},
        {"Stockfish niveau 20", "Joueur", "1-0", "2024.12.31", "09:00:00",
         "31/12/2024 09:00 · Noirs · Perdue · niveau 20"},
        {"Stockfish niveau 0", "Joueur", "0-1", "2024.12.31", "", "31/12/2024 · Noirs · Gagnée · niveau 0"},
        {"Joueur", "Stockfish niveau 3", "1/2-1/2", "????.??.??", "",
         "date inconnue · Blancs · Nulle · niveau 3"},
        {"Joueur", "Quelqu'un", "*", "2025.01.02", "", "02/01/2025 · Blancs · Inachevée"},
    };
    for (const auto& c : cases) {
        coach::PgnGame game;
        game.tags = {{"White", c.white}, {"Black", c.black}, {"Result", c.result}, {"Date", c.date}};
        // An empty time in the table means no "Time" tag at all, which is the case where the label
        // shows the date without an hour.
        if (*c.time) game.tags["Time"] = c.time;
        EXPECT_EQ(game_row_label(game), c.row);
    }
}

// The file is written oldest first, so the order on screen must come from the screen. Odd days are
// played as White and all results are "1-0", hence a win on days 3 and 1 and a loss on day 10.
TEST(GamesScreen, NewestFirstARowOpensItsGameAndTheWayBack) {
    PlayApp t(STATE_MENU);
    std::string file;
    for (int day = 1; day <= 10; ++day)
        file += kept_game(day, day, day % 2 ? chess::WHITE : chess::BLACK, "1-0");
    // The file has to exist before the click, since opening the screen starts the read;
    // settle_files then waits for the list before the rows are looked at.
    write_file_bytes(t.folder() / "parties.pgn", file);
    t.click(450, 445);  // "Mes parties"
    t.settle_files();
    ASSERT_EQ(t.current(), STATE_GAMES);
    const std::vector<std::string> rows = row_titles(t.app);
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0], "10/03/2025 14:03 · Noirs · Perdue · niveau 10");
    EXPECT_EQ(rows[7], "03/03/2025 14:03 · Blancs · Gagnée · niveau 3");
    t.draw();
    EXPECT_EQ(t.pixel(450 - 190, 120 + 22), to_rgb(BUTTON_FILL));

    // The wheel brings the oldest ones.
    t.wheel(-5);
    // Ten games in eight rows leave two steps of scrolling, so five notches stop at the end with
    // day 1 in the last row.
    EXPECT_EQ(row_titles(t.app).back(), "01/03/2025 14:03 · Blancs · Gagnée · niveau 1");
    // Back to the top, because the click below counts rows from the newest game.
    t.wheel(5);

    // The second row: the game of 9 March, its moves in the review.
    t.click(450, 120 + 50 + 22);
    ASSERT_EQ(t.current(), STATE_REVIEW);
    EXPECT_EQ(t.state().review.game.level, 9);
    EXPECT_EQ(t.state().review.game.moves.size(), size_t(9 % 5 + 1));
    EXPECT_EQ(t.state().review.ply, 0u);
    t.click(20, 20);  // "< Retour"
    ASSERT_EQ(t.current(), STATE_GAMES);
    t.click(450, 650 - 70 + 20);  // "< Retour"
    EXPECT_EQ(t.current(), STATE_MENU);
}

// A missing file is an ordinary empty list with no message. A file whose game has an unusable
// position is still listed, and the failure shows when its row is clicked.
TEST(GamesScreen, NoGamesAndAGameThatCannotBeRead) {
    PlayApp t(STATE_MENU);
    t.click(450, 445);
    t.settle_files();
    ASSERT_EQ(t.current(), STATE_GAMES);
    EXPECT_TRUE(row_titles(t.app).empty());
    EXPECT_EQ(t.state().games.message, "");
    t.draw();
    SDL_Surface* none =
        text_image(draw_context(t.app), "Aucune partie enregistrée.", t.app.font_text.get(), SDL_Color{200, 200, 200, 255});
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(shows_image(t.screen(), none, 450 - none->w / 2, 130, shell::BACKGROUND));
    t.click(450, 650 - 70 + 20);

    write_file_bytes(t.folder() / "parties.pgn", "[Event \"x\"]\n[FEN \"pas une position\"]\n\n1. e4 *\n");
    t.click(450, 445);
    t.settle_files();
    ASSERT_EQ(row_titles(t.app).size(), 1u);
    t.click(450, 120 + 22);
    // A failed opening leaves the list on screen with its message instead of entering the review.
    EXPECT_EQ(t.current(), STATE_GAMES);
    EXPECT_EQ(t.state().games.message, "Cette partie est illisible.");
}

// The games file is read off the frame loop: while the reader is busy, the click's frame shows the
// list loading, and the games come with a later frame.
TEST(GamesScreen, TheListIsReadOffTheFrameLoop) {
    PlayApp t(STATE_MENU);
    write_file_bytes(t.folder() / "parties.pgn", kept_game(4, 4, chess::WHITE, "1-0"));
    std::promise<void> release;
    // This job holds the reader until the promise is set. The future is shared so that the lambda
    // holding it can be copied, and a promise destroyed unset, as after a failed assertion, also
    // ends the wait.
    auto busy = t.app.jobs->run<int>([gate = release.get_future().share()] {
        gate.wait();
        return 0;
    });
    t.click(450, 445);  // "Mes parties"
    ASSERT_EQ(t.current(), STATE_GAMES);
    EXPECT_TRUE(row_titles(t.app).empty());
    t.draw();
    SDL_Surface* loading = text_image(draw_context(t.app), "Chargement des parties…", t.app.font_text.get(),
                                      SDL_Color{200, 200, 200, 255});
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(shows_image(t.screen(), loading, 450 - loading->w / 2, 130, shell::BACKGROUND));
    // The loading text had to be checked before this point, since from here the real read may
    // finish.
    release.set_value();
    t.settle_files();
    EXPECT_EQ(row_titles(t.app), std::vector<std::string>{"04/03/2025 14:03 · Blancs · Gagnée · niveau 4"});
}
