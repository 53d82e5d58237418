#include "openings/board_facts.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "chess/bitboard.hpp"

namespace openings {
namespace {

using chess::Bitboard;
using chess::Color;
using chess::PieceType;
using chess::Position;
using chess::Square;

constexpr std::array<int, 7> VALUE = {0, 1, 3, 3, 5, 9, 100};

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

Bitboard pawn_cover(const Position& pos, Color c) {
    return chess::pawn_attacks_bb(c, pos.pieces(c, chess::PAWN));
}

bool is_home(PieceType type, Color color, Square s) {
    if (chess::relative_rank(color, s) != 0) return false;
    const int file = chess::file_of(s);
    return (type == chess::KNIGHT && (file == 1 || file == 6)) ||
           (type == chess::BISHOP && (file == 2 || file == 5));
}

PieceType type_at(const Position& pos, Square s) {
    auto piece = pos.piece_at(s);
    return piece ? piece->type : chess::NO_PIECE_TYPE;
}

// The same placement with `side` to move and no en-passant square: what that side could do if
// the other passed.
Position with_turn(const Position& pos, Color side) {
    Position copy = pos;
    if (copy.turn() != side) {
        copy.set_ep_square(std::nullopt);
        copy.set_turn(side);
    }
    return copy;
}

// For the side to move: on every square, the best that taking there wins (0 when nothing pays),
// and the piece that takes first.
struct Captures {
    std::array<int, 64> gain{};
    std::array<Square, 64> by{};
    Captures() { by.fill(chess::NO_SQUARE); }
};

Captures captures_of(const Position& pos) {
    Captures out;
    for (chess::Move m : pos.legal_moves()) {
        auto victim = pos.piece_at(m.to());
        if (!victim || victim->color == pos.turn() || victim->type == chess::KING) continue;
        const int gain = exchange_gain(pos, m);
        const Square s = m.to();
        const bool better =
            gain > out.gain[s] || (gain == out.gain[s] && gain > 0 &&
                                   VALUE[type_at(pos, m.from())] < VALUE[type_at(pos, out.by[s])]);
        if (gain > 0 && better) out.gain[s] = gain, out.by[s] = m.from();
    }
    return out;
}

// Squares where the side to move mates at once.
Bitboard mating_squares(const Position& pos) {
    Bitboard out = 0;
    for (chess::Move m : pos.legal_moves()) {
        Position next = pos;
        next.push(m);
        if (next.is_checkmate()) out |= chess::square_bb(m.to());
    }
    return out;
}

bool loose(const Position& pos, Square s, Color owner) {
    return !pos.is_attacked_by(owner, s);
}

// Enemy units first by worth, then by square, so that the choice never depends on anything else.
void by_worth(std::vector<Placed>& units) {
    std::stable_sort(units.begin(), units.end(),
                     [](const Placed& a, const Placed& b) { return VALUE[a.type] > VALUE[b.type]; });
}

void read_pin(MoveFacts& f, const Position& after) {
    if (f.type != chess::BISHOP && f.type != chess::ROOK && f.type != chess::QUEEN) return;
    const Bitboard seen = attacks_from(f.type, f.us, f.to, after.occupied());
    for (Square s : chess::squares(seen & after.pieces(~f.us))) {
        const PieceType front = type_at(after, s);
        if (front == chess::KING || front == chess::PAWN) continue;  // a pinned pawn is rarely worth a word
        const Bitboard behind = attacks_from(f.type, f.us, f.to, after.occupied() & ~chess::square_bb(s)) &
                                ~seen & after.pieces(~f.us) & chess::line_bb(f.to, s);
        for (Square b : chess::squares(behind)) {
            const PieceType back = type_at(after, b);
            if ((back == chess::KING || back == chess::QUEEN) && VALUE[back] > VALUE[front]) {
                f.pinned = {front, s};
                f.pinned_to_king = back == chess::KING;
                return;
            }
        }
    }
}

// The lines of the side's other long-range pieces that the move opens, and an enemy unit one of
// them now hits.
void read_lines(MoveFacts& f, const Position& before, const Position& after) {
    for (PieceType t : {chess::BISHOP, chess::QUEEN, chess::ROOK}) {
        for (Square s : chess::squares(after.pieces(f.us, t))) {
            if (s == f.to) continue;
            const Bitboard old_reach = attacks_from(t, f.us, s, before.occupied());
            const Bitboard reach = attacks_from(t, f.us, s, after.occupied());
            const Bitboard gained = reach & ~old_reach;
            if (chess::popcount(gained & ~after.pieces(f.us)) >= 2) f.opened.push_back({t, s});
            for (Square x : chess::squares(gained & after.pieces(~f.us))) {
                const PieceType victim = type_at(after, x);
                if (victim == chess::KING) continue;
                if (VALUE[victim] <= VALUE[t] && !loose(after, x, ~f.us)) continue;
                if (!f.unmasked || VALUE[victim] > VALUE[f.unmasked_target.type])
                    f.unmasked = {t, s}, f.unmasked_target = {victim, x};
            }
        }
    }
}

// A pawn push that the moved piece now supports: a square it newly covers that a pawn of its
// side can reach in one step (or two from its starting rank).
void read_push(MoveFacts& f, const Position& before, const Position& after) {
    const int up = f.us == chess::WHITE ? 8 : -8;
    const Bitboard own_pawns = after.pieces(f.us, chess::PAWN);
    // A piece's cover counts where it did not reach before, and in the middle of the board only:
    // a knight does not come out for the h-pawn.
    const Bitboard covered_before =
        f.type == chess::PAWN
            ? 0
            : attacks_from(f.type, f.us, f.from, before.occupied()) |
                  ~(chess::file_bb(2) | chess::file_bb(3) | chess::file_bb(4) | chess::file_bb(5));
    const Bitboard reach = attacks_from(f.type, f.us, f.to, after.occupied());
    Square best = chess::NO_SQUARE;
    // The pushes that matter reach the fourth rank or beyond, and not the square the piece left.
    Bitboard far = 0;
    for (int r = 0; r < 8; ++r)
        if (chess::relative_rank(f.us, chess::make_square(0, r)) >= 3) far |= chess::rank_bb(r);
    for (Square s :
         chess::squares(reach & far & ~covered_before & ~after.occupied() & ~chess::square_bb(f.from))) {
        const Square one = s - up;
        const Square two = s - 2 * up;
        const bool single = chess::is_square(one) && (own_pawns & chess::square_bb(one));
        const bool twice = chess::is_square(two) && chess::relative_rank(f.us, two) == 1 &&
                           (own_pawns & chess::square_bb(two)) && !(after.occupied() & chess::square_bb(one));
        if (!single && !twice) continue;
        const int file = chess::file_of(s);
        // A pawn prepares a push towards the middle, not one further out on the wing.
        const auto off_centre = [](int fl) { return std::abs(2 * fl - 7); };
        if (f.type == chess::PAWN && off_centre(file) > off_centre(chess::file_of(f.to))) continue;
        if (best == chess::NO_SQUARE || (file >= 2 && file <= 5)) best = s;
    }
    f.push = best;
}

// A square the moved pawn takes from an enemy knight, bishop or queen that could go there.
void read_taken_square(MoveFacts& f, const Position& before, const Position& after) {
    const Bitboard fresh = chess::pawn_attacks(f.us, f.to) & ~pawn_cover(before, f.us) & ~after.occupied();
    for (PieceType t : {chess::BISHOP, chess::KNIGHT, chess::QUEEN}) {
        for (Square e : chess::squares(after.pieces(~f.us, t))) {
            const Bitboard reach = attacks_from(t, ~f.us, e, after.occupied()) & fresh;
            if (reach) {
                f.taken_square = chess::lsb(reach);
                f.taken_from = {t, e};
                return;
            }
        }
    }
}

void read_place(MoveFacts& f, const Position& after) {
    const int file = chess::file_of(f.to);
    const int rank = chess::relative_rank(f.us, f.to);
    if (f.type == chess::PAWN) {
        f.centre_pawn = (file == 3 || file == 4) && rank == 3;
        f.space = rank >= 3;
    }
    if (f.type == chess::PAWN && (file == 1 || file == 6) && rank == 2) {
        const Square bishop = chess::make_square(file == 1 ? 2 : 5, f.us == chess::WHITE ? 0 : 7);
        const auto home = after.piece_at(bishop);
        f.prepares_fianchetto = home && home->type == chess::BISHOP && home->color == f.us;
    }
    if (f.type == chess::BISHOP && is_home(f.type, f.us, f.from) && (file == 1 || file == 6) && rank == 1)
        f.fianchetto = true;
    if (f.type == chess::ROOK) {
        const Bitboard pawns =
            (after.pieces(chess::WHITE, chess::PAWN) | after.pieces(chess::BLACK, chess::PAWN)) &
            chess::file_bb(file);
        f.open_file = !pawns ? 2 : !(pawns & after.pieces(f.us)) ? 1 : 0;
    }
    if ((f.type == chess::KNIGHT || f.type == chess::BISHOP) && rank >= 4) {
        Bitboard chasers = 0;
        for (int df : {-1, 1}) {
            if (file + df < 0 || file + df > 7) continue;
            chasers |= chess::file_bb(file + df);
        }
        Bitboard ahead = 0;
        for (int r = 0; r < 8; ++r)
            if (chess::relative_rank(f.us, chess::make_square(0, r)) > rank) ahead |= chess::rank_bb(r);
        const bool supported = chess::pawn_attacks(~f.us, f.to) & after.pieces(f.us, chess::PAWN);
        f.outpost = supported && !(after.pieces(~f.us, chess::PAWN) & chasers & ahead);
    }
    const Bitboard reach = attacks_from(f.type, f.us, f.to, after.occupied()) & ~after.occupied();
    for (int r = 7; r >= 0; --r)
        for (int fl : {3, 4, 2, 5, 1, 6, 0, 7}) {
            const Square s = chess::make_square(fl, f.us == chess::WHITE ? r : 7 - r);
            if (reach & chess::square_bb(s)) f.control.push_back(s);
        }
    for (Square c : {chess::D4, chess::E4, chess::D5, chess::E5})
        if (attacks_from(f.type, f.us, f.to, after.occupied()) & chess::square_bb(c)) f.centre.push_back(c);
    if (f.type != chess::PAWN && f.type != chess::KING) {
        if (auto king = after.king(~f.us)) {
            // The pawns of a castled king's shelter, or f7 (f2) before castling.
            const int king_file = chess::file_of(*king);
            const Bitboard f_pawn = chess::square_bb(chess::make_square(5, f.us == chess::WHITE ? 6 : 1));
            const Bitboard shelter = king_file >= 5 || king_file <= 2 ? chess::king_attacks(*king) : f_pawn;
            const Bitboard zone = chess::king_attacks(*king) & shelter & after.pieces(~f.us, chess::PAWN);
            const Bitboard hit = attacks_from(f.type, f.us, f.to, after.occupied()) & zone;
            if (hit) {
                f.aimed = {chess::PAWN, chess::lsb(hit)};
                f.aimed_king_alone = after.attackers(~f.us, f.aimed.square) == chess::square_bb(*king);
            }
        }
    }
}

// How the piece backs its own side: a pawn it now defends, a file it stands behind a pawn on,
// the rooks it connects; and an enemy king or queen it lines up with.
void read_backing(MoveFacts& f, const Position& before, const Position& after) {
    const Bitboard reach = attacks_from(f.type, f.us, f.to, after.occupied());
    const Bitboard old_reach = attacks_from(f.type, f.us, f.from, before.occupied());
    const Bitboard centre = chess::file_bb(2) | chess::file_bb(3) | chess::file_bb(4) | chess::file_bb(5);
    for (Square s : chess::squares(reach & ~old_reach & after.pieces(f.us, chess::PAWN))) {
        const bool advanced = chess::relative_rank(f.us, s) >= 3;
        if (!advanced && !(centre & chess::square_bb(s) && chess::relative_rank(f.us, s) >= 2)) continue;
        f.supported = {chess::PAWN, s};
        f.behind_pawn = (f.type == chess::ROOK || f.type == chess::QUEEN) &&
                        chess::file_of(s) == chess::file_of(f.to) &&
                        chess::relative_rank(f.us, s) > chess::relative_rank(f.us, f.to);
        break;
    }
    if (!f.supported && (f.type == chess::ROOK || f.type == chess::QUEEN)) {
        // A rook behind a pawn still on its starting rank backs the pawn's advance all the same.
        for (Square s : chess::squares(reach & after.pieces(f.us, chess::PAWN))) {
            if (chess::file_of(s) != chess::file_of(f.to) ||
                chess::relative_rank(f.us, s) <= chess::relative_rank(f.us, f.to))
                continue;
            f.supported = {chess::PAWN, s};
            f.behind_pawn = true;
        }
    }
    if (!f.supported) {
        // A piece out in play that the moved piece now defends; one that nothing defended first.
        for (Square s :
             chess::squares(reach & ~old_reach & after.pieces(f.us) & ~after.pieces(f.us, chess::PAWN))) {
            const PieceType t = type_at(after, s);
            if (t == chess::KING || chess::relative_rank(f.us, s) == 0) continue;
            if (!f.supported || !before.is_attacked_by(f.us, s)) f.supported = {t, s};
        }
    }
    const Bitboard rooks = after.pieces(f.us, chess::ROOK);
    auto connected = [&](const Position& pos) {
        const Bitboard r = pos.pieces(f.us, chess::ROOK);
        return chess::popcount(r) == 2 && (chess::rook_attacks(chess::lsb(r), pos.occupied()) & r);
    };
    f.connects_rooks = chess::popcount(rooks) == 2 && connected(after) && !connected(before);
    if (f.type == chess::BISHOP || f.type == chess::ROOK || f.type == chess::QUEEN) {
        const Bitboard empty_reach = attacks_from(f.type, f.us, f.to, chess::square_bb(f.to));
        for (PieceType t : {chess::KING, chess::QUEEN}) {
            const Bitboard target = after.pieces(~f.us, t) & empty_reach & ~reach;
            if (!target || t == f.type) continue;
            // One unit between them, or a file between a rook and the king, however full.
            const int between =
                chess::popcount(chess::between_bb(f.to, chess::lsb(target)) & after.occupied());
            const bool file =
                f.type != chess::BISHOP && chess::file_of(f.to) == chess::file_of(chess::lsb(target));
            if (between == 1 || file) {
                f.aligned = {t, chess::lsb(target)};
                break;
            }
        }
    }
}

void read_castling_room(MoveFacts& f, const Position& before, const Position& after) {
    const bool white = f.us == chess::WHITE;
    const int rank = white ? 0 : 7;
    // The enemy king's path on the short side, now under the moved piece's eye.
    const int their_rank = 7 - rank;
    const uint8_t their_short = white ? chess::BLACK_OO : chess::WHITE_OO;
    const Bitboard path = chess::square_bb(chess::make_square(5, their_rank)) |
                          chess::square_bb(chess::make_square(6, their_rank));
    const Bitboard reach = attacks_from(f.type, f.us, f.to, after.occupied());
    const Bitboard old_reach = attacks_from(f.type, f.us, f.from, before.occupied());
    f.stops_castling = (after.castling_rights() & their_short) && (reach & path) && !(old_reach & path);
    auto room = [&](std::initializer_list<int> files, const Position& pos) {
        for (int file : files)
            if (pos.occupied() & chess::square_bb(chess::make_square(file, rank))) return false;
        return true;
    };
    const uint8_t rights = after.castling_rights();
    if (rights & (white ? chess::WHITE_OO : chess::BLACK_OO))
        f.prepares_short = room({5, 6}, after) && !room({5, 6}, before);
    if (rights & (white ? chess::WHITE_OOO : chess::BLACK_OOO))
        f.prepares_long = room({1, 2, 3}, after) && !room({1, 2, 3}, before);
}

// What the move costs and what it keeps: the moved piece or another left to be won, a piece
// that was to be won and is safe now.
void read_safety(MoveFacts& f, const Position& before, const Position& after) {
    const Captures theirs_after = captures_of(after);
    // What the other side could take before the move, had it been its turn (even out of a check
    // of ours: its captures are what they were).
    const Captures theirs_before = captures_of(with_turn(before, ~f.us));
    const int paid = f.victim ? VALUE[f.victim.type] : 0;
    const int lost = theirs_after.gain[f.to];
    if (lost > paid && lost > 0) {
        f.taker = {type_at(after, theirs_after.by[f.to]), theirs_after.by[f.to]};
        // Of takers that win as much and are worth as much, the one the moved piece attacks.
        const Bitboard hit = attacks_from(f.type, f.us, f.to, after.occupied());
        for (chess::Move m : after.legal_moves()) {
            if (m.to() != f.to || !(hit & chess::square_bb(m.from())) || m.from() == f.taker.square) continue;
            if (VALUE[type_at(after, m.from())] == VALUE[f.taker.type] && exchange_gain(after, m) == lost)
                f.taker = {type_at(after, m.from()), m.from()};
        }
    }
    f.escapes = theirs_before.gain[f.from] > 0 && lost == 0;
    const Bitboard guards = attacks_from(f.type, f.us, f.to, after.occupied());
    for (Square s : chess::squares(after.pieces(f.us))) {
        const PieceType t = type_at(after, s);
        if (s == f.to || t == chess::KING) continue;
        if (theirs_after.gain[s] >= 3 && theirs_before.gain[s] == 0 && theirs_after.gain[s] > paid &&
            (!f.abandoned || VALUE[t] > VALUE[f.abandoned.type])) {
            f.abandoned = {t, s};
            f.abandoned_taker = {type_at(after, theirs_after.by[s]), theirs_after.by[s]};
        }
        if (!(guards & chess::square_bb(s))) continue;
        if (theirs_before.gain[s] > 0 && theirs_after.gain[s] == 0 &&
            (!f.defended || VALUE[t] > VALUE[f.defended.type]))
            f.defended = {t, s};
        // A pawn that something already defended needs a word only when a pawn now backs it.
        if (!f.guarded && after.is_attacked_by(~f.us, s) &&
            (t != chess::PAWN || f.type == chess::PAWN || !before.is_attacked_by(f.us, s)))
            f.guarded = {t, s};
    }
}

// What the side would do if it could play again: mate, or win something it could not win before.
void read_threats(MoveFacts& f, const Position& before, const Position& after) {
    const Position again = with_turn(after, f.us);
    const Bitboard mates = mating_squares(again);
    if (mates && !mating_squares(before)) f.mate_threat = chess::lsb(mates);
    const Captures now = captures_of(again);
    const Captures then = captures_of(before);
    int best = 0;
    for (Square s = 0; s < 64; ++s) {
        const int gain = now.gain[s];
        if (gain <= then.gain[s] || gain <= 0) continue;
        const PieceType victim = type_at(after, s);
        if (gain > best || (gain == best && VALUE[victim] > VALUE[f.threat.type])) {
            best = gain;
            f.threat = {victim, s};
            f.threat_by = {type_at(after, now.by[s]), now.by[s]};
        }
    }
    if (f.threat) {
        const Bitboard others =
            after.attackers(f.us, f.threat.square) & ~chess::square_bb(f.threat_by.square);
        if (others) f.threat_partner = {type_at(after, chess::lsb(others)), chess::lsb(others)};
    }
}

// Enemy units that the moved piece now attacks and that are worth a word, and a pin.
void read_attacks(MoveFacts& f, const Position& after) {
    const Bitboard seen = attacks_from(f.type, f.us, f.to, after.occupied()) & after.pieces(~f.us);
    for (Square s : chess::squares(seen)) {
        const PieceType victim = type_at(after, s);
        if (victim == chess::KING || f.type == chess::KING) continue;
        const bool central = s == chess::D4 || s == chess::E4 || s == chess::D5 || s == chess::E5;
        // Worth more, or nothing defends it; a pawn struck by a pawn or in the centre; a piece
        // as good as the attacker (the pressure of a bishop on a knight).
        if (VALUE[victim] > VALUE[f.type] || loose(after, s, ~f.us) ||
            (f.type == chess::PAWN && victim == chess::PAWN) || (victim == chess::PAWN && central) ||
            (victim != chess::PAWN && VALUE[victim] == VALUE[f.type]))
            f.attacked.push_back({victim, s});
        if (victim != chess::PAWN && (VALUE[victim] > VALUE[f.type] || loose(after, s, ~f.us)))
            f.forked.push_back({victim, s});
    }
    by_worth(f.attacked);
    by_worth(f.forked);
    read_pin(f, after);
}

}  // namespace

int piece_value(PieceType type) {
    return VALUE[type];
}

int exchange_gain(const Position& position, chess::Move move) {
    const chess::Board& board = position.board();
    const Square to = move.to();
    Bitboard occupied = board.occupied() & ~chess::square_bb(move.from());
    std::array<int, 40> gain{};
    int depth = 0;
    gain[0] = position.piece_at(to) ? VALUE[type_at(position, to)] : VALUE[chess::PAWN];
    PieceType on_square = type_at(position, move.from());
    Color side = position.turn();
    for (;;) {
        side = ~side;
        const Bitboard attackers = board.attackers_to(to, occupied) & occupied;
        const Bitboard mine = attackers & board.pieces(side);
        if (!mine || depth + 1 >= int(gain.size())) break;
        Square from = chess::NO_SQUARE;
        PieceType type = chess::NO_PIECE_TYPE;
        for (PieceType t :
             {chess::PAWN, chess::KNIGHT, chess::BISHOP, chess::ROOK, chess::QUEEN, chess::KING}) {
            if (Bitboard b = mine & board.pieces(t)) {
                from = chess::lsb(b);
                type = t;
                break;
            }
        }
        // The king takes only what nothing defends any more.
        if (type == chess::KING && (attackers & board.pieces(~side))) break;
        ++depth;
        gain[depth] = VALUE[on_square] - gain[depth - 1];
        on_square = type;
        occupied &= ~chess::square_bb(from);
    }
    while (depth > 0) {
        gain[depth - 1] = -std::max(-gain[depth - 1], gain[depth]);
        --depth;
    }
    return gain[0];
}

std::optional<MoveFacts> read_move(const Position& position, chess::Move move,
                                   const chess::Move* last_capture) {
    const auto mover = position.piece_at(move.from());
    if (!mover) return std::nullopt;
    Position after = position;
    if (!after.push(move)) return std::nullopt;

    MoveFacts f;
    f.us = mover->color;
    f.type = mover->type;
    f.from = move.from();
    f.to = move.to();
    f.castling = f.type == chess::KING && chess::square_distance(f.from, f.to) == 2;
    f.short_castling = f.castling && chess::file_of(f.to) == 6;
    if (auto victim = position.piece_at(f.to)) {
        f.victim = {victim->type, f.to};
    } else if (f.type == chess::PAWN && chess::file_of(f.from) != chess::file_of(f.to)) {
        f.victim = {chess::PAWN, chess::make_square(chess::file_of(f.to), chess::rank_of(f.from))};
    }
    if (f.victim) {
        f.recapture = last_capture && last_capture->to() == f.to;
        f.victim_loose = loose(position, f.victim.square, ~f.us);
    }
    f.promotion = move.promotion();
    for (Square s : chess::squares(after.occupied())) f.occupied_after[s] = true;
    f.check = after.is_check();
    f.mate = after.is_checkmate();
    f.development = (f.type == chess::KNIGHT || f.type == chess::BISHOP) && is_home(f.type, f.us, f.from);
    f.out_of_check = position.is_check();
    const uint8_t own_rights =
        f.us == chess::WHITE ? (chess::WHITE_OO | chess::WHITE_OOO) : (chess::BLACK_OO | chess::BLACK_OOO);
    f.loses_castling = f.type == chess::KING && !f.castling && (position.castling_rights() & own_rights);
    if (f.castling || f.mate) return f;

    const PieceType moved = f.promotion != chess::NO_PIECE_TYPE ? f.promotion : f.type;
    f.type = moved;
    read_place(f, after);
    read_safety(f, position, after);
    read_attacks(f, after);
    if (!f.check && !position.is_check()) read_threats(f, position, after);
    read_lines(f, position, after);
    read_castling_room(f, position, after);
    read_backing(f, position, after);
    if (f.type != chess::KING && f.type != chess::QUEEN) read_push(f, position, after);
    if (f.type == chess::PAWN) read_taken_square(f, position, after);
    f.type = mover->type;
    return f;
}

}  // namespace openings
