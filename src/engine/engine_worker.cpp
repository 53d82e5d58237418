#include "engine/engine_worker.hpp"

#include <algorithm>

#include "engine/stockfish_analyzer.hpp"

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

EngineWorker::EngineWorker(Factory make, std::function<void()> wake) : _wake(std::move(wake)) {
    _thread = std::thread([this, make = std::move(make)]() mutable { _run(std::move(make)); });
}

EngineWorker::~EngineWorker() {
    quit();
}

void EngineWorker::_queue_before_background(Job job) {
    auto first_background =
        std::find_if(_jobs.begin(), _jobs.end(), [](const Job& j) { return j.background; });
    _jobs.insert(first_background, std::move(job));
}

std::uint64_t EngineWorker::ask(Ask ask, const chess::Position& position, double limit_seconds,
                                Priority priority) {
    std::lock_guard lock(_mutex);
    Job job;
    job.id = _next_id++;
    job.ask = ask;
    job.position = position;
    job.limit_seconds = limit_seconds;
    job.background = priority == Priority::BACKGROUND;
    const std::uint64_t id = job.id;
    if (job.background) {
        _jobs.push_back(std::move(job));
    } else {
        _queue_before_background(std::move(job));
        if (priority == Priority::URGENT && _running && _running_background) {
            _preempted = true;
            _stop.request_stop();
        }
    }
    _changed.notify_all();
    return id;
}

std::uint64_t EngineWorker::ask(Ask ask, const chess::Position& position, Priority priority) {
    return this->ask(ask, position, default_seconds(ask), priority);
}

void EngineWorker::set_skill_level(int level) {
    std::lock_guard lock(_mutex);
    Job job;
    job.kind = Job::SKILL;
    job.level = level;
    _queue_before_background(std::move(job));
    _changed.notify_all();
}

void EngineWorker::cancel() {
    std::lock_guard lock(_mutex);
    std::erase_if(_jobs, [](const Job& job) { return job.kind == Job::REQUEST && !job.background; });
    std::erase_if(_answers, [](const EngineAnswer& answer) { return !answer.background; });
    if (_running && !_running_background) _stop.request_stop();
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
        _stop.request_stop();
    }
    _changed.notify_all();
    if (_thread.joinable()) _thread.join();
}

EngineAnswer EngineWorker::_answer(Analyzer& analyzer, const Job& job, std::stop_token stop) {
    EngineAnswer answer;
    answer.id = job.id;
    answer.ask = job.ask;
    answer.position = job.position;
    answer.background = job.background;
    if (job.ask == Ask::EVALUATION || job.ask == Ask::TWO_BEST) {
        Analysis analysis = analyzer.get_analysis(job.position, job.limit_seconds,
                                                  job.ask == Ask::TWO_BEST ? 2 : 1, std::move(stop));
        answer.evaluation = analysis.evaluation;
        answer.move = analysis.best;
        answer.second = analysis.second;
    } else {
        answer.move = analyzer.get_best_move(job.position, job.limit_seconds, std::move(stop));
    }
    return answer;
}

void EngineWorker::_run(Factory make) {
    std::unique_ptr<Analyzer> analyzer;
    try {
        analyzer = make();
    } catch (...) {
        // No analyzer: every request is answered as without an engine.
    }
    if (!analyzer) analyzer = std::make_unique<StockfishAnalyzer>("", std::vector<std::string>{}, uci::Timeouts{});
    {
        std::lock_guard lock(_mutex);
        _has_engine = analyzer->has_engine();
        _engine_pid = analyzer->engine_pid();
        _engine_path = analyzer->engine_path();
    }
    _changed.notify_all();

    for (;;) {
        Job job;
        std::stop_token stop;
        {
            std::unique_lock lock(_mutex);
            _changed.wait(lock, [&] { return _quitting || !_jobs.empty(); });
            if (_quitting) break;
            job = std::move(_jobs.front());
            _jobs.pop_front();
            _running = true;
            _running_background = job.background;
            _preempted = false;
            _stop = std::stop_source();
            stop = _stop.get_token();
        }
        std::optional<EngineAnswer> answer;
        if (job.kind == Job::SKILL) {
            analyzer->set_skill_level(job.level);
        } else {
            answer = _answer(*analyzer, job, std::move(stop));
        }
        bool ready = false;
        {
            std::lock_guard lock(_mutex);
            _running = false;
            if (_preempted && !_quitting) {
                // Given way to an urgent request: the first of the background jobs again.
                _queue_before_background(std::move(job));
            } else if (answer && !_stop.stop_requested() && !_quitting) {
                _answers.push_back(std::move(*answer));
                ready = true;
            }
            _preempted = false;
        }
        _changed.notify_all();
        if (ready && _wake) _wake();
    }
    analyzer->quit();
}

}  // namespace engine
