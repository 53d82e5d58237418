// The coach on the play screen, without an engine (its answers handed in as the engine would give
// them): verdicts made from the notes and shown in the sidebar and the history, notes cut by a move
// taken back, answers for another game dropped, the saved game's history, the end of a game with
// its summary, its two buttons and the game kept in parties.pgn.
#include "shell/coach_play.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "coach/pgn.hpp"
#include "settings/settings_manager.hpp"
#include "shell/free_play.hpp"
#include "shell/player_data.hpp"
#include "shell/screens/play_coach.hpp"
#include "shell/screens/play_history.hpp"
#include "shell/screens/play_screen.hpp"
#include "shell/widgets/eval_graph.hpp"
#include "shell/widgets/widgets.hpp"
#include "support/play_app.hpp"

using namespace shell;

namespace {

// White to move, a queen against a rook: Dd5?? leaves the queen to the rook (Black's king has the
// room that keeps Dd8 from mating).
const std::string QUEEN_HANG = "6k1/5pp1/7p/r7/8/8/P4PPP/3Q2K1 w - - 0 1";

engine::EngineAnswer answer(const chess::Position& position, Evaluation evaluation,
                            std::optional<chess::Move> move = std::nullopt, std::uint64_t id = 0) {
    engine::EngineAnswer a;
    a.id = id;
    a.position = position;
    a.evaluation = evaluation;
    a.move = move;
    return a;
}

// The answer of a search on the engine's two best moves.
engine::EngineAnswer two_best(const chess::Position& position, Evaluation evaluation, chess::Move best,
                              Evaluation second, std::uint64_t id) {
    engine::EngineAnswer a = answer(position, evaluation, best, id);
    a.ask = engine::Ask::TWO_BEST;
    a.second = second;
    return a;
}

chess::Move move_of(const chess::Position& pos, const char* uci) {
    const std::optional<chess::Move> m = pos.parse_uci(uci);
    EXPECT_TRUE(m) << uci << " in " << pos.fen();
    return m.value_or(chess::Move());
}

// Plays `uci` on the board as the engine's or the player's move (no slide).
void play(PlayApp& t, const char* uci) {
    chess::Position& board = t.state().play.game.board;
    board.push(move_of(board, uci));
    t.frame();
}

// The history's lines as read: "1. Dd5?? Txd5".
std::vector<std::string> history_texts(const App& app) {
    std::vector<std::string> out;
    for (const HistoryLine& l : history_lines(app)) {
        std::string text = l.number;
        if (!l.white.empty()) text += " " + l.white;
        if (!l.black.empty()) text += " " + l.black;
        out.push_back(text);
    }
    return out;
}

// How many pixels of `colour` the area holds.
int count_colour(OffscreenApp& t, const SDL_Rect& area, SDL_Color colour) {
    int n = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x) n += t.pixel(x, y) == to_rgb(colour);
    return n;
}

}  // namespace

TEST(CoachPlay, AQueenLeftToARookIsAGaffeInTheSidebarAndTheHistory) {
    PlayApp t;
    t.set_position(QUEEN_HANG);
    t.frame();
    const chess::Position start = t.state().play.game.board;
    coach_note_analysis(t.app, answer(start, 4.5, move_of(start, "h2h3")));
    play(t, "d1d5");
    coach_note_analysis(t.app,
                        answer(t.state().play.game.board, -5.0, move_of(t.state().play.game.board, "a5d5")));
    t.frame();

    const coach::MoveReview* review = latest_player_review(t.app);
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->judgement.verdict, coach::Verdict::BLUNDER);
    EXPECT_EQ(review->reason, "Votre Dame en d5 est en prise");
    EXPECT_EQ(history_texts(t.app), (std::vector<std::string>{"1. Dd5??"}));
    // The verdict in its red under the rating line, the reason under it.
    const int y = 50 + 60 + 25 + 10 + 40;
    EXPECT_GT(count_colour(t, SDL_Rect{660, y, 240, 22}, verdict_colour(coach::Verdict::BLUNDER)), 20);
    EXPECT_GT(count_colour(t, SDL_Rect{660, y + 22, 240, 22}, SDL_Color{220, 220, 220, 255}), 20);

    // The engine's reply: the verdict stays until the player's next move.
    play(t, "a5d5");
    EXPECT_NE(latest_player_review(t.app), nullptr);
    play(t, "a2a3");
    EXPECT_EQ(latest_player_review(t.app), nullptr);
    EXPECT_EQ(history_texts(t.app).front(), "1. Dd5?? Txd5");
    EXPECT_EQ(history_texts(t.app).back(), "2. a3");
}

