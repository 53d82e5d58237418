// One consumer's line to the engine worker. Each consumer (the engine's reply, the evaluation bar,
// the coach, an opening line's alternative check, the review) asks through its own channel and
// takes only its own answers; cancelling one channel leaves the others' work alone.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "chess/position.hpp"
#include "rating/evaluation.hpp"

namespace engine {

// What is asked of the engine about a position.
enum class Ask {
    EVALUATION,  // the evaluation bar's value, with the first move of the engine's main line
    BEST_MOVE,   // the engine's choice for the side to move (its reply, or the hint)
    // EVALUATION searched on the engine's two best moves at once, with the second one's
    // evaluation: whether the best move was the only good one (the coach's "!").
    TWO_BEST,
};

enum class Priority {
    NORMAL,      // in the order asked
    URGENT,      // as NORMAL, and a background search in progress gives way to it
    BACKGROUND,  // after every other request
};

struct EngineAnswer {
    std::uint64_t id = 0;
    Ask ask = Ask::EVALUATION;
    chess::Position position;  // the position the request was made for
    // EVALUATION, TWO_BEST: the engine's verdict (none without an engine).
    Evaluation evaluation;
    // BEST_MOVE: a legal move of `position`, or none. EVALUATION, TWO_BEST: the first move of the
    // engine's main line (see Analysis), or none.
    std::optional<chess::Move> move;
    // TWO_BEST: the evaluation after the engine's second-best move (see Analysis), or none.
    Evaluation second;
    bool background = false;  // asked with Priority::BACKGROUND
};

class WorkerState;

// Opened by EngineWorker::open_channel. It shares the worker's state, so it may outlive the worker:
// once the worker has quit, asking queues nothing and there is never an answer to take.
class EngineChannel {
  public:
    // A channel to no worker: it asks nothing and takes nothing.
    EngineChannel() = default;
    // Cancels everything it asked.
    ~EngineChannel();
    EngineChannel(EngineChannel&& other) noexcept;
    // Cancels everything this channel asked, then takes the other's place.
    EngineChannel& operator=(EngineChannel&& other) noexcept;
    EngineChannel(const EngineChannel&) = delete;
    EngineChannel& operator=(const EngineChannel&) = delete;

    // Queues a request with its search time (0.1 s for an evaluation and 0.5 s for a move by
    // default, as the analyzer's own calls, and 0.2 s for two lines, which share the search);
    // gives the id its answer will carry, unique among all channels of the worker (0 when nothing
    // was queued: no worker, or it has quit).
    std::uint64_t ask(Ask ask, const chess::Position& position, double limit_seconds,
                      Priority priority = Priority::NORMAL);
    std::uint64_t ask(Ask ask, const chess::Position& position, Priority priority = Priority::NORMAL);

    // Drops this channel's queued requests (background ones included) and its answers not yet
    // taken, and stops its search in progress, whose answer is dropped too: nothing it asked
    // before comes back.
    void cancel();

    // This channel's answers ready now, oldest first. Never waits.
    std::vector<EngineAnswer> take();

  private:
    friend class EngineWorker;
    EngineChannel(std::shared_ptr<WorkerState> state, std::uint64_t id);

    std::shared_ptr<WorkerState> _state;
    std::uint64_t _id = 0;
};

}  // namespace engine
