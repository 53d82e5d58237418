// End to end: where the real program keeps the player's settings. Started from two folders it shows
// the same rating and resumes the same game; a settings.json that an earlier version left in the
// folder it is started from is taken over once and left in place; with a data folder it cannot
// write, it still plays and says at each save that nothing was saved.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/board_shot.hpp"
#include "support/pixels.hpp"
#include "support/program_window.hpp"
#include "support/temp_cwd.hpp"
#include "support/x_session.hpp"

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

constexpr Rgb BUTTON{70, 80, 100};
constexpr Rgb LAUNCH{46, 204, 113};
constexpr Rgb RATING_TEXT{200, 200, 255};
const std::string AFTER_E4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1";
const std::string SAVE_ERROR = "Erreur lors de la sauvegarde des paramètres : ";

// The home menu; with a saved game it has seven buttons, "Quitter" the last at y = 540.
bool home_menu(SDL_Surface* s) {
    return pixel_at(s, 304, 265) == BUTTON && pixel_at(s, 5, 5) == (Rgb{33, 37, 43});
}
bool home_menu_with_saved_game(SDL_Surface* s) {
    return home_menu(s) && pixel_at(s, 304, 565) == BUTTON;
}

// Two highlighted squares in ranks 5 to 8: Black's reply.
bool black_reply_shown(SDL_Surface* s) {
    const std::set<chess::Square> squares = highlighted_squares(s);
    if (squares.size() != 2) return false;
    for (chess::Square sq : squares)
        if (chess::rank_of(sq) < 4) return false;
    return true;
}

// The pixels of the sidebar's rating line ("Vous : 1337 | IA : 2225"), within the box of its
// colour; empty when the line is not shown.
std::vector<Rgb> rating_line(SDL_Surface* s) {
    const SDL_Rect sidebar{650, 0, s->w - 650, s->h};
    int left = s->w, right = -1, top = s->h, bottom = -1;
    for (int y = sidebar.y; y < sidebar.y + sidebar.h; ++y)
        for (int x = sidebar.x; x < sidebar.x + sidebar.w; ++x)
            if (pixel_at(s, x, y) == RATING_TEXT) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    std::vector<Rgb> pixels;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) pixels.push_back(pixel_at(s, x, y));
    return pixels;
}

class DataFolderWindow : public ProgramWindow {
  protected:
    // The program finds its data folder as on a player's system: under HOME, TAVLINOR_DATA_DIR and
    // XDG_DATA_HOME unset.
    void use_home_data_folder() {
        data_dir = cwd.path() / "home" / ".local" / "share" / "tavlinor";
        program_env = {"-u", "TAVLINOR_DATA_DIR", "-u", "XDG_DATA_HOME",
                       "HOME=" + (cwd.path() / "home").string()};
    }
    fs::path folder(const std::string& name) {
        fs::create_directories(cwd.path() / name);
        return cwd.path() / name;
    }
    // "Jeu Libre (IA)", "DÉMARRER", then e2-e4 and the engine's reply.
    void play_e4() {
        ASSERT_TRUE(wait_for(home_menu));
        click(450, 265);
        ASSERT_TRUE(wait_for([](SDL_Surface* s) { return pixel_at(s, 450 - 95, 545) == LAUNCH; }));
        click(450, 545);
        ASSERT_TRUE(wait_for([](SDL_Surface* s) { return pixel_at(s, 450 - 95, 545) != LAUNCH; }));
        for (const char* square : {"e2", "e4"}) {
            const SDL_Point p = shot_square_centre(square_named(square));
            click(p.x, p.y);
        }
        ASSERT_TRUE(wait_for(black_reply_shown, seconds(10)));
    }
    // "< Menu", then "Quitter" on a home menu that offers to resume a game.
    void quit_with_saved_game() {
        ASSERT_TRUE(wait_until_still(window, SHOT_BOARD, seconds(10), app->pid(),
                                     x.server_pid()));  // presses are dropped during a slide
        click(20, 20);
        ASSERT_TRUE(wait_for(home_menu_with_saved_game));
        click(450, 565);
        ASSERT_EQ(app->wait_exit(seconds(10)), 0);
    }
};

}  // namespace

