// Lessons and practice challenges played on the off-screen program, with the real engine: refused
// and accepted moves, the automatic replies behind the slides, completion, "Reset" and "Annuler",
// the hand-over of a finished opening line with its complete line written out, the blink's end,
// and the "Indice" arrow's move.
#include "shell/lesson_play.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "settings/settings_manager.hpp"
#include "shell/screens/play_screen.hpp"
#include "support/lesson_folder.hpp"
#include "support/offscreen_app.hpp"

using namespace shell;
namespace fs = std::filesystem;

namespace {

// Small lessons made for these tests; SetUp copies them into the test's own folder. SHIPPED is
// handed to the program as it stands, without a copy, so a test that uses it must not change files
// there.
const fs::path FIXTURES = TAVLINOR_SOURCE_DIR "/tests/fixtures/lessons/play";
const fs::path SHIPPED = TAVLINOR_SOURCE_DIR "/data/lessons";
const std::string START = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Each test gets a fresh program and a fresh lesson folder. Moves go straight to the lesson or
// practice rule instead of through clicks on the board. The rule changes the board at once and
// leaves a slide, and perhaps a reply or a blink, to be worked off by frames. A test therefore
// looks at the immediate result first, then calls settle() before the next move.
class LessonPlay : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
        // program that did not start.
        ASSERT_TRUE(t.started);
        // The lessons are copies, so a test may change them on disk.
        fs::copy(FIXTURES, lessons_dir);
        use_lessons(lessons_dir);
        // The browser counts as open from the start, which lets the failed-load tests see whether
        // it is still open afterwards.
        s().browser.show_lessons = true;
    }

    void use_lessons(const fs::path& dir) { use_lesson_folder(t.app, dir); }

    LoopState& s() { return t.state(); }
    // Reads the move on the board as it stands now, so a reply that is still to come must be
    // settled before the next move is parsed. EXPECT is used because ASSERT cannot return from a
    // function with a value; an illegal move is recorded as a failure and an empty move is handed
    // back.
    chess::Move move(const std::string& uci) {
        std::optional<chess::Move> m = s().play.game.board.parse_uci(uci);
        EXPECT_TRUE(m) << uci << " is not legal in " << s().play.game.board.fen();
        return m.value_or(chess::Move{});
    }
    // The player's move as the board hands it over: to the running state's rule.
    void play(const std::string& uci) {
        // The move is parsed before it is handed over, since the rule changes the position it has
        // to be legal in. Any state other than practice is treated as a lesson.
        const chess::Move m = move(uci);
        if (t.current() == STATE_PRACTICE) {
            practice_move(t.app, m);
        } else {
            lesson_move(t.app, m);
        }
    }
    // Draws play-screen frames until every slide, reply and blink is over.
    void settle() {
        // All three conditions are needed: a reply starts only after the player's slide, and a
        // blink after the slide that solved the task, so waiting for one alone could stop in
        // between. The limit of 200 frames turns an animation that hangs into a failure instead of
        // an endless loop.
        for (int i = 0;
             i < 200 && (s().play.animating_move || s().play.pending_auto_move || s().play.blink_timer > 0);
             ++i)
            t.step();
        // ASSERT leaves only this helper; the calling test goes on with its own checks after the
        // failure is recorded.
        ASSERT_FALSE(s().play.animating_move || s().play.pending_auto_move || s().play.blink_timer > 0);
    }
    // Reads the list the running program holds. Whether it also reached the file is checked
    // separately, with a second SettingsManager.
    std::vector<std::string> completed() { return t.app.settings->get_string_list("completed_lessons"); }
    std::vector<std::string> history() {
        std::vector<std::string> out;
        for (chess::Move m : s().play.game.board.move_stack()) out.push_back(m.uci());
        return out;
    }
    // Plays the expected move of every step until the lesson reports success.
    void solve_lesson() {
        // Plays the first of the moves each step accepts. The limit of 20 stops a lesson that
        // never reports success.
        for (int i = 0; i < 20 && !s().play.success; ++i) {
            ASSERT_TRUE(t.app.lesson_runner);
            const LessonStep* step = t.app.lesson_runner->current_step();
            ASSERT_TRUE(step && step->moves && !step->moves->empty());
            play(step->moves->front());
            // After the finishing move nothing is settled, so the caller still finds that move
            // sliding and can follow the blink from its first frame.
            if (!s().play.success) settle();
        }
        ASSERT_TRUE(s().play.success);
    }

    OffscreenApp t;
    // Must stay declared after the program: members are initialised in the order of declaration,
    // and this path is built from the program's folder.
    fs::path lessons_dir = t.folder() / "lessons";
};

