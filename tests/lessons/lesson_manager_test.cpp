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

// A walk through a lesson of three steps: either text of a two-text step is accepted, a first
// wrong move gets the step's own text (or the default one) and nothing more, and once every step
// is played only the target square counts.
TEST(LessonRunner, StepsAreJudgedInOrder) {
    LessonManager lessons(RUNNER);
    ASSERT_NE(lessons.load_lesson("three_steps.json"), nullptr);

    expect_check(lessons.check_move(move("c2c4")), false, "Ce n’est pas le coup attendu.");
    EXPECT_EQ(lessons.current_step_idx, 0u);
    expect_check(lessons.check_move(move("d2d4")), true, "Bon début.", "e7e5");
    EXPECT_EQ(lessons.get_current_step(), &lessons.current_lesson->at("steps")[1]);

    expect_check(lessons.check_move(move("b1c3")), false, "Sortez un cavalier.");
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

// The hint ladder of each step: its own text, then the piece to move, then the move in French
// notation, which stays; the next step starts again at the bottom, and so do Annuler and Reset.
// The pieces and moves are named from the position the runner followed, through the accepted
// moves (the second text of the first step here) and their replies.
TEST(LessonRunner, WrongMovesClimbTheHintLadderOfTheirStep) {
    const std::string PIECE = "Regardez la pièce en surbrillance\u202F: c’est ";
    const std::string ANSWER = "Le coup attendu était ";
    const std::string FOLLOW = ". Suivez la flèche pour le jouer.";
    using teaching::Rung;
    struct Case {
        const char* uci;  // a move, or "undo" / "restart"
        bool accepted;
        Rung rung;
        std::string text;
        const char* expected = "";  // the move the board is told to show
    };
    const Case CASES[] = {
        {"a2a3", false, Rung::OWN_TEXT, "Ce n’est pas le coup attendu.", "e2e4"},
        {"a2a3", false, Rung::PIECE, PIECE + "le pion e2 qui doit jouer.", "e2e4"},
        {"h2h3", false, Rung::MOVE, ANSWER + "e4" + FOLLOW, "e2e4"},
        {"b2b3", false, Rung::MOVE, ANSWER + "e4" + FOLLOW, "e2e4"},
        {"d2d4", true, Rung::NONE, "Bon début."},
        {"b1c3", false, Rung::OWN_TEXT, "Sortez un cavalier.", "g1f3"},
        {"b1c3", false, Rung::PIECE, PIECE + "le Cavalier g1 qui doit jouer.", "g1f3"},
        {"undo", true, Rung::NONE, ""},
        {"a2a3", false, Rung::OWN_TEXT, "Ce n’est pas le coup attendu.", "e2e4"},
        {"e2e4", true, Rung::NONE, "Bon début."},
        {"g1f3", true, Rung::NONE, "Développé."},
        {"f1d3", false, Rung::OWN_TEXT, "Visez f7.", "f1c4"},
        {"f1d3", false, Rung::PIECE, PIECE + "le Fou f1 qui doit jouer.", "f1c4"},
        {"f1d3", false, Rung::MOVE, ANSWER + "Fc4" + FOLLOW, "f1c4"},
        {"f1c4", true, Rung::NONE, "Le Fou vise f7."},
        {"e1f1", false, Rung::OWN_TEXT, "Mettez le Roi à l'abri.", "e1g1"},
        {"e1f1", false, Rung::PIECE, PIECE + "le Roi e1 qui doit jouer.", "e1g1"},
        {"e1f1", false, Rung::MOVE, ANSWER + "O-O" + FOLLOW, "e1g1"},
        {"restart", true, Rung::NONE, ""},
        {"a2a3", false, Rung::OWN_TEXT, "Ce n’est pas le coup attendu.", "e2e4"},
    };
    LessonManager lessons(RUNNER);
    ASSERT_NE(lessons.load_lesson("ladder.json"), nullptr);
    for (const Case& c : CASES) {
        SCOPED_TRACE(std::string(c.uci) + " at step " + std::to_string(lessons.current_step_idx));
        if (std::string(c.uci) == "undo") {
            ASSERT_TRUE(lessons.undo_last_step());
            continue;
        }
        if (std::string(c.uci) == "restart") {
            ASSERT_NE(lessons.restart_lesson(), nullptr);
            continue;
        }
        const LessonCheck check = lessons.check_move(move(c.uci));
        EXPECT_EQ(check.accepted, c.accepted);
        EXPECT_EQ(check.rung, c.rung);
        EXPECT_EQ(check.text, c.text);
        EXPECT_EQ(check.expected ? check.expected->uci() : "", c.expected);
    }
}

// What a refused move looks like before it is counted, and the position the hints are read in.
TEST(LessonRunner, AcceptsAndTheExpectedMoveCountNothing) {
    LessonManager lessons(RUNNER);
    ASSERT_NE(lessons.load_lesson("ladder.json"), nullptr);
    EXPECT_TRUE(lessons.accepts(move("d2d4")));
    EXPECT_FALSE(lessons.accepts(move("a2a3")));
    EXPECT_FALSE(lessons.accepts(move("a2a3")));
    EXPECT_EQ(lessons.expected_move()->uci(), "e2e4");
    EXPECT_EQ(lessons.check_move(move("a2a3")).rung, teaching::Rung::OWN_TEXT);
    lessons.check_move(move("e2e4"));
    ASSERT_NE(lessons.step_position(), nullptr);
    EXPECT_EQ(lessons.step_position()->fen(), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2");

    // A lesson without steps accepts everything and expects nothing.
    ASSERT_NE(lessons.load_lesson("no_steps.json"), nullptr);
    EXPECT_TRUE(lessons.accepts(move("a2a3")));
    EXPECT_FALSE(lessons.expected_move());
}
