// The index of the opening library: the title of every line, written once in the "openings"
// folder, so that the first listing of the whole library reads one file instead of thousands.
// It is a cache and never the truth: a line the index does not know, or whose size differs from
// the indexed one, is read from its own file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// Its name inside the "openings" folder (not a ".json" name: it is no lesson).
inline constexpr const char* OPENING_INDEX_FILE = "index.tsv";

// What the index knows of one lesson file: its size when indexed, and the title the catalogue
// shows for it (none for a file that holds no JSON object, which the catalogue leaves out).
struct IndexedLine {
    std::uint64_t size = 0;
    std::optional<std::string> title;
    // Stockfish's judgement of the line's final position kept in the file ("18 cp -35": depth,
    // then the score from White's side), so that the library's check can be run again from the
    // index alone.
    std::optional<std::string> evaluation;
};

// Keyed by the relative name under "openings" ("famille/ligne.json").
using OpeningIndex = std::unordered_map<std::string, IndexedLine>;

// The index in `openings_dir`, or an empty one when it is absent or any line of it is malformed.
OpeningIndex read_opening_index(const std::filesystem::path& openings_dir);

// Reads every lesson file under `openings_dir` and writes the index there (its lines sorted by
// name, so the same library always gives the same file), replacing it. False,
// with the reason in `error`, when it cannot be written.
bool write_opening_index(const std::filesystem::path& openings_dir, std::string& error);

// One lesson file found by the walk: its relative name under "openings" and what the catalogue
// shows of it.
struct WalkedLine {
    std::string name;
    IndexedLine line;
};

// Every ".json" file under `openings_dir` at any depth, a folder's own files first, then each
// subfolder in turn (links to folders are not followed, so the walk cannot loop). A file `known`
// holds at its present size takes the known title; any other is read.
std::vector<WalkedLine> walk_opening_library(const std::filesystem::path& openings_dir,
                                             const OpeningIndex& known);
