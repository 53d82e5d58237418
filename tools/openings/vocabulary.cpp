/*
 * Holds the table of English words and phrases with their French counterparts and finds entries by
 * exact English text. Small constexpr builders make most rows, setting the kind of word and the
 * grammar its French form depends on, such as gender, number or an aspirated h. The first lookup
 * builds a map over the table and measures its longest phrase, and later calls read that same map.
 * Callers receive pointers into the table itself, and the measured length tells them how many
 * words are worth joining before they fall back to single ones.
 */
#include "openings/vocabulary.hpp"

#include <map>
#include <stdexcept>
#include <string>

namespace openings {
namespace {

constexpr Gender M = Gender::MASCULINE;
constexpr Gender F = Gender::FEMININE;

// The empty braces fill the slot of the feminine form, which a noun leaves unused, so that the
// gender lands in the field after it. The gender is that of the French noun and must be given by
// hand, since the English word gives no hint: "Attack" is feminine as "attaque", "Gambit"
// masculine as "gambit".
constexpr Word noun(std::string_view en, std::string_view fr, Gender g) {
    return {en, WordKind::NOUN, fr, {}, g};
}
// The plural flag describes the French text, not the English key. "Toilet" and "Three Pawn" are
// singular in English but use this builder because "toilettes" and "trois pions" are plural, and
// adjectives have to agree with the French noun.
constexpr Word nouns(std::string_view en, std::string_view fr, Gender g) {
    Word w = noun(en, fr, g);
    w.plural = true;
    return w;
}
// A noun that reads without article as a complement ("variante d'échange").
constexpr Word bare(std::string_view en, std::string_view fr, Gender g) {
    // The mark belongs to the English entry, not to the French word: "Exchange" and "Swap" both
    // read "échange", but the first is built here and the second with noun, so they can behave
    // differently as complements.
    Word w = noun(en, fr, g);
    w.article = Article::BARE;
    return w;
}
// A noun beginning with an aspirated h.
constexpr Word noun_h(std::string_view en, std::string_view fr, Gender g) {
    // Spelling cannot tell the two kinds of h apart, so the table has to. "Hippopotamus" uses the
    // plain noun builder and "hippopotame" elides as after "l'", while "Lobster" is built here
    // because French says "le homard". The flag is what the aspirated_h argument of elides stands
    // for; a new noun in h needs the right builder.
    Word w = noun(en, fr, g);
    w.aspirated_h = true;
    return w;
}
// The feminine may be left out when it is the masculine plus "e", or the same word when that ends
// in "e" already; adjective_forms derives it. It must be given for "italien", which doubles its n,
// and for forms that do not change: without the second "standard" the feminine would come out as
// "standarde".
constexpr Word adj(std::string_view en, std::string_view m, std::string_view f = {}) {
    return {en, WordKind::ADJECTIVE, m, f};
}
// Same forms as adj, but a kind of its own, which unit_of carries over so that "grand" or
// "nouveau" can be told from the adjectives that follow their noun. The rule for leaving out the
// feminine is the same: "grand" gives "grande", while "vieux" needs "vieille" spelled out.
constexpr Word pre(std::string_view en, std::string_view m, std::string_view f = {}) {
    return {en, WordKind::PRE_ADJECTIVE, m, f};
}
constexpr Word place(std::string_view en, std::string_view fr, std::string_view complement = {}) {
    Word w{en, WordKind::PLACE, fr};
    // Stays empty for most places, whose name follows a plain "de". It is filled where French
    // wants an article, contracted or not, which cannot be worked out from the name: "du Benelux",
    // "des Pays-Bas", "de l'Eifel". The text includes the preposition.
    w.complement = complement;
    return w;
}
// An adjective that English writes after what it qualifies ("Steinitz Deferred").
constexpr Word trail(std::string_view en, std::string_view m) {
    // There is no parameter for a feminine, so this builder suits adjectives whose feminine
    // follows the regular rule, as "accepté" gives "acceptée". unit_of copies the trailing flag
    // into the unit, which is how the word order of "Réti Accepted" remains known after the
    // lookup.
    Word w = adj(en, m);
    w.trailing = true;
    return w;
}
// A place whose h is aspirated: "de Hastings".
constexpr Word place_h(std::string_view en, std::string_view fr) {
    // Goes through place without a complement, so the flag is the one thing that keeps "de" whole
    // before the name. Without it elides would answer true for "Hastings", as it does for a mute
    // h, and "de" would shorten to "d'".
    Word w = place(en, fr);
    w.aspirated_h = true;
    return w;
}
// Takes neither gender nor feminine, because unit_of copies the French text into a proper-name
// unit and drops the link to the entry. An entry whose two texts are equal, such as "Fort Knox",
// still has a use: it keeps the words together as one unit and stops them from being read one by
// one.
constexpr Word name(std::string_view en, std::string_view fr) {
    return {en, WordKind::NAME, fr};
}
// The French text does not vary, so all four adjective forms are filled with it. In a hyphenated
// word compound joins it to the next segment and the agreement shows there: "Semi" and "Slav" give
// "semi-slave" and, in the plural, "semi-slaves".
constexpr Word prefix(std::string_view en, std::string_view fr) {
    return {en, WordKind::PREFIX, fr};
}

// Each English key may appear once, whatever its kind, or the first lookup throws. Keys match
// exactly, capitals and accents included, and the words of a phrase are separated by one space, as
// resolve joins them. The order of rows has no effect on lookup. A phrase wins over its words
// because resolve tries longer keys first: "Berlin Wall" gives "mur de Berlin", although "Berlin"
// alone is the adjective "berlinois".
const Word VOCABULARY[] = {
    // Head nouns of opening names.
    noun("Attack", "attaque", F),
    noun("Counterattack", "contre-attaque", F),
    noun("Countergambit", "contre-gambit", M),
    noun("Defense", "défense", F),
    nouns("Defenses", "défenses", F),
    noun("Formation", "formation", F),
    noun("Gambit", "gambit", M),
    noun("Game", "partie", F),
    noun("Line", "ligne", F),
    noun("Opening", "ouverture", F),
    noun("System", "système", M),
    noun("Trap", "piège", M),
    noun("Variation", "variante", F),
    nouns("Variations", "variantes", F),

    // Other nouns of chess.
    bare("Advance", "avance", F),
    noun("Bind", "étau", M),
    noun("Bishop", "fou", M),
    noun("Blockade", "blocus", M),
    noun("Break", "rupture", F),
    noun("Castling", "roque", M),
    noun("Center", "centre", M),
    noun("Check", "échec", M),
    noun("Connection", "connexion", F),
    noun("Counterthrust", "contre-poussée", F),
    noun("Development", "développement", M),
    nouns("Deviations", "écarts", M),
    bare("Endgame", "finale", F),
    bare("Exchange", "échange", M),
    noun("Extension", "extension", F),
    noun("Fianchetto", "fianchetto", M),
    noun("Grab", "prise", F),
    noun_h("Holding", "maintien", M),
    noun("Hybrid", "hybride", M),
    noun("Intermezzo", "intermezzo", M),
    noun("Invitation", "invitation", F),
    noun("King", "roi", M),
    noun("Knight", "cavalier", M),
    nouns("Knights", "cavaliers", M),
    noun("Mate", "mat", M),
    noun("Offer", "proposition", F),
    noun("Order", "ordre", M),
    noun("Outflank", "débordement", M),
    noun("Pass", "passage", M),
    noun("Pawn", "pion", M),
    nouns("Pawns", "pions", M),
    noun("Pin", "clouage", M),
    noun("Plan", "plan", M),
    noun("Push", "poussée", F),
    noun("Queen", "dame", F),
    noun("Refutation", "réfutation", F),
    noun("Retreat", "retraite", F),
    noun("Return", "retour", M),
    nouns("Rooks", "tours", F),
    noun("Sacrifice", "sacrifice", M),
    noun("Storm", "assaut", M),
    noun("Storming", "assaut", M),
    noun("Swap", "échange", M),
    noun("Symmetry", "symétrie", F),
    noun("Tour", "tour", M),
    noun("Transfer", "transposition", F),
    noun("Unpin", "déclouage", M),
    noun("Walk", "promenade", F),
    noun("March", "marche", F),
    noun("Wing", "aile", F),

    // Nicknames: animals, things and people.
    noun("Alien", "extraterrestre", M),
    noun("Apocalypse", "apocalypse", F),
    noun("Banker", "banquier", M),
    noun("Battery", "batterie", F),
    [] {
        // The noun builder has no parameter for a complement, so a lambda called on the spot
        // builds the entry, sets the field and yields the finished row.
        Word w = noun("Bayonet", "baïonnette", F);
        w.complement = "à la baïonnette";  // "attaque à la baïonnette"
        return w;
    }(),
    noun("Beginner", "débutant", M),
    noun("Brick", "brique", F),
    noun("Bum", "derrière", M),
    noun("Cavalry", "cavalerie", F),
    noun("Cave", "antre", M),
    noun("Celadon", "céladon", M),
    noun("Chameleon", "caméléon", M),
    noun("Clam", "palourde", F),
    noun("Clamp", "pince", F),
    noun("Claw", "griffe", F),
    noun("Cobra", "cobra", M),
    noun("Corkscrew", "tire-bouchon", M),
    noun("Cormorant", "cormoran", M),
    noun("Crab", "crabe", M),
    noun("Crocodile", "crocodile", M),
    noun("Dodo", "dodo", M),
    noun("Dog", "chien", M),
    noun("Doll", "poupée", F),
    noun("Dragon", "dragon", M),
    noun("Dream", "rêve", M),
    noun("Drill", "perceuse", F),
    noun("Duck", "canard", M),
    noun("Edge", "bord", M),
    noun("Elbow", "coude", M),
    noun("Falcon", "faucon", M),
    noun("Fingerslip", "lapsus", M),
    noun("Flank", "flanc", M),
    noun("Folly", "folie", F),
    noun("Gibbon", "gibbon", M),
    noun("Giraffe", "girafe", F),
    noun("Goblin", "gobelin", M),
    noun("Gossip", "commérage", M),
    noun("Harmonist", "harmoniste", M),
    noun("Hawk", "épervier", M),
    noun("Head", "tête", F),
    noun_h("Hedgehog", "hérisson", M),
    noun("Hillbilly", "péquenaud", M),
    noun("Hippopotamus", "hippopotame", M),
    noun("Horsefly", "taon", M),
    noun("Jaw", "mâchoire", F),
    noun("Kiddie", "gamin", M),
    noun("Kingfisher", "martin-pêcheur", M),
    noun("Lion", "lion", M),
    noun("Lizard", "lézard", M),
    noun_h("Lobster", "homard", M),
    noun("Mafia", "mafia", F),
    noun("Millennium", "millénaire", M),
    noun("Mongoose", "mangouste", F),
    noun("Monkey", "singe", M),
    noun("Monster", "monstre", M),
    noun("Mosquito", "moustique", M),
    noun("Mustang", "mustang", M),
    noun("Nightingale", "rossignol", M),
    noun("Oldtimer", "vétéran", M),
    noun("Paleface", "visage pâle", M),
    noun("Penguin", "pingouin", M),
    noun("Plasma", "plasma", M),
    noun("Porcupine", "porc-épic", M),
    noun("Potato", "pomme de terre", F),
    noun("Pteranodon", "ptéranodon", M),
    noun("Pterodactyl", "ptérodactyle", M),
    noun("Raptor", "raptor", M),
    noun("Rat", "rat", M),
    noun("Scorpion", "scorpion", M),
    noun("Siesta", "sieste", F),
    noun("Snail", "escargot", M),
    noun("Snake", "serpent", M),
    noun("Spike", "pointe", F),
    noun("Squirrel", "écureuil", M),
    nouns("Toilet", "toilettes", F),
    noun("Tortoise", "tortue", F),
    noun("Tumbleweed", "virevoltant", M),
    noun("Unicorn", "licorne", F),
    noun("Wall", "mur", M),
    noun("Walrus", "morse", M),
    noun("Wasp", "guêpe", F),
    noun("Whale", "baleine", F),
    noun("Whip", "fouet", M),
    noun("Long Whip", "long fouet", M),
    noun("Smith-Morra Declined", "gambit Smith-Morra refusé", M),
    noun("Réti Accepted", "gambit Réti accepté", M),
    noun("Woodchuck", "marmotte", F),
    noun("Wuss", "mauviette", F),
    [] {
        // The preposition is part of the complement because it is not the usual "de": French says
        // "par correspondance".
        Word w = noun("Correspondence", "correspondance", F);
        w.complement = "par correspondance";
        return w;
    }(),

    // Phrases that read as one noun.
    noun("Berlin Wall", "mur de Berlin", M),
    noun("Fishing Pole", "canne à pêche", F),
    noun("Fool's Mate", "mat de l'idiot", M),
    noun("Fried Liver", "foie frit", M),
    noun("King David", "roi David", M),
    noun("Lasker Simul", "simultanée Lasker", F),
    noun("Mad Dog", "chien enragé", M),
    noun("Meadow Hay", "foin de prairie", M),
    [] {
        // The key is a hyphenated word without a space, so resolve_token finds it before it gets
        // as far as compound. Without this row the word would be cut at the hyphen and come out as
        // "Moeller-baïonnette".
        Word w = noun("Moeller-Bayonet", "baïonnette Moeller", F);
        w.complement = "à la baïonnette de Moeller";
        return w;
    }(),
    noun("Move Order", "ordre de coups", M),
    noun("Noah's Ark", "arche de Noé", F),
    [] {
        // As a phrase this is matched before its words. Otherwise "Queen's" would become a
        // possessive of "Queen" and "Gambit" a separate noun. The complement carries the
        // contracted "au", so it needs no further preposition.
        Word w = noun("Queen's Gambit", "gambit dame", M);
        w.complement = "au gambit dame";
        return w;
    }(),
    noun("King's Pawn", "pion roi", M),
    noun("Queen's Pawn", "pion dame", M),
    noun("Pawn Center", "centre de pions", M),
    noun("Pawn Storm", "assaut de pions", M),
    nouns("Double Pawn", "deux pions", M),
    noun("St. Patrick", "Saint-Patrick", F),
    noun("Swiss Cheese", "gruyère", M),
    nouns("Four Knights", "quatre cavaliers", M),
    nouns("Four Pawns", "quatre pions", M),
    nouns("Six Pawns", "six pions", M),
    nouns("Three Knights", "trois cavaliers", M),
    nouns("Three Pawn", "trois pions", M),
    nouns("Three Pawns", "trois pions", M),
    nouns("Two Knights", "deux cavaliers", M),
    nouns("Two Pawns", "deux pions", M),
    noun("Austriadactylus Western", "austriadactylus occidental", M),

    // Adjectives after their noun.
    adj("Accelerated", "accéléré"),
    trail("Accepted", "accepté"),
    adj("Amazon", "amazone"),
    adj("American", "américain"),
    adj("Argentine", "argentin"),
    adj("Argentinian", "argentin"),
    adj("Arctic", "arctique"),
    adj("Armenian", "arménien", "arménienne"),
    adj("Australian", "australien", "australienne"),
    adj("Austrian", "autrichien", "autrichienne"),
    adj("Baltic", "balte"),
    adj("Basque", "basque"),
    adj("Bavarian", "bavarois"),
    adj("Berlin", "berlinois"),
    adj("Black", "noir"),
    adj("Bouncing", "rebondissant"),
    adj("Bulgarian", "bulgare"),
    adj("Catalan", "catalan"),
    adj("Central", "central"),
    adj("Chinese", "chinois"),
    adj("Classical", "classique"),
    adj("Closed", "fermé"),
    adj("Compromised", "compromis"),
    adj("Czech", "tchèque"),
    adj("Danish", "danois"),
    trail("Declined", "refusé"),
    adj("Defensive", "défensif", "défensive"),
    trail("Deferred", "différé"),
    adj("Delayed", "retardé"),
    adj("Drunken", "ivre"),
    adj("Dutch", "hollandais"),
    adj("Dynamic", "dynamique"),
    adj("Early", "précoce"),
    adj("Eastern", "oriental"),
    adj("English", "anglais"),
    adj("Extended", "prolongé"),
    adj("Finnish", "finlandais"),
    adj("Flexible", "flexible"),
    adj("Florentine", "florentin"),
    adj("Fluid", "fluide"),
    adj("Forcing", "forcé"),
    adj("Forgotten", "oublié"),
    adj("French", "français"),
    adj("Full", "complet", "complète"),
    adj("German", "allemand"),
    adj("Horny", "cornu"),
    adj("Hungarian", "hongrois"),
    adj("Hyperaccelerated", "hyper-accéléré"),
    adj("Icelandic", "islandais"),
    adj("Immediate", "immédiat"),
    adj("Improved", "amélioré"),
    adj("Indian", "indien", "indienne"),
    adj("Inner", "intérieur"),
    adj("Inverted", "inversé"),
    adj("Irish", "irlandais"),
    adj("Italian", "italien", "italienne"),
    adj("Kazakh", "kazakh"),
    adj("Kingside", "à l'aile roi", "à l'aile roi"),
    adj("Lithuanian", "lituanien", "lituanienne"),
    adj("Lusophobe", "lusophobe"),
    adj("Main", "principal"),
    adj("Maltese", "maltais"),
    adj("Martian", "martien", "martienne"),
    adj("Mazedonisch", "macédonien", "macédonienne"),
    adj("Mediterranean", "méditerranéen", "méditerranéenne"),
    adj("Mexican", "mexicain"),
    adj("Modern", "moderne"),
    adj("Mongoloid", "mongoloïde"),
    adj("Normal", "normal"),
    adj("Norwegian", "norvégien", "norvégienne"),
    adj("Open", "ouvert"),
    adj("Old", "ancien", "ancienne"),
    adj("Long", "long", "longue"),
    adj("Original", "original"),
    adj("Orthodox", "orthodoxe"),
    adj("Poisoned", "empoisonné"),
    adj("Polish", "polonais"),
    adj("Portuguese", "portugais"),
    adj("Positional", "positionnel", "positionnelle"),
    adj("Prickly", "épineux", "épineuse"),
    adj("Primitive", "primitif", "primitive"),
    adj("Provincial", "provincial"),
    adj("Queenside", "à l'aile dame", "à l'aile dame"),
    adj("Quiet", "calme"),
    adj("Rare", "rare"),
    adj("Reversed", "inversé"),
    adj("Romanian", "roumain"),
    adj("Russian", "russe"),
    adj("Scandinavian", "scandinave"),
    adj("Scotch", "écossais"),
    adj("Sharp", "tranchant"),
    adj("Shy", "timide"),
    adj("Siberian", "sibérien", "sibérienne"),
    adj("Sicilian", "sicilien", "sicilienne"),
    adj("Slav", "slave"),
    adj("Slow", "lent"),
    adj("Spanish", "espagnol"),
    adj("Standard", "standard", "standard"),
    adj("Swedish", "suédois"),
    adj("Swiss", "suisse"),
    adj("Symmetric", "symétrique"),
    adj("Symmetrical", "symétrique"),
    adj("Traditional", "traditionnel", "traditionnelle"),
    adj("Transpositional", "par transposition", "par transposition"),
    adj("Ukrainian", "ukrainien", "ukrainienne"),
    adj("Valencian", "valencien", "valencienne"),
    adj("Venezolana", "vénézuélien", "vénézuélienne"),
    adj("Vienna", "viennois"),
    adj("Viennese", "viennois"),
    adj("Wayward", "capricieux", "capricieuse"),
    adj("Western", "occidental"),
    adj("Westphalian", "westphalien", "westphalienne"),
    adj("Wild", "sauvage"),
    adj("Yugoslav", "yougoslave"),
    // Phrases that read as one adjective.
    adj("Anti-Cambridge Springs", "anti-Cambridge Springs", "anti-Cambridge Springs"),
    adj("Anti-Fried Liver", "anti-foie frit", "anti-foie frit"),
    adj("Anti-Queen's Indian", "anti-ouest-indien", "anti-ouest-indienne"),
    adj("Czech-Indian", "tchéco-indien", "tchéco-indienne"),
    adj("Double-Dutch", "double hollandais", "double hollandaise"),
    trail("Fully Accepted", "entièrement accepté"),
    adj("King's English", "anglais du roi", "anglaise du roi"),
    adj("King's Indian", "est-indien", "est-indienne"),
    adj("Queen's Indian", "ouest-indien", "ouest-indienne"),
    adj("Old Indian", "vieil-indien", "vieille-indienne"),
    adj("West Indian", "indien occidental", "indienne occidentale"),

    // Adjectives before their noun.
    pre("Aged", "vieux", "vieille"),
    pre("Big", "grand"),
    pre("Double", "double"),
    pre("First", "premier", "première"),
    pre("Great", "grand"),
    pre("Lesser", "petit"),
    pre("New", "nouveau", "nouvelle"),
    pre("Second", "second"),
    pre("Small", "petit"),

    // The first part of hyphenated words.
    prefix("Anglo", "anglo"),
    prefix("Anti", "anti"),
    prefix("Franco", "franco"),
    prefix("Neo", "néo"),
    prefix("Pseudo", "pseudo"),
    prefix("Semi", "semi"),
    prefix("Ultra", "ultra"),

    // Names written the French way.
    name("and", "et"),  // between two names: "Kling et Horwitz"
    name("Achilles", "Achille"),
    name("Medusa", "Méduse"),
    name("Napoleon", "Napoléon"),
    name("Omega", "Oméga"),
    name("Perseus", "Persée"),
    name("St. George", "Saint-Georges"),
    name("Ulysses", "Ulysse"),
    // Names that French keeps as they are, written as several words.
    name("Bradley Beach", "Bradley Beach"),
    name("Cambridge Springs", "Cambridge Springs"),
    name("Fort Knox", "Fort Knox"),
    name("Giuoco Pianissimo", "Giuoco Pianissimo"),
    name("Giuoco Piano", "Giuoco Piano"),
    name("Grand Prix", "Grand Prix"),
    name("Melbourne Shuffle", "Melbourne Shuffle"),
    name("Nescafe Frappe", "Nescafé frappé"),
    name("Scorpion-Grob", "Scorpion-Grob"),
    name("Spike Lee", "Spike Lee"),
    name("Scorpion-Horus", "Scorpion-Horus"),
    name("Sea-Cadet", "Sea-Cadet"),
    name("Stonewall", "Stonewall"),

    // Places.
    place("Aachen", "Aix-la-Chapelle"),
    place("Abbazia", "Abbazia"),
    place("Agincourt", "Azincourt"),
    place("Amsterdam", "Amsterdam"),
    place("Arkhangelsk", "Arkhangelsk"),
    place("Barmen", "Barmen"),
    place("Battambang", "Battambang"),
    place("Bayreuth", "Bayreuth"),
    place("Belgrade", "Belgrade"),
    place("Benelux", "Benelux", "du Benelux"),
    place("Beverwijk", "Beverwijk"),
    place("Birmingham", "Birmingham"),
    place("Bled", "Bled"),
    place("Breslau", "Breslau"),
    place("Brooklyn", "Brooklyn"),
    place("Brussels", "Bruxelles"),
    place("Budapest", "Budapest"),
    place("Buenos Aires", "Buenos Aires"),
    place("Cambridge", "Cambridge"),
    place("Carlsbad", "Carlsbad"),
    place("Chelyabinsk", "Tcheliabinsk"),
    place("Chicago", "Chicago"),
    place("Cologne", "Cologne"),
    place("Colorado", "Colorado", "du Colorado"),
    place("Copenhagen", "Copenhague"),
    place("Cracow", "Cracovie"),
    place("Debrecen", "Debrecen"),
    place("Dresden", "Dresde"),
    place("Düsseldorf", "Düsseldorf"),
    place("Eastbourne", "Eastbourne"),
    place("Edinburgh", "Édimbourg"),
    place("Eifel", "Eifel", "de l'Eifel"),
    place("England", "Angleterre"),
    place("Everglades", "Everglades", "des Everglades"),
    place("Frankfurt", "Francfort"),
    place("Gent", "Gand"),
    place("Goteborg", "Göteborg"),
    place("Graz", "Graz"),
    place("Guatemala", "Guatemala", "du Guatemala"),
    place("Haiti", "Haïti"),
    place_h("Hastings", "Hastings"),
    place_h("Herford", "Herford"),
    place_h("Hollywood", "Hollywood"),
    place("Jalalabad", "Jalalabad"),
    place("Kecskemet", "Kecskemét"),
    place("Kiel", "Kiel"),
    place("Leningrad", "Leningrad"),
    place("Linares", "Linares"),
    place("Lisbon", "Lisbonne"),
    place("London", "Londres"),
    place("Malvinas", "Malouines", "des Malouines"),
    place("Manhattan", "Manhattan"),
    place("Mannheim", "Mannheim"),
    place("Mar del Plata", "Mar del Plata"),
    place("Marienbad", "Marienbad"),
    place("Massachusetts", "Massachusetts", "du Massachusetts"),
    place("Monte Carlo", "Monte-Carlo"),
    place("Moscow", "Moscou"),
    place("Netherlands", "Pays-Bas", "des Pays-Bas"),
    place("New England", "Nouvelle-Angleterre"),
    place("New York", "New York"),
    place("Norfolk", "Norfolk"),
    place("Novosibirsk", "Novossibirsk"),
    place("Nürnberg", "Nuremberg"),
    place("Omaha", "Omaha"),
    place("Oxford", "Oxford"),
    place("Paris", "Paris"),
    place("Podebrady", "Podebrady"),
    place("Portland", "Portland"),
    place("Portsmouth", "Portsmouth"),
    place("Prague", "Prague"),
    place("Pyrenees", "Pyrénées", "des Pyrénées"),
    place("Riga", "Riga"),
    place("Rio de Janeiro", "Rio de Janeiro"),
    place("Romford", "Romford"),
    place("San Francisco", "San Francisco"),
    place("San Remo", "San Remo"),
    place("San Sebastian", "Saint-Sébastien"),
    place("Semmering", "Semmering", "du Semmering"),
    place("Seville", "Séville"),
    place("Shropshire", "Shropshire", "du Shropshire"),
    place("St. Petersburg", "Saint-Pétersbourg"),
    place("Stockholm", "Stockholm"),
    place("Tashkent", "Tachkent"),
    place("Trencianske-Teplice", "Trenčianske Teplice"),
    place("Troon", "Troon"),
    place("Tübingen", "Tübingen"),
    place("Venice", "Venise"),
    place("Voronezh", "Voronej"),
    place("Warsaw", "Varsovie"),
    place("Wiesbaden", "Wiesbaden"),
    place("Yerevan", "Erevan"),
    place("Zagreb", "Zagreb"),
    place("Zurich", "Zurich"),
};

// The keys are views of the English texts and the values point at rows of VOCABULARY, so nothing
// is copied. That holds because the table has static storage and its texts are string literals.
// The length starts at 1, the size of a single word.
struct Index {
    std::map<std::string_view, const Word*> words;
    int longest = 1;
};

// Built on the first call and shared by find_word and longest_phrase, so both describe the same
// table. C++ guarantees that a local static is initialised once even when threads arrive together.
// If the lambda throws, the static stays uninitialised and the next call tries again.
const Index& index() {
    static const Index INDEX = [] {
        Index ix;
        // The loop variable must stay a reference: its address goes into the map, and the address
        // of a copy would be invalid after each round.
        for (const Word& w : VOCABULARY) {
            // emplace leaves an existing key alone and reports false. Without this test the later
            // of two rows would be ignored silently, and a change made to it would have no effect.
            if (!ix.words.emplace(w.english, &w).second)
                throw std::logic_error("vocabulary: twice the entry " + std::string(w.english));
            // A phrase has one word more than it has spaces: "Rio de Janeiro" has two, so n ends
            // at 3. Hyphens do not count, which makes "Anti-Cambridge Springs" two words, in line
            // with the space-joined keys that resolve builds.
            int n = 1;
            for (char c : w.english) n += c == ' ';
            ix.longest = std::max(ix.longest, n);
        }
        return ix;
    }();
    return INDEX;
}

}  // namespace

// Returns null when the text is not a key, and callers depend on that to try their next reading. A
// pointer that is found stays valid as long as the program runs, so units can keep it without
// owning it.
const Word* find_word(std::string_view english) {
    const auto& words = index().words;
    // The search compares bytes, so case matters, and an accented key such as "Düsseldorf" is
    // found when the input uses the same UTF-8 encoding as the table.
    auto it = words.find(english);
    return it == words.end() ? nullptr : it->second;
}

// Counts words, not characters, and is at least 1. With the present rows it is 3, from names such
// as "Mar del Plata", so resolve joins up to three tokens. It follows from the table, so a longer
// phrase added there is tried without a change elsewhere.
int longest_phrase() {
    return index().longest;
}

}  // namespace openings
