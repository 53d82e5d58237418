/*
 * Plays an engine from a script shared between the test's thread and the worker's. Each search is
 * recorded first, then waits while its position is held, and last looks up its reply by FEN. One
 * mutex guards the replies, the held positions and the call list, and one condition variable
 * announces both new calls and released positions.
 */
#include "support/scripted_analyzer.hpp"

void AnalyzerScript::answer(const chess::Position& position, ScriptedReply reply) {
    std::lock_guard lock(_mutex);
    _replies[position.fen()] = std::move(reply);
}

void AnalyzerScript::hold(const chess::Position& position) {
    std::lock_guard lock(_mutex);
    _held.insert(position.fen());
}

void AnalyzerScript::release(const chess::Position& position) {
    {
        std::lock_guard lock(_mutex);
        _held.erase(position.fen());
    }
    // Notified after the lock is gone, so a woken search doesn't run straight into a mutex still
    // held here.
    _changed.notify_all();
}

bool AnalyzerScript::wait_for_calls(std::size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, timeout, [&] { return _calls.size() >= count; });
}

std::vector<AnalyzerCall> AnalyzerScript::calls() const {
    std::lock_guard lock(_mutex);
    return _calls;
}

engine::EngineWorker::Factory AnalyzerScript::factory(std::shared_ptr<AnalyzerScript> script) {
    // The lambda and each analyzer own a share of the script, so it outlives whichever side
    // finishes first.
    return [script] { return std::make_unique<ScriptedAnalyzer>(script); };
}

ScriptedReply AnalyzerScript::search(AnalyzerCall call, std::stop_token stop) {
    std::unique_lock lock(_mutex);
    // An index, not a reference: while this search waits, other calls may grow the vector and move
    // its elements.
    const std::size_t index = _calls.size();
    // Copied before `call` is moved from, as the wait and the lookup below still need it.
    const std::string fen = call.fen;
    _calls.push_back(std::move(call));
    _changed.notify_all();
    // A stop requested on the token wakes this wait too.
    _changed.wait(lock, stop, [&] { return !_held.contains(fen); });
    _calls[index].stopped = stop.stop_requested();
    // Looked up after the wait, so a reply set while the position was held still counts.
    auto it = _replies.find(fen);
    return it != _replies.end() ? it->second : ScriptedReply{};
}

void AnalyzerScript::record(AnalyzerCall call) {
    {
        std::lock_guard lock(_mutex);
        _calls.push_back(std::move(call));
    }
    _changed.notify_all();
}

void ScriptedAnalyzer::set_skill_level(int level) {
    AnalyzerCall call;
    call.kind = AnalyzerCall::SKILL;
    call.level = level;
    _script->record(std::move(call));
}

Analysis ScriptedAnalyzer::get_analysis(const chess::Position& board, double limit_seconds, int lines,
                                        std::stop_token stop) {
    const AnalyzerCall call{
        .kind = AnalyzerCall::ANALYSIS, .fen = board.fen(), .lines = lines, .limit_seconds = limit_seconds};
    return _script->search(call, std::move(stop)).analysis;
}

std::optional<chess::Move> ScriptedAnalyzer::get_best_move(const chess::Position& board, double limit_seconds,
                                                           std::stop_token stop) {
    const AnalyzerCall call{
        .kind = AnalyzerCall::BEST_MOVE, .fen = board.fen(), .limit_seconds = limit_seconds};
    return _script->search(call, std::move(stop)).best_move;
}

void ScriptedAnalyzer::quit() {
    AnalyzerCall call;
    call.kind = AnalyzerCall::QUIT;
    _script->record(std::move(call));
}
