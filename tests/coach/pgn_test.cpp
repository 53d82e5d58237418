// The games kept as PGN: the text written for a small game, games written and read back by the
// program's own reader and by pgn-extract (another PGN reader), the list of a file's games, what
// the reader makes of other PGN it may meet, and appending to the file.
#include "coach/pgn.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <sstream>

#include "coach/games_file.hpp"
#include "support/temp_cwd.hpp"
#include "sys/child_process.hpp"

namespace {

// Game records go out through write_pgn and come back through read_game, and the tests compare the
// notes and the reviews computed from them. The notes are parallel lists indexed by position:
// entry i belongs to the position before move i, so a game of n moves has n + 1 evaluations.
// random_game builds such records reproducibly from a seed, and the file tests reuse them to check
// that appended games come back in order. Hand-written PGN covers what the writer would not
// produce, such as variations or illegal moves.
chess::Move move_of(const chess::Position& pos, const char* text) {
    const std::optional<chess::Move> m = pos.parse_uci(text);
    EXPECT_TRUE(m) << text;
    return m.value_or(chess::Move());
}

// A game of `plies` random legal moves from `fen` (fewer when it ends), with evaluations on most
// positions (mates and unknowns among them), and where the player was to move the engine's choice
// (often the move played) and most often its second-best move's evaluation.
coach::GameRecord random_game(const std::string& fen, unsigned seed, int plies, chess::Color player) {
    coach::GameRecord game;
    game.start_fen = fen;
    game.player = player;
    // Taken from the seed before the loop steps it: seed 77 gives 77 % 21 = 14, and the range is 0
    // to 20.
    game.level = int(seed % 21);
    game.date = "2025.03.12";
    game.time = "09:15:00";
    chess::Position pos = chess::Position::from_fen(fen);
    std::vector<Evaluation> evals, seconds;
    for (int i = 0; i <= plies; ++i) {
        seed = seed * 1103515245u + 12345u;
        // Unsigned arithmetic wraps by definition, so a seed gives the same numbers on each run.
        // The low bits of such a generator repeat after few steps, so they are dropped. The
        // choices below all come from r, through different divisors and remainders.
        const unsigned r = seed >> 8;
        if (r % 7 == 0) {
            evals.push_back(Evaluation{});
        } else if (r % 11 == 0) {
            evals.push_back(Mate{r % 2 == 0, int(r % 6)});
        } else {
            // The remainder 0 to 2000 becomes a score from -10.00 to 10.00 in steps of 0.01: 1035
            // gives 0.35. Two decimals are what the PGN text holds, so writing loses nothing.
            evals.push_back(double(int(r % 2001) - 1000) / 100.0);
        }
        // The entry is added before the break below, so the last position has one too, and both
        // evals and best_moves end one longer than the moves.
        game.best_moves.push_back(std::nullopt);
        const chess::MoveList moves = pos.legal_moves();
        if (i == plies || moves.empty()) break;
        const chess::Move m = moves[r % moves.size()];
        if (pos.turn() == player) {
            // In about a third of the cases the played move is taken on purpose. Without such
            // agreement no move could be reviewed as the engine's only good one, which
            // ReadGame.GivesBackWhatWasWritten needs to see.
            game.best_moves.back() = (r / 7) % 3 == 0 ? m : moves[(r / 7) % moves.size()];
            // Over 36 successive values of r / 13, 4 give a mate, 24 a score and 8 push nothing,
            // which leaves the second move unknown.
            if ((r / 13) % 9 == 0) {
                seconds.push_back(Mate{r % 3 == 0, int((r / 5) % 6)});
            } else if ((r / 13) % 4 != 0) {
                seconds.push_back(double(int((r / 17) % 2001) - 1000) / 100.0);
            }
        }
        // Brings the list level with best_moves, filling in an unknown for the opponent's turns
        // and for the player's turns that pushed nothing. The next push_back thus lands on the
        // index of its own position.
        seconds.resize(game.best_moves.size());
        pos.push(m);
        game.moves.push_back(m);
    }
    game.evaluations = evals;
    game.second_evaluations = seconds;
    game.fit_notes();
    // Here pos stands after the last move, since the loop breaks before pushing another.
    game.result = coach::result_text(pos);
    return game;
}

std::string text_lower(std::string text) {
    // The cast matters because tolower is undefined for negative values, which a plain char can
    // hold.
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::vector<std::string> uci_texts(const std::vector<chess::Move>& moves) {
    std::vector<std::string> out;
    for (chess::Move m : moves) out.push_back(m.uci());
    return out;
}

}  // namespace

TEST(WritePgn, ASmallGameWithTheCoachsNotes) {
    coach::GameRecord game;
    game.level = 5;
    game.date = "2025.03.12";
    game.time = "14:03:05";
    chess::Position pos;
    for (const char* m : {"e2e4", "e7e5", "d1h5"}) {
        game.moves.push_back(move_of(pos, m));
        pos.push(game.moves.back());
    }
    // Four evaluations for three moves: 0.2 is the start, 0.35 follows 1.e4, 0.3 follows 1...e5
    // and -1.5 follows 2.Qh5. The drop from 0.3 to -1.5 is what makes the queen move an error.
    game.evaluations = {0.2, 0.35, 0.3, -1.5};
    chess::Position start;
    chess::Position after_e5 = start;
    after_e5.push(game.moves[0]);
    after_e5.push(game.moves[1]);
    game.best_moves = {move_of(start, "e2e4"), std::nullopt, move_of(after_e5, "g1f3"), std::nullopt};
    // 1.d4 as good as 1.e4: the engine's choice, but no "!".
    game.second_evaluations = {0.25, Evaluation{}, -1.0, Evaluation{}};
    // The whole text is compared, line breaks included. The evaluation after a move stands in that
    // move's comment, while %best and %second describe the position before it; the opponent's 1...
    // e5 gets only an evaluation. Moves use English letters (Nf3), the verdict's prose French ones
    // (Cf3).
    EXPECT_EQ(coach::write_pgn(game, coach::review_moves(game)),
              "[Event \"Partie libre\"]\n"
              "[Site \"Tavlinor\"]\n"
              "[Date \"2025.03.12\"]\n"
              "[Round \"-\"]\n"
              "[White \"Joueur\"]\n"
              "[Black \"Stockfish niveau 5\"]\n"
              "[Result \"*\"]\n"
              "[Time \"14:03:05\"]\n"
              "\n"
              "{[%eval 0.20]} 1. e4 {Meilleur coup. [%eval 0.35] [%best e2e4] [%second 0.25]}\n"
              "1... e5 {[%eval 0.30]} 2. Qh5 $2\n"
              "{Erreur. Meilleur\u202F: 2.Cf3. [%eval -1.50] [%best g1f3] [%second -1.00]} *\n"
              "\n");
}

TEST(WritePgn, OnlyTheOnlyMoveGetsItsExclamationMark) {
    // 1.e4 e5 2.Cf3 Dh4 3.Cxh4: the queen is there to take (+6.5), 3.Cc3 leaves +1.9.
    coach::GameRecord game;
    game.date = "2025.03.12";
    chess::Position pos;
    for (const char* m : {"e2e4", "e7e5", "g1f3", "d8h4", "f3h4"}) {
        game.moves.push_back(move_of(pos, m));
        // Each move played is also noted as the engine's choice, so the marks can differ only
        // through the second-best evaluations and the rules on captures.
        game.best_moves.push_back(game.moves.back());
        pos.push(game.moves.back());
    }
    game.evaluations = {0.3, 0.3, 0.3, 0.3, 6.51, 6.51};
    // White's choices lead the second move by 0.05, 0.10 and 4.65 (6.51 - 1.86); only the last
    // lead earns the mark.
    game.second_evaluations = {0.25, Evaluation{}, 0.2, Evaluation{}, 1.86};
    game.fit_notes();
    std::string pgn = coach::write_pgn(game, coach::review_moves(game));
    // Line wrapping may fall between any two tokens, so the searches below treat a line break as a
    // space.
    std::replace(pgn.begin(), pgn.end(), '\n', ' ');
    EXPECT_NE(pgn.find(" 1. e4 {Meilleur coup. [%eval 0.30] [%best e2e4] [%second 0.25]} 1... e5 "),
              std::string::npos)
        << pgn;
    EXPECT_NE(pgn.find(" 2. Nf3 {Meilleur coup. [%eval 0.30] [%best g1f3] [%second 0.20]} 2... Qh4 "),
              std::string::npos)
        << pgn;
    EXPECT_NE(pgn.find(" 3. Nxh4 $1 {Meilleur coup. [%eval 6.51] [%best f3h4] [%second 1.86]} *"),
              std::string::npos)
        << pgn;
    // Read back, the move keeps its mark.
    const std::optional<coach::GameRecord> back = coach::read_game(coach::write_pgn(game, {}));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->second_evaluations[4], Evaluation(1.86));
    const auto reviews = coach::review_moves(*back);
    ASSERT_TRUE(reviews[4]);
    EXPECT_EQ(coach::judgement_mark(reviews[4]->judgement), "!");
}