TEST(CoachPlay, WithTheCoachOffNothingIsShownAndOnlyInFreeGames) {
    for (const char* settings : {R"({"coach": false})", "{}"}) {
        SCOPED_TRACE(settings);
        const bool on = std::string(settings) == "{}";
        PlayApp t(on ? STATE_LESSON : STATE_FREE, std::string(settings));
        t.set_position(QUEEN_HANG);
        t.frame();
        coach_note_analysis(t.app, answer(t.state().play.game.board, 4.5));
        play(t, "d1d5");
        coach_note_analysis(t.app, answer(t.state().play.game.board, -5.0));
        t.frame();
        // The verdict is made all the same (for the review); it is not shown.
        ASSERT_EQ(t.state().play.coach.reviews.size(), 1u);
        EXPECT_TRUE(t.state().play.coach.reviews[0]);
        EXPECT_EQ(latest_player_review(t.app), nullptr);
        EXPECT_EQ(move_mark(t.app, 0), "");
    }
}

TEST(CoachPlay, AMoveTakenBackTakesItsNotesAndAwaitedAnswersWithIt) {
    PlayApp t;
    t.set_position(chess::STARTING_FEN);
    play(t, "e2e4");
    CoachState& c = t.state().play.coach;
    coach_note_analysis(t.app, answer(t.state().play.game.board, 0.3));
    const chess::Position after_e4 = t.state().play.game.board;
    c.asked[7] = 1;
    ASSERT_EQ(c.evaluations.size(), 2u);
    t.state().play.game.board.pop();
    play(t, "d2d4");
    EXPECT_EQ(c.evaluations.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(c.evaluations[1]));
    EXPECT_TRUE(c.asked.empty());
    // An answer for the position no longer in the game, or one never awaited, is dropped.
    c.asked[8] = 1;
    EXPECT_FALSE(apply_coach_answer(t.app, answer(after_e4, 0.3, std::nullopt, 8)));
    EXPECT_FALSE(apply_coach_answer(t.app, answer(t.state().play.game.board, 0.3, std::nullopt, 9)));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(c.evaluations[1]));
    // The awaited answer for the position in the game is noted.
    c.asked[10] = 1;
    EXPECT_TRUE(apply_coach_answer(t.app, answer(t.state().play.game.board, 0.2, std::nullopt, 10)));
    EXPECT_EQ(c.evaluations[1], Evaluation(0.2));
    // A new game starts with no notes: a late answer for the old one is dropped.
    c.asked[11] = 1;
    start_new_free_game(t.app);
    EXPECT_FALSE(apply_coach_answer(t.app, answer(t.state().play.game.board, 0.2, std::nullopt, 11)));
}

TEST(CoachPlay, AnnulerKeepsTheNotesOfTheMovesLeftOnTheBoard) {
    PlayApp t;
    start_new_free_game(t.app);
    const char* moves[] = {"e2e4", "e7e5", "g1f3", "b8c6"};
    for (int i = 0; i < 4; ++i) {
        const chess::Position& board = t.state().play.game.board;
        coach_note_analysis(t.app, answer(board, 0.2, move_of(board, moves[i])));
        play(t, moves[i]);
    }
    CoachState& c = t.state().play.coach;
    ASSERT_TRUE(c.reviews[0] && c.reviews[2]);
    ASSERT_TRUE(take_back_free_move(t.app));
    t.frame();
    // Cf3 and its reply are gone with their notes; e4, e5 and what was known of them stay.
    ASSERT_EQ(t.state().play.game.board.move_stack().size(), 2u);
    ASSERT_EQ(c.evaluations.size(), 3u);
    EXPECT_EQ(c.evaluations[0], Evaluation(0.2));
    EXPECT_EQ(c.evaluations[2], Evaluation(0.2));
    EXPECT_EQ(c.best_moves[2], move_of(t.state().play.game.board, "g1f3"));
    ASSERT_EQ(c.reviews.size(), 2u);
    ASSERT_TRUE(c.reviews[0]);
    EXPECT_EQ(c.reviews[0]->judgement.verdict, coach::Verdict::BEST);
    EXPECT_EQ(move_mark(t.app, 0), "");  // the engine's choice, but not known to be the only one
    // The saved game follows, notes and all.
    const std::optional<SavedHistory> history =
        saved_history(SettingsManager((t.folder() / "settings.json").string()));
    ASSERT_TRUE(history);
    EXPECT_EQ(history->position.move_stack().size(), 2u);
    EXPECT_EQ(history->evaluations[0], Evaluation(0.2));
}

