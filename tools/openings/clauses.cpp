#include "openings/clauses.hpp"

#include <array>

#include "chess/bitboard.hpp"

namespace openings {
namespace {

using chess::Bitboard;
using chess::Color;
using chess::PieceType;
using chess::Square;

// "le Cavalier", "la Dame"; the piece names are written with a capital, as in the lessons.
constexpr std::array<const char*, 7> THE = {"",        "le pion", "le Cavalier", "le Fou",
                                            "la Tour", "la Dame", "le Roi"};
constexpr std::array<int, 7> VALUE = {0, 1, 3, 3, 5, 9, 100};

std::string named(PieceType type, Square s) {
    return std::string(THE[type]) + " " + chess::square_name(s);
}

Bitboard attacks_from(PieceType type, Color color, Square s, Bitboard occupied) {
    switch (type) {
        case chess::PAWN:
            return chess::pawn_attacks(color, s);
        case chess::KNIGHT:
            return chess::knight_attacks(s);
        case chess::BISHOP:
            return chess::bishop_attacks(s, occupied);
        case chess::ROOK:
            return chess::rook_attacks(s, occupied);
        case chess::QUEEN:
            return chess::queen_attacks(s, occupied);
        default:
            return chess::king_attacks(s);
    }
}

bool is_home(PieceType type, Color color, Square s) {
    const int rank = color == chess::WHITE ? 0 : 7;
    if (chess::rank_of(s) != rank) return false;
    const int file = chess::file_of(s);
    return (type == chess::KNIGHT && (file == 1 || file == 6)) ||
           (type == chess::BISHOP && (file == 2 || file == 5));
}

// The enemy piece most worth naming among those the moved piece now attacks: one worth more
// than the attacker, or one that nothing defends. Kings are left to "échec".
std::string attacked_target(const chess::Position& after, PieceType type, Square to, Color us) {
    const Bitboard targets = attacks_from(type, us, to, after.occupied()) & after.pieces(~us);
    int best = -1;
    Square chosen = chess::NO_SQUARE;
    for (Square s : chess::squares(targets)) {
        const PieceType victim = after.piece_at(s)->type;
        if (victim == chess::KING) continue;
        const bool loose = !after.is_attacked_by(~us, s);
        if (VALUE[victim] <= VALUE[type] && !loose) continue;
        if (VALUE[victim] > best) best = VALUE[victim], chosen = s;
    }
    return chosen == chess::NO_SQUARE ? "" : named(after.piece_at(chosen)->type, chosen);
}

// An enemy piece (not a pawn) that the moved bishop, rook or queen pins against its king or queen.
std::string pinned_target(const chess::Position& after, PieceType type, Square to, Color us) {
    if (type != chess::BISHOP && type != chess::ROOK && type != chess::QUEEN) return "";
    const Bitboard attacked = attacks_from(type, us, to, after.occupied()) & after.pieces(~us);
    for (Square s : chess::squares(attacked)) {
        const PieceType front = after.piece_at(s)->type;
        if (front == chess::KING || front == chess::PAWN) continue;  // a pinned pawn is rarely worth a word
        const Bitboard behind = attacks_from(type, us, to, after.occupied() & ~chess::square_bb(s)) &
                                ~attacks_from(type, us, to, after.occupied()) & after.pieces(~us);
        for (Square b : chess::squares(behind)) {
            if (!(chess::line_bb(to, s) & chess::square_bb(b))) continue;
            const PieceType back = after.piece_at(b)->type;
            if ((back == chess::KING || back == chess::QUEEN) && VALUE[back] > VALUE[front])
                return named(front, s) + (back == chess::KING ? " contre son Roi" : " contre sa Dame");
        }
    }
    return "";
}

// A friendly piece that the enemy attacks and that the moved piece now defends.
std::string defended_target(const chess::Position& after, PieceType type, Square to, Color us) {
    const Bitboard guarded = attacks_from(type, us, to, after.occupied()) & after.pieces(us);
    for (Square s : chess::squares(guarded)) {
        const PieceType piece = after.piece_at(s)->type;
        if (piece == chess::KING || !after.is_attacked_by(~us, s)) continue;
        return named(piece, s);
    }
    return "";
}

}  // namespace

std::string move_clause(const chess::Position& position, chess::Move move, const chess::Move* last_capture) {
    const auto mover = position.piece_at(move.from());
    if (!mover) return "";
    const PieceType type = mover->type;
    const Color us = mover->color;
    const Square to = move.to();
    const auto victim = position.piece_at(to);
    const bool en_passant =
        type == chess::PAWN && !victim && chess::file_of(move.from()) != chess::file_of(to);
    chess::Position after = position;
    if (!after.push(move)) return "";
    const bool check = after.is_check();

    if (type == chess::KING && chess::square_distance(move.from(), to) == 2) {
        const bool short_side = chess::file_of(to) == 6;
        return std::string(short_side ? "le petit roque" : "le grand roque") +
               " met le Roi à l'abri et rapproche la Tour du centre" + (check ? ", avec échec" : "");
    }

    std::string subject = THE[type];
    if (type == chess::PAWN) subject += std::string(" ") + char('a' + chess::file_of(move.from()));
    std::string first;
    if (victim || en_passant) {
        const bool recapture = last_capture && last_capture->to() == to;
        if (recapture)
            first = "reprend en " + chess::square_name(to);
        else
            first =
                "prend " +
                named(victim ? victim->type : chess::PAWN,
                      en_passant ? chess::make_square(chess::file_of(to), chess::rank_of(move.from())) : to);
        if (check) first += " avec échec";
    } else if (check) {
        first = "donne échec en " + chess::square_name(to);
    } else if (type == chess::BISHOP && is_home(type, us, move.from()) &&
               (to == chess::make_square(1, chess::rank_of(move.from()) == 0 ? 1 : 6) ||
                to == chess::make_square(6, chess::rank_of(move.from()) == 0 ? 1 : 6))) {
        first = "se place en fianchetto, sur la grande diagonale";
    } else if (is_home(type, us, move.from())) {
        first = "se développe en " + chess::square_name(to);
    } else if (type == chess::PAWN) {
        const int file = chess::file_of(to);
        const bool centre = (file == 3 || file == 4) && chess::relative_rank(us, to) >= 3;
        const int bishop_file = file == 6 ? 5 : file == 1 ? 2 : -1;
        const bool prepares_fianchetto =
            (file == 6 || file == 1) && chess::relative_rank(us, to) == 2 &&
            after.piece_at(chess::make_square(bishop_file, us == chess::WHITE ? 0 : 7)) ==
                std::optional<chess::Piece>(chess::Piece{chess::BISHOP, us});
        if (prepares_fianchetto)
            first = "prépare le fianchetto du Fou";
        else if (centre)
            first = "prend de l'espace au centre en " + chess::square_name(to);
        else
            first = "avance en " + chess::square_name(to);
    } else if (type == chess::ROOK) {
        const Bitboard file = chess::file_bb(chess::file_of(to));
        const Bitboard pawns =
            (after.pieces(chess::WHITE, chess::PAWN) | after.pieces(chess::BLACK, chess::PAWN)) & file;
        if (!pawns)
            first = "s'installe sur la colonne ouverte";
        else if (!(pawns & after.pieces(us)))
            first = "s'installe sur la colonne semi-ouverte";
        else
            first = "vient en " + chess::square_name(to);
    } else {
        first = "vient en " + chess::square_name(to);
    }

    // A second fact, when the move has one: a pin, a piece attacked, a piece defended.
    std::string second;
    if (!check) {
        if (std::string pin = pinned_target(after, type, to, us); !pin.empty())
            second = "cloue " + pin;
        else if (std::string target = attacked_target(after, type, to, us); !target.empty())
            second = "attaque " + target;
    }
    if (second.empty() && !(victim || en_passant))
        if (std::string guarded = defended_target(after, type, to, us); !guarded.empty())
            second = "défend " + guarded;
    return subject + " " + first + (second.empty() ? "" : " et " + second);
}

}  // namespace openings
