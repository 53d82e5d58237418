// The opening library's index: the flat list built with it is the one built from the files, and
// the walk trusts it only for the files it holds at their present size.
#include "lessons/opening_index.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lessons/lesson_catalogue.hpp"
#include "support/temp_cwd.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path CATALOGUE = TAVLINOR_SOURCE_DIR "/tests/fixtures/lessons/catalogue";

std::vector<std::pair<std::string, std::string>> flat(const fs::path& lessons) {
    const LessonCatalogue catalogue = build_lesson_catalogue(lessons);
    std::vector<std::pair<std::string, std::string>> out;
    for (const OpeningEntry& e : catalogue.all_lines()) out.emplace_back(e.file, e.title);
    return out;
}

std::string lesson(const std::string& title) {
    return R"({"title": ")" + title + R"(", "fen": "8/8/8/8/8/8/8/K1k5 w - - 0 1", "description": "d"})";
}

class OpeningIndexTest : public ::testing::Test {
  protected:
    void SetUp() override { fs::copy(CATALOGUE, lessons, fs::copy_options::recursive); }
    fs::path openings() const { return lessons / "openings"; }
    void write_index() {
        std::string error;
        ASSERT_TRUE(write_opening_index(openings(), error)) << error;
    }

    TempCwd cwd;
    fs::path lessons = cwd.path() / "lessons";
};

TEST_F(OpeningIndexTest, TheIndexedListIsTheListReadFromTheFiles) {
    const auto from_files = flat(lessons);
    ASSERT_GE(from_files.size(), 8u);
    write_index();
    const OpeningIndex index = read_opening_index(openings());
    // Every ".json" file is indexed, those the catalogue leaves out with no title.
    EXPECT_EQ(index.size(), from_files.size() + 2);
    EXPECT_FALSE(index.at("italian_game/broken.json").title);
    EXPECT_EQ(index.at("italian_game/italian_game__no_title.json").title, "italian_game__no_title.json");
    EXPECT_EQ(index.at("écossaise/écossaise.json").title, "Partie Écossaise");
    EXPECT_EQ(flat(lessons), from_files);

    // Lines sorted by name: the same library gives the same index on any file system.
    const std::string text = read_file_bytes(openings() / OPENING_INDEX_FILE);
    std::vector<std::string> names;
    for (std::size_t at = 0; at < text.size(); at = text.find('\n', at) + 1)
        names.push_back(text.substr(at, text.find('\t', at) - at));
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(names.size(), index.size());
}

TEST_F(OpeningIndexTest, TheWalkReadsWhatTheIndexDoesNotHoldAtItsSize) {
    write_index();
    const fs::path family = openings() / "sicilian_defense";
    // Added after the index, rewritten with another size, and removed.
    write_file_bytes(family / "sicilian_defense__alapin.json", lesson("Alapine"));
    const fs::path najdorf = family / "sicilian_defense__najdorf_variation.json";
    const auto indexed_size = fs::file_size(najdorf);
    write_file_bytes(najdorf, lesson("Najdorf réécrite"));
    ASSERT_NE(fs::file_size(najdorf), indexed_size);
    fs::remove(family / "sicilian_defense__dragon_variation.json");

    std::vector<std::string> titles;
    for (const auto& [file, title] : flat(lessons))
        if (file.starts_with("openings/sicilian_defense/")) titles.push_back(title);
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles, (std::vector<std::string>{"Alapine", "Défense Sicilienne : Dragon, Attaque Yougoslave",
                                                "Najdorf réécrite"}));
}

TEST_F(OpeningIndexTest, AnIndexedTitleIsTakenWithoutReadingTheFile) {
    write_index();
    // The index is trusted at the file's size: a title put there shows, the file unread.
    const OpeningIndex index = read_opening_index(openings());
    const IndexedLine& zukertort = index.at("zukertort_opening/zukertort_opening.json");
    std::string text = read_file_bytes(openings() / OPENING_INDEX_FILE);
    const std::string line =
        "zukertort_opening/zukertort_opening.json\t" + std::to_string(zukertort.size) + "\t";
    const std::size_t at = text.find(line);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, text.find('\n', at) - at, line + "\"Titre de l'index\"");
    write_file_bytes(openings() / OPENING_INDEX_FILE, text);
    bool seen = false;
    for (const auto& [file, title] : flat(lessons))
        if (file == "openings/zukertort_opening/zukertort_opening.json") seen = title == "Titre de l'index";
    EXPECT_TRUE(seen);
}

// A line's evaluation (Stockfish's judgement of its final position) is kept beside its title, so
// the library's check can be run from the index; a line without one has no fourth field.
TEST_F(OpeningIndexTest, ALinesEvaluationIsKeptInTheIndex) {
    write_file_bytes(openings() / "italian_game" / "italian_game__evaluated.json",
                     R"({"title": "Évaluée", "evaluation": "18 cp -35", "fen": "8/8/8/8/8/8/8/K1k5 w - - 0 1"})");
    write_index();
    const OpeningIndex index = read_opening_index(openings());
    EXPECT_EQ(index.at("italian_game/italian_game__evaluated.json").evaluation, "18 cp -35");
    EXPECT_EQ(index.at("italian_game/italian_game__evaluated.json").title, "Évaluée");
    EXPECT_FALSE(index.at("zukertort_opening/zukertort_opening.json").evaluation);
    const std::string text = read_file_bytes(openings() / OPENING_INDEX_FILE);
    EXPECT_NE(text.find("italian_game__evaluated.json\t"), std::string::npos);
    EXPECT_NE(text.find("\t\"Évaluée\"\t\"18 cp -35\"\n"), std::string::npos) << text;
    const std::size_t zukertort = text.find("zukertort_opening/zukertort_opening.json\t");
    EXPECT_EQ(std::count(text.begin() + zukertort, text.begin() + text.find('\n', zukertort), '\t'), 2);
}

TEST_F(OpeningIndexTest, AMalformedIndexIsIgnored) {
    const auto from_files = flat(lessons);
    for (const std::string bad :
         {"sans tabulation\n", "a.json\tdix\t\"t\"\n", "a.json\t3\tpas du json\n", "a.json\t3\t42\n",
          "a.json\t3\t\"t\"\t18\n"}) {
        SCOPED_TRACE(bad);
        write_index();
        write_file_bytes(openings() / OPENING_INDEX_FILE,
                         "zukertort_opening/zukertort_opening.json\t1\t\"Faux\"\n" + bad);
        EXPECT_TRUE(read_opening_index(openings()).empty());
        EXPECT_EQ(flat(lessons), from_files);
    }
}

}  // namespace
