/*
 * Forwards each call to the shared WorkerState together with this channel's id, which is how the
 * state tells one consumer's requests from another's. A channel without a state answers by itself:
 * 0 from ask, an empty list from take, nothing done by cancel. Destruction and move assignment
 * both go through cancel, so an id is not given up with work still queued under it.
 */
#include "engine/engine_channel.hpp"

#include <utility>

#include "engine/worker_state.hpp"

namespace engine {

namespace {

constexpr double EVALUATION_SECONDS = 0.1;
constexpr double BEST_MOVE_SECONDS = 0.5;
constexpr double TWO_BEST_SECONDS = 0.2;

double default_seconds(Ask ask) {
    switch (ask) {
        case Ask::EVALUATION:
            return EVALUATION_SECONDS;
        case Ask::TWO_BEST:
            return TWO_BEST_SECONDS;
        case Ask::BEST_MOVE:
            break;
    }
    return BEST_MOVE_SECONDS;
}

}  // namespace

EngineChannel::EngineChannel(std::shared_ptr<WorkerState> state, std::uint64_t id)
    : _state(std::move(state)), _id(id) {}

EngineChannel::~EngineChannel() {
    cancel();
}

// Moving leaves the other's pointer null, so its destructor cancels nothing and the requests carry
// on under the new owner.
EngineChannel::EngineChannel(EngineChannel&& other) noexcept
    : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}

EngineChannel& EngineChannel::operator=(EngineChannel&& other) noexcept {
    if (this != &other) {
        cancel();
        _state = std::move(other._state);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

std::uint64_t EngineChannel::ask(Ask ask, const chess::Position& position, double limit_seconds,
                                 Priority priority) {
    return _state ? _state->ask(_id, ask, position, limit_seconds, priority) : 0;
}

std::uint64_t EngineChannel::ask(Ask ask, const chess::Position& position, Priority priority) {
    return this->ask(ask, position, default_seconds(ask), priority);
}

void EngineChannel::cancel() {
    if (_state) _state->cancel(_id);
}

std::vector<EngineAnswer> EngineChannel::take() {
    return _state ? _state->take(_id) : std::vector<EngineAnswer>{};
}

}  // namespace engine
