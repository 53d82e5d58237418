/*
 * Scans the king-pawn table, then the other one, and returns the text of the first exact folder
 * match.
 */
#include "openings/descriptions.hpp"

namespace openings {

std::string_view description_of(std::string_view folder) {
    for (auto table : {descriptions_king_pawn(), descriptions_others()})
        for (const FamilyDescription& d : table)
            if (d.folder == folder) return d.text;
    return {};
}

}  // namespace openings
