// The opening library: families, one family's lines, the flat list kept after its first build,
// and the tag search over it. The fixture tree holds, besides good lines, a file that is not
// JSON, one that is no object, a line without title, a file and a folder where no family
// listing looks, and folder names with "__" and with a letter beyond "z".
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "lessons/lesson_manager.hpp"
#include "support/temp_cwd.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path CATALOGUE = fs::path(TAVLINOR_SOURCE_DIR) / "tests" / "fixtures" / "lessons" / "catalogue";

using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs pairs(const std::vector<OpeningEntry>& entries) {
    Pairs out;
    for (const auto& e : entries) out.emplace_back(e.title, e.file);
    return out;
}

Pairs pairs(const std::vector<OpeningCategory>& categories) {
    Pairs out;
    for (const auto& c : categories) out.emplace_back(c.id, c.title);
    return out;
}

std::vector<std::string> files(const std::vector<const OpeningEntry*>& entries) {
    std::vector<std::string> out;
    for (const auto* e : entries) out.push_back(e->file);
    return out;
}

void write(const fs::path& path, const std::string& title) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << nlohmann::json{
        {"title", title}, {"description", "d"}, {"fen", "8/8/8/8/8/8/k7/6K1 w - - 0 1"}};
}

// A copy of the fixture library that a test may change, its files dated an hour back.
struct LibraryCopy {
    TempCwd cwd;
    fs::path lessons = cwd.path() / "lessons";
    LibraryCopy() {
        fs::copy(CATALOGUE, lessons, fs::copy_options::recursive);
        const auto past = fs::file_time_type::clock::now() - std::chrono::hours(1);
        for (const auto& entry : fs::recursive_directory_iterator(lessons))
            fs::last_write_time(entry.path(), past);
    }
};

void replace_in_file(const fs::path& path, const std::string& from, const std::string& to) {
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    text.replace(text.find(from), from.size(), to);
    std::ofstream(path) << text;
}

const Pairs EVERY_LINE = {
    {"Ligne Isolée", "openings/loose.json"},
    {"Partie Italienne", "openings/italian_game/italian_game.json"},
    {"Partie Italienne : Variante Classique", "openings/italian_game/italian_game__classical_variation.json"},
    {"italian_game__no_title.json", "openings/italian_game/italian_game__no_title.json"},
    {"Ligne Profonde", "openings/italian_game/deeper/italian_game__deeper.json"},
    {"Attaque Est-Indienne avec Ff5",
     "openings/king_s_indian_attack__with_bf5/king_s_indian_attack__with_bf5.json"},
    {"Défense Sicilienne : Variante du Dragon",
     "openings/sicilian_defense/sicilian_defense__dragon_variation.json"},
    {"Défense Sicilienne : Dragon, Attaque Yougoslave",
     "openings/sicilian_defense/sicilian_defense__dragon_variation__yugoslav_attack.json"},
    {"Défense Sicilienne : Najdorf", "openings/sicilian_defense/sicilian_defense__najdorf_variation.json"},
    {"Ouverture Zukertort", "openings/zukertort_opening/zukertort_opening.json"},
    {"Partie Écossaise", "openings/écossaise/écossaise.json"},
};

}  // namespace

TEST(OpeningCatalogue, DisplayTitles) {
    const std::pair<const char*, const char*> CASES[] = {
        {"italian_game", "Italian Game"},
        {"queen_s_gambit_declined", "Queen S Gambit Declined"},
        {"king_s_indian_attack__with_bf5", "King S Indian Attack  With Bf5"},
        {"english_opening__with____d6", "English Opening  With    D6"},
        {"reti_opening__2nf3", "Reti Opening  2Nf3"},  // a letter after a digit starts a word
        {"grünfeld_defense", "Grünfeld Defense"},      // a letter with a diacritic is a letter
        {"ürgen__øst_ćwiczenie", "Ürgen  Øst Ćwiczenie"},
        {"ITALIAN_GAME", "Italian Game"},
    };
    for (const auto& [folder, title] : CASES) EXPECT_EQ(opening_display_title(folder), title) << folder;
}

