// Good alternatives in opening lines, judged by a stand-in engine that gives chosen scores: a move
// within 0.30 pawn of the line's move (from the player's side) is called a good move too and does
// not climb the hint ladder; one that loses more does; without an engine the ladder answers at
// once; a verdict that comes after the lesson moved on is dropped.
#include "shell/line_alternatives.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "shell/app.hpp"
#include "shell/lesson_play.hpp"
#include "support/lesson_folder.hpp"
#include "support/play_app.hpp"
#include "support/script.hpp"

using namespace shell;
namespace fs = std::filesystem;

namespace {

const fs::path FIXTURES = TAVLINOR_SOURCE_DIR "/tests/fixtures/lessons/play";
// The line studies 2...d6 (White +0.40 after it, so −0.40 for Black, who plays it).
constexpr int LINE_CP = 40;
const std::string EXAMINED = "2...Cc6 n'est pas le coup de la ligne. L'IA l'examine…";
const std::string GOOD =
    "2...Cc6 est aussi un bon coup, mais cette ligne étudie un autre plan\u202F: cherchez encore.";
const std::string OWN_TEXT = "Un coup de pion qui contrôle e5.";

// A UCI stand-in whose score, for White to move after Black's move, is `knight_cp` after ...Nc6,
// LINE_CP after ...d6, and a clear loss for Black after anything else. Its move, a7a6, is legal in
// every position of the lesson where Black is to move (the hint asks for one there).
std::string scoring_engine(int knight_cp) {
    return "#!/bin/sh\nPATH=/usr/bin:/bin\npos=''\nwhile read -r line; do\n  case \"$line\" in\n"
           "    uci) echo 'id name stand-in'; echo uciok ;;\n"
           "    isready) echo readyok ;;\n"
           "    position*) pos=\"$line\" ;;\n"
           "    go*) case \"$pos\" in\n"
           "           *' b8c6') echo 'info depth 1 score cp " +
           std::to_string(knight_cp) +
           "' ;;\n"
           "           *' d7d6') echo 'info depth 1 score cp " +
           std::to_string(LINE_CP) +
           "' ;;\n"
           "           *) echo 'info depth 1 score cp 300' ;;\n"
           "         esac\n"
           "         echo 'bestmove a7a6' ;;\n"
           "    quit) exit 0 ;;\n  esac\ndone\n";
}

class LineAlternatives : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(t.started);
        use_lesson_folder(t.app, FIXTURES);
    }
    // The engine is the stand-in scoring ...Nc6 at `knight_cp`.
    void use_engine(int knight_cp) {
        // A file of its own for each engine: a script is never rewritten while a shell reads it.
        const fs::path script = write_script(t.folder() / "engine" / ("stand-in" + std::to_string(knight_cp)),
                                             scoring_engine(knight_cp));
        t.app.engine = std::make_unique<engine::EngineWorker>([script] {
            return std::make_unique<StockfishAnalyzer>(
                script.string(), std::vector<std::string>{script.string()}, uci::Timeouts{});
        });
        t.app.channels = EngineChannels::open(*t.app.engine);
    }
    PlaySession& p() { return t.state().play; }
    void play(const char* uci) {
        const std::optional<chess::Move> m = p().game.board.parse_uci(uci);
        ASSERT_TRUE(m) << uci;
        lesson_move(t.app, *m);
    }
    // The lesson at its second step, 1.e4 c5 2.Nf3 on the board, the engine's answers all in.
    void at_second_step() {
        ASSERT_TRUE(start_lesson(t.app, "sicilienne_courte.json"));
        play("c7c5");
        t.finish_slides();
        ASSERT_EQ(p().game.board.move_stack().size(), 2u);
        ASSERT_TRUE(t.settle_engine());
    }

    PlayApp t{STATE_MENU};
};

}  // namespace

