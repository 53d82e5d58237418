#include "lesson_file.hpp"

#include <string_view>

#include "file_io.hpp"

namespace {

// True when no array or object in the text nests deeper than `limit`. Brackets inside strings
// do not count; the text need not be valid JSON (the parser judges that).
bool nesting_within(std::string_view text, int limit) {
    int depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (in_string) {
            if (c == '\\') ++i;
            else if (c == '"') in_string = false;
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

std::optional<std::string> read_lesson_title(const std::filesystem::path& path, const std::string& file_name) {
    auto value = read_json_file(path);
    if (!value || !value->is_object()) return std::nullopt;
    auto it = value->find("title");
    if (it != value->end() && it->is_string()) return it->get<std::string>();
    return file_name;
}
