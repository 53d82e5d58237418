// Any bytes as the opening library's two tables, its index (index.tsv) and its French family names
// (familles.tsv), beside a small library: the readers take them or drop them, the catalogue still
// lists every family with a title, and the lines are listed and searched.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz_folder.hpp"
#include "lessons/lesson_catalogue.hpp"
#include "lessons/opening_index.hpp"

namespace {

const char* const LINE =
    R"({"title": "Attaque amazone", "category": "ouverture", "fen": "8/8/8/8/8/8/R7/K6k w - - 0 1"})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzFolder folder;
    static const bool library = [] {
        folder.write("openings/attaque_amazone/attaque_amazone.json", LINE);
        folder.write("openings/attaque_amazone/attaque_amazone__attaque_sibérienne.json", LINE);
        folder.write("openings/défense_est_indienne/défense_est_indienne.json", "[1, 2]");
        return true;
    }();
    (void)library;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto openings = folder.path / "openings";
    folder.write("openings/index.tsv", text);
    folder.write("openings/familles.tsv", text);

    for (const auto& [name, line] : read_opening_index(openings))
        if (name.empty()) std::abort();

    const LessonCatalogue catalogue = build_lesson_catalogue(folder.path);
    const auto& families = catalogue.families();
    if (families.size() != 2) std::abort();
    for (const auto& family : families) {
        if (family.title.empty() || family.title != catalogue.family_title(family.id)) std::abort();
        if (catalogue.lines_of(family.id).size() > 2) std::abort();
    }
    // The index is trusted for a file of the indexed size (it is a cache the library ships with):
    // what it says of the three lines is listed and searched.
    if (catalogue.all_lines().size() > 3) std::abort();
    (void)catalogue.search("attaque sibérienne");
    return 0;
}
