// The opening library as the browser lists it: its families, each family's lines, every line in
// one flat list, and the tag search over that list. Built from the disk at once, then never
// changed: a rescan is a new catalogue.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// One line of the opening library: its title and its relative name ("openings/<family>/<file>").
struct OpeningEntry {
    std::string title;
    std::string file;
    bool operator==(const OpeningEntry&) const = default;
};

// One family of the opening library: its folder name, its display title and its group.
struct OpeningCategory {
    std::string id;
    std::string title;
    std::string group;  // the heading it stands under ("Débuts ouverts (1.e4 e5)"), or empty
    bool operator==(const OpeningCategory&) const = default;
};

// The French family names, beside the family folders: lines "folder<TAB>name", or
// "folder<TAB>name<TAB>group".
inline constexpr const char* FAMILY_NAMES_FILE = "familles.tsv";

// What "familles.tsv" says of one family: its French name and the group it is listed in.
struct FamilyName {
    std::string name;
    std::string group;
    std::size_t rank = 0;  // its line in the file: the browser lists the families in the file's order
};

// The display title of a folder name: "_" becomes a space, and each letter is upper-cased when
// it starts the text or follows a non-letter, lower-cased otherwise ("king_s_indian_attack__with_bf5"
// gives "King S Indian Attack  With Bf5").
std::string opening_display_title(std::string_view folder_name);

class LessonCatalogue;

// Reads the opening library under `lessons_dir`/openings: the families (folders), each titled with
// its French name from "familles.tsv", or by `opening_display_title` when the file does not list
// it; the families the file lists come in its order, under its groups, the others after them,
// sorted by name. Each family's lines are its own ".json" files sorted by file name; the flat
// list holds every line of the library at any depth, a folder's own files before its subfolders'
// (links to folders are not followed there). A file that holds no JSON object is left out; a line
// without "title" shows its file name. The titles come from the library's index
// (opening_index.hpp) for the files it holds at their present size, and from the files otherwise.
// Without an "openings" folder the catalogue is empty. It reads hundreds of files at worst:
// call it away from the frame thread.
LessonCatalogue build_lesson_catalogue(const std::filesystem::path& lessons_dir);

class LessonCatalogue {
  public:
    // An empty catalogue: no family, no line.
    LessonCatalogue() = default;

    const std::vector<OpeningCategory>& families() const { return _families; }
    // One family's lines; empty for a name that is no family of the catalogue.
    const std::vector<OpeningEntry>& lines_of(std::string_view family) const;
    // The title of one family, as families() gives it; for a folder it does not list, the name
    // "familles.tsv" gives it, or else its display title.
    std::string family_title(std::string_view family) const;
    const std::vector<OpeningEntry>& all_lines() const { return _lines; }

    // The lines of the flat list whose title holds every word of the query, in the flat list's
    // order, both compared lower-cased and without diacritics ("defense" finds "Défense").
    // A query of white space only matches every line. The pointers live as long as the catalogue.
    std::vector<const OpeningEntry*> search(std::string_view query) const;

  private:
    friend LessonCatalogue build_lesson_catalogue(const std::filesystem::path& lessons_dir);

    std::vector<OpeningCategory> _families;
    std::map<std::string, std::vector<OpeningEntry>, std::less<>> _family_lines;
    std::map<std::string, FamilyName, std::less<>> _family_names;  // by folder name
    std::vector<OpeningEntry> _lines;
    std::vector<std::string> _folded_titles;  // utf8_fold of each title of _lines, in its order
};