// A family takes its French name from "familles.tsv"; a folder that the file does not name,
// or names on a line without a tab or without a name, takes the title made from the folder name.
// A name given for a folder that does not exist adds no family. The families the file names come
// in its order, the others after them in name order.
TEST(OpeningCatalogue, FamiliesComeInTheOrderOfTheirFile) {
    LessonManager lessons(CATALOGUE);
    const Pairs expected = {
        {"italian_game", "Partie italienne"},
        {"sicilian_defense", "Défense sicilienne"},
        {"king_s_indian_attack__with_bf5", "King S Indian Attack  With Bf5"},
        {"zukertort_opening", "Zukertort Opening"},
        {"écossaise", "Écossaise"},
    };
    EXPECT_EQ(pairs(lessons.get_opening_categories()), expected);
}

// The names file is read again when it changes; without it every family falls back. A third field
// gives the family's group, and the file's order is the list's.
TEST(OpeningCatalogue, FamilyNamesFollowTheirFile) {
    LibraryCopy library;
    LessonManager lessons(library.lessons);
    ASSERT_EQ(lessons.get_opening_categories()[0].title, "Partie italienne");
    const fs::path names = library.lessons / "openings" / "familles.tsv";
    std::ofstream(names) << "zukertort_opening\tOuverture Zukertort\tDébuts de flanc\n"
                         << "italian_game\tPartie italienne (nouvelle)\tDébuts ouverts\n";
    auto categories = lessons.get_opening_categories();
    ASSERT_EQ(categories.size(), 5u);
    EXPECT_EQ(categories[0].title, "Ouverture Zukertort");
    EXPECT_EQ(categories[0].group, "Débuts de flanc");
    EXPECT_EQ(categories[1].title, "Partie italienne (nouvelle)");
    EXPECT_EQ(categories[1].group, "Débuts ouverts");
    EXPECT_EQ(categories[2].title, "King S Indian Attack  With Bf5");
    EXPECT_EQ(categories[2].group, "");
    EXPECT_EQ(categories[3].title, "Sicilian Defense");
    std::ofstream(names) << "italian_game\t\xff\xfe\n";  // not UTF-8: no name
    EXPECT_EQ(lessons.get_opening_categories()[0].title, "Italian Game");
    fs::remove(names);
    EXPECT_EQ(lessons.get_opening_categories()[3].title, "Zukertort Opening");
}

// The shipped library names every family in French, as French players write it.
TEST(OpeningCatalogue, ShippedFamiliesHaveTheirFrenchNames) {
    const fs::path data = fs::path(TAVLINOR_SOURCE_DIR) / "data" / "lessons";
    std::set<std::string> listed;  // every folder has its line in the names file
    std::ifstream names(data / "openings" / FAMILY_NAMES_FILE);
    for (std::string line; std::getline(names, line);) listed.insert(line.substr(0, line.find('\t')));
    LessonManager lessons(data);
    std::map<std::string, std::string> titles;
    for (const auto& category : lessons.get_opening_categories()) {
        EXPECT_TRUE(listed.count(category.id)) << category.id;
        titles[category.id] = category.title;
    }
    EXPECT_EQ(titles.size(), listed.size());
    const Pairs EXPECTED = {
        {"défense_caro_kann", "Défense Caro-Kann"},
        {"attaque_d_amsterdam", "Attaque d’Amsterdam"},
        {"gambit_de_l_éléphant", "Gambit de l’éléphant"},
        {"partie_anglaise", "Partie anglaise"},
        {"défense_vieille_indienne", "Défense vieille-indienne"},
        {"gambit_benkö", "Gambit Benkö"},
    };
    for (const auto& [folder, title] : EXPECTED) EXPECT_EQ(titles[folder], title) << folder;
    for (const char* merged : {"défense_indienne_orientale", "partie_du_centre_acceptée", "défense_robatsch",
                               "défense_ouest_indienne__avec_e3", "système_de_londres__avec_bd3", "formation",
                               "gambit_viennois__avec_la_défense_max_lange", "pion_dame__attaque_mengarini",
                               "ouverture_du_pion_roi", "spéciale_simultanée_lasker", "orang_outan_anglais",
                               "défense_semi_slave_acceptée", "pseudo_défense_ouest_indienne"})
        EXPECT_FALSE(titles.count(merged)) << merged;
}

