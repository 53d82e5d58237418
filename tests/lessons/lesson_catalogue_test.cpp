// The opening library's catalogue: families, one family's lines, the flat list, and the tag search
// over it, as built once from the disk. The fixture tree holds, besides good lines, a file that is
// not JSON, one that is no object, a line without title, a file and a folder where no family
// listing looks, and folder names with "__" and with a letter beyond "z".
#include "lessons/lesson_catalogue.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "lessons/lesson_file.hpp"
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

// A copy of the fixture library that a test may change.
struct LibraryCopy {
    TempCwd cwd;
    fs::path lessons = cwd.path() / "lessons";
    LibraryCopy() { fs::copy(CATALOGUE, lessons, fs::copy_options::recursive); }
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
    const LessonCatalogue catalogue = build_lesson_catalogue(CATALOGUE);
    const Pairs expected = {
        {"italian_game", "Partie italienne"},
        {"sicilian_defense", "Défense sicilienne"},
        {"king_s_indian_attack__with_bf5", "King S Indian Attack  With Bf5"},
        {"zukertort_opening", "Zukertort Opening"},
        {"écossaise", "Écossaise"},
    };
    EXPECT_EQ(pairs(catalogue.families()), expected);
    for (const auto& [id, title] : expected) EXPECT_EQ(catalogue.family_title(id), title);
    // A folder the catalogue does not hold: the names file's name, or the folder's own.
    EXPECT_EQ(catalogue.family_title("missing_family"), "Famille absente");
    EXPECT_EQ(catalogue.family_title("queen_s_gambit"), "Queen S Gambit");
}

// A catalogue built again reads the names file again; without it every family falls back. A third
// field gives the family's group, and the file's order is the list's. A catalogue already built
// keeps the names it read.
TEST(OpeningCatalogue, FamilyNamesFollowTheirFile) {
    LibraryCopy library;
    const LessonCatalogue first = build_lesson_catalogue(library.lessons);
    ASSERT_EQ(first.families()[0].title, "Partie italienne");
    const fs::path names = library.lessons / "openings" / "familles.tsv";
    std::ofstream(names) << "zukertort_opening\tOuverture Zukertort\tDébuts de flanc\n"
                         << "italian_game\tPartie italienne (nouvelle)\tDébuts ouverts\n";
    EXPECT_EQ(first.families()[0].title, "Partie italienne");
    EXPECT_EQ(first.family_title("italian_game"), "Partie italienne");
    auto categories = build_lesson_catalogue(library.lessons).families();
    ASSERT_EQ(categories.size(), 5u);
    EXPECT_EQ(categories[0].title, "Ouverture Zukertort");
    EXPECT_EQ(categories[0].group, "Débuts de flanc");
    EXPECT_EQ(categories[1].title, "Partie italienne (nouvelle)");
    EXPECT_EQ(categories[1].group, "Débuts ouverts");
    EXPECT_EQ(categories[2].title, "King S Indian Attack  With Bf5");
    EXPECT_EQ(categories[2].group, "");
    EXPECT_EQ(categories[3].title, "Sicilian Defense");
    std::ofstream(names) << "italian_game\t\xff\xfe\n";  // not UTF-8: no name
    EXPECT_EQ(build_lesson_catalogue(library.lessons).families()[0].title, "Italian Game");
    fs::remove(names);
    EXPECT_EQ(build_lesson_catalogue(library.lessons).families()[3].title, "Zukertort Opening");
}

