/*
 * Turns the English words of one name part into resolved units that carry French text, adjective
 * forms or a vocabulary entry. The walk goes from left to right: joined phrases of two or more
 * words are tried against the vocabulary first, and a word that starts no phrase goes to
 * resolve_token. That function tries its readings in a fixed order, from vocabulary entry down to
 * plain proper name, and the first that fits wins. Words that nothing recognises stay in the
 * output and are also collected in the caller's set.
 */
#include "openings/units.hpp"

#include <regex>

#include "chess/french.hpp"

namespace openings {

// N separators give N + 1 pieces, empty ones included: "a--b" cut at '-' gives "a", "" and "b",
// and an empty text gives one empty piece.
std::vector<std::string> split(std::string_view text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t pos = text.find(sep, start);
        // For the last piece pos is npos, so the length asked for exceeds what is left and substr
        // stops at the end of the text.
        out.emplace_back(text.substr(start, pos - start));
        if (pos == std::string_view::npos) return out;
        start = pos + 1;
    }
}

const std::string& agree(const Unit& adjective, Gender g, bool plural) {
    // The index follows the order built by adjective_forms: masculine plural is 0 + 2 = 2,
    // feminine plural 1 + 2 = 3.
    return adjective.adjective[(g == Gender::FEMININE ? 1 : 0) + (plural ? 2 : 0)];
}

bool is_move(std::string_view token) {
    static const std::regex SAN(
        R"(^(\.\.\.)?(O-O(-O)?|[KQRBN][a-h]?[1-8]?x?[a-h][1-8]|[a-h](x[a-h])?[1-8](=[QRBN])?)[+#]?$)");
    return std::regex_match(token.begin(), token.end(), SAN);
}

bool elides(std::string_view word, bool aspirated_h) {
    static constexpr std::string_view VOWELS[] = {"a", "e", "i", "o", "u", "à", "â", "é", "è", "ê", "î",
                                                  "ï", "ô", "û", "A", "E", "I", "O", "U", "É", "Î"};
    // Prefixes are compared rather than single chars because an accented letter takes more than
    // one byte in UTF-8.
    for (std::string_view v : VOWELS)
        if (word.substr(0, v.size()) == v) return true;
    return !aspirated_h && (word.substr(0, 1) == "h" || word.substr(0, 1) == "H");
}

