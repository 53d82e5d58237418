// The opening library: one folder per family under "openings", one lesson file per line.
#include "lessons/lesson_catalogue.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>

#include "lessons/lesson_file.hpp"
#include "lessons/lesson_folder.hpp"
#include "lessons/opening_index.hpp"
#include "sys/file_io.hpp"
#include "sys/text_case.hpp"

namespace fs = std::filesystem;

namespace {

constexpr const char* OPENINGS_FOLDER = "openings";

// Names as plain byte strings: UTF-8 byte order is code point order.
void sort_by_name(std::vector<FolderEntry>& entries) {
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
}

// Lines "folder<TAB>name" or "folder<TAB>name<TAB>group"; a line without a folder and a name, or
// not in UTF-8, names nothing.
std::map<std::string, FamilyName, std::less<>> parse_family_names(std::string_view text) {
    // Keyed by folder name, so list_families and family_title can look a folder up directly.
    std::map<std::string, FamilyName, std::less<>> names;
    // The rank counts skipped lines too: in "a<TAB>X", an empty line, "b<TAB>Y", the ranks are 0
    // and 2. Only their order matters to the sort.
    for (std::size_t rank = 0; !text.empty(); ++rank) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Files with CRLF line ends would otherwise carry the carriage return into the name or the
        // group.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos || tab == 0 || !is_valid_utf8(line)) continue;
        std::string_view name = line.substr(tab + 1), group;
        // Everything after the second tab is the group, further tabs included.
        if (std::size_t second = name.find('\t'); second != std::string_view::npos) {
            group = name.substr(second + 1);
            name = name.substr(0, second);
        }
        if (name.empty()) continue;
        // emplace leaves an existing key alone, so when a folder is listed twice its first line
        // gives the name, group and rank.
        names.emplace(std::string(line.substr(0, tab)), FamilyName{std::string(name), std::string(group), rank});
    }
    return names;
}

// The families: every folder under "openings", those the names file lists in its order, the
// others after them in name order.
std::vector<OpeningCategory> list_families(const Folder& openings,
                                           const std::map<std::string, FamilyName, std::less<>>& names) {
    auto entries = openings.entries();
    // This order carries through to the families without a rank, because the later sort is stable.
    sort_by_name(entries);
    std::vector<std::pair<std::size_t, OpeningCategory>> ranked;
    for (auto& entry : entries) {
        if (!entry.is_folder) continue;
        auto named = names.find(entry.name);
        if (named == names.end()) {
            // The title is made before the entry's name is moved into the category on the next
            // line.
            std::string title = opening_display_title(entry.name);
            // The largest rank puts the unlisted families behind each listed one.
            ranked.push_back({SIZE_MAX, {std::move(entry.name), std::move(title), ""}});
        } else {
            const FamilyName& family = named->second;
            ranked.push_back({family.rank, {std::move(entry.name), family.name, family.group}});
        }
    }
    // The unlisted families all share one rank; a plain sort could shuffle them out of name order.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<OpeningCategory> families;
    for (auto& [rank, family] : ranked) families.push_back(std::move(family));
    return families;
}

// One family's lines in file name order. The walk of the library has most titles already (by
// name under "openings"); a family it did not enter, a link to a folder, is read here.
std::vector<OpeningEntry> list_family(const fs::path& openings, const std::string& family,
                                      const std::unordered_map<std::string, const IndexedLine*>& walked) {
    Folder folder(openings / family);
    auto entries = folder.entries();
    sort_by_name(entries);
    std::vector<OpeningEntry> lines;
    for (const FolderEntry& entry : entries) {
        if (!entry.is_file || !entry.name.ends_with(".json")) continue;
        // Relative to "openings", the same form as the keys of `walked`, for example
        // "sicilienne/najdorf.json".
        const std::string name = family + "/" + entry.name;
        std::optional<std::string> title;
        // A walked file without a title is still found here: its empty title leaves the line out
        // below, and the file is not read a second time.
        if (auto known = walked.find(name); known != walked.end())
            title = known->second->title;
        else
            title = read_lesson_title(openings / name, entry.name);
        if (title) lines.push_back({std::move(*title), std::string(OPENINGS_FOLDER) + "/" + name});
    }
    return lines;
}

}  // namespace

