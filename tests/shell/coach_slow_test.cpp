// The coach with the real Stockfish, through the program's own loop off screen: the queen left to
// a rook is a "Gaffe", the move that lets the rook mate is "Vous laissez un mat", the coach's
// evaluation is asked behind the engine's reply, and the lost game is kept in parties.pgn with
// its notes; a game reviewed without notes is analysed in the background, one position at a time;
// the only move that wins a queen gets its "!", in the game and in the review.
#include <gtest/gtest.h>

#include <algorithm>

#include "coach/pgn.hpp"
#include "shell/coach_play.hpp"
#include "shell/free_play.hpp"
#include "shell/review.hpp"
#include "shell/screens/play_history.hpp"
#include "support/offscreen_app.hpp"

using namespace shell;

namespace {

// White to move, a queen against a rook, Black's king with room, White's without.
const std::string QUEEN_HANG = "6k1/5pp1/7p/r7/8/8/P4PPP/3Q2K1 w - - 0 1";

std::string saved_queen_hang() {
    return R"({"difficulty": 20, "saved_game": {"fen": ")" + QUEEN_HANG + R"(", "start_fen": ")" +
           QUEEN_HANG + R"(", "moves": []}})";
}

// Two clicks on the board, as a player makes a move.
void click_move(OffscreenApp& t, const char* uci) {
    const std::optional<chess::Move> m = t.state().play.game.board.parse_uci(uci);
    ASSERT_TRUE(m) << uci;
    for (chess::Square s : {m->from(), m->to()}) {
        const SDL_Point p = t.app.view->square_centre(10, t.state().BOARD_Y, s);
        t.click(p.x, p.y);
    }
}

// Frames until the engine has answered everything and nothing slides.
void settle(OffscreenApp& t) {
    ASSERT_TRUE(t.settle_engine(std::chrono::milliseconds(20000)));
    for (int i = 0; i < 60 && t.state().play.animating(); ++i) t.step();
    t.step();
}

}  // namespace

TEST(CoachWithTheEngine, AHungQueenIsAGaffeAndTheLostGameIsKeptWithItsNotes) {
    OffscreenApp t(saved_queen_hang(), OffscreenApp::Resources::SOURCE_TREE);
    ASSERT_TRUE(t.settle_engine());
    resume_saved_game(t.app);
    settle(t);
    ASSERT_EQ(t.state().play.message, "Partie reprise\u202F! À vous de jouer.");

    click_move(t, "d1d5");
    // The engine's reply was asked first, the coach's evaluation of the position after the move
    // behind it, in the background.
    const PlaySession& p = t.state().play;
    ASSERT_TRUE(p.engine.awaiting_reply());
    ASSERT_FALSE(p.coach.asked.empty());
    for (const auto& [id, index] : p.coach.asked) EXPECT_GT(id, p.engine.reply_id);
    settle(t);
    ASSERT_EQ(p.game.board.move_stack().size(), 2u);
    EXPECT_EQ(p.game.board.move_stack()[1].uci(), "a5d5");
    const coach::MoveReview* review = latest_player_review(t.app);
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->judgement.verdict, coach::Verdict::BLUNDER);
    EXPECT_EQ(review->reason, "Votre Dame en d5 est en prise");
    ASSERT_EQ(history_lines(t.app).size(), 1u);
    EXPECT_EQ(history_lines(t.app)[0].white, "Dd5??");
    EXPECT_EQ(history_lines(t.app)[0].black, "Txd5");

    click_move(t, "a2a3");
    settle(t);
    ASSERT_TRUE(p.game.board.is_checkmate());
    EXPECT_EQ(p.game.board.move_stack().back().uci(), "d5d1");
    ASSERT_TRUE(p.coach.reviews.size() >= 3 && p.coach.reviews[2]);
    EXPECT_EQ(p.coach.reviews[2]->judgement.verdict, coach::Verdict::ALLOWS_MATE);
    for (int i = 0; i < 10; ++i) t.frame();

    std::string pgn = read_file_bytes(t.folder() / "parties.pgn");
    ASSERT_EQ(coach::list_games(pgn).size(), 1u) << pgn;
    std::replace(pgn.begin(), pgn.end(), '\n', ' ');
    EXPECT_NE(pgn.find("[SetUp \"1\"] [FEN \"" + QUEEN_HANG + "\"]"), std::string::npos) << pgn;
    EXPECT_NE(pgn.find("1. Qd5 $4 {Gaffe. Votre Dame en d5 est en prise. [%eval -"), std::string::npos)
        << pgn;
    EXPECT_NE(pgn.find("2. a3 $4 {Vous laissez un mat."), std::string::npos) << pgn;
    EXPECT_NE(pgn.find("2... Rd1# {[%eval #-0]} 0-1"), std::string::npos) << pgn;
    const std::optional<coach::GameRecord> kept =
        coach::read_game(read_file_bytes(t.folder() / "parties.pgn"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->moves, p.game.board.move_stack());
    EXPECT_EQ(kept->level, 20);
}

