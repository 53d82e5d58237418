// Each consumer of the engine asks on its own channel, here against a scripted engine whose
// searches the test holds: a new game drops the coach's requests, background ones included, and
// leaves the review's alone; dropping the play session's requests leaves the coach's alone; the
// review drops its analysis when it opens another game and when it closes.
#include <gtest/gtest.h>

#include "shell/app.hpp"
#include "shell/coach_play.hpp"
#include "shell/engine_play.hpp"
#include "shell/review.hpp"
#include "support/play_app.hpp"
#include "support/scripted_analyzer.hpp"

using namespace shell;

namespace {

const chess::Position START;
// Positions no consumer asks about of itself, asked on a channel directly.
const chess::Position OTHER = chess::Position::from_fen("4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
const chess::Position ANOTHER = chess::Position::from_fen("4k3/8/8/8/8/8/3P4/4K3 w - - 0 1");

std::string analysis(const chess::Position& position, bool stopped = false) {
    return "ANALYSIS " + position.fen() + (stopped ? " stopped" : "");
}

std::vector<std::string> searches(const std::vector<AnalyzerCall>& calls) {
    std::vector<std::string> texts;
    for (const AnalyzerCall& call : calls) {
        if (call.kind != AnalyzerCall::ANALYSIS && call.kind != AnalyzerCall::BEST_MOVE) continue;
        texts.push_back((call.kind == AnalyzerCall::ANALYSIS ? "ANALYSIS " : "BEST_MOVE ") + call.fen +
                        (call.stopped ? " stopped" : ""));
    }
    return texts;
}

class ShellChannels : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(t.started);
        t.app.engine = std::make_unique<engine::EngineWorker>(AnalyzerScript::factory(script));
        t.app.channels = EngineChannels::open(*t.app.engine);
        t.set_position(chess::STARTING_FEN);
    }

    // The answers of `channel` once some have come (none when the engine goes idle first).
    std::vector<engine::EngineAnswer> answers_of(engine::EngineChannel& channel) {
        const auto deadline = std::chrono::steady_clock::now() + AnalyzerScript::PATIENCE;
        for (;;) {
            std::vector<engine::EngineAnswer> got = channel.take();
            if (!got.empty() || t.app.engine->idle() || std::chrono::steady_clock::now() > deadline)
                return got;
            t.app.engine->wait_for_answers(std::chrono::milliseconds(100));
        }
    }

    std::shared_ptr<AnalyzerScript> script = std::make_shared<AnalyzerScript>();
    PlayApp t{STATE_FREE};
};

}  // namespace

TEST_F(ShellChannels, ANewGameDropsTheCoachsRequestsAndLeavesTheReviewsAlone) {
    chess::Position& board = t.state().play.game.board;
    board.push(*board.parse_uci("e2e4"));
    const chess::Position after_e4 = board;
    script->hold(after_e4);
    // The coach asks, in the background, about the position after the player's move and the one
    // before it.
    coach_after_player_move(t.app);
    ASSERT_EQ(t.state().play.coach.asked.size(), 2u);
    ASSERT_TRUE(script->wait_for_calls(1));
    const std::uint64_t review =
        t.app.channels.review.ask(engine::Ask::EVALUATION, OTHER, engine::Priority::BACKGROUND);

    coach_new_game(t.app);

    const std::vector<engine::EngineAnswer> got = answers_of(t.app.channels.review);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].id, review);
    // The coach's search in progress was stopped, and its other request never ran.
    EXPECT_EQ(searches(script->calls()),
              (std::vector<std::string>{analysis(after_e4, true), analysis(OTHER)}));
    EXPECT_TRUE(t.app.channels.coach.take().empty());
    EXPECT_TRUE(t.app.engine->idle());
}

TEST_F(ShellChannels, DroppingThePlaySessionsRequestsLeavesTheCoachsAlone) {
    chess::Position& board = t.state().play.game.board;
    board.push(*board.parse_uci("e2e4"));
    script->hold(board);
    ASSERT_TRUE(ask_reply(t.app, EngineWaits::Reply::FREE_MOVE));
    ASSERT_TRUE(script->wait_for_calls(1));
    const std::uint64_t coach =
        t.app.channels.coach.ask(engine::Ask::EVALUATION, OTHER, engine::Priority::BACKGROUND);

    drop_engine_requests(t.app);

    const std::vector<engine::EngineAnswer> got = answers_of(t.app.channels.coach);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].id, coach);
    EXPECT_EQ(searches(script->calls()),
              (std::vector<std::string>{"BEST_MOVE " + board.fen() + " stopped", analysis(OTHER)}));
    EXPECT_TRUE(t.app.channels.play.take().empty());
    EXPECT_FALSE(t.state().play.engine.awaiting_reply());
}

TEST_F(ShellChannels, TheReviewDropsItsAnalysisWhenItOpensAnotherGameAndWhenItCloses) {
    coach::GameRecord first;
    first.moves = {*START.parse_uci("e2e4")};
    coach::GameRecord second;
    second.start_fen = OTHER.fen();
    script->hold(START);
    script->hold(OTHER);

    open_review(t.app, first);
    update_review(t.app, 0);  // asks for the first position without an evaluation: the start
    ASSERT_TRUE(script->wait_for_calls(1));
    open_review(t.app, second);
    update_review(t.app, 0);
    ASSERT_TRUE(script->wait_for_calls(2));
    close_review(t.app);

    // The engine goes on with other work; nothing of the review's is left to run or to take.
    const std::uint64_t play = t.app.channels.play.ask(engine::Ask::EVALUATION, ANOTHER);
    const std::vector<engine::EngineAnswer> got = answers_of(t.app.channels.play);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].id, play);
    const std::vector<std::string> calls = searches(script->calls());
    ASSERT_EQ(calls.size(), 3u);
    // Each game's first search (on one line or two) stopped where it was.
    EXPECT_TRUE(calls[0].starts_with("ANALYSIS " + START.fen()) && calls[0].ends_with(" stopped"))
        << calls[0];
    EXPECT_TRUE(calls[1].starts_with("ANALYSIS " + OTHER.fen()) && calls[1].ends_with(" stopped"))
        << calls[1];
    EXPECT_EQ(calls[2], analysis(ANOTHER));
    EXPECT_TRUE(t.app.channels.review.take().empty());
}
