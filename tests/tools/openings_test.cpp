// The opening-library generator: French names and file names, the lessons it writes, and the
// committed library against the source collection beside the project.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "chess/position.hpp"
#include "lessons/opening_index.hpp"
#include "openings/board_facts.hpp"
#include "openings/checks.hpp"
#include "openings/claims.hpp"
#include "openings/clauses.hpp"
#include "openings/families.hpp"
#include "openings/ideas.hpp"
#include "openings/lesson.hpp"
#include "openings/library.hpp"
#include "openings/main_lines.hpp"
#include "openings/name_rules.hpp"
#include "openings/source.hpp"
#include "openings/text.hpp"
#include "openings/translate.hpp"

namespace fs = std::filesystem;
using namespace openings;

namespace {

const fs::path SOURCE = fs::path(TAVLINOR_SOURCE_DIR "/../shared/data/openings");
const fs::path LIBRARY = fs::path(TAVLINOR_SOURCE_DIR) / "data" / "lessons" / "openings";

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

struct TitleCase {
    const char* name;  // English, as in the source
    const char* title;
};

std::string title_of(const std::string& english, std::set<std::string>& untranslated) {
    size_t colon = english.find(": ");
    const Family* family = find_family(english.substr(0, colon));
    if (!family) return "no family: " + english;
    std::vector<std::string> parts;
    if (colon != std::string::npos) parts = split_parts(english.substr(colon + 2));
    return translate_name(*family, parts, untranslated).title;
}

// Plays the steps of a lesson from its position: every move and reply must be legal in turn.
// Gives the position reached.
chess::Position replay(const nlohmann::ordered_json& lesson) {
    chess::Position pos = chess::Position::from_fen(lesson.at("fen").get<std::string>());
    for (const auto& step : lesson.at("steps")) {
        for (const char* key : {"move", "auto"}) {
            if (!step.contains(key)) continue;
            auto move = pos.parse_uci(step[key].get<std::string>());
            EXPECT_TRUE(move) << step[key] << " in " << pos.fen();
            if (!move) return pos;
            pos.push(*move);
        }
    }
    return pos;
}

std::vector<std::string> split_san(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

}  // namespace

TEST(OpeningNames, FileNameForm) {
    const std::pair<const char*, const char*> CASES[] = {
        {"Défense est-indienne", "défense_est_indienne"},
        {"Gambit de l'éléphant", "gambit_de_l_éléphant"},
        {"avec ...d6", "avec____d6"},
        {"ligne Bb4+", "ligne_bb4_"},
        {"Ouverture Réti", "ouverture_réti"},
        {"ÉTÉ Ø Ć", "été_ø_ć"},
        {"attaque 150", "attaque_150"},
        {"gambit « Kling et Horwitz »", "gambit___kling_et_horwitz__"},
    };
    for (const auto& [text, expected] : CASES) EXPECT_EQ(name_form(text), expected) << text;
    EXPECT_EQ(folder_name({"Attaque est-indienne", "avec Bf5"}), "attaque_est_indienne__avec_bf5");
    EXPECT_EQ(file_name({"Défense sicilienne"}, {}), "défense_sicilienne.json");
    EXPECT_EQ(file_name({"Défense sicilienne"}, {"variante Najdorf", "attaque anglaise"}),
              "défense_sicilienne__variante_najdorf__attaque_anglaise.json");
    EXPECT_EQ(capitalize_first("échec"), "Échec");
    EXPECT_EQ(to_lower("Défense ÉCOSSAISE"), "défense écossaise");
}

TEST(OpeningNames, FamilyTableHasOneFolderPerFrenchName) {
    std::map<std::string, std::string> name_of_folder;
    std::set<std::pair<std::string, std::string>> filed;  // French name and leading parts
    for (const Family& family : families()) {
        EXPECT_EQ(find_family(family.english), &family);
        auto [it, added] = name_of_folder.emplace(folder_name(split_parts(family.french)), family.french);
        EXPECT_EQ(it->second, family.french) << family.english;
        // Source families filed under one French family are told apart by their leading parts,
        // but for a family with no main line of its own ("Robatsch Defense", "Formation") and those
        // whose lines the library tells apart by their moves ("King's Pawn Opening", "Zukertort
        // Defense").
        static const std::set<std::string_view> SHARE = {"Robatsch Defense", "Formation",
                                                         "King's Pawn Opening", "Zukertort Defense"};
        if (!SHARE.count(family.english)) {
            EXPECT_TRUE(filed.emplace(family.french, family.lines).second) << family.english;
        }
    }
    EXPECT_EQ(find_family("Sicilian"), nullptr);
    const std::tuple<const char*, const char*, const char*> USUAL[] = {
        {"Sicilian Defense", "Défense sicilienne", ""},
        {"Ruy Lopez", "Partie espagnole", ""},
        {"Italian Game", "Partie italienne", ""},
        {"French Defense", "Défense française", ""},
        {"Queen's Gambit Declined", "Gambit dame refusé", ""},
        {"English Opening", "Partie anglaise", ""},
        {"Réti Opening", "Début Réti", ""},
        {"Catalan Opening", "Partie catalane", ""},
        {"Old Indian Defense", "Défense vieille-indienne", ""},
        {"Nimzo-Larsen Attack", "Début Larsen", ""},
        {"Benko Gambit Accepted", "Gambit Benkö accepté", ""},
        {"King's Indian Defense", "Défense est-indienne", ""},
        {"King's Gambit", "Gambit du roi", ""},
        // Families that French players do not tell apart, and lines filed under their parent.
        {"East Indian Defense", "Défense est-indienne", "avec Cf3"},
        {"Center Game Accepted", "Partie du centre", "avec 2...exd4"},
        {"Robatsch Defense", "Défense moderne", ""},
        {"Queen's Indian Defense, with e3, Bb4+ Line", "Défense ouest-indienne", "avec e3, ligne Fb4+"},
        {"London System, with Be2", "Système de Londres", "avec Fe2"},
    };
    for (const auto& [english, expected, lines] : USUAL) {
        ASSERT_NE(find_family(english), nullptr) << english;
        EXPECT_EQ(find_family(english)->french, expected);
        EXPECT_EQ(find_family(english)->lines, lines);
    }
}

TEST(OpeningNames, VariationsTranslateByRule) {
    const TitleCase CASES[] = {
        {"Sicilian Defense", "Défense sicilienne"},
        {"Sicilian Defense: Najdorf Variation, English Attack",
         "Défense sicilienne : variante Najdorf, attaque anglaise"},
        {"Queen's Gambit Declined: Exchange Variation", "Gambit dame refusé : variante d'échange"},
        {"Italian Game: Two Knights Defense, Main Line",
         "Partie italienne : défense des deux cavaliers, ligne principale"},
        {"French Defense: Classical Variation", "Défense française : variante classique"},
        {"Sicilian Defense: Dragon Variation, Yugoslav Attack",
         "Défense sicilienne : variante du dragon, attaque yougoslave"},
        // An adjective alone agrees with what precedes it.
        // An adjective alone leans on the family's short name first, on "variante" after.
        {"Sicilian Defense: Closed", "Défense sicilienne : sicilienne fermée"},
        {"Ruy Lopez: Closed, Zaitsev System", "Partie espagnole : espagnole fermée, système Zaïtsev"},
        {"Queen's Gambit Accepted: Classical, Furman Variation",
         "Gambit dame accepté : variante classique, variante Fourman"},
        {"King's Gambit Accepted: Bishop's Gambit, Classical Defense, Closed",
         "Gambit du roi accepté : gambit du fou, défense classique, variante fermée"},
        {"King's Gambit Accepted: Bishop's Gambit, Closed",
         "Gambit du roi accepté : gambit du fou, variante fermée"},
        {"Sicilian Defense: French Variation, Open",
         "Défense sicilienne : variante française, variante ouverte"},
        // Accepted and declined agree with their noun, wherever English puts them.
        {"Sicilian Defense: Smith-Morra Gambit Accepted", "Défense sicilienne : gambit Smith-Morra accepté"},
        {"Sicilian Defense: Smith-Morra Gambit Declined", "Défense sicilienne : gambit Smith-Morra refusé"},
        {"Réti Opening: Réti Accepted", "Début Réti : gambit Réti accepté"},
        {"Sicilian Defense: Najdorf Variation, Poisoned Pawn Variation Declined",
         "Défense sicilienne : variante Najdorf, variante du pion empoisonné refusée"},
        // Adjectives after their noun, the nearest first; some before it.
        // French books name the English with 1...e5 by its move.
        {"English Opening: King's English Variation, Reversed Closed Sicilian",
         "Partie anglaise : 1...e5, sicilienne fermée inversée"},
        // French order: "variante ancienne" is an old line, "ancienne variante" a former one.
        {"Benoni Defense: Old Benoni", "Défense Benoni : Benoni ancienne"},
        {"Sicilian Defense: Old Sicilian", "Défense sicilienne : sicilienne ancienne"},
        {"Semi-Slav Defense: Meran Variation, Old Variation",
         "Défense semi-slave : variante Meran, variante ancienne"},
        {"King's Indian Defense: Fianchetto Variation, Long Variation",
         "Défense est-indienne : variante du fianchetto, variante longue"},
        {"King's Gambit Accepted: Kieseritzky Gambit, Long Whip",
         "Gambit du roi accepté : gambit Kieseritzky, long fouet"},
        {"English Opening: Anglo-Indian Defense, Old Indian Formation",
         "Partie anglaise : défense anglo-indienne, formation vieille-indienne"},
        {"Benko Gambit: Nescafe Frappe Attack", "Gambit Benkö : attaque Nescafé frappé"},
        // Nouns as complements, with their own adjectives and names.
        {"Sicilian Defense: Alapin Variation, Smith-Morra Declined",
         "Défense sicilienne : variante Alapin, gambit Smith-Morra refusé"},
        {"Alekhine Defense: Four Pawns Attack", "Défense Alekhine : attaque des quatre pions"},
        {"Sicilian Defense: Wing Gambit", "Défense sicilienne : gambit de l'aile"},
        {"Nimzo-Indian Defense: Hübner Variation, Rubinstein Variation",
         "Défense nimzo-indienne : variante Hübner, variante Rubinstein"},
        {"Slav Defense: Quiet Variation, Pin Defense", "Défense slave : variante calme, défense du clouage"},
        {"Ruy Lopez: Exchange Variation, Alekhine Variation",
         "Partie espagnole : variante d'échange, variante Alekhine"},
        {"French Defense: Tarrasch Variation, Closed Variation, Main Line",
         "Défense française : variante Tarrasch, variante fermée, ligne principale"},
        {"Queen's Gambit Declined: Semi-Slav, Accelerated Move Order",
         "Gambit dame refusé : variante semi-slave, ordre de coups accéléré"},
        {"Modern Defense: Pterodactyl Variation", "Défense moderne : variante du ptérodactyle"},
        {"Scotch Game: Hanneken Variation", "Partie écossaise : variante Hanneken"},
        // Possessives, places, articles, names written the French way.
        {"King's Gambit Declined: Keene's Defense", "Gambit du roi refusé : défense de Keene"},
        {"King's Gambit Declined: Keene Defense", "Gambit du roi refusé : défense Keene"},
        {"Caro-Kann Defense: Hillbilly Attack", "Défense Caro-Kann : attaque du péquenaud"},
        {"Nimzo-Indian Defense: Hedgehog System", "Défense nimzo-indienne : système du hérisson"},
        {"Indian Defense: Budapest Gambit Accepted", "Défense indienne : gambit de Budapest accepté"},
        {"Queen's Gambit Declined: Semi-Slav, Moscow Variation",
         "Gambit dame refusé : variante semi-slave, variante de Moscou"},
        {"English Opening: King's English, Erbenheimer Gambit",
         "Partie anglaise : 1...e5, gambit Erbenheimer"},
        {"English Opening: Symmetrical", "Partie anglaise : anglaise symétrique"},
        {"Grob Opening: The Whale", "Ouverture Grob : la baleine"},
        {"Grob Opening: The Squirrel", "Ouverture Grob : l'écureuil"},
        {"King's Gambit Accepted: Muzio Gambit, Kling and Horwitz Counterattack",
         "Gambit du roi accepté : gambit Muzio, contre-attaque Kling et Horwitz"},
        // A number glued to a word is dropped: the library tells such lines apart by their moves.
        {"Queen's Indian Defense: Spassky System3", "Défense ouest-indienne : système Spasski"},
        // Names that French writes its own way, by pattern.
        {"Pirc Defense: Byrne Variation, Bayonet Attack",
         "Défense Pirc : variante Byrne, attaque à la baïonnette"},
        {"Nimzo-Indian Defense: Normal Variation, Bernstein Defense",
         "Défense nimzo-indienne : variante Rubinstein, défense Bernstein"},
        {"Bird Opening: From's Gambit, Lasker Variation", "Ouverture Bird : gambit From, variante Lasker"},
        {"Zukertort Opening: Kingside Fianchetto", "Ouverture Zukertort : fianchetto à l'aile roi"},
        {"Bird Opening: Mujannah", "Ouverture Bird : variante Mujannah"},
        {"Dutch Defense: Leningrad, Basman System",
         "Défense hollandaise : variante de Leningrad, système Basman"},
        {"Ruy Lopez: Morphy Defense, Steinitz Deferred",
         "Partie espagnole : défense Morphy, défense Steinitz différée"},
        {"King's Pawn Game: Tayler Opening, Inverted Hanham",
         "Partie du pion roi : ouverture Tayler, Hanham inversée"},
        {"Sicilian Defense: Dragon Variation, Yugoslav Attack, Early Deviations",
         "Défense sicilienne : variante du dragon, attaque yougoslave, écarts précoces"},
        {"Tarrasch Defense: Dubov Tarrasch", "Défense Tarrasch : variante Dubov"},
        {"Scandinavian Defense: Panov Transfer", "Défense scandinave : transposition dans l'attaque Panov"},
        {"Giuoco Piano", "no family: Giuoco Piano"},
        {"Italian Game: Giuoco Piano", "Partie italienne : Giuoco Piano"},
        // Families filed under their parent.
        {"Vienna Gambit, with Max Lange Defense: Steinitz Gambit",
         "Partie viennoise : gambit viennois, défense Max Lange, gambit Steinitz"},
        {"Queen's Pawn, Mengarini Attack", "Partie du pion dame : attaque Mengarini"},
        {"English Orangutan", "Partie anglaise : variante orang-outan"},
        {"Semi-Slav Defense Accepted", "Défense semi-slave : gain du pion c4"},
        {"Formation: Shy Attack", "Ouverture Anderssen : attaque timide"},
        // Proper names are kept, Russian names take their French spelling, wherever they stand.
        {"Caro-Kann Defense: Advance Variation, Short Variation",
         "Défense Caro-Kann : variante d'avance, variante Short"},
        {"Italian Game: Scotch Gambit, de Riviere Defense",
         "Partie italienne : gambit écossais, défense de Rivière"},
        {"Center Game: l'Hermet Variation", "Partie du centre : variante L'Hermet"},
        {"Petrov's Defense: Classical Attack, Chigorin Variation",
         "Défense Petrov : attaque classique, variante Tchigorine"},
        {"King's Gambit Accepted: Bishop's Gambit, Chigorin's Attack",
         "Gambit du roi accepté : gambit du fou, attaque de Tchigorine"},
        {"King's Indian Defense: Sämisch Variation, Bobotsov-Korchnoi-Petrosian Variation",
         "Défense est-indienne : variante Sämisch, variante Bobotsov-Kortchnoï-Petrossian"},
        {"Pirc Defense: Sveshnikov System", "Défense Pirc : système Svechnikov"},
        {"Benoni Defense: Taimanov Variation", "Défense Benoni : variante Taïmanov"},
        // Moves are written in French; ", with" becomes ", avec".
        {"English Opening: King's English Variation, Four Knights Variation, Fianchetto Line, with ...d6",
         "Partie anglaise : 1...e5, variante des quatre cavaliers, ligne du fianchetto, "
         "avec ...d6"},
        {"Philidor Defense: Lion Variation, Lion's Claw, with Bc4 and h6",
         "Défense Philidor : variante du lion, griffe du lion, avec Fc4 et h6"},
        {"Sicilian Defense: Modern Variations, Anti-Qxd4 Move Order",
         "Défense sicilienne : variantes modernes, ordre de coups anti-Dxd4"},
        // Lines filed under another family take its name and their leading parts.
        {"Queen's Indian Defense, with e3, Bb4+ Line", "Défense ouest-indienne : avec e3, ligne Fb4+"},
        {"East Indian Defense", "Défense est-indienne : avec Cf3"},
        {"Robatsch Defense: Rossolimo Variation", "Défense moderne : variante Rossolimo"},
    };
    for (const auto& c : CASES) {
        std::set<std::string> untranslated;
        EXPECT_EQ(title_of(c.name, untranslated), c.title);
        EXPECT_TRUE(untranslated.empty()) << c.name << ": " << *untranslated.begin();
    }
}

TEST(OpeningNames, UnknownWordsAreKeptAndReported) {
    std::set<std::string> untranslated;
    EXPECT_EQ(title_of("Sicilian Defense: Zorblax Variation, Quickly Attack", untranslated),
              "Défense sicilienne : variante Zorblax, attaque Quickly");
    EXPECT_EQ(untranslated, (std::set<std::string>{"Quickly", "Zorblax"}));
    untranslated.clear();
    EXPECT_EQ(title_of("French Defense: Anti-Zorblax", untranslated),
              "Défense française : variante anti-Zorblax");
    EXPECT_EQ(untranslated, std::set<std::string>{"Zorblax"});
}

// The generator's report of titles that still read as English.
TEST(OpeningNames, TitleCheckFindsEnglishLeftOver) {
    const std::pair<const char*, std::vector<std::string>> CASES[] = {
        {"Défense ouest-indienne : avec e3, ligne Fb4+", {}},
        {"Défense française : variante Winawer, avec Re2", {}},  // R is the French king too
        {"Défense sicilienne : variante Short, Kortchnoï, la Variante", {}},
        {"Défense ouest-indienne : avec e3, ligne Bb4+", {"lettre anglaise : Bb4"}},
        {"Partie anglaise : ordre anti-Qxd4, Nbd2", {"lettre anglaise : Qxd4", "lettre anglaise : Nbd2"}},
        {"Défense sicilienne : Closed Variation", {"mot anglais : Closed", "mot anglais : Variation"}},
        {"Gambit dame : variante with the pawn", {"mot anglais : with", "mot anglais : the"}},
    };
    for (const auto& [title, faults] : CASES) EXPECT_EQ(title_faults(title), faults) << title;
}

TEST(OpeningSource, MovesAndNames) {
    EXPECT_EQ(pgn_moves("1. e4 c5 2. Nf3 d6 3.d4"),
              (std::vector<std::string>{"e4", "c5", "Nf3", "d6", "d4"}));
    EXPECT_EQ(normalize_name("Fianchetto Line, with .. d6, Be7"), "Fianchetto Line, with ...d6, Be7");
}

TEST(OpeningSource, ShortestLinePerNameFirstOnTie) {
    fs::path dir = fs::temp_directory_path() / ("openings_source_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "a.tsv") << "eco\tname\tpgn\n"
                                 << "B00\tA: X\t1. e4 e5 2. Nf3\n"
                                 << "B01\tA: X\t1. e4 e5\n"
                                 << "B02\tB\t1. d4\n";
    std::ofstream(dir / "b.tsv") << "eco\tname\tpgn\n"
                                 << "B03\tA: X\t1. d4 d5\n"
                                 << "B04\tB\t1. c4\n";
    std::ofstream(dir / "notes.txt") << "not read\n";
    auto lines = read_source(dir);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].eco, "B01");
    EXPECT_EQ(lines[0].san, (std::vector<std::string>{"e4", "e5"}));
    EXPECT_EQ(lines[1].eco, "B02");

