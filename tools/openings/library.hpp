// The whole opening library: one folder per family, one lesson file per line.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace openings {

struct Library {
    std::map<std::string, std::string> files;  // "défense_sicilienne/défense_sicilienne.json" → content
    std::set<std::string> folders;             // the family folders
    std::set<std::string> untranslated;        // English words left as they were, not proper names
    std::map<std::string, std::string> family_names;  // family folder → French family name
    std::set<std::string> title_faults;  // "title: fault" for every title that still reads as English
    std::set<std::string> unevaluated;   // final positions that the evaluations file does not hold
};

// A lesson's "evaluation" is Stockfish's judgement of the line's final position, "depth score"
// ("18 cp -35", the score from White's side), or this text for a line that ends in mate.
inline constexpr const char* MATED = "mat";

// The file beside the family folders that gives each folder its French family name and group, one
// "folder<TAB>name<TAB>group" line per family in the browser's order. It is no lesson.
inline constexpr const char* FAMILY_NAMES_FILE = "familles.tsv";

// That file's content for `library`.
std::string family_names_file(const Library& library);

// The folder of a family and the file name of one of its lines, from the French names' parts:
// the family's main line is named like the folder and each part adds "__" and its own name.
std::string folder_name(const std::vector<std::string>& family_parts);
std::string file_name(const std::vector<std::string>& family_parts, const std::vector<std::string>& parts);

// Builds the library from the source collection in `source_folder`. Throws std::runtime_error
// on a family missing from the family table or not placed once in the family order (the order
// must name every family of the library), two lines that get the same file name, two families
// that get the same folder, or a line that cannot be replayed.
// `evaluations_file` holds Stockfish's judgements of the lines' final positions
// (tools/openings/evaluations.tsv, made by line_eval_tool); without it the lessons say nothing of
// their ends. Throws std::runtime_error when it cannot be read or holds a malformed row.
Library build_library(const std::filesystem::path& source_folder,
                      const std::filesystem::path& evaluations_file = {});

// Writes the library under `folder` (made when missing) with its family names file, and removes the .json
// files of its family folders that the library no longer holds, and the folders that this leaves empty.
// Nothing else is touched. Throws std::runtime_error when a file cannot be written.
void write_library(const Library& library, const std::filesystem::path& folder);

}  // namespace openings
