#include "openings/claims.hpp"

#include <map>
#include <optional>
#include <regex>

namespace openings {
namespace {

std::optional<chess::PieceType> piece_of(const std::string& name) {
    static const std::map<std::string, chess::PieceType> NAMES = {
        {"pion", chess::PAWN}, {"Cavalier", chess::KNIGHT}, {"Fou", chess::BISHOP},
        {"Tour", chess::ROOK}, {"Dame", chess::QUEEN},      {"Roi", chess::KING},
    };
    auto it = NAMES.find(name);
    return it == NAMES.end() ? std::nullopt : std::optional<chess::PieceType>(it->second);
}

bool holds(const chess::Position& pos, chess::Square s, chess::PieceType type) {
    auto piece = pos.piece_at(s);
    return piece && piece->type == type;
}

// Whether a piece of `type` could go from `from` to `to` in one move on an empty board.
bool reaches(chess::PieceType type, chess::Square from, chess::Square to) {
    const int df = std::abs(int(chess::file_of(to)) - int(chess::file_of(from)));
    const int dr = std::abs(int(chess::rank_of(to)) - int(chess::rank_of(from)));
    if (df == 0 && dr == 0) return false;
    switch (type) {
        case chess::KNIGHT:
            return (df == 1 && dr == 2) || (df == 2 && dr == 1);
        case chess::BISHOP:
            return df == dr;
        case chess::ROOK:
            return df == 0 || dr == 0;
        case chess::QUEEN:
            return df == dr || df == 0 || dr == 0;
        case chess::KING:
            return df <= 1 && dr <= 1;
        default:
            return true;  // a pawn's way depends on its colour and is not claimed in such words
    }
}

}  // namespace

std::vector<std::string> claim_faults(const chess::Position& before, chess::Move move, const std::string& text) {
    std::vector<std::string> faults;
    chess::Position after = before;
    after.push(move);
    const chess::Color us = before.turn();
    static const std::regex NAMED(R"((pion|Cavalier|Fou|Tour|Dame|Roi) ([a-h][1-8])\b)");
    for (std::sregex_iterator it(text.begin(), text.end(), NAMED), end; it != end; ++it) {
        chess::Square s = *chess::parse_square((*it)[2].str());
        chess::PieceType type = *piece_of((*it)[1].str());
        if (!holds(before, s, type) && !holds(after, s, type))
            faults.push_back("no such piece: " + (*it)[0].str());
    }
    static const std::regex VERB(
        R"((attaquent|attaque|clouent|cloue|défendent|défend|menace) (le|la) (pion|Cavalier|Fou|Tour|Dame|Roi) ([a-h][1-8])\b)");
    for (std::sregex_iterator it(text.begin(), text.end(), VERB), end; it != end; ++it) {
        const std::string verb = (*it)[1].str();
        chess::Square s = *chess::parse_square((*it)[4].str());
        auto piece = after.piece_at(s);
        if (!piece) continue;  // named as it stood before the move (a piece taken or moved away)
        const bool defends = verb.rfind("défend", 0) == 0;
        const chess::Color owner = defends ? us : ~us;
        if (piece->color != owner || !after.is_attacked_by(us, s))
            faults.push_back("not so: " + (*it)[0].str());
    }
    static const std::regex SQUARES(
        R"((contrôlent|contrôle|enlèvent|enlève|vise|visent) (la case|les cases) ([a-h][1-8])( et ([a-h][1-8]))?)");
    for (std::sregex_iterator it(text.begin(), text.end(), SQUARES), end; it != end; ++it) {
        for (int group : {3, 5}) {
            if (!(*it)[group].matched) continue;
            chess::Square s = *chess::parse_square((*it)[group].str());
            if (!after.is_attacked_by(us, s)) faults.push_back("not controlled: " + (*it)[0].str());
        }
    }
    // A mate is called a mate, and a move that does not mate is not said to ("menace le mat" may be).
    // (The regex's \b knows ASCII letters only.)
    const bool mates = after.is_checkmate();
    static const std::regex MATE(R"((^|[^A-Za-z])(mat|mate)([ .,;!?]|$))");
    static const std::regex MATES(R"(échec et mat|donne (le )?mat([ .,;!?]|$)|fait mat)");
    if (mates && !std::regex_search(text, MATE)) faults.push_back("a mate not called a mate");
    if (!mates && std::regex_search(text, MATES)) faults.push_back("no mate");
    // A way offered to a piece ends on a square it can reach.
    static const std::regex WAY(
        R"((Cavalier|Fou|Tour|Dame|Roi) ([a-h][1-8])[^.;]*?(retraite|repli|case de fuite|chemin|route) (en|vers) ([a-h][1-8]))");
    for (std::sregex_iterator it(text.begin(), text.end(), WAY), end; it != end; ++it) {
        chess::Square from = *chess::parse_square((*it)[2].str());
        chess::Square to = *chess::parse_square((*it)[5].str());
        if (!reaches(*piece_of((*it)[1].str()), from, to)) faults.push_back("out of reach: " + (*it)[0].str());
    }
    return faults;
}

}  // namespace openings