TEST_F(LessonPlay, StartingALessonSetsUpItsFirstStepWithNothingHighlighted) {
    // Leftovers of an earlier game, a highlight and a success flag, that starting a lesson has to
    // clear.
    s().play.last_move = move("e2e4");
    s().play.success = true;
    ASSERT_TRUE(start_lesson(t.app, "deux_etapes.json"));
    EXPECT_EQ(t.current(), STATE_LESSON);
    EXPECT_EQ(s().play.initial_fen, START);
    EXPECT_EQ(s().play.game.board.fen(), START);
    EXPECT_TRUE(history().empty());
    EXPECT_EQ(s().play.message, "Jouez e4, puis sortez le cavalier.");
    EXPECT_FALSE(s().play.success);
    EXPECT_FALSE(s().play.last_move);
    EXPECT_EQ(s().play.current_lesson->title, "Deux étapes");
    ASSERT_TRUE(t.app.lesson_runner);
    EXPECT_EQ(t.app.lesson_runner->lesson().file, "deux_etapes.json");
    EXPECT_EQ(t.app.lesson_runner->step_index(), 0u);
}

TEST_F(LessonPlay, ALessonThatCannotBeLoadedLeavesTheBrowserAsItWasWithOneErrorLine) {
    for (const std::string name : {"absente.json", "casse.json"}) {
        SCOPED_TRACE(name);
        t.show(STATE_MENU);
        s().browser.current_category = "Tactique";
        s().play.message = "avant";
        // Taken anew in each round, because both rounds share one program and its count of reports
        // goes on rising.
        const std::uint64_t reports = t.app.diagnostics.count();
        EXPECT_FALSE(start_lesson(t.app, name));
        EXPECT_EQ(t.app.diagnostics.count(), reports + 1);
        EXPECT_EQ(t.app.diagnostics.latest(), "Impossible de charger la leçon «\u202F" + name + "\u202F».");
        EXPECT_EQ(t.current(), STATE_MENU);
        EXPECT_TRUE(s().browser.show_lessons);
        EXPECT_EQ(s().browser.current_category, "Tactique");
        EXPECT_EQ(s().play.message, "avant");
        EXPECT_FALSE(s().play.current_lesson);
    }
}

TEST_F(LessonPlay, ARefusedMoveKeepsTheStepAndThePosition) {
    ASSERT_TRUE(start_lesson(t.app, "deux_etapes.json"));
    // Legal on the board but not what the step asks for, so the refusal comes from the lesson and
    // not from the rules of chess.
    play("d2d4");
    EXPECT_EQ(s().play.message, "Jouez e4.") << "the step's own text, not the answer";
    EXPECT_EQ(s().play.game.board.fen(), START);
    EXPECT_FALSE(s().play.animating_move);
    EXPECT_FALSE(s().play.success);
    EXPECT_EQ(t.app.lesson_runner->step_index(), 0u);
    // The right move after a refusal shows that the step was still open: its answer appears and
    // the index goes from 0 to 1.
    play("e2e4");
    EXPECT_EQ(s().play.message, "Bien.");
    EXPECT_EQ(t.app.lesson_runner->step_index(), 1u);
}

