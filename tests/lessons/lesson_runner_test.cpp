// The lesson loader and the runner: what a file gives once parsed, judging moves step by step,
// the texts the runner answers, Reset and Annuler.
#include "lessons/lesson_runner.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "chess/position.hpp"
#include "lessons/lesson_file.hpp"
#include "lessons/lesson_randomizers.hpp"
#include "support/temp_cwd.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path RUNNER = fs::path(TAVLINOR_SOURCE_DIR) / "tests" / "fixtures" / "lessons" / "runner";

chess::Move move(std::string_view uci) {
    return chess::Move(*chess::parse_square(uci.substr(0, 2)), *chess::parse_square(uci.substr(2, 2)));
}

// A runner at the first step of the lesson `name` of `dir`.
LessonRunner runner_for(const std::string& name, const fs::path& dir = RUNNER) {
    std::optional<Lesson> lesson = load_lesson(dir, name);
    EXPECT_TRUE(lesson) << name << " does not load";
    return LessonRunner(lesson.value_or(Lesson{}));
}

void expect_check(const LessonCheck& check, bool accepted, const std::string& text,
                  std::optional<std::string> auto_move = std::nullopt) {
    EXPECT_EQ(check.accepted, accepted);
    EXPECT_EQ(check.text, text);
    EXPECT_EQ(check.auto_move, auto_move);
}

LessonStep step(std::optional<std::vector<std::string>> moves, std::optional<std::string> reply,
                std::optional<std::string> message, std::optional<std::string> error) {
    LessonStep s;
    s.moves = std::move(moves);
    s.reply = std::move(reply);
    s.message = std::move(message);
    s.error = std::move(error);
    return s;
}

}  // namespace

TEST(LessonLoader, DefaultFolderIsUnderTheResourceRoot) {
    TempCwd cwd;
    EXPECT_EQ(default_lesson_folder(), fs::current_path() / "data" / "lessons");
}

// Every key the program uses, typed once; keys absent from the file keep their fallbacks (no
// evaluation, no randomiser, not an opening line).
TEST(LessonLoader, TheParsedLessonHoldsWhatTheFileWrites) {
    Lesson expected;
    expected.file = "three_steps.json";
    expected.title = "Trois étapes";
    expected.description = "Une leçon d'essai.";
    expected.fen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    expected.target_square = "c4";
    expected.success_message = "Cible atteinte !";
    expected.steps = std::vector<LessonStep>{
        step(std::vector<std::string>{"e2e4", "d2d4"}, "e7e5", "Bon début.", std::nullopt),
        step(std::vector<std::string>{"g1f3"}, std::nullopt, std::nullopt, "Sortez un cavalier."),
        step(std::vector<std::string>{"f1c4"}, "g8f6", std::nullopt,
             "Il ne s'agit pas de jouer vite, ou de jouer n'importe quoi."),
    };
    EXPECT_EQ(load_lesson(RUNNER, "three_steps.json"), expected);

    // Another spelling of the same file keeps its name as it was given.
    const std::optional<Lesson> dotted = load_lesson(RUNNER, "./three_steps.json");
    ASSERT_TRUE(dotted);
    EXPECT_EQ(dotted->file, "./three_steps.json");
    EXPECT_EQ(dotted->steps, expected.steps);

    // A lesson that is not randomised is played as written, and draws nothing.
    LessonRandomEngine random(5), untouched(5);
    EXPECT_EQ(drawn_lesson(expected, random), expected);
    EXPECT_EQ(random, untouched);
}

// The keys that only some lessons have.
TEST(LessonLoader, OpeningEvaluationAndRandomiser) {
    TempCwd cwd;
    const std::string head =
        R"({"title": "t", "description": "d", "fen": ")" + std::string(chess::STARTING_FEN) + '"';
    write_file_bytes(cwd.path() / "ligne.json",
                     head + R"(, "category": "ouverture", "evaluation": "18 cp -35"})");
    write_file_bytes(cwd.path() / "couloir.json", head + R"(, "randomizer": "mat_couloir"})");
    write_file_bytes(cwd.path() / "fourchette.json",
                     head + R"(, "randomizer": "fourchette", "category": 3})");
    write_file_bytes(cwd.path() / "autre.json", head + R"(, "randomizer": "autre", "category": "tactique"})");

    const std::optional<Lesson> line = load_lesson(cwd.path(), "ligne.json");
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->opening);
    EXPECT_EQ(line->evaluation, "18 cp -35");
    EXPECT_EQ(line->randomizer, Randomizer::NONE);
    EXPECT_FALSE(line->steps) << "no \"steps\" at all";
    EXPECT_EQ(load_lesson(cwd.path(), "couloir.json")->randomizer, Randomizer::BACK_RANK_MATE);
    const std::optional<Lesson> fork = load_lesson(cwd.path(), "fourchette.json");
    EXPECT_EQ(fork->randomizer, Randomizer::KNIGHT_FORK);
    EXPECT_FALSE(fork->opening);
    const std::optional<Lesson> other = load_lesson(cwd.path(), "autre.json");
    EXPECT_EQ(other->randomizer, Randomizer::NONE);
    EXPECT_FALSE(other->opening);
    EXPECT_FALSE(other->evaluation);
}

TEST(LessonLoader, MissingFileGivesNothing) {
    EXPECT_FALSE(load_lesson(RUNNER, "tour_1.json"));
    EXPECT_FALSE(load_lesson(RUNNER / "absent", "three_steps.json"));
}

