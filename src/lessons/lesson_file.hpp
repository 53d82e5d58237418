// Reading lesson files: the one place that parses their JSON, and never throws.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "lessons/lesson.hpp"

// Deeper nesting than this is refused: no lesson file comes near it, and a record nested
// without bound could not be copied or printed safely.
inline constexpr int MAX_LESSON_JSON_DEPTH = 64;

// The lesson that the text of a lesson file describes, named `file`; none unless the text is a
// JSON object (valid UTF-8, nested no deeper than MAX_LESSON_JSON_DEPTH) with a text "title",
// "description" and "fen", the "fen" a playable position.
std::optional<Lesson> parse_lesson(std::string_view text, std::string file);

// The lesson at `name`, a name relative to `lessons_dir` ("mat_couloir.json",
// "openings/italian_game/italian_game.json"), as its file writes it (lesson_randomizers.hpp draws
// the new position of a randomised one). None when nothing usable is there: a name that leaves the
// folder (absolute, or with a ".." part), no plain file, or a text parse_lesson refuses. Reads
// the disk and touches nothing else: any thread may call it.
std::optional<Lesson> load_lesson(const std::filesystem::path& lessons_dir, const std::string& name);

// Where the program's lessons are: "data/lessons" under the resource root.
std::filesystem::path default_lesson_folder();

// The title that the opening catalogue shows for a lesson file: its "title" when that is a
// text, else `file_name`. None when the file cannot be read or holds no JSON object (with the
// same limits as parse_lesson). `path` must name a plain file: the caller has listed it as one.
std::optional<std::string> read_lesson_title(const std::filesystem::path& path, const std::string& file_name);

// What the opening index keeps of a lesson file: the title as read_lesson_title gives it, and the
// text of its top-level "evaluation" when it has one (see Lesson::evaluation).
struct LessonHeader {
    std::string title;
    std::optional<std::string> evaluation;
};
std::optional<LessonHeader> read_lesson_header(const std::filesystem::path& path, const std::string& file_name);