TEST_F(LessonPlay, RepliesSlideAfterTheMoveAndTheLastOneFollowsTheFinishingMove) {
    ASSERT_TRUE(start_lesson(t.app, "deux_etapes.json"));
    play("e2e4");
    ASSERT_TRUE(s().play.animating_move);
    EXPECT_EQ(s().play.animating_move->uci(), "e2e4");
    // The reply waits as text while e2e4 slides; it is on the board only once the frames have run.
    EXPECT_EQ(s().play.pending_auto_move, "e7e5");
    EXPECT_FALSE(s().play.last_move) << "the player's own move is not highlighted";
    settle();
    EXPECT_EQ(history(), (std::vector<std::string>{"e2e4", "e7e5"}));
    EXPECT_EQ(s().play.last_move->uci(), "e7e5");

    // The last step: finished at once, while its reply is still to come.
    play("g1f3");
    EXPECT_TRUE(s().play.success);
    EXPECT_EQ(s().play.message, "Terminé.");
    EXPECT_EQ(s().play.pending_auto_move, "b8c6");
    EXPECT_EQ(t.current(), STATE_LESSON);
    // Completion is recorded with the finishing move itself, before the reply has been played.
    EXPECT_EQ(completed(), std::vector<std::string>{"deux_etapes.json"});
    settle();
    EXPECT_EQ(history(), (std::vector<std::string>{"e2e4", "e7e5", "g1f3", "b8c6"}));
    EXPECT_EQ(s().play.blink_timer, 0) << "only the two randomised lessons blink";

    // Past the last step any legal move is played with "ok"; completion stays recorded once.
    play("f1c4");
    EXPECT_EQ(s().play.message, "ok");
    EXPECT_TRUE(s().play.success);
    settle();
    EXPECT_EQ(history().back(), "f1c4");
    EXPECT_EQ(completed(), std::vector<std::string>{"deux_etapes.json"});
    // A second manager reads the file afresh, so this fails if the list was changed in memory
    // only.
    EXPECT_EQ(SettingsManager((t.folder() / "settings.json").string()).get_string_list("completed_lessons"),
              std::vector<std::string>{"deux_etapes.json"})
        << "written at once";
}

TEST_F(LessonPlay, AReachedTargetSquareShowsTheSuccessText) {
    ASSERT_TRUE(start_lesson(t.app, "cible.json"));
    // The test plays both colours here. d4 and dxe5 are answered with a plain "ok"; the move that
    // lands on e4 brings the success text and completes the lesson.
    play("d2d4");
    EXPECT_EQ(s().play.message, "ok");
    EXPECT_FALSE(s().play.success);
    settle();
    play("e7e5");
    settle();
    play("d4e5");
    EXPECT_EQ(s().play.message, "ok");
    settle();
    play("e8e7");
    settle();
    play("e2e4");
    EXPECT_EQ(s().play.message, "Bravo\u202F!");
    EXPECT_TRUE(s().play.success);
    EXPECT_EQ(completed(), std::vector<std::string>{"cible.json"});
}

TEST_F(LessonPlay, AnIllegalAutomaticReplyIsDroppedAndTheLessonGoesOn) {
    ASSERT_TRUE(start_lesson(t.app, "reponse_illegale.json"));
    play("e2e4");
    settle();
    // The slide of e2e4 ends as usual, the reply is discarded without touching the board, and
    // nothing is highlighted because no reply was played.
    EXPECT_EQ(history(), std::vector<std::string>{"e2e4"});
    EXPECT_FALSE(s().play.pending_auto_move);
    EXPECT_FALSE(s().play.last_move);
    // With no reply on the board it is still Black's turn, so this move can be played by hand, and
    // it is judged by the next step.
    play("e7e5");
    EXPECT_EQ(s().play.message, "Suite.");
    EXPECT_TRUE(s().play.success);
}

