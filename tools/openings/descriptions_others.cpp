#include <array>

#include "openings/descriptions.hpp"

namespace openings {
namespace {

// Sorted by folder (byte order).
constexpr std::array<FamilyDescription, 0> DESCRIPTIONS = {{
}};

constexpr bool sorted_and_unique() {
    for (size_t i = 1; i < DESCRIPTIONS.size(); ++i)
        if (!(DESCRIPTIONS[i - 1].folder < DESCRIPTIONS[i].folder)) return false;
    return true;
}
static_assert(sorted_and_unique(), "DESCRIPTIONS must be sorted by folder, each folder once");

}  // namespace

std::span<const FamilyDescription> descriptions_others() {
    return DESCRIPTIONS;
}

}  // namespace openings
