// The engine on its own thread, with the real Stockfish: answers carry their position and id, a
// cancelled search never answers and the next one is answered in step, quitting in the middle of a
// search ends the engine; without an engine every request is answered as none; a search on the two
// best moves gives the second one's evaluation. Background requests wait behind the others,
// outlive another channel's cancel, and give way to an urgent request. (The scheduling itself is
// tested against a scripted engine in engine_worker_test.cpp.)
#include "engine/engine_worker.hpp"

#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>

#include "engine/stockfish_analyzer.hpp"
#include "support/script.hpp"
#include "support/temp_cwd.hpp"

using namespace engine;
using namespace std::chrono;

namespace {

const chess::Position QUEEN_UP = chess::Position::from_fen("4k3/8/8/8/8/8/PPP5/3QK3 w - - 0 1");

std::unique_ptr<Analyzer> real_engine() {
    return std::make_unique<StockfishAnalyzer>("/usr/games/stockfish",
                                               std::vector<std::string>{"/usr/games/stockfish"}, uci::Timeouts{});
}

// White a queen up: the engine gives White more than five pawns, or a mate.
bool white_wins(const Evaluation& evaluation) {
    if (const double* pawns = std::get_if<double>(&evaluation)) return *pawns > 5.0;
    const Mate* mate = std::get_if<Mate>(&evaluation);
    return mate && mate->white_mates;
}

// Waits until `n` answers have come on `channel` (or the time is up) and gives them.
std::vector<EngineAnswer> answers(EngineWorker& worker, EngineChannel& channel, size_t n,
                                  milliseconds timeout = milliseconds(10000)) {
    std::vector<EngineAnswer> all;
    const auto deadline = steady_clock::now() + timeout;
    while (all.size() < n && steady_clock::now() < deadline) {
        worker.wait_for_answers(milliseconds(50));
        for (EngineAnswer& a : channel.take()) all.push_back(std::move(a));
    }
    return all;
}

}  // namespace

TEST(EngineWorker, AnswersComeWithTheirIdAndPositionAndWakeTheCaller) {
    std::atomic<int> wakes{0};
    EngineWorker worker(real_engine, [&] { ++wakes; });
    EngineChannel channel = worker.open_channel();
    const chess::Position start;
    const std::uint64_t eval = channel.ask(Ask::EVALUATION, QUEEN_UP);
    const std::uint64_t best = channel.ask(Ask::BEST_MOVE, start);
    const std::vector<EngineAnswer> got = answers(worker, channel, 2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(worker.has_engine(), true);
    EXPECT_EQ(got[0].id, eval);
    EXPECT_EQ(got[0].position.fen(), QUEEN_UP.fen());
    EXPECT_TRUE(white_wins(got[0].evaluation)) << evaluation_text(got[0].evaluation);
    EXPECT_EQ(got[1].id, best);
    ASSERT_TRUE(got[1].move);
    EXPECT_TRUE(start.is_legal(*got[1].move));
    // Each answer wakes the caller once (the wake follows the answer, so it may come a moment later).
    for (int i = 0; i < 100 && wakes.load() < 2; ++i) std::this_thread::sleep_for(milliseconds(10));
    EXPECT_EQ(wakes.load(), 2);
}

TEST(EngineWorker, ACancelledSearchNeverAnswersAndTheNextOneIsAnsweredInStep) {
    EngineWorker worker(real_engine);
    EngineChannel channel = worker.open_channel();
    const chess::Position start;
    // A long search, stopped in its middle; the requests queued behind it go too.
    const std::uint64_t long_search = channel.ask(Ask::BEST_MOVE, start, 30.0);
    const std::uint64_t queued = channel.ask(Ask::EVALUATION, start);
    for (int i = 0; i < 200 && !worker.has_engine(); ++i) std::this_thread::sleep_for(milliseconds(50));
    std::this_thread::sleep_for(milliseconds(300));  // well into the search
    const auto cancelled_at = steady_clock::now();
    channel.cancel();
    const std::uint64_t next = channel.ask(Ask::EVALUATION, QUEEN_UP);
    const std::vector<EngineAnswer> got = answers(worker, channel, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].id, next);
    EXPECT_NE(got[0].id, long_search);
    EXPECT_NE(got[0].id, queued);
    // The engine answered the new position, not a late "bestmove" of the stopped search.
    EXPECT_TRUE(white_wins(got[0].evaluation)) << evaluation_text(got[0].evaluation);
    EXPECT_LT(steady_clock::now() - cancelled_at, seconds(10)) << "the 30 s search was stopped";
    EXPECT_TRUE(answers(worker, channel, 1, milliseconds(500)).empty());
}

