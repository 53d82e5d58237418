// The engine's answers in the play session: an answer for a position no longer on the board is
// dropped, leaving a game mid-search leaves nothing behind, the board takes no move while the
// engine's reply is awaited; and the slide and blink last the same time at any frame rate.
#include "shell/engine_play.hpp"

#include <gtest/gtest.h>

#include "chess/french.hpp"
#include "shell/app.hpp"
#include "shell/free_play.hpp"
#include "shell/router.hpp"
#include "shell/screens/play_screen.hpp"
#include "support/board_shot.hpp"
#include "support/play_app.hpp"

using namespace shell;
using namespace std::chrono;

namespace {

chess::Move move_named(const chess::Position& board, const char* uci) {
    const std::optional<chess::Move> m = board.parse_uci(uci);
    EXPECT_TRUE(m) << uci;
    return m.value_or(chess::Move{});
}

engine::EngineAnswer best_move_answer(std::uint64_t id, const chess::Position& position, const char* uci) {
    engine::EngineAnswer answer;
    answer.id = id;
    answer.ask = engine::Ask::BEST_MOVE;
    answer.position = position;
    answer.move = move_named(position, uci);
    return answer;
}

// Simulated seconds until the slide started now has ended, at `fps` frames a second.
double slide_seconds(PlayApp& t, double fps) {
    t.set_position(chess::STARTING_FEN);
    play_sliding(t.state().play, move_named(t.state().play.game.board, "e2e4"));
    double seconds = 0;
    while (t.state().play.animating() && seconds < 2) {
        update_play_screen(t.app, 1 / fps);
        seconds += 1 / fps;
    }
    return seconds;
}

}  // namespace

TEST(EnginePlay, AnAnswerIsTakenOnlyForThePositionItWasAskedFor) {
    PlayApp t(STATE_FREE);
    t.set_position(chess::STARTING_FEN);
    PlaySession& p = t.state().play;
    const chess::Position asked = p.game.board;
    p.engine.reply = EngineWaits::Reply::FREE_MOVE;
    p.engine.reply_id = 7;

    // The position changed meanwhile (a move taken back, another game): the answer is dropped.
    p.game.board.push(move_named(p.game.board, "d2d4"));
    EXPECT_FALSE(apply_engine_answer(t.app, best_move_answer(7, asked, "e2e4")));
    EXPECT_EQ(p.game.board.move_stack().size(), 1u);
    EXPECT_TRUE(p.engine.awaiting_reply());

    // An answer nobody waits for, though for the board's position, is dropped too.
    p.game.board.pop();
    EXPECT_FALSE(apply_engine_answer(t.app, best_move_answer(6, asked, "e2e4")));
    EXPECT_TRUE(p.game.board.move_stack().empty());

    // The awaited answer for the position on the board is played, and says so.
    EXPECT_TRUE(apply_engine_answer(t.app, best_move_answer(7, asked, "e2e4")));
    EXPECT_FALSE(p.engine.awaiting_reply());
    EXPECT_EQ(p.animating_move, move_named(asked, "e2e4"));
    EXPECT_EQ(p.message, "L'IA a joué 1.e4");

    // The same position reached by other moves is another position: the answer is dropped.
    chess::Position transposed = chess::Position::from_fen(chess::STARTING_FEN);
    p.engine.best_move_id = 9;
    EXPECT_FALSE(apply_engine_answer(t.app, best_move_answer(9, transposed, "e2e4")));
    EXPECT_FALSE(p.best_move);
}

TEST(EnginePlay, AReplyThatComesWhileTheMoveSlidesFollowsIt) {
    PlayApp t(STATE_FREE);
    t.set_position(chess::STARTING_FEN);
    PlaySession& p = t.state().play;
    play_sliding(p, move_named(p.game.board, "e2e4"));
    p.engine.reply = EngineWaits::Reply::FREE_MOVE;
    p.engine.reply_id = 3;
    ASSERT_TRUE(apply_engine_answer(t.app, best_move_answer(3, p.game.board, "c7c5")));
    EXPECT_EQ(p.animating_move, move_named(chess::Position::from_fen(chess::STARTING_FEN), "e2e4"));
    EXPECT_EQ(p.pending_auto_move, "c7c5");
    t.step(13);
    EXPECT_EQ(p.animating_move->uci(), "c7c5");
    EXPECT_EQ(p.last_move->uci(), "c7c5");
}

TEST(EnginePlay, TheBoardTakesNoMoveWhileTheReplyIsAwaitedButTheButtonsWork) {
    PlayApp t(STATE_FREE);
    t.set_position(chess::STARTING_FEN);
    PlaySession& p = t.state().play;
    p.game.board.push(move_named(p.game.board, "e2e4"));
    p.engine.reply = EngineWaits::Reply::FREE_MOVE;
    p.engine.reply_id = 1;
    t.click_square("e7");
    EXPECT_FALSE(p.selected_square);
    // "Indice" and "Règles" still answer; "RETOUR" comes back to the same game.
    const std::vector<ButtonHit> buttons = play_screen_layout(t.app);
    t.click(buttons[1].rect.x + 5, buttons[1].rect.y + 5);
    EXPECT_TRUE(p.hint_mode);
    t.click(buttons[2].rect.x + 5, buttons[2].rect.y + 5);
    EXPECT_EQ(t.current(), STATE_RULES);
    t.click(450, 600);
    EXPECT_EQ(t.current(), STATE_FREE);
    EXPECT_TRUE(p.engine.awaiting_reply());
    EXPECT_EQ(p.game.board.move_stack().size(), 1u);
}

