#include "openings/name_rules.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

namespace openings {
namespace {

// Lines that the source files under a family other than the one a French reader looks for: each
// goes to its own family ("Queen's Pawn Game: Colle System, Anti-Colle" is "Colle System:
// Anti-Colle"). The first entry that fits wins.
constexpr std::pair<std::string_view, std::string_view> ONE_PLACE[] = {
    {"Queen's Pawn Game: Colle System", "Colle System"},
    {"Queen's Pawn Game: London System", "London System"},
    {"Queen's Pawn Game: Accelerated London System", "London System: Accelerated"},
    {"Queen's Pawn Game: Torre Attack", "Torre Attack"},
    {"Queen's Pawn Game: Veresov Attack", "Richter-Veresov Attack"},
    {"Queen's Pawn Game: Veresov", "Richter-Veresov Attack"},
    {"Queen's Gambit Declined: Semi-Slav", "Semi-Slav Defense"},
    {"Queen's Gambit Declined: Tarrasch Defense", "Tarrasch Defense"},
    {"Indian Defense: Budapest Gambit Accepted", "Budapest Gambit Accepted"},
    {"Indian Defense: Budapest Gambit", "Budapest Gambit"},
    {"Philidor Defense: Lion Variation", "Lion Defense"},
};

// Parts that name nothing a French reader would look for: empty labels and joke names.
constexpr std::string_view DROPPED[] = {
    "Normal Variation", "Normal Line", "Normal Defense", "Normal Attack", "Normal", "Rare Line",
    "Rare Defenses", "Endgame Variation", "Harmonist", "Celadon Variation", "Clam Variation", "Clam Gambit",
};

// Families whose every part is a joke name: their lines are told apart by their moves alone.
constexpr std::string_view MOVES_ONLY[] = {"Zukertort Defense"};

// Words that make a part a joke name wherever they stand ("Benoni Pteranodon", "The Walrus"):
// animals, food and jokes that no French book uses. Names that French players do use stay
// (hedgehog, dragon, orang-outan, hippopotamus, chameleon, Noah's ark, Halloween, elephant).
constexpr std::string_view JOKE_WORDS[] = {
    "Aged", "Alien", "Anhanguera", "Apocalypse", "Arctic", "Austriadactylus", "Banker", "Beefeater",
    "Bogolubovia", "Brick", "Bum", "Cavalry", "Cheese", "Cobra", "Corkscrew", "Cormorant", "Crab",
    "Crocodile", "Dodo", "Dog", "Doll", "Dream", "Drunken", "Duck", "Elbow", "Falcon", "Gibbon",
    "Giraffe", "Goblin", "Gossip", "Hawk", "Hay", "Hillbilly", "Horsefly", "Kingfisher", "Lizard",
    "Lobster", "Lusophobe", "Mafia", "Martian", "Mongoloid", "Mongoose", "Monkey's", "Monster",
    "Mosquito", "Mustang", "Nightingale", "Penguin", "Plasma", "Porcupine", "Potato", "Pteranodon",
    "Quetzalcoatlus", "Raptor", "Regina-Nu", "Rhamphorhynchus", "Siroccopteryx", "Snail", "Snake",
    "Spike", "Squirrel", "Thunderbunny", "Toilet", "Tortoise", "Unicorn", "Walrus", "Wasp", "Whale",
};

// True when `word` stands in `text` as a whole word.
bool has_word(std::string_view text, std::string_view word) {
    auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '\''; };
    for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        size_t end = at + word.size();
        if ((at == 0 || !letter(text[at - 1])) && (end == text.size() || !letter(text[end]))) return true;
    }
    return false;
}

// In the Pterodactyl family the sub-names are all further flying reptiles; its first parts
// (Austrian, Central, Eastern, Fianchetto, Sicilian, Western) say where the line goes.
bool is_joke(std::string_view family, std::string_view part) {
    for (std::string_view word : JOKE_WORDS)
        if (has_word(part, word)) return true;
    return family == "Pterodactyl Defense" && part.find("Pterodactyl") != std::string_view::npos;
}

// The name a part gives, without its kind: "Rubinstein" for "Rubinstein System".
std::string_view name_of(std::string_view part) {
    for (std::string_view kind : {" System", " Variation", " Defense", " Attack", " Line"})
        if (part.ends_with(kind)) return part.substr(0, part.size() - kind.size());
    return {};
}

// Parts whose French wording is not what French books write.
constexpr std::pair<std::string_view, std::string_view> FRENCH_USAGE[] = {
    {"gambit d'Adams", "gambit Adams"},
    {"défense Dubois Réti", "défense Dubois-Réti"},
    {"variante Fc4 moderne", "variante moderne avec Fc4"},
    {"ligne Panno principale", "variante Panno, ligne principale"},
    {"sacrifice du fou", "sacrifice en f7"},
    {"sacrifice du fou retardé", "sacrifice en f7 différé"},
    {"ligne du sacrifice du fou", "sacrifice en f7"},
};

}  // namespace

std::string in_one_place(const std::string& name) {
    for (auto [from, to] : ONE_PLACE) {
        if (name.rfind(from, 0) != 0) continue;
        std::string rest = name.substr(from.size());
        if (rest.empty()) return std::string(to);
        if (rest.rfind(", ", 0) == 0)
            return std::string(to) + (to.find(": ") == std::string_view::npos ? ": " : ", ") + rest.substr(2);
    }
    return name;
}

std::vector<std::string> kept_parts(const std::string& english_family, const std::vector<std::string>& parts) {
    if (std::find(std::begin(MOVES_ONLY), std::end(MOVES_ONLY), english_family) != std::end(MOVES_ONLY))
        return {};
    std::vector<std::string> kept;
    for (const std::string& part : parts) {
        // The Nimzo-Indian's "Normal Variation" is 4.e3, which French books call the Rubinstein.
        const bool nimzo_normal = english_family == "Nimzo-Indian Defense" && part == "Normal Variation";
        if (!nimzo_normal && std::find(std::begin(DROPPED), std::end(DROPPED), part) != std::end(DROPPED))
            continue;
        if (is_joke(english_family, part)) continue;
        std::string_view name = name_of(part);
        if (!kept.empty() && !name.empty() && name_of(kept.back()) == name) continue;
        kept.push_back(part);
    }
    return kept;
}

std::string french_usage(const std::string& part) {
    for (auto [from, to] : FRENCH_USAGE)
        if (part == from) return std::string(to);
    return part;
}

}  // namespace openings
