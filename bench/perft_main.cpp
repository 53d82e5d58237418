// perft FEN|startpos DEPTH: counts the leaf nodes of the legal move tree, one line per root move,
// in the same form as Stockfish's "go perft".
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "chess/perft.hpp"
#include "chess/position.hpp"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: perft FEN|startpos DEPTH\n");
        return 2;
    }
    std::string fen = argv[1];
    std::string error;
    auto pos = chess::Position::try_from_fen(fen == "startpos" ? chess::STARTING_FEN : fen, &error);
    int depth = std::atoi(argv[2]);
    if (!pos || depth < 1) {
        std::fprintf(stderr, "perft: %s\n", pos ? "depth must be at least 1" : error.c_str());
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    uint64_t total = 0;
    for (auto [move, nodes] : chess::perft_divide(pos->board(), depth)) {
        std::printf("%s: %llu\n", move.uci().c_str(), (unsigned long long)nodes);
        total += nodes;
    }
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("\nNodes searched: %llu\n", (unsigned long long)total);
    std::fprintf(stderr, "time: %.3f s\n", secs);
    return 0;
}
