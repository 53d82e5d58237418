#include "openings/translate.hpp"

#include <algorithm>
#include <optional>

#include "chess/french.hpp"
#include "openings/name_rules.hpp"
#include "openings/units.hpp"

namespace openings {
namespace {

std::string join(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) {
        if (w.empty()) continue;
        if (!out.empty() && out.back() != '\'') out += ' ';
        out += w;
    }
    return out;
}

// A noun with what qualifies it, in French order: pre-adjectives, the noun, names, complements
// (the nearest one first), then adjectives, the nearest one first ("Reversed Closed Sicilian" →
// "sicilienne fermée inversée").
struct NounGroup {
    std::string noun;
    Gender gender = Gender::MASCULINE;
    bool plural = false;
    bool aspirated_h = false;
    std::vector<const Unit*> adjectives = {};   // in English order
    std::vector<std::string> names = {};        // in English order
    std::vector<std::string> complements = {};  // in English order

    std::vector<std::string> words() const {
        std::vector<std::string> out, after;
        for (const Unit* a : adjectives) {
            if (a->kind == UnitKind::PRE_ADJECTIVE)
                out.push_back(agree(*a, gender, plural));
            else
                after.insert(after.begin(), agree(*a, gender, plural));
        }
        out.push_back(noun);
        out.insert(out.end(), names.begin(), names.end());
        out.insert(out.end(), complements.rbegin(), complements.rend());
        out.insert(out.end(), after.begin(), after.end());
        return out;
    }
    // True when the group's first word takes "l'" and "d'".
    bool elides_first() const {
        bool pre = !adjectives.empty() && adjectives[0]->kind == UnitKind::PRE_ADJECTIVE;
        return elides(words()[0], pre ? false : aspirated_h);
    }
};

NounGroup group_of(const Word& w) {
    return {std::string(w.french), w.gender, w.plural, w.aspirated_h};
}

// "du fou", "de la dame", "de l'aile", "des cavaliers", "d'échange", "du grand centre".
std::string complement(const NounGroup& g, const Word& w) {
    if (!w.complement.empty() && g.adjectives.empty() && g.names.empty()) return std::string(w.complement);
    std::string rest = join(g.words());
    bool elide = g.elides_first();
    if (w.kind == WordKind::PLACE || w.article == Article::BARE) return (elide ? "d'" : "de ") + rest;
    if (w.plural) return "des " + rest;
    if (elide) return "de l'" + rest;
    return (w.gender == Gender::FEMININE ? "de la " : "du ") + rest;
}

std::string complement(const Word& w) {
    return complement(group_of(w), w);
}

bool is_name(const Unit& u) {
    return u.kind == UnitKind::PROPER || u.kind == UnitKind::MOVE || u.kind == UnitKind::NUMBER;
}

bool is_adjective(const Unit& u) {
    return u.kind == UnitKind::ADJECTIVE || u.kind == UnitKind::PRE_ADJECTIVE;
}

FrenchPart assemble(const std::vector<Unit>& units, Gender context) {
    std::vector<const Unit*> core;
    std::vector<std::string> extras;
    bool article = false;
    for (const Unit& u : units) {
        if (u.kind == UnitKind::EXTRA)
            extras.push_back(u.text);
        else if (u.kind == UnitKind::ARTICLE)
            article = true;
        else
            core.push_back(&u);
    }
    if (core.empty()) return {join(extras), context};

    // The head: the last noun; else the last word that is not an adjective written last
    // ("Réti Accepted"), with the names that run into it.
    int head = -1;
    for (int i = int(core.size()) - 1; i >= 0 && head < 0; --i)
        if (core[i]->kind == UnitKind::NOUN) head = i;
    int head_start;
    NounGroup group;
    if (head >= 0) {
        head_start = head;
        group = group_of(*core[head]->word);
    } else {
        head = int(core.size()) - 1;
        while (head > 0 && core[head]->trailing) --head;
        head_start = head;
        const Unit& u = *core[head];
        if (is_adjective(u)) {
            // An adjective alone agrees with what precedes it ("fermée" after "Défense sicilienne");
            // with other words it names an opening, which French makes feminine ("sicilienne inversée").
            group.gender = core.size() == 1 ? context : Gender::FEMININE;
            group.noun = agree(u, group.gender, false);
        } else if (u.kind == UnitKind::PLACE || u.kind == UnitKind::POSSESSIVE) {
            group = group_of(*u.word);
            if (u.kind == UnitKind::PLACE) group.gender = Gender::FEMININE;
        } else if (u.kind == UnitKind::PROPER) {
            group.gender = Gender::FEMININE;  // "la Benoni", "la Najdorf"
            while (head_start > 0 && core[head_start - 1]->kind == UnitKind::PROPER) --head_start;
            for (int i = head_start; i <= head; ++i)
                group.noun += (i > head_start ? " " : "") + core[i]->text;
        } else {
            group.noun = u.text;  // a move: "b3 précoce"
        }
    }

    // The words before the head: adjectives and names bind to the noun that follows them
    // ("Makogonov Exchange Variation" → "variante d'échange Makogonov").
    std::vector<const Unit*> pending_adjectives;
    std::vector<std::string> pending_names;
    for (int i = 0; i < head_start; ++i) {
        const Unit& u = *core[i];
        if (is_adjective(u)) {
            pending_adjectives.push_back(&u);
        } else if (is_name(u)) {
            pending_names.push_back(u.text);
        } else if (u.kind == UnitKind::NOUN) {
            NounGroup modifier = group_of(*u.word);
            modifier.adjectives = std::move(pending_adjectives);
            modifier.names = std::move(pending_names);
            pending_adjectives.clear();
            pending_names.clear();
            group.complements.push_back(complement(modifier, *u.word));
        } else if (u.kind == UnitKind::OF_NAME) {
            group.complements.push_back(u.text);
        } else {
            group.complements.push_back(complement(*u.word));  // a possessive or a place
        }
    }
    group.adjectives = std::move(pending_adjectives);
    group.names = std::move(pending_names);

    if (core.size() == 1 && is_adjective(*core[0]) && !article && extras.empty())
        return {agree(*core[0], Gender::FEMININE, false), Gender::FEMININE, true};

    std::vector<std::string> out = group.words();
    if (article) {
        std::string a = group.plural                       ? "les"
                        : group.elides_first()             ? "l'"
                        : group.gender == Gender::FEMININE ? "la"
                                                           : "le";
        out.insert(out.begin(), a);
    }
    for (size_t i = head + 1; i < core.size(); ++i) {
        const Unit& u = *core[i];
        if (is_adjective(u))
            out.push_back(agree(u, group.gender, group.plural));
        else if (u.kind == UnitKind::NOUN || u.kind == UnitKind::POSSESSIVE || u.kind == UnitKind::PLACE)
            out.push_back(complement(*u.word));
        else
            out.push_back(u.text);
    }
    out.insert(out.end(), extras.begin(), extras.end());
    return {join(out), group.gender};
}

// The short name by which French players call a family ("la sicilienne fermée").
std::string_view short_name(std::string_view family) {
    static constexpr std::pair<std::string_view, std::string_view> SHORT_NAMES[] = {
        {"Défense sicilienne", "sicilienne"},
        {"Partie espagnole", "espagnole"},
        {"Défense française", "française"},
        {"Partie anglaise", "anglaise"},
        {"Partie italienne", "italienne"},
        {"Partie écossaise", "écossaise"},
        {"Défense hollandaise", "hollandaise"},
        {"Partie catalane", "catalane"},
        {"Défense slave", "slave"},
        {"Partie viennoise", "viennoise"},
    };
    for (auto [family_name, short_form] : SHORT_NAMES)
        if (family_name == family) return short_form;
    return {};
}

// Parts that French names its own way rather than word by word: the English part, the French
// family it belongs to (empty: any family) and the French part.
struct PartName {
    std::string_view english;
    std::string_view family;
    std::string_view french;
};
constexpr PartName PART_NAMES[] = {
    // French books name the English with 1...e5 by its move, not "anglaise du roi".
    {"King's English Variation", "", "1...e5"},
    {"King's English", "", "1...e5"},
    // The Nimzo-Indian's 4.e3 is the Rubinstein, not a "normal" line.
    {"Normal Variation", "Défense nimzo-indienne", "variante Rubinstein"},
    {"Steinitz Deferred", "", "défense Steinitz différée"},
    {"Sämisch Deferred", "", "variante Sämisch différée"},
    {"Dubov Tarrasch", "", "variante Dubov"},
    {"Panov Transfer", "", "transposition dans l'attaque Panov"},
    {"Dragon Transfer", "", "transposition dans le dragon"},
    {"Sveshnikov Transfer", "", "transposition dans la Svechnikov"},
    {"Pteranodon", "", "variante du ptéranodon"},
};

// Names of openings that French uses alone, as "la Giuoco Piano".
constexpr std::string_view OPENING_NAMES[] = {"Giuoco Piano", "Giuoco Pianissimo"};

// A part made of names only reads as a variation's name: "Mujannah" gives "variante Mujannah",
// "Leningrad" "variante de Leningrad".
std::optional<std::string> named_variation(const std::vector<Unit>& units, std::string_view english) {
    if (units.empty()) return std::nullopt;
    for (std::string_view name : OPENING_NAMES)
        if (english == name) return std::nullopt;
    if (units.size() == 1 && units[0].kind == UnitKind::PLACE)
        return "variante " + complement(*units[0].word);
    std::string names;
    for (const Unit& u : units) {
        if (u.kind != UnitKind::PROPER) return std::nullopt;
        names += (names.empty() ? "" : " ") + u.text;
    }
    return "variante " + names;
}

}  // namespace

