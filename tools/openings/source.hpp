// Reading the opening lines of the source collection (tab-separated: eco, name, pgn).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace openings {

struct SourceLine {
    std::string eco;               // "B90"
    std::string name;              // "Sicilian Defense: Najdorf Variation, English Attack"
    std::vector<std::string> san;  // "e4", "c5", ...
};

// Reads every *.tsv file of `folder` in name order and keeps, for each distinct name, its
// shortest line (the first one met on a tie), in the order in which the names first appear.
// Throws std::runtime_error when the folder or a file cannot be read or a row is malformed.
std::vector<SourceLine> read_source(const std::filesystem::path& folder);

// The moves of a PGN text without move numbers: "1. e4 c5 2. Nf3" gives e4, c5, Nf3.
std::vector<std::string> pgn_moves(const std::string& pgn);

// Writes a move that Black plays next as "...d6" where the source has ".. d6".
std::string normalize_name(std::string name);

}  // namespace openings
