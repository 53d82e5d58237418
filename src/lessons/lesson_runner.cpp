#include "lessons/lesson_runner.hpp"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* DEFAULT_MSG = "Correct\u202F!";  // a narrow no-break space before "!"
constexpr const char* DEFAULT_ERR = "Ce n’est pas le coup attendu.";

LessonCheck accepted(std::string text) {
    LessonCheck check;
    check.accepted = true;
    check.text = std::move(text);
    return check;
}

}  // namespace

LessonRunner::LessonRunner(Lesson lesson) : _lesson(std::move(lesson)) {
    if (auto position = chess::Position::try_from_fen(_lesson.fen))
        _positions.push_back(std::move(*position));
}

const LessonStep* LessonRunner::current_step() const {
    if (!_lesson.steps || _step >= _lesson.steps->size()) return nullptr;
    return &(*_lesson.steps)[_step];
}

LessonCheck LessonRunner::check_move(chess::Move move) {
    const LessonStep* step = current_step();

    // No step to play (none at all, all played, or an empty or unreadable one): only the
    // lesson's target square counts.
    if (!step || step->blank) {
        const std::string& target = _lesson.target_square;
        if (!target.empty() && target == chess::square_name(move.to())) return accepted("success");
        return accepted("ok");
    }
    if (!step->moves) return accepted("ok");

    const std::string played = move.uci();
    for (const std::string& text : *step->moves) {
        if (text != played) continue;
        LessonCheck result = accepted(step->message.value_or(DEFAULT_MSG));
        result.auto_move = step->reply;
        _follow(move, result.auto_move);
        ++_step;
        _ladder.reset();
        return result;
    }

    // A wrong move: the step's own text first, more help at each further slip on the same step.
    LessonCheck refused;
    refused.text = step->error.value_or(DEFAULT_ERR);
    refused.expected = expected_move();
    // A step whose expected move cannot be named (none listed, none legal) keeps its own text.
    refused.rung = refused.expected ? _ladder.climb() : teaching::Rung::OWN_TEXT;
    if (const chess::Position* position = step_position())
        refused.text = teaching::rung_text(refused.rung, refused.text, *position, refused.expected);
    return refused;
}

bool LessonRunner::accepts(chess::Move move) const {
    const LessonStep* step = current_step();
    if (!step || step->blank || !step->moves) return true;
    const std::vector<std::string>& texts = *step->moves;
    return std::find(texts.begin(), texts.end(), move.uci()) != texts.end();
}

std::optional<chess::Move> LessonRunner::expected_move() const {
    const LessonStep* step = current_step();
    const chess::Position* position = step_position();
    if (!step || !step->moves || !position) return std::nullopt;
    for (const std::string& text : *step->moves)
        if (std::optional<chess::Move> move = position->parse_uci(text)) return move;
    return std::nullopt;
}

const chess::Position* LessonRunner::step_position() const {
    return _step < _positions.size() ? &_positions[_step] : nullptr;
}

void LessonRunner::_follow(chess::Move move, const std::optional<std::string>& reply) {
    // A position not followed so far stays unknown for the rest of the lesson.
    if (_step >= _positions.size()) return;
    _positions.resize(_step + 1);
    chess::Position next = _positions.back();
    const std::optional<chess::Move> legal = next.parse_uci(move.uci());
    if (!legal) return;
    next.push(*legal);
    if (reply) {
        if (std::optional<chess::Move> answer = next.parse_uci(*reply)) next.push(*answer);
    }
    _positions.push_back(std::move(next));
}

bool LessonRunner::is_finished() const {
    return _lesson.steps && _step >= _lesson.steps->size();
}

void LessonRunner::restart() {
    _step = 0;
    _positions.resize(std::min<std::size_t>(_positions.size(), 1));
    _ladder.reset();
}

bool LessonRunner::undo_last_step() {
    if (_step == 0) return false;
    --_step;
    _positions.resize(std::min(_positions.size(), _step + 1));
    _ladder.reset();
    return true;
}
