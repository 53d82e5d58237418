// The lesson runner: loading, judging moves step by step, the texts it answers, Reset and Annuler.
#include "lessons/lesson_manager.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "chess/position.hpp"
#include "support/temp_cwd.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path RUNNER = fs::path(TAVLINOR_SOURCE_DIR) / "tests" / "fixtures" / "lessons" / "runner";

chess::Move move(std::string_view uci) {
    return chess::Move(*chess::parse_square(uci.substr(0, 2)), *chess::parse_square(uci.substr(2, 2)));
}

void expect_check(const LessonCheck& check, bool accepted, const std::string& text,
                  std::optional<std::string> auto_move = std::nullopt) {
    EXPECT_EQ(check.accepted, accepted);
    EXPECT_EQ(check.text, text);
    EXPECT_EQ(check.auto_move, auto_move);
}

}  // namespace

TEST(LessonRunner, NothingLoadedAtFirst) {
    LessonManager lessons(RUNNER);
    EXPECT_EQ(lessons.lessons_dir, RUNNER);
    EXPECT_FALSE(lessons.current_lesson);
    EXPECT_EQ(lessons.get_current_step(), nullptr);
    EXPECT_FALSE(lessons.is_finished());
    EXPECT_EQ(lessons.restart_lesson(), nullptr);
    EXPECT_FALSE(lessons.undo_last_step());
}

TEST(LessonRunner, DefaultFolderIsUnderTheResourceRoot) {
    TempCwd cwd;
    LessonManager lessons;
    EXPECT_EQ(lessons.lessons_dir, fs::current_path() / "data" / "lessons");
}

TEST(LessonRunner, LoadGivesTheKeptRecordAndRecordsTheNameAsPassed) {
    LessonManager lessons(RUNNER);
    const LessonData* lesson = lessons.load_lesson("three_steps.json");
    ASSERT_NE(lesson, nullptr);
    EXPECT_EQ(lesson, &*lessons.current_lesson);
    EXPECT_EQ(lesson_text(*lesson, "title"), "Trois étapes");
    EXPECT_EQ(lessons.current_filename, "three_steps.json");
    EXPECT_EQ(lessons.current_step_idx, 0u);

    // Another spelling of the same file is recorded as it was given.
    ASSERT_NE(lessons.load_lesson("./three_steps.json"), nullptr);
    EXPECT_EQ(lessons.current_filename, "./three_steps.json");
}

TEST(LessonRunner, MissingFileChangesNothing) {
    LessonManager lessons(RUNNER);
    ASSERT_NE(lessons.load_lesson("three_steps.json"), nullptr);
    lessons.check_move(move("e2e4"));
    const LessonData before = *lessons.current_lesson;

    EXPECT_EQ(lessons.load_lesson("tour_1.json"), nullptr);
    EXPECT_EQ(*lessons.current_lesson, before);
    EXPECT_EQ(lessons.current_step_idx, 1u);
    EXPECT_EQ(lessons.current_filename, "three_steps.json");
}

// A walk through a lesson of three steps: either text of a two-text step is accepted, the
// wrong-move text names the first expected text after two spaces, an error text that contains
// "ou de jouer" is given unchanged, and once every step is played only the target square counts.
TEST(LessonRunner, StepsAreJudgedInOrder) {
    LessonManager lessons(RUNNER);
    ASSERT_NE(lessons.load_lesson("three_steps.json"), nullptr);

    expect_check(lessons.check_move(move("c2c4")), false,
                 "Ce n'est pas le coup attendu. Le coup attendu était  (e2e4).");
    EXPECT_EQ(lessons.current_step_idx, 0u);
    expect_check(lessons.check_move(move("d2d4")), true, "Bon début.", "e7e5");
    EXPECT_EQ(lessons.get_current_step(), &lessons.current_lesson->at("steps")[1]);

    expect_check(lessons.check_move(move("b1c3")), false,
                 "Sortez un cavalier. Le coup attendu était  (g1f3).");
    expect_check(lessons.check_move(move("g1f3")), true, "Correct\u202F!");
    EXPECT_FALSE(lessons.is_finished());

    expect_check(lessons.check_move(move("f1b5")), false,
                 "Il ne s'agit pas de jouer vite, ou de jouer n'importe quoi.");
    expect_check(lessons.check_move(move("f1c4")), true, "Correct\u202F!", "g8f6");
    EXPECT_TRUE(lessons.is_finished());
    EXPECT_EQ(lessons.get_current_step(), nullptr);

    expect_check(lessons.check_move(move("d1c2")), true, "ok");
    expect_check(lessons.check_move(move("c2c4")), true, "success");
    EXPECT_TRUE(lessons.is_finished());
    EXPECT_EQ(lessons.current_step_idx, 3u);
}