    std::ofstream(dir / "c.tsv") << "eco\tname\tpgn\nC00\tonly two fields\n";
    EXPECT_THROW(read_source(dir), std::runtime_error);
    fs::remove_all(dir);
    EXPECT_THROW(read_source(dir), std::runtime_error);
}

TEST(OpeningLessons, ThePlayerTakesTheSideOfTheLastMove) {
    auto white = make_lesson("Défense sicilienne : variante Najdorf", "B90",
                             split_san("e4 c5 Nf3 d6 d4 cxd4 Nxd4 Nf6 Nc3 a6 Be3"));
    EXPECT_EQ(white["category"], "ouverture");
    EXPECT_EQ(white["eco"], "B90");
    EXPECT_EQ(white["fen"], chess::STARTING_FEN);
    ASSERT_EQ(white["steps"].size(), 6u);
    EXPECT_EQ(white["steps"][1]["move"], "g1f3");
    EXPECT_EQ(white["steps"][1]["auto"], "d7d6");
    // Every move says what it does, with a narrow no-break space before the colon; a reply does
    // not name again the subject of the sentence before it ("ils", "leur pion"). The first three
    // moves, shared with hundreds of lines, say where this one goes: the family, how many moves
    // the player has to find, the line it heads for.
    EXPECT_EQ(
        white["steps"][0]["msg"],
        "1.e4\u202F: le pion prend le centre et ouvre la route à la Dame et au Fou f1, le premier de vos "
        "six coups dans la défense sicilienne. Les Noirs répondent 1...c5\u202F: leur pion c5 contrôle d4 "
        "sans copier les Blancs (la défense sicilienne), en route vers la variante Najdorf.");
    EXPECT_EQ(
        white["steps"][1]["msg"],
        "2.Cf3\u202F: le Cavalier se développe et prépare d4 pour ouvrir le jeu, le deuxième de vos six "
        "coups dans la défense sicilienne. Les Noirs répondent 2...d6\u202F: le pion d6 contrôle e5 et ouvre "
        "la diagonale du Fou c8, en route vers la variante Najdorf.");
    EXPECT_EQ(
        white["steps"][2]["msg"],
        "3.d4\u202F: les Blancs ouvrent le centre et offrent leur pion d4 en échange du pion c5, le "
        "troisième de vos six coups dans la défense sicilienne. Les Noirs répondent 3...cxd4\u202F: ils "
        "échangent un pion de l'aile contre un pion central, en route vers la variante Najdorf.");
    // Further on, the line is this one's own: no milestone.
    EXPECT_EQ(white["steps"][3]["msg"],
              "4.Cxd4\u202F: le Cavalier reprend et s'installe au centre. Les Noirs répondent 4...Cf6\u202F: "
              "leur Cavalier se développe et attaque le pion e4.");
    // A hint names what the move is for, never its square.
    EXPECT_EQ(white["steps"][3]["err"],
              "Ce n’est pas le coup de la ligne. Indice\u202F: reprenez avec un Cavalier ce que l’adversaire "
              "vient de prendre.");
    EXPECT_EQ(white["steps"][4]["err"],
              "Ce n’est pas le coup de la ligne. Indice\u202F: développez un Cavalier qui protège le pion "
              "attaqué.");
    EXPECT_FALSE(white["steps"][5].contains("auto"));
    EXPECT_EQ(
        white["steps"][5]["msg"],
        "6.Fe3\u202F: le Fou se développe en e3 et défend le Cavalier d4. Vous avez joué toute la ligne.");
    std::string description = white["description"];
    for (const char* piece : {"Vous jouez les Blancs", "B90", "Défense sicilienne\u202F: variante Najdorf"})
        EXPECT_NE(description.find(piece), std::string::npos) << piece;
    // The moves are the exercise: the description names none of them.
    for (const char* move : {"1.e4", "c5", "Cf3", "ligne complète"})
        EXPECT_EQ(description.find(move), std::string::npos) << move;
    EXPECT_EQ(replay(white).fen(), "rnbqkb1r/1p2pppp/p2p1n2/8/3NP3/2N1B3/PPP2PPP/R2QKB1R b KQkq - 1 6");

    auto black =
        make_lesson("Partie espagnole : fermée", "C84", split_san("e4 e5 Nf3 Nc6 Bb5 a6 Ba4 Nf6 O-O Be7"));
    EXPECT_EQ(black["fen"], "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1");
    ASSERT_EQ(black["steps"].size(), 5u);
    // "fermée" does not read after "vers": the reply counts the moves left instead.
    EXPECT_EQ(
        black["steps"][0]["msg"],
        "1...e5\u202F: les Noirs occupent eux aussi le centre et libèrent leur Dame et leur Fou f8, le "
        "premier de vos cinq coups dans la partie espagnole. Les Blancs répondent 2.Cf3\u202F: le Cavalier "
        "se développe et attaque le pion e5, et il vous reste quatre coups à trouver.");
    EXPECT_EQ(black["steps"][4]["msg"],
              "5...Fe7\u202F: le Fou se développe sans bruit et prépare le roque (l'espagnole fermée). Vous "
              "avez joué "
              "toute la ligne.");
    EXPECT_EQ(black["steps"][3]["auto"], "e1g1");
    EXPECT_NE(black["description"].get<std::string>().find("Vous jouez les Noirs"), std::string::npos);
    EXPECT_NE(black["description"].get<std::string>().find("Les Blancs ont déjà joué 1.e4"),
              std::string::npos);
    replay(black);

    auto castle = make_lesson("t", "C00", split_san("e4 e5 Nf3 Nc6 Bc4 Bc5 O-O"));
    EXPECT_EQ(castle["steps"][3]["err"],
              "Ce n’est pas le coup de la ligne. Indice\u202F: c’est le moment de mettre le Roi à l’abri en "
              "roquant.");
    auto check = make_lesson("t", "C00", split_san("e4 e5 Bc4 Nc6 Bxf7+"));
    // The bishop that takes on f7 is lost to the king: a sacrifice, and the step says so.
    EXPECT_EQ(
        check["steps"][2]["msg"],
        "3.Fxf7+\u202F: le Fou prend le pion f7 avec échec, mais le Roi peut le reprendre. Vous avez joué "
        "toute la ligne.");
    EXPECT_EQ(check["steps"][2]["err"],
              "Ce n’est pas le coup de la ligne. Indice\u202F: osez un sacrifice avec un Fou, en donnant "
              "échec.");
    // No hint may carry the text that stops the runner from naming the expected move.
    for (const auto* lesson : {&white, &black, &castle, &check})
        for (const auto& step : (*lesson)["steps"])
            EXPECT_EQ(step["err"].get<std::string>().find("ou de jouer"), std::string::npos);
}

