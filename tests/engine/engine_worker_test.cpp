// The worker's scheduling against a scripted engine: the order of requests and skill levels, the
// priorities, each channel's cancel and end, and quit. No test sleeps: a search is held at the
// script's gate until the test lets it go, and a stop requested by the worker frees it at once.
#include "engine/engine_worker.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "support/scripted_analyzer.hpp"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Five positions told apart by their FEN: the white pawn on another file in each.
const chess::Position P = chess::Position::from_fen("4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
const chess::Position Q = chess::Position::from_fen("4k3/8/8/8/8/8/3P4/4K3 w - - 0 1");
const chess::Position R = chess::Position::from_fen("4k3/8/8/8/8/8/2P5/4K3 w - - 0 1");
const chess::Position S = chess::Position::from_fen("4k3/8/8/8/8/8/1P6/4K3 w - - 0 1");
const chess::Position T = chess::Position::from_fen("4k3/8/8/8/8/8/P7/4K3 w - - 0 1");

// A scripted engine and the worker that drives it, with the wakes it gave.
struct Rig {
    std::shared_ptr<AnalyzerScript> script = std::make_shared<AnalyzerScript>();
    std::atomic<int> wakes{0};
    EngineWorker worker{AnalyzerScript::factory(script), [this] { ++wakes; }};

    Rig() {
        // Each position its own evaluation, main line and second-best evaluation, so that an
        // answer shows which search it came from.
        double pawns = 1.0;
        for (const chess::Position& position : {P, Q, R, S, T}) {
            const chess::Move first = position.legal_moves()[0];
            script->answer(position, {{pawns, first, -pawns}, first});
            pawns += 1.0;
        }
    }

    // Takes every channel's answers as they come, until `total` have come in all; each channel's
    // answers in their own list, in the order of `channels`.
    std::vector<std::vector<EngineAnswer>> take(std::initializer_list<EngineChannel*> channels,
                                                size_t total) {
        std::vector<std::vector<EngineAnswer>> taken(channels.size());
        size_t count = 0;
        const auto deadline = std::chrono::steady_clock::now() + AnalyzerScript::PATIENCE;
        for (;;) {
            auto list = taken.begin();
            for (EngineChannel* channel : channels) {
                for (EngineAnswer& answer : channel->take()) {
                    list->push_back(std::move(answer));
                    ++count;
                }
                ++list;
            }
            // Idle with answers missing: they will never come.
            if (count >= total || worker.idle() || std::chrono::steady_clock::now() > deadline) return taken;
            worker.wait_for_answers(100ms);
        }
    }
};

// What each call was, as "ANALYSIS <fen> lines", "BEST_MOVE <fen>", "SKILL n", "QUIT", with
// " stopped" for a search cut short: one text to compare.
std::vector<std::string> described(const std::vector<AnalyzerCall>& calls) {
    std::vector<std::string> texts;
    for (const AnalyzerCall& call : calls) {
        std::string text;
        switch (call.kind) {
            case AnalyzerCall::SKILL:
                text = "SKILL " + std::to_string(call.level);
                break;
            case AnalyzerCall::ANALYSIS:
                text = "ANALYSIS " + call.fen + " " + std::to_string(call.lines);
                break;
            case AnalyzerCall::BEST_MOVE:
                text = "BEST_MOVE " + call.fen;
                break;
            case AnalyzerCall::QUIT:
                text = "QUIT";
                break;
        }
        if (call.stopped) text += " stopped";
        texts.push_back(text);
    }
    return texts;
}

std::string analysis(const chess::Position& position, int lines = 1, bool stopped = false) {
    return "ANALYSIS " + position.fen() + " " + std::to_string(lines) + (stopped ? " stopped" : "");
}

std::vector<std::uint64_t> ids(const std::vector<EngineAnswer>& answers) {
    std::vector<std::uint64_t> result;
    for (const EngineAnswer& answer : answers) result.push_back(answer.id);
    return result;
}

}  // namespace

