/*
 * Exercises the settings store: defaults, loading, typed readers and saving to settings.json in
 * the current folder. Loading merges the file into an ordered map of defaults; the readers check
 * types when asked, and each update rewrites the file. Most tests compare the file's bytes or
 * reload it with a second store. The later ones make saving fail, kill the saving process or write
 * from a background thread, and expect either the old file or a complete new one. Each test has
 * its own temporary folder, so the relative file name never meets another test's file.
 */
#include "settings/settings_manager.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <random>

#include "support/forked.hpp"
#include "support/temp_cwd.hpp"

namespace fs = std::filesystem;
using Json = SettingsManager::Json;

namespace {

// The constructor prints this prefix when a file exists but cannot be used; a missing file prints
// nothing.
const std::string LOAD_ERROR = "Erreur lors du chargement des paramètres : ";
const std::string SAVE_ERROR = "Erreur lors de la sauvegarde des paramètres : ";

// The exact bytes of a first save: four spaces of indentation, keys in the order of the defaults
// and no newline at the end. A change to the defaults has to be repeated here.
const std::string DEFAULT_FILE =
    "{\n"
    "    \"width\": 900,\n"
    "    \"height\": 650,\n"
    "    \"x\": 100,\n"
    "    \"y\": 100,\n"
    "    \"difficulty\": 10,\n"
    "    \"player_elo\": 1200,\n"
    "    \"show_legal_moves\": true,\n"
    "    \"play_as_black\": false,\n"
    "    \"saved_game\": null,\n"
    "    \"completed_lessons\": []\n"
    "}";

// Exactly one line starting with `prefix` and some error text after it.
void expect_one_error_line(const std::string& output, const std::string& prefix) {
    EXPECT_EQ(output.rfind(prefix, 0), 0u) << output;
    // The one extra character allowed for is the newline, so at least one character of error text
    // must follow the prefix.
    EXPECT_GT(output.size(), prefix.size() + 1) << output;
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    EXPECT_EQ(output.back(), '\n');
}

// Sorted because a directory is iterated in no particular order. Comparing the full list reveals
// temporary files left behind by a save.
std::vector<std::string> folder_listing() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(".")) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SettingsManagerTest : public ::testing::Test {
protected:
    // Makes a fresh folder the current one before the test body runs, which the stores built
    // without a file name depend on.
    TempCwd cwd;
};