TEST(OpeningLessons, AnUnderPromotionGoesToTheOtherSide) {
    // White's last move makes a knight: the player takes Black and meets it as a reply.
    auto lesson = make_lesson("t", "A00", split_san("h4 g5 hxg5 h5 g6 h4 g7 h3 gxh8=N"));
    EXPECT_EQ(lesson["fen"], "rnbqkbnr/pppppppp/8/8/7P/8/PPPPPPP1/RNBQKBNR b KQkq - 0 1");
    ASSERT_EQ(lesson["steps"].size(), 4u);
    EXPECT_EQ(lesson["steps"][3]["move"], "h4h3");
    EXPECT_EQ(lesson["steps"][3]["auto"], "g7h8n");
    EXPECT_EQ(
        lesson["steps"][3]["msg"],
        "4...h3\u202F: le pion h s’offre au pion g2 et gagne de l’espace à l’aile roi. Les Blancs répondent "
        "5.gxh8=C\u202F: leur pion g prend la Tour h8 et devient Cavalier, et vise le pion f7, que seul le "
        "Roi "
        "défend. Vous avez joué toute la ligne.");
    replay(lesson);
    // A queen stays with the side that makes it.
    auto queen = make_lesson("t", "A00", split_san("h4 g5 hxg5 h5 g6 h4 g7 h3 gxh8=Q"));
    EXPECT_EQ(queen["steps"].back()["move"], "g7h8q");
    // Both sides under-promote: no side can be played.
    EXPECT_THROW(make_lesson("t", "A00", split_san("h4 g5 hxg5 h5 g6 h4 g7 h3 gxh8=N hxg2 Nf7 gxf1=N")),
                 std::runtime_error);
    EXPECT_THROW(make_lesson("t", "A00", split_san("e4 e4")), std::runtime_error);
}