namespace {

bool ends_with(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

std::string plural_of(const std::string& s, bool masculine) {
    // Invariable cases come first: a form with a space, such as "par transposition", must not get
    // an "s" at its end, and "anglais" has one already. The "al" rule is for masculines, so
    // "normal" gives "normaux" while "normale" gives "normales".
    if (s.find(' ') != std::string::npos || ends_with(s, "s") || ends_with(s, "x")) return s;
    if (ends_with(s, "eau")) return s + "x";
    if (masculine && ends_with(s, "al")) return s.substr(0, s.size() - 2) + "aux";
    return s + "s";
}

std::array<std::string, 4> adjective_forms(const Word& w) {
    std::string m(w.french);
    // A feminine given in the vocabulary wins; otherwise "moderne" stays as it is and "anglais"
    // gains an "e". The final "é" of "fermé" is not the letter "e" in bytes, so it correctly
    // becomes "fermée".
    std::string f = !w.feminine.empty() ? std::string(w.feminine) : ends_with(m, "e") ? m : m + "e";
    return {m, f, plural_of(m, true), plural_of(f, false)};
}

bool is_number(std::string_view token) {
    return !token.empty() && token.find_first_not_of("0123456789") == std::string_view::npos;
}

Unit unit_of(const Word& w) {
    Unit u{UnitKind::PROPER, &w};
    u.trailing = w.trailing;
    switch (w.kind) {
        case WordKind::NOUN:
            u.kind = UnitKind::NOUN;
            break;
        case WordKind::ADJECTIVE:
            u.kind = UnitKind::ADJECTIVE;
            u.adjective = adjective_forms(w);
            break;
        case WordKind::PRE_ADJECTIVE:
            u.kind = UnitKind::PRE_ADJECTIVE;
            u.adjective = adjective_forms(w);
            break;
        case WordKind::PLACE:
            u.kind = UnitKind::PLACE;
            break;
        case WordKind::NAME:
            u.kind = UnitKind::PROPER;
            u.text = w.french;
            // A name travels as text alone, so the link to its vocabulary entry is cut, unlike for
            // nouns and places.
            u.word = nullptr;
            break;
        case WordKind::PREFIX:
            u.kind = UnitKind::ADJECTIVE;
            u.adjective.fill(std::string(w.french));
            break;
    }
    return u;
}

Unit proper(std::string_view word, std::set<std::string>& untranslated) {
    if (!is_proper_name(word)) untranslated.emplace(word);
    return {UnitKind::PROPER, nullptr, std::string(word)};
}

// A hyphenated word that the vocabulary does not hold as a whole: "Anti-Marshall",
// "Anglo-Indian", "Smith-Morra".
Unit compound(std::string_view token, std::set<std::string>& untranslated) {
    std::vector<std::string> segments = split(token, '-');
    std::array<std::string, 4> forms;
    bool adjective = false, translated = false;
    for (size_t i = 0; i < segments.size(); ++i) {
        const std::string& seg = segments[i];
        const Word* w = find_word(seg);
        std::array<std::string, 4> piece;
        if (w && (w->kind == WordKind::ADJECTIVE || w->kind == WordKind::PRE_ADJECTIVE)) {
            piece = adjective_forms(*w);
            adjective = true;
        } else if (w && w->kind == WordKind::PREFIX) {
            piece.fill(std::string(w->french));
            adjective = true;
        } else if (w) {
            piece.fill(std::string(w->french));
            translated = true;
        } else {
            if (!is_move(seg) && !is_proper_name(seg)) untranslated.insert(seg);
            piece.fill(is_move(seg) ? chess::french_from_san(seg) : seg);
        }
        // The four forms grow side by side, with a hyphen before every segment but the first.
        // "Anglo-Indian" ends as "anglo-indien", "anglo-indienne", "anglo-indiens" and
        // "anglo-indiennes".
        for (int k = 0; k < 4; ++k) forms[k] += (i ? "-" : "") + piece[k];
    }
    if (adjective) {
        Unit u{UnitKind::ADJECTIVE};
        u.adjective = forms;
        return u;
    }
    return {UnitKind::PROPER, nullptr, translated ? forms[0] : std::string(token)};
}

// Resolves one English word that no phrase of the vocabulary covers.
void resolve_token(const std::string& token, std::vector<Unit>& units, std::set<std::string>& untranslated) {
    if (token == "The") {
        units.push_back({UnitKind::ARTICLE});
        return;
    }
    if (const Word* w = find_word(token)) {
        units.push_back(unit_of(*w));
        return;
    }
    if (token.size() > 2 && token.front() == '(' && token.back() == ')') {
        std::string inner = token.substr(1, token.size() - 2);
        if (!is_proper_name(inner)) untranslated.insert(inner);
        units.push_back({UnitKind::EXTRA, nullptr, token});
        return;
    }
    if (is_move(token)) {
        units.push_back({UnitKind::MOVE, nullptr, chess::french_from_san(token)});
        return;
    }
    if (is_number(token)) {
        units.push_back({UnitKind::NUMBER, nullptr, token});
        return;
    }
    // A possessive: "Bishop's" is a complement ("du fou"), "Keene's" too ("de Keene").
    for (std::string_view mark : {"'s", "'"}) {
        // A token that consists of the mark alone has no base word, so it is skipped here.
        if (!ends_with(token, mark) || token.size() == mark.size()) continue;
        std::string base = token.substr(0, token.size() - mark.size());
        const Word* w = find_word(base);
        if (w && w->kind == WordKind::NOUN) {
            units.push_back({UnitKind::POSSESSIVE, w});
            return;
        }
        if (!w && is_proper_name(base)) {
            // French names a few of these after the player alone: "gambit From".
            if (base == "From")
                units.push_back({UnitKind::PROPER, nullptr, base});
            else
                units.push_back({UnitKind::OF_NAME, nullptr, (elides(base, false) ? "d'" : "de ") + base});
            return;
        }
    }
    // A word with a number glued to it ("System3") tells two names apart in the source; the
    // titles tell such lines apart by their moves instead, so the number is dropped.
    size_t digits = token.find_last_not_of("0123456789");
    // For "System3" the last non-digit is at index 5, and 6 < 7 shows that digits follow. The
    // recursive call ends at once, since "System" is known to be in the vocabulary.
    if (digits != std::string::npos && digits + 1 < token.size() && find_word(token.substr(0, digits + 1))) {
        resolve_token(token.substr(0, digits + 1), units, untranslated);
        return;
    }
    if (token.find('-') != std::string::npos && !is_proper_name(token)) {
        units.push_back(compound(token, untranslated));
        return;
    }
    units.push_back(proper(token, untranslated));
}

}  // namespace

std::vector<Unit> resolve(const std::vector<std::string>& tokens, std::set<std::string>& untranslated) {
    std::vector<Unit> units;
    size_t i = 0;
    while (i < tokens.size()) {
        bool matched = false;
        // Stops at two words, because single words need the wider set of readings in
        // resolve_token. The limit also keeps the phrase inside the tokens that are left.
        for (size_t len = std::min<size_t>(longest_phrase(), tokens.size() - i); len >= 2 && !matched;
             --len) {
            std::string key = tokens[i];
            for (size_t k = 1; k < len; ++k) key += " " + tokens[i + k];
            if (const Word* w = find_word(key)) {
                units.push_back(unit_of(*w));
                matched = true;
            } else if (ends_with(key, "'s")) {
                const Word* base = find_word(key.substr(0, key.size() - 2));
                if (base && base->kind == WordKind::NOUN) {
                    units.push_back({UnitKind::POSSESSIVE, base});
                    matched = true;
                }
            }
            // The step must be taken inside the loop body, while len still holds the matched
            // length: the loop's own --len runs before the condition ends the search.
            if (matched) i += len;
        }
        if (!matched) resolve_token(tokens[i++], units, untranslated);
    }
    return units;
}

}  // namespace openings
