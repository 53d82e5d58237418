// Differential test against the real Stockfish: on a few hundred positions reached by random
// playouts, every root move and its leaf count must agree with Stockfish's "go perft".
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "chess/perft.hpp"

using namespace chess;

namespace {

// Both move generators start from the same FEN strings, so no game history is carried over from
// the playouts. Stockfish takes the whole list in one run, and its output is cut into tables that
// match the FENs by index alone. The test therefore compares the number of tables first, and at
// the end counts special moves so that a set without them fails.
constexpr const char* STOCKFISH = "/usr/games/stockfish";

using Divide = std::map<std::string, uint64_t>;

// Runs Stockfish once over every position and splits its output into one table per position.
std::vector<Divide> stockfish_divides(const std::vector<std::string>& fens, int depth) {
    auto dir = std::filesystem::temp_directory_path() / ("tavlinor_perft_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto input = dir / "commands.txt";
    {
        // The inner block closes, and so flushes, the file before the shell opens it as
        // Stockfish's input.
        std::ofstream out(input);
        out << "uci\n";
        for (const auto& fen : fens) out << "position fen " << fen << "\ngo perft " << depth << "\n";
        out << "quit\n";
    }
    std::string command = std::string(STOCKFISH) + " < '" + input.string() + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::vector<Divide> result;
    Divide current;
    char line[512];
    while (pipe && std::fgets(line, sizeof line, pipe)) {
        std::string text(line);
        if (text.rfind("Nodes searched:", 0) == 0) {
            result.push_back(std::move(current));
            // A moved-from map has unspecified contents, so it is cleared before the next position
            // fills it.
            current.clear();
            continue;
        }
        auto colon = text.find(": ");
        // The colon's place tells a move line: "e2e4: 20" has it at 4, a promotion such as "a7a8q:
        // 20" at 5.
        if (colon == 4 || colon == 5) current[text.substr(0, colon)] = std::stoull(text.substr(colon + 2));
    }
    if (pipe) ::pclose(pipe);
    std::filesystem::remove_all(dir);
    return result;
}

std::vector<std::string> playout_positions() {
    const char* SEEDS[] = {
        STARTING_FEN,
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
        "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
        "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1",
        "4k3/1P6/8/2Pp4/8/8/6p1/4K3 w - d6 0 1",
    };
    std::mt19937 rng(20261215);
    std::vector<std::string> fens;
    for (const char* seed : SEEDS) {
        // Eight seeds with 40 games each give 320 positions; a draw of 0 plies keeps the seed
        // itself.
        for (int game = 0; game < 40; ++game) {
            Position pos = Position::from_fen(seed);
            int plies = std::uniform_int_distribution<int>(0, 40)(rng);
            // A game that ends early still contributes its final position. The emptiness check
            // also keeps moves.size() - 1 from wrapping below.
            for (int i = 0; i < plies && !pos.legal_moves().empty(); ++i) {
                auto moves = pos.legal_moves();
                pos.push(moves[std::uniform_int_distribution<int>(0, moves.size() - 1)(rng)]);
            }
            fens.push_back(pos.fen());
        }
    }
    return fens;
}

TEST(StockfishPerft, EveryRootMoveAgrees) {
    ASSERT_TRUE(std::filesystem::exists(STOCKFISH)) << "the stockfish package is part of the set-up";
    const auto fens = playout_positions();
    const int depth = 3;
    const auto expected = stockfish_divides(fens, depth);
    ASSERT_EQ(expected.size(), fens.size());
    int with_ep = 0, with_promotion = 0, with_castling = 0;
    for (size_t i = 0; i < fens.size(); ++i) {
        Position pos = Position::from_fen(fens[i]);
        Divide ours;
        for (auto [move, nodes] : perft_divide(pos.board(), depth)) ours[move.uci()] = nodes;
        EXPECT_EQ(ours, expected[i]) << fens[i];
        for (Move m : pos.legal_moves()) {
            with_promotion += m.promotion() != NO_PIECE_TYPE;
            // A pawn reaching the en passant square must be capturing: a plain push would have to
            // start from the square where the double-stepped pawn stands.
            with_ep += pos.ep_square() == m.to() && pos.piece_at(m.from())->type == PAWN;
            with_castling += pos.piece_at(m.from())->type == KING && square_distance(m.from(), m.to()) == 2;
        }
    }
    // The playouts must actually exercise the special moves at the root.
    EXPECT_GT(with_ep, 0);
    EXPECT_GT(with_promotion, 0);
    EXPECT_GT(with_castling, 0);
}

}  // namespace