// The ideas of the main lines: each is keyed by a legal line, reads as one short French sentence
// with French moves, and claims nothing that the position after its move does not bear out.
TEST(OpeningIdeas, EachIdeaIsTrueOfItsMove) {
    for (const auto& [line, idea] : ideas()) {
        chess::Position pos;
        const std::vector<std::string> san = split_san(std::string(line));
        for (size_t i = 0; i + 1 < san.size(); ++i) {
            auto move = pos.parse_san(san[i]);
            ASSERT_TRUE(move) << line;
            pos.push(*move);
        }
        auto last = pos.parse_san(san.back());
        ASSERT_TRUE(last) << line;
        std::string text(idea);
        EXPECT_TRUE(!text.empty() && text.back() == '.' && std::islower(static_cast<unsigned char>(text[0])))
            << line << ": " << text;
        EXPECT_EQ(text.find(" : "), std::string::npos) << line << ": " << text;
        EXPECT_TRUE(title_faults(text).empty()) << line << ": " << text;
        EXPECT_LT(text.size(), 120u) << line;
        EXPECT_EQ(claim_faults(pos, *last, text), std::vector<std::string>{}) << line << ": " << text;
    }
    EXPECT_EQ(idea_of(split_san("e4 e5 Nf3"), 2), "le Cavalier se développe et attaque le pion e5.");
    EXPECT_EQ(idea_of(split_san("e4 e5 Nf3"), 1), idea_of(split_san("e4 e5"), 1));
    // A move that no line of the collection plays has no sentence.
    EXPECT_TRUE(idea_of(split_san("e4 e5 Ba6"), 2).empty());
}

