#include <array>

#include "openings/naming_ideas.hpp"

namespace openings {
namespace {

// Keyed by the line up to the move that names it; moves inside the sentences in French notation.
// Sorted by key (byte order).
constexpr std::array<Idea, 0> NAMING_IDEAS = {{
}};

constexpr bool sorted_and_unique() {
    for (size_t i = 1; i < NAMING_IDEAS.size(); ++i)
        if (!(NAMING_IDEAS[i - 1].first < NAMING_IDEAS[i].first)) return false;
    return true;
}
static_assert(sorted_and_unique(), "NAMING_IDEAS must be sorted by line, each line once");

}  // namespace

std::span<const Idea> naming_ideas_king_pawn() {
    return NAMING_IDEAS;
}

}  // namespace openings