TEST(WritePgn, AGameFromAnotherPositionNamesItAndTheEngineAsWhite) {
    coach::GameRecord game;
    game.start_fen = "4k3/8/8/8/8/8/4P3/4K3 b - - 0 40";
    game.player = chess::BLACK;
    game.level = 0;
    game.result = "1/2-1/2";
    const chess::Position start = chess::Position::from_fen(game.start_fen);
    game.moves = {move_of(start, "e8d7")};
    game.fit_notes();
    const std::string pgn = coach::write_pgn(game, {});
    EXPECT_NE(pgn.find("[White \"Stockfish niveau 0\"]\n[Black \"Joueur\"]\n[Result \"1/2-1/2\"]\n"),
              std::string::npos);
    // Black moves first at move 40, so the text opens with "40..." and no bare White number. With
    // no evaluations in the record, no comment surrounds the move.
    EXPECT_NE(pgn.find("[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 40\"]\n\n40... Kd7 1/2-1/2\n"),
              std::string::npos)
        << pgn;
    // The record's time was left empty, and an empty time writes no tag.
    EXPECT_EQ(pgn.find("[Time"), std::string::npos);
}

TEST(ReadGame, GivesBackWhatWasWritten) {
    const struct {
        const char* fen;
        unsigned seed;
        int plies;
        chess::Color player;
    } cases[] = {
        {chess::STARTING_FEN, 1, 120, chess::WHITE},
        {chess::STARTING_FEN, 77, 200, chess::BLACK},
        // Black to move first, promotions near.
        {"8/1P4k1/8/8/8/8/5p2/K7 b - - 0 60", 5, 40, chess::BLACK},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", 9, 60, chess::WHITE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fen) + " seed " + std::to_string(c.seed));
        const coach::GameRecord game = random_game(c.fen, c.seed, c.plies, c.player);
        const std::optional<coach::GameRecord> back =
            coach::read_game(coach::write_pgn(game, coach::review_moves(game)));
        ASSERT_TRUE(back);
        EXPECT_EQ(uci_texts(back->moves), uci_texts(game.moves));
        // Passing both through Position compares the positions, not the spelling of the two FEN
        // texts.
        EXPECT_EQ(chess::Position::from_fen(back->start_fen).fen(),
                  chess::Position::from_fen(game.start_fen).fen());
        EXPECT_EQ(back->player, game.player);
        EXPECT_EQ(back->level, game.level);
        EXPECT_EQ(back->date, game.date);
        EXPECT_EQ(back->time, game.time);
        EXPECT_EQ(back->result, game.result);
        ASSERT_EQ(back->evaluations.size(), game.evaluations.size());
        // Evaluations are compared by their displayed text, which covers scores, mates and
        // unknowns alike.
        for (size_t i = 0; i < game.evaluations.size(); ++i)
            EXPECT_EQ(evaluation_text(back->evaluations[i]), evaluation_text(game.evaluations[i]))
                << "position " << i;
        EXPECT_EQ(back->best_moves, game.best_moves);
        ASSERT_EQ(back->second_evaluations.size(), game.second_evaluations.size());
        for (size_t i = 0; i < game.second_evaluations.size(); ++i)
            EXPECT_EQ(evaluation_text(back->second_evaluations[i]),
                      evaluation_text(game.second_evaluations[i]))
                << "position " << i;
        // The same verdicts and marks come out of the game read back, "!" among them.
        const auto reviews = coach::review_moves(game), reviews_back = coach::review_moves(*back);
        ASSERT_EQ(reviews.size(), reviews_back.size());
        // Guards against a hollow pass: each of the four games must contain at least one only
        // move. Changing the arithmetic in random_game, a seed or a length changes the games and
        // may call for other seeds.
        bool only_move_seen = false;
        for (size_t i = 0; i < reviews.size(); ++i) {
            // Both sides must agree on whether a review exists before either one is dereferenced.
            ASSERT_EQ(reviews[i].has_value(), reviews_back[i].has_value()) << "move " << i;
            if (reviews[i]) {
                EXPECT_EQ(reviews[i]->reason, reviews_back[i]->reason);
                EXPECT_EQ(coach::judgement_mark(reviews[i]->judgement),
                          coach::judgement_mark(reviews_back[i]->judgement))
                    << "move " << i;
                only_move_seen |= reviews[i]->judgement.only_move;
            }
        }
        EXPECT_TRUE(only_move_seen) << "the game tries no \"!\"";
    }
}

