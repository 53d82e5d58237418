// The order of the families in the browser's "Ouvertures" list: by their first moves, in groups.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace openings {

struct FamilyGroup {
    std::string_view title;                // "Débuts ouverts (1.e4 e5)"
    std::vector<std::string_view> folders;  // the families' folders, in list order
};

// The groups in list order. Every family of the library stands in exactly one.
std::span<const FamilyGroup> family_groups();

}  // namespace openings
