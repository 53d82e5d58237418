/*
 * Runs one thread that builds the analyzer, takes jobs from the shared WorkerState one by one and
 * hands each back through finish, with its answer if it has one. Callers never hold the analyzer:
 * they queue work and read results through the state. The loop ends when next_job gives nothing,
 * and quit then joins the thread.
 */
#include "engine/engine_worker.hpp"

#include "engine/stockfish_analyzer.hpp"
#include "engine/worker_state.hpp"

namespace engine {

namespace {

EngineAnswer answer(Analyzer& analyzer, const Job& job, std::stop_token stop) {
    EngineAnswer answer;
    answer.id = job.id;
    answer.ask = job.ask;
    answer.position = job.position;
    answer.background = job.background;
    if (job.ask == Ask::EVALUATION || job.ask == Ask::TWO_BEST) {
        const Analysis analysis = analyzer.get_analysis(job.position, job.limit_seconds,
                                                        job.ask == Ask::TWO_BEST ? 2 : 1, std::move(stop));
        answer.evaluation = analysis.evaluation;
        answer.move = analysis.best;
        answer.second = analysis.second;
    } else {
        answer.move = analyzer.get_best_move(job.position, job.limit_seconds, std::move(stop));
    }
    return answer;
}

void run(WorkerState& state, const EngineWorker::Factory& make) {
    std::unique_ptr<Analyzer> analyzer;
    try {
        analyzer = make();
    } catch (...) {
        // No analyzer: every request is answered as without an engine.
    }
    // Also covers a factory that returned null without throwing. With an empty candidate list the
    // constructor tries no command, prints its start-up error line and leaves a working object
    // whose searches give no evaluation and no move.
    if (!analyzer)
        analyzer = std::make_unique<StockfishAnalyzer>("", std::vector<std::string>{}, uci::Timeouts{});
    state.started(*analyzer);

    while (std::optional<Turn> turn = state.next_job()) {
        std::optional<EngineAnswer> ready;
        // A skill change takes its turn in the same queue and yields no answer, so finish receives
        // an empty one for it.
        if (turn->job.kind == Job::SKILL) {
            analyzer->set_skill_level(turn->job.level);
        } else {
            ready = answer(*analyzer, turn->job, std::move(turn->stop));
        }
        state.finish(std::move(turn->job), std::move(ready));
    }
    analyzer->quit();
}

}  // namespace

EngineWorker::EngineWorker(Factory make, std::function<void()> wake)
    : _state(std::make_shared<WorkerState>(std::move(wake))) {
    // The thread holds its own reference to the state, taken after the initialiser list has
    // created it.
    _thread = std::thread([state = _state, make = std::move(make)] { run(*state, make); });
}

EngineWorker::~EngineWorker() {
    quit();
}

EngineChannel EngineWorker::open_channel() {
    return EngineChannel(_state, _state->open_channel());
}

void EngineWorker::set_skill_level(int level) {
    _state->set_skill_level(level);
}

std::optional<bool> EngineWorker::has_engine() const {
    return _state->has_engine();
}

bool EngineWorker::idle() const {
    return _state->idle();
}

bool EngineWorker::wait_for_answers(std::chrono::milliseconds timeout) {
    return _state->wait_for_answers(timeout);
}

void EngineWorker::quit() {
    // Joining is left to the call that begin_quit accepts. Destroying a std::thread that is still
    // joinable would end the program.
    if (!_state->begin_quit()) return;
    if (_thread.joinable()) _thread.join();
}

int EngineWorker::engine_pid() const {
    return _state->engine_pid();
}

std::string EngineWorker::engine_path() const {
    return _state->engine_path();
}

}  // namespace engine
