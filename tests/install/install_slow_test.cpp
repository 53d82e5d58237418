// The installed program: `cmake --install` into a fresh prefix, then the installed tree as a player's
// system sees it (desktop entry, AppStream data, icons, the resources beside the program), the
// program started from an empty folder with /usr/games off PATH, and the desktop entry's command.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <set>
#include <sstream>

#include "lessons/lesson_catalogue.hpp"
#include "settings/settings_manager.hpp"
#include "support/installed_program.hpp"
#include "support/temp_cwd.hpp"
#include "support/x_session.hpp"
#include "sys/child_process.hpp"

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

const std::string APP_ID = "org.tavlinor.Tavlinor";
// PATH as a desktop session may give it: no /usr/games.
const std::string PLAIN_PATH = "PATH=/usr/bin:/bin";

std::set<std::string> files_under(const fs::path& root) {
    std::set<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) out.insert(fs::relative(e.path(), root).generic_string());
    return out;
}

// The value of `key` in the desktop entry's text, or "" when it has none.
std::string entry_value(const std::string& entry, const std::string& key) {
    std::istringstream lines(entry);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return "";
}

class Installed : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string failure = install_build_into(prefix.path());
        ASSERT_EQ(failure, "");
    }

    fs::path share() const { return prefix.path() / "share"; }
    std::string desktop_entry() const {
        return read_file_bytes(share() / "applications" / (APP_ID + ".desktop"));
    }

    TempCwd prefix;
};

TEST_F(Installed, TreeHoldsTheProgramItsResourcesAndItsDesktopIntegration) {
    const fs::path root = share() / "tavlinor";
    EXPECT_EQ(fs::status(prefix.path() / "bin" / "tavlinor").permissions() & fs::perms::owner_exec,
              fs::perms::owner_exec);
    // Every lesson file and piece image, and nothing else beside them.
    EXPECT_EQ(files_under(root / "data" / "lessons"),
              files_under(fs::path(TAVLINOR_SOURCE_DIR) / "data" / "lessons"));
    EXPECT_EQ(files_under(root / "assets" / "pieces"),
              files_under(fs::path(TAVLINOR_SOURCE_DIR) / "assets" / "pieces"));
    EXPECT_EQ(names_in(root), (std::set<std::string>{"assets", "data"}));
    // The program, and nothing to start it with beside it.
    EXPECT_EQ(names_in(prefix.path()), (std::set<std::string>{"bin", "share"}));
    EXPECT_EQ(names_in(prefix.path() / "bin"), std::set<std::string>{"tavlinor"});

    // The opening library as the program reads it from the installed tree.
    const LessonCatalogue catalogue = build_lesson_catalogue(root / "data" / "lessons");
    std::size_t families = 0;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(fs::path(TAVLINOR_SOURCE_DIR) / "data" / "lessons" / "openings"))
        families += entry.is_directory() ? 1 : 0;
    EXPECT_GT(families, 100u);
    EXPECT_EQ(catalogue.families().size(), families);
    EXPECT_GT(catalogue.all_lines().size(), 3000u);

    const std::string entry = desktop_entry();
    EXPECT_EQ(entry_value(entry, "Name"), "Tavlinor");
    EXPECT_EQ(entry_value(entry, "Terminal"), "false");
    EXPECT_EQ(entry_value(entry, "Categories"), "Game;BoardGame;Education;");
    EXPECT_EQ(entry_value(entry, "Icon"), "tavlinor");
    EXPECT_NE(entry_value(entry, "Comment"), "");
    EXPECT_EQ(entry_value(entry, "Exec"), (prefix.path() / "bin" / "tavlinor").string());

    for (const std::vector<std::string>& check :
         {std::vector<std::string>{"desktop-file-validate",
                                   (share() / "applications" / (APP_ID + ".desktop")).string()},
          std::vector<std::string>{"appstreamcli", "validate", "--no-net",
                                   (share() / "metainfo" / (APP_ID + ".metainfo.xml")).string()}}) {
        sys::ChildResult r = sys::run_child_process(check, sys::ChildRunOptions{seconds(60)});
        EXPECT_TRUE(r.succeeded()) << check[0] << ":\n" << r.output << r.error;
    }
}