// The main lines' table and the two tables of the moves that name the lines are merged: a line
// written in two of them would leave one of its sentences unread.
TEST(OpeningIdeas, EachLineHasOneSentence) {
    const auto table = ideas();
    for (size_t i = 1; i < table.size(); ++i) EXPECT_NE(table[i - 1].first, table[i].first);
}

// A sentence is read only where its moves begin a line of the library (a main line taken on to
// its tenth move counts whole): a slip in a key's moves would leave the sentence unread.
TEST(OpeningIdeas, EachIdeaBeginsALineOfTheLibrary) {
    if (!fs::exists(SOURCE)) GTEST_SKIP() << "no opening collection at " << SOURCE;
    std::set<std::string> beginnings;
    for (const SourceLine& line : read_source(SOURCE)) {
        std::string moves;
        for (const std::string& move : with_main_line(line.name, line.san)) {
            moves += (moves.empty() ? "" : " ") + move;
            beginnings.insert(moves);
        }
    }
    for (const auto& [line, idea] : ideas()) EXPECT_TRUE(beginnings.count(std::string(line))) << line;
}

// The check itself finds the faults it is there for.
TEST(OpeningIdeas, FalseClaimsAreFound) {
    const struct {
        const char* line;
        const char* text;
        size_t faults;
    } CASES[] = {
        {"e4 e5 Nf3", "le Cavalier se développe et attaque le pion e5.", 0},
        {"e4 e5 Nf3", "le Cavalier se développe et attaque le pion d5.", 1},  // nothing on d5
        {"e4 e6 d4 d5 Nc3 Nf6", "le Cavalier défend le pion d5.", 0},
        {"e4 e6 d4 d5 Nc3", "le Cavalier défend le pion d5.", 1},  // a black pawn
        {"d4 Nf6 c4 g6 Nc3 Bg7 e4 d6", "le pion d6 contrôle la case e5.", 0},
        {"d4 Nf6 c4 g6 Nc3 Bg7 e4 d6", "le pion d6 contrôle la case b3.", 1},
        {"d4 Nf6 c4 g6 Nc3 Bg7 e4 d6 f3", "le pion f3 enlève la case g4 au Fou c8.", 0},
        // A mate is called a mate; a move that does not mate is not said to.
        {"f3 e5 g4 Qh4#", "la Dame donne échec en h4.", 1},
        {"f3 e5 g4 Qh4#", "la Dame donne échec et mat en h4.", 0},
        {"e4 e5 Bc4 Nc6 Qh5 Nf6 Qxf7#", "la Dame prend le pion f7 : c’est mat.", 0},
        {"e4 e5 Bc4 Nc6 Qh5", "la Dame menace le mat en f7.", 0},
        {"e4 e5 Bc4 Nc6 Qh5", "la Dame donne échec et mat.", 1},
        // A retreat offered to a piece ends where it can go in one move.
        {"e4 e5 Nf3 Nc6 Bc4 Nf6 d3 Be7 O-O O-O Re1 d6 c3", "le pion c3 offre au Fou c4 une retraite en c2.", 1},
        {"e4 e5 Nf3 Nc6 Bc4 Bc5 c3", "le pion c3 prépare d4 et offre au Fou c4 une retraite en b3.", 0},
        {"e4 e5 Nf3 Nc6 Bb5 a6 Ba4 Nf6 O-O Be7 Re1 b5 Bb3 d6 c3",
         "le pion c3 offre au Fou b3 une retraite en c2.", 0},
    };
    for (const auto& c : CASES) {
        chess::Position pos;
        const std::vector<std::string> san = split_san(c.line);
        for (size_t i = 0; i + 1 < san.size(); ++i) pos.push(*pos.parse_san(san[i]));
        EXPECT_EQ(claim_faults(pos, *pos.parse_san(san.back()), c.text).size(), c.faults) << c.text;
    }
}

