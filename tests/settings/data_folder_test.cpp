// The player's data folder: the rule that names it, and the settings file made ready in it (the folder
// created, a settings.json left in the current folder by an earlier version taken over once).
#include "settings/data_folder.hpp"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "settings/settings_manager.hpp"
#include "support/forked.hpp"
#include "support/temp_cwd.hpp"

namespace fs = std::filesystem;

namespace {

// Matched from the first character of what the child prints, so the accents, the colon and the
// final space count.
const std::string SAVE_ERROR = "Erreur lors de la sauvegarde des paramètres : ";
// A rating of 1337 is neither the usual 1200 nor the 0 passed as fallback below, so reading it
// back proves that this very text was loaded.
const std::string OLD_SETTINGS =
    R"({"player_elo": 1337, "saved_game": {"fen": "8/8/8/8/8/8/R7/K6k w - - 0 1"}})";

// Sets or removes an environment variable for the life of the object.
class EnvVar {
  public:
    // The old value is copied into a string before set() runs, because the pointer from getenv may
    // stop being valid once the variable changes.
    EnvVar(const char* name, const std::optional<std::string>& value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        set(value);
    }
    // Puts back the old value, or removes the variable if it did not exist. Two objects on the
    // same variable must end in reverse order of creation, which scoping ensures.
    ~EnvVar() { set(_old); }

  private:
    void set(const std::optional<std::string>& value) {
        // An empty string is a value: the variable then exists and is empty, which is not the same
        // as nullopt.
        if (value)
            setenv(_name, value->c_str(), 1);
        else
            unsetenv(_name);
    }
    // The pointer itself is kept, so the name must outlive the object; the callers here pass
    // constants.
    const char* _name;
    std::optional<std::string> _old;
};

// The first usable candidate wins. The program's own variable counts if it is not empty, and a
// relative value is resolved against the current folder. XDG_DATA_HOME must be absolute, so
// "xdg/relative" is passed over for HOME. With no candidate left, the current folder itself is the
// answer.
TEST(DataFolderTest, TheVariableThenXdgDataHomeThenHomeNameTheFolder) {
    TempCwd cwd;
    const fs::path here = fs::current_path();
    struct Case {
        const char *data_dir, *xdg_data_home, *home;
        fs::path expected;
    };
    const Case cases[] = {
        {"/elsewhere/mine", "/xdg", "/home/p", "/elsewhere/mine"},
        {"relative/mine", "/xdg", "/home/p", here / "relative/mine"},
        {"", "/xdg", "/home/p", "/xdg/tavlinor"},
        {nullptr, "/xdg", "/home/p", "/xdg/tavlinor"},
        {nullptr, "", "/home/p", "/home/p/.local/share/tavlinor"},
        {nullptr, "xdg/relative", "/home/p", "/home/p/.local/share/tavlinor"},
        {nullptr, nullptr, "/home/p", "/home/p/.local/share/tavlinor"},
        {nullptr, nullptr, "", here},
        {nullptr, nullptr, nullptr, here},
    };
    for (const Case& c : cases) {
        // A null pointer cannot be turned into a std::string, and "(unset)" keeps it apart from an
        // empty value in the trace.
        SCOPED_TRACE(std::string(c.data_dir ? c.data_dir : "(unset)") + " | " +
                     (c.xdg_data_home ? c.xdg_data_home : "(unset)") + " | " + (c.home ? c.home : "(unset)"));
        EXPECT_EQ(data_folder_for(c.data_dir, c.xdg_data_home, c.home), c.expected);
    }
}

// With the three variables removed, what is left is the home folder in the user database.
TEST(DataFolderTest, WithoutHomeTheUsersHomeFolderIsLookedUp) {
    EnvVar data_dir(DATA_DIR_VARIABLE, std::nullopt), xdg("XDG_DATA_HOME", std::nullopt),
        home("HOME", std::nullopt);
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(data_folder(), fs::path(user->pw_dir) / ".local/share/tavlinor");
    // A second object on a variable that data_dir already holds: it is destroyed first and removes
    // the variable again, then data_dir restores the value from before the test.
    EnvVar mine(DATA_DIR_VARIABLE, "/srv/partage");
    EXPECT_EQ(data_folder(), fs::path("/srv/partage"));
}

// The members are initialised in the order they are declared, and each path is built from cwd, so
// cwd must stay first. On the way out the variable is restored before the temporary folder is
// released.
class PlayerSettingsFile : public ::testing::Test {
  protected:
    // The program is started from `started_from`; its data folder is `data` (not made yet).
    void SetUp() override { fs::create_directory(started_from); }

    // player_settings_file() from `started_from`, with what it printed.
    std::string prepare(std::string* printed = nullptr) {
        // The current folder matters because a settings.json lying there is the candidate for the
        // takeover.
        fs::current_path(started_from);
        testing::internal::CaptureStdout();
        std::string file = SettingsManager::player_settings_file();
        std::string output = testing::internal::GetCapturedStdout();
        if (printed) *printed = output;
        fs::current_path(cwd.path());
        return file;
    }

