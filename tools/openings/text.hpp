// UTF-8 text helpers for the opening-library generator: lower case and the file-name form.
#pragma once

#include <string>
#include <string_view>

namespace openings {

// Lower case for ASCII and the accented Latin letters (Latin-1 and Latin Extended-A);
// every other character is kept.
std::string to_lower(std::string_view text);

// Upper case of the first letter only ("défense" gives "Défense").
std::string capitalize_first(std::string_view text);

// The file-name form of a name: lower case, and every character that is not a letter or a
// digit becomes one "_" ("Défense est-indienne" gives "défense_est_indienne").
std::string name_form(std::string_view text);

}  // namespace openings