// The main lines go on to the tenth move of the player's side, and each of their moves is
// explained: by its own sentence, or by a clause of the shared table that says more than where
// the piece went; and no explanation claims what the position does not bear out.
TEST(OpeningIdeas, MainLinesAreExplainedToTheTenthMove) {
    if (!fs::exists(SOURCE)) GTEST_SKIP() << "no opening collection at " << SOURCE;
    const char* const MAIN_LINES[] = {
        "Italian Game: Giuoco Piano",
        "Italian Game: Classical Variation",
        "Italian Game: Two Knights Defense",
        "Italian Game: Giuoco Pianissimo",
        "Ruy Lopez: Berlin Defense",
        "Ruy Lopez: Exchange Variation",
        "Sicilian Defense: Najdorf Variation",
        "Sicilian Defense: Alapin Variation",
        "Sicilian Defense: Closed",
        "Sicilian Defense: Classical Variation",
        "Sicilian Defense: Taimanov Variation",
        "French Defense",
        "French Defense: Advance Variation",
        "French Defense: Exchange Variation",
        "French Defense: Winawer Variation",
        "French Defense: Tarrasch Variation",
        "Caro-Kann Defense",
        "Caro-Kann Defense: Classical Variation",
        "Caro-Kann Defense: Advance Variation",
        "Caro-Kann Defense: Exchange Variation",
        "Queen's Gambit",
        "Queen's Gambit Accepted",
        "Queen's Gambit Declined: Normal Defense",
        "Slav Defense",
        "Semi-Slav Defense",
        "King's Indian Defense: Normal Variation",
        "King's Indian Defense: Sämisch Variation",
        "Queen's Indian Defense",
        "Queen's Indian Defense: Fianchetto Variation",
        "Nimzo-Indian Defense: Normal Variation",
        "Nimzo-Indian Defense: Classical Variation",
        "Grünfeld Defense: Exchange Variation",
        "English Opening",
        "English Opening: King's English Variation",
        "English Opening: Symmetrical Variation",
        "London System",
        "Scandinavian Defense: Main Line",
        "Pirc Defense: Austrian Attack",
        "Scotch Game",
    };
    std::map<std::string, std::vector<std::string>> source;
    for (const SourceLine& line : read_source(SOURCE)) source[line.name] = line.san;
    EXPECT_EQ(main_lines().size(), std::size(MAIN_LINES));
    static const std::regex THIN(R"( (avance|vient|se développe) en [a-h][1-8]$)");
    for (const char* name : MAIN_LINES) {
        ASSERT_TRUE(source.count(name)) << name;
        const std::vector<std::string> san = with_main_line(name, source[name]);
        // The player takes the side of the source line's last move, to its tenth move.
        EXPECT_EQ(san.size(), source[name].size() % 2 == 1 ? 19u : 20u) << name;
        chess::Position pos;
        const chess::Move* last_capture = nullptr;
        chess::Move previous;
        for (size_t ply = 0; ply < san.size(); ++ply) {
            auto move = pos.parse_san(san[ply]);
            ASSERT_TRUE(move) << name << ": " << san[ply];
            std::string text(idea_of(san, ply));
            if (text.empty()) {
                text = move_clause(pos, *move, last_capture);
                EXPECT_FALSE(std::regex_search(text, THIN)) << name << ", move " << ply + 1 << ": " << text;
            }
            EXPECT_EQ(claim_faults(pos, *move, text), std::vector<std::string>{}) << name << ": " << text;
            const bool capture = pos.piece_at(move->to()).has_value();
            previous = *move;
            last_capture = capture ? &previous : nullptr;
            pos.push(*move);
        }
    }
}