// A walk through a lesson of three steps: either text of a two-text step is accepted, a first
// wrong move gets the step's own text (or the default one) and nothing more, and once every step
// is played only the target square counts.
TEST(LessonRunner, StepsAreJudgedInOrder) {
    LessonRunner runner = runner_for("three_steps.json");
    EXPECT_EQ(runner.step_index(), 0u);

    expect_check(runner.check_move(move("c2c4")), false, "Ce n’est pas le coup attendu.");
    EXPECT_EQ(runner.step_index(), 0u);
    expect_check(runner.check_move(move("d2d4")), true, "Bon début.", "e7e5");
    EXPECT_EQ(runner.current_step(), &(*runner.lesson().steps)[1]);

    expect_check(runner.check_move(move("b1c3")), false, "Sortez un cavalier.");
    expect_check(runner.check_move(move("g1f3")), true, "Correct\u202F!");
    EXPECT_FALSE(runner.is_finished());

    expect_check(runner.check_move(move("f1b5")), false,
                 "Il ne s'agit pas de jouer vite, ou de jouer n'importe quoi.");
    expect_check(runner.check_move(move("f1c4")), true, "Correct\u202F!", "g8f6");
    EXPECT_TRUE(runner.is_finished());
    EXPECT_EQ(runner.current_step(), nullptr);

    expect_check(runner.check_move(move("d1c2")), true, "ok");
    expect_check(runner.check_move(move("c2c4")), true, "success");
    EXPECT_TRUE(runner.is_finished());
    EXPECT_EQ(runner.step_index(), 3u);
}

TEST(LessonRunner, UndoAndRestart) {
    LessonRunner runner = runner_for("three_steps.json");
    const Lesson before = runner.lesson();

    EXPECT_FALSE(runner.undo_last_step());
    EXPECT_EQ(runner.step_index(), 0u);

    for (const char* uci : {"e2e4", "g1f3", "f1c4"}) runner.check_move(move(uci));
    ASSERT_TRUE(runner.is_finished());
    EXPECT_TRUE(runner.undo_last_step());
    EXPECT_EQ(runner.step_index(), 2u);
    EXPECT_FALSE(runner.is_finished());

    runner.restart();
    EXPECT_EQ(runner.step_index(), 0u);
    EXPECT_EQ(runner.lesson(), before);
    ASSERT_NE(runner.step_position(), nullptr);
    EXPECT_EQ(runner.step_position()->fen(), before.fen);
}

// The lesson keeps no progress: a runner made from a played runner's lesson starts at the first
// step, as a lesson loaded again does.
TEST(LessonRunner, ANewRunnerStartsAtTheFirstStep) {
    LessonRunner runner = runner_for("three_steps.json");
    runner.check_move(move("e2e4"));
    ASSERT_EQ(runner.step_index(), 1u);
    const LessonRunner again(runner.lesson());
    EXPECT_EQ(again.step_index(), 0u);
    EXPECT_EQ(again.expected_move()->uci(), "e2e4");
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
        LessonRunner runner = runner_for(c.file);
        EXPECT_EQ(runner.is_finished(), c.finished);
        expect_check(runner.check_move(move(c.uci)), c.accepted, c.text);
        EXPECT_EQ(runner.step_index(), 0u);
        EXPECT_EQ(runner.is_finished(), c.finished);
    }
}

TEST(LessonRunner, PromotionIsComparedWithItsLetter) {
    TempCwd cwd;
    std::ofstream(cwd.path() / "promotion.json") << R"({"title": "Promotion", "description": "Promouvez.",
        "fen": "8/4P3/8/8/8/8/k7/6K1 w - - 0 1", "steps": [{"move": "e7e8q"}]})";
    LessonRunner runner = runner_for("promotion.json", cwd.path());
    auto position = chess::Position::from_fen(runner.lesson().fen);
    EXPECT_FALSE(runner.check_move(*position.parse_uci("e7e8r")).accepted);
    EXPECT_TRUE(runner.check_move(*position.parse_uci("e7e8q")).accepted);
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
    LessonRunner runner = runner_for("ladder.json");
    for (const Case& c : CASES) {
        SCOPED_TRACE(std::string(c.uci) + " at step " + std::to_string(runner.step_index()));
        if (std::string(c.uci) == "undo") {
            ASSERT_TRUE(runner.undo_last_step());
            continue;
        }
        if (std::string(c.uci) == "restart") {
            runner.restart();
            continue;
        }
        const LessonCheck check = runner.check_move(move(c.uci));
        EXPECT_EQ(check.accepted, c.accepted);
        EXPECT_EQ(check.rung, c.rung);
        EXPECT_EQ(check.text, c.text);
        EXPECT_EQ(check.expected ? check.expected->uci() : "", c.expected);
    }
}

// What a refused move looks like before it is counted, and the position the hints are read in.
TEST(LessonRunner, AcceptsAndTheExpectedMoveCountNothing) {
    LessonRunner runner = runner_for("ladder.json");
    EXPECT_TRUE(runner.accepts(move("d2d4")));
    EXPECT_FALSE(runner.accepts(move("a2a3")));
    EXPECT_FALSE(runner.accepts(move("a2a3")));
    EXPECT_EQ(runner.expected_move()->uci(), "e2e4");
    EXPECT_EQ(runner.check_move(move("a2a3")).rung, teaching::Rung::OWN_TEXT);
    runner.check_move(move("e2e4"));
    ASSERT_NE(runner.step_position(), nullptr);
    EXPECT_EQ(runner.step_position()->fen(), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2");

    // A lesson without steps accepts everything and expects nothing.
    const LessonRunner free = runner_for("no_steps.json");
    EXPECT_TRUE(free.accepts(move("a2a3")));
    EXPECT_FALSE(free.expected_move());
}