std::string opening_display_title(std::string_view folder_name) {
    std::string spaced(folder_name);
    std::replace(spaced.begin(), spaced.end(), '_', ' ');
    return utf8_title(spaced);
}

// The steps depend on each other: the names must be parsed before the families are ranked and
// titled, and the walk must be done before each family's lines are listed, since those take their
// titles from it. The folded titles come last, once the flat list is complete.
LessonCatalogue build_lesson_catalogue(const fs::path& lessons_dir) {
    LessonCatalogue catalogue;
    const fs::path root = lessons_dir / OPENINGS_FOLDER;
    Folder openings(root);
    if (!openings.is_open()) return catalogue;

    std::string names_text, error;
    // When the names file cannot be read, the map stays empty: each family then gets its title
    // from its folder name and the list is in name order.
    if (read_whole_file((root / FAMILY_NAMES_FILE).string(), names_text, error) == ReadStatus::OK)
        catalogue._family_names = parse_family_names(names_text);
    catalogue._families = list_families(openings, catalogue._family_names);

    // The index spares reading every file; the walk checks it against the folder.
    const std::vector<WalkedLine> walk = walk_opening_library(root, read_opening_index(root));
    // The values point into `walk`, which is const and outlives the map, so they hold for the
    // list_family calls below.
    std::unordered_map<std::string, const IndexedLine*> walked;
    walked.reserve(walk.size());
    for (const WalkedLine& line : walk) {
        // Entered before the title is checked, so that list_family also knows the files that the
        // walk found to have none.
        walked.emplace(line.name, &line.line);
        if (line.line.title)
            catalogue._lines.push_back({*line.line.title, std::string(OPENINGS_FOLDER) + "/" + line.name});
    }
    for (const OpeningCategory& family : catalogue._families)
        catalogue._family_lines.emplace(family.id, list_family(root, family.id, walked));

    // One folded title per flat line, at the same index; `search` relies on this pairing.
    catalogue._folded_titles.reserve(catalogue._lines.size());
    for (const OpeningEntry& entry : catalogue._lines)
        catalogue._folded_titles.push_back(utf8_fold(entry.title));
    return catalogue;
}

const std::vector<OpeningEntry>& LessonCatalogue::lines_of(std::string_view family) const {
    // A static empty list gives unknown families something to return by reference that outlives
    // the call.
    static const std::vector<OpeningEntry> NONE;
    auto lines = _family_lines.find(family);
    return lines == _family_lines.end() ? NONE : lines->second;
}

std::string LessonCatalogue::family_title(std::string_view family) const {
    // Asks the parsed names rather than the family list, so a folder named in the file gets its
    // name even when it is not among the families.
    auto named = _family_names.find(family);
    return named != _family_names.end() ? named->second.name : opening_display_title(family);
}

// Folds the query as the titles were folded, cuts it into words at white space, then scans the
// flat list. A word may match anywhere in a title, even inside a longer word, and the order of the
// words does not matter: "naj sici" finds "Sicilienne Najdorf".
std::vector<const OpeningEntry*> LessonCatalogue::search(std::string_view query) const {
    std::vector<std::string> tags;
    const std::string lowered = utf8_fold(query);
    constexpr std::string_view SPACES = " \t\n\r\f\v";
    for (std::size_t start = lowered.find_first_not_of(SPACES); start != std::string::npos;) {
        std::size_t end = lowered.find_first_of(SPACES, start);
        // For the last word `end` is npos; the count is then larger than what remains, and substr
        // stops at the end of the text.
        tags.push_back(lowered.substr(start, end - start));
        start = end == std::string::npos ? end : lowered.find_first_not_of(SPACES, end);
    }

    std::vector<const OpeningEntry*> matches;
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        const std::string& title = _folded_titles[i];
        // With no tags all_of is true, which is how a blank query matches each line.
        bool all = std::all_of(tags.begin(), tags.end(),
                               [&](const std::string& tag) { return title.find(tag) != std::string::npos; });
        // Points into the catalogue's own list, so no title is copied.
        if (all) matches.push_back(&_lines[i]);
    }
    return matches;
}
