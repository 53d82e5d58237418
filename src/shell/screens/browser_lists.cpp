/*
 * Turns the browser's state (search query, category, subcategory) into the list to show and its
 * title. browser_list picks the source: the fixed table for categories and guided lessons, the
 * catalogue for families, lines and search results. Rows from the fixed table and the families are
 * stored as finished menu items, while openings stay as catalogue entries and become items when
 * indexed. The catalogue may be absent, and each function that uses it has an answer for that
 * case.
 */
#include "shell/screens/browser_lists.hpp"

#include <algorithm>

#include "shell/app.hpp"
#include "sys/text_case.hpp"

namespace shell {

namespace {

MenuItem opening_item(const OpeningEntry& entry) {
    MenuItem item;
    item.title = entry.title;
    item.type = "lesson";
    item.file = entry.file;
    return item;
}

MenuItem fixed_item(const LearningEntry& entry) {
    MenuItem item;
    item.title = entry.title;
    item.type = "lesson";
    item.practice = entry.practice;
    // `target` has two meanings: a piece name for a practice series, a lesson file otherwise. Just
    // one of the two fields is filled.
    if (entry.practice) {
        item.piece = entry.target;
    } else {
        item.file = entry.target;
    }
    return item;
}

MenuItem labelled(std::string title, std::string id, const char* type) {
    MenuItem item;
    item.title = std::move(title);
    item.id = std::move(id);
    item.type = type;
    return item;
}

// The entries of the fixed category `name`, in table order.
std::vector<MenuItem> fixed_items(std::string_view name) {
    // An unknown name gives an empty list, not an error.
    std::vector<MenuItem> items;
    for (const LearningCategory& category : learning_data()) {
        if (category.name != name) continue;
        for (const LearningEntry& entry : category.entries) items.push_back(fixed_item(entry));
    }
    return items;
}

}  // namespace

const std::vector<LearningCategory>& learning_data() {
    // The flag in each entry tells how its last string is read. The two namings are independent:
    // the queen's lesson is "dame.json" but her series is "reine", so one cannot be derived from
    // the other.
    static const std::vector<LearningCategory> TABLE = {
        // Each piece's lesson beside its practice series (the pawn has no lesson).
        {"Mouvements",
         {{"Le Pion\u202F: exercices", true, "pion"},
          {"Le Cavalier\u202F: leçon", false, "cavalier.json"},
          {"Le Cavalier\u202F: exercices", true, "cavalier"},
          {"Le Fou\u202F: leçon", false, "fou.json"},
          {"Le Fou\u202F: exercices", true, "fou"},
          {"La Tour\u202F: leçon", false, "tour.json"},
          {"La Tour\u202F: exercices", true, "tour"},
          {"La Dame\u202F: leçon", false, "dame.json"},
          {"La Dame\u202F: exercices", true, "reine"},
          {"Le Roi\u202F: leçon", false, "roi.json"},
          {"Le Roi\u202F: exercices", true, "roi"}}},
        {"Tactique",
         {{"Mat du couloir", false, "mat_couloir.json"}, {"La fourchette", false, "fourchette.json"}}},
        // The guided opening lessons, listed under GUIDED_LESSONS above the library's families.
        {OPENINGS_CATEGORY,
         {{"L’italienne", false, "italienne.json"},
          {"La sicilienne", false, "sicilienne.json"},
          {"L’espagnole", false, "espagnole.json"},
          {"La française", false, "francaise.json"},
          {"Caro-Kann", false, "caro_kann.json"},
          {"Gambit dame", false, "gambit_dame.json"}}},
        {"Schémas de mat",
         {{"Mat de l’escalier", false, "escalier.json"}, {"Baiser de la mort", false, "baiser_mort.json"}}},
    };
    return TABLE;
}

int BrowserList::entries() const {
    // Headings occur only among ITEMS, so the other kinds count all their rows. One guided entry,
    // two headings and five families make a size of 8 but 6 entries.
    if (kind != ITEMS) return size();
    return int(std::count_if(items.begin(), items.end(), [](const MenuItem& item) { return item.type != HEADING; }));
}

int BrowserList::size() const {
    switch (kind) {
        case OPENINGS:
            return int(openings.size());
        case FOUND:
            return int(found.size());
        case ITEMS:
            break;
    }
    return int(items.size());
}

// The index is not checked: it must lie from 0 to size() - 1. Search results are pointers to
// entries this list does not own, so they must still exist when a row is made.
MenuItem BrowserList::operator[](int index) const {
    switch (kind) {
        case OPENINGS:
            return opening_item(openings[index]);
        case FOUND:
            return opening_item(*found[index]);
        case ITEMS:
            break;
    }
    return items[index];
}

BrowserList browser_list(const App& app) {
    const BrowserState& s = app.state.browser;
    BrowserList list;
    // A query wins over any category chosen. Without a catalogue the kind is still FOUND, with no
    // rows.
    if (!s.search_query.empty()) {
        list.kind = BrowserList::FOUND;
        if (app.catalogue) list.found = app.catalogue->search(s.search_query);
    } else if (!s.current_category) {
        for (const LearningCategory& category : learning_data())
            list.items.push_back(labelled(category.name, category.name, "cat"));
    } else if (*s.current_category == OPENINGS_CATEGORY && s.current_subcategory == GUIDED_LESSONS_ID) {
        // This case must come before the general openings case, which would hand the guided id to
        // the catalogue as if it were a family.
        list.items = fixed_items(OPENINGS_CATEGORY);
    } else if (*s.current_category == OPENINGS_CATEGORY) {
        // Added before the catalogue is checked, so the guided lessons stay reachable without it.
        if (!s.current_subcategory) list.items.push_back(labelled(GUIDED_LESSONS, GUIDED_LESSONS_ID, "sub"));
        if (!app.catalogue) return list;
        if (!s.current_subcategory) {
            // The families under their groups' headings, which are no entries.
            std::string group;
            for (const OpeningCategory& family : app.catalogue->families()) {
                // A heading is added when the group differs from the last one named, so a group's
                // families must stand together or its heading repeats. Families in groups A, A,
                // none, B give the rows A, family, family, family, B, family: one without a group
                // gets no heading and falls under the previous one.
                if (!family.group.empty() && family.group != group) {
                    group = family.group;
                    MenuItem heading;
                    heading.title = group;
                    heading.type = HEADING;
                    list.items.push_back(std::move(heading));
                }
                list.items.push_back(labelled(family.title, family.id, "sub"));
            }
        } else {
            // The lines are kept as entries, not items, since a family may be long and few rows
            // are shown at once.
            list.kind = BrowserList::OPENINGS;
            list.openings = app.catalogue->lines_of(*s.current_subcategory);
        }
    } else {
        list.items = fixed_items(*s.current_category);
    }
    return list;
}

bool is_opening_view(const LoopState& state) {
    const BrowserState& s = state.browser;
    // Comparing an empty optional with a string gives false, so no category needs no test of its
    // own.
    return s.current_category == OPENINGS_CATEGORY || !s.search_query.empty();
}

std::string browser_title(const App& app) {
    const BrowserState& s = app.state.browser;
    if (!s.current_category) return "APPRENTISSAGE";
    if (!s.search_query.empty()) return "RECHERCHE\u202F: " + s.search_query;
    if (!s.current_subcategory) return utf8_upper(*s.current_category);
    // Tested before the family title is looked up, because this id names no family.
    if (*s.current_subcategory == GUIDED_LESSONS_ID) return utf8_upper(GUIDED_LESSONS);
    const std::string& folder = *s.current_subcategory;
    // Without a catalogue the title is made from the folder name alone.
    return utf8_upper(app.catalogue ? app.catalogue->family_title(folder) : opening_display_title(folder));
}

int opening_total(const App& app) {
    return app.catalogue ? int(app.catalogue->all_lines().size()) : 0;
}

}  // namespace shell
