// Times the engine analyzer against the real engine: the start-up (analyzer construction against
// the engine's own handshake) and the overhead of each call beyond its search time.
//   build/bench/engine_bench [rounds of start-up, default 5]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "stockfish_analyzer.hpp"
#include "uci/child_process.hpp"

namespace {

using uci::Clock;
using Ms = std::chrono::duration<double, std::milli>;

// The engine's own handshake, driven by hand over the bare pipes.
double raw_handshake_ms(const std::string& command) {
    auto start = Clock::now();
    uci::ChildProcess engine({command});
    auto deadline = start + std::chrono::seconds(10);
    engine.write("uci\n", deadline);
    while (engine.read_line(deadline).value_or("uciok") != "uciok") {
    }
    engine.write("isready\n", deadline);
    while (engine.read_line(deadline).value_or("readyok") != "readyok") {
    }
    double ms = Ms(Clock::now() - start).count();
    engine.write("quit\n", deadline);
    engine.terminate(std::chrono::milliseconds(500));
    return ms;
}

template <typename F>
double mean_ms(int count, F&& call) {
    auto start = Clock::now();
    for (int i = 0; i < count; ++i) call(i);
    return Ms(Clock::now() - start).count() / count;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    double construct = 0, handshake = 0;
    std::string path;
    for (int i = 0; i < rounds; ++i) {
        auto start = Clock::now();
        StockfishAnalyzer analyzer;
        construct += Ms(Clock::now() - start).count();
        if (!analyzer.engine) return 1;
        path = analyzer.path;
        analyzer.quit();
        handshake += raw_handshake_ms(path);
    }
    construct /= rounds;
    handshake /= rounds;
    std::printf("engine: %s\n", path.c_str());
    std::printf("start-up: analyzer %.1f ms, the engine's own handshake %.1f ms, difference %+.1f ms (goal < 10)\n",
                construct, handshake, construct - handshake);

    StockfishAnalyzer analyzer;
    const chess::Position boards[] = {
        chess::Position(),
        chess::Position::from_fen("r1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3"),
        chess::Position::from_fen("8/5pk1/6p1/8/3R4/6P1/5PK1/3r4 w - - 0 40"),
        chess::Position::from_fen("r3k2r/pppq1ppp/2n2n2/3pp3/3PP3/2N2N2/PPPQ1PPP/R3K2R w KQkq - 0 9"),
    };
    double evaluation = mean_ms(20, [&](int i) { analyzer.get_evaluation(boards[i % 4]); });
    double best_move = mean_ms(10, [&](int i) { analyzer.get_best_move(boards[i % 4]); });
    std::printf("get_evaluation: %.1f ms per call, overhead %.1f ms beyond 100 ms (goal < 5)\n", evaluation,
                evaluation - 100.0);
    std::printf("get_best_move: %.1f ms per call, overhead %.1f ms beyond 500 ms (goal < 5)\n", best_move,
                best_move - 500.0);
    analyzer.quit();
    return 0;
}
