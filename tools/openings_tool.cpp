// Makes the opening library: reads the opening lines of the source collection and writes one
// French lesson file per line under the output folder, one folder per family, with the family
// names (familles.tsv) and the index of titles (index.tsv). Run from the repository root: it
// reads Stockfish's judgements of the lines' ends from tools/openings/evaluations.tsv.
//   openings_tool <source folder> [<output folder>, default data/lessons/openings]
// Prints the numbers of families and lines, every English word it could not translate and every
// title that still holds an English piece letter or a common English word.
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <iostream>

#include "lessons/opening_index.hpp"
#include "openings/library.hpp"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: " << argv[0] << " <source folder> [<output folder>]\n";
        return 2;
    }
    try {
        openings::Library library = openings::build_library(argv[1], "tools/openings/evaluations.tsv");
        const std::filesystem::path out = argc == 3 ? argv[2] : "data/lessons/openings";
        openings::write_library(library, out);
        // The catalogue's index of titles, so that the first listing need not open every file.
        std::string error;
        if (!write_opening_index(out, error)) throw std::runtime_error(error);
        std::cout << "families: " << library.folders.size() << "\n"
                  << "lines: " << library.files.size() << "\n"
                  << "untranslated words: " << library.untranslated.size() << "\n";
        for (const std::string& word : library.untranslated) std::cout << "  " << word << "\n";
        std::cout << "final positions without an evaluation: " << library.unevaluated.size() << "\n";
        for (const std::string& fen : library.unevaluated) std::cout << "  " << fen << "\n";
        std::cout << "titles that read as English: " << library.title_faults.size() << "\n";
        for (const std::string& fault : library.title_faults) std::cout << "  " << fault << "\n";
    } catch (const std::exception& e) {
        std::cerr << "openings_tool: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