TEST_F(SettingsManagerTest, WithoutFileUsesDefaultsAndFirstUpdateWritesTheExactDefaultFile) {
    testing::internal::CaptureStdout();
    SettingsManager store;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // Building a store only reads; the file appears with the first save.
    EXPECT_FALSE(fs::exists("settings.json"));
    EXPECT_EQ(store.filename, "settings.json");
    EXPECT_EQ(store.window_size(), std::make_pair(900, 650));
    // The fallback -1 differs from the default 10, so the value must come from the store's map and
    // not from the reader's argument.
    EXPECT_EQ(store.get_int("difficulty", -1), 10);

    // An update that changes nothing still writes the file.
    EXPECT_TRUE(store.update({{"width", 900}, {"height", 650}}));
    EXPECT_EQ(read_file_bytes("settings.json"), DEFAULT_FILE);
    EXPECT_EQ(folder_listing(), std::vector<std::string>{"settings.json"});

    // The file's permissions survive the replacement.
    fs::permissions("settings.json", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(store.update("difficulty", 12));
    // Saving replaces the file, and a new file would normally get its mode from the process's
    // umask; the old mode has to be carried over.
    EXPECT_EQ(fs::status("settings.json").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SettingsManagerTest, NestedValuesAndNonAsciiTextAreWrittenInTheFixedAsciiLayout) {
    SettingsManager store;
    const std::string fen = "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3";
    const std::string opening = "openings/Défense_Caro-Kann/variante_Tartakówer.json";
    const std::string emoji = "\xF0\x9F\x98\x80.json";  // U+1F600, above U+FFFF
    EXPECT_TRUE(store.update({{"saved_game", {{"fen", fen}}},
                              {"completed_lessons", Json::array({"mat_couloir.json", opening, emoji})},
                              {"quote\"and\\slash", "tab\there"}}));
    // Keys that are not among the defaults come last, and quotes, backslashes and tabs are escaped
    // in keys and values alike.
    const std::string expected =
        "{\n"
        "    \"width\": 900,\n"
        "    \"height\": 650,\n"
        "    \"x\": 100,\n"
        "    \"y\": 100,\n"
        "    \"difficulty\": 10,\n"
        "    \"player_elo\": 1200,\n"
        "    \"show_legal_moves\": true,\n"
        "    \"play_as_black\": false,\n"
        "    \"saved_game\": {\n"
        "        \"fen\": \"" + fen + "\"\n"
        "    },\n"
        "    \"completed_lessons\": [\n"
        "        \"mat_couloir.json\",\n"
        "        \"openings/D\\u00e9fense_Caro-Kann/variante_Tartak\\u00f3wer.json\",\n"
        "        \"\\ud83d\\ude00.json\"\n"
        "    ],\n"
        "    \"quote\\\"and\\\\slash\": \"tab\\there\"\n"
        "}";
    EXPECT_EQ(read_file_bytes("settings.json"), expected);

    SettingsManager reloaded;
    // The escapes must turn back into the same UTF-8 bytes, and the whole map must survive the
    // round trip.
    EXPECT_EQ(reloaded.get_string_list("completed_lessons"),
              (std::vector<std::string>{"mat_couloir.json", opening, emoji}));
    EXPECT_EQ(reloaded.saved_game_fen(), fen);
    EXPECT_EQ(reloaded.settings, store.settings);
}

// The byte E9 followed by "t" is not valid UTF-8, and a strict JSON writer would throw on it.
// Since each save writes the whole map, one such name would block later saves of unrelated
// settings too.
TEST_F(SettingsManagerTest, TextThatIsNotUtf8DoesNotStopSaving) {
    SettingsManager store;
    EXPECT_TRUE(store.update("completed_lessons", Json::array({"ouverture_\xE9t\xE9.json"})));
    EXPECT_TRUE(store.update("difficulty", 4));
    SettingsManager reloaded;
    EXPECT_EQ(reloaded.get_int("difficulty", -1), 4);
    // Only the number of entries is compared, as the invalid bytes need not come back unchanged.
    EXPECT_EQ(reloaded.get_string_list("completed_lessons").size(), 1u);
}

struct MergeCase {
    const char* name;
    const char* file;
    Json expected;  // the whole map after loading, in order
};

TEST_F(SettingsManagerTest, LoadingMergesTheFileIntoTheDefaultsInOrder) {
    // Builds the expected map by the merge rule: assigning to a known key keeps its place, a new
    // key goes to the end. In the third case the file starts with "zeta", yet "zeta" ends up after
    // "completed_lessons" and before "alpha", as the file lists those two.
    auto with = [](std::initializer_list<std::pair<std::string, Json>> changes) {
        Json map = SettingsManager::default_settings();
        for (const auto& [key, value] : changes) map[key] = value;
        return map;
    };
    const MergeCase cases[] = {
        {"only a level", R"({"difficulty": 3})", with({{"difficulty", 3}})},
        {"extra key after the known ones",
         R"({"width": 1000, "height": 700, "x": -4, "y": 20, "difficulty": 10, "player_elo": 1300,
             "show_legal_moves": false, "play_as_black": true, "saved_game": null,
             "completed_lessons": ["a.json"], "theme": "sombre"})",
         with({{"width", 1000}, {"height", 700}, {"x", -4}, {"y", 20}, {"player_elo", 1300},
               {"show_legal_moves", false}, {"play_as_black", true},
               {"completed_lessons", Json::array({"a.json"})}, {"theme", "sombre"}})},
        {"keys in another order",
         R"({"zeta": 1, "completed_lessons": ["b.json"], "alpha": {"k": [1, {}]}, "width": 1024})",
         with({{"width", 1024}, {"completed_lessons", Json::array({"b.json"})}, {"zeta", 1},
               {"alpha", {{"k", Json::array({1, Json::object()})}}}})},
        {"empty object", "{}", SettingsManager::default_settings()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write_file_bytes("settings.json", c.file);
        testing::internal::CaptureStdout();
        SettingsManager store;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(store.settings, c.expected);  // ordered comparison: the order counts
        EXPECT_TRUE(store.save());
        // Saving straight after loading must write the merged map, so defaults absent from the
        // file are now in it.
        EXPECT_EQ(read_file_bytes("settings.json"), c.expected.dump(4, ' ', true));
        EXPECT_EQ(SettingsManager().settings, c.expected);
    }
}

struct InvalidCase {
    const char* name;
    const char* content;  // nullptr: a folder stands where the file should be
};

// The unusable content is not thrown away: it ends up under settings.json.invalid, and saving
// works again from the defaults.
TEST_F(SettingsManagerTest, AFileThatFailsToLoadGivesTheDefaultsAndIsSetAsideOnce) {
    const InvalidCase cases[] = {
        {"broken JSON", R"({"width": 9)"},
        {"not an object", "[1, 2, 3]"},
        {"empty file", ""},
        {"not UTF-8", "{\"completed_lessons\": [\"\xE9t\xE9\"]}"},
        {"a folder", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all is used because either name may be a folder, and a leftover from the previous
        // case would hide a missing set-aside.
        fs::remove_all("settings.json");
        fs::remove_all("settings.json.invalid");
        if (c.content) {
            write_file_bytes("settings.json", c.content);
        } else {
            fs::create_directory("settings.json");
        }

        testing::internal::CaptureStdout();
        SettingsManager store;
        expect_one_error_line(testing::internal::GetCapturedStdout(), LOAD_ERROR);
        EXPECT_EQ(store.settings, SettingsManager::default_settings());

        testing::internal::CaptureStdout();
        EXPECT_TRUE(store.update("difficulty", 4));
        // The second save is the point of "once": if it set the file aside again, the good file of
        // the first save would replace the rejected content.
        EXPECT_TRUE(store.update("difficulty", 5));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        if (c.content) {
            EXPECT_EQ(read_file_bytes("settings.json.invalid"), c.content);
        } else {
            EXPECT_TRUE(fs::is_directory("settings.json.invalid"));
        }
        EXPECT_EQ(SettingsManager().get_int("difficulty", -1), 5);
    }
}

TEST_F(SettingsManagerTest, TheParserMessageIsPrinted) {
    write_file_bytes("settings.json", "{ nope }");
    testing::internal::CaptureStdout();
    SettingsManager store;
    std::string output = testing::internal::GetCapturedStdout();
    expect_one_error_line(output, LOAD_ERROR);
    // These words come from the JSON library's own message, so the printed line carries the reason
    // and not just the prefix.
    EXPECT_NE(output.find("parse error"), std::string::npos) << output;
}

// The file is valid JSON, so loading accepts it silently; a type is judged only when a reader asks
// for it. 1250.5 is not cut to 1250, and the number 1 is not taken as true.
TEST_F(SettingsManagerTest, ValuesOfTheWrongTypeGiveTheReadersDefaultsAndAreKept) {
    const char* file = R"({"width": null, "height": "650", "difficulty": "dix", "player_elo": 1250.5,
        "show_legal_moves": "oui", "play_as_black": 1, "saved_game": "x", "completed_lessons": 5})";
    write_file_bytes("settings.json", file);
    testing::internal::CaptureStdout();
    SettingsManager store;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(store.window_size(), std::make_pair(900, 650));
    EXPECT_EQ(store.get_int("difficulty", 10), 10);
    EXPECT_EQ(store.get_int("player_elo", 1200), 1200);
    EXPECT_TRUE(store.get_bool("show_legal_moves", true));
    EXPECT_FALSE(store.get_bool("play_as_black", false));
    EXPECT_EQ(store.get_string("difficulty", "?"), "dix");
    EXPECT_EQ(store.get_string("width", "aucune"), "aucune");
    EXPECT_TRUE(store.get_string_list("completed_lessons").empty());
    EXPECT_FALSE(store.has_saved_game());
    EXPECT_EQ(store.saved_game_fen(), std::nullopt);
    EXPECT_EQ(store.get_int("absent", 7), 7);
    // The store itself keeps what the file held.
    EXPECT_TRUE(store.save());
    // The fallbacks given by the readers are not written back, so a value this program cannot use
    // survives a save.
    EXPECT_EQ(SettingsManager().settings["difficulty"], "dix");
}

