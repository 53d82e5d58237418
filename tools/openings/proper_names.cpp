/*
 * Answers whether a word belongs to a fixed list of names by comparing it byte for byte with the
 * entries of one constant array. The first question makes a single pass over the array to see
 * whether its order holds, and the result is kept for the rest of the program. Later questions go
 * straight to a binary search, or straight to false if that pass failed. The array is never
 * changed, so the stored flag is the only state. An edit to the list thus affects look-ups in two
 * ways: through the words it holds and through the order it leaves them in.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "openings/vocabulary.hpp"

namespace openings {
namespace {

// People, places, nicknames and particles of names that the titles keep as written, one word
// each (the parts of hyphenated names apart), sorted by byte order for the binary search.
// clang-format off
const std::string_view PROPER_NAMES[] = {
    "Abonyi", "Abrahams", "Acton", "Adams", "Adhiban", "Adler", "Adorjan", "Aitken", "Akahi", "Alapin",
    "Alatortsev", "Albany", "Albin", "Alburt", "Alekhine", "Alessi", "Allgaier", "Alua", "Ampel", "Anand",
    "Anderssen", "Andersson", "Andreaschek", "Anhanguera", "Antal", "Antoshin", "Arafat", "Arnold",
    "Aronin", "Asten", "Averbakh", "Baeuerle", "Bahr", "Baird", "Baldwin", "Balla", "Balogh", "Banzai",
    "Barcza", "Bardeleben", "Barry", "Basman", "Bastrikov", "Batavo", "Becker", "Beefeater", "Been",
    "Behting", "Belezky", "Bello", "Bellon", "Belyavsky", "Benima", "Benjamin", "Benko", "Benoni", "Berg",
    "Berger", "Bernard", "Bernstein", "Bertin", "Beta", "Beyer", "Bielefelder", "Bilguer", "Billinger",
    "Billockus", "Bird", "Blachly", "Blackburne", "Blackmar", "Bladel", "Blake", "Bledow", "Blumenfeld",
    "Bobotsov", "Boden", "Boehnke", "Bogoljubow", "Bogolubovia", "Boi", "Boleslavsky", "Bonet", "Bonsch",
    "Bonsdorf", "Boor", "Boren", "Borg", "Borisenko", "Botvinnik", "Bourdonnais", "Bowdler", "Boyce",
    "Bradford", "Brandics", "Braune", "Bremen", "Brentano", "Breyer", "Brigg", "Brinckmann", "Brix",
    "Brodsky", "Brombacher", "Bronstein", "Browne", "Bruycker", "Bryan", "Buckley", "Buerger", "Bugayev",
    "Bulla", "Burgess", "Burille", "Burk", "Burn", "Busch", "Byrne", "Bücker", "Calabrese", "Campomanes",
    "Canal", "Cannstatter", "Capablanca", "Carls", "Carlsen", "Carlson", "Caro", "Carrera", "Chabanon",
    "Chandler", "Charlick", "Charousek", "Chatard", "Chebanenko", "Chekhover", "Chenoboskion", "Chigorin",
    "Chiodini", "Chistyakov", "Christensen", "Christiansen", "Ciesielski", "Coca", "Cochrane", "Cola",
    "Coles", "Colle", "Collijn", "Colman", "Columpio", "Cook", "Cordel", "Cortlever", "Costa", "Cotter",
    "Cozio", "Cunningham", "Czerniak", "Damhaug", "Damiano", "De", "Dekker", "Delmar", "Delta", "Denker",
    "Deppe", "Deutz", "Devin", "Diemer", "Diepstraten", "Dilworth", "Dinic", "Dlugy", "Donner", "Dorfman",
    "Dougherty", "Dr.", "Dracula", "Drazic", "Dreyev", "Dubois", "Dubov", "Duchamp", "Dudweiler",
    "Dufresne", "Duhm", "Dunne", "Dunst", "Dunworthy", "Duras", "Durkin", "Duthilleul", "Duz", "Dyckhoff",
    "Dzindzi", "Döry", "Eingorn", "Eisenberg", "Eisinger", "Ekolu", "Ekstrom", "El", "Elbert", "Eliskases",
    "Ellis", "Erben", "Erbenheimer", "Euwe", "Evans", "Fajarowicz", "Falkbeer", "Farago", "Fazekas",
    "Fegatello", "Felbecker", "Ferenc", "Finegold", "Fischer", "Flohr", "Foltys", "Fontaine", "Forgacs",
    "Frankenstein", "Fraser", "Frederico", "Frenkel", "Fricke", "Friess", "Fritz", "From", "Fuller",
    "Furman", "Fyfe", "Gaga", "Gajewski", "Gary", "Gass", "Gaw", "Gedult", "Geller", "George", "Geschev",
    "Ghulam", "Gianutio", "Gibbins", "Ginsberg", "Gipslis", "Gladbacher", "Gledhill", "Glek", "Gligoric",
    "Gloria", "Godes", "Godiva", "Goglidze", "Goldman", "Gottschall", "Greco", "Grigorian", "Grigoriev",
    "Grimm", "Grinberg", "Grivas", "Grob", "Gruber", "Grünfeld", "Gubinsky", "Gufeld", "Guimard",
    "Gunderam", "Gunsberg", "Gurevich", "Gurgenidze", "Gusev", "Göring", "Haag", "Haakert", "Haberditz",
    "Halasz", "Hall", "Halloween", "Hammer", "Hammerschlag", "Hamppe", "Hanham", "Hanneken", "Hanstein",
    "Harding", "Harksen", "Harrwitz", "Hartlaub", "Haxo", "Hecht", "Hector", "Heidenfeld", "Hein",
    "Heinola", "Hekili", "Henneberger", "Hennig", "Heral", "Hergert", "Herrstrom", "Herzog", "Hevendehl",
    "Heyde", "Hicken", "Hickmann", "Hinrichsen", "Hirschbach", "Hiva", "Hjørring", "Hobbs", "Hoffmann",
    "Holloway", "Holwell", "Holzhausen", "Hook", "Hooydoon", "Hopton", "Hornung", "Hort", "Horwitz",
    "Howell", "Hromádka", "Huisl", "Hula", "Hulsemann", "Hunt", "Hurst", "Hübner", "Hübsch", "Ilundain",
    "Ilyin", "Isis", "Ivanchuk", "Ivanov", "Ivkov", "Jadoul", "Jaenisch", "Jaffe", "Janowski", "Jansa",
    "Janzen", "Jendrossek", "Jerome", "Johansen", "Johner", "Jones", "Jorge", "Junge", "Kahiko", "Kaidanov",
    "Kalashnikov", "Kan", "Kann", "Kantscher", "Karklins", "Karniewski", "Karpov", "Kasparov", "Kassim",
    "Katalimov", "Kaufmann", "Kaulich", "Kavalek", "Keene", "Keidansky", "Kennedy", "Keoni", "Keres",
    "Kevitz", "Khan", "Kharlov", "Kholmov", "Khotimirsky", "Kieseritzky", "Kitchener", "Klein", "Kling",
    "Kloosterboer", "Kloss", "Kluever", "Kmoch", "Knorre", "Koch", "Kolisch", "Kondratiyev", "Konikowski",
    "Konstantinopolsky", "Koola", "Koomen", "Kopec", "Korchnoi", "Kostić", "Kotov", "Kotroc", "Kozul",
    "Kramer", "Kramnik", "Krasenkow", "Krause", "Krebs", "Krejcik", "Krenosz", "Kronberger", "Kruijs",
    "Kudischewitsch", "Kuijk", "Kunin", "Kupreichik", "Kurajica", "Kurkin", "Kveinis", "Kádas", "La",
    "Labahn", "Lamb", "Lanc", "Landau", "Lange", "Langeheinicke", "Langheld", "Larobok", "Laroche",
    "Larsen", "Lasa", "Lasker", "Lazard", "Lee", "Leko", "Lemberger", "Leonardis", "Leong", "Leonhardt",
    "Levenfish", "Levitsky", "Lewis", "Lichtenhein", "Liebig", "Liedmann", "Lilienthal", "Linksspringer",
    "Lipke", "Lipnitsky", "Lisitsyn", "Ljubojevic", "Loa", "Lobron", "Locock", "Lolli", "Loman", "Lopez",
    "Louma", "Lputian", "Lucchini", "Lucena", "Lundin", "Luther", "Lutikov", "Löhn", "Löwenthal",
    "MacLeod", "Macieja", "Mackenzie", "Maddigan", "Magnus", "Makogonov", "Malaniuk", "Malich", "Malkin",
    "Marco", "Maria", "Maric", "Mariotti", "Marshall", "Martinez", "Martinovsky", "Maróczy", "Masi",
    "Mason", "Masur", "Matanovic", "Matovinsky", "Matsukevich", "Matulovic", "Maurian", "Max", "Mayet",
    "Mbembe", "McConnell", "McCormick", "McCutcheon", "McDonnell", "Mecking", "Meitner", "Melleby",
    "Mellon", "Melts", "Mengarini", "Meran", "Mestel", "Metger", "Michel", "Middleton", "Mieses", "Miguel",
    "Mikenas", "Mikhalchishin", "Miladinovic", "Miles", "Milner", "Minckwitz", "Mindeno", "Mittenberger",
    "Mlotkowski", "Moeller", "Mokele", "Mongredien", "Monticelli", "Moody", "Morgado", "Morozevich",
    "Morphy", "Morra", "Morris", "Mortimer", "Motzko", "Mujannah", "Murrey", "Mutkin", "Muzio", "Myers",
    "Möhring", "Møller", "Müller", "Nadanian", "Najdorf", "Nakhmanson", "Nanu", "Napolitano",
    "Naroditsky", "Naselwaus", "Navara", "Nei", "Nemeth", "Nenarokov", "Neumann", "Nikitin", "Nimzo",
    "Nimzowitsch", "Noa", "Norwalde", "Noteboom", "Novikov", "Nowokunski", "Nu", "Nyezhmetdinov", "Nyholm",
    "O'Kelly", "O'Sullivan", "Olland", "Opocensky", "Orsini", "Orthoschnapp", "Oshima", "Osmolovsky",
    "Pachman", "Palatnik", "Palme", "Panno", "Panov", "Panteldakis", "Paoli", "Papa", "Parma", "Paulsen",
    "Pavlov", "Paw", "Pelikan", "Perenyi", "Peresypkin", "Perlis", "Perrenet", "Perreux", "Perrin",
    "Petronić", "Petrosian", "Petrov", "Petruccioli", "Petursson", "Pfeiffer", "Pfrang", "Philidor",
    "Picklepuss", "Pickler", "Pierce", "Pietrowsky", "Pillsbury", "Pilnik", "Pincus", "Pinova", "Pirc",
    "Platz", "Polerio", "Polgar", "Poli", "Pollock", "Polovodin", "Polugaevsky", "Pomar", "Ponomariov",
    "Ponziani", "Popiel", "Portisch", "Potter", "Pounds", "Pozarek", "Pratt", "Prianishenmo", "Prins",
    "Przepiorka", "Psakhis", "Pytel", "Quaade", "Quelle", "Quetzalcoatlus", "Quinteros", "Rabinovich",
    "Radisch", "Ragozin", "Randspringer", "Ranken", "Raphael", "Rasa", "Rashkovsky", "Rasmussen", "Rauzer",
    "Reefschläger", "Regina", "Reifir", "Reimer", "Relfsson", "Rellstab", "Reshevsky", "Reuter",
    "Reynolds", "Rhamphorhynchus", "Rice", "Richardson", "Richter", "Riemann", "Ringelbach", "Rio",
    "Ritter", "Riumin", "Riviere", "Robatsch", "Rochlin", "Romanishin", "Romanovsky", "Romih", "Roscher",
    "Rosen", "Rosenberg", "Rosenthal", "Rosentreter", "Ross", "Rossolimo", "Rotary", "Rotlewi", "Rousseau",
    "Ruban", "Rubinstein", "Ruisdonk", "Rushmere", "Ryder", "Réti", "Saduleto", "Salvio", "San", "Sanders",
    "Sanky", "Santa", "Santasiere", "Sarratt", "Schaeffer", "Schallopp", "Schara", "Scheveningen",
    "Schiffler", "Schiller", "Schippler", "Schlechter", "Schlenker", "Schliemann", "Schlutter", "Schmid",
    "Schmidt", "Schneider", "Schnepper", "Schofman", "Schubert", "Schuehler", "Schulder", "Schultz",
    "Schulz", "Schulze", "Schurig", "Schwartz", "Schwarz", "Schönemann", "Seidel", "Seirawan", "Senechaud",
    "Shabalov", "Shaposhnikov", "Shaviliuk", "Sherbakov", "Sherzer", "Shirazi", "Shirov", "Shocron",
    "Short", "Showalter", "Shumov", "Siegener", "Silberschmidt", "Simagin", "Siroccopteryx", "Skipworth", "Sleipnir",
    "Smet", "Smith", "Smyslov", "Snagglepuss", "Sneiders", "Sokolov", "Sokolsky", "Soldatenkov", "Soller",
    "Soltis", "Somov", "Sosonko", "Soultanbeieff", "Sozin", "Spassky", "Speelsmet", "Speers", "Spielmann",
    "Spraggett", "Stader", "Stafford", "Stahlberg", "Stamma", "Stanley", "Staunton", "Stein", "Steinbok",
    "Steiner", "Steinitz", "Stoltz", "Stone", "Strautins", "Studier", "Stummer", "Sturm", "Suetin", "Suhle",
    "Suttles", "Svedenborg", "Svenonius", "Sveshnikov", "Szabo", "Szén", "Sämisch", "Sörensen",
    "Sørensen", "Süchting", "Taimanov", "Tal", "Tamarkin", "Tan", "Tarrasch", "Tartakower", "Tarzan",
    "Tate", "Tayler", "Teichmann", "Tennison", "Testa", "Therkatz", "Thomas", "Thorold", "Thunderbunny",
    "Ticulat", "Timman", "Tiviakov", "Toikkanen", "Tolush", "Topalov", "Torre", "Totsky", "Trajkovic",
    "Traxler", "Trifunovic", "Troger", "Twyble", "Uhlmann", "Ulvestad", "Unzicker", "Urusov", "Van",
    "Van't", "Vasquez", "Vavra", "Vehre", "Velimirovic", "Veresov", "Villemson", "Vinogradov",
    "Vistaneckis", "Vitolins", "Vitzthum", "Vos", "Vukovic", "Wade", "Wagenbach", "Wagner", "Wahls",
    "Walbrodt", "Walker", "Walkerling", "Waller", "Wallis", "Walthoffen", "Ware", "Warsteiner", "Weber",
    "Weenink", "Weersel", "Weidenhagen", "Weinsbach", "Weiss", "Welling", "Westerinen", "Westermann",
    "Wheeler", "Wiedenhagen", "Wiel", "Williams", "Wimpy", "Winawer", "Winckelmann", "Wind", "Winter",
    "Winterberg", "Wolf", "Wolferts", "Woozle", "Wormald", "Worrall", "Wurzburger", "Yankovich", "Yates",
    "Yefimov", "Yepishin", "Young", "Yurdansky", "Zagorovsky", "Zagoryansky", "Zaitsev", "Zeller",
    "Zhenevsky", "Zhuravlev", "Ziegler", "Zilbermints", "Zinnowitz", "Zollner", "Zukertort", "Zvjaginsev",
    "Zwitersch", "de", "del", "der", "l'Hermet", "von",
};
// clang-format on

bool sorted() {
    // std::string_view compares chars as unsigned bytes, so this order is neither a dictionary's
    // nor a locale's. Capitals come before small letters: "MacLeod" stands before "Macieja"
    // because L is 0x4C and i is 0x69, and "de" and "von" follow "Zwitersch". In UTF-8 an accented
    // letter starts with a byte above 0x7F and so follows the plain ones: "Bücker" comes after
    // "Byrne" (0xC3 against 0x79). A word precedes its own extensions, as "Van" does "Van't".
    // is_sorted rejects only an entry smaller than the one before it, so a repeated entry passes,
    // and it does the search no harm.
    return std::is_sorted(std::begin(PROPER_NAMES), std::end(PROPER_NAMES));
}

}  // namespace

// The word has to match an entry whole, with the same case, accents and punctuation. "Caro" and
// "Kann" are found but "Caro-Kann" is not, so a hyphenated name must be split before the call.
// "de" and "De" are both listed, while "von" is found and "Von" is not; "Reti" without its accent
// fails too, and "Dr." needs its full stop. A possessive such as "Alekhine's" is not an entry
// either, and an empty word gives false. The view is read only during the call, so the caller's
// text need not outlive it.
bool is_proper_name(std::string_view word) {
    // A local static is initialised when control first gets here, and once even if several threads
    // arrive together, so the linear pass is paid for once and not on each look-up. The check
    // happens while the program runs: a misplaced entry does not stop the build, unlike the
    // static_assert on NAMING_IDEAS in naming_ideas_king_pawn.cpp. A new name has to be put at its
    // exact byte position by hand, and a build that succeeds does not tell whether that was done.
    static const bool SORTED = sorted();
    // binary_search needs a range ordered by the same comparison; on a disordered one it could
    // find some words and miss others, depending on where the halving leads. The flag is tested
    // first, so one misplaced entry makes the answer false for every word: with "Adams" put after
    // "Adhiban", sorted() fails and even "Zukertort" is no longer recognised. When the order
    // holds, each step halves what is left, and a last comparison tells a listed word from one
    // that would merely fit at that place, as "Adam" would just before "Adams".
    return SORTED && std::binary_search(std::begin(PROPER_NAMES), std::end(PROPER_NAMES), word);
}

}  // namespace openings
