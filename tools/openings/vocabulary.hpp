// The English words of opening names and their French translations.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <string_view>

#include "openings/grammar.hpp"

namespace openings {

enum class WordKind {
    NOUN,           // "Variation" → "variante"; a modifier noun becomes a complement ("du dragon")
    ADJECTIVE,      // placed after its noun and agreeing with it ("Classical" → "classique")
    PRE_ADJECTIVE,  // placed before its noun ("Old" → "ancien", "ancienne")
    PLACE,          // a place, joined by "de" ("Moscow" → "de Moscou")
    NAME,           // a name written the French way, used like a proper name ("Medusa" → "Méduse")
    PREFIX,         // the first part of a hyphenated word ("Anti-" → "anti-")
};

// How a noun reads as the complement of another noun.
enum class Article {
    DEFINITE,  // "du dragon", "de la dame", "de l'aile", "des cavaliers"
    BARE,      // "d'échange", "d'avance"
};

struct Word {
    std::string_view english;  // one word, or several separated by single spaces
    WordKind kind;
    std::string_view french;         // noun or place as written; masculine singular of an adjective
    std::string_view feminine = {};  // adjectives only; empty means the regular form
    Gender gender = Gender::MASCULINE;
    bool plural = false;
    Article article = Article::DEFINITE;
    bool aspirated_h = false;          // "du hérisson", not "de l'hérisson"
    std::string_view complement = {};  // a fixed complement ("par correspondance", "de Moscou")
    bool trailing = false;             // an adjective that English puts last ("Réti Accepted")
};

// The entry for an English word or phrase, or null.
const Word* find_word(std::string_view english);

// The longest phrase of the vocabulary, in words.
int longest_phrase();

// True for a proper name that French keeps as it is: people, places written alike in both
// languages, nicknames and the particles of names ("von", "de", "La").
bool is_proper_name(std::string_view word);

// A text with the names that French writes its own way respelt, whole words only
// ("variante Chigorin" gives "variante Tchigorine", "Bobotsov-Korchnoi" "Bobotsov-Kortchnoï").
std::string respell_names(std::string_view text);

// The whole table of those names: the source's spelling and the French one.
std::span<const std::pair<std::string_view, std::string_view>> french_spellings();

}  // namespace openings
