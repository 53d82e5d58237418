// The analyzer against small stand-in engines that misbehave on purpose, the engine discovery
// order and the positions that are never sent. The real engine is exercised in
// stockfish_analyzer_slow_test.cpp.
#include "engine/stockfish_analyzer.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <functional>
#include <sstream>

#include "settings/resource_utils.hpp"
#include "support/script.hpp"
#include "support/temp_cwd.hpp"

using namespace std::chrono_literals;
using uci::Clock;

namespace {

const char* const START_UP_LINE = "Erreur : Impossible de trouver ou d'initialiser Stockfish.\n";
const char* const EVAL_LINE = "Erreur d'analyse Stockfish : ";
const char* const MOVE_LINE = "Erreur Stockfish (best_move) : ";
const char* const LEVEL_LINE = "Erreur lors de la configuration du niveau Stockfish : ";

// Short bounds, so that every fault shows within a fraction of a second.
const uci::Timeouts FAST{.handshake = 500ms, .reply = 500ms, .search_margin = 300ms, .quit_grace = 100ms};

// Runs `action` and gives what it printed.
template <typename F>
std::string output_of(F&& action) {
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

bool starts_with(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

TEST(StockfishAnalyzerStartUp, EngineThatNeverStartsLeavesTheAnalyzerWithoutEngine) {
    TempCwd folder;
    struct Case {
        const char* name;
        std::string script;  // empty: no file at all
    };
    const Case CASES[] = {
        {"silent", uci_stand_in(":", GOOD_SEARCH)},
        {"exits_at_once", "#!/bin/sh\nexit 0\n"},
        {"garbage", uci_stand_in("echo 'uci ok'; echo 'uciok please'; echo '%%%'", GOOD_SEARCH)},
        {"flood", uci_stand_in("yes 'garbage line'", GOOD_SEARCH)},
        {"missing", ""},
    };
    for (const Case& c : CASES) {
        std::string program = (folder.path() / c.name).string();
        if (!c.script.empty()) write_script(program, c.script);
        auto start = Clock::now();
        std::unique_ptr<StockfishAnalyzer> analyzer;
        std::string printed = output_of(
            [&] { analyzer = std::make_unique<StockfishAnalyzer>(program, std::vector{program}, FAST); });
        EXPECT_LT(Clock::now() - start, 1500ms) << c.name;
        EXPECT_EQ(printed, START_UP_LINE) << c.name;
        EXPECT_EQ(analyzer->engine, nullptr) << c.name;
        EXPECT_EQ(analyzer->path, program) << c.name;

        // Without an engine: none, none, and nothing printed.
        printed = output_of([&] {
            EXPECT_EQ(analyzer->get_evaluation(chess::Position()), Evaluation{}) << c.name;
            EXPECT_EQ(analyzer->get_best_move(chess::Position()), std::nullopt) << c.name;
            analyzer->set_skill_level(5);
            analyzer->quit();
        });
        EXPECT_EQ(printed, "") << c.name;
    }
}

TEST(StockfishAnalyzerStartUp, MovesOnToTheNextCandidateSilently) {
    TempCwd folder;
    auto silent = write_script(folder.path() / "silent", uci_stand_in(":", GOOD_SEARCH));
    auto good = write_script(folder.path() / "good", uci_stand_in(GOOD_HANDSHAKE, GOOD_SEARCH));
    auto start = Clock::now();
    std::unique_ptr<StockfishAnalyzer> analyzer;
    std::string printed = output_of([&] {
        analyzer = std::make_unique<StockfishAnalyzer>(
            "stockfish",
            std::vector<std::string>{(folder.path() / "missing").string(), silent.string(), good.string()},
            FAST);
    });
    EXPECT_LT(Clock::now() - start, 1500ms);
    EXPECT_EQ(printed, "");
    ASSERT_NE(analyzer->engine, nullptr);
    EXPECT_EQ(analyzer->path, good.string());
    EXPECT_EQ(analyzer->get_evaluation(chess::Position()), Evaluation{0.35});
}

TEST(StockfishAnalyzerStartUp, TriesTheCandidatesInOrder) {
    // Each stand-in tells itself apart by the score it reports. The working folder is the
    // resource root.
    TempCwd folder;
    auto scoring = [](int cp) {
        return uci_stand_in(GOOD_HANDSHAKE,
                            "echo 'info score cp " + std::to_string(cp) + "'; echo 'bestmove e2e4'");
    };
    write_script(folder.path() / "bin/stockfish", scoring(100));
    write_script(folder.path() / "stockfish", scoring(200));
    write_script(folder.path() / "stockfish_linux", scoring(300));
    ScopedSearchPath here(folder.path() / "bin");
    namespace fs = std::filesystem;

    struct Case {
        std::function<void()> before;
        std::string path;
        Evaluation evaluation;  // none for the real engine
    };
    const Case CASES[] = {
        {[] {}, "stockfish", 1.0},
        {[&] { fs::remove(folder.path() / "bin/stockfish"); }, resource_path("stockfish"), 2.0},
        {[&] { fs::permissions(folder.path() / "stockfish", fs::perms::owner_read); },
         resource_path("stockfish_linux"), 3.0},
        {[&] { fs::remove(folder.path() / "stockfish_linux"); }, "/usr/games/stockfish", {}},
    };
    for (const Case& c : CASES) {
        c.before();
        if (c.path == "/usr/games/stockfish" && access(c.path.c_str(), X_OK) != 0)
            GTEST_SKIP() << "no Stockfish";
        StockfishAnalyzer analyzer;
        ASSERT_NE(analyzer.engine, nullptr) << c.path;
        EXPECT_EQ(analyzer.path, c.path);
        if (!std::holds_alternative<std::monostate>(c.evaluation)) {
            EXPECT_EQ(analyzer.get_evaluation(chess::Position()), c.evaluation) << c.path;
        }
    }
    // The path given to the constructor comes first, whatever it names.
    auto own = write_script(folder.path() / "own_engine", scoring(-50));
    StockfishAnalyzer analyzer(own.string());
    EXPECT_EQ(analyzer.path, own.string());
    EXPECT_EQ(analyzer.get_evaluation(chess::Position()), Evaluation{-0.5});
}

// An engine that starts, then fails during searches. Every row is run through the same calls.
TEST(StockfishAnalyzerFaults, SearchFaultsGiveTheirLineAndANeutralValue) {
    struct Case {
        const char* name;
        const char* on_go;
        bool engine_ends;       // the fault ends the engine: every later call fails at once
        Evaluation evaluation;  // when the engine lives on: what the evaluation gives, with no line
    };
    const Case CASES[] = {
        {"dies", "echo 'info depth 1 score cp 50'; exit 1", true, {}},
        {"stops", "echo 'info depth 1 score cp 50'; kill -STOP $$", true, {}},
        {"never_answers_go", ":", true, {}},
        {"illegal_move", "echo 'info depth 1 score cp 50'; echo 'bestmove e2e5'", false, 0.5},
        {"null_move", "echo 'info depth 1 score mate 2'; echo 'bestmove 0000'", false, Mate{true, 2}},
        {"no_move", "echo 'info depth 1 score mate -1'; echo 'bestmove (none)'", false, Mate{false, 1}},
        {"garbage", "echo 'info score cp lots'; echo '%% info'; echo 'bestmove'", false, 0.0},
        {"move_of_another_position", "echo 'bestmove e7e5'", false, 0.0},
    };
    const chess::Position start;
    for (const Case& c : CASES) {
        TempCwd folder;
        auto script = write_script(folder.path() / "engine", uci_stand_in(GOOD_HANDSHAKE, c.on_go));
        StockfishAnalyzer analyzer(script.string(), {script.string()}, FAST);
        ASSERT_NE(analyzer.engine, nullptr) << c.name;

        // The first search: bounded by its move time plus the margin.
        auto begin = Clock::now();
        Evaluation evaluation;
        std::string printed = output_of([&] { evaluation = analyzer.get_evaluation(start); });
        EXPECT_LT(Clock::now() - begin, 100ms + FAST.search_margin + 400ms) << c.name;
        if (c.engine_ends) {
            EXPECT_EQ(evaluation, Evaluation{0.0}) << c.name;
            EXPECT_TRUE(starts_with(printed, EVAL_LINE)) << c.name << ": " << printed;
        } else {
            EXPECT_EQ(evaluation, c.evaluation) << c.name;
            EXPECT_EQ(printed, "") << c.name;
        }

        // The move is refused in every case, and never a move of another position.
        for (int i = 0; i < 2; ++i) {
            std::optional<chess::Move> move;
            begin = Clock::now();
            printed = output_of([&] { move = analyzer.get_best_move(start); });
            EXPECT_EQ(move, std::nullopt) << c.name;
            EXPECT_TRUE(starts_with(printed, MOVE_LINE)) << c.name << ": " << printed;
            if (c.engine_ends) {
                EXPECT_LT(Clock::now() - begin, 100ms) << c.name;
            }
        }

        printed = output_of([&] { analyzer.set_skill_level(3); });
        if (c.engine_ends) {
            EXPECT_TRUE(starts_with(printed, LEVEL_LINE)) << c.name << ": " << printed;
        } else {
            EXPECT_EQ(printed, "") << c.name;
        }
        EXPECT_NE(analyzer.engine, nullptr) << c.name;
        EXPECT_EQ(output_of([&] { analyzer.quit(); }), "") << c.name;
    }
}

TEST(StockfishAnalyzerFaults, NoMoveIsAcceptedInAPositionWithoutMoves) {
    // Fool's mate: White is mated; "(none)" is the right answer and prints nothing.
    TempCwd folder;
    auto script = write_script(
        folder.path() / "engine",
        uci_stand_in(GOOD_HANDSHAKE, "echo 'info depth 0 score mate 0'; echo 'bestmove (none)'"));
    StockfishAnalyzer analyzer(script.string(), {script.string()}, FAST);
    auto mated = chess::Position::from_fen("rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3");
    std::optional<chess::Move> move = chess::Move(chess::A1, chess::A2);
    EXPECT_EQ(output_of([&] { move = analyzer.get_best_move(mated); }), "");
    EXPECT_EQ(move, std::nullopt);
}

TEST(StockfishAnalyzerFaults, AnswersOutOfTurnAreDropped) {
    // Each search gets a second, stale answer that must not pass for the next search's.
    TempCwd folder;
    auto script = write_script(folder.path() / "engine",
                               uci_stand_in(GOOD_HANDSHAKE, "echo 'bestmove e2e4'; echo 'bestmove e7e5'"));
    StockfishAnalyzer analyzer(script.string(), {script.string()}, FAST);
    const chess::Position start;
    std::string printed = output_of([&] {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(analyzer.get_best_move(start), chess::Move(chess::E2, chess::E4));
            ::usleep(50'000);  // the stale answer arrives meanwhile
        }
    });
    EXPECT_EQ(printed, "");
}

TEST(StockfishAnalyzerFaults, QuitEndsAnEngineThatIgnoresIt) {
    TempCwd folder;
    auto script = write_script(folder.path() / "engine",
                               "#!/bin/sh\nPATH=/usr/bin:/bin\ntrap '' TERM HUP\n"
                               "while read -r line; do case \"$line\" in uci) echo uciok ;; "
                               "isready) echo readyok ;; esac; done; sleep 30\n");
    StockfishAnalyzer analyzer(script.string(), {script.string()}, FAST);
    ASSERT_NE(analyzer.engine, nullptr);
    pid_t pid = analyzer.engine->pid();
    auto begin = Clock::now();
    EXPECT_EQ(output_of([&] { analyzer.quit(); }), "");
    EXPECT_LT(Clock::now() - begin, FAST.quit_grace + 400ms);
    EXPECT_EQ(::kill(pid, 0), -1);
    analyzer.quit();  // a second quit does nothing
}

// Positions the engine might crash on are never sent: they give 0.0 and none, and the engine
// hears nothing of them.
TEST(StockfishAnalyzerPositions, InvalidPositionsAreNeverSent) {
    TempCwd folder;
    auto log = (folder.path() / "commands.log").string();
    auto script = write_script(folder.path() / "engine", uci_stand_in(GOOD_HANDSHAKE, GOOD_SEARCH, log));
    StockfishAnalyzer analyzer(script.string(), {script.string()}, FAST);
    ASSERT_NE(analyzer.engine, nullptr);

    const char* const FENS[] = {
        "8/8/8/8/8/8/8/8 w - - 0 1",        // no king
        "4k3/8/8/8/8/8/8/8 w - - 0 1",      // one king only
        "4k3/8/8/8/8/8/4K3/4K3 w - - 0 1",  // two kings of one colour
        "4k3/8/8/8/8/8/4R3/4K3 w - - 0 1",  // the side not to move in check
        "4k3/8/8/8/8/8/8/3QK2q b - - 0 1",  // the side not to move in check
        "3kK3/8/8/8/8/8/8/8 b - - 0 1",     // kings side by side
        "P3k3/8/8/8/8/8/8/4K3 w - - 0 1",   // a pawn on the last rank
        "4k3/8/8/8/8/8/8/p3K3 b - - 0 1",   // a pawn on the first rank
    };
    for (const char* fen : FENS) {
        auto board = chess::Position::from_fen(fen);
        ASSERT_FALSE(board.is_valid()) << fen;
        std::string printed = output_of([&] {
            EXPECT_EQ(analyzer.get_evaluation(board), Evaluation{0.0}) << fen;
            EXPECT_EQ(analyzer.get_best_move(board), std::nullopt) << fen;
        });
        EXPECT_EQ(printed, "") << fen;
    }
    EXPECT_EQ(read_file_bytes(log).find("position"), std::string::npos);
    EXPECT_EQ(read_file_bytes(log).find("go"), std::string::npos);

    // A valid position is sent as its first board followed by the moves played on it.
    chess::Position game;
    for (const char* m : {"e2e4", "e7e5", "g1f3"}) ASSERT_TRUE(game.push(*game.parse_uci(m)));
    EXPECT_EQ(analyzer.get_evaluation(game), Evaluation{-0.35});
    EXPECT_NE(read_file_bytes(log).find(std::string("position fen ") + chess::STARTING_FEN +
                                        " moves e2e4 e7e5 g1f3\ngo movetime 100\n"),
              std::string::npos)
        << read_file_bytes(log);
}

TEST(StockfishAnalyzerPositions, ScoresAreTurnedToWhitesPointOfView) {
    struct Case {
        const char* report;  // what the engine says, for the side to move
        chess::Color turn;
        Evaluation evaluation;
    };
    const Case CASES[] = {
        {"cp 35", chess::WHITE, 0.35},   {"cp 35", chess::BLACK, -0.35},   {"cp -120", chess::WHITE, -1.2},
        {"cp -120", chess::BLACK, 1.2},  {"cp 0", chess::BLACK, 0.0},      {"mate 3", chess::WHITE, Mate{true, 3}},
        {"mate 2", chess::BLACK, Mate{false, 2}}, {"mate -4", chess::WHITE, Mate{false, 4}}, {"mate -1", chess::BLACK, Mate{true, 1}},
        {"mate 0", chess::WHITE, Mate{false, 0}}, {"mate 0", chess::BLACK, Mate{true, 0}},
    };
    for (const Case& c : CASES) {
        TempCwd folder;
        std::string on_go = "echo 'info depth 1 score cp 999'; echo 'info depth 2 score " +
                            std::string(c.report) +
                            " nodes 10'; echo 'info string score cp 777'; echo 'bestmove (none)'";
        auto script = write_script(folder.path() / "engine", uci_stand_in(GOOD_HANDSHAKE, on_go));
        StockfishAnalyzer analyzer(script.string(), {script.string()}, FAST);
        chess::Position board;
        board.set_turn(c.turn);
        Evaluation evaluation = analyzer.get_evaluation(board);
        EXPECT_EQ(evaluation, c.evaluation) << c.report << (c.turn == chess::WHITE ? " white" : " black");
    }
}

TEST(StockfishAnalyzerPositions, TwoLinesBringTheSecondBestMovesEvaluation) {
    TempCwd folder;
    auto log = (folder.path() / "commands.log").string();
    // Each iteration reports both lines, as the engine does with "MultiPV" 2.
    const std::string on_go =
        "echo 'info depth 1 multipv 1 score cp 50 pv e7e5'; echo 'info depth 1 multipv 2 score cp -80 pv "
        "d7d5';"
        " echo 'info depth 2 multipv 1 score cp 45 pv e7e5'; echo 'info depth 2 multipv 2 score mate -3 pv "
        "a7a6';"
        " echo 'bestmove e7e5'";
    auto script = write_script(folder.path() / "engine", uci_stand_in(GOOD_HANDSHAKE, on_go, log));
    StockfishAnalyzer analyzer(script.string(), {script.string()}, FAST);
    chess::Position after_e4;
    ASSERT_TRUE(after_e4.push(*after_e4.parse_uci("e2e4")));

    // Black to move: the scores turn to White's side, the second line's mate too.
    const Analysis two = analyzer.get_analysis(after_e4, 0.1, 2);
    EXPECT_EQ(two.evaluation, Evaluation(-0.45));
    EXPECT_EQ(two.best, after_e4.parse_uci("e7e5"));
    EXPECT_EQ(two.second, Evaluation(Mate{true, 3}));
    EXPECT_EQ(analyzer.get_analysis(after_e4, 0.1, 2).second, Evaluation(Mate{true, 3}));
    // On one line the second line is not taken, whatever the engine says.
    const Analysis one = analyzer.get_analysis(after_e4);
    EXPECT_EQ(one.evaluation, Evaluation(-0.45));
    EXPECT_EQ(one.second, Evaluation{});
    EXPECT_TRUE(analyzer.get_best_move(after_e4));

    // "MultiPV" is set before the first search on two lines and set back before the next on one,
    // and sent only when it changes.
    std::vector<std::string> sent;
    std::istringstream lines(read_file_bytes(log));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("setoption", 0) == 0 || line.rfind("go", 0) == 0) sent.push_back(line);
    EXPECT_EQ(sent, (std::vector<std::string>{"setoption name MultiPV value 2", "go movetime 100",
                                              "go movetime 100", "setoption name MultiPV value 1",
                                              "go movetime 100", "go movetime 500"}));
}

}  // namespace