TEST(ReadGame, PgnExtractReadsTheSameMoves) {
    TempCwd cwd;
    const std::string path = (cwd.path() / coach::GAMES_FILE_NAME).string();
    std::vector<coach::GameRecord> games = {
        random_game(chess::STARTING_FEN, 3, 150, chess::WHITE),
        random_game("8/1P4k1/8/8/8/8/5p2/K7 b - - 0 60", 11, 50, chess::BLACK),
        random_game("r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1", 21, 90, chess::BLACK),
    };
    for (const coach::GameRecord& game : games) {
        std::string error;
        ASSERT_TRUE(coach::append_game(path, coach::write_pgn(game, coach::review_moves(game)), error))
            << error;
    }
    // The options strip tags, comments, NAGs, variations and results, leaving bare UCI moves. The
    // width of 100000 keeps a game on one line: 150 plies at up to six characters each, space
    // included, need about 900.
    const sys::ChildResult r = sys::run_child_process({"/usr/games/pgn-extract", "-s", "-Wuci", "--notags",
                                                       "-C", "-N", "-V", "--noresults", "-w", "100000", path},
                                                      sys::ChildRunOptions{std::chrono::milliseconds(10000)});
    ASSERT_TRUE(r.succeeded()) << "pgn-extract: " << r.error << r.output;
    // One line of UCI moves per game, the games apart by empty lines.
    std::vector<std::vector<std::string>> read;
    std::istringstream lines(r.output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::vector<std::string> moves;
        // pgn-extract writes the promotion piece in capitals.
        for (std::string w; words >> w;) moves.push_back(text_lower(w));
        // Lines without words are the separators between games and must not count as games.
        if (!moves.empty()) read.push_back(moves);
    }
    ASSERT_EQ(read.size(), games.size()) << r.output;
    for (size_t i = 0; i < games.size(); ++i) {
        const std::vector<std::string> ours = uci_texts(games[i].moves);
        EXPECT_EQ(read[i].size(), ours.size()) << "game " << i;
        // Bounded by both lengths, so when a game was cut short the first differing move is still
        // reported.
        for (size_t k = 0; k < ours.size() && k < read[i].size(); ++k)
            ASSERT_EQ(read[i][k], ours[k]) << "game " << i << ", move " << k;
    }
}