TEST_F(LineAlternatives, AMoveWithinThreeTenthsOfAPawnIsAGoodMoveTooAndTheLadderStaysPut) {
    struct Case {
        int knight_cp;  // White's score after 2...Nc6
        bool good;
    };
    // −0.60 and −0.70 for Black against the line's −0.40: within 0.30; −0.75 is beyond.
    for (const Case& c : {Case{60, true}, Case{70, true}, Case{75, false}, Case{-200, true}}) {
        SCOPED_TRACE(c.knight_cp);
        use_engine(c.knight_cp);
        at_second_step();
        const std::string fen = p().game.board.fen();
        play("b8c6");
        // Refused as any wrong move while the engine is asked; the sidebar says so.
        EXPECT_EQ(p().message, EXAMINED);
        EXPECT_EQ(p().game.board.fen(), fen);
        EXPECT_FALSE(p().animating_move);
        ASSERT_TRUE(p().engine.alternative);
        ASSERT_TRUE(t.settle_engine());
        EXPECT_FALSE(p().engine.alternative);
        EXPECT_EQ(p().game.board.fen(), fen);
        EXPECT_EQ(t.app.lesson_runner->step_index(), 1u);
        if (c.good) {
            EXPECT_EQ(p().message, GOOD);
            EXPECT_EQ(p().ladder.rung, teaching::Rung::NONE);
        } else {
            EXPECT_EQ(p().message, OWN_TEXT);
            EXPECT_EQ(p().ladder.rung, teaching::Rung::OWN_TEXT);
        }
        // A move that loses more climbs the ladder from where it stood.
        play("a7a6");
        ASSERT_TRUE(t.settle_engine());
        EXPECT_EQ(p().ladder.rung, c.good ? teaching::Rung::OWN_TEXT : teaching::Rung::PIECE);
        EXPECT_EQ(p().message.starts_with("Regardez"), !c.good) << p().message;
    }
}

TEST_F(LineAlternatives, WithoutAnEngineTheLadderAnswersAtOnce) {
    ASSERT_FALSE(t.app.engine);
    at_second_step();
    play("b8c6");
    EXPECT_EQ(p().message, OWN_TEXT);
    EXPECT_EQ(p().ladder.rung, teaching::Rung::OWN_TEXT);
    EXPECT_FALSE(p().engine.alternative);
}

// The right move played while the verdict is awaited, or the step taken back: the verdict that
// comes later changes nothing.
TEST_F(LineAlternatives, AVerdictForAStepLeftBehindIsDropped) {
    use_engine(60);
    at_second_step();
    play("b8c6");
    ASSERT_TRUE(p().engine.alternative);
    play("d7d6");
    EXPECT_EQ(p().message, "Le pion d6.");
    EXPECT_FALSE(p().engine.alternative);
    ASSERT_TRUE(t.settle_engine());
    t.finish_slides();
    EXPECT_EQ(p().message, "Le pion d6.");
    EXPECT_EQ(t.app.lesson_runner->step_index(), 2u);

    // "Annuler" while awaited: the step goes back, and the verdict is for nothing.
    play("b8c6");
    ASSERT_TRUE(p().engine.alternative);
    ASSERT_TRUE(undo_opening_step(t.app));
    EXPECT_FALSE(p().engine.alternative);
    ASSERT_TRUE(t.settle_engine());
    EXPECT_EQ(p().message, "Coup annulé. À vous\u202F!");
    EXPECT_EQ(p().ladder.rung, teaching::Rung::NONE);
    EXPECT_EQ(t.app.lesson_runner->step_index(), 1u);

    // An answer that comes for another step than the runner's is dropped as well.
    play("b8c6");
    ASSERT_TRUE(p().engine.alternative);
    p().engine.alternative->step = 2;
    ASSERT_TRUE(t.settle_engine());
    EXPECT_FALSE(p().engine.alternative);
    EXPECT_EQ(p().message, EXAMINED);
    EXPECT_EQ(p().ladder.rung, teaching::Rung::NONE);
}

// Scores from either side, mates outweighing any material and a nearer mate a farther one.
TEST(LineAlternativeScores, AreReadFromThePlayersSide) {
    EXPECT_EQ(score_for(0.5, chess::WHITE), 0.5);
    EXPECT_EQ(score_for(0.5, chess::BLACK), -0.5);
    EXPECT_FALSE(score_for(std::monostate{}, chess::WHITE));
    struct Case {
        Evaluation played, line;
        chess::Color side;
        bool good;
    };
    const Case CASES[] = {
        {0.1, 0.4, chess::WHITE, true},
        {0.05, 0.4, chess::WHITE, false},
        {-0.1, -0.4, chess::BLACK, true},
        {2.0, 0.4, chess::WHITE, true},                       // better than the line's
        {Mate{true, 3}, 5.0, chess::WHITE, true},             // a mate for the player
        {Mate{true, 5}, Mate{true, 2}, chess::WHITE, false},  // a slower mate than the line's
        {9.0, Mate{false, 4}, chess::BLACK, false},           // the line mates for Black
        {std::monostate{}, 0.4, chess::WHITE, false},         // no engine
    };
    for (const Case& c : CASES)
        EXPECT_EQ(is_good_alternative(c.played, c.line, c.side), c.good)
            << evaluation_text(c.played) << " against " << evaluation_text(c.line);
}