TEST(EngineWorkerScheduling, RequestsAreAnsweredInTheOrderAskedEachWithWhatItsSearchFound) {
    Rig rig;
    EngineChannel channel = rig.worker.open_channel();
    // The first search held until everything is queued: the order is the queue's alone.
    rig.script->hold(P);
    const std::uint64_t first = channel.ask(Ask::EVALUATION, P);
    ASSERT_TRUE(rig.script->wait_for_calls(1));
    const std::uint64_t best = channel.ask(Ask::BEST_MOVE, Q);
    const std::uint64_t two = channel.ask(Ask::TWO_BEST, R);
    const std::uint64_t timed = channel.ask(Ask::EVALUATION, S, 1.5);
    rig.script->release(P);

    const std::vector<EngineAnswer> got = rig.take({&channel}, 4)[0];
    ASSERT_EQ(ids(got), (std::vector<std::uint64_t>{first, best, two, timed}));
    EXPECT_EQ(got[0].position.fen(), P.fen());
    EXPECT_EQ(got[0].ask, Ask::EVALUATION);
    EXPECT_EQ(got[0].evaluation, Evaluation(1.0));
    EXPECT_EQ(got[0].move, P.legal_moves()[0]);
    EXPECT_EQ(got[0].second, Evaluation(-1.0));  // whatever the analyzer gave, passed on
    EXPECT_EQ(got[1].ask, Ask::BEST_MOVE);
    EXPECT_EQ(got[1].move, Q.legal_moves()[0]);
    EXPECT_EQ(got[1].evaluation, Evaluation{});  // a move is asked, not an evaluation
    EXPECT_EQ(got[2].ask, Ask::TWO_BEST);
    EXPECT_EQ(got[2].evaluation, Evaluation(3.0));
    EXPECT_EQ(got[2].second, Evaluation(-3.0));
    EXPECT_EQ(got[3].position.fen(), S.fen());
    for (const EngineAnswer& answer : got) EXPECT_FALSE(answer.background);

    // Each search with its lines and its time: 0.1 s, 0.5 s and 0.2 s unless another is given.
    const std::vector<AnalyzerCall> calls = rig.script->calls();
    EXPECT_EQ(described(calls),
              (std::vector<std::string>{analysis(P), "BEST_MOVE " + Q.fen(), analysis(R, 2), analysis(S)}));
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_DOUBLE_EQ(calls[0].limit_seconds, 0.1);
    EXPECT_DOUBLE_EQ(calls[1].limit_seconds, 0.5);
    EXPECT_DOUBLE_EQ(calls[2].limit_seconds, 0.2);
    EXPECT_DOUBLE_EQ(calls[3].limit_seconds, 1.5);
    EXPECT_TRUE(channel.take().empty());
    // One wake for each answer (all given once the thread has ended).
    rig.worker.quit();
    EXPECT_EQ(rig.wakes.load(), 4);
}

TEST(EngineWorkerScheduling, OnlyAnUrgentRequestStopsABackgroundSearchWhichThenRunsAgainAndAnswers) {
    struct Case {
        Priority priority;  // of the request asked while the background search runs
        std::vector<std::string> calls;
    };
    const Case CASES[] = {
        {Priority::NORMAL, {analysis(P), analysis(Q)}},
        {Priority::URGENT, {analysis(P, 1, true), analysis(Q), analysis(P)}},
        {Priority::BACKGROUND, {analysis(P), analysis(Q)}},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(int(c.priority));
        Rig rig;
        EngineChannel coach = rig.worker.open_channel();
        EngineChannel play = rig.worker.open_channel();
        rig.script->hold(P);
        const std::uint64_t background = coach.ask(Ask::EVALUATION, P, Priority::BACKGROUND);
        ASSERT_TRUE(rig.script->wait_for_calls(1));
        const std::uint64_t other = play.ask(Ask::EVALUATION, Q, c.priority);
        // Let go only now: a search that was to give way has been told to already.
        rig.script->release(P);

        const auto got = rig.take({&coach, &play}, 2);
        EXPECT_EQ(described(rig.script->calls()), c.calls);
        ASSERT_EQ(ids(got[0]), std::vector<std::uint64_t>{background});
        ASSERT_EQ(ids(got[1]), std::vector<std::uint64_t>{other});
        EXPECT_TRUE(got[0][0].background);
        // The stopped search's answer was dropped; its second run answered.
        EXPECT_EQ(got[0][0].evaluation, Evaluation(1.0));
    }
}

TEST(EngineWorkerScheduling, CancellingAChannelLeavesTheOtherChannelsRequestsAndAnswersAlone) {
    Rig rig;
    EngineChannel lesson = rig.worker.open_channel();
    EngineChannel review = rig.worker.open_channel();
    lesson.ask(Ask::EVALUATION, T);
    const std::uint64_t waiting = review.ask(Ask::EVALUATION, Q);
    rig.script->hold(P);
    lesson.ask(Ask::EVALUATION, P);
    // P's search at its gate: the two before it are answered and wait to be taken.
    ASSERT_TRUE(rig.script->wait_for_calls(3));
    lesson.ask(Ask::EVALUATION, S, Priority::BACKGROUND);
    const std::uint64_t queued = review.ask(Ask::TWO_BEST, R);
    const std::uint64_t background = review.ask(Ask::EVALUATION, S, Priority::BACKGROUND);

    lesson.cancel();

    const auto got = rig.take({&lesson, &review}, 3);
    EXPECT_TRUE(got[0].empty());
    EXPECT_EQ(ids(got[1]), (std::vector<std::uint64_t>{waiting, queued, background}));
    // The held search was stopped; the lesson's background request never ran.
    EXPECT_EQ(described(rig.script->calls()),
              (std::vector<std::string>{analysis(T), analysis(Q), analysis(P, 1, true), analysis(R, 2),
                                        analysis(S)}));
    EXPECT_TRUE(rig.worker.idle());
}

