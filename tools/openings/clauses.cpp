#include "openings/clauses.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "openings/board_facts.hpp"

namespace openings {
namespace {

using chess::PieceType;
using chess::Square;

// "le Cavalier", "la Dame"; the piece names are written with a capital, as in the lessons.
constexpr std::array<const char*, 7> THE = {"",        "le pion", "le Cavalier", "le Fou",
                                            "la Tour", "la Dame", "le Roi"};
// "au Cavalier", "à la Dame".
constexpr std::array<const char*, 7> TO_THE = {"",          "au pion",   "au Cavalier", "au Fou",
                                               "à la Tour", "à la Dame", "au Roi"};

bool feminine(PieceType type) {
    return type == chess::ROOK || type == chess::QUEEN;
}

std::string named(const Placed& unit) {
    return std::string(THE[unit.type]) + " " + chess::square_name(unit.square);
}
std::string named_to(const Placed& unit) {
    return std::string(TO_THE[unit.type]) + " " + chess::square_name(unit.square);
}

// One thing the move does, as a verb phrase whose subject is the moved piece.
struct Fact {
    Purpose kind;
    std::string phrase;
    Square about = chess::NO_SQUARE;  // the square it speaks of, so that no other fact repeats it
};

std::string squares_list(const std::vector<Square>& squares) {
    if (squares.size() == 1) return "la case " + chess::square_name(squares[0]);
    std::string out = "les cases ";
    for (size_t i = 0; i < squares.size(); ++i) {
        if (i) out += i + 1 == squares.size() ? " et " : ", ";
        out += chess::square_name(squares[i]);
    }
    return out;
}

std::string wing(Square s) {
    const int file = chess::file_of(s);
    return file <= 2 ? "à l’aile dame" : file >= 5 ? "à l’aile roi" : "au centre";
}

// "ouvre la diagonale du Fou c1", "ouvre la route à la Dame d1 et au Fou f1".
std::string opened_phrase(const MoveFacts& f, const std::vector<Placed>& lines) {
    const Placed& first = lines[0];
    if (lines.size() == 1) {
        if (first.type == chess::BISHOP)
            return "ouvre la diagonale du Fou " + chess::square_name(first.square);
        if (first.type == chess::ROOK && chess::file_of(first.square) == chess::file_of(f.from))
            return std::string("ouvre la colonne ") + char('a' + chess::file_of(f.from)) + " " +
                   named_to(first);
        return "ouvre une ligne " + named_to(first);
    }
    return "ouvre la route " + named_to(lines[0]) + " et " + named_to(lines[1]);
}

// "devient Dame" for a promotion, empty otherwise.
std::string promotion_phrase(const MoveFacts& f) {
    switch (f.promotion) {
        case chess::QUEEN:
            return "devient Dame";
        case chess::ROOK:
            return "devient Tour";
        case chess::BISHOP:
            return "devient Fou";
        case chess::KNIGHT:
            return "devient Cavalier";
        default:
            return "";
    }
}

// What the move takes, gives or answers: the facts that come before anything else.
void first_facts(const MoveFacts& f, std::vector<Fact>& out) {
    const std::string promotes = promotion_phrase(f);
    if (f.victim) {
        std::string take = (f.recapture ? "reprend " : "prend ") + named(f.victim);
        if (f.mate) {
            out.push_back({Purpose::MATE, take + " et donne échec et mat", f.victim.square});
            return;
        }
        Purpose kind = f.recapture ? Purpose::RECAPTURE : Purpose::CAPTURE;
        if (!promotes.empty()) take += " et " + promotes;
        if (f.check) take += " avec échec";
        if (!f.recapture && f.victim_loose && !f.taker && promotes.empty())
            take += ", que rien ne défendait", kind = Purpose::WIN;
        else if (!f.recapture && f.taker)
            kind = Purpose::SACRIFICE;
        out.push_back({kind, take, f.victim.square});
    } else if (f.mate) {
        out.push_back({Purpose::MATE, (promotes.empty() ? "" : promotes + " et ") + "donne échec et mat"});
    } else if (!promotes.empty()) {
        out.push_back({Purpose::OTHER, promotes + (f.check ? " avec échec" : "")});
    } else if (f.check) {
        out.push_back({Purpose::CHECK, f.development ? "se développe avec échec" : "donne échec"});
    }
    if (f.out_of_check)
        out.push_back({Purpose::PARRY, f.type == chess::KING ? "sort de l’échec" : "pare l’échec"});
    if (f.loses_castling) out.push_back({Purpose::KING, "perd le droit de roquer"});
}

// The facts of the move that words can carry, the most important first: what it takes or
// answers, what it offers, threatens or attacks, what it keeps, then how it places the piece.
std::vector<Fact> facts_of(const MoveFacts& f) {
    std::vector<Fact> out;
    first_facts(f, out);
    if (f.mate) return out;
    auto add = [&](Purpose kind, std::string phrase, Square about = chess::NO_SQUARE) {
        for (const Fact& known : out)
            if (known.kind == kind || (about != chess::NO_SQUARE && known.about == about)) return;
        out.push_back({kind, std::move(phrase), about});
    };
    const bool pawn = f.type == chess::PAWN;
    // A pawn that chases a piece says so first, even when it offers itself to that very piece.
    const Placed* chased = nullptr;
    for (const Placed& target : f.attacked)
        if (pawn && !f.victim && target.type != chess::PAWN) chased = chased ? chased : &target;
    if (chased && f.taker) {
        add(Purpose::CHASE, "chasse " + named(*chased), chased->square);
        if (f.taker.square == chased->square)
            add(Purpose::GAMBIT, std::string("s’offre à ") + (feminine(chased->type) ? "elle" : "lui"));
    }
    if (pawn && !f.victim && f.taker) {
        std::string offer = "s’offre " + named_to(f.taker);
        const int from_file = chess::file_of(f.taker.square);
        const int file = chess::file_of(f.to);
        if (f.taker.type == chess::PAWN && (from_file == 3 || from_file == 4) && file != 3 && file != 4)
            offer += " pour le détourner du centre";
        add(Purpose::GAMBIT, offer, f.taker.square);
    }
    if (f.mate_threat != chess::NO_SQUARE)
        add(Purpose::MATE_THREAT, "menace le mat en " + chess::square_name(f.mate_threat), f.mate_threat);
    if (f.pinned && f.pinned_to_king)
        add(Purpose::PIN, "cloue " + named(f.pinned) + " contre son Roi", f.pinned.square);
    if (f.forked.size() >= 2)
        add(Purpose::FORK, "attaque à la fois " + named(f.forked[0]) + " et " + named(f.forked[1]),
            f.forked[0].square);
    if (f.threat) {
        const bool by_it = f.threat_by.square == f.to;
        if (by_it && pawn && f.threat.type != chess::PAWN) {
            add(Purpose::CHASE, "chasse " + named(f.threat), f.threat.square);
        } else if (!by_it) {
            // Another piece profits: a line opened, a defence cut.
            add(Purpose::THREAT, "permet " + named_to(f.threat_by) + " de prendre " + named(f.threat),
                f.threat.square);
        } else {
            std::string threat = "menace " + named(f.threat);
            // Another attacker matters when the threat is one of numbers, not of worth.
            if (by_it && f.threat_partner && piece_value(f.threat.type) <= piece_value(f.type))
                threat += " avec " + named(f.threat_partner);
            add(Purpose::THREAT, threat, f.threat.square);
        }
    }
    if (f.pinned)
        add(Purpose::PIN,
            "cloue " + named(f.pinned) + (f.pinned_to_king ? " contre son Roi" : " contre sa Dame"),
            f.pinned.square);
    for (const Placed& target : f.attacked) {
        if (f.victim && target.type == chess::PAWN) break;  // after a capture, only a piece is worth naming
        if (pawn && target.type != chess::PAWN)
            add(Purpose::CHASE, "chasse " + named(target), target.square);
        else
            add(pawn ? Purpose::BREAK : Purpose::ATTACK, "attaque " + named(target), target.square);
        break;
    }
    if (f.unmasked) {
        const char* of = f.unmasked.type == chess::QUEEN  ? "de la Dame "
                         : f.unmasked.type == chess::ROOK ? "de la Tour "
                                                          : "du Fou ";
        add(Purpose::DISCOVERED,
            std::string("découvre l’attaque ") + of + chess::square_name(f.unmasked.square) + " sur " +
                named(f.unmasked_target),
            f.unmasked_target.square);
    }
    if (f.escapes && !f.victim) add(Purpose::ESCAPE, "se met à l’abri");
    // A threat, or a pawn by the king that only the king defends, is the point of the move:
    // what the piece also guards would hide it.
    const bool threatening =
        (!out.empty() && (out[0].kind == Purpose::THREAT || out[0].kind == Purpose::MATE_THREAT)) ||
        (f.aimed && f.aimed_king_alone);
    if (f.aimed && f.aimed_king_alone)
        add(Purpose::AIM, "vise le pion " + chess::square_name(f.aimed.square) + ", que seul le Roi défend",
            f.aimed.square);
    if (f.defended && !threatening) add(Purpose::DEFEND, "défend " + named(f.defended), f.defended.square);
    if (f.guarded && !f.defended && !threatening)
        add(Purpose::DEFEND, "défend " + named(f.guarded), f.guarded.square);
    if (f.stops_castling) add(Purpose::STOP_CASTLING, "empêche le petit roque adverse");
    if (f.prepares_short)
        add(Purpose::PREPARE_CASTLING, "prépare le petit roque");
    else if (f.prepares_long)
        add(Purpose::PREPARE_CASTLING, "prépare le grand roque");
    if (f.centre_pawn && !f.victim) add(Purpose::CENTRE, "occupe le centre");
    if (f.prepares_fianchetto) add(Purpose::FIANCHETTO, "prépare le fianchetto du Fou");
    if (f.outpost) add(Purpose::OUTPOST, "s’installe sur une case forte, d’où aucun pion ne peut le chasser");
    // A line opened to the queen alone is a small thing, and one that a piece stepping aside
    // always opens: it comes last, and for a pawn only.
    const bool queen_only = !f.opened.empty() && f.opened[0].type == chess::QUEEN && f.opened.size() == 1;
    if (!f.opened.empty() && !queen_only) add(Purpose::OPEN_LINE, opened_phrase(f, f.opened));
    // The centre squares that hold nothing: a unit there is attacked or defended, not controlled,
    // and the square of a push is said with the push.
    // A pawn that makes room for another on the fourth rank ("c3 prépare d4") says the push;
    // one that only covers a square further up says the square.
    const bool building = f.push != chess::NO_SQUARE && chess::relative_rank(f.us, f.push) == 3;
    std::vector<Square> centre;
    for (Square c : f.centre)
        if (!f.occupied_after[c] && ((pawn && !building) || c != f.push)) centre.push_back(c);
    if (!centre.empty())
        add(Purpose::CENTRE_CONTROL, "contrôle " + squares_list(centre),
            centre.size() == 1 ? centre[0] : chess::NO_SQUARE);
    const bool push_said = pawn && std::find(centre.begin(), centre.end(), f.push) != centre.end();
    if (f.push != chess::NO_SQUARE && !push_said)
        add(Purpose::PREPARE_PUSH,
            (pawn ? "prépare la poussée " : "soutient la poussée ") + chess::square_name(f.push), f.push);
    if (f.taken_square != chess::NO_SQUARE)
        add(Purpose::TAKE_SQUARE,
            "enlève la case " + chess::square_name(f.taken_square) + " " + named_to(f.taken_from),
            f.taken_square);
    if (f.open_file == 2)
        add(Purpose::FILE, "prend la colonne ouverte");
    else if (f.open_file == 1)
        add(Purpose::FILE, "s’installe sur la colonne semi-ouverte");
    if (f.aimed && !f.aimed_king_alone)
        add(Purpose::AIM, "vise le pion " + chess::square_name(f.aimed.square) + ", près du Roi",
            f.aimed.square);
    if (f.supported && !threatening)
        add(Purpose::SUPPORT,
            f.supported.type != chess::PAWN ? "protège " + named(f.supported)
            : f.behind_pawn && chess::relative_rank(f.us, f.supported.square) <= 2
                ? "soutient l’avance du pion " + chess::square_name(f.supported.square)
                : "soutient " + named(f.supported),
            f.supported.square);
    if (f.connects_rooks) add(Purpose::CONNECT, "relie les Tours");
    if (f.aligned && !f.pinned) add(Purpose::ALIGN, "s’aligne sur " + named(f.aligned), f.aligned.square);
    if (f.space && !f.centre_pawn) add(Purpose::SPACE, "gagne de l’espace " + wing(f.to));
    if (queen_only && pawn) add(Purpose::OPEN_LINE, opened_phrase(f, f.opened));
    if (out.empty() && !f.control.empty()) {
        const std::vector<Square> shown(f.control.begin(),
                                        f.control.begin() + std::min<size_t>(2, f.control.size()));
        add(Purpose::CONTROL, "contrôle " + squares_list(shown));
    }
    return out;
}

std::string subject_of(const MoveFacts& f) {
    std::string subject = THE[f.type];
    if (f.type == chess::PAWN) subject += std::string(" ") + char('a' + chess::file_of(f.from));
    return subject;
}

// Where a piece goes when the board says nothing more of the move (it covers no empty square).
std::string plain_phrase(const MoveFacts& f) {
    const auto centre_distance = [](Square s) {
        return std::max(std::abs(2 * chess::file_of(s) - 7), std::abs(2 * chess::rank_of(s) - 7));
    };
    const char* where = f.type == chess::PAWN                             ? "avance en "
                        : centre_distance(f.to) < centre_distance(f.from) ? "se rapproche du centre en "
                                                                          : "se replace en ";
    return where + chess::square_name(f.to);
}

}  // namespace

std::string move_clause(const chess::Position& position, chess::Move move, const chess::Move* last_capture) {
    const auto facts = read_move(position, move, last_capture);
    if (!facts) return "";
    const MoveFacts& f = *facts;
    if (f.castling)
        return std::string(f.short_castling ? "le petit roque" : "le grand roque") +
               " met le Roi à l’abri et rapproche la Tour du centre" + (f.check ? ", avec échec" : "");

    const std::vector<Fact> all = facts_of(f);
    std::string clause = subject_of(f) + " ";
    // What the move risks comes with its first fact alone, so that the sentence stays short.
    std::string risk;
    const char* pronoun = feminine(f.type) ? "la" : "le";
    const auto who = [](const Placed& unit) {
        return unit.type == chess::KING ? std::string("le Roi") : named(unit);
    };
    if (!f.mate && f.abandoned && (!f.taker || piece_value(f.abandoned.type) > piece_value(f.type)))
        risk = ", mais " + who(f.abandoned_taker) + " peut alors prendre " + named(f.abandoned);
    else if (!f.mate && f.taker && !(f.type == chess::PAWN && !f.victim))
        risk = ", mais " + who(f.taker) + " peut " + pronoun +
               (f.victim && !f.recapture ? " reprendre" : " prendre");
    if (all.empty())
        return clause +
               (f.fianchetto    ? "se place en fianchetto sur la grande diagonale"
                : f.development ? "se développe en " + chess::square_name(f.to)
                                : plain_phrase(f)) +
               risk;

    std::vector<std::string> phrases;
    const bool taking = all[0].kind == Purpose::MATE || all[0].kind == Purpose::CHECK ||
                        all[0].kind == Purpose::CAPTURE || all[0].kind == Purpose::RECAPTURE ||
                        all[0].kind == Purpose::WIN || all[0].kind == Purpose::SACRIFICE;
    if (f.fianchetto && !taking)
        phrases.push_back("se place en fianchetto");
    else if (f.development && !taking)
        phrases.push_back("se développe");
    const size_t limit = phrases.size() + (risk.empty() ? 2 : 1);
    const auto verb = [](const std::string& phrase) { return phrase.substr(0, phrase.find(' ')); };
    for (size_t i = 0; i < all.size() && phrases.size() < limit; ++i) {
        // One verb once: "soutient la poussée d5 et soutient le pion e4" would stutter.
        bool again = false;
        for (const std::string& known : phrases) again = again || verb(known) == verb(all[i].phrase);
        // A small fact fills an empty clause; it does not lengthen a full one.
        const Purpose k = all[i].kind;
        const bool small = k == Purpose::SUPPORT || k == Purpose::ALIGN || k == Purpose::CONNECT ||
                           k == Purpose::SPACE || k == Purpose::OTHER;
        if (small && phrases.size() >= 2) continue;
        if (!again) phrases.push_back(all[i].phrase);
    }
    for (size_t i = 0; i < phrases.size(); ++i) {
        if (i) clause += i + 1 == phrases.size() ? " et " : ", ";
        clause += phrases[i];
        // "que rien ne défendait, et ...": a relative clause inside the list is closed by a comma.
        if (i + 2 == phrases.size() &&
            (phrases[i].find(", ") != std::string::npos || phrases[i].find(" et ") != std::string::npos))
            clause += ",";
    }
    return clause + risk;
}

MovePurpose move_purpose(const chess::Position& position, chess::Move move, const chess::Move* last_capture) {
    const auto facts = read_move(position, move, last_capture);
    if (!facts) return {};
    MovePurpose out{Purpose::OTHER, facts->type, chess::NO_PIECE_TYPE, facts->development, facts->check};
    if (facts->castling) {
        out.purpose = Purpose::CASTLE;
        return out;
    }
    const std::vector<Fact> all = facts_of(*facts);
    if (!all.empty()) out.purpose = all[0].kind;
    // Where the clause leads with the piece's development, so does the hint, unless the first
    // fact is a blow or an answer to one.
    const bool placing = all.empty() || all[0].kind == Purpose::CENTRE_CONTROL ||
                         all[0].kind == Purpose::OPEN_LINE || all[0].kind == Purpose::AIM ||
                         all[0].kind == Purpose::PREPARE_PUSH || all[0].kind == Purpose::SPACE ||
                         all[0].kind == Purpose::OTHER;
    if (facts->fianchetto && placing)
        out.purpose = Purpose::FIANCHETTO;
    else if (facts->development && placing)
        out.purpose = Purpose::DEVELOP;
    switch (out.purpose) {
        case Purpose::ATTACK:
            out.target = facts->attacked[0].type;
            break;
        case Purpose::DEFEND:
            out.target = (facts->defended ? facts->defended : facts->guarded).type;
            break;
        case Purpose::SUPPORT:
            out.target = facts->supported.type;
            break;
        default:
            break;
    }
    return out;
}

}  // namespace openings