TEST(EngineWorker, QuitInTheMiddleOfASearchEndsTheEngine) {
    auto worker = std::make_unique<EngineWorker>(real_engine);
    EngineChannel channel = worker->open_channel();
    channel.ask(Ask::BEST_MOVE, chess::Position{}, 30.0);
    for (int i = 0; i < 200 && !worker->has_engine(); ++i) std::this_thread::sleep_for(milliseconds(50));
    ASSERT_EQ(worker->has_engine(), true);
    std::this_thread::sleep_for(milliseconds(300));  // well into the search
    const int pid = worker->engine_pid();
    ASSERT_GT(pid, 0);
    worker->quit();
    EXPECT_NE(::kill(pid, 0), 0) << "the engine process is gone";
    EXPECT_TRUE(channel.take().empty());
}

TEST(EngineWorker, WithoutAnEngineEveryRequestIsAnsweredAsNone) {
    TempCwd folder;
    testing::internal::CaptureStdout();
    EngineWorker worker([] {
        return std::make_unique<StockfishAnalyzer>("absent", std::vector<std::string>{"/nonexistent/stockfish"},
                                                   uci::Timeouts{});
    });
    EngineChannel channel = worker.open_channel();
    channel.ask(Ask::EVALUATION, QUEEN_UP);
    channel.ask(Ask::BEST_MOVE, QUEEN_UP);
    worker.set_skill_level(5);
    const std::vector<EngineAnswer> got = answers(worker, channel, 2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Erreur : Impossible de trouver ou d'initialiser Stockfish.\n");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(worker.has_engine(), false);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(got[0].evaluation));
    EXPECT_FALSE(got[1].move);
}

TEST(EngineWorker, AnEngineThatIgnoresStopIsEndedAndTheNextAnswersAreNone) {
    TempCwd folder;
    // It answers "go" only after ten seconds and never reads "stop".
    const auto script = write_script(folder.path() / "deaf",
                                     uci_stand_in(GOOD_HANDSHAKE, "sleep 10; echo 'bestmove e2e4'"));
    EngineWorker worker([script] {
        uci::Timeouts bounds;
        bounds.reply = milliseconds(300);
        return std::make_unique<StockfishAnalyzer>(script.string(), std::vector<std::string>{script.string()},
                                                   bounds);
    });
    EngineChannel channel = worker.open_channel();
    testing::internal::CaptureStdout();
    channel.ask(Ask::BEST_MOVE, chess::Position{}, 5.0);
    std::this_thread::sleep_for(milliseconds(300));
    channel.cancel();
    const std::uint64_t next = channel.ask(Ask::EVALUATION, QUEEN_UP);
    const std::vector<EngineAnswer> got = answers(worker, channel, 1);
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].id, next);
    // The engine was ended for not answering its stop; the next search fails with its line.
    EXPECT_EQ(got[0].evaluation, Evaluation(0.0));
    EXPECT_NE(printed.find("Erreur d'analyse Stockfish : "), std::string::npos) << printed;
}

TEST(EngineWorker, AnEvaluationComesWithTheMainLinesFirstMoveWhateverTheSkillLevel) {
    EngineWorker worker(real_engine);
    EngineChannel channel = worker.open_channel();
    worker.set_skill_level(0);
    // Mate in one: Ra8#, the engine's main line whatever move a weak level would play.
    const chess::Position mate_in_one = chess::Position::from_fen("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
    channel.ask(Ask::EVALUATION, mate_in_one, 0.3);
    const std::vector<EngineAnswer> got = answers(worker, channel, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].evaluation, Evaluation(Mate{true, 1}));
    ASSERT_TRUE(got[0].move);
    EXPECT_EQ(got[0].move->uci(), "a1a8");
}