std::string make_title(const std::vector<std::string>& family_parts, const std::vector<std::string>& parts) {
    std::string title;
    for (size_t i = 0; i < family_parts.size(); ++i) title += (i ? ", " : "") + family_parts[i];
    for (size_t i = 0; i < parts.size(); ++i) title += (i == 0 ? " : " : ", ") + parts[i];
    return title;
}

std::vector<std::string> split_parts(std::string_view text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t pos = text.find(", ", start);
        out.emplace_back(text.substr(start, pos - start));
        if (pos == std::string_view::npos) return out;
        start = pos + 2;
    }
}

FrenchPart translate_part(std::string_view english, Gender context, std::set<std::string>& untranslated) {
    std::vector<std::string> tokens;
    for (std::string& t : split(english, ' '))
        if (!t.empty()) tokens.push_back(std::move(t));
    if (!tokens.empty() && tokens[0] == "with") {
        // ", with ...d6" → ", avec ...d6"; ", with Bc4 and h6" → ", avec Bc4 et h6".
        std::vector<std::string> rest(tokens.begin() + 1, tokens.end());
        bool moves_only = !rest.empty();
        for (const std::string& t : rest) moves_only = moves_only && (is_move(t) || t == "and");
        if (moves_only) {
            std::string text = "avec";
            for (const std::string& t : rest)
                text += " " + (t == "and" ? std::string("et") : chess::french_from_san(t));
            return {text, context};
        }
        FrenchPart inner = assemble(resolve(rest, untranslated), context);
        return {"avec " + inner.text, context};
    }
    std::vector<Unit> units = resolve(tokens, untranslated);
    if (auto named = named_variation(units, english)) return {*named, Gender::FEMININE};
    return assemble(units, context);
}

