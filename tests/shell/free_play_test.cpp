// The free game's routines: resuming a stored game (also one the rules refuse), the engine's
// replies, and the rating once a game is over.
#include "shell/free_play.hpp"

#include <gtest/gtest.h>

#include <string>

#include "settings/settings_manager.hpp"
#include "support/play_app.hpp"
#include "support/script.hpp"

using namespace shell;

namespace {

std::string saved(const std::string& fen, bool black = false) {
    return R"({"play_as_black": )" + std::string(black ? "true" : "false") + R"(, "saved_game": {"fen": ")" +
           fen + R"("}})";
}

}  // namespace

TEST(FreePlay, AStoredPositionTheRulesRefuseGivesANewGameAndNeverReachesTheEngine) {
    TempCwd engine_folder;
    const std::string log = (engine_folder.path() / "commands.log").string();
    write_script(engine_folder.path() / "bin" / "stockfish", uci_stand_in(GOOD_HANDSHAKE, GOOD_SEARCH, log));
    ScopedSearchPath search_path(engine_folder.path() / "bin");

    const char* unreadable[] = {
        "garbage",
        "8/8/8/8/8/8/8/8 w - - 0 1",                                 // no king
        "4r1k1/8/8/8/8/8/8/4K3 b - - 0 1",                           // the side not to move in check
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1",  // no side to move
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNRR w KQkq - 0 1",
    };
    for (const char* fen : unreadable) {
        SCOPED_TRACE(fen);
        OffscreenApp t(saved(fen, true));
        ASSERT_TRUE(t.settle_engine());
        ASSERT_EQ(t.app.engine->has_engine(), true);
        write_file_bytes(log, "");
        resume_saved_game(t.app);
        ASSERT_TRUE(t.settle_engine());
        EXPECT_EQ(t.current(), STATE_FREE);
        EXPECT_EQ(t.state().play.initial_fen, chess::STARTING_FEN);
        EXPECT_EQ(t.state().play.message, "Partie sauvegardée illisible\u202F: nouvelle partie.");
        EXPECT_FALSE(t.state().play.game_over_processed);
        // Playing Black: the engine opens the new game from the standard position.
        EXPECT_EQ(t.state().play.game.board.move_stack().size(), 1u);
        EXPECT_EQ(read_file_bytes(log).find(fen), std::string::npos);
        // Nothing is written until the player's first move.
        EXPECT_EQ(SettingsManager((t.folder() / "settings.json").string()).saved_game_fen(), fen);
        for (int i = 0; i < 30; ++i) t.frame();
        EXPECT_EQ(t.state().play.message, "Partie sauvegardée illisible\u202F: nouvelle partie.");
    }
}

TEST(FreePlay, ResumingGivesTheMoveToWhoeverIsToPlay) {
    TempCwd engine_folder;
    write_script(engine_folder.path() / "bin" / "stockfish", uci_stand_in(GOOD_HANDSHAKE, GOOD_SEARCH));
    ScopedSearchPath search_path(engine_folder.path() / "bin");
    const std::string black_to_move = "rnbqkbnr/pppppppp/8/8/8/5N2/PPPPPPPP/RNBQKB1R b KQkq - 1 1";
    struct Case {
        std::string settings;
        std::string message;
        size_t engine_moves;
    };
    // The engine's move comes later; until it does the sidebar says the game has resumed.
    const Case cases[] = {
        {saved(chess::STARTING_FEN, true), "Partie reprise\u202F! L'IA joue 1.e4", 1},
        {saved(chess::STARTING_FEN, false), "Partie reprise\u202F! À vous de jouer.", 0},
        {saved(black_to_move, true), "Partie reprise\u202F! À vous de jouer.", 0},
        {saved("7k/8/8/8/8/8/8/K7 w - - 0 1", true), "Partie terminée\u202F!", 0},
        {R"({"saved_game": {}})", "Partie reprise\u202F! À vous de jouer.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        OffscreenApp t(c.settings);
        resume_saved_game(t.app);
        EXPECT_EQ(t.current(), STATE_FREE);
        EXPECT_EQ(t.state().play.engine.awaiting_reply(), c.engine_moves == 1);
        if (c.engine_moves == 0) {
            EXPECT_EQ(t.state().play.message, c.message);
            continue;
        }
        EXPECT_EQ(t.state().play.message, "Partie reprise\u202F!");
        ASSERT_TRUE(t.settle_engine());
        EXPECT_EQ(t.state().play.message, c.message);
        EXPECT_EQ(t.state().play.game.board.move_stack().size(), c.engine_moves);
    }
}

TEST(FreePlay, TheRatingOfAFinishedGameFromThePlayersSide) {
    const std::string white_mates = "R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1";
    const std::string black_mates = "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3";
    const std::string stalemate = "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1";
    struct Case {
        std::string fen;
        bool black;
        int elo;
    };
    const Case cases[] = {
        {white_mates, false, 1231}, {white_mates, true, 1199}, {black_mates, false, 1199},
        {black_mates, true, 1231},  {stalemate, false, 1215},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fen + (c.black ? " as Black" : " as White"));
        PlayApp t(STATE_FREE, saved(c.fen, c.black));
        resume_saved_game(t.app);
        t.frame();
        EXPECT_EQ(t.state().play.message, "Partie terminée. Nouvel Élo\u202F: " + std::to_string(c.elo));
        const SettingsManager on_disk((t.folder() / "settings.json").string());
        EXPECT_EQ(on_disk.get_int("player_elo", 0), c.elo);
        EXPECT_FALSE(on_disk.has_saved_game());
        // Once per game: more frames change nothing.
        t.frame();
        EXPECT_EQ(t.app.settings->get_int("player_elo", 0), c.elo);
    }
}

