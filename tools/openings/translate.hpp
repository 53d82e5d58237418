// Translation of English opening names into French titles.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "openings/families.hpp"
#include "openings/grammar.hpp"

namespace openings {

struct FrenchPart {
    std::string text;   // "variante Najdorf"
    Gender gender;      // the gender of its head noun
    bool bare = false;  // an adjective alone ("Closed" → "fermée"), which needs a noun to lean on
};

// Translates one part of a variation name ("Najdorf Variation" → "variante Najdorf").
// `context` is the gender that a part made of adjectives alone agrees with ("Closed" after
// "Défense sicilienne" gives "fermée"). Every English word that is neither in the vocabulary
// nor a proper name is kept as written and added to `untranslated`.
FrenchPart translate_part(std::string_view english, Gender context, std::set<std::string>& untranslated);

struct FrenchName {
    std::vector<std::string> family_parts;  // the family's French name cut at its commas
    std::vector<std::string> parts;         // the translated variation parts
    std::string title;                      // "Défense sicilienne : variante Najdorf, attaque anglaise"
};

// Translates the variation parts of a name of `family` (the English text after the colon, cut
// at ", ") and makes the title. An adjective alone leans on the family's short name when it comes
// first ("Défense sicilienne : sicilienne fermée"), on "variante" otherwise; a part made of names
// only becomes a "variante" of that name ("variante Mujannah"), and a few parts take the French
// name of a fixed table ("King's English Variation" is "1...e5").
FrenchName translate_name(const Family& family, const std::vector<std::string>& english_parts,
                          std::set<std::string>& untranslated);

// "Défense sicilienne : variante Najdorf, attaque anglaise" from the family's parts and the
// variation parts.
std::string make_title(const std::vector<std::string>& family_parts, const std::vector<std::string>& parts);

// Splits a text at every ", ".
std::vector<std::string> split_parts(std::string_view text);

}  // namespace openings