TEST(OpeningCatalogue, OneFamilyInFileNameOrder) {
    LessonManager lessons(CATALOGUE);
    const Pairs italian = {
        {"Partie Italienne", "openings/italian_game/italian_game.json"},
        {"Partie Italienne : Variante Classique",
         "openings/italian_game/italian_game__classical_variation.json"},
        {"italian_game__no_title.json", "openings/italian_game/italian_game__no_title.json"},
    };
    EXPECT_EQ(pairs(lessons.get_openings_in_category("italian_game")), italian);
    EXPECT_EQ(pairs(lessons.get_openings_in_category("italian_game")), italian);  // from the cache
    EXPECT_EQ(pairs(lessons.get_openings_in_category("écossaise")),
              (Pairs{{"Partie Écossaise", "openings/écossaise/écossaise.json"}}));
    for (const char* id : {"no_such_family", "..", "italian_game/deeper", ""})
        EXPECT_TRUE(lessons.get_openings_in_category(id).empty()) << id;
}

TEST(OpeningCatalogue, FlatListHoldsEveryReadableLineOnce) {
    LessonManager lessons(CATALOGUE);
    const auto& flat = lessons.get_all_openings_flat();
    Pairs got = pairs(flat), expected = EVERY_LINE;
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected);

    // A folder's own files come before those of its subfolders.
    auto index = [&](const std::string& file) {
        return std::find_if(flat.begin(), flat.end(), [&](const auto& e) { return e.file == file; }) -
               flat.begin();
    };
    EXPECT_LT(index("openings/loose.json"), index("openings/italian_game/italian_game.json"));
    EXPECT_LT(index("openings/italian_game/italian_game__no_title.json"),
              index("openings/italian_game/deeper/italian_game__deeper.json"));

    EXPECT_EQ(&lessons.get_all_openings_flat(), &flat);
    // Every line of the list loads under its relative name, but for the one without a title,
    // which the play screen could not name.
    for (const auto& entry : flat) {
        bool titled = entry.file != "openings/italian_game/italian_game__no_title.json";
        EXPECT_EQ(lessons.load_lesson(entry.file) != nullptr, titled) << entry.file;
    }
}

TEST(OpeningCatalogue, TagSearch) {
    const std::set<std::string> DRAGONS = {
        "openings/sicilian_defense/sicilian_defense__dragon_variation.json",
        "openings/sicilian_defense/sicilian_defense__dragon_variation__yugoslav_attack.json",
    };
    const std::set<std::string> YUGOSLAV = {
        "openings/sicilian_defense/sicilian_defense__dragon_variation__yugoslav_attack.json"};
    std::set<std::string> sicilians = DRAGONS;
    sicilians.insert("openings/sicilian_defense/sicilian_defense__najdorf_variation.json");
    std::set<std::string> all;
    for (const auto& [title, file] : EVERY_LINE) all.insert(file);

    const std::pair<const char*, std::set<std::string>> CASES[] = {
        {"dragon", DRAGONS},
        {"DrAgOn", DRAGONS},
        {"  dragon \t", DRAGONS},
        {"attaque dragon", YUGOSLAV},
        {"dragon  attaque", YUGOSLAV},
        {"DÉFENSE", sicilians},
        {"defense", sicilians},  // diacritics do not count, in the query or in the titles
        {"ECOSSAISE", {"openings/écossaise/écossaise.json"}},
        {"no_title", {"openings/italian_game/italian_game__no_title.json"}},
        {"   ", all},
        {"drag  zukertort", {}},
        {"dragons", {}},
    };
    LessonManager lessons(CATALOGUE);
    const auto flat = files([&] {
        std::vector<const OpeningEntry*> out;
        for (const auto& e : lessons.get_all_openings_flat()) out.push_back(&e);
        return out;
    }());
    for (const auto& [query, expected] : CASES) {
        auto found = files(lessons.search_openings(query));
        EXPECT_EQ(std::set<std::string>(found.begin(), found.end()), expected) << '"' << query << '"';
        // The matches keep the flat list's order.
        std::vector<std::string> in_order;
        std::copy_if(flat.begin(), flat.end(), std::back_inserter(in_order),
                     [&](const std::string& f) { return expected.count(f) > 0; });
        EXPECT_EQ(found, in_order) << '"' << query << '"';
    }
}