// 2147483647 is the largest int and passes; 3000000000 is refused, not wrapped. 10.0 is refused
// for its floating-point type although its value is whole.
TEST_F(SettingsManagerTest, IntegerReaderTakesOnlyIntegersThatFit) {
    SettingsManager store;
    const std::pair<Json, int> cases[] = {
        {7, 7},       {-3, -3},           {2147483647, 2147483647}, {3000000000u, 99}, {-3000000000LL, 99},
        {10.0, 99},   {"7", 99},          {true, 99},               {nullptr, 99},     {Json::array({7}), 99},
    };
    for (const auto& [value, expected] : cases) {
        // The map is public and is set directly here, which avoids a save for each case.
        store.settings["difficulty"] = value;
        EXPECT_EQ(store.get_int("difficulty", 99), expected) << value.dump();
    }
}

// A game counts as saved when the value is an object that is not empty, whatever it contains.
// has_saved_game() can therefore be true while saved_game_fen() gives nothing, as with {"fen": 5},
// and a caller must check both.
TEST_F(SettingsManagerTest, SavedGameReaders) {
    SettingsManager store;
    struct Case {
        Json value;
        bool has_game;
        std::optional<std::string> fen;
    };
    const Case cases[] = {
        {nullptr, false, std::nullopt},
        {Json::object(), false, std::nullopt},
        {{{"fen", "8/8/8/8/8/8/8/K6k w - - 0 1"}}, true, "8/8/8/8/8/8/8/K6k w - - 0 1"},
        {{{"autre", 1}}, true, std::nullopt},
        {{{"fen", 5}}, true, std::nullopt},
        {Json::array({"fen"}), false, std::nullopt},
    };
    for (const auto& c : cases) {
        store.settings["saved_game"] = c.value;
        EXPECT_EQ(store.has_saved_game(), c.has_game) << c.value.dump();
        EXPECT_EQ(store.saved_game_fen(), c.fen) << c.value.dump();
    }
}