// Each icon: the right size, transparent in its corners (a tile with rounded corners), opaque in
// its middle where the knight stands, with the board's light and dark squares around it.
TEST_F(Installed, IconsAtEverySizeShowAKnightOnTheBoard) {
    for (int size : {48, 64, 128, 256}) {
        const std::string side = std::to_string(size);
        const fs::path file = share() / "icons" / "hicolor" / (side + "x" + side) / "apps" / "tavlinor.png";
        SCOPED_TRACE(file.string());
        gfx::SurfacePtr loaded(IMG_Load(file.c_str()));
        ASSERT_TRUE(loaded) << IMG_GetError();
        gfx::SurfacePtr icon(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        ASSERT_TRUE(icon);
        ASSERT_EQ(icon->w, size);
        ASSERT_EQ(icon->h, size);
        auto rgba = [&](double fx, double fy) {
            const Uint8* p =
                static_cast<const Uint8*>(icon->pixels) + int(fy * size) * icon->pitch + int(fx * size) * 4;
            return std::array<int, 4>{p[0], p[1], p[2], p[3]};
        };
        EXPECT_EQ(rgba(0, 0)[3], 0);
        EXPECT_EQ(rgba(0.99, 0.99)[3], 0);
        EXPECT_EQ(rgba(0.5, 0.5)[3], 255);
        // Bottom left a dark square, bottom right a light one, on either side of the knight's foot.
        EXPECT_EQ(rgba(0.1, 0.8), (std::array<int, 4>{181, 136, 99, 255}));
        EXPECT_EQ(rgba(0.9, 0.8), (std::array<int, 4>{240, 217, 181, 255}));
    }
}

TEST_F(Installed, ProgramRunsFromAnEmptyFolderAndKeepsItsSettingsInItsDataFolder) {
    XSession x;
    ASSERT_TRUE(x.ok()) << "Xvfb could not be started";
    TempCwd folder, data;
    fs::path engine;
    ASSERT_NO_FATAL_FAILURE(
        start_a_free_game_and_close({"env", PLAIN_PATH, "TAVLINOR_DATA_DIR=" + data.path().string(),
                                     (prefix.path() / "bin" / "tavlinor").string()},
                                    folder.path(), &engine));
    EXPECT_EQ(engine, fs::canonical("/usr/games/stockfish"));
    EXPECT_EQ(names_in(folder.path()), std::set<std::string>{});
    EXPECT_EQ(names_in(data.path()), std::set<std::string>{"settings.json"});
    SettingsManager stored((data.path() / "settings.json").string());
    EXPECT_EQ(stored.get_int("width", 0), 900);
}

// The desktop entry starts the program, which keeps the settings in the player's data folder,
// whatever folder it is started from: $XDG_DATA_HOME/tavlinor, or ~/.local/share/tavlinor when
// XDG_DATA_HOME is unset or not an absolute path. The folder is created when missing.
TEST_F(Installed, DesktopEntryStartsTheProgramWhichKeepsTheSettingsInThePlayersDataFolder) {
    XSession x;
    ASSERT_TRUE(x.ok()) << "Xvfb could not be started";
    const std::string command = entry_value(desktop_entry(), "Exec");
    ASSERT_NE(command, "");
    TempCwd home;
    struct Case {
        std::optional<std::string> xdg_data_home;
        fs::path settings_folder;
    };
    const fs::path xdg = home.path() / "elsewhere" / "data";
    const fs::path fallback = home.path() / ".local" / "share" / "tavlinor";
    for (const Case& c : {Case{xdg.string(), xdg / "tavlinor"}, Case{std::nullopt, fallback},
                          Case{"relative/data", fallback}}) {
        SCOPED_TRACE(c.xdg_data_home.value_or("(unset)"));
        TempCwd started_from;
        std::vector<std::string> argv = {"env",
                                         "-u",
                                         "XDG_DATA_HOME",
                                         "-u",
                                         "TAVLINOR_DATA_DIR",
                                         PLAIN_PATH,
                                         "HOME=" + home.path().string()};
        if (c.xdg_data_home) argv.push_back("XDG_DATA_HOME=" + *c.xdg_data_home);
        argv.push_back(command);
        ASSERT_NO_FATAL_FAILURE(start_a_free_game_and_close(argv, started_from.path()));
        EXPECT_EQ(names_in(started_from.path()), std::set<std::string>{});
        EXPECT_EQ(names_in(c.settings_folder), std::set<std::string>{"settings.json"});
        fs::remove_all(c.settings_folder);
    }
}

}  // namespace