TEST(CoachPlay, TheOnlyMoveGetsItsExclamationMarkOnceItsSecondBestIsKnown) {
    // 1.e4 e5 2.Cf3 Dh4 3.Cxh4: the queen is there to take (+6.5); the second-best move, 3.Cc3,
    // leaves +1.9. 1.e4 is the engine's choice too, with 1.d4 as good.
    PlayApp t;
    start_new_free_game(t.app);
    CoachState& c = t.state().play.coach;
    const char* moves[] = {"e2e4", "e7e5", "g1f3", "d8h4"};
    for (const char* m : moves) {
        const chess::Position& board = t.state().play.game.board;
        coach_note_analysis(t.app, answer(board, 0.3, move_of(board, m)));
        play(t, m);
    }
    c.asked[20] = 0;
    ASSERT_TRUE(apply_coach_answer(
        t.app, two_best(chess::Position(), 0.3, move_of(chess::Position(), "e2e4"), 0.25, 20)));
    const chess::Position before = t.state().play.game.board;
    const chess::Move take = move_of(before, "f3h4");
    coach_note_analysis(t.app, answer(before, 6.51, take));
    play(t, "f3h4");
    coach_note_analysis(t.app, answer(t.state().play.game.board, 6.51));
    t.frame();
    // The evaluation bar's one line says nothing of the second move: no mark yet.
    EXPECT_EQ(history_texts(t.app), (std::vector<std::string>{"1. e4 e5", "2. Cf3 Dh4", "3. Cxh4"}));

    c.asked[21] = 4;
    ASSERT_TRUE(apply_coach_answer(t.app, two_best(before, 6.51, take, 1.86, 21)));
    t.frame();
    EXPECT_EQ(history_texts(t.app), (std::vector<std::string>{"1. e4 e5", "2. Cf3 Dh4", "3. Cxh4!"}));
    EXPECT_EQ(latest_player_review(t.app)->judgement.verdict, coach::Verdict::BEST);

    // Another look on one line with the same best move keeps it; the saved game keeps it too.
    coach_note_analysis(t.app, answer(before, 6.4, take));
    t.frame();
    EXPECT_EQ(move_mark(t.app, 4), "!");
    store_saved_game(t.app);
    PlayApp resumed(STATE_MENU, read_file_bytes(t.folder() / "settings.json"));
    resume_saved_game(resumed.app);
    resumed.frame();
    EXPECT_EQ(resumed.state().play.coach.second_evaluations[4], Evaluation(1.86));
    EXPECT_EQ(move_mark(resumed.app, 4), "!");
    EXPECT_EQ(move_mark(resumed.app, 0), "");

    // A look that finds another best move drops what was known of the second: no mark, even once
    // a later look on one line finds Cxh4 again.
    coach_note_analysis(t.app, answer(before, 6.4, move_of(before, "b1c3")));
    t.frame();
    EXPECT_EQ(move_mark(t.app, 4), "");
    coach_note_analysis(t.app, answer(before, 6.4, take));
    t.frame();
    EXPECT_TRUE(std::holds_alternative<std::monostate>(t.state().play.coach.second_evaluations[4]));
    EXPECT_EQ(move_mark(t.app, 4), "");
}

TEST(CoachPlay, AMoveOfTheHistoryOpensTheGameSoFarInTheReview) {
    for (const ScreenState mode : {STATE_FREE, STATE_LESSON}) {
        SCOPED_TRACE(int(mode));
        PlayApp t(mode);
        t.set_position(chess::STARTING_FEN);
        for (const char* m : {"e2e4", "e7e5", "g1f3"}) play(t, m);
        t.draw();
        const SDL_Rect area = history_area(t.app);
        const int b = t.state().BOARD_SIZE;
        // The empty place beside "Cf3" and the move number are no move.
        t.click(b + 200, area.y + 22 + 5);
        t.click(b + 85, area.y + 5);
        ASSERT_EQ(t.current(), mode);
        // "e5": Black's move of the first line.
        t.click(b + 200, area.y + 5);
        if (mode == STATE_LESSON) {
            EXPECT_EQ(t.current(), STATE_LESSON) << "only a free game is reviewed";
            continue;
        }
        ASSERT_EQ(t.current(), STATE_REVIEW);
        EXPECT_EQ(t.state().review.game.moves, t.state().play.game.board.move_stack());
        EXPECT_EQ(t.state().review.ply, 2u);
        t.click(20, 20);
        EXPECT_EQ(t.current(), STATE_FREE);
    }
}

