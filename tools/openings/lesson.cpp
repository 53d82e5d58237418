#include "openings/lesson.hpp"

#include <algorithm>
#include <iterator>
#include <regex>
#include <stdexcept>

#include "chess/french.hpp"
#include "chess/position.hpp"
#include "openings/claims.hpp"
#include "openings/clauses.hpp"
#include "openings/ideas.hpp"
#include "openings/text.hpp"
#include "sys/typography.hpp"

namespace openings {
namespace {

struct Ply {
    chess::Position before;  // the position the move is played in
    chess::Move move;
    chess::PieceType piece;
    bool capture;
    bool check;
    bool castling;
};

std::vector<Ply> replay(const std::vector<std::string>& san) {
    chess::Position pos;
    std::vector<Ply> plies;
    for (const std::string& text : san) {
        auto move = pos.parse_san(text);
        if (!move) throw std::runtime_error("illegal move " + text + " in " + pos.fen());
        Ply ply{pos, *move, pos.piece_at(move->from())->type, false, false, false};
        ply.capture =
            pos.piece_at(move->to()).has_value() ||
            (ply.piece == chess::PAWN && chess::file_of(move->from()) != chess::file_of(move->to()));
        ply.castling = ply.piece == chess::KING && chess::square_distance(move->from(), move->to()) == 2;
        pos.push(*move);
        ply.check = pos.is_check();
        plies.push_back(std::move(ply));
    }
    return plies;
}

// "3.d4" for White's third move, "2...d6" for Black's second.
std::string label(const std::vector<Ply>& plies, size_t i) {
    return chess::numbered_french(plies[i].before, plies[i].move);
}

// What a developing move does on the way, said after "développez un Cavalier": empty when the
// purpose reads better alone.
std::string while_developing(const MovePurpose& p) {
    switch (p.purpose) {
        case Purpose::THREAT:
            return " en menaçant de gagner du matériel";
        case Purpose::ATTACK:
            return p.target == chess::PAWN ? " en attaquant un pion adverse"
                                           : " en attaquant une pièce adverse";
        case Purpose::DEFEND:
            return p.target == chess::PAWN ? " qui protège le pion attaqué"
                                           : " qui protège la pièce attaquée";
        case Purpose::PIN:
            return " qui cloue une pièce adverse";
        case Purpose::PREPARE_CASTLING:
            return " pour préparer le roque";
        case Purpose::STOP_CASTLING:
            return " qui empêche l’adversaire de roquer";
        case Purpose::SUPPORT:
            return p.target == chess::PAWN ? " qui soutient un de vos pions"
                                           : " qui protège une de vos pièces";
        default:
            return "";
    }
}

// A hint that names what the move is for, never its square: finding it is the exercise. The pieces
// are capitalised as in the steps ("développez un Cavalier").
std::string hint(const std::vector<Ply>& plies, size_t i) {
    static const char* const A[] = {"", "un pion", "un Cavalier", "un Fou", "une Tour", "la Dame", "le Roi"};
    static const char* const YOUR[] = {"",           "votre pion", "votre Cavalier", "votre Fou",
                                       "votre Tour", "votre Dame", "votre Roi"};
    const Ply& ply = plies[i];
    const MovePurpose p =
        move_purpose(ply.before, ply.move, i && plies[i - 1].capture ? &plies[i - 1].move : nullptr);
    const std::string with = std::string(" avec ") + A[p.piece];
    const bool pawn = p.piece == chess::PAWN;
    const bool feminine = p.piece == chess::QUEEN || p.piece == chess::ROOK;
    std::string text;
    if (p.develops && !while_developing(p).empty()) {
        text = "développez " + std::string(A[p.piece]) + while_developing(p);
    } else {
        switch (p.purpose) {
            case Purpose::MATE:
                text = "il y a un échec et mat en un coup";
                break;
            case Purpose::CASTLE:
                text = "c’est le moment de mettre le Roi à l’abri en roquant";
                break;
            case Purpose::RECAPTURE:
                text = "reprenez" + with + " ce que l’adversaire vient de prendre";
                break;
            case Purpose::WIN:
                text = "prenez" + with + " ce que rien ne défend";
                break;
            case Purpose::SACRIFICE:
                text = "osez un sacrifice" + with;
                break;
            case Purpose::CAPTURE:
                text = "une prise" + with;
                break;
            case Purpose::CHECK:
                text = "donnez échec" + with;
                break;
            case Purpose::PARRY:
                text = p.piece == chess::KING ? "mettez le Roi hors d’échec" : "parez l’échec" + with;
                break;
            case Purpose::GAMBIT:
                text = "offrez un pion à l’adversaire";
                break;
            case Purpose::MATE_THREAT:
                text = "menacez le mat" + with;
                break;
            case Purpose::THREAT:
                text = "menacez de gagner du matériel" + with;
                break;
            case Purpose::FORK:
                text = "attaquez deux cibles à la fois" + with;
                break;
            case Purpose::PIN:
                text = "clouez une pièce adverse" + with;
                break;
            case Purpose::ATTACK:
                text = (p.target == chess::PAWN ? "attaquez un pion adverse" : "attaquez une pièce adverse") +
                       with;
                break;
            case Purpose::CHASE:
                text = "chassez une pièce adverse avec un pion";
                break;
            case Purpose::BREAK:
                text = "attaquez un pion adverse avec un de vos pions";
                break;
            case Purpose::DISCOVERED:
                text = "découvrez une attaque en déplaçant " + std::string(YOUR[p.piece]);
                break;
            case Purpose::DEFEND:
                text =
                    "avec " + std::string(A[p.piece]) +
                    (p.target == chess::PAWN ? ", protégez le pion attaqué" : ", protégez la pièce attaquée");
                break;
            case Purpose::SUPPORT:
                text = (p.target == chess::PAWN ? "soutenez un de vos pions" : "protégez une de vos pièces") +
                       with;
                break;
            case Purpose::ALIGN:
                text = "placez " + std::string(A[p.piece]) + " face au Roi ou à la Dame adverse";
                break;
            case Purpose::CONNECT:
                text = "reliez vos Tours en déplaçant " + std::string(A[p.piece]);
                break;
            case Purpose::ESCAPE:
                text =
                    std::string("mettez à l’abri ") + YOUR[p.piece] + (feminine ? " attaquée" : " attaqué");
                break;
            case Purpose::PREPARE_CASTLING:
                text = "dégagez la route du roque" + with;
                break;
            case Purpose::STOP_CASTLING:
                text = "empêchez l’adversaire de roquer" + with;
                break;
            case Purpose::CONTROL:
                text = "prenez le contrôle de cases utiles" + with;
                break;
            case Purpose::FIANCHETTO:
                text = pawn ? "préparez le fianchetto d’un Fou" : "placez un Fou sur la grande diagonale";
                break;
            case Purpose::OPEN_LINE:
                text = "ouvrez une ligne à une de vos pièces" + with;
                break;
            case Purpose::PREPARE_PUSH:
                text = "un coup de pion qui prépare l’avance d’un autre pion";
                break;
            case Purpose::TAKE_SQUARE:
                text = "enlevez une case à une pièce adverse avec un pion";
                break;
            case Purpose::CENTRE:
                text = "un pion au centre";
                break;
            case Purpose::CENTRE_CONTROL:
                text = "contrôlez le centre" + with;
                break;
            case Purpose::SPACE:
                text = "gagnez de l’espace avec un pion";
                break;
            case Purpose::AIM:
                text = "visez le Roi adverse" + with;
                break;
            case Purpose::FILE:
                text = "placez une Tour sur une colonne sans pion de votre camp";
                break;
            case Purpose::OUTPOST:
                text = "installez " + std::string(A[p.piece]) + " sur une case forte";
                break;
            case Purpose::DEVELOP:
                text = "développez " + std::string(A[p.piece]);
                break;
            case Purpose::KING:
                text = "un coup de Roi";
                break;
            case Purpose::OTHER:
                text =
                    std::string("un coup ") + (p.piece == chess::QUEEN  ? "de la Dame"
                                               : p.piece == chess::KING ? "du Roi"
                                                                        : std::string("avec ") + A[p.piece]);
                break;
        }
    }
    if (p.check && p.purpose != Purpose::CHECK && p.purpose != Purpose::MATE && p.purpose != Purpose::CASTLE)
        text += ", en donnant échec";
    return "Ce n’est pas le coup de la ligne. Indice : " + text + ".";
}

bool under_promotes(const std::vector<Ply>& plies, size_t parity) {
    for (size_t i = parity; i < plies.size(); i += 2) {
        chess::PieceType p = plies[i].move.promotion();
        if (p != chess::NO_PIECE_TYPE && p != chess::QUEEN) return true;
    }
    return false;
}

std::string unchecked_clause_of(const std::vector<std::string>& san, const std::vector<Ply>& plies, size_t i);

// What the move at `i` does: the main lines' own sentence, else the clause of the shared table;
// without its final point. Empty when neither knows the move. A text that claims what the board
// does not bear out (claims.hpp) stops the generator.
std::string clause_of(const std::vector<std::string>& san, const std::vector<Ply>& plies, size_t i) {
    std::string text = unchecked_clause_of(san, plies, i);
    if (auto faults = claim_faults(plies[i].before, plies[i].move, text); !faults.empty())
        throw std::runtime_error("false claim at move " + std::to_string(i + 1) + " (" + san[i] + ") of " +
                                 plies[0].before.fen() + ": " + text + ": " + faults.front());
    return text;
}

std::string unchecked_clause_of(const std::vector<std::string>& san, const std::vector<Ply>& plies, size_t i) {
    std::string idea(idea_of(san, i));
    // A sentence that only places the piece ("le Fou se développe en f4, sur la diagonale b8-h2")
    // gives way to what the board says the move does.
    static const std::regex ONLY_WHERE(
        R"(^(le|la) (pion [a-h]|Cavalier|Fou|Tour|Dame|Roi) (avance|vient|se développe|se place|se replie|recule) en [a-h][1-8](, sur [^,]*)?\.$)");
    if (std::regex_match(idea, ONLY_WHERE)) idea.clear();
    if (!idea.empty()) {
        if (idea.back() == '.') idea.pop_back();
        return idea;
    }
    return move_clause(plies[i].before, plies[i].move,
                       i && plies[i - 1].capture ? &plies[i - 1].move : nullptr);
}

// The first two words of a clause, which name what it speaks of ("le Cavalier", "les Noirs").
std::string subject_of(const std::string& clause) {
    size_t first = clause.find(' ');
    if (first == std::string::npos) return clause;
    size_t second = clause.find(' ', first + 1);
    return clause.substr(0, second);
}

// The reply's clause after "Les Noirs répondent 2...g6 : ", worded so that it does not say again
// what the sentence or the one before it spoke of: "ils" for the side that replies, "leur" for a
// piece that the player's clause named first.
std::string reply_clause(const std::string& clause, const std::string& player_clause) {
    for (std::string_view side : {"les Noirs ", "les Blancs "})
        if (clause.rfind(side, 0) == 0) return "ils " + clause.substr(side.size());
    if (!player_clause.empty() && subject_of(clause) == subject_of(player_clause)) {
        for (std::string_view article : {"le ", "la "})
            if (clause.rfind(article, 0) == 0) return "leur " + clause.substr(article.size());
    }
    return clause;
}

// A name of the title as it reads inside a sentence after "vers" or "dans", with its article:
// "la défense sicilienne", "le gambit Evans", "l’attaque Richter-Rauzer"; empty when its first
// word is not a noun this table knows (an adjective, a move).
std::string with_article(const std::string& name) {
    static const std::pair<const char*, const char*> ARTICLES[] = {
        {"variante", "la "},      {"défense", "la "},        {"ligne", "la "},    {"partie", "la "},
        {"formation", "la "},     {"contre-attaque", "la "}, {"folie", "la "},    {"connexion", "la "},
        {"proposition", "la "},   {"transposition", "la "},  {"pointe", "la "},   {"gambit", "le "},
        {"contre-gambit", "le "}, {"système", "le "},        {"début", "le "},    {"double", "le "},
        {"dragon", "le "},        {"fianchetto", "le "},     {"piège", "le "},    {"rat", "le "},
        {"cavalier", "le "},      {"attaque", "l’"},         {"ouverture", "l’"}, {"invitation", "l’"},
        {"extension", "l’"},      {"avance", "l’"},          {"échange", "l’"},   {"variantes", "les "},
    };
    const std::string lower = to_lower(name);
    const std::string first = lower.substr(0, lower.find(' '));
    for (const auto& [word, article] : ARTICLES)
        if (first == word) return article + lower.substr(0, first.size()) + name.substr(first.size());
    return "";
}

// The family of a title ("la défense sicilienne" for "Défense sicilienne : variante Najdorf") and
// its first named line ("la variante Najdorf"), each empty when the title gives none.
std::pair<std::string, std::string> names_of(const std::string& title) {
    const size_t colon = title.find(" : ");
    const std::string family = title.substr(0, std::min(colon, title.find(", ")));
    if (colon == std::string::npos) return {with_article(family), ""};
    const std::string rest = title.substr(colon + 3);
    return {with_article(family), with_article(rest.substr(0, rest.find(", ")))};
}

std::string number_word(size_t n) {
    static const char* const WORDS[] = {"zéro",     "un",       "deux",     "trois",  "quatre", "cinq",
                                        "six",      "sept",     "huit",     "neuf",   "dix",    "onze",
                                        "douze",    "treize",   "quatorze", "quinze", "seize",  "dix-sept",
                                        "dix-huit", "dix-neuf", "vingt"};
    return n < std::size(WORDS) ? WORDS[n] : std::to_string(n);
}

// The first moves of a line are those of hundreds of others: there the step says where this line
// goes, so that the player knows what the moves build towards. Gives what the player's sentence
// (`clause`) and the reply's sentence take at their end (empty further on, and on the last step).
std::pair<std::string, std::string> road(const std::string& title, const std::string& clause,
                                         const std::string& reply, size_t ply, size_t step, size_t steps) {
    if (ply >= 6 || step + 1 >= steps) return {"", ""};
    static const char* const ORDINALS[] = {"premier", "deuxième", "troisième"};
    const auto [family, line] = names_of(title);
    std::string mine = std::string(", le ") + ORDINALS[step] + " de vos " + number_word(steps) + " coups";
    // A clause that already names the family ("(la défense sicilienne)") need not say it twice.
    if (!family.empty() && clause.find(family) == std::string::npos) mine += " dans " + family;
    const size_t left = steps - step - 1;
    // A reply that already names the line ("(la variante Winawer)") counts the moves left instead.
    const bool named = line.empty() || reply.find(line) != std::string::npos;
    std::string theirs =
        named ? ", et il vous reste " + number_word(left) + (left > 1 ? " coups" : " coup") + " à trouver"
              : ", en route vers " + line;
    return {mine, theirs};
}

}  // namespace

nlohmann::ordered_json make_lesson(const std::string& title, const std::string& eco,
                                   const std::vector<std::string>& san) {
    std::vector<Ply> plies = replay(san);
    if (plies.empty()) throw std::runtime_error("no move in " + title);
    size_t side = (plies.size() - 1) % 2;  // 0: White, 1: Black
    if (under_promotes(plies, side)) side = 1 - side;
    if (under_promotes(plies, side) || side >= plies.size())
        throw std::runtime_error("no side of " + title + " can be played without an under-promotion");
    const char* player = side == 0 ? "les Blancs" : "les Noirs";
    const char* opponent = side == 0 ? "Les Noirs" : "Les Blancs";

    chess::Position start;
    if (side == 1) start.push(plies[0].move);

    // The line itself is not given here: finding its moves is the exercise, and the play screen
    // writes it out once it has been played.
    std::string description = title + " (code ECO " + eco + "). Vous jouez " + player + ".";
    if (side == 1)
        description +=
            " Les Blancs ont déjà joué " + label(plies, 0) + " ; à vous de jouer la suite, coup par coup.";
    else
        description += " À vous de jouer, coup par coup : les Noirs répondent à chacun de vos coups.";

    nlohmann::ordered_json steps = nlohmann::ordered_json::array();
    for (size_t i = side; i < plies.size(); i += 2) {
        nlohmann::ordered_json step;
        step["move"] = plies[i].move.uci();
        // "2.Cf3 : le Cavalier se développe..." where the move is known, "Bien joué : 2.Cf3." otherwise.
        const std::string clause = clause_of(san, plies, i);
        const std::string reply = i + 1 < plies.size() ? clause_of(san, plies, i + 1) : "";
        const auto [mine, theirs] =
            road(title, clause, reply, i, steps.size(), (plies.size() - side + 1) / 2);
        std::string msg = clause.empty() ? "Bien joué : " + label(plies, i) + "."
                                         : label(plies, i) + " : " + clause + mine + ".";
        if (i + 1 < plies.size()) {
            step["auto"] = plies[i + 1].move.uci();
            msg.append(" ").append(opponent).append(" répondent ").append(label(plies, i + 1));
            msg.append(reply.empty() ? "." : " : " + reply_clause(reply, clause) + theirs + ".");
        }
        if (i + 2 >= plies.size()) msg += " Vous avez joué toute la ligne.";
        step["msg"] = french_spacing(msg);
        step["err"] = french_spacing(hint(plies, i));
        steps.push_back(std::move(step));
    }

    nlohmann::ordered_json lesson;
    lesson["title"] = french_spacing(title);
    lesson["category"] = "ouverture";
    lesson["eco"] = eco;
    lesson["description"] = french_spacing(description);
    lesson["fen"] = start.fen();
    lesson["steps"] = std::move(steps);
    return lesson;
}

}  // namespace openings
