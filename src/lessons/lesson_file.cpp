#include "lessons/lesson_file.hpp"

#include <string_view>
#include <utility>

#include "sys/file_io.hpp"

namespace {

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
// "evaluation" texts (the last of each, as a parsed record would). Catalogue listings read
// hundreds of files per call.
class TitleReader : public nlohmann::json_sax<nlohmann::json> {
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

}  // namespace

std::optional<nlohmann::json> read_json_file(const std::filesystem::path& path) {
    // Only plain files: opening a named pipe would wait for a writer.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::string text, error;
    if (read_whole_file(path.string(), text, error) != ReadStatus::OK) return std::nullopt;
    if (!nesting_within(text, MAX_LESSON_JSON_DEPTH)) return std::nullopt;
    auto value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::optional<LessonHeader> read_lesson_header(const std::filesystem::path& path, const std::string& file_name) {
    std::string text, error;
    if (read_whole_file(path.string(), text, error) != ReadStatus::OK) return std::nullopt;
    TitleReader reader;
    if (!nlohmann::json::sax_parse(text, &reader) || !reader.object) return std::nullopt;
    return LessonHeader{reader.title ? std::move(*reader.title) : file_name, std::move(reader.evaluation)};
}

std::optional<std::string> read_lesson_title(const std::filesystem::path& path, const std::string& file_name) {
    auto header = read_lesson_header(path, file_name);
    return header ? std::optional<std::string>(std::move(header->title)) : std::nullopt;
}
