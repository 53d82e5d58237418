// Stockfish's evaluation of the final position of every line of the opening library, kept in
// tools/openings/evaluations.tsv for the generator, which says when a line leaves the learner behind.
//
// Run from the repository root (long: a few seconds a position; stop it at any time, run it again
// to go on):
//   nice -n 10 build/tools/line_eval_tool --depth 20 > /tmp/line_eval.log 2>&1 &
// --summary evaluates nothing and counts the lines that end with the learner 100 cp or more behind.
// A line that ends in mate has no move left to search and no row.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "chess/position.hpp"
#include "line_eval/evaluations.hpp"
#include "sys/file_io.hpp"

namespace fs = std::filesystem;
using line_eval::Row;
using line_eval::Rows;

namespace {

// Rows are written after this many new evaluations, so that a stopped run loses little.
constexpr int SAVE_EVERY = 50;

// Set by SIGTERM or SIGINT: the run saves what it has after the position under way, and ends.
volatile std::sig_atomic_t stop_requested = 0;

extern "C" void request_stop(int) {
    stop_requested = 1;
}

struct Options {
    std::string library = "data/lessons/openings";
    std::string out = "tools/openings/evaluations.tsv";
    std::string engine = "/usr/games/stockfish";
    int depth = 20;
    int limit = -1;  // new evaluations at most; -1: all
    bool summary = false;
};

struct Line {
    std::string path;         // relative to the library
    std::string fen;          // final position
    chess::Color learner{};  // the side the player takes: to move in the start position
};

[[noreturn]] void usage(const char* what) {
    std::fprintf(stderr,
                 "%s\nusage: line_eval_tool [--depth N] [--limit N] [--library DIR] [--out FILE] [--engine PATH] "
                 "[--summary]\n",
                 what);
    std::exit(2);
}

Options parse_options(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) usage(("missing value after " + arg).c_str());
            return argv[++i];
        };
        if (arg == "--depth") {
            o.depth = std::atoi(value().c_str());
            if (o.depth < 1) usage("bad depth");
        } else if (arg == "--limit") {
            o.limit = std::atoi(value().c_str());
        } else if (arg == "--library") {
            o.library = value();
        } else if (arg == "--out") {
            o.out = value();
        } else if (arg == "--engine") {
            o.engine = value();
        } else if (arg == "--summary") {
            o.summary = true;
        } else {
            usage(("unknown argument " + arg).c_str());
        }
    }
    return o;
}

// Every line of the library replayed to its end. A line that cannot be replayed stops the tool.
std::vector<Line> read_library(const std::string& root) {
    std::vector<Line> lines;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        nlohmann::json lesson = nlohmann::json::parse(in, nullptr, false);
        const std::string path = fs::relative(entry.path(), root).string();
        if (lesson.is_discarded() || !lesson.contains("fen") || !lesson.contains("steps"))
            throw std::runtime_error(path + ": not an opening line");
        chess::Position position = chess::Position::from_fen(lesson["fen"].get<std::string>());
        const chess::Color learner = position.turn();
        for (const auto& step : lesson["steps"]) {
            for (const char* key : {"move", "auto"}) {
                if (!step.contains(key)) continue;
                const std::string text = step[key].get<std::string>();
                auto move = position.parse_uci(text);
                if (!move || !position.push(*move)) throw std::runtime_error(path + ": illegal move " + text);
            }
        }
        lines.push_back({path, position.fen(), learner});
    }
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.path < b.path; });
    return lines;
}

Rows read_rows(const std::string& path) {
    std::string text, error;
    if (read_whole_file(path, text, error) == ReadStatus::FAILED) throw std::runtime_error(path + ": " + error);
    std::vector<std::string> problems;
    Rows rows = line_eval::parse_rows(text, problems);
    for (const auto& problem : problems) std::fprintf(stderr, "%s: %s (row dropped)\n", path.c_str(), problem.c_str());
    return rows;
}

void save(const std::string& path, const Rows& rows) {
    std::string error;
    if (!write_file_atomically(path, line_eval::format_rows(rows), error))
        throw std::runtime_error(path + ": " + error);
}

// The learner's score: White's score seen from the learner's side; a mate counts as 100 pawns.
int learner_centipawns(const Row& row, chess::Color learner) {
    int cp = row.score.mate ? (row.score.value > 0 ? 10000 : -10000) : row.score.value;
    return learner == chess::WHITE ? cp : -cp;
}

int summary(const std::vector<Line>& lines, const Rows& rows) {
    int behind = 0, missing = 0;
    for (const Line& line : lines) {
        auto it = rows.find(line.fen);
        if (it == rows.end()) {
            ++missing;
            continue;
        }
        int cp = learner_centipawns(it->second, line.learner);
        if (cp <= -100) {
            ++behind;
            std::printf("%6d\t%s\n", cp, line.path.c_str());
        }
    }
    std::printf("%zu lines, %d ending with the learner 100 cp or more behind, %d not evaluated\n", lines.size(),
                behind, missing);
    return 0;
}

int run(const Options& o) {
    const std::vector<Line> lines = read_library(o.library);
    Rows rows = read_rows(o.out);
    if (o.summary) return summary(lines, rows);

    std::set<std::string> todo;
    for (const Line& line : lines) {
        auto position = chess::Position::from_fen(line.fen);
        if (position.legal_moves().empty()) {
            std::fprintf(stderr, "%s ends with no move to play, not evaluated\n", line.path.c_str());
            continue;
        }
        if (line_eval::needs_evaluation(rows, line.fen, o.depth)) todo.insert(line.fen);
    }
    std::fprintf(stderr, "%zu lines, %zu distinct final positions to evaluate at depth %d, %zu rows kept\n",
                 lines.size(), todo.size(), o.depth, rows.size());

    line_eval::Engine engine(o.engine);
    std::signal(SIGTERM, request_stop);
    std::signal(SIGINT, request_stop);
    const auto start = std::chrono::steady_clock::now();
    int done = 0;
    for (const std::string& fen : todo) {
        if (stop_requested || (o.limit >= 0 && done >= o.limit)) break;
        rows[fen] = engine.evaluate(fen, o.depth);
        ++done;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::fprintf(stderr, "%d/%zu\t%.1f s each\t%s\t%s\n", done, todo.size(), seconds / done,
                     line_eval::to_text(rows[fen].score).c_str(), fen.c_str());
        if (done % SAVE_EVERY == 0) save(o.out, rows);
    }
    save(o.out, rows);
    std::fprintf(stderr, "%d positions evaluated, %zu rows in %s%s\n", done, rows.size(), o.out.c_str(),
                 stop_requested ? " (stopped before the end)" : "");
    return stop_requested ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(parse_options(argc, argv));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "line_eval_tool: %s\n", e.what());
        return 1;
    }
}