FrenchName translate_name(const Family& family, const std::vector<std::string>& english_parts,
                          std::set<std::string>& untranslated) {
    FrenchName name;
    name.family_parts = split_parts(family.french);
    if (!family.lines.empty()) name.parts = split_parts(family.lines);
    Gender context = family.gender;
    for (const std::string& english : english_parts) {
        auto fixed = std::find_if(std::begin(PART_NAMES), std::end(PART_NAMES), [&](const PartName& p) {
            return p.english == english && (p.family.empty() || p.family == family.french);
        });
        if (fixed != std::end(PART_NAMES)) {
            name.parts.emplace_back(fixed->french);
            context = Gender::FEMININE;
            continue;
        }
        FrenchPart part = translate_part(english, context, untranslated);
        context = part.gender;
        if (part.bare) {
            // "sicilienne fermée", but "variante anglaise du roi" and "variante anti-Grünfeld".
            std::string_view lean = name.parts.empty() ? short_name(family.french) : "";
            if (part.text.starts_with(lean) || part.text.find('-') != std::string::npos) lean = {};
            part.text = std::string(lean.empty() ? "variante" : lean) + " " + part.text;
        }
        name.parts.push_back(french_usage(respell_names(part.text)));
    }
    name.title = make_title(name.family_parts, name.parts);
    return name;
}

}  // namespace openings
