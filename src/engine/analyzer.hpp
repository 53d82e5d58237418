// What the engine worker needs of an engine: a search of a position (its evaluation with the first
// move of its main line, on one line or on the two best moves), the move it would play, a skill
// level, and the process behind it. StockfishAnalyzer is the real one; tests give a scripted one.
#pragma once

#include <optional>
#include <stop_token>
#include <string>

#include "chess/position.hpp"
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

namespace engine {

// Used by one thread at a time; only a stop comes from another one, through the token given to a
// search: once a stop is requested the search ends as soon as it can, and the caller drops what
// it returns.
class Analyzer {
  public:
    virtual ~Analyzer() = default;

    // Searches asked later run at this level (0 to 20).
    virtual void set_skill_level(int level) = 0;
    // The evaluation of `board` with the first move of the main line; with `lines` 2 the engine
    // searches its two best moves at once and the second one's evaluation comes too.
    virtual Analysis get_analysis(const chess::Position& board, double limit_seconds, int lines,
                                  std::stop_token stop) = 0;
    // A legal move of `board`, or none.
    virtual std::optional<chess::Move> get_best_move(const chess::Position& board, double limit_seconds,
                                                     std::stop_token stop) = 0;
    // Ends the engine; later searches answer as without one.
    virtual void quit() = 0;

    // Whether an engine runs (a search without one gives no evaluation and no move).
    virtual bool has_engine() const = 0;
    // Its process id, or -1.
    virtual int engine_pid() const = 0;
    // The command that started it.
    virtual std::string engine_path() const = 0;
};

}  // namespace engine
