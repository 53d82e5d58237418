// Reading lesson files: JSON parsing that never throws.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// Deeper nesting than this is refused: no lesson file comes near it, and a record nested
// without bound could not be copied or printed safely.
inline constexpr int MAX_LESSON_JSON_DEPTH = 64;

// The JSON value in a file, or none when the file cannot be read, is not valid UTF-8 JSON or
// nests deeper than MAX_LESSON_JSON_DEPTH.
std::optional<nlohmann::json> read_json_file(const std::filesystem::path& path);

// The title that the opening catalogue shows for a lesson file: its "title" when that is a
// text, else `file_name`. None when the file cannot be read or holds no JSON object (with the
// same limits as read_json_file). `path` must name a plain file: the caller has listed it as one.
std::optional<std::string> read_lesson_title(const std::filesystem::path& path, const std::string& file_name);

// What the opening index keeps of a lesson file: the title as read_lesson_title gives it, and the
// text of its top-level "evaluation" when it has one (an opening line's final position as
// Stockfish judged it: "depth score", the score from White's side, "18 cp -35").
struct LessonHeader {
    std::string title;
    std::optional<std::string> evaluation;
};
std::optional<LessonHeader> read_lesson_header(const std::filesystem::path& path, const std::string& file_name);