TEST(EngineWorkerScheduling, AChannelThatEndsTakesItsBackgroundWorkWithIt) {
    Rig rig;
    EngineChannel review = rig.worker.open_channel();
    auto coach = std::make_unique<EngineChannel>(rig.worker.open_channel());
    rig.script->hold(P);
    coach->ask(Ask::EVALUATION, P, Priority::BACKGROUND);
    coach->ask(Ask::TWO_BEST, Q, Priority::BACKGROUND);
    coach->ask(Ask::EVALUATION, R, Priority::BACKGROUND);
    ASSERT_TRUE(rig.script->wait_for_calls(1));

    coach.reset();
    // Asked after them, in the background too: it would run after them had they stayed.
    const std::uint64_t after_them = review.ask(Ask::EVALUATION, S, Priority::BACKGROUND);

    EXPECT_EQ(ids(rig.take({&review}, 1)[0]), std::vector<std::uint64_t>{after_them});
    EXPECT_EQ(described(rig.script->calls()), (std::vector<std::string>{analysis(P, 1, true), analysis(S)}));
    EXPECT_TRUE(rig.worker.idle());
}

TEST(EngineWorkerScheduling, QuitStopsAHeldSearchAndNoAnswerComesAfterIt) {
    Rig rig;
    EngineChannel channel = rig.worker.open_channel();
    channel.ask(Ask::BEST_MOVE, Q);
    rig.script->hold(P);
    channel.ask(Ask::EVALUATION, P, Priority::BACKGROUND);
    ASSERT_TRUE(rig.script->wait_for_calls(2));
    channel.ask(Ask::EVALUATION, R);
    // Q answered (not taken), P held, R queued.

    rig.worker.quit();  // returns: the held search honoured its stop

    EXPECT_EQ(described(rig.script->calls()),
              (std::vector<std::string>{"BEST_MOVE " + Q.fen(), analysis(P, 1, true), "QUIT"}));
    EXPECT_TRUE(channel.take().empty());
    // The channel outlives its worker's thread: asking queues nothing, and nothing ever answers.
    EXPECT_EQ(channel.ask(Ask::EVALUATION, S), 0u);
    rig.worker.set_skill_level(3);
    channel.cancel();
    EXPECT_TRUE(channel.take().empty());
    EXPECT_EQ(rig.script->calls().size(), 3u);
}

TEST(EngineWorkerScheduling, AChannelMayOutliveItsWorker) {
    auto script = std::make_shared<AnalyzerScript>();
    auto worker = std::make_unique<EngineWorker>(AnalyzerScript::factory(script));
    EngineChannel channel = worker->open_channel();
    EngineChannel moved_from = worker->open_channel();
    EngineChannel other = std::move(moved_from);
    script->hold(P);
    channel.ask(Ask::EVALUATION, P);
    ASSERT_TRUE(script->wait_for_calls(1));
    worker.reset();
    EXPECT_EQ(channel.ask(Ask::EVALUATION, Q), 0u);
    EXPECT_TRUE(channel.take().empty());
    EXPECT_EQ(moved_from.ask(Ask::EVALUATION, Q), 0u);  // a channel to no worker
    EXPECT_TRUE(other.take().empty());
    EXPECT_EQ(described(script->calls()), (std::vector<std::string>{analysis(P, 1, true), "QUIT"}));
}

TEST(EngineWorkerScheduling, SkillLevelsApplyInOrderBeforeTheSearchesAskedAfterThem) {
    Rig rig;
    EngineChannel play = rig.worker.open_channel();
    EngineChannel coach = rig.worker.open_channel();
    rig.script->hold(P);
    play.ask(Ask::BEST_MOVE, P);
    ASSERT_TRUE(rig.script->wait_for_calls(1));
    coach.ask(Ask::EVALUATION, Q, Priority::BACKGROUND);
    rig.worker.set_skill_level(3);
    play.ask(Ask::BEST_MOVE, R);
    rig.worker.set_skill_level(17);
    coach.ask(Ask::EVALUATION, S, Priority::BACKGROUND);
    rig.script->release(P);

    rig.take({&play, &coach}, 4);
    // A background request asked before a level runs at it too: it waits behind every other job.
    EXPECT_EQ(described(rig.script->calls()),
              (std::vector<std::string>{"BEST_MOVE " + P.fen(), "SKILL 3", "BEST_MOVE " + R.fen(), "SKILL 17",
                                        analysis(Q), analysis(S)}));
}