TEST(ListGames, TagsOfEachGameInFileOrder) {
    // The first game's comment continues on a line starting with "[%eval", which must not be taken
    // for a tag that opens a new game. The last game has neither moves nor player names.
    const std::string text =
        "[Event \"Partie libre\"]\n[White \"Joueur\"]\n[Black \"Stockfish niveau 3\"]\n[Result \"1-0\"]\n\n"
        "1. e4 {a comment\n[%eval 0.30] that goes on} e5 1-0\n\n"
        "[Event \"Autre\"]\n[White \"Stockfish niveau 8\"]\n[Black \"Joueur\"]\n[Result \"0-1\"]\n"
        "[Annotator \"quote \\\" and backslash \\\\\"]\n\n1. d4 0-1\n\n\n"
        "[Event \"Sans coups\"]\n[Result \"*\"]\n\n*\n";
    const std::vector<coach::PgnGame> games = coach::list_games(text);
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[0].tag("Black"), "Stockfish niveau 3");
    EXPECT_EQ(games[1].tag("Event"), "Autre");
    EXPECT_EQ(games[1].tag("Annotator"), "quote \" and backslash \\");
    EXPECT_EQ(games[2].tag("Event"), "Sans coups");
    EXPECT_EQ(games[2].tag("White"), "");
    const std::optional<coach::GameRecord> first = coach::read_game(games[0].text);
    ASSERT_TRUE(first);
    EXPECT_EQ(uci_texts(first->moves), (std::vector<std::string>{"e2e4", "e7e5"}));
    // Index 1 is the position after 1.e4, where the comment stands; its 0.30 is displayed as
    // "0.3".
    EXPECT_EQ(evaluation_text(first->evaluations[1]), "0.3");
    EXPECT_EQ(first->level, 3);
    const std::optional<coach::GameRecord> second = coach::read_game(games[1].text);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->player, chess::BLACK);
    // The level is read from the engine's name, here on White's side, which also makes the player
    // Black.
    EXPECT_EQ(second->level, 8);
    EXPECT_TRUE(coach::list_games("").empty());
    // Moves without any tag before them do not make a game.
    EXPECT_TRUE(coach::list_games("1. e4 e5 *\n").empty());
}