TEST(SavedGame, KeepsTheWholeGameWithItsRepetitionsAndNotes) {
    PlayApp t;
    start_new_free_game(t.app);
    // Knights out and back twice: the start position stands for the third time.
    std::vector<chess::Move> firsts;
    for (const char* m : {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"}) {
        chess::Position& board = t.state().play.game.board;
        firsts.push_back(board.legal_moves()[0]);
        coach_note_analysis(t.app, answer(board, 0.25, firsts.back()));
        free_move(t.app, move_of(board, m));
        t.state().play.animating_move.reset();
        t.state().play.anim_progress = 1.0;
    }
    ASSERT_TRUE(t.state().play.game.board.is_repetition(3));
    const SettingsManager stored((t.folder() / "settings.json").string());
    EXPECT_EQ(stored.saved_game_fen(), t.state().play.game.board.fen());
    const std::optional<SavedHistory> history = saved_history(stored);
    ASSERT_TRUE(history);
    EXPECT_EQ(history->position.move_stack(), t.state().play.game.board.move_stack());

    PlayApp resumed(STATE_MENU, read_file_bytes(t.folder() / "settings.json"));
    resume_saved_game(resumed.app);
    const PlaySession& p = resumed.state().play;
    EXPECT_EQ(p.initial_fen, chess::STARTING_FEN);
    EXPECT_EQ(p.game.board.move_stack().size(), 8u);
    EXPECT_TRUE(p.game.board.is_repetition(3));
    EXPECT_EQ(p.message, "Partie reprise\u202F! À vous de jouer.");
    EXPECT_EQ(p.coach.evaluations[0], Evaluation(0.25));
    for (size_t i = 0; i < firsts.size(); ++i) EXPECT_EQ(p.coach.best_moves[i], firsts[i]) << i;
    EXPECT_FALSE(p.coach.best_moves[8]);
    EXPECT_EQ(history_lines(resumed.app).size(), 4u);
}

TEST(SavedGame, AHistoryThatDoesNotLeadToItsPositionIsLeftAside) {
    const std::string after_e4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1";
    const struct {
        const char* what;
        std::string saved_game;
        size_t moves;
    } cases[] = {
        {"the design's record", R"({"fen": ")" + after_e4 + R"("})", 0},
        {"a whole history",
         R"({"fen": ")" + after_e4 + R"(", "start_fen": ")" + chess::STARTING_FEN +
             R"(", "moves": ["e2e4"], "evaluations": ["0.3", "M-2x", 5], "best_moves": ["zz"]})",
         1},
        {"moves that lead elsewhere",
         R"({"fen": ")" + after_e4 + R"(", "start_fen": ")" + chess::STARTING_FEN +
             R"(", "moves": ["d2d4"]})",
         0},
        {"a move that is not legal",
         R"({"fen": ")" + after_e4 + R"(", "start_fen": ")" + chess::STARTING_FEN +
             R"(", "moves": ["e2e5"]})",
         0},
        {"moves that are not texts",
         R"({"fen": ")" + after_e4 + R"(", "start_fen": ")" + chess::STARTING_FEN + R"(", "moves": [12]})",
         0},
        {"a start that is no position", R"({"fen": ")" + after_e4 + R"(", "start_fen": "x", "moves": []})",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayApp t(STATE_MENU, R"({"saved_game": )" + c.saved_game + "}");
        resume_saved_game(t.app);
        const PlaySession& p = t.state().play;
        EXPECT_EQ(p.game.board.fen(), after_e4);
        EXPECT_EQ(p.game.board.move_stack().size(), c.moves);
        if (c.moves == 1) {
            EXPECT_EQ(p.coach.evaluations[0], Evaluation(0.3));
            EXPECT_TRUE(std::holds_alternative<std::monostate>(p.coach.evaluations[1]));
            EXPECT_FALSE(p.coach.best_moves[0]);
        }
    }
}

