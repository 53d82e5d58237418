// What the moves of the main lines do, in one short sentence each, as a coach would say it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace openings {

// A line in English SAN from the start, moves separated by spaces, and the sentence for its last move.
using Idea = std::pair<std::string_view, std::string_view>;

// The sentence for the move `san[ply]` played after `san[0..ply)` from the starting position, or
// an empty view when the table has none. It starts in lower case and ends with a point.
std::string_view idea_of(const std::vector<std::string>& san, size_t ply);

// The whole table, sorted by line: the main lines' sentences and those of the moves that name the
// lines (naming_ideas.hpp). A line appears once in all of them.
std::span<const Idea> ideas();

}  // namespace openings