// The shipped library names every family in French, as French players write it.
TEST(OpeningCatalogue, ShippedFamiliesHaveTheirFrenchNames) {
    const fs::path data = fs::path(TAVLINOR_SOURCE_DIR) / "data" / "lessons";
    std::set<std::string> listed;  // every folder has its line in the names file
    std::ifstream names(data / "openings" / FAMILY_NAMES_FILE);
    for (std::string line; std::getline(names, line);) listed.insert(line.substr(0, line.find('\t')));
    const LessonCatalogue catalogue = build_lesson_catalogue(data);
    std::map<std::string, std::string> titles;
    for (const auto& category : catalogue.families()) {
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
    const LessonCatalogue catalogue = build_lesson_catalogue(CATALOGUE);
    const Pairs italian = {
        {"Partie Italienne", "openings/italian_game/italian_game.json"},
        {"Partie Italienne : Variante Classique",
         "openings/italian_game/italian_game__classical_variation.json"},
        {"italian_game__no_title.json", "openings/italian_game/italian_game__no_title.json"},
    };
    EXPECT_EQ(pairs(catalogue.lines_of("italian_game")), italian);
    EXPECT_EQ(pairs(catalogue.lines_of("écossaise")),
              (Pairs{{"Partie Écossaise", "openings/écossaise/écossaise.json"}}));
    for (const char* id : {"no_such_family", "..", ".", "italian_game/deeper", "deeper", "loose.json", ""})
        EXPECT_TRUE(catalogue.lines_of(id).empty()) << id;
}

TEST(OpeningCatalogue, FlatListHoldsEveryReadableLineOnce) {
    const LessonCatalogue catalogue = build_lesson_catalogue(CATALOGUE);
    const auto& flat = catalogue.all_lines();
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

    // Every line of the list loads under its relative name, but for the one without a title,
    // which the play screen could not name.
    for (const auto& entry : flat) {
        bool titled = entry.file != "openings/italian_game/italian_game__no_title.json";
        EXPECT_EQ(load_lesson(CATALOGUE, entry.file).has_value(), titled) << entry.file;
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
    const LessonCatalogue catalogue = build_lesson_catalogue(CATALOGUE);
    const auto flat = files([&] {
        std::vector<const OpeningEntry*> out;
        for (const auto& e : catalogue.all_lines()) out.push_back(&e);
        return out;
    }());
    for (const auto& [query, expected] : CASES) {
        auto found = files(catalogue.search(query));
        EXPECT_EQ(std::set<std::string>(found.begin(), found.end()), expected) << '"' << query << '"';
        // The matches keep the flat list's order.
        std::vector<std::string> in_order;
        std::copy_if(flat.begin(), flat.end(), std::back_inserter(in_order),
                     [&](const std::string& f) { return expected.count(f) > 0; });
        EXPECT_EQ(found, in_order) << '"' << query << '"';
    }
}

// A catalogue is what the disk held when it was built: a line added, one retitled and one removed
// since show in a catalogue built again, in its family, its flat list and its search alike, and
// not in the first.
TEST(OpeningCatalogue, ARebuiltCatalogueSeesTheChanges) {
    LibraryCopy library;
    const LessonCatalogue first = build_lesson_catalogue(library.lessons);
    const std::vector<OpeningEntry> lines = first.all_lines();
    const std::vector<OpeningEntry> sicilian = first.lines_of("sicilian_defense");
    ASSERT_EQ(sicilian.size(), 3u);

    const fs::path family = library.lessons / "openings" / "sicilian_defense";
    write(family / "sicilian_defense__alapin_variation.json", "Défense Sicilienne : Alapine");
    replace_in_file(family / "sicilian_defense__najdorf_variation.json", "Najdorf", "NAJDORF");
    fs::remove(family / "sicilian_defense__dragon_variation.json");

    EXPECT_EQ(first.all_lines(), lines);
    EXPECT_EQ(first.lines_of("sicilian_defense"), sicilian);
    EXPECT_TRUE(first.search("alapine").empty());
    EXPECT_EQ(first.search("najdorf").size(), 1u);
    EXPECT_EQ(first.search("variante du dragon").size(), 1u);

    const LessonCatalogue again = build_lesson_catalogue(library.lessons);
    const Pairs changed = {
        {"Défense Sicilienne : Alapine", "openings/sicilian_defense/sicilian_defense__alapin_variation.json"},
        {"Défense Sicilienne : Dragon, Attaque Yougoslave",
         "openings/sicilian_defense/sicilian_defense__dragon_variation__yugoslav_attack.json"},
        {"Défense Sicilienne : NAJDORF",
         "openings/sicilian_defense/sicilian_defense__najdorf_variation.json"},
    };
    EXPECT_EQ(pairs(again.lines_of("sicilian_defense")), changed);
    EXPECT_EQ(again.all_lines().size(), lines.size());
    EXPECT_EQ(files(again.search("alapine")),
              std::vector<std::string>{"openings/sicilian_defense/sicilian_defense__alapin_variation.json"});
    EXPECT_EQ(files(again.search("NAJDORF")),
              std::vector<std::string>{"openings/sicilian_defense/sicilian_defense__najdorf_variation.json"});
    EXPECT_TRUE(again.search("variante du dragon").empty());
}

// A family folder that is a link to a folder is listed with its lines; the flat list, which
// follows no link to a folder, leaves them out.
TEST(OpeningCatalogue, AFamilyThatIsALinkIsListed) {
    LibraryCopy library;
    const fs::path elsewhere = library.cwd.path() / "ailleurs";
    fs::create_directories(elsewhere);
    write(elsewhere / "vienne.json", "Partie viennoise");
    fs::create_directory_symlink(elsewhere, library.lessons / "openings" / "vienna_game");

    const LessonCatalogue catalogue = build_lesson_catalogue(library.lessons);
    const auto& families = catalogue.families();
    EXPECT_NE(std::find(families.begin(), families.end(), OpeningCategory{"vienna_game", "Vienna Game", ""}),
              families.end());
    EXPECT_EQ(pairs(catalogue.lines_of("vienna_game")),
              (Pairs{{"Partie viennoise", "openings/vienna_game/vienne.json"}}));
    EXPECT_TRUE(catalogue.search("viennoise").empty());
}

// Without an opening folder everything is empty; a catalogue built once the folder is there
// lists it.
TEST(OpeningCatalogue, NoOpeningFolder) {
    TempCwd cwd;
    const LessonCatalogue empty = build_lesson_catalogue(cwd.path() / "lessons");
    EXPECT_TRUE(empty.families().empty());
    EXPECT_TRUE(empty.lines_of("italian_game").empty());
    EXPECT_TRUE(empty.all_lines().empty());
    EXPECT_TRUE(empty.search(" ").empty());
    EXPECT_TRUE(LessonCatalogue().all_lines().empty());

    write(cwd.path() / "lessons" / "openings" / "italian_game" / "italian_game.json", "Partie Italienne");
    EXPECT_TRUE(empty.all_lines().empty());
    const LessonCatalogue one = build_lesson_catalogue(cwd.path() / "lessons");
    EXPECT_EQ(one.all_lines().size(), 1u);
    EXPECT_EQ(one.lines_of("italian_game").size(), 1u);
    write(cwd.path() / "lessons" / "openings" / "italian_game" / "italian_game__later.json", "Plus tard");
    EXPECT_EQ(one.all_lines().size(), 1u);
    EXPECT_EQ(build_lesson_catalogue(cwd.path() / "lessons").all_lines().size(), 2u);
}
