// Each family's description, written by hand: the idea of the opening, the usual pawn structure,
// each side's plan and one typical trap or mistake, in three to six sentences. A line's
// introduction card shows it after the line's own text.
#pragma once

#include <span>
#include <string_view>

namespace openings {

struct FamilyDescription {
    std::string_view folder;  // the family's folder ("défense_sicilienne")
    std::string_view text;
};

// The families of 1.e4 (open and semi-open games), and the others; each sorted by folder.
std::span<const FamilyDescription> descriptions_king_pawn();
std::span<const FamilyDescription> descriptions_others();

// The description of the family in `folder`, or an empty view.
std::string_view description_of(std::string_view folder);

}  // namespace openings
