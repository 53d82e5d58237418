// Broken lesson files: the loader refuses what cannot be played and keeps the lesson it had;
// a playable file with a bad part runs as if that part were absent; the catalogue lists only
// files that hold a JSON object.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "chess/position.hpp"
#include "lessons/lesson_manager.hpp"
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

TEST(LessonBadInput, RefusedFilesLeaveTheLessonAsItWas) {
    LessonManager lessons(BAD);
    ASSERT_NE(lessons.load_lesson("sound.json"), nullptr);
    lessons.check_move(move("e2e4"));
    const LessonData before = *lessons.current_lesson;

    for (const auto& c : REFUSED) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(fs::exists(BAD / c.file));
        EXPECT_EQ(lessons.load_lesson(c.file), nullptr);
        EXPECT_EQ(*lessons.current_lesson, before);
        EXPECT_EQ(lessons.current_step_idx, 1u);
        EXPECT_EQ(lessons.current_filename, "sound.json");
    }
    // Names that leave the lesson folder.
    for (const std::string& name : {std::string("../bad/sound.json"), (BAD / "sound.json").string()}) {
        EXPECT_EQ(lessons.load_lesson(name), nullptr) << name;
        EXPECT_EQ(lessons.current_filename, "sound.json");
    }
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
        LessonManager lessons(BAD);
        ASSERT_NE(lessons.load_lesson(c.file), nullptr);
        LessonCheck check = lessons.check_move(move(c.uci));
        EXPECT_EQ(check.accepted, c.accepted);
        EXPECT_EQ(check.text, c.text);
        EXPECT_FALSE(check.auto_move);
        EXPECT_EQ(lessons.current_step_idx, c.step_after);
    }

    LessonManager lessons(BAD);
    ASSERT_NE(lessons.load_lesson("steps_number.json"), nullptr);
    EXPECT_EQ(lessons.get_current_step(), nullptr);
    EXPECT_FALSE(lessons.is_finished());

    ASSERT_NE(lessons.load_lesson("category_number.json"), nullptr);
    EXPECT_FALSE(is_opening_lesson(*lessons.current_lesson));

    // The fork randomiser draws a position and leaves the bad "steps" alone.
    ASSERT_NE(lessons.load_lesson("fork_steps_number.json"), nullptr);
    EXPECT_TRUE(chess::Position::try_from_fen(lesson_text(*lessons.current_lesson, "fen")));
    EXPECT_EQ((*lessons.current_lesson)["steps"], 3);
}

// No crash on a record nested without bound, nor on a name that is a folder or a pipe.
TEST(LessonBadInput, DeepNestingFoldersAndPipes) {
    TempCwd cwd;
    std::ofstream(cwd.path() / "deep.json") << deeply_nested_lesson(200000);
    std::ofstream(cwd.path() / "nested_ok.json") << deeply_nested_lesson(20);
    fs::create_directory(cwd.path() / "folder.json");
    ASSERT_EQ(mkfifo((cwd.path() / "pipe.json").c_str(), 0600), 0);

    LessonManager lessons(cwd.path());
    for (const char* name : {"deep.json", "folder.json", "pipe.json"})
        EXPECT_EQ(lessons.load_lesson(name), nullptr) << name;
    ASSERT_NE(lessons.load_lesson("nested_ok.json"), nullptr);
    EXPECT_EQ(lessons.check_move(move("e2e4")).text, "ok");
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

    LessonManager lessons(cwd.path() / "lessons");
    std::set<std::string> listed, flat;
    for (const auto& entry : lessons.get_openings_in_category("bad")) listed.insert(entry.file);
    for (const auto& entry : lessons.get_all_openings_flat()) flat.insert(entry.file);
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(flat, expected);
}
