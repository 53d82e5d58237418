// Times the engine analyzer against the real engine: the start-up (analyzer construction against
// the engine's own handshake) and the overhead of each call beyond its search time. The engine's
// own figures, driven by hand over the bare pipes, are printed beside ours.
//   build/bench/engine_bench [rounds of start-up, default 7]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/stockfish_analyzer.hpp"
#include "sys/child_process.hpp"

namespace {

using uci::Clock;
using Ms = std::chrono::duration<double, std::milli>;

const std::chrono::seconds BOUND(10);

void exchange(uci::ChildProcess& engine, const std::string& command, std::string_view answer_start) {
    auto deadline = Clock::now() + BOUND;
    engine.write(command + "\n", deadline);
    for (;;) {
        auto line = engine.read_line(deadline);
        if (!line) std::exit(1);
        if (line->rfind(answer_start, 0) == 0) return;
    }
}

// The engine's own handshake over the bare pipes.
double raw_handshake_ms(const std::string& command) {
    auto start = Clock::now();
    uci::ChildProcess engine({command});
    exchange(engine, "uci", "uciok");
    exchange(engine, "isready", "readyok");
    double ms = Ms(Clock::now() - start).count();
    engine.write("quit\n", Clock::now() + BOUND);
    engine.terminate(std::chrono::milliseconds(500));
    return ms;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Time to build an analyzer with a ready engine (which is then ended); the path it found in `path`.
double construction_ms(const std::optional<std::string>& given, std::string& path) {
    auto start = Clock::now();
    auto analyzer = given ? StockfishAnalyzer(*given) : StockfishAnalyzer();
    double ms = Ms(Clock::now() - start).count();
    if (!analyzer.engine) std::exit(1);
    path = analyzer.path;
    analyzer.quit();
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
    int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    // Interleaved, so that a change of load on the machine touches the three alike.
    std::vector<double> by_default, by_path, handshake;
    std::string path;
    for (int i = 0; i < rounds; ++i) {
        by_default.push_back(construction_ms(std::nullopt, path));
        by_path.push_back(construction_ms(path, path));
        handshake.push_back(raw_handshake_ms(path));
    }
    double own = median(handshake);
    std::printf("engine: %s (medians of %d start-ups)\n", path.c_str(), rounds);
    std::printf("start-up: the engine's own handshake %.1f ms\n", own);
    std::printf(
        "  StockfishAnalyzer()      %.1f ms, %+.1f ms (goal < 10; the candidates before it included)\n",
        median(by_default), median(by_default) - own);
    std::printf("  StockfishAnalyzer(path)  %.1f ms, %+.1f ms\n", median(by_path), median(by_path) - own);

    const chess::Position boards[] = {
        chess::Position(),
        chess::Position::from_fen("r1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3"),
        chess::Position::from_fen("8/5pk1/6p1/8/3R4/6P1/5PK1/3r4 w - - 0 40"),
        chess::Position::from_fen("r3k2r/pppq1ppp/2n2n2/3pp3/3PP3/2N2N2/PPPQ1PPP/R3K2R w KQkq - 0 9"),
    };
    StockfishAnalyzer analyzer(path);
    double evaluation = mean_ms(20, [&](int i) { analyzer.get_evaluation(boards[i % 4]); });
    double best_move = mean_ms(10, [&](int i) { analyzer.get_best_move(boards[i % 4]); });
    analyzer.quit();

    // The same searches over the bare pipes: what the engine itself takes beyond the move time.
    uci::ChildProcess raw({path});
    exchange(raw, "uci", "uciok");
    exchange(raw, "isready", "readyok");
    auto raw_search = [&](int i, int ms) {
        exchange(raw, "position fen " + boards[i % 4].fen() + "\ngo movetime " + std::to_string(ms),
                 "bestmove");
    };
    double raw_evaluation = mean_ms(20, [&](int i) { raw_search(i, 100); });
    double raw_best_move = mean_ms(10, [&](int i) { raw_search(i, 500); });
    raw.terminate(std::chrono::milliseconds(500));

    std::printf(
        "get_evaluation: %.1f ms per call, overhead %.1f ms beyond 100 ms (goal < 5); engine alone %+.1f "
        "ms\n",
        evaluation, evaluation - 100.0, raw_evaluation - 100.0);
    std::printf(
        "get_best_move:  %.1f ms per call, overhead %.1f ms beyond 500 ms (goal < 5); engine alone %+.1f "
        "ms\n",
        best_move, best_move - 500.0, raw_best_move - 500.0);
    return 0;
}
