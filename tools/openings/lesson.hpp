// One opening line as a lesson file: the player replays the line move by move.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace openings {

// The lesson of a line given in SAN from the starting position. The player takes the side that
// makes the last move, or the other side when that one would have to under-promote (the board
// always promotes to a queen). Throws std::runtime_error on a move that is not legal, or when
// neither side can be played.
nlohmann::ordered_json make_lesson(const std::string& title, const std::string& eco,
                                   const std::vector<std::string>& san);

}  // namespace openings
