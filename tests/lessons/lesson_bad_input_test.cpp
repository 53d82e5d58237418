// Broken lesson files: the loader refuses what cannot be played; a playable file with a bad part
// runs as if that part were absent; the catalogue lists only files that hold a JSON object.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "chess/position.hpp"
#include "lessons/lesson_catalogue.hpp"
#include "lessons/lesson_file.hpp"
#include "lessons/lesson_randomizers.hpp"
#include "lessons/lesson_runner.hpp"
#include "support/temp_cwd.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path BAD = fs::path(TAVLINOR_SOURCE_DIR) / "tests" / "fixtures" / "lessons" / "bad";

chess::Move move(std::string_view uci) {
    return chess::Move(*chess::parse_square(uci.substr(0, 2)), *chess::parse_square(uci.substr(2, 2)));
}

// Files the loader refuses; `object` tells whether the file holds a JSON object, which the
// opening catalogue then lists all the same.
struct Refused {
    const char* file;
    bool object;
};
const Refused REFUSED[] = {
    {"not_json.json", false},
    {"truncated.json", false},
    {"empty.json", false},
    {"array.json", false},
    {"text.json", false},
    {"bad_utf8.json", false},
    {"fen_null.json", true},
    {"fen_missing.json", true},
    {"fen_invalid.json", true},
    {"fen_no_kings.json", true},
    {"fen_king_capturable.json", true},
    {"title_number.json", true},
    {"description_missing.json", true},
    {"couloir_fen_null.json", true},
};

// Nesting as deep as the text allows, under "steps".
std::string deeply_nested_lesson(int depth) {
    return R"({"title": "Profonde", "description": "d", "fen": ")" + std::string(chess::STARTING_FEN) +
           R"(", "steps": )" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

}  // namespace

TEST(LessonBadInput, TheLoaderRefusesWhatCannotBePlayed) {
    ASSERT_TRUE(load_lesson(BAD, "sound.json"));
    for (const auto& c : REFUSED) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(fs::exists(BAD / c.file));
        EXPECT_FALSE(load_lesson(BAD, c.file));
    }
    // Names that leave the lesson folder, though the file is there.
    for (const std::string& name : {std::string("../bad/sound.json"), (BAD / "sound.json").string()})
        EXPECT_FALSE(load_lesson(BAD, name)) << name;
}

// Playable files with a key of the wrong type: that key counts as absent.
TEST(LessonBadInput, BadPartsCountAsAbsent) {
    struct Case {
        const char* file;
        const char* uci;
        bool accepted;
        const char* text;
        std::size_t step_after;
    };
    const Case CASES[] = {
        {"steps_number.json", "e2e4", true, "ok", 0},
        {"move_number.json", "d2d4", true, "ok", 0},
        {"move_list_mixed.json", "d2d4", false, "Ce n’est pas le coup attendu.", 0},
        {"move_list_mixed.json", "e2e4", true, "Correct\u202F!", 1},
        {"step_fields_wrong.json", "d2d4", false, "Ce n’est pas le coup attendu.", 0},
        {"step_fields_wrong.json", "e2e4", true, "Correct\u202F!", 1},  // and no reply: "auto" is 7
        {"steps_not_objects.json", "e2e4", true, "success", 0},
        {"target_number.json", "e2e4", true, "ok", 0},
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(std::string(c.file) + " " + c.uci);
        std::optional<Lesson> lesson = load_lesson(BAD, c.file);
        ASSERT_TRUE(lesson);
        LessonRunner runner(std::move(*lesson));
        LessonCheck check = runner.check_move(move(c.uci));
        EXPECT_EQ(check.accepted, c.accepted);
        EXPECT_EQ(check.text, c.text);
        EXPECT_FALSE(check.auto_move);
        EXPECT_EQ(runner.step_index(), c.step_after);
    }

    std::optional<Lesson> steps_number = load_lesson(BAD, "steps_number.json");
    ASSERT_TRUE(steps_number);
    const LessonRunner runner(*steps_number);
    EXPECT_EQ(runner.current_step(), nullptr);
    EXPECT_FALSE(runner.is_finished());

    std::optional<Lesson> category_number = load_lesson(BAD, "category_number.json");
    ASSERT_TRUE(category_number);
    EXPECT_FALSE(category_number->opening);

    // The fork randomiser draws a position and leaves the bad "steps" alone.
    std::optional<Lesson> fork = load_lesson(BAD, "fork_steps_number.json");
    ASSERT_TRUE(fork);
    LessonRandomEngine random(1);
    const Lesson drawn = drawn_lesson(*fork, random);
    EXPECT_NE(drawn.fen, fork->fen);
    EXPECT_TRUE(chess::Position::try_from_fen(drawn.fen));
    EXPECT_FALSE(drawn.steps);
}

// No crash on a record nested without bound, nor on a name that is a folder or a pipe.
TEST(LessonBadInput, DeepNestingFoldersAndPipes) {
    TempCwd cwd;
    std::ofstream(cwd.path() / "deep.json") << deeply_nested_lesson(200000);
    std::ofstream(cwd.path() / "nested_ok.json") << deeply_nested_lesson(20);
    fs::create_directory(cwd.path() / "folder.json");
    ASSERT_EQ(mkfifo((cwd.path() / "pipe.json").c_str(), 0600), 0);

    for (const char* name : {"deep.json", "folder.json", "pipe.json"})
        EXPECT_FALSE(load_lesson(cwd.path(), name)) << name;
    std::optional<Lesson> nested = load_lesson(cwd.path(), "nested_ok.json");
    ASSERT_TRUE(nested);
    EXPECT_EQ(LessonRunner(*nested).check_move(move("e2e4")).text, "ok");
}

// In the opening library, a family listing and the flat list skip what holds no JSON object.
TEST(LessonBadInput, CatalogueSkipsWhatIsNoObject) {
    TempCwd cwd;
    const fs::path family = cwd.path() / "lessons" / "openings" / "bad";
    fs::create_directories(family);
    fs::copy(BAD, family);
    std::ofstream(family / "deep.json") << deeply_nested_lesson(200000);

    std::set<std::string> expected;
    for (const auto& entry : fs::directory_iterator(BAD))
        expected.insert("openings/bad/" + entry.path().filename().string());
    for (const auto& c : REFUSED)
        if (!c.object) expected.erase("openings/bad/" + std::string(c.file));

    const LessonCatalogue catalogue = build_lesson_catalogue(cwd.path() / "lessons");
    std::set<std::string> listed, flat;
    for (const auto& entry : catalogue.lines_of("bad")) listed.insert(entry.file);
    for (const auto& entry : catalogue.all_lines()) flat.insert(entry.file);
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(flat, expected);
}
