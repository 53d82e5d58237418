// The engine opponent and evaluation: finds and drives one Stockfish process.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chess/position.hpp"
#include "engine/analyzer.hpp"
#include "engine/uci_engine.hpp"
#include "rating/evaluation.hpp"

class StockfishAnalyzer : public engine::Analyzer {
  public:
    // Starts the first of engine_candidates(path) that completes the UCI handshake; prints the
    // start-up error line when none does, and then works without an engine.
    explicit StockfishAnalyzer(std::string path = "stockfish");
    // The same with the candidates and bounds given (the first constructor passes
    // engine_candidates(path) and the default bounds).
    StockfishAnalyzer(std::string path, const std::vector<std::string>& candidates, uci::Timeouts timeouts);

    void set_skill_level(int level) override;
    Evaluation get_evaluation(const chess::Position& board, double limit_seconds = 0.1);
    // The same search as get_evaluation, with the first move of the engine's main line; with
    // `lines` 2, the engine searches its two best moves at once and the second one's evaluation
    // comes too. A stop requested on `stop` cuts the search short (see uci::UciEngine::search).
    Analysis get_analysis(const chess::Position& board, double limit_seconds = 0.1, int lines = 1,
                          std::stop_token stop = {}) override;
    // A legal move of `board`, or none.
    std::optional<chess::Move> get_best_move(const chess::Position& board, double limit_seconds = 0.5,
                                             std::stop_token stop = {}) override;
    void quit() override;

    bool has_engine() const override { return engine != nullptr; }
    int engine_pid() const override { return engine ? engine->pid() : -1; }
    std::string engine_path() const override { return path; }

    // The command that started the engine; until one has started, the constructor's argument.
    std::string path;
    // The running engine, or none when no candidate could be started. Never cleared.
    std::unique_ptr<uci::UciEngine> engine;

  private:
    // True when `board` may be sent to the engine: it has its kings and is a valid position.
    static bool _can_analyse(const chess::Position& board);
    // Searches `lines` moves at once (option "MultiPV", sent only when it changes).
    uci::SearchResult _search(const chess::Position& board, double limit_seconds, int lines,
                              std::stop_token stop);

    int _lines = 1;  // the engine's "MultiPV" now
};

// The engine commands tried in turn: `path`, the resource root's "stockfish" and
// "stockfish_linux", then "stockfish" on PATH, "/usr/games/stockfish", "/usr/local/bin/stockfish".
std::vector<std::string> engine_candidates(const std::string& path);
