// What a French reader must not meet in a title: a move with an English piece letter, or an
// English word left untranslated.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace openings {

// The faults of one title, each as a short text naming what was found ("lettre anglaise : Nf3",
// "mot anglais : Variation"); empty for a sound title. English "R" is also the French king, so
// only K, Q, B and N count as English letters.
std::vector<std::string> title_faults(std::string_view title);

}  // namespace openings
