// A scripted engine for the worker's scheduling tests: it answers each position as the test says,
// records every call in order, and holds the searches of a position at a gate until the test
// releases them or the worker requests a stop. The test and the analyzers it makes (on the
// worker's thread) share one AnalyzerScript.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/analyzer.hpp"
#include "engine/engine_worker.hpp"

struct AnalyzerCall {
    enum Kind { SKILL, ANALYSIS, BEST_MOVE, QUIT };
    Kind kind = ANALYSIS;
    std::string fen;             // ANALYSIS, BEST_MOVE: the position searched
    int lines = 0;               // ANALYSIS
    double limit_seconds = 0.0;  // ANALYSIS, BEST_MOVE
    int level = 0;               // SKILL
    // ANALYSIS, BEST_MOVE: a stop was requested before the search returned (known once it has).
    bool stopped = false;
};

// What a search of a position finds.
struct ScriptedReply {
    Analysis analysis{0.0, std::nullopt, {}};
    std::optional<chess::Move> best_move;  // what get_best_move gives
};

class AnalyzerScript {
  public:
    // How long the waits below wait at most: far longer than any of them takes.
    static constexpr std::chrono::seconds PATIENCE{20};

    // Searches of `position` (told by its FEN) find `reply`; others find an even position and no
    // move.
    void answer(const chess::Position& position, ScriptedReply reply);

    // Searches of `position` wait at its gate from now on, until release(position) or until a stop
    // is requested on the search.
    void hold(const chess::Position& position);
    void release(const chess::Position& position);

    // Waits until `count` calls have been made (a held search counts from when it reaches its
    // gate); false when `timeout` passed first.
    bool wait_for_calls(std::size_t count, std::chrono::milliseconds timeout = PATIENCE);
    std::vector<AnalyzerCall> calls() const;

    // For EngineWorker: each analyzer made plays this script.
    static engine::EngineWorker::Factory factory(std::shared_ptr<AnalyzerScript> script);

    // The analyzer's side: records `call`, waits at the gate of its position when held, and gives
    // the scripted reply.
    ScriptedReply search(AnalyzerCall call, std::stop_token stop);
    void record(AnalyzerCall call);

  private:
    mutable std::mutex _mutex;
    std::condition_variable_any _changed;
    std::map<std::string, ScriptedReply> _replies;
    std::set<std::string> _held;
    std::vector<AnalyzerCall> _calls;
};

class ScriptedAnalyzer : public engine::Analyzer {
  public:
    explicit ScriptedAnalyzer(std::shared_ptr<AnalyzerScript> script) : _script(std::move(script)) {}

    void set_skill_level(int level) override;
    Analysis get_analysis(const chess::Position& board, double limit_seconds, int lines,
                          std::stop_token stop) override;
    std::optional<chess::Move> get_best_move(const chess::Position& board, double limit_seconds,
                                             std::stop_token stop) override;
    void quit() override;

    bool has_engine() const override { return true; }
    int engine_pid() const override { return -1; }  // no process behind it
    std::string engine_path() const override { return "scripted"; }

  private:
    std::shared_ptr<AnalyzerScript> _script;
};