TEST(EngineWorker, TwoBestMovesComeWithTheSecondOnesEvaluationWhenThereIsOne) {
    EngineWorker worker(real_engine);
    // 1.e4 e5 2.Cf3 Dh4: Cxh4 wins the queen; any other move leaves the queen on the board.
    const chess::Position queen_to_take =
        chess::Position::from_fen("rnb1kbnr/pppp1ppp/8/4p3/4P2q/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
    // The king in check has one move, Rxg2.
    const chess::Position one_move = chess::Position::from_fen("7k/8/8/8/8/8/6q1/7K w - - 0 1");
    EngineChannel channel = worker.open_channel();
    const std::uint64_t two = channel.ask(Ask::TWO_BEST, queen_to_take);
    channel.ask(Ask::TWO_BEST, one_move);
    const std::uint64_t one_line = channel.ask(Ask::EVALUATION, queen_to_take);
    const std::vector<EngineAnswer> got = answers(worker, channel, 3);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].id, two);
    ASSERT_TRUE(got[0].move);
    EXPECT_EQ(got[0].move->uci(), "f3h4");
    const double* best = std::get_if<double>(&got[0].evaluation);
    const double* second = std::get_if<double>(&got[0].second);
    ASSERT_TRUE(best && second) << evaluation_text(got[0].evaluation) << " "
                                << evaluation_text(got[0].second);
    EXPECT_GT(*best - *second, 2.5);
    EXPECT_EQ(got[1].move, one_move.parse_uci("h1g2"));
    EXPECT_EQ(got[1].second, Evaluation{});
    // A search on one line brings no second evaluation.
    EXPECT_EQ(got[2].id, one_line);
    EXPECT_EQ(got[2].second, Evaluation{});
    EXPECT_EQ(got[2].move, got[0].move);
}

TEST(EngineWorker, BackgroundRequestsWaitBehindTheOthersAndOutliveAnotherChannelsCancel) {
    EngineWorker worker(real_engine);
    EngineChannel play = worker.open_channel();
    EngineChannel coach = worker.open_channel();
    const chess::Position start;
    const std::uint64_t background = coach.ask(Ask::EVALUATION, QUEEN_UP, Priority::BACKGROUND);
    play.ask(Ask::EVALUATION, start);
    play.ask(Ask::BEST_MOVE, start);
    play.cancel();
    const std::uint64_t second = play.ask(Ask::EVALUATION, start);
    const std::vector<EngineAnswer> got = answers(worker, play, 1);
    const std::vector<EngineAnswer> coach_got = answers(worker, coach, 1);
    EXPECT_TRUE(answers(worker, play, 1, milliseconds(500)).empty());
    ASSERT_EQ(got.size(), 1u);
    ASSERT_EQ(coach_got.size(), 1u);
    // The two requests cancelled never answer; the other channel's background one does.
    EXPECT_EQ(got[0].id, second);
    EXPECT_EQ(coach_got[0].id, background);
    EXPECT_TRUE(coach_got[0].background);
    EXPECT_TRUE(white_wins(coach_got[0].evaluation));
}

TEST(EngineWorker, AnUrgentRequestStopsABackgroundSearchWhichRunsAgainAfterIt) {
    EngineWorker worker(real_engine);
    EngineChannel review = worker.open_channel();
    EngineChannel play = worker.open_channel();
    const chess::Position start;
    const std::uint64_t background = review.ask(Ask::EVALUATION, QUEEN_UP, 3.0, Priority::BACKGROUND);
    for (int i = 0; i < 200 && !worker.has_engine(); ++i) std::this_thread::sleep_for(milliseconds(50));
    std::this_thread::sleep_for(milliseconds(300));  // well into the background search
    const auto asked_at = steady_clock::now();
    const std::uint64_t urgent = play.ask(Ask::BEST_MOVE, start, Priority::URGENT);
    std::vector<EngineAnswer> got = answers(worker, play, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].id, urgent);
    // The 0.5 s search did not wait for the 3 s one.
    EXPECT_LT(steady_clock::now() - asked_at, milliseconds(2000));
    got = answers(worker, review, 1, milliseconds(10000));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].id, background);
    EXPECT_TRUE(white_wins(got[0].evaluation));
}
