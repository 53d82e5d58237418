/*
 * Scans a title twice, first for moves with an English piece letter, then word by word against a
 * fixed list, so move faults come before word faults.
 */
#include "openings/checks.hpp"

#include <regex>

namespace openings {
namespace {

// Common English words of opening names that are no French word and no proper name of the titles.
constexpr std::string_view ENGLISH_WORDS[] = {
    "Accepted",      "Advance",       "and",      "Attack",  "Bishop",  "Classical", "Closed",
    "Countergambit", "Counterattack", "Declined", "Defence", "Defense", "Deferred",  "Exchange",
    "Game",          "King",          "Knight",   "Knights", "Line",    "Long",      "Main",
    "Modern",        "Normal",        "of",       "Old",     "Open",    "Opening",   "Pawn",
    "Pawns",         "Queen",         "System",   "the",     "The",     "Trap",      "Variation",
    "Variations",    "with",
};

// Bytes from 0x80 up count as letters, which keeps a UTF-8 accented word whole: "Défense" is not
// cut at its é.
bool is_word_char(unsigned char c) {
    return c >= 0x80 || std::isalnum(c) || c == '\'';
}

}  // namespace

std::vector<std::string> title_faults(std::string_view title) {
    std::vector<std::string> faults;
    // Group 1 wants the start or a non-letter before the piece letter; group 2 keeps that
    // character out of the fault.
    static const std::regex ENGLISH_MOVE(R"((^|[^A-Za-z])([KQBN][a-h]?[1-8]?x?[a-h][1-8]))");
    const std::string text(title);
    for (std::sregex_iterator it(text.begin(), text.end(), ENGLISH_MOVE), end; it != end; ++it)
        faults.push_back("lettre anglaise : " + (*it)[2].str());

    for (size_t start = 0; start < text.size();) {
        while (start < text.size() && !is_word_char(text[start])) ++start;
        size_t end = start;
        while (end < text.size() && is_word_char(text[end])) ++end;
        std::string_view word(text.data() + start, end - start);
        // Whole words must match, case included; the empty word left after trailing separators
        // equals no entry.
        for (std::string_view english : ENGLISH_WORDS)
            if (word == english) faults.push_back("mot anglais : " + std::string(word));
        start = end;
    }
    return faults;
}

}  // namespace openings
