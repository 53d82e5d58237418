// The opening families: the English family name of the source and its usual French name.
#pragma once

#include <span>
#include <string_view>

#include "openings/grammar.hpp"

namespace openings {

struct Family {
    std::string_view english;  // the text before the colon in the source ("Sicilian Defense")
    std::string_view french;   // "Défense sicilienne"; a comma separates the parts of a name
    Gender gender;             // the gender of its head noun
    // The parts that every line of this source family takes first when it is filed under a
    // family of another name ("avec e3" for the lines of "Queen's Indian Defense, with e3",
    // filed under "Défense ouest-indienne"); a comma separates them.
    std::string_view lines = {};
};

// Every family of the source, one entry each. Two entries share a French name only when the
// lines of one are filed under the other's family, and then their `lines` differ.
std::span<const Family> families();

// The family with this English name, or null.
const Family* find_family(std::string_view english);

}  // namespace openings