TEST_F(LessonPlay, AnnulerTakesBackTheLastStepOrNothingAtTheFirst) {
    ASSERT_TRUE(start_lesson(t.app, "ouverture.json"));
    // At the first step there is nothing to take back: the call reports false and the lesson's
    // opening text stays.
    EXPECT_FALSE(undo_opening_step(t.app));
    EXPECT_EQ(s().play.message, "Jouez les deux camps.");

    // One half-move in the history: that one.
    play("e2e4");
    settle();
    // Set by hand, so that the check below shows the flag being cleared and not merely still
    // unset.
    s().play.success = true;
    ASSERT_TRUE(undo_opening_step(t.app));
    EXPECT_TRUE(history().empty());
    EXPECT_FALSE(s().play.last_move);
    EXPECT_EQ(s().play.message, "Coup annulé. À vous\u202F!");
    EXPECT_FALSE(s().play.success);
    EXPECT_EQ(t.app.lesson_runner->step_index(), 0u);

    // A move with its reply: both, and the highlight goes to the player's own earlier move.
    play("e2e4");
    settle();
    play("e7e5");
    settle();
    // Three half-moves, the last one the automatic reply. Taking back e5 and Nf3 together leaves
    // 1.e4 with Black to move, the position in which step 1 is asked.
    ASSERT_EQ(history(), (std::vector<std::string>{"e2e4", "e7e5", "g1f3"}));
    // A square selected before the step back belongs to a position that is gone, so the selection
    // has to go with it.
    s().play.selected_square = chess::Square(12);
    ASSERT_TRUE(undo_opening_step(t.app));
    EXPECT_EQ(history(), std::vector<std::string>{"e2e4"});
    EXPECT_EQ(s().play.last_move->uci(), "e2e4");
    EXPECT_FALSE(s().play.selected_square);
    EXPECT_EQ(t.app.lesson_runner->step_index(), 1u);
    // Playing the move again shows that the runner went back as well as the board: the step gives
    // its answer a second time.
    play("e7e5");
    EXPECT_EQ(s().play.message, "Symétrie.");
}

TEST_F(LessonPlay, ResetGoesBackToTheStartWithoutReadingTheFileAgain) {
    ASSERT_TRUE(start_lesson(t.app, "ouverture.json"));
    play("e2e4");
    settle();
    play("e7e5");
    settle();
    // With the file gone, a reset that went back to the disk could not succeed.
    fs::remove(lessons_dir / "ouverture.json");
    reset_opening_lesson(t.app);
    EXPECT_EQ(t.current(), STATE_LESSON);
    EXPECT_EQ(s().play.game.board.fen(), START);
    EXPECT_TRUE(history().empty());
    EXPECT_EQ(s().play.message, "Jouez les deux camps.");
    EXPECT_FALSE(s().play.last_move);
    EXPECT_EQ(t.app.lesson_runner->step_index(), 0u);
    play("e2e4");
    EXPECT_EQ(s().play.message, "Le pion du roi.");
}

TEST_F(LessonPlay, TheRulesOpenedFromALessonGoBackToTheSameStep) {
    use_lessons(SHIPPED);
    ASSERT_TRUE(start_lesson(t.app, "italienne.json"));
    for (int step = 0; step < 3; ++step) {
        // Fetched anew in each round, since playing the move takes the runner on to another step.
        const LessonStep* expected = t.app.lesson_runner->current_step();
        ASSERT_TRUE(expected && expected->moves);
        play(expected->moves->front());
        settle();
    }
    ASSERT_EQ(t.app.lesson_runner->step_index(), 3u);
    const std::string fen = s().play.game.board.fen();
    const std::string message = s().play.message;
    // Entry 2 of the layout is the rules button and entry 3 the settings button; five pixels in
    // from the corner lands inside the box. The slides are settled by now, which matters because
    // the play screen drops presses while a piece is sliding.
    const SDL_Rect rules = play_screen_layout(t.app)[2].rect;
    t.click(rules.x + 5, rules.y + 5);
    ASSERT_EQ(t.current(), STATE_RULES);
    t.click(450, 600);  // "RETOUR"
    EXPECT_EQ(t.current(), STATE_LESSON);
    EXPECT_EQ(t.app.lesson_runner->step_index(), 3u);
    EXPECT_EQ(s().play.game.board.fen(), fen);
    EXPECT_EQ(s().play.message, message);
    // The "Paramètres" screen, left with "< Menu", leaves the lesson for the menu.
    const SDL_Rect settings = play_screen_layout(t.app)[3].rect;
    t.click(settings.x + 5, settings.y + 5);
    ASSERT_EQ(t.current(), STATE_SETTINGS);
    t.click(20, 20);
    // One screen left means that the lesson's screen was removed from the stack, not just covered
    // by the menu.
    EXPECT_EQ(t.app.screens.size(), 1u);
    EXPECT_EQ(t.current(), STATE_MENU);
}

