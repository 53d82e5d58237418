#include "engine/engine_worker.hpp"

#include <algorithm>

namespace engine {

namespace {

constexpr double EVALUATION_SECONDS = 0.1;
constexpr double BEST_MOVE_SECONDS = 0.5;

}  // namespace

EngineWorker::EngineWorker(Factory make, std::function<void()> wake) : _wake(std::move(wake)) {
    _thread = std::thread([this, make = std::move(make)]() mutable { _run(std::move(make)); });
}

EngineWorker::~EngineWorker() {
    quit();
}

std::uint64_t EngineWorker::ask(Ask ask, const chess::Position& position, double limit_seconds) {
    std::lock_guard lock(_mutex);
    Job job;
    job.id = _next_id++;
    job.ask = ask;
    job.position = position;
    job.limit_seconds = limit_seconds;
    _jobs.push_back(std::move(job));
    _changed.notify_all();
    return _jobs.back().id;
}

std::uint64_t EngineWorker::ask(Ask ask, const chess::Position& position) {
    return this->ask(ask, position, ask == Ask::EVALUATION ? EVALUATION_SECONDS : BEST_MOVE_SECONDS);
}

void EngineWorker::set_skill_level(int level) {
    std::lock_guard lock(_mutex);
    Job job;
    job.kind = Job::SKILL;
    job.level = level;
    _jobs.push_back(std::move(job));
    _changed.notify_all();
}

void EngineWorker::cancel() {
    std::lock_guard lock(_mutex);
    std::erase_if(_jobs, [](const Job& job) { return job.kind == Job::REQUEST; });
    _answers.clear();
    if (_running) _stop = true;
}

std::vector<EngineAnswer> EngineWorker::take_answers() {
    std::lock_guard lock(_mutex);
    std::vector<EngineAnswer> answers = std::move(_answers);
    _answers.clear();
    return answers;
}

std::optional<bool> EngineWorker::has_engine() const {
    std::lock_guard lock(_mutex);
    return _has_engine;
}

bool EngineWorker::idle() const {
    std::lock_guard lock(_mutex);
    return _has_engine && _jobs.empty() && !_running && _answers.empty();
}

bool EngineWorker::wait_for_answers(std::chrono::milliseconds timeout) {
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, timeout, [&] {
        return !_answers.empty() || (_has_engine && _jobs.empty() && !_running);
    });
}

int EngineWorker::engine_pid() const {
    std::lock_guard lock(_mutex);
    return _engine_pid;
}

std::string EngineWorker::engine_path() const {
    std::lock_guard lock(_mutex);
    return _engine_path;
}

void EngineWorker::quit() {
    {
        std::lock_guard lock(_mutex);
        if (_quitting) return;
        _quitting = true;
        _jobs.clear();
        _answers.clear();
        _stop = true;
    }
    _changed.notify_all();
    if (_thread.joinable()) _thread.join();
}

EngineAnswer EngineWorker::_answer(StockfishAnalyzer& analyzer, const Job& job) {
    EngineAnswer answer;
    answer.id = job.id;
    answer.ask = job.ask;
    answer.position = job.position;
    if (job.ask == Ask::EVALUATION) {
        answer.evaluation = analyzer.get_evaluation(job.position, job.limit_seconds);
    } else {
        answer.move = analyzer.get_best_move(job.position, job.limit_seconds);
    }
    return answer;
}

void EngineWorker::_run(Factory make) {
    std::unique_ptr<StockfishAnalyzer> analyzer;
    try {
        analyzer = make();
    } catch (...) {
        // No analyzer: every request is answered as without an engine.
    }
    if (!analyzer) analyzer = std::make_unique<StockfishAnalyzer>("", std::vector<std::string>{}, uci::Timeouts{});
    analyzer->stop_flag = &_stop;
    {
        std::lock_guard lock(_mutex);
        _has_engine = analyzer->engine != nullptr;
        _engine_pid = analyzer->engine ? analyzer->engine->pid() : -1;
        _engine_path = analyzer->path;
    }
    _changed.notify_all();

    for (;;) {
        Job job;
        {
            std::unique_lock lock(_mutex);
            _changed.wait(lock, [&] { return _quitting || !_jobs.empty(); });
            if (_quitting) break;
            job = std::move(_jobs.front());
            _jobs.pop_front();
            _running = true;
            _stop = false;
        }
        std::optional<EngineAnswer> answer;
        if (job.kind == Job::SKILL) {
            analyzer->set_skill_level(job.level);
        } else {
            answer = _answer(*analyzer, job);
        }
        bool ready = false;
        {
            std::lock_guard lock(_mutex);
            _running = false;
            if (answer && !_stop && !_quitting) {
                _answers.push_back(std::move(*answer));
                ready = true;
            }
            _stop = false;
        }
        _changed.notify_all();
        if (ready && _wake) _wake();
    }
    analyzer->quit();
}

}  // namespace engine