    TempCwd cwd;
    const fs::path started_from = cwd.path() / "ailleurs";
    // Neither "home" nor "données" exists at the start, so several levels must be created at once,
    // one of them with an accent in its name.
    const fs::path data = cwd.path() / "home" / "données" / "tavlinor";
    EnvVar data_dir{DATA_DIR_VARIABLE, data.string()};
};

TEST_F(PlayerSettingsFile, TheFolderIsCreatedAndHoldsTheFile) {
    std::string printed;
    EXPECT_EQ(fs::path(prepare(&printed)), data / "settings.json");
    EXPECT_EQ(printed, "");
    EXPECT_TRUE(fs::is_directory(data));
    // Preparing the folder writes no settings file: with nothing to take over, the returned path
    // names a file that does not exist yet.
    EXPECT_EQ(names_in(data), std::set<std::string>{});
}

TEST_F(PlayerSettingsFile, AnEarlierVersionsFileIsCopiedOverOnceAndLeftInPlace) {
    write_file_bytes(started_from / "settings.json", OLD_SETTINGS);
    const std::string file = prepare();
    EXPECT_EQ(read_file_bytes(file), OLD_SETTINGS);
    EXPECT_EQ(read_file_bytes(started_from / "settings.json"), OLD_SETTINGS);
    // The copy is also loaded, which shows that the returned path can be passed straight to a
    // store.
    EXPECT_EQ(SettingsManager(file).get_int("player_elo", 0), 1337);

    // Once: the player's own file is never replaced by the one in the current folder.
    write_file_bytes(started_from / "settings.json", R"({"player_elo": 900})");
    // The two files now differ on both sides: 900 in the current folder, difficulty 4 in the
    // player's file. A second takeover would change the bytes compared below.
    SettingsManager(file).update("difficulty", 4);
    const std::string kept = read_file_bytes(file);
    EXPECT_EQ(prepare(), file);
    EXPECT_EQ(read_file_bytes(file), kept);
    EXPECT_EQ(read_file_bytes(started_from / "settings.json"), R"({"player_elo": 900})");
}

TEST_F(PlayerSettingsFile, ASettingsFileOfAnotherKindIsLeftAlone) {
    const std::string others[] = {
        R"({"editor.fontSize": 14, "files.autoSave": "off"})",  // another program's
        R"([{"player_elo": 1337}])",                            // not an object
        R"({"player_elo": 1337)",                               // not JSON
        "",
    };
    // No pass leaves a file in the data folder, so each content meets the same conditions as a
    // first start.
    for (const std::string& content : others) {
        SCOPED_TRACE(content);
        write_file_bytes(started_from / "settings.json", content);
        std::string printed;
        prepare(&printed);
        EXPECT_EQ(printed, "");
        EXPECT_EQ(names_in(data), std::set<std::string>{});
        EXPECT_EQ(read_file_bytes(started_from / "settings.json"), content);
    }
    fs::remove(started_from / "settings.json");
    // A folder named settings.json must be passed over as well. The file of the last pass is
    // removed first, since a folder cannot be created over it.
    fs::create_directory(started_from / "settings.json");
    prepare();
    EXPECT_EQ(names_in(data), std::set<std::string>{});
}

TEST_F(PlayerSettingsFile, StartedFromTheDataFolderItselfNothingMoves) {
    fs::create_directories(data);
    write_file_bytes(data / "settings.json", OLD_SETTINGS);
    // Set directly, since prepare() would go back to started_from. Source and destination are now
    // one file, which must be neither emptied nor copied onto itself.
    fs::current_path(data);
    EXPECT_EQ(fs::path(SettingsManager::player_settings_file()), data / "settings.json");
    EXPECT_EQ(names_in(data), std::set<std::string>{"settings.json"});
    EXPECT_EQ(read_file_bytes(data / "settings.json"), OLD_SETTINGS);
}

// A data folder that cannot be written: the copy fails with the save error line, and the earlier
// file stays where it was, to be taken over at a later start.
TEST_F(PlayerSettingsFile, ACopyIntoAReadOnlyFolderIsReportedAndLosesNothing) {
    write_file_bytes(started_from / "settings.json", OLD_SETTINGS);
    fs::create_directories(data);
    // When the tests run as the superuser, the child becomes a user to whom the "others" bits
    // apply. It needs the execute bit on each parent to reach the data folder.
    fs::permissions(cwd.path(), fs::perms::owner_all | fs::perms::others_exec);
    fs::permissions(cwd.path() / "home", fs::perms::owner_all | fs::perms::others_exec);
    fs::permissions(cwd.path() / "home" / "données", fs::perms::owner_all | fs::perms::others_exec);
    // Write permission is missing for the owner too, so the copy is also refused when the child
    // still owns the folder.
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);
    // The source stays readable to the child: the failure must come from writing the copy, not
    // from reading the old file.
    fs::permissions(started_from, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(started_from / "settings.json",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    // Privileges are dropped in a child process, so the test keeps its own and can still inspect
    // the files. Exit code 77 means the setup failed, 1 a wrong path, 0 the expected path.
    ChildRun run = run_in_child([&] {
        if (!drop_superuser() || chdir(started_from.c_str()) != 0) return 77;
        return SettingsManager::player_settings_file() == (data / "settings.json").string() ? 0 : 1;
    });
    ASSERT_NE(run.exit_code, 77) << "could not become an ordinary user";
    EXPECT_EQ(run.exit_code, 0);
    // rfind with position 0 finds the text at the very start or nowhere, so 0 means "starts with".
    EXPECT_EQ(run.output.rfind(SAVE_ERROR, 0), 0u) << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    // A failed copy must not leave a partial file, which a later start would take for the player's
    // own.
    EXPECT_EQ(names_in(data), std::set<std::string>{});
    EXPECT_EQ(read_file_bytes(started_from / "settings.json"), OLD_SETTINGS);
}

}  // namespace