TEST(EnginePlay, LeavingAGameInTheMiddleOfASearchLeavesNoAnswerBehind) {
    // With the coach on, only its own evaluations of the game's positions come back: they are
    // notes on the game, which stays to be resumed, and play no move.
    for (const bool coach : {false, true}) {
        SCOPED_TRACE(coach ? "coach on" : "coach off");
        OffscreenApp t(std::string(coach ? "{}" : R"({"coach": false})"));
        ASSERT_TRUE(t.settle_engine());
        ASSERT_EQ(t.app.engine->has_engine(), true);
        t.show(STATE_FREE);
        start_new_free_game(t.app);
        PlaySession& p = t.state().play;
        free_move(t.app, move_named(p.game.board, "e2e4"));
        ASSERT_TRUE(p.engine.awaiting_reply());
        t.step(14);  // presses wait for the slide's end, the engine's half second does not
        ASSERT_TRUE(p.engine.awaiting_reply());
        t.click(20, 20);  // "< Menu"
        EXPECT_EQ(t.current(), STATE_MENU);
        EXPECT_FALSE(p.engine.awaiting_reply());
        // Long past the search's half second: no move came back, nothing was played.
        std::vector<engine::EngineAnswer> answers;
        const auto deadline = steady_clock::now() + milliseconds(3000);
        while (steady_clock::now() < deadline && !t.app.engine->idle()) {
            t.app.engine->wait_for_answers(milliseconds(200));
            for (engine::EngineChannel* channel : {&t.app.channels.play, &t.app.channels.coach,
                                                   &t.app.channels.alternative, &t.app.channels.review})
                for (engine::EngineAnswer& a : channel->take()) answers.push_back(std::move(a));
        }
        EXPECT_TRUE(t.app.engine->idle());
        EXPECT_EQ(answers.empty(), !coach);
        for (const engine::EngineAnswer& a : answers) {
            EXPECT_TRUE(a.background);
            // The coach's looks at the game's positions: on one line, or on two before the
            // player's move when its "!" depends on them.
            EXPECT_TRUE(a.ask == engine::Ask::EVALUATION || a.ask == engine::Ask::TWO_BEST) << int(a.ask);
            EXPECT_LE(a.position.move_stack().size(), 1u);
        }
        EXPECT_EQ(p.game.board.move_stack().size(), 1u);
    }
}

TEST(EnginePlay, TheReplyComesLaterAndTheBarFollowsThePositionThatSettled) {
    OffscreenApp t;
    ASSERT_TRUE(t.settle_engine());
    t.show(STATE_FREE);
    start_new_free_game(t.app);
    PlaySession& p = t.state().play;
    free_move(t.app, move_named(p.game.board, "e2e4"));
    EXPECT_EQ(p.game.board.move_stack().size(), 1u) << "the reply is not there at once";
    EXPECT_EQ(p.message, "Coup joué\u202F! Attente de l'IA…");
    ASSERT_TRUE(t.settle_engine());
    ASSERT_EQ(p.game.board.move_stack().size(), 2u);
    chess::Position after_e4 = chess::Position::from_fen(chess::STARTING_FEN);
    after_e4.push(p.game.board.move_stack()[0]);
    EXPECT_EQ(p.message, "L'IA a joué " + chess::numbered_french(after_e4, p.game.board.move_stack()[1]));
    EXPECT_EQ(p.message.rfind("L'IA a joué 1...", 0), 0u);
    // The evaluation and the best move were then asked for the position after the reply.
    ASSERT_TRUE(p.engine.analysed);
    EXPECT_TRUE(same_position(*p.engine.analysed, p.game.board));
    EXPECT_TRUE(std::holds_alternative<double>(p.evaluation));
    ASSERT_TRUE(p.best_move);
    EXPECT_TRUE(p.game.board.is_legal(*p.best_move));
}

TEST(EnginePlay, TheSlideAndTheBlinkLastAsLongAtAnyFrameRate) {
    PlayApp t(STATE_FREE);
    // 1 / (0.08 × 60) s: 0.208 s, within one frame of the rate.
    for (double fps : {30.0, 60.0, 144.0, 500.0}) {
        SCOPED_TRACE(fps);
        EXPECT_NEAR(slide_seconds(t, fps), 1 / 4.8, 1 / fps + 1e-9);
    }
    for (double fps : {30.0, 60.0, 144.0}) {
        SCOPED_TRACE(fps);
        PlaySession& p = t.state().play;
        p.blink_timer = 60;
        p.blink_square = square_named("e4");
        double seconds = 0;
        while (p.blink_timer > 0 && seconds < 3) {
            update_play_screen(t.app, 1 / fps);
            seconds += 1 / fps;
        }
        EXPECT_NEAR(seconds, 1.0, 1 / fps + 1e-9);
    }
}

TEST(EnginePlay, NothingIsDrawnWhenNothingChanged) {
    PlayApp t(STATE_FREE);
    t.set_position(chess::STARTING_FEN);
    t.frame();
    SDL_Surface* screen = t.screen();
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 0, 255));
    // A pointer that moves over the board with nothing dragged changes nothing on screen.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 300;
    motion.motion.y = 300;
    SDL_PushEvent(&motion);
    run_frame(t.app);
    EXPECT_EQ(t.pixel(300, 300), (Rgb{255, 0, 255}));
    // A click does.
    t.click_square("e2");
    EXPECT_NE(t.pixel(300, 300), (Rgb{255, 0, 255}));
}
