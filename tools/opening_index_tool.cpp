// Writes the opening library's index (openings/index.tsv) after the library has changed:
//
//   build/tools/opening_index_tool [lesson folder]      (data/lessons by default)
#include <cstdio>
#include <filesystem>
#include <string>

#include "lessons/opening_index.hpp"

// Checks the argument count and the folder before writing the index, then reads it back to report
// its size. The exit status is 2 for wrong usage, 1 for a missing folder or failed write.
int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: opening_index_tool [LESSON_DIR]\n");
        return 2;
    }
    // The argument names the parent folder: "x" gives "x/openings".
    const std::filesystem::path openings =
        std::filesystem::path(argc == 2 ? argv[1] : "data/lessons") / "openings";
    // With an error code passed, a failed lookup gives false instead of throwing, so it ends in
    // the message below.
    std::error_code ec;
    if (!std::filesystem::is_directory(openings, ec)) {
        std::fprintf(stderr, "opening_index_tool: no folder %s\n", openings.string().c_str());
        return 1;
    }
    std::string error;
    if (!write_opening_index(openings, error)) {
        std::fprintf(stderr, "opening_index_tool: %s\n", error.c_str());
        return 1;
    }
    // The count comes from reading the index again, after the write has succeeded.
    std::printf("opening_index_tool: %zu lines indexed in %s\n", read_opening_index(openings).size(),
                (openings / OPENING_INDEX_FILE).string().c_str());
    return 0;
}