namespace {

chess::Move move_of(const PlayApp& t, const char* text) {
    const std::optional<chess::Move> m = t.app.state.play.game.board.parse_uci(text);
    EXPECT_TRUE(m) << text;
    return m.value_or(chess::Move{});
}

SettingsManager::Json stored_game(const PlayApp& t) {
    return SettingsManager((t.folder() / "settings.json").string()).settings["saved_game"];
}

}  // namespace

TEST(FreePlay, AnnulerTakesBackThePlayersMoveWithTheEnginesReply) {
    PlayApp t(STATE_FREE);
    start_new_free_game(t.app);
    PlaySession& p = t.state().play;
    free_move(t.app, move_of(t, "e2e4"));
    play_sliding(p, move_of(t, "e7e5"));  // the engine's reply
    const std::string before_blunder = p.game.board.fen();
    free_move(t.app, move_of(t, "d1h5"));
    play_sliding(p, move_of(t, "g7g6"));
    ASSERT_TRUE(take_back_free_move(t.app));
    EXPECT_EQ(p.game.board.fen(), before_blunder);
    EXPECT_EQ(p.last_move->uci(), "e7e5");
    EXPECT_EQ(p.message, "Coup annulé. À vous\u202F!");
    EXPECT_TRUE(p.unrated);
    // The saved game follows the position and remembers that a move was taken back.
    EXPECT_EQ(stored_game(t)["fen"], before_blunder);
    EXPECT_EQ(stored_game(t)["rated"], false);

    // The reply not come yet: only the player's move goes, and the reply awaited is forgotten.
    free_move(t.app, move_of(t, "g1f3"));
    p.engine.reply = EngineWaits::Reply::FREE_MOVE;
    p.engine.reply_id = 5;
    ASSERT_TRUE(take_back_free_move(t.app));
    EXPECT_EQ(p.game.board.fen(), before_blunder);
    EXPECT_FALSE(p.engine.awaiting_reply());

    // Nothing of the player's to take back: the engine's opening move alone stays.
    PlayApp black(STATE_FREE, R"({"play_as_black": true})");
    start_new_free_game(black.app);
    play_sliding(black.state().play, move_of(black, "e2e4"));
    EXPECT_FALSE(take_back_free_move(black.app));
    EXPECT_EQ(black.state().play.game.board.move_stack().size(), 1u);
    EXPECT_FALSE(black.state().play.unrated);
}

TEST(FreePlay, AGameWithAMoveTakenBackIsNotRated) {
    // Mate in one for White after a move taken back: the band says so and the rating stays.
    PlayApp t(STATE_FREE,
              R"({"player_elo": 1300, "saved_game": {"fen": "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1"}})");
    resume_saved_game(t.app);
    PlaySession& p = t.state().play;
    free_move(t.app, move_of(t, "a1a2"));
    ASSERT_TRUE(take_back_free_move(t.app));
    free_move(t.app, move_of(t, "a1a8"));
    t.frame();
    EXPECT_TRUE(p.game_over_processed);
    EXPECT_EQ(p.message, "Partie terminée. Partie non classée.");
    const SettingsManager on_disk((t.folder() / "settings.json").string());
    EXPECT_EQ(on_disk.get_int("player_elo", 0), 1300);
    EXPECT_FALSE(on_disk.has_saved_game());
    // A finished game cannot be taken back.
    EXPECT_FALSE(take_back_free_move(t.app));
    // A resumed game that had a move taken back stays unrated.
    PlayApp resumed(STATE_FREE, R"({"saved_game": {"fen": ")" + std::string(chess::STARTING_FEN) +
                                    R"(", "rated": false}})");
    resume_saved_game(resumed.app);
    EXPECT_TRUE(resumed.state().play.unrated);
}
