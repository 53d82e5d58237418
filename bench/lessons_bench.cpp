// Times the opening catalogue on the shipped library (or on the lesson folder given as the only
// argument): the first build of the flat list, the tag search, and the listing of the largest
// family, first and repeated; and the first build again with the library's index.
//
//   build/bench/lessons_bench [lesson folder]
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "lessons/lesson_manager.hpp"
#include "lessons/opening_index.hpp"

namespace {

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

// The first build of the flat list on a copy of the library that holds an up-to-date index (the
// copy's files are in the page cache, as the original's are after the build above).
void time_indexed_build(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    if (!fs::is_directory(dir / "openings")) return;
    const fs::path copy = fs::temp_directory_path() / ("tavlinor-index-bench-" + std::to_string(::getpid()));
    fs::create_directories(copy);
    fs::copy(dir / "openings", copy / "openings", fs::copy_options::recursive);
    std::string error;
    if (write_opening_index(copy / "openings", error)) {
        LessonManager indexed(copy);
        auto start = Clock::now();
        const std::size_t lines = indexed.get_all_openings_flat().size();
        std::printf("flat list, first build with the index: %zu lines in %.2f ms (goal: under 30 ms)\n",
                    lines, ms_since(start));
    }
    fs::remove_all(copy);
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path dir = argc > 1
                                          ? std::filesystem::path(argv[1])
                                          : std::filesystem::path(TAVLINOR_SOURCE_DIR) / "data" / "lessons";
    LessonManager lessons(dir);

    auto start = Clock::now();
    const auto& flat = lessons.get_all_openings_flat();
    const double build_ms = ms_since(start);
    std::printf("lesson folder: %s\n", dir.c_str());
    std::printf("flat list, first build: %zu lines in %.2f ms (goal: under 100 ms)\n", flat.size(), build_ms);
    std::printf("flat list, later calls: %.6f ms per call\n",
                mean_ms(100000, [&] { lessons.get_all_openings_flat(); }));
    time_indexed_build(dir);

    for (const char* query : {"sicilienne dragon", "gambit", "e", "   "}) {
        std::size_t matches = lessons.search_openings(query).size();
        double ms = mean_ms(200, [&] { lessons.search_openings(query); });
        std::printf("search \"%s\": %zu matches, %.3f ms per search (goal: under 1 ms)\n", query, matches,
                    ms);
    }

    std::string largest;
    std::size_t largest_size = 0;
    for (const auto& category : lessons.get_opening_categories()) {
        std::size_t size = lessons.get_openings_in_category(category.id).size();
        if (size > largest_size) largest = category.id, largest_size = size;
    }
    if (largest.empty()) {
        std::printf("no opening family to list\n");
        return 0;
    }
    LessonManager fresh(dir);
    start = Clock::now();
    fresh.get_openings_in_category(largest);
    const double first_ms = ms_since(start);
    const double repeat_ms = mean_ms(200, [&] { fresh.get_openings_in_category(largest); });
    std::printf(
        "largest family \"%s\" (%zu lines): first listing %.2f ms, then %.3f ms per call (goal: under 2 "
        "ms)\n",
        largest.c_str(), largest_size, first_ms, repeat_ms);
    // Twice a second a listing compares the stamps of all its files.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    start = Clock::now();
    fresh.get_openings_in_category(largest);
    std::printf("largest family, a call that compares every file's stamp: %.3f ms\n", ms_since(start));
    std::printf("family list: %.3f ms per call\n", mean_ms(200, [&] { fresh.get_opening_categories(); }));
    return 0;
}
