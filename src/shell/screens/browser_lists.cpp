#include "shell/screens/browser_lists.hpp"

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

}  // namespace

const std::vector<LearningCategory>& learning_data() {
    static const std::vector<LearningCategory> TABLE = {
        {"Mouvements",
         {{"Le Pion", true, "pion"},
          {"Le Cavalier", true, "cavalier"},
          {"Le Fou", true, "fou"},
          {"La Tour", true, "tour"},
          {"La Dame", true, "reine"},
          {"Le Roi", true, "roi"}}},
        {"Tactique",
         {{"Mat du couloir", false, "mat_couloir.json"}, {"La Fourchette", false, "fourchette.json"}}},
        {OPENINGS_CATEGORY,
         {{"L'italienne", false, "italienne.json"},
          {"La sicilienne", false, "sicilienne.json"},
          {"L'espagnole", false, "espagnole.json"},
          {"La française", false, "francaise.json"},
          {"Caro-Kann", false, "caro_kann.json"},
          {"Gambit dame", false, "gambit_dame.json"}}},
        {"Schémas de mat",
         {{"Mat de l'escalier", false, "escalier.json"}, {"Baiser de la mort", false, "baiser_mort.json"}}},
    };
    return TABLE;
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
    if (!s.search_query.empty()) {
        list.kind = BrowserList::FOUND;
        if (app.lessons) list.found = app.lessons->search_openings(s.search_query);
    } else if (!s.current_category) {
        for (const LearningCategory& category : learning_data())
            list.items.push_back(labelled(category.name, category.name, "cat"));
    } else if (*s.current_category == OPENINGS_CATEGORY) {
        if (!app.lessons) return list;
        if (!s.current_subcategory) {
            for (OpeningCategory& family : app.lessons->get_opening_categories())
                list.items.push_back(labelled(std::move(family.title), std::move(family.id), "sub"));
        } else {
            list.kind = BrowserList::OPENINGS;
            list.openings = app.lessons->get_openings_in_category(*s.current_subcategory);
        }
    } else {
        for (const LearningCategory& category : learning_data()) {
            if (category.name != *s.current_category) continue;
            for (const LearningEntry& entry : category.entries) list.items.push_back(fixed_item(entry));
        }
    }
    return list;
}

bool is_opening_view(const LoopState& state) {
    const BrowserState& s = state.browser;
    return s.current_category == OPENINGS_CATEGORY || !s.search_query.empty();
}

std::string browser_title(const App& app) {
    const BrowserState& s = app.state.browser;
    if (!s.current_category) return "APPRENTISSAGE";
    if (!s.search_query.empty()) return "RECHERCHE\u202F: " + s.search_query;
    if (!s.current_subcategory) return utf8_upper(*s.current_category);
    const std::string& folder = *s.current_subcategory;
    return utf8_upper(app.lessons ? app.lessons->opening_family_title(folder) : opening_display_title(folder));
}

int opening_total(const App& app) {
    return app.lessons ? int(app.lessons->get_all_openings_flat().size()) : 0;
}

}  // namespace shell
