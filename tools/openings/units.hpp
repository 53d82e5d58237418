// Reading one English part of an opening name: its words and phrases, resolved against the
// vocabulary and the proper names.
#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "openings/vocabulary.hpp"

namespace openings {

// OF_NAME is a name's possessive, read as "de Keene" ("Keene's Defense" → "défense de Keene").
enum class UnitKind {
    NOUN,
    POSSESSIVE,
    ADJECTIVE,
    PRE_ADJECTIVE,
    PLACE,
    PROPER,
    OF_NAME,
    MOVE,
    NUMBER,
    ARTICLE,
    EXTRA
};

// One word or phrase of an English part, resolved.
struct Unit {
    UnitKind kind;
    const Word* word = nullptr;                 // the vocabulary entry of nouns, possessives and places
    std::string text = {};                      // proper names, moves, numbers and extras as written
    bool trailing = false;                      // an adjective written last ("Réti Accepted")
    std::array<std::string, 4> adjective = {};  // masculine, feminine, masculine plural, feminine plural
};

// Resolves the words of a part, longest phrase first. Words that are neither in the vocabulary
// nor proper names are kept as names and added to `untranslated`.
std::vector<Unit> resolve(const std::vector<std::string>& tokens, std::set<std::string>& untranslated);

// The form of an adjective unit that agrees with a noun.
const std::string& agree(const Unit& adjective, Gender g, bool plural);

// True for a move in SAN, with "..." before a move of Black ("Bb4+", "...d6", "O-O").
bool is_move(std::string_view token);

// True when a French word begins with a vowel sound, so that "de" and "le", "la" elide.
bool elides(std::string_view word, bool aspirated_h);

std::vector<std::string> split(std::string_view text, char sep);

}  // namespace openings
