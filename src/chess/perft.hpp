// Counting the leaves of the legal move tree: the standard correctness and speed check of a
// move generator.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "chess/position.hpp"

namespace chess {

uint64_t perft(const Board& b, int depth);
// The count under each root move, in generation order.
std::vector<std::pair<Move, uint64_t>> perft_divide(const Board& b, int depth);

}  // namespace chess
