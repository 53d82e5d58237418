// The opening families: the English family name of the source and its usual French name.
#pragma once

#include <span>
#include <string_view>

#include "openings/grammar.hpp"

namespace openings {

struct Family {
    std::string_view english;  // the text before the colon in the source ("Sicilian Defense")
    std::string_view french;   // "Défense sicilienne"; a comma separates the parts of a name
    Gender gender;             // the gender of its head noun, for a variation that is an adjective alone
};

// Every family of the source, one entry each; no two share a French name.
std::span<const Family> families();

// The family with this English name, or null.
const Family* find_family(std::string_view english);

}  // namespace openings