// The clause of the shared table puts the fact that matters most first: a mate, a piece lost,
// a threat, a pin; and it names the piece that can take a piece left en prise.
TEST(OpeningClauses, TheMostImportantFactComesFirst) {
    const struct {
        const char* line;      // the last move is the one explained
        const char* clause;    // what it must start with
        const char* not_said;  // a true but lesser fact that must give way, or ""
    } CASES[] = {
        // The two knights: 4.Cg5 is about f7, which the Fou c4 also hits, not about e4.
        {"e4 e5 Nf3 Nc6 Bc4 Nf6 Ng5", "le Cavalier menace le pion f7 avec le Fou c4", "e4"},
        {"f3 e5 g4 Qh4#", "la Dame donne échec et mat", ""},
        {"e4 e5 Nf3 Nc6 d4 exd4 c3 dxc3 Nxc3 d6 Bc4 Bg4 O-O Ne5 Nxe5 Bxd1 Bxf7+ Ke7 Nd5#",
         "le Cavalier donne échec et mat", ""},
        // A queen that takes back a pawn where a pawn takes her.
        {"e4 c6 c4 d5 exd5 Qxd5", "la Dame reprend le pion d5, mais le pion c4 peut la prendre", ""},
        // A bishop given for a pawn next to the king.
        {"e4 e5 Bc4 Nc6 Bxf7+", "le Fou prend le pion f7 avec échec, mais le Roi peut le reprendre", ""},
        // The knight takes, and the queen behind the unpinned knight is left to the Fou g4.
        {"e4 e5 Nf3 d6 Bc4 Bg4 Nc3 g6 Nxe5",
         "le Cavalier prend le pion e5, mais le Fou g4 peut alors prendre la Dame d1", ""},
        {"e4 e5 f4", "le pion f s’offre au pion e5 pour le détourner du centre", ""},
        {"e4 e5 Qh5 Nc6 Bc4", "le Fou se développe, menace le mat en f7", ""},
        {"e4 e5 Nf3 Nc6 Bc4 Nd4 Nxe5 Qg5 Nxf7",
         "le Cavalier prend le pion f7 et attaque à la fois la Dame g5 et la Tour h8", ""},
        {"d4 d5 c4 e6 Nc3 Nf6 Bg5", "le Fou se développe et cloue le Cavalier f6 contre sa Dame", ""},
        {"e4 c5 Nf3 d6 Bb5+", "le Fou se développe avec échec", ""},
        {"e4 e5 Nf3 Nc6 Bb5 a6", "le pion a chasse le Fou b5", ""},
        {"e4 d5 exd5 Qxd5 Nc3", "le Cavalier se développe, menace la Dame d5", ""},
        // The bishop on a3 covers f8: Black can no longer castle short.
        {"e4 e5 Nf3 Nc6 Bc4 Bc5 c3 Nf6 d4 exd4 cxd4 Bb4+ Nc3 Nxe4 O-O Nxc3 bxc3 Bxc3 Ba3",
         "le Fou se développe et empêche le petit roque adverse", ""},
        {"e4 e6 d4 d5 e5 c5 c3", "le pion c défend le pion d4", ""},
        // A king's step that is not castling gives up castling.
        {"e4 e5 Ke2", "le Roi perd le droit de roquer", ""},
        {"e4 e5 Nf3 Nc6 Bc4 Bc5 O-O", "le petit roque met le Roi à l’abri", ""},
    };
    for (const auto& c : CASES) {
        const std::vector<std::string> san = split_san(c.line);
        chess::Position pos;
        chess::Move before;
        bool took = false;
        for (size_t i = 0; i + 1 < san.size(); ++i) {
            const auto move = pos.parse_san(san[i]);
            ASSERT_TRUE(move) << c.line;
            took = pos.piece_at(move->to()).has_value();
            before = *move;
            pos.push(*move);
        }
        const auto last = pos.parse_san(san.back());
        ASSERT_TRUE(last) << c.line;
        const std::string clause = move_clause(pos, *last, took ? &before : nullptr);
        EXPECT_EQ(clause.rfind(c.clause, 0), 0u) << c.line << ": " << clause;
        if (*c.not_said) {
            EXPECT_EQ(clause.find(c.not_said), std::string::npos) << c.line << ": " << clause;
        }
        EXPECT_EQ(claim_faults(pos, *last, clause), std::vector<std::string>{}) << c.line << ": " << clause;
    }
}

// Every move of every line of the collection, explained by the shared table alone: nothing it
// claims is false; a mate is called one; a piece (not a pawn, which may be a gambit) that the
// other side wins by taking it (the exchange on its square pays more than what it took) is said
// to be lost.
TEST(OpeningClauses, EveryClauseOfTheCollectionIsTrue) {
    if (!fs::exists(SOURCE)) GTEST_SKIP() << "no opening collection at " << SOURCE;
    static const std::regex THIN(
        R"( (avance|vient|se développe|se replace|se rapproche du centre) en [a-h][1-8]$)");
    constexpr int WORTH[] = {0, 1, 3, 3, 5, 9, 100};
    size_t moves = 0, thin = 0;
    for (const SourceLine& line : read_source(SOURCE)) {
        chess::Position pos;
        chess::Move previous;
        bool took = false;
        for (const std::string& text : line.san) {
            const auto move = pos.parse_san(text);
            ASSERT_TRUE(move) << line.name << ": " << text;
            const std::string clause = move_clause(pos, *move, took ? &previous : nullptr);
            ++moves;
            thin += std::regex_search(clause, THIN);
            EXPECT_EQ(claim_faults(pos, *move, clause), std::vector<std::string>{})
                << line.name << ": " << clause;
            const chess::PieceType mover = pos.piece_at(move->from())->type;
            const auto victim = pos.piece_at(move->to());
            chess::Position after = pos;
            after.push(*move);
            if (after.is_checkmate()) {
                EXPECT_NE(clause.find("échec et mat"), std::string::npos) << line.name << ": " << clause;
            } else if (mover != chess::PAWN && mover != chess::KING &&
                       move->promotion() == chess::NO_PIECE_TYPE) {
                const int paid = victim ? WORTH[victim->type] : 0;
                bool lost = false;
                for (chess::Move reply : after.legal_moves())
                    lost = lost || (reply.to() == move->to() && exchange_gain(after, reply) > paid);
                if (lost) {
                    EXPECT_NE(clause.find(", mais "), std::string::npos) << line.name << ": " << clause;
                }
            }
            took = victim.has_value();
            previous = *move;
            pos.push(*move);
        }
    }
    // Almost every clause says what the move does, not only where the piece went.
    EXPECT_LT(thin * 100, moves) << thin << " of " << moves;
}

