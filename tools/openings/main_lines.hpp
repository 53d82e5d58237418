// The main lines of the library, taken on to the tenth move of the side the player takes, so that
// their lessons teach a whole opening and not only its first moves. A family's own line is taken
// on only where that does not make it a copy of one of its variations (the Sicilian's own line
// stops at 1...c5: taken on, it was the Najdorf's).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace openings {

// One main line: its name and moves in the source, and the moves that take it on (English SAN,
// separated by spaces).
struct MainLine {
    std::string_view name;
    std::string_view moves;
    std::string_view continuation;
};

// The moves of a line of the source, in English SAN, with the main line's continuation when
// `name` and the moves are those of a main line; the moves unchanged otherwise.
std::vector<std::string> with_main_line(std::string_view name, const std::vector<std::string>& san);

// The whole table, sorted by name.
std::span<const MainLine> main_lines();

}  // namespace openings