TEST(EndOfGame, SummaryButtonsAndTheGameKeptInTheGamesFile) {
    PlayApp t;
    start_new_free_game(t.app);
    t.frame();
    const char* moves[] = {"f2f3", "e7e5", "g2g4", "d8h4"};
    const Evaluation evaluations[] = {0.2, -0.3, -0.2, Mate{false, 1}};
    for (int i = 0; i < 4; ++i) {
        const chess::Position& board = t.state().play.game.board;
        coach_note_analysis(t.app, answer(board, evaluations[i], move_of(board, i == 2 ? "e2e4" : moves[i])));
        play(t, moves[i]);
    }
    t.frame();
    ASSERT_TRUE(t.state().play.game.board.is_checkmate());
    ASSERT_TRUE(t.state().play.game_over_processed);

    // Kept at once: nothing of the coach's was awaited.
    const std::string pgn = read_file_bytes(t.folder() / "parties.pgn");
    ASSERT_NE(pgn, "") << "no games file";
    std::string flat = pgn;  // the movetext without its line breaks
    std::replace(flat.begin(), flat.end(), '\n', ' ');
    const std::vector<coach::PgnGame> games = coach::list_games(pgn);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].tag("Result"), "0-1");
    EXPECT_EQ(games[0].tag("White"), "Joueur");
    EXPECT_EQ(games[0].tag("Black"), "Stockfish niveau 10");
    EXPECT_NE(flat.find("1. f3 {Meilleur coup. [%eval -0.30] [%best f2f3]} 1... e5"), std::string::npos)
        << pgn;
    EXPECT_NE(flat.find("2. g4 $4 {Vous laissez un mat."), std::string::npos) << pgn;
    EXPECT_NE(flat.find("2... Qh4# {[%eval #-0]} 0-1"), std::string::npos) << pgn;
    for (int i = 0; i < 30; ++i) t.frame();
    EXPECT_EQ(coach::list_games(read_file_bytes(t.folder() / "parties.pgn")).size(), 1u) << "kept once";

    // Under the band: the accuracy, the counts and the two buttons.
    const std::vector<ButtonHit> buttons = end_of_game_buttons(t.app);
    ASSERT_EQ(buttons.size(), 2u);
    const std::vector<ButtonHit> layout = play_screen_layout(t.app);
    EXPECT_EQ(layout[layout.size() - 2].action, Action::REVIEW_GAME);
    EXPECT_EQ(layout.back().action, Action::NEW_FREE_GAME);
    EXPECT_EQ(buttons[0].rect.y, 50 + 295 + 50 + 62);
    // f3 lost 4.6 points, g4 48.2: 26.4 on average.
    EXPECT_EQ(game_summary_lines(t.app),
              (std::vector<std::string>{"Précision\u202F: 30\u202F%", "1 meilleur coup · 1 mat laissé"}));
    t.draw();
    EXPECT_EQ(t.pixel(buttons[0].rect.x + 4, buttons[0].rect.y + 19), to_rgb(BUTTON_FILL));
    // Its two lines in white on the darkened board.
    for (int line = 0; line < 2; ++line)
        EXPECT_GT(count_colour(t, SDL_Rect{10, 395 + 8 + 26 * line, 590, 20}, shell::WHITE), 30) << line;

    // "Revoir la partie" opens the review over the game; "< Retour" comes back to it.
    t.click(buttons[0].rect.x + 20, buttons[0].rect.y + 10);
    ASSERT_EQ(t.current(), STATE_REVIEW);
    EXPECT_EQ(t.state().review.game.moves.size(), 4u);
    EXPECT_EQ(t.state().review.ply, 0u);
    t.click(20, 20);
    ASSERT_EQ(t.current(), STATE_FREE);
    // "Nouvelle partie": a new game at once.
    t.click(buttons[1].rect.x + 20, buttons[1].rect.y + 10);
    EXPECT_EQ(t.current(), STATE_FREE);
    EXPECT_EQ(t.state().play.game.board.fen(), chess::STARTING_FEN);
    EXPECT_EQ(t.state().play.message, "Partie lancée\u202F!");
    EXPECT_TRUE(end_of_game_buttons(t.app).empty());
}

TEST(EndOfGame, WithTheCoachOffTheGameIsKeptWithoutVerdicts) {
    PlayApp t(STATE_FREE, R"({"coach": false, "play_as_black": true, "difficulty": 3})");
    start_new_free_game(t.app);
    for (const char* m : {"f2f3", "e7e5", "g2g4", "d8h4"}) {
        const chess::Position& board = t.state().play.game.board;
        coach_note_analysis(t.app, answer(board, 0.1, board.legal_moves()[0]));
        play(t, m);
    }
    t.frame();
    const std::string pgn = read_file_bytes(t.folder() / "parties.pgn");
    EXPECT_NE(pgn.find("[White \"Stockfish niveau 3\"]\n[Black \"Joueur\"]\n[Result \"0-1\"]"),
              std::string::npos)
        << pgn;
    EXPECT_EQ(pgn.find('$'), std::string::npos) << pgn;
    EXPECT_EQ(pgn.find("Meilleur"), std::string::npos) << pgn;
    EXPECT_EQ(game_summary_lines(t.app),
              (std::vector<std::string>{"Coach désactivé\u202F: pas de verdicts."}));
    EXPECT_EQ(end_of_game_buttons(t.app).size(), 2u);
}