// A family missing from the table, two names that would share a file, an illegal move: the
// generator names every such fault and writes nothing.
TEST(OpeningLibrary, FaultsOfTheSourceStopTheGenerator) {
    fs::path dir = fs::temp_directory_path() / ("openings_faults_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto message_of = [&](const std::string& rows) {
        std::ofstream(dir / "a.tsv") << "eco\tname\tpgn\n" << rows;
        try {
            build_library(dir);
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("no fault");
    };
    std::string message = message_of(
        "B40\tSicilian Defense: Symmetric Variation\t1. e4 c5\n"
        "B41\tSicilian Defense: Symmetrical Variation\t1. e4 c5\n"
        "A00\tMartian Opening\t1. e4\n"
        "A01\tRuy Lopez\t1. e4 e5\n");
    EXPECT_NE(message.find("family missing from the family table: Martian Opening"), std::string::npos)
        << message;
    EXPECT_NE(message.find("Sicilian Defense: Symmetric Variation and Sicilian Defense: Symmetrical "
                           "Variation share the file "
                           "défense_sicilienne/défense_sicilienne__variante_symétrique.json"),
              std::string::npos)
        << message;
    EXPECT_NE(message_of("C00\tFrench Defense\t1. e4 e5 2. Ke3\n").find("illegal move Ke3"),
              std::string::npos);
    EXPECT_EQ(message_of("C00\tFrench Defense\t1. e4 e6\n"), "no fault");
    fs::remove_all(dir);
}

// Lines that would get one title are told apart by their moves, never by a number: where a line
// leaves the first one, or, when it only goes on further, by its last two moves.
TEST(OpeningLibrary, LinesOfOneTitleDifferByTheirMoves) {
    fs::path dir = fs::temp_directory_path() / ("openings_apart_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "a.tsv")
        << "eco\tname\tpgn\n"
        << "E14\tQueen's Indian Defense: Spassky System\t1. d4 Nf6 2. c4 e6 3. Nf3 b6 4. e3\n"
        << "E14\tQueen's Indian Defense: Spassky System3\t1. d4 Nf6 2. c4 e6 3. Nf3 b6 4. e3 "
           "Bb7 5. Bd3 c5\n"
        << "A48\tLondon System\t1. d4 Nf6 2. Nf3 g6 3. Bf4\n"
        << "D02\tQueen's Pawn Game: London System\t1. d4 d5 2. Nf3 Nf6 3. Bf4\n";
    Library library = build_library(dir);
    std::set<std::string> titles;
    for (const auto& [path, content] : library.files)
        titles.insert(nlohmann::json::parse(content).at("title"));
    EXPECT_EQ(titles, (std::set<std::string>{"Défense ouest-indienne\u202F: système Spasski",
                                             "Défense ouest-indienne\u202F: système Spasski, 5.Fd3 c5",
                                             "Système de Londres", "Système de Londres\u202F: 1...d5"}));
    fs::remove_all(dir);
}

// The committed library holds what the generator makes now from the source, byte for byte.
TEST(OpeningLibrary, CommittedLibraryIsWhatTheGeneratorMakes) {
    if (!fs::exists(SOURCE)) GTEST_SKIP() << "no opening collection at " << SOURCE;
    Library library = build_library(SOURCE, fs::path(TAVLINOR_SOURCE_DIR) / "tools" / "openings" / "evaluations.tsv");
    EXPECT_TRUE(library.unevaluated.empty()) << library.unevaluated.size() << " final positions, first "
                                             << *library.unevaluated.begin();
    EXPECT_TRUE(library.untranslated.empty())
        << library.untranslated.size() << " words, first " << *library.untranslated.begin();
    EXPECT_TRUE(library.title_faults.empty())
        << library.title_faults.size() << " titles, first " << *library.title_faults.begin();

    // Every distinct name of the source has one file, every French family one folder.
    std::set<std::string> names, family_names;
    for (const auto& file : fs::directory_iterator(SOURCE)) {
        if (file.path().extension() != ".tsv") continue;
        std::ifstream in(file.path());
        std::string row;
        std::getline(in, row);
        while (std::getline(in, row)) {
            std::string name = row.substr(row.find('\t') + 1);
            name = name.substr(0, name.find('\t'));
            names.insert(name);
            const std::string filed = in_one_place(name);  // the family a French reader looks in
            const Family* family = find_family(filed.substr(0, filed.find(": ")));
            ASSERT_NE(family, nullptr) << name;
            family_names.insert(std::string(family->french));
        }
    }
    EXPECT_EQ(library.files.size(), names.size());
    EXPECT_EQ(library.folders.size(), family_names.size());
    EXPECT_EQ(library.family_names.size(), family_names.size());

    // Written over a folder that holds a file of an older run and a file of another kind.
    fs::path out = fs::temp_directory_path() / ("openings_library_" + std::to_string(::getpid()));
    fs::remove_all(out);
    fs::create_directories(out / "défense_sicilienne");
    std::ofstream(out / "défense_sicilienne" / "ancienne_ligne.json") << "{}";
    std::ofstream(out / "LISEZMOI.txt") << "gardé";
    write_library(library, out);
    EXPECT_FALSE(fs::exists(out / "défense_sicilienne" / "ancienne_ligne.json"));
    EXPECT_TRUE(fs::exists(out / "LISEZMOI.txt"));

    const std::string names_file = family_names_file(library);
    EXPECT_EQ(read_file(out / FAMILY_NAMES_FILE), names_file);
    EXPECT_EQ(read_file(LIBRARY / FAMILY_NAMES_FILE), names_file);
    std::string error;
    ASSERT_TRUE(write_opening_index(out, error)) << error;
    EXPECT_EQ(read_file(out / OPENING_INDEX_FILE), read_file(LIBRARY / OPENING_INDEX_FILE));

    size_t committed = 0;
    for (const auto& entry : fs::recursive_directory_iterator(LIBRARY)) {
        const fs::path name = entry.path().filename();
        if (!entry.is_regular_file() || name == FAMILY_NAMES_FILE || name == OPENING_INDEX_FILE) continue;
        ++committed;
        std::string relative = entry.path().lexically_relative(LIBRARY).generic_string();
        auto it = library.files.find(relative);
        if (it == library.files.end()) {
            ADD_FAILURE() << "committed but not generated: " << relative;
            continue;
        }
        EXPECT_EQ(read_file(entry.path()), it->second) << relative;
        EXPECT_EQ(read_file(out / relative), it->second) << relative;
    }
    EXPECT_EQ(committed, library.files.size());
    fs::remove_all(out);
}

// Every committed file follows the naming rule from its own title, and the tag search of the
// browser finds the Dragon lines of the Sicilian with "sicilienne dragon".
TEST(OpeningLibrary, EveryFileIsNamedAfterItsTitle) {
    ASSERT_TRUE(fs::is_directory(LIBRARY));
    size_t files = 0, dragons = 0;
    std::set<std::string> folders;
    for (const auto& folder : fs::directory_iterator(LIBRARY)) {
        if (folder.path().filename() == FAMILY_NAMES_FILE || folder.path().filename() == OPENING_INDEX_FILE)
            continue;
        ASSERT_TRUE(folder.is_directory()) << folder.path();
        std::string folder_text = folder.path().filename().string();
        folders.insert(folder_text);
        for (const auto& file : fs::directory_iterator(folder.path())) {
            ++files;
            std::string name = file.path().filename().string();
            auto lesson = nlohmann::ordered_json::parse(read_file(file.path()));
            std::string title = lesson.at("title");
            // The title puts a narrow no-break space (U+202F, three bytes) before its colon.
            const std::string colon_mark = "\u202F: ";
            size_t colon = title.find(colon_mark);
            std::vector<std::string> family_parts = split_parts(title.substr(0, colon));
            std::vector<std::string> parts;
            if (colon != std::string::npos) parts = split_parts(title.substr(colon + colon_mark.size()));
            EXPECT_EQ(folder_name(family_parts), folder_text) << title;
            EXPECT_EQ(file_name(family_parts, parts), name) << title;
            EXPECT_EQ(name.rfind(folder_text, 0), 0u) << name;
            EXPECT_EQ(name_form(name.substr(0, name.size() - 5)), name.substr(0, name.size() - 5)) << name;
            EXPECT_EQ(lesson.at("category"), "ouverture") << name;
            std::string lower = to_lower(title);
            if (lower.find("sicilienne") != std::string::npos && lower.find("dragon") != std::string::npos)
                ++dragons;
        }
    }
    EXPECT_GT(files, 0u);
    EXPECT_GT(dragons, 0u);
    EXPECT_TRUE(folders.count("défense_sicilienne"));
    EXPECT_TRUE(fs::exists(LIBRARY / "défense_sicilienne" / "défense_sicilienne__variante_du_dragon.json"));
}
