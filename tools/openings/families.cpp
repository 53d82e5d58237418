/*
 * Translates the English name of a chess opening family into French, with the grammatical gender
 * of the French name and, on some rows, a further French detail such as "avec Ff5". The data is
 * one constant table ordered by English name, and a compile-time check on that order guards the
 * binary search which relies on it. Callers either walk the whole table through a read-only span
 * or ask for one row by its exact English name. Both ways hand out views of the same static rows,
 * so nothing is copied, and no set-up call is needed first.
 */
#include "openings/families.hpp"

#include <algorithm>
#include <array>

#include "openings/sorted_table.hpp"

namespace openings {
namespace {

// The gender belongs to the French name, not the English one, and follows its head noun: Gambit,
// Système and Début take M. "Nimzo-Larsen Attack" is therefore M, because its French name is
// "Début Larsen", although the rows rendered with "Attaque" are F.
constexpr Gender M = Gender::MASCULINE;
// Défense, Ouverture, Partie and Attaque take F. The detail in a row's fourth value has no say in
// this: "Vienna Gambit, with Max Lange Defense" is F because of "Partie viennoise", even though
// its detail speaks of a "gambit viennois".
constexpr Gender F = Gender::FEMININE;

// Sorted by English name (plain byte order), so that a look-up can halve the table.
constexpr std::array FAMILIES = {
    Family{"Alekhine Defense", "Défense Alekhine", F},
    Family{"Amar Opening", "Ouverture Amar", F},
    Family{"Amazon Attack", "Attaque amazone", F},
    Family{"Amsterdam Attack", "Attaque d'Amsterdam", F},
    Family{"Anderssen's Opening", "Ouverture Anderssen", F},
    Family{"Australian Defense", "Défense australienne", F},
    Family{"Barnes Defense", "Défense Barnes", F},
    Family{"Barnes Opening", "Ouverture Barnes", F},
    Family{"Basque Opening", "Ouverture basque", F},
    Family{"Benko Gambit", "Gambit Benkö", M},
    Family{"Benko Gambit Accepted", "Gambit Benkö accepté", M},
    Family{"Benko Gambit Declined", "Gambit Benkö refusé", M},
    Family{"Benoni Defense", "Défense Benoni", F},
    Family{"Bird Opening", "Ouverture Bird", F},
    Family{"Bishop's Opening", "Ouverture du fou", F},
    Family{"Blackmar-Diemer Gambit", "Gambit Blackmar-Diemer", M},
    Family{"Blackmar-Diemer Gambit Accepted", "Gambit Blackmar-Diemer accepté", M},
    Family{"Blackmar-Diemer Gambit Declined", "Gambit Blackmar-Diemer refusé", M},
    Family{"Blumenfeld Countergambit", "Contre-gambit Blumenfeld", M},
    Family{"Blumenfeld Countergambit Accepted", "Contre-gambit Blumenfeld accepté", M},
    Family{"Bogo-Indian Defense", "Défense bogo-indienne", F},
    Family{"Bongcloud Attack", "Attaque Bongcloud", F},
    Family{"Borg Defense", "Défense Borg", F},
    Family{"Budapest Gambit", "Gambit de Budapest", M},
    Family{"Budapest Gambit Accepted", "Gambit de Budapest", M, "3.dxe5"},
    Family{"Canard Opening", "Ouverture Canard", F},
    Family{"Caro-Kann Defense", "Défense Caro-Kann", F},
    Family{"Carr Defense", "Défense Carr", F},
    Family{"Catalan Opening", "Partie catalane", F},
    Family{"Center Game", "Partie du centre", F},
    Family{"Center Game Accepted", "Partie du centre", F, "avec 2...exd4"},
    Family{"Clemenz Opening", "Ouverture Clemenz", F},
    Family{"Colle System", "Système Colle", M},
    Family{"Creepy Crawly Formation", "Ouverture Clemenz", F, "1...d5 2.a3"},  // a joke name
    Family{"Czech Defense", "Défense tchèque", F},
    Family{"Danish Gambit", "Gambit danois", M},
    Family{"Danish Gambit Accepted", "Gambit danois accepté", M},
    Family{"Danish Gambit Declined", "Gambit danois refusé", M},
    Family{"Dresden Opening", "Ouverture de Dresde", F},
    Family{"Duras Gambit", "Gambit Duras", M},
    Family{"Dutch Defense", "Défense hollandaise", F},
    Family{"Döry Defense", "Défense Döry", F},
    Family{"East Indian Defense", "Défense est-indienne", F, "avec Cf3"},
    Family{"Elephant Gambit", "Gambit de l'éléphant", M},
    Family{"English Defense", "Défense anglaise", F},
    Family{"English Opening", "Partie anglaise", F},
    Family{"English Orangutan", "Partie anglaise", F, "variante orang-outan"},
    Family{"Englund Gambit", "Gambit Englund", M},
    Family{"Englund Gambit Declined", "Gambit Englund refusé", M},
    Family{"Formation", "Ouverture Anderssen", F},  // 1.a3 set-ups, lines only
    Family{"Four Knights Game", "Partie des quatre cavaliers", F},
    Family{"French Defense", "Défense française", F},
    Family{"Fried Fox Defense", "Défense Barnes", F, "2...Rf7"},  // a joke name
    Family{"Global Opening", "Ouverture Clemenz", F, "1...e5 2.a3"},  // a joke name
    Family{"Goldsmith Defense", "Défense Goldsmith", F},
    Family{"Grob Opening", "Ouverture Grob", F},
    Family{"Grünfeld Defense", "Défense Grünfeld", F},
    Family{"Gunderam Defense", "Défense Gunderam", F},
    Family{"Hippopotamus Defense", "Défense hippopotame", F},
    Family{"Horwitz Defense", "Défense Horwitz", F},
    Family{"Hungarian Opening", "Ouverture hongroise", F},
    Family{"Indian Defense", "Défense indienne", F},
    Family{"Irish Gambit", "Gambit irlandais", M},
    Family{"Italian Game", "Partie italienne", F},
    Family{"Kangaroo Defense", "Défense kangourou", F},
    Family{"King's Gambit", "Gambit du roi", M},
    Family{"King's Gambit Accepted", "Gambit du roi accepté", M},
    Family{"King's Gambit Declined", "Gambit du roi refusé", M},
    Family{"King's Indian Attack", "Attaque est-indienne", F},
    Family{"King's Indian Attack, with Bf5", "Attaque est-indienne", F, "avec Ff5"},
    Family{"King's Indian Attack, with e6", "Attaque est-indienne", F, "avec e6"},
    Family{"King's Indian Defense", "Défense est-indienne", F},
    Family{"King's Knight Opening", "Ouverture du cavalier du roi", F},
    Family{"King's Pawn Game", "Partie du pion roi", F},
    Family{"King's Pawn Opening", "Partie du pion roi", F},
    Family{"Kádas Opening", "Ouverture Kádas", F},
    Family{"Lasker Simul Special", "Ouverture hongroise", F, "variante Lasker en simultanée"},
    Family{"Latvian Gambit", "Gambit letton", M},
    Family{"Latvian Gambit Accepted", "Gambit letton accepté", M},
    Family{"Lemming Defense", "Partie du pion roi", F, "1...Ca6"},  // a joke name
    Family{"Lion Defense", "Défense du lion", F},
    Family{"London System", "Système de Londres", M},
    Family{"London System, with Bd3", "Système de Londres", M, "avec Fd3"},
    Family{"London System, with Be2", "Système de Londres", M, "avec Fe2"},
    Family{"Marienbad System", "Système de Marienbad", M},
    Family{"Mexican Defense", "Défense mexicaine", F},
    Family{"Mieses Opening", "Ouverture Mieses", F},
    Family{"Mikenas Defense", "Défense Mikenas", F},
    Family{"Modern Defense", "Défense moderne", F},
    Family{"Montevideo Defense", "Défense de Montevideo", F},
    Family{"Neo-Grünfeld Defense", "Défense néo-Grünfeld", F},
    Family{"Nimzo-Indian Defense", "Défense nimzo-indienne", F},
    Family{"Nimzo-Larsen Attack", "Début Larsen", M},
    Family{"Nimzowitsch Defense", "Défense Nimzowitsch", F},
    Family{"Old Indian Defense", "Défense vieille-indienne", F},
    Family{"Owen Defense", "Défense Owen", F},
    Family{"Paleface Attack", "Défense indienne", F, "2.f3"},  // a joke name
    Family{"Petrov's Defense", "Défense Petrov", F},
    Family{"Philidor Defense", "Défense Philidor", F},
    Family{"Pirc Defense", "Défense Pirc", F},
    Family{"Polish Defense", "Défense polonaise", F},
    Family{"Polish Opening", "Ouverture polonaise", F},
    Family{"Polish Opening, with d5", "Ouverture polonaise", F, "avec d5"},
    Family{"Ponziani Opening", "Ouverture Ponziani", F},
    Family{"Portuguese Opening", "Ouverture portugaise", F},
    Family{"Pseudo Queen's Indian Defense", "Défense ouest-indienne", F, "variante sans c4"},
    Family{"Pterodactyl Defense", "Défense ptérodactyle", F},
    // Its one line, 2.c4 followed by the orthodox defence, is a refused gambit.
    Family{"Queen's Gambit", "Gambit dame refusé", M, "défense orthodoxe"},
    Family{"Queen's Gambit Accepted", "Gambit dame accepté", M},
    Family{"Queen's Gambit Declined", "Gambit dame refusé", M},
    Family{"Queen's Indian Accelerated", "Défense ouest-indienne accélérée", F},
    Family{"Queen's Indian Defense", "Défense ouest-indienne", F},
    Family{"Queen's Indian Defense, with e3", "Défense ouest-indienne", F, "avec e3"},
    Family{"Queen's Indian Defense, with e3, Bb4+ Line", "Défense ouest-indienne", F, "avec e3, ligne Fb4+"},
    Family{"Queen's Pawn Game", "Partie du pion dame", F},
    Family{"Queen's Pawn, Mengarini Attack", "Partie du pion dame", F, "attaque Mengarini"},
    Family{"Rapport-Jobava System", "Système Rapport-Jobava", M},
    Family{"Rapport-Jobava System, with e6", "Système Rapport-Jobava", M, "avec e6"},
    Family{"Rat Defense", "Défense du rat", F},
    Family{"Richter-Veresov Attack", "Attaque Richter-Veresov", F},
    Family{"Robatsch Defense", "Défense moderne", F, ""},
    Family{"Rubinstein Opening", "Ouverture Rubinstein", F},
    Family{"Ruy Lopez", "Partie espagnole", F},
    Family{"Réti Opening", "Début Réti", M},
    Family{"Saragossa Opening", "Ouverture de Saragosse", F},
    Family{"Scandinavian Defense", "Défense scandinave", F},
    Family{"Scotch Game", "Partie écossaise", F},
    Family{"Semi-Slav Defense", "Défense semi-slave", F},
    Family{"Semi-Slav Defense Accepted", "Défense semi-slave", F, "gain du pion c4"},
    Family{"Sicilian Defense", "Défense sicilienne", F},
    Family{"Slav Defense", "Défense slave", F},
    Family{"Slav Indian", "Défense slavo-indienne", F},
    Family{"Sodium Attack", "Ouverture Durkin", F},  // a pun on the knight's English letter
    Family{"St. George Defense", "Défense Saint-Georges", F},
    Family{"Tarrasch Defense", "Défense Tarrasch", F},
    Family{"Three Knights Opening", "Partie des trois cavaliers", F},
    Family{"Torre Attack", "Attaque Torre", F},
    Family{"Trompowsky Attack", "Attaque Trompowsky", F},
    Family{"Valencia Opening", "Ouverture de Valence", F},
    Family{"Van Geet Opening", "Ouverture Van Geet", F},
    Family{"Van't Kruijs Opening", "Ouverture Van't Kruijs", F},
    Family{"Vienna Gambit, with Max Lange Defense", "Partie viennoise", F,
           "gambit viennois, défense Max Lange"},
    Family{"Vienna Game", "Partie viennoise", F},
    Family{"Vulture Defense", "Défense du vautour", F},
    Family{"Wade Defense", "Défense Wade", F},
    Family{"Ware Defense", "Défense Ware", F},
    Family{"Ware Opening", "Ouverture Ware", F},
    Family{"Yusupov-Rubinstein System", "Système Youssoupov-Rubinstein", M},
    Family{"Zaire Defense", "Défense zaïroise", F},
    // Its lines start 1.Cf3: they are Zukertort openings, told apart by Black's first move.
    Family{"Zukertort Defense", "Ouverture Zukertort", F},
    Family{"Zukertort Opening", "Ouverture Zukertort", F},
};

// A row added in the wrong place stops the build here, instead of making some names impossible to
// find at run time. Byte order differs from dictionary order: in UTF-8 an accented letter starts
// with a byte above all ASCII letters, so "Döry Defense" comes after "Dutch Defense" and "Réti
// Opening" after "Ruy Lopez". A space sorts before a comma, which puts "Queen's Pawn Game" ahead
// of "Queen's Pawn, Mengarini Attack". Only the English name is the key; French names may repeat,
// as "Ouverture Zukertort" does on the last two rows.
static_assert(sorted_and_unique(FAMILIES, [](const auto& entry) { return entry.english; }), "FAMILIES must be sorted by English name, each name once");

}  // namespace

// Rows come in the table's English byte order, not in French order. Code that indexes them by
// French name must expect duplicates: "Ouverture Clemenz" appears on three rows, two of them told
// apart only by their detail.
std::span<const Family> families() {
    // The array converts to a span that carries its size at run time, so adding a row changes
    // nothing for the signature. The array has static storage, which keeps the span valid for the
    // whole run.
    return FAMILIES;
}

// The match is exact, with no folding of case and no falling back to a shorter name. "King's
// Indian Attack, with d6" yields null although "King's Indian Attack" has a row, so a caller must
// test the result before using it. A non-null pointer refers to the table itself: it stays valid
// for the whole run and must not be freed.
const Family* find_family(std::string_view english) {
    // Finds the first row whose name is not less than the key, in about eight comparisons for some
    // 150 rows. The comparison takes the row first and the key second, as lower_bound calls it, so
    // no Family has to be built for the search. It must order names the same way as the table is
    // sorted, or the halving would discard the wrong part.
    auto it = std::lower_bound(FAMILIES.begin(), FAMILIES.end(), english,
                               [](const Family& f, std::string_view e) { return f.english < e; });
    // The search gives only a position, so the name still has to be compared. "Ruy" stops at "Ruy
    // Lopez", which differs, and gives null. "ruy lopez" sorts after every row, since lower-case
    // letters follow capitals, and lands on end(); testing for that first keeps the iterator from
    // being dereferenced there. &*it turns the iterator, which need not be a plain pointer, into
    // the address of the row.
    return it != FAMILIES.end() && it->english == english ? &*it : nullptr;
}

}  // namespace openings
