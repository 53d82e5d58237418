// The lesson file parser: a file's JSON turned into a Lesson once, and the catalogue's quick
// reading of a file's title.
#include "lessons/lesson_file.hpp"

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "chess/position.hpp"
#include "settings/resource_utils.hpp"
#include "sys/file_io.hpp"

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::json;

// True when no array or object in the text nests deeper than `limit`. Brackets inside strings
// do not count; the text need not be valid JSON (the parser judges that).
bool nesting_within(std::string_view text, int limit) {
    int depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (in_string) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

// Checks a whole JSON text without building it, keeping only the top-level "title" and
// "evaluation" texts (the last of each, as a parsed record would). A catalogue's build reads the
// files the library's index does not cover, thousands without it.
class TitleReader : public nlohmann::json_sax<Json> {
  public:
    bool object = false;
    std::optional<std::string> title;
    std::optional<std::string> evaluation;

    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    bool string(string_t& text) override {
        if (_next) *_next = std::move(text);
        return value();
    }
    bool key(string_t& name) override {
        _next = nullptr;
        if (_depth == 1 && name == "title") _next = &title;
        if (_depth == 1 && name == "evaluation") _next = &evaluation;
        if (_next) _next->reset();
        return true;
    }
    bool start_object(std::size_t) override {
        if (_depth == 0) object = true;
        return open();
    }
    bool start_array(std::size_t) override { return open(); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    bool value() {
        _next = nullptr;
        return true;
    }
    bool open() {
        _next = nullptr;
        return ++_depth <= MAX_LESSON_JSON_DEPTH;
    }
    bool close() {
        --_depth;
        return true;
    }

    int _depth = 0;
    std::optional<std::string>* _next = nullptr;  // the field the next text value fills
};

// The text under `key` of a JSON object, or none when the key is absent or not a text.
std::optional<std::string> text_at(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

LessonStep parse_step(const Json& value) {
    LessonStep step;
    if (!value.is_object()) {
        step.object = false;
        step.blank = true;
        return step;
    }
    step.blank = value.empty();
    if (auto move = value.find("move"); move != value.end()) {
        if (move->is_string()) {
            step.moves = std::vector<std::string>{move->get<std::string>()};
        } else if (move->is_array()) {
            std::vector<std::string> texts;
            for (const Json& element : *move)
                if (element.is_string()) texts.push_back(element.get<std::string>());
            step.moves = std::move(texts);
        }
    }
    step.reply = text_at(value, "auto");
    if (step.reply && step.reply->empty()) step.reply.reset();
    step.message = text_at(value, "msg");
    step.error = text_at(value, "err");
    return step;
}

Randomizer randomizer_named(const std::optional<std::string>& name) {
    if (name == "mat_couloir") return Randomizer::BACK_RANK_MATE;
    if (name == "fourchette") return Randomizer::KNIGHT_FORK;
    return Randomizer::NONE;
}

// The file behind a relative name, or none when the name would leave the lesson folder
// (an absolute path, or a ".." component).
std::optional<fs::path> lesson_path(const fs::path& dir, const std::string& name) {
    fs::path relative(name);
    if (relative.has_root_name() || relative.has_root_directory()) return std::nullopt;
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    return dir / relative;
}

}  // namespace

std::optional<Lesson> parse_lesson(std::string_view text, std::string file) {
    if (!nesting_within(text, MAX_LESSON_JSON_DEPTH)) return std::nullopt;
    const Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded() || !value.is_object()) return std::nullopt;

    Lesson lesson;
    std::optional<std::string> title = text_at(value, "title"), description = text_at(value, "description"),
                               fen = text_at(value, "fen");
    if (!title || !description || !fen) return std::nullopt;
    const std::optional<chess::Position> position = chess::Position::try_from_fen(*fen);
    if (!position || !position->is_valid()) return std::nullopt;

    lesson.file = std::move(file);
    lesson.title = std::move(*title);
    lesson.description = std::move(*description);
    lesson.fen = std::move(*fen);
    lesson.opening = text_at(value, "category") == "ouverture";
    if (auto steps = value.find("steps"); steps != value.end() && steps->is_array()) {
        lesson.steps.emplace();
        lesson.steps->reserve(steps->size());
        for (const Json& step : *steps) lesson.steps->push_back(parse_step(step));
    }
    lesson.target_square = text_at(value, "target_square").value_or("");
    lesson.success_message = text_at(value, "success_message");
    lesson.evaluation = text_at(value, "evaluation");
    lesson.randomizer = randomizer_named(text_at(value, "randomizer"));
    return lesson;
}

std::optional<Lesson> load_lesson(const fs::path& lessons_dir, const std::string& name) {
    const std::optional<fs::path> path = lesson_path(lessons_dir, name);
    if (!path) return std::nullopt;
    // Only plain files: opening a named pipe would wait for a writer.
    std::error_code ec;
    if (!fs::is_regular_file(*path, ec)) return std::nullopt;
    std::string text, error;
    if (read_whole_file(path->string(), text, error) != ReadStatus::OK) return std::nullopt;
    return parse_lesson(text, name);
}

fs::path default_lesson_folder() {
    return resource_path("data/lessons");
}

std::optional<LessonHeader> read_lesson_header(const fs::path& path, const std::string& file_name) {
    std::string text, error;
    if (read_whole_file(path.string(), text, error) != ReadStatus::OK) return std::nullopt;
    TitleReader reader;
    if (!Json::sax_parse(text, &reader) || !reader.object) return std::nullopt;
    return LessonHeader{reader.title ? std::move(*reader.title) : file_name, std::move(reader.evaluation)};
}

std::optional<std::string> read_lesson_title(const fs::path& path, const std::string& file_name) {
    auto header = read_lesson_header(path, file_name);
    return header ? std::optional<std::string>(std::move(header->title)) : std::nullopt;
}
