// What the lesson browser lists: the fixed table of learning categories, and the one list the
// state chooses (categories, the guided opening lessons' entry and the opening families, the
// guided opening lessons, one family's lines, a fixed category, or the search results over the
// whole opening library), with its title.
#pragma once

#include <string>
#include <vector>

#include "lessons/lesson_catalogue.hpp"
#include "shell/loop_state.hpp"

namespace shell {

struct App;

// One entry of a fixed category: a practice series (piece name) or a lesson (relative file name).
struct LearningEntry {
    const char* title;
    bool practice;
    const char* target;
};

struct LearningCategory {
    const char* name;
    std::vector<LearningEntry> entries;
};

inline constexpr const char* OPENINGS_CATEGORY = "Ouvertures";
// The entry above the opening families that lists the guided opening lessons, and the id it
// stands under in `current_subcategory` (no folder name holds a "/").
inline constexpr const char* GUIDED_LESSONS = "Leçons guidées";
inline constexpr const char* GUIDED_LESSONS_ID = "/guidees";

// The four categories in order, built once. The fixed entries of "Ouvertures" are the guided
// opening lessons.
const std::vector<LearningCategory>& learning_data();

// The list the browser shows for the state, in order (the tag search when a query is set). Its
// entries are made on demand: a frame makes only the eight it shows.
class BrowserList {
  public:
    int size() const;     // the rows, headings included
    int entries() const;  // the rows that can be chosen
    MenuItem operator[](int index) const;

    std::vector<MenuItem> items;             // categories, families or a fixed category's entries
    std::vector<OpeningEntry> openings;      // or one family's lines
    std::vector<const OpeningEntry*> found;  // or the search results
    enum Kind { ITEMS, OPENINGS, FOUND } kind = ITEMS;
};

BrowserList browser_list(const App& app);

// An opening view shows the search box and the three bottom buttons.
bool is_opening_view(const LoopState& s);

// The browser's heading for the state.
std::string browser_title(const App& app);

// The number of lines in the whole opening library.
int opening_total(const App& app);

}  // namespace shell