TEST(ReadGame, OtherPgnItMayMeet) {
    struct Case {
        const char* what;
        const char* movetext;
        std::vector<std::string> moves;
    } cases[] = {
        {"variations, NAGs, marks and a line comment",
         "1. e4 $1 (1. d4 d5 (1... Nf6) 2. c4) e5!? ; the rest of the line\n2. Nf3?! Nc6 *",
         {"e2e4", "e7e5", "g1f3", "b8c6"}},
        {"numbers run into moves", "1.e4 e5 2.Nf3 2...Nc6 3.Bb5 *", {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"}},
        {"a move that is not legal ends the game", "1. e4 e5 2. Ke3 Nc6 *", {"e2e4", "e7e5"}},
        {"an escape line", "1. e4\n% private\ne5 *", {"e2e4", "e7e5"}},
        {"castling with checks",
         "1. e4 e5 2. Nf3 Nc6 3. Bc4 Nf6 4. O-O Bc5 5. Bxf7+ Kxf7 *",
         {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "g8f6", "e1g1", "f8c5", "c4f7", "e8f7"}},
        {"an unfinished comment", "1. e4 {never closed", {"e2e4"}},
        {"a stray closing brace and bracket", "1. e4 } e5 ]2. Nf3 *", {"e2e4", "e7e5", "g1f3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tag is needed because read_game refuses text that has none, as checked after the
        // loop.
        const std::optional<coach::GameRecord> game =
            coach::read_game(std::string("[Event \"x\"]\n\n") + c.movetext);
        ASSERT_TRUE(game);
        EXPECT_EQ(uci_texts(game->moves), c.moves);
        // There is one evaluation per position even though none of these texts carries an %eval.
        EXPECT_EQ(game->evaluations.size(), game->moves.size() + 1);
    }
    EXPECT_FALSE(coach::read_game("1. e4 e5 *"));
    // An unreadable starting position refuses the whole game, whereas an illegal move only ends it
    // at that point.
    EXPECT_FALSE(coach::read_game("[FEN \"not a position\"]\n\n1. e4 *"));

    // A result tag that holds no result is read as "*", and never written where a move would be.
    const std::optional<coach::GameRecord> odd = coach::read_game("[Result \"Nf3\"]\n\n1. e4 e5 *");
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->result, "*");
    coach::GameRecord written = *odd;
    // Nf3 is legal after 1.e4 e5, so if the writer put it where the result goes, it would come
    // back as a third move.
    written.result = "Nf3";
    const std::optional<coach::GameRecord> back = coach::read_game(coach::write_pgn(written, {}));
    ASSERT_TRUE(back);
    EXPECT_EQ(uci_texts(back->moves), (std::vector<std::string>{"e2e4", "e7e5"}));
    EXPECT_EQ(back->result, "*");
}

TEST(GamesFile, AppendsAndListsEveryGame) {
    TempCwd cwd;
    const std::string path = (cwd.path() / coach::GAMES_FILE_NAME).string();
    std::string error;
    // A file that does not exist yet counts as an empty list, not as an error.
    EXPECT_TRUE(coach::read_games(path, error).empty());
    EXPECT_EQ(error, "");
    const coach::GameRecord a = random_game(chess::STARTING_FEN, 5, 30, chess::WHITE);
    ASSERT_TRUE(coach::append_game(path, coach::write_pgn(a, {}), error)) << error;
    // A write cut short left half a line: the next game still starts on its own line.
    write_file_bytes(path, read_file_bytes(path) + "[Event \"cut");
    const coach::GameRecord b = random_game(chess::STARTING_FEN, 6, 30, chess::BLACK);
    ASSERT_TRUE(coach::append_game(path, coach::write_pgn(b, {}), error)) << error;
    const std::vector<coach::PgnGame> games = coach::read_games(path, error);
    // The cut fragment must neither count as a game nor swallow the one appended after it.
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(uci_texts(coach::read_game(games[0].text)->moves), uci_texts(a.moves));
    EXPECT_EQ(uci_texts(coach::read_game(games[1].text)->moves), uci_texts(b.moves));
    // The parent directory does not exist, so the append has to fail and fill in the error.
    EXPECT_FALSE(coach::append_game((cwd.path() / "missing" / "parties.pgn").string(), "x", error));
    EXPECT_NE(error, "");
}

TEST(GamesFile, TheWriterAppendsInTheOrderHandedOverAndReportsWhatFails) {
    TempCwd cwd;
    const std::string path = (cwd.path() / coach::GAMES_FILE_NAME).string();
    std::vector<coach::GameRecord> kept;
    std::vector<std::string> errors;
    std::mutex errors_mutex;
    {
        // The callback captures errors and its mutex by reference, so both are declared outside
        // the block and outlive the writer. The lock allows for a call from another thread.
        coach::GamesWriter writer([&](const std::string& error) {
            std::lock_guard lock(errors_mutex);
            errors.push_back(error);
        });
        // Seeds 40 to 45 and limits of 20 to 25 plies make the games differ, so a swapped order
        // shows up in the move comparison.
        for (int i = 0; i < 6; ++i) {
            kept.push_back(random_game(chess::STARTING_FEN, 40 + i, 20 + i, chess::WHITE));
            writer.append(path, coach::write_pgn(kept.back(), {}));
        }
        // Reading the file right after this relies on flush returning only once the six games are
        // written.
        writer.flush();
        std::string error;
        EXPECT_EQ(coach::read_games(path, error).size(), 6u);
        // This append fails, yet the one handed over after it must still be written.
        writer.append((cwd.path() / "missing" / "parties.pgn").string(), "x");
        // Handed over last, written before the writer ends.
        kept.push_back(random_game(chess::STARTING_FEN, 50, 10, chess::BLACK));
        writer.append(path, coach::write_pgn(kept.back(), {}));
    }
    std::string error;
    const std::vector<coach::PgnGame> games = coach::read_games(path, error);
    // Six games before the failure and one after it make seven; the failed text appears nowhere in
    // this file.
    ASSERT_EQ(games.size(), kept.size());
    for (size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(uci_texts(coach::read_game(games[i].text)->moves), uci_texts(kept[i].moves)) << i;
    // Exactly one report for the one failure. No lock is taken here because the writer has already
    // been destroyed.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0], "");
}