// Width and height stand or fall together: -5 x 600 gives 900 x 650, not 900 x 600. The smallest
// accepted size is 1 x 1, and 100000 is already too large.
TEST_F(SettingsManagerTest, WindowSizeFallsBackWhenItCannotOpenAWindow) {
    SettingsManager store;
    const std::tuple<Json, Json, std::pair<int, int>> cases[] = {
        {1024, 768, {1024, 768}}, {1, 1, {1, 1}},        {0, 650, {900, 650}},
        {-5, 600, {900, 650}},    {900, 100000, {900, 650}}, {"1024", 768, {900, 650}},
        {1024, nullptr, {900, 650}},
    };
    for (const auto& [width, height, expected] : cases) {
        store.settings["width"] = width;
        store.settings["height"] = height;
        EXPECT_EQ(store.window_size(), expected) << width.dump() << " x " << height.dump();
    }
}

// A save that the system refuses half-way leaves the old file byte for byte and no stray file.
TEST_F(SettingsManagerTest, AFailedSaveLeavesTheOldFileIntact) {
    struct Case {
        const char* name;
        std::function<bool()> restrict_child;  // false: the restriction could not be set up
    };
    const Case cases[] = {
        {"read-only folder",
         [] {
             // The permission is removed before the change of user, because an ordinary user could
             // not change a folder owned by someone else.
             fs::permissions(".", fs::perms::owner_write, fs::perm_options::remove);
             // The superuser writes anywhere: drop to an ordinary user first.
             return drop_superuser();
         }},
        {"disk full half-way",
         [] {
             // Past this size the kernel refuses the write, as a full disk would.
             signal(SIGXFSZ, SIG_IGN);
             // The limit is 64 bytes, far less than the new content. With the signal ignored, the
             // write fails with an error that the store can report, where the default action would
             // end the process.
             rlimit limit{64, 64};
             return setrlimit(RLIMIT_FSIZE, &limit) == 0;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Permissions live on the disk and outlast the child that changed them, so the folder must
        // be made writable again for the next case. The other users' bits let the child read it.
        fs::permissions(".", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
        {
            // This store is gone before the child starts; the child loads its own from the file.
            SettingsManager store;
            ASSERT_TRUE(store.update({{"difficulty", 7}, {"completed_lessons", Json::array({"a.json"})}}));
        }
        // The child must be able to load the file as another user: a load error would add a line
        // to the output, and exactly one is expected.
        fs::permissions("settings.json", fs::perms::owner_read | fs::perms::owner_write |
                                             fs::perms::group_read | fs::perms::others_read);
        const std::string before = read_file_bytes("settings.json");

        ChildRun run = run_in_child([&] {
            if (!c.restrict_child()) return 77;
            SettingsManager store;
            // A hundred names of 31 characters make more than 3000 bytes, well past the limit of
            // 64.
            std::vector<std::string> many(100, "openings/famille/une_ligne.json");
            bool saved = store.update({{"difficulty", 3}, {"completed_lessons", many}});
            // Success is the failure here: 0 means that update() reported the refused save.
            return saved ? 1 : 0;
        });
        ASSERT_NE(run.exit_code, 77) << "could not set up the restriction";
        EXPECT_EQ(run.exit_code, 0);
        expect_one_error_line(run.output, SAVE_ERROR);
        EXPECT_EQ(read_file_bytes("settings.json"), before);
        EXPECT_EQ(folder_listing(), std::vector<std::string>{"settings.json"});
    }
}

// A process killed at any moment during its saves leaves a whole settings file behind.
TEST_F(SettingsManagerTest, KillingTheProcessDuringSavesNeverLeavesABrokenFile) {
#if defined(__SANITIZE_ADDRESS__)
    const int rounds = 40;  // forking an instrumented process is slow
#else
    const int rounds = 200;
#endif
    // In memory when possible: flushing to a real disk would make each round last tens of milliseconds.
    std::error_code ec;
    // Becomes the current folder in place of the fixture's until the test ends.
    TempCwd folder(fs::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "");
    // The kills fall anywhere within the first few saves of each child.
    auto start = std::chrono::steady_clock::now();
    {
        SettingsManager store;
        // Ten saves give a time to average and leave a rating of -1, which no child writes since
        // their counter starts at 0. The file also exists before the first kill.
        for (int i = 0; i < 10; ++i) ASSERT_TRUE(store.update("player_elo", -1));
    }
    auto save_us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start) / 10;
    std::mt19937 random(std::random_device{}());
    // The upper bound follows the machine's speed: with an average of 100 microseconds per save,
    // the delay lies between 0 and 450.
    std::uniform_int_distribution<long> delay_us(0, 4 * save_us.count() + 50);
    // Counts the rounds that end on a file written by a child, recognised by a rating other than
    // -1. The file is carried from round to round.
    int saves_seen = 0;
    for (int round = 0; round < rounds; ++round) {
        // The child announces itself through this pipe, so the random delay does not run out while
        // it is still starting.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        // Buffered output would be copied into the child by fork and could be printed twice.
        std::fflush(nullptr);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        // The child never leaves this branch: it saves until it is killed, so it cannot go on to
        // run the rest of the test program.
        if (pid == 0) {
            close(ready[0]);
            SettingsManager store;
            if (write(ready[1], "!", 1) != 1) _exit(1);
            for (int i = 0;; ++i) {
                // The list grows from 0 to 39 names and starts over, so successive files differ in
                // length and a mixture of two would not parse.
                std::vector<std::string> lessons(std::size_t(i % 40), "openings/famille/ligne.json");
                store.update({{"player_elo", i}, {"completed_lessons", lessons}});
            }
        }
        // The parent must close its own writing end: if the child dies early, read() then returns
        // 0 and does not wait forever.
        close(ready[1]);
        char byte;
        ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the saving child did not start";
        close(ready[0]);
        usleep(useconds_t(delay_us(random)));
        kill(pid, SIGKILL);
        int status = 0;
        // Waiting ensures that the child has ended before the file is read, and releases its
        // process entry.
        waitpid(pid, &status, 0);

        const std::string content = read_file_bytes("settings.json");
        ASSERT_FALSE(content.empty()) << "round " << round;
        // With exceptions turned off, broken text gives a discarded value, which is not an object
        // and fails the next check with the content printed.
        Json parsed = Json::parse(content, nullptr, false);
        ASSERT_TRUE(parsed.is_object()) << "round " << round << ":\n" << content;
        ASSERT_TRUE(parsed["player_elo"].is_number_integer());
        ASSERT_TRUE(parsed["completed_lessons"].is_array());
        if (parsed["player_elo"] != -1) ++saves_seen;
    }
    // The children did get to save: the kills fell among real saves.
    EXPECT_GT(saves_seen, 0);
}

// Saves handed to the writer's thread: the file ends as the last save made it, whether the store
// is flushed or simply destroyed at exit, and a failed write still prints the error line.
TEST_F(SettingsManagerTest, InTheBackgroundTheLastSaveReachesTheDiskAndFailuresArePrinted) {
    {
        SettingsManager store;
        // From here on, a true result from update() means that the save was handed over, not that
        // it is on the disk.
        store.write_in_background();
        for (int i = 0; i < 50; ++i)
            ASSERT_TRUE(store.update({{"difficulty", i}, {"completed_lessons", Json::array({std::to_string(i)})}}));
        // Needed before a second store reads the file. The last of the fifty saves carries 49, and
        // neither key may keep an older value.
        store.flush();
        const SettingsManager on_disk;
        EXPECT_EQ(on_disk.get_int("difficulty", -1), 49);
        EXPECT_EQ(on_disk.get_string_list("completed_lessons"), std::vector<std::string>{"49"});

        // Deliberately not flushed: the closing brace destroys the store, and its destructor must
        // finish this save before the file is read below.
        ASSERT_TRUE(store.update("player_elo", 1500));
    }
    EXPECT_EQ(SettingsManager().get_int("player_elo", -1), 1500) << "the store's end waits for its last save";
    EXPECT_EQ(folder_listing(), std::vector<std::string>{"settings.json"});

    // Readable by the ordinary user the child becomes, in a folder it cannot write.
    fs::permissions(".", fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions("settings.json", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    const std::string before = read_file_bytes("settings.json");
    // The child builds its own store after the fork, since a thread started before it would not
    // exist in the child.
    ChildRun run = run_in_child([] {
        fs::permissions(".", fs::perms::owner_write, fs::perm_options::remove);
        if (!drop_superuser()) return 77;
        SettingsManager store;
        store.write_in_background();
        // True is expected although the write is bound to fail: the refusal is known only later,
        // on the writer's side.
        const bool handed_over = store.update("difficulty", 3);
        // Gives the failed write time to print its line before the child exits.
        store.flush();
        return handed_over ? 0 : 1;
    });
    // The child took the write permission from the folder itself, so it is restored here before
    // the checks.
    fs::permissions(".", fs::perms::owner_all);
    ASSERT_NE(run.exit_code, 77) << "could not set up the restriction";
    EXPECT_EQ(run.exit_code, 0);
    expect_one_error_line(run.output, SAVE_ERROR);
    EXPECT_EQ(read_file_bytes("settings.json"), before);
}

}  // namespace