TEST_F(LessonPlay, AFinishedOpeningLineIsHandedOverToTheEngine) {
    ASSERT_TRUE(start_lesson(t.app, "ouverture.json"));
    for (const char* m : {"e2e4", "e7e5"}) {
        play(m);
        settle();
    }
    // Not settled on purpose: the hand-over takes place with the move itself, while the piece is
    // still sliding. With the automatic 2.Nf3 in between, this is the fourth half-move of the
    // line.
    play("b8c6");
    EXPECT_EQ(t.current(), STATE_FREE);
    // One message made of three parts: the step's own answer, the notice of the hand-over, and the
    // whole line in French notation, where C is the knight.
    EXPECT_EQ(s().play.message,
              "Le cavalier défend. Ouverture terminée\u202F! L’IA prend le relais. La ligne complète\u202F: "
              "1.e4 e5 "
              "2.Cf3 Cc6.");
    EXPECT_TRUE(s().play.success);
    EXPECT_EQ(s().play.animating_move->uci(), "b8c6") << "the last move still slides";
    const std::string after = s().play.game.board.fen();
    // The position after the last move is the saved game at once, in memory and in the file,
    // before the engine has answered.
    EXPECT_EQ(t.app.settings->saved_game_fen(), after);
    EXPECT_EQ(SettingsManager((t.folder() / "settings.json").string()).saved_game_fen(), after);
    EXPECT_EQ(completed(), std::vector<std::string>{"ouverture.json"});
    EXPECT_EQ(s().play.engine.reply, EngineWaits::Reply::HAND_OVER) << "the engine is asked for its reply";
    EXPECT_TRUE(s().play.current_lesson) << "the lesson stays as it was";
    // The engine's answer has to be in before settle(), which waits for slides but not for the
    // engine. The four half-moves of the line plus the engine's make five, and Black is to move.
    ASSERT_TRUE(t.settle_engine());
    settle();
    EXPECT_EQ(history().size(), 5u);
    EXPECT_EQ(s().play.last_move->uci(), history().back());
    EXPECT_EQ(s().play.game.board.turn(), chess::BLACK);
}

TEST_F(LessonPlay, APracticeMoveIsPlayedOnlyWhenRightAndASolvedChallengeIsRenewedAfterItsBlink) {
    start_practice(t.app, "cavalier");
    EXPECT_EQ(t.current(), STATE_PRACTICE);
    EXPECT_EQ(s().play.current_practice_piece, "cavalier");
    const std::string fen = s().play.game.board.fen();
    EXPECT_EQ(s().play.initial_fen, fen);
    EXPECT_FALSE(s().play.last_move);

    const std::vector<chess::Move>& solutions = t.app.practice->get_solutions();
    ASSERT_FALSE(solutions.empty());
    std::optional<chess::Move> wrong;
    // Keeps the last legal move that is not among the solutions.
    for (chess::Move m : s().play.game.board.legal_moves())
        if (std::find(solutions.begin(), solutions.end(), m) == solutions.end()) wrong = m;
    ASSERT_TRUE(wrong) << "a knight always has a move that is not the answer";
    practice_move(t.app, *wrong);
    EXPECT_EQ(s().play.game.board.fen(), fen);
    EXPECT_FALSE(s().play.success);
    EXPECT_FALSE(s().play.animating_move);
    const chess::Move right = solutions.front();
    // Parsed from the current board, as a move by the player would be. That it is still legal also
    // shows that the wrong try changed nothing.
    practice_move(t.app, *s().play.game.board.parse_uci(right.uci()));
    EXPECT_TRUE(s().play.success);
    EXPECT_EQ(s().play.animating_move, right);
    EXPECT_NE(s().play.game.board.fen(), fen);
    // After thirteen frames the slide is over and the blink timer stands at its full 60. The check
    // is exact, so a change to the speed of the slide means a change to this count, here and in
    // the lesson test below.
    for (int i = 0; i < 13; ++i) t.step();
    EXPECT_EQ(s().play.blink_timer, 60);
    EXPECT_EQ(s().play.blink_square, right.to());
    // Runs the blink out, after which a new challenge is in place: no moves played, no highlight,
    // and a starting position of its own.
    settle();
    EXPECT_EQ(t.current(), STATE_PRACTICE);
    EXPECT_FALSE(s().play.success);
    EXPECT_FALSE(s().play.blink_square);
    EXPECT_FALSE(s().play.last_move);
    EXPECT_TRUE(s().play.game.board.move_stack().empty());
    EXPECT_EQ(s().play.initial_fen, s().play.game.board.fen());
    EXPECT_FALSE(t.app.practice->get_solutions().empty());
}

