// The engine opponent and evaluation: finds and drives one Stockfish process.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chess/position.hpp"
#include "engine/uci_engine.hpp"
#include "rating/evaluation.hpp"

// An evaluation with the move the engine found best on the way: the first move of its main line,
// which a reduced skill level does not change (it changes only the move the engine plays).
struct Analysis {
    Evaluation evaluation;
    std::optional<chess::Move> best;  // a legal move of the position, or none
    // In a search on two lines: the evaluation after the engine's second-best move, from White's
    // point of view as `evaluation`; none when not asked, or when the position has one legal move.
    Evaluation second;
};

class StockfishAnalyzer {
  public:
    // Starts the first of engine_candidates(path) that completes the UCI handshake; prints the
    // start-up error line when none does, and then works without an engine.
    explicit StockfishAnalyzer(std::string path = "stockfish");
    // The same with the candidates and bounds given (the first constructor passes
    // engine_candidates(path) and the default bounds).
    StockfishAnalyzer(std::string path, const std::vector<std::string>& candidates, uci::Timeouts timeouts);

    void set_skill_level(int level);
    Evaluation get_evaluation(const chess::Position& board, double limit_seconds = 0.1);
    // The same search as get_evaluation, with the first move of the engine's main line; with
    // `lines` 2, the engine searches its two best moves at once and the second one's evaluation
    // comes too.
    Analysis get_analysis(const chess::Position& board, double limit_seconds = 0.1, int lines = 1);
    // A legal move of `board`, or none.
    std::optional<chess::Move> get_best_move(const chess::Position& board, double limit_seconds = 0.5);
    void quit();

    // The command that started the engine; until one has started, the constructor's argument.
    std::string path;
    // The running engine, or none when no candidate could be started. Never cleared.
    std::unique_ptr<uci::UciEngine> engine;
    // When set, a search in progress is cut short as soon as the flag becomes true (see
    // uci::UciEngine::search); the caller then drops whatever the call returns.
    const std::atomic<bool>* stop_flag = nullptr;

  private:
    // True when `board` may be sent to the engine: it has its kings and is a valid position.
    static bool _can_analyse(const chess::Position& board);
    // Searches `lines` moves at once (option "MultiPV", sent only when it changes).
    uci::SearchResult _search(const chess::Position& board, double limit_seconds, int lines = 1);

    int _lines = 1;  // the engine's "MultiPV" now
};

// The engine commands tried in turn: `path`, the resource root's "stockfish" and
// "stockfish_linux", then "stockfish" on PATH, "/usr/games/stockfish", "/usr/local/bin/stockfish".
std::vector<std::string> engine_candidates(const std::string& path);
