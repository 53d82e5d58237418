// Where a line of the source is filed and which of its name's parts a French reader keeps: the
// rules that stand between the source's English names and the translation.
#pragma once

#include <string>
#include <vector>

namespace openings {

// The source name of a line filed under the family where a French reader looks for it
// ("Queen's Gambit Declined: Tarrasch Defense, Stoltz Variation" is "Tarrasch Defense: Stoltz
// Variation"); other names unchanged.
std::string in_one_place(const std::string& name);

// The English parts of a line's name without those that French books do not give: empty labels
// ("Normal Variation", "Rare Line"), joke names ("Harmonist", "Pteranodon") and a part that only
// repeats the name before it ("Rubinstein System, Rubinstein Variation"). Lines that end up with
// the same title are then told apart by their moves.
std::vector<std::string> kept_parts(const std::string& english_family, const std::vector<std::string>& parts);

// French parts as French books word them ("gambit d'Adams" is "gambit Adams").
std::string french_usage(const std::string& part);

}  // namespace openings
