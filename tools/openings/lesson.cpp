#include "openings/lesson.hpp"

#include <stdexcept>

#include "chess/french.hpp"
#include "chess/position.hpp"
#include "openings/clauses.hpp"
#include "openings/ideas.hpp"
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

// A hint that names the kind of move without giving it away.
std::string hint(const Ply& ply) {
    static const char* const WITH[] = {"",         "un pion", "un cavalier", "un fou",
                                       "une tour", "la dame", "le roi"};
    static const char* const OF[] = {"", "pion", "cavalier", "fou", "tour", "dame", "roi"};
    std::string text = "Ce n'est pas le coup de la ligne. Indice : ";
    if (ply.castling)
        text += "c'est le moment de roquer";
    else if (ply.capture)
        text += std::string("une prise avec ") + WITH[ply.piece];
    else
        text += std::string("un coup de ") + OF[ply.piece];
    if (ply.check && !ply.castling) text += ", qui donne échec";
    return text + ".";
}

bool under_promotes(const std::vector<Ply>& plies, size_t parity) {
    for (size_t i = parity; i < plies.size(); i += 2) {
        chess::PieceType p = plies[i].move.promotion();
        if (p != chess::NO_PIECE_TYPE && p != chess::QUEEN) return true;
    }
    return false;
}

// What the move at `i` does: the main lines' own sentence, else the clause of the shared table;
// without its final point. Empty when neither knows the move.
std::string clause_of(const std::vector<std::string>& san, const std::vector<Ply>& plies, size_t i) {
    std::string idea(idea_of(san, i));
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
        std::string msg =
            clause.empty() ? "Bien joué : " + label(plies, i) + "." : label(plies, i) + " : " + clause + ".";
        if (i + 1 < plies.size()) {
            step["auto"] = plies[i + 1].move.uci();
            const std::string reply = clause_of(san, plies, i + 1);
            msg.append(" ").append(opponent).append(" répondent ").append(label(plies, i + 1));
            msg.append(reply.empty() ? "." : " : " + reply_clause(reply, clause) + ".");
        }
        if (i + 2 >= plies.size()) msg += " Vous avez joué toute la ligne.";
        step["msg"] = french_spacing(msg);
        step["err"] = french_spacing(hint(plies[i]));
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