TEST(LessonRunner, UndoAndRestart) {
    LessonManager lessons(RUNNER);
    const LessonData* lesson = lessons.load_lesson("three_steps.json");
    ASSERT_NE(lesson, nullptr);
    const LessonData before = *lesson;

    EXPECT_FALSE(lessons.undo_last_step());
    EXPECT_EQ(lessons.current_step_idx, 0u);

    for (const char* uci : {"e2e4", "g1f3", "f1c4"}) lessons.check_move(move(uci));
    ASSERT_TRUE(lessons.is_finished());
    EXPECT_TRUE(lessons.undo_last_step());
    EXPECT_EQ(lessons.current_step_idx, 2u);
    EXPECT_FALSE(lessons.is_finished());

    EXPECT_EQ(lessons.restart_lesson(), lesson);
    EXPECT_EQ(lessons.current_step_idx, 0u);
    EXPECT_EQ(*lesson, before);
    EXPECT_EQ(lessons.current_filename, "three_steps.json");
}

TEST(LessonRunner, ReloadStartsAgainAtTheFirstStep) {
    LessonManager lessons(RUNNER);
    ASSERT_NE(lessons.load_lesson("three_steps.json"), nullptr);
    lessons.check_move(move("e2e4"));
    ASSERT_NE(lessons.load_lesson("three_steps.json"), nullptr);
    EXPECT_EQ(lessons.current_step_idx, 0u);
}

// Lessons whose steps do not say what to play.
TEST(LessonRunner, StepsWithoutAnExpectedMove) {
    struct Case {
        const char* file;
        const char* uci;
        bool accepted;
        const char* text;
        bool finished;
    };
    const Case CASES[] = {
        {"free_step.json", "a2a3", true, "ok", false},        // no "move": everything goes, the step stays
        {"empty_step.json", "e2e4", true, "success", false},  // an empty step: the target square counts
        {"empty_step.json", "e2e3", true, "ok", false},
        {"no_steps.json", "d2d4", true, "success", false},  // no "steps": never finished
        {"no_steps.json", "d2d3", true, "ok", false},
        {"empty_steps.json", "e2e4", true, "ok", true},  // an empty list: finished at once
        {"empty_move_list.json", "e2e4", false, "Rien ne convient.", false},  // nothing to name
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(std::string(c.file) + " " + c.uci);
        LessonManager lessons(RUNNER);
        ASSERT_NE(lessons.load_lesson(c.file), nullptr);
        EXPECT_EQ(lessons.is_finished(), c.finished);
        expect_check(lessons.check_move(move(c.uci)), c.accepted, c.text);
        EXPECT_EQ(lessons.current_step_idx, 0u);
        EXPECT_EQ(lessons.is_finished(), c.finished);
    }
}

TEST(LessonRunner, UnrandomisedLessonIsKeptAsWritten) {
    LessonManager lessons(RUNNER);
    const LessonData* lesson = lessons.load_lesson("three_steps.json");
    ASSERT_NE(lesson, nullptr);
    std::ifstream in(RUNNER / "three_steps.json");
    EXPECT_EQ(*lesson, nlohmann::json::parse(in));
}

TEST(LessonRunner, PromotionIsComparedWithItsLetter) {
    TempCwd cwd;
    std::ofstream(cwd.path() / "promotion.json") << R"({"title": "Promotion", "description": "Promouvez.",
        "fen": "8/4P3/8/8/8/8/k7/6K1 w - - 0 1", "steps": [{"move": "e7e8q"}]})";
    LessonManager lessons(cwd.path());
    ASSERT_NE(lessons.load_lesson("promotion.json"), nullptr);
    auto position = chess::Position::from_fen(lesson_text(*lessons.current_lesson, "fen"));
    EXPECT_FALSE(lessons.check_move(*position.parse_uci("e7e8r")).accepted);
    EXPECT_TRUE(lessons.check_move(*position.parse_uci("e7e8q")).accepted);
}