TEST_F(DataFolderWindow, TwoStartingFoldersShowTheSameRatingAndTheSameGame) {
    use_home_data_folder();
    fs::create_directories(data_dir);
    start(R"({"player_elo": 1337})", folder("un"));
    ASSERT_NO_FATAL_FAILURE(play_e4());
    ASSERT_TRUE(wait_for_settings([](const SettingsManager& s) { return s.saved_game_fen() == AFTER_E4; }));
    gfx::SurfacePtr first = screenshot(window);
    ASSERT_TRUE(first);
    const std::vector<Rgb> rating = rating_line(first.get());
    ASSERT_FALSE(rating.empty());
    ASSERT_NO_FATAL_FAILURE(quit_with_saved_game());

    start(std::nullopt, folder("deux"));
    ASSERT_TRUE(wait_for(home_menu_with_saved_game));
    click(450, 265);  // "Reprendre la partie": the engine answers e2-e4 again
    ASSERT_TRUE(wait_for(black_reply_shown, seconds(10)));
    EXPECT_TRUE(wait_for([&](SDL_Surface* s) { return rating_line(s) == rating; }));
    EXPECT_EQ(stored().saved_game_fen(), AFTER_E4);
    EXPECT_EQ(stored().get_int("player_elo", 0), 1337);
    EXPECT_EQ(names_in(cwd.path() / "un"), std::set<std::string>{});
    EXPECT_EQ(names_in(cwd.path() / "deux"), std::set<std::string>{});
}

TEST_F(DataFolderWindow, AnEarlierVersionsSettingsAreTakenOverOnceAndLeftInPlace) {
    use_home_data_folder();
    const fs::path old_folder = folder("partie");
    const std::string old = R"({"player_elo": 1337, "saved_game": {"fen": ")" + AFTER_E4 + R"("}})";
    write_file_bytes(old_folder / "settings.json", old);

    start(std::nullopt, old_folder);
    ASSERT_TRUE(wait_for(home_menu_with_saved_game));
    click(450, 565);  // "Quitter", seventh button when a game is saved
    ASSERT_EQ(app->wait_exit(seconds(10)), 0);
    EXPECT_EQ(read_file_bytes(old_folder / "settings.json"), old);
    EXPECT_EQ(stored().get_int("player_elo", 0), 1337);
    EXPECT_EQ(stored().saved_game_fen(), AFTER_E4);
    EXPECT_EQ(stored().get_int("width", 0), 900);

    // The player's file in the data folder now wins over whatever the old folder holds.
    write_file_bytes(old_folder / "settings.json", R"({"player_elo": 900})");
    start(std::nullopt, old_folder);
    ASSERT_TRUE(wait_for(home_menu_with_saved_game));
    click(450, 565);  // "Quitter"
    ASSERT_EQ(app->wait_exit(seconds(10)), 0);
    EXPECT_EQ(stored().get_int("player_elo", 0), 1337);
    EXPECT_EQ(read_file_bytes(old_folder / "settings.json"), R"({"player_elo": 900})");
}

// The superuser writes anywhere: as the superuser the program runs as an ordinary user (nobody),
// for whom the folder's permissions count. Its standard output goes to a file.
TEST_F(DataFolderWindow, AReadOnlyDataFolderStillPlaysAndSaysNothingIsSaved) {
    const fs::perms open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(cwd.path(), open);
    const fs::path started_from = folder("départ");
    fs::permissions(started_from, open);
    data_dir = folder("lecture_seule");
    fs::permissions(data_dir, open & ~fs::perms::owner_write);
    const fs::path output = cwd.path() / "sortie.txt";
    write_file_bytes(output, "");
    fs::permissions(
        output, fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec));

    program_env = {"TAVLINOR_DATA_DIR=" + data_dir.string()};
    if (geteuid() == 0)
        program_env.insert(program_env.end(),
                           {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    program_env.insert(program_env.end(), {"sh", "-c", "exec \"$0\" > \"" + output.string() + "\""});
    start(std::nullopt, started_from);
    ASSERT_NO_FATAL_FAILURE(play_e4());
    // The window says so too: the status line's band along the bottom.
    EXPECT_TRUE(wait_for([](SDL_Surface* s) { return pixel_at(s, 3, 647) == (Rgb{120, 40, 40}); }));
    ASSERT_NO_FATAL_FAILURE(quit_with_saved_game());

    EXPECT_EQ(names_in(data_dir), std::set<std::string>{});
    // One save error line for each save: the move, the window geometry at exit. Nothing else.
    std::istringstream lines(read_file_bytes(output));
    int errors = 0;
    for (std::string line; std::getline(lines, line); ++errors)
        EXPECT_EQ(line.rfind(SAVE_ERROR, 0), 0u) << line;
    EXPECT_GE(errors, 2);
}