// A line added or retitled while the program runs shows in its family at once; the flat list
// and the search stay as first built.
TEST(OpeningCatalogue, ChangesShowInFamiliesButNotInTheFlatList) {
    LibraryCopy library;
    LessonManager lessons(library.lessons);
    const std::size_t lines = lessons.get_all_openings_flat().size();
    ASSERT_EQ(lessons.get_openings_in_category("sicilian_defense").size(), 3u);

    const fs::path family = library.lessons / "openings" / "sicilian_defense";
    write(family / "sicilian_defense__alapin_variation.json", "Défense Sicilienne : Alapine");
    // Same size, new time.
    replace_in_file(family / "sicilian_defense__najdorf_variation.json", "Najdorf", "NAJDORF");
    auto entries = lessons.get_openings_in_category("sicilian_defense");
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].title, "Défense Sicilienne : Alapine");
    EXPECT_EQ(entries[3].title, "Défense Sicilienne : NAJDORF");

    fs::remove(family / "sicilian_defense__dragon_variation.json");
    EXPECT_EQ(lessons.get_openings_in_category("sicilian_defense").size(), 3u);

    EXPECT_EQ(lessons.get_all_openings_flat().size(), lines);
    EXPECT_TRUE(lessons.search_openings("alapine").empty());
    EXPECT_EQ(lessons.search_openings("najdorf").size(), 1u);
}

// A line rewritten in place (same size, the folder unchanged) shows its new title within half a
// second, the longest a family listing trusts its files without looking at them.
TEST(OpeningCatalogue, RewrittenLineShowsItsNewTitle) {
    LibraryCopy library;
    LessonManager lessons(library.lessons);
    ASSERT_EQ(lessons.get_openings_in_category("sicilian_defense")[2].title, "Défense Sicilienne : Najdorf");

    const fs::path family = library.lessons / "openings" / "sicilian_defense";
    const auto folder_time = fs::last_write_time(family);
    replace_in_file(family / "sicilian_defense__najdorf_variation.json", "Najdorf", "NAJDORF");
    ASSERT_EQ(fs::last_write_time(family), folder_time);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_EQ(lessons.get_openings_in_category("sicilian_defense")[2].title, "Défense Sicilienne : NAJDORF");
}

// Without an opening folder everything is empty, and the flat list is looked for again later.
TEST(OpeningCatalogue, NoOpeningFolder) {
    TempCwd cwd;
    LessonManager lessons(cwd.path() / "lessons");
    EXPECT_TRUE(lessons.get_opening_categories().empty());
    EXPECT_TRUE(lessons.get_openings_in_category("italian_game").empty());
    EXPECT_TRUE(lessons.get_all_openings_flat().empty());
    EXPECT_TRUE(lessons.search_openings(" ").empty());

    write(cwd.path() / "lessons" / "openings" / "italian_game" / "italian_game.json", "Partie Italienne");
    EXPECT_EQ(lessons.get_all_openings_flat().size(), 1u);
    write(cwd.path() / "lessons" / "openings" / "italian_game" / "italian_game__later.json", "Plus tard");
    EXPECT_EQ(lessons.get_all_openings_flat().size(), 1u);
}
