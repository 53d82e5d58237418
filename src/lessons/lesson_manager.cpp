// The lesson runner: loading a lesson file and judging the player's moves step by step.
#include "lessons/lesson_manager.hpp"

#include <algorithm>
#include <utility>

#include "chess/position.hpp"
#include "lessons/lesson_file.hpp"
#include "settings/resource_utils.hpp"

namespace {

constexpr const char* DEFAULT_MSG = "Correct\u202F!";  // a narrow no-break space before "!"
constexpr const char* DEFAULT_ERR = "Ce n’est pas le coup attendu.";

// The file behind a relative name, or none when the name would leave the lesson folder
// (an absolute path, or a ".." component).
std::optional<std::filesystem::path> lesson_path(const std::filesystem::path& dir, const std::string& name) {
    std::filesystem::path relative(name);
    if (relative.has_root_name() || relative.has_root_directory()) return std::nullopt;
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    return dir / relative;
}

// A record that the play screen can start: a JSON object with a text "title" and "description"
// and a "fen" that describes a playable position.
bool is_playable(const LessonData& lesson) {
    if (!lesson.is_object()) return false;
    for (const char* key : {"title", "description", "fen"}) {
        auto it = lesson.find(key);
        if (it == lesson.end() || !it->is_string()) return false;
    }
    auto position = chess::Position::try_from_fen(lesson["fen"].get<std::string>());
    return position && position->is_valid();
}

// The texts a step accepts: "move" as one text or a list of texts (other elements are ignored).
// None when the step has no usable "move".
std::optional<std::vector<std::string>> expected_moves(const LessonStep& step) {
    auto it = step.find("move");
    if (it == step.end()) return std::nullopt;
    if (it->is_string()) return std::vector<std::string>{it->get<std::string>()};
    if (!it->is_array()) return std::nullopt;
    std::vector<std::string> texts;
    for (const auto& element : *it)
        if (element.is_string()) texts.push_back(element.get<std::string>());
    return texts;
}

LessonCheck accepted(std::string text) {
    LessonCheck check;
    check.accepted = true;
    check.text = std::move(text);
    return check;
}

}  // namespace

std::string lesson_text(const LessonData& lesson, std::string_view key, std::string_view fallback) {
    if (lesson.is_object()) {
        auto it = lesson.find(key);
        if (it != lesson.end() && it->is_string()) return it->get<std::string>();
    }
    return std::string(fallback);
}

std::string lesson_randomizer(const LessonData& lesson) {
    return lesson_text(lesson, "randomizer");
}

bool is_opening_lesson(const LessonData& lesson) {
    return lesson_text(lesson, "category") == "ouverture";
}

LessonManager::LessonManager(std::optional<std::filesystem::path> dir,
                             std::optional<RandomEngine> random_engine)
    : lessons_dir(dir ? std::move(*dir) : std::filesystem::path(resource_path("data/lessons"))),
      _random(random_engine ? std::move(*random_engine) : RandomEngine(std::random_device{}())) {}

const LessonData* LessonManager::load_lesson(const std::string& filename) {
    auto path = lesson_path(lessons_dir, filename);
    if (!path) return nullptr;
    auto lesson = read_json_file(*path);
    if (!lesson || !is_playable(*lesson)) return nullptr;

    current_lesson = std::move(*lesson);
    current_step_idx = 0;
    current_filename = filename;

    const std::string randomizer = lesson_randomizer(*current_lesson);
    if (randomizer == RANDOM_MAT_COULOIR)
        _randomize_mat_couloir();
    else if (randomizer == RANDOM_FOURCHETTE)
        _randomize_fourchette();
    _start_steps();
    return &*current_lesson;
}

const nlohmann::json* LessonManager::_steps() const {
    if (!current_lesson || !current_lesson->is_object()) return nullptr;
    auto it = current_lesson->find("steps");
    if (it == current_lesson->end() || !it->is_array()) return nullptr;
    return &*it;
}

