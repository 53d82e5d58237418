#include "coach/reason.hpp"

#include <algorithm>

#include "chess/french.hpp"

namespace coach {

namespace {

// French typography: a narrow no-break space before ":".
constexpr const char* COLON = "\u202F: ";

int value_of(chess::PieceType type) {
    switch (type) {
        case chess::PAWN:
            return 1;
        case chess::KNIGHT:
        case chess::BISHOP:
            return 3;
        case chess::ROOK:
            return 5;
        case chess::QUEEN:
            return 9;
        default:
            return 100;
    }
}

const char* piece_name(chess::PieceType type) {
    switch (type) {
        case chess::PAWN:
            return "Pion";
        case chess::KNIGHT:
            return "Cavalier";
        case chess::BISHOP:
            return "Fou";
        case chess::ROOK:
            return "Tour";
        case chess::QUEEN:
            return "Dame";
        default:
            return "Roi";
    }
}

bool feminine(chess::PieceType type) {
    return type == chess::ROOK || type == chess::QUEEN;
}

std::optional<chess::Move> mate_in_one(const chess::Position& pos, const std::optional<chess::Move>& best) {
    auto mates = [&](chess::Move m) {
        chess::Position next = pos;
        return next.push(m) && next.is_checkmate();
    };
    if (best && pos.is_legal(*best) && mates(*best)) return best;
    for (chess::Move m : pos.legal_moves())
        if (mates(m)) return m;
    return std::nullopt;
}

// The cheapest piece of the side to move in `pos` that can legally take on `square`, as its value;
// none when nothing can.
std::optional<int> cheapest_taker(const chess::Position& pos, chess::Square square) {
    std::optional<int> cheapest;
    for (chess::Move m : pos.legal_moves()) {
        if (m.to() != square) continue;
        const int v = value_of(pos.piece_at(m.from())->type);
        if (!cheapest || v < *cheapest) cheapest = v;
    }
    return cheapest;
}

bool defended(const chess::Position& pos, chess::Color owner, chess::Square square) {
    return pos.attackers(owner, square) != 0;
}

// The mover's piece whose loss costs most after the move: one the opponent can take for nothing,
// or with a cheaper piece, for more than the move itself took. With the text that says so.
std::optional<std::string> piece_left_en_prise(const chess::Position& before, chess::Move played) {
    chess::Position after = before;
    if (!after.push(played) || after.is_game_over()) return std::nullopt;
    const chess::Color mover = before.turn();
    const std::optional<chess::Piece> taken = before.piece_at(played.to());
    int just_won = taken && taken->color != mover ? value_of(taken->type) : 0;
    const std::optional<chess::Piece> moved = before.piece_at(played.from());
    if (moved && moved->type == chess::PAWN && !taken &&
        chess::file_of(played.from()) != chess::file_of(played.to()))
        just_won = 1;  // en passant
    std::optional<chess::Square> worst;
    int worst_loss = 0;
    for (chess::Square sq = 0; sq < 64; ++sq) {
        const std::optional<chess::Piece> piece = after.piece_at(sq);
        if (!piece || piece->color != mover || piece->type == chess::KING) continue;
        const std::optional<int> taker = cheapest_taker(after, sq);
        if (!taker) continue;
        // A guarded piece costs its value less the taker taken back.
        const int value = value_of(piece->type);
        const int loss = (defended(after, mover, sq) ? value - *taker : value) - just_won;
        if (loss > worst_loss) {
            worst = sq;
            worst_loss = loss;
        }
    }
    if (!worst) return std::nullopt;
    const chess::PieceType type = after.piece_at(*worst)->type;
    const std::string where = std::string("Votre ") + piece_name(type) + " en " + chess::square_name(*worst);
    // The same piece stood there before the move, guarded, and is no longer.
    const std::optional<chess::Piece> earlier = before.piece_at(*worst);
    const bool was_guarded = played.to() != *worst && earlier && earlier->color == mover &&
                             earlier->type == type && defended(before, mover, *worst);
    if (was_guarded && !defended(after, mover, *worst))
        return where + " n'est plus défendu" + (feminine(type) ? "e" : "");
    return where + " est en prise";
}

// The engine's choice takes a piece that is not defended, or worth more than the piece that takes.
std::optional<std::string> capture_missed(const chess::Position& before, chess::Move played,
                                          const std::optional<chess::Move>& best) {
    if (!best || *best == played || !before.is_legal(*best)) return std::nullopt;
    const std::optional<chess::Piece> target = before.piece_at(best->to());
    const std::optional<chess::Piece> taker = before.piece_at(best->from());
    if (!target || !taker || target->color == before.turn()) return std::nullopt;
    const bool free = !defended(before, target->color, best->to());
    if (!free && value_of(target->type) <= value_of(taker->type)) return std::nullopt;
    return std::string("Vous pouviez prendre ") + (feminine(target->type) ? "la " : "le ") +
           piece_name(target->type) + " en " + chess::square_name(best->to());
}

}  // namespace

std::string numbered_move(const chess::Position& before, chess::Move move) {
    const std::string number = std::to_string(before.fullmove_number());
    return number + (before.turn() == chess::WHITE ? "." : "...") + chess::to_french(before, move);
}

std::string reason(const chess::Position& before, chess::Move played,
                   const std::optional<chess::Move>& best) {
    if (!before.is_legal(played)) return "";
    chess::Position after = before;
    after.push(played);
    if (!after.is_checkmate()) {
        if (std::optional<chess::Move> mate = mate_in_one(before, best))
            return std::string("Mat en un manqué") + COLON + numbered_move(before, *mate);
    }
    if (std::optional<std::string> text = piece_left_en_prise(before, played)) return *text;
    if (std::optional<std::string> text = capture_missed(before, played, best)) return *text;
    if (best && *best != played && before.is_legal(*best))
        return std::string("Meilleur") + COLON + numbered_move(before, *best);
    return "";
}

}  // namespace coach
