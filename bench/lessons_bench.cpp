// Times the opening catalogue on the shipped library (or on the lesson folder given as the only
// argument): its build, without and with the library's index, the tag search, and the queries
// the browser makes on every frame (the families, the largest family's lines).
//
//   build/bench/lessons_bench [lesson folder]
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "lessons/lesson_catalogue.hpp"
#include "lessons/opening_index.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Mean time of one call over `runs` calls, in milliseconds.
template <typename F>
double mean_ms(int runs, F&& call) {
    auto start = Clock::now();
    for (int i = 0; i < runs; ++i) call();
    return ms_since(start) / runs;
}

// The build on a copy of the library that holds an up-to-date index, and on one that holds none
// (the copies' files are in the page cache, as the original's are after a first build).
void time_builds(const fs::path& dir) {
    if (!fs::is_directory(dir / "openings")) return;
    const fs::path copy = fs::temp_directory_path() / ("tavlinor-index-bench-" + std::to_string(::getpid()));
    fs::create_directories(copy);
    fs::copy(dir / "openings", copy / "openings", fs::copy_options::recursive);
    fs::remove(copy / "openings" / OPENING_INDEX_FILE);
    build_lesson_catalogue(copy);  // the page cache
    auto start = Clock::now();
    std::size_t lines = build_lesson_catalogue(copy).all_lines().size();
    std::printf("catalogue build without the index: %zu lines in %.2f ms\n", lines, ms_since(start));
    std::string error;
    if (write_opening_index(copy / "openings", error)) {
        start = Clock::now();
        lines = build_lesson_catalogue(copy).all_lines().size();
        std::printf("catalogue build with the index: %zu lines in %.2f ms (goal: under 30 ms)\n", lines,
                    ms_since(start));
    }
    fs::remove_all(copy);
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path dir = argc > 1 ? fs::path(argv[1]) : fs::path(TAVLINOR_SOURCE_DIR) / "data" / "lessons";
    std::printf("lesson folder: %s\n", dir.c_str());
    auto start = Clock::now();
    const LessonCatalogue catalogue = build_lesson_catalogue(dir);
    std::printf("catalogue build, first: %zu families, %zu lines in %.2f ms (goal: under 100 ms)\n",
                catalogue.families().size(), catalogue.all_lines().size(), ms_since(start));
    time_builds(dir);

    for (const char* query : {"sicilienne dragon", "gambit", "e", "   "}) {
        std::size_t matches = catalogue.search(query).size();
        double ms = mean_ms(200, [&] { catalogue.search(query); });
        std::printf("search \"%s\": %zu matches, %.3f ms per search (goal: under 1 ms)\n", query, matches,
                    ms);
    }

    std::string largest;
    std::size_t largest_size = 0;
    for (const auto& family : catalogue.families()) {
        std::size_t size = catalogue.lines_of(family.id).size();
        if (size > largest_size) largest = family.id, largest_size = size;
    }
    if (largest.empty()) {
        std::printf("no opening family to list\n");
        return 0;
    }
    // The browser copies the list it shows on every frame.
    const double lines_ms =
        mean_ms(200, [&] { std::vector<OpeningEntry> copy = catalogue.lines_of(largest); });
    std::printf("largest family \"%s\" (%zu lines): %.3f ms per copied listing (goal: under 2 ms)\n",
                largest.c_str(), largest_size, lines_ms);
    std::printf("family list: %.3f ms per copied listing\n",
                mean_ms(200, [&] { std::vector<OpeningCategory> copy = catalogue.families(); }));
    return 0;
}