TEST(CoachWithTheEngine, AGameWithoutNotesIsAnalysedInTheBackgroundOnePositionAtATime) {
    OffscreenApp t(std::nullopt, OffscreenApp::Resources::SOURCE_TREE);
    ASSERT_TRUE(t.settle_engine());
    coach::GameRecord game;
    chess::Position pos;
    for (const char* m : {"f2f3", "e7e5", "g2g4", "d8h4"}) {
        game.moves.push_back(*pos.parse_uci(m));
        pos.push(game.moves.back());
    }
    game.fit_notes();
    open_review(t.app, game, 0);
    ASSERT_TRUE(review_analysing(t.app));
    // The start, the three positions after: the mate is known without the engine.
    EXPECT_EQ(t.state().review.to_analyse, 4);
    // The progress counts up as the answers come, while frames go on.
    std::vector<int> progress;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (review_analysing(t.app) && std::chrono::steady_clock::now() < deadline) {
        t.frame();
        if (progress.empty() || progress.back() != t.state().review.analysed)
            progress.push_back(t.state().review.analysed);
        t.app.engine->wait_for_answers(std::chrono::milliseconds(20));
    }
    ASSERT_FALSE(review_analysing(t.app));
    EXPECT_EQ(progress, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(t.state().review.analysed, 4);
    const ReviewState& r = t.state().review;
    for (const Evaluation& e : r.game.evaluations) EXPECT_FALSE(std::holds_alternative<std::monostate>(e));
    ASSERT_TRUE(r.reviews[2]);
    EXPECT_EQ(r.reviews[2]->judgement.verdict, coach::Verdict::ALLOWS_MATE);
    EXPECT_TRUE(r.reviews[0]);
    EXPECT_FALSE(r.reviews[1]);  // the engine's side
}

// 1.e4 e5 2.Cf3 Dh4: only 3.Cxh4 wins the queen; the engine's second-best move leaves about +2.
const std::string QUEEN_TO_TAKE = "rnb1kbnr/pppp1ppp/8/4p3/4P2q/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3";

TEST(CoachWithTheEngine, TheOnlyMoveIsMarkedOnceTheEngineHasComparedItsTwoBestMoves) {
    OffscreenApp t(R"({"difficulty": 20, "saved_game": {"fen": ")" + QUEEN_TO_TAKE + R"(", "start_fen": ")" +
                       QUEEN_TO_TAKE + R"(", "moves": []}})",
                   OffscreenApp::Resources::SOURCE_TREE);
    ASSERT_TRUE(t.settle_engine());
    resume_saved_game(t.app);
    settle(t);
    click_move(t, "f3h4");
    settle(t);
    const PlaySession& p = t.state().play;
    ASSERT_GE(p.game.board.move_stack().size(), 2u);
    // The search on two lines gave the engine's second-best move's evaluation, far below.
    ASSERT_EQ(p.coach.best_moves[0], p.game.board.move_stack()[0]);
    const std::optional<double> best = coach::winning_chance(p.coach.evaluations[0], chess::WHITE);
    const std::optional<double> second = coach::winning_chance(p.coach.second_evaluations[0], chess::WHITE);
    ASSERT_TRUE(best && second);
    EXPECT_GE(*best - *second, coach::ONLY_MOVE_GAP);
    EXPECT_EQ(history_lines(t.app)[0].white, "Cxh4!");
}

TEST(CoachWithTheEngine, TheReviewComparesTheTwoBestMovesWhereTheMarkWaitsOnThem) {
    OffscreenApp t(std::nullopt, OffscreenApp::Resources::SOURCE_TREE);
    ASSERT_TRUE(t.settle_engine());
    coach::GameRecord game;
    chess::Position pos;
    for (const char* m : {"e2e4", "e7e5", "g1f3", "d8h4", "f3h4"}) {
        game.moves.push_back(*pos.parse_uci(m));
        pos.push(game.moves.back());
    }
    game.fit_notes();
    open_review(t.app, game, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (review_analysing(t.app) && std::chrono::steady_clock::now() < deadline) {
        t.frame();
        t.app.engine->wait_for_answers(std::chrono::milliseconds(20));
    }
    ASSERT_FALSE(review_analysing(t.app));
    const ReviewState& r = t.state().review;
    ASSERT_TRUE(r.reviews[4]);
    EXPECT_EQ(coach::judgement_mark(r.reviews[4]->judgement), "!");
    // No first move stands out that far from the next: 1.e4 gets no "!" whatever the engine's choice.
    ASSERT_TRUE(r.reviews[0]);
    EXPECT_EQ(coach::judgement_mark(r.reviews[0]->judgement), "");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(r.game.second_evaluations[1])) << "the engine's move";
}