const LessonStep* LessonManager::get_current_step() const {
    const auto* steps = _steps();
    if (!steps || current_step_idx >= steps->size()) return nullptr;
    return &(*steps)[current_step_idx];
}

LessonCheck LessonManager::check_move(chess::Move move) {
    const LessonStep* step = get_current_step();

    // No step to play (none at all, all played, or an empty or unreadable one): only the
    // lesson's target square counts.
    if (!step || !step->is_object() || step->empty()) {
        std::string target = current_lesson ? lesson_text(*current_lesson, "target_square") : "";
        if (!target.empty() && target == chess::square_name(move.to())) return accepted("success");
        return accepted("ok");
    }

    auto expected = expected_moves(*step);
    if (!expected) return accepted("ok");

    const std::string played = move.uci();
    for (const auto& text : *expected) {
        if (text != played) continue;
        LessonCheck result = accepted(lesson_text(*step, "msg", DEFAULT_MSG));
        std::string reply = lesson_text(*step, "auto");
        if (!reply.empty()) result.auto_move = std::move(reply);
        _follow(move, result.auto_move);
        ++current_step_idx;
        _ladder.reset();
        return result;
    }

    // A wrong move: the step's own text first, more help at each further slip on the same step.
    LessonCheck refused;
    refused.text = lesson_text(*step, "err", DEFAULT_ERR);
    refused.expected = expected_move();
    // A step whose expected move cannot be named (none listed, none legal) keeps its own text.
    refused.rung = refused.expected ? _ladder.climb() : teaching::Rung::OWN_TEXT;
    if (const chess::Position* position = step_position())
        refused.text = teaching::rung_text(refused.rung, refused.text, *position, refused.expected);
    return refused;
}

bool LessonManager::accepts(chess::Move move) const {
    const LessonStep* step = get_current_step();
    if (!step || !step->is_object() || step->empty()) return true;
    auto expected = expected_moves(*step);
    if (!expected) return true;
    for (const auto& text : *expected)
        if (text == move.uci()) return true;
    return false;
}

std::optional<chess::Move> LessonManager::expected_move() const {
    const LessonStep* step = get_current_step();
    const chess::Position* position = step_position();
    if (!step || !step->is_object() || !position) return std::nullopt;
    auto texts = expected_moves(*step);
    if (!texts) return std::nullopt;
    for (const auto& text : *texts)
        if (std::optional<chess::Move> move = position->parse_uci(text)) return move;
    return std::nullopt;
}

const chess::Position* LessonManager::step_position() const {
    return current_step_idx < _positions.size() ? &_positions[current_step_idx] : nullptr;
}

void LessonManager::_start_steps() {
    _positions.clear();
    _ladder.reset();
    if (!current_lesson) return;
    if (auto position = chess::Position::try_from_fen(lesson_text(*current_lesson, "fen")))
        _positions.push_back(std::move(*position));
}

void LessonManager::_follow(chess::Move move, const std::optional<std::string>& reply) {
    // A position not followed so far stays unknown for the rest of the lesson.
    if (current_step_idx >= _positions.size()) return;
    _positions.resize(current_step_idx + 1);
    chess::Position next = _positions.back();
    const std::optional<chess::Move> legal = next.parse_uci(move.uci());
    if (!legal) return;
    next.push(*legal);
    if (reply) {
        if (std::optional<chess::Move> answer = next.parse_uci(*reply)) next.push(*answer);
    }
    _positions.push_back(std::move(next));
}

bool LessonManager::is_finished() const {
    const auto* steps = _steps();
    return steps && current_step_idx >= steps->size();
}

const LessonData* LessonManager::restart_lesson() {
    current_step_idx = 0;
    _positions.resize(std::min<std::size_t>(_positions.size(), 1));
    _ladder.reset();
    return current_lesson ? &*current_lesson : nullptr;
}

bool LessonManager::undo_last_step() {
    if (current_step_idx == 0) return false;
    --current_step_idx;
    _positions.resize(std::min(_positions.size(), current_step_idx + 1));
    _ladder.reset();
    return true;
}