TEST_F(LessonPlay, TheTwoRandomisedLessonsStartOverAfterTheirBlinkAndCountOnce) {
    use_lessons(SHIPPED);
    for (const std::string file : {"mat_couloir.json", "fourchette.json"}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(start_lesson(t.app, file));
        const std::string title = s().play.current_lesson->title;
        // The second round solves the lesson that the blink's end has loaded again, which is what
        // could enter it twice in the completed list.
        for (int round = 0; round < 2; ++round) {
            solve_lesson();
            // Read before any frame is drawn, because the sliding move is gone once its slide is
            // over.
            const chess::Move last = *s().play.animating_move;
            for (int i = 0; i < 13; ++i) t.step();
            EXPECT_EQ(s().play.blink_timer, 60);
            EXPECT_EQ(s().play.blink_square, last.to());
            settle();
            EXPECT_EQ(t.current(), STATE_LESSON);
            EXPECT_EQ(s().play.current_lesson->title, title);
            EXPECT_FALSE(s().play.success);
            EXPECT_FALSE(s().play.blink_square);
            EXPECT_TRUE(s().play.game.board.move_stack().empty());
            EXPECT_EQ(s().play.message, s().play.current_lesson->description);
            EXPECT_EQ(t.app.lesson_runner->step_index(), 0u);
        }
        const std::vector<std::string> done = completed();
        // Counts this file alone, since in the second pass the list also holds the first lesson.
        EXPECT_EQ(std::count(done.begin(), done.end(), file), 1);
    }
}

TEST_F(LessonPlay, AFailedReloadAtTheBlinkEndReturnsToTheBrowser) {
    use_lessons(SHIPPED);
    ASSERT_TRUE(start_lesson(t.app, "mat_couloir.json"));
    solve_lesson();
    // Changed only after the lesson is solved, so that the first load succeeds and the one at the
    // blink's end looks in a folder without the file.
    t.app.lessons_dir = lessons_dir;  // no "mat_couloir.json" there
    settle();
    // Compares the whole list of reports: the failed reload adds a single line, and nothing before
    // it reported an error.
    EXPECT_EQ(t.app.diagnostics.lines(),
              std::vector<std::string>{"Impossible de charger la leçon «\u202Fmat_couloir.json\u202F»."});
    EXPECT_EQ(t.current(), STATE_MENU);
    EXPECT_TRUE(s().browser.show_lessons);
    EXPECT_FALSE(s().play.current_lesson);
}

TEST_F(LessonPlay, TheHintShowsTheExpectedMoveThenTheEnginesBestMove) {
    s().play.hint_mode = true;
    ASSERT_TRUE(start_lesson(t.app, "deux_etapes.json"));
    // While a step is open the hint is its expected move. The hint mode was switched on before the
    // lesson began, so starting one leaves it on.
    EXPECT_EQ(hint_move(t.app), move("e2e4"));
    play("e2e4");
    settle();
    EXPECT_EQ(hint_move(t.app), move("g1f3"));
    play("g1f3");
    settle();
    // Both steps are done and the runner has no move to offer, so the hint falls back on the
    // engine's best move. It is set by hand here, which spares the test a wait for the engine.
    s().play.best_move = move("f1c4");
    EXPECT_EQ(hint_move(t.app), move("f1c4"));
    s().play.hint_mode = false;
    // With the mode off there is no hint, even though a best move is still stored.
    EXPECT_FALSE(hint_move(t.app));

    s().play.hint_mode = true;
    start_practice(t.app, "fou");
    const chess::Move first = t.app.practice->get_solutions().front();
    ASSERT_TRUE(hint_move(t.app));
    EXPECT_EQ(hint_move(t.app)->from(), first.from());
    EXPECT_EQ(hint_move(t.app)->to(), first.to());
}

}  // namespace
