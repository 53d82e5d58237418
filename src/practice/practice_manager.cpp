/*
 * Makes random one-move chess exercises and judges the answers. Each generator sets up a position,
 * picks the moves that count as right and hands both to _store, which makes them the current
 * challenge; check_move then judges against that stored state, so it applies to the latest
 * challenge only. The random choices all go through _draw and one engine, so adding or reordering
 * a draw changes what a given seed produces.
 */
#include "practice/practice_manager.hpp"

#include <algorithm>
#include <array>

using chess::Move;
using chess::Piece;
using chess::Position;
using chess::Square;

namespace {

// Links the caller's word to a piece type and to the wording of the instructions, which may
// differ: "reine" is shown as "la dame".
struct PieceKind {
    std::string_view text;  // the name the caller gives
    chess::PieceType type;
    std::string_view name;  // how the instructions call it
};

// "pion" has no row because generate_challenge sends it to the pawn generator before looking here.
constexpr std::array<PieceKind, 5> PIECE_KINDS = {{
    {"cavalier", chess::KNIGHT, "le cavalier"},
    {"fou", chess::BISHOP, "le fou"},
    {"tour", chess::ROOK, "la tour"},
    {"reine", chess::QUEEN, "la dame"},
    {"roi", chess::KING, "le roi"},
}};
// Unrecognised text still gives a playable challenge, with a knight on the board but neutral
// wording.
constexpr PieceKind UNKNOWN_PIECE_KIND = {"", chess::KNIGHT, "la pièce"};

// The black pieces a capture challenge can offer.
constexpr std::array<chess::PieceType, 5> CAPTURE_TARGETS = {chess::PAWN, chess::KNIGHT, chess::BISHOP,
                                                             chess::ROOK, chess::QUEEN};

// Both kings and all rooks are at home with nothing between them and every castling right set, so
// White can castle on either side.
constexpr const char* CASTLING_FEN = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
constexpr const char* ACCEPTED_TEXT = "Correct\u202F! Bravo.";
constexpr const char* REFUSED_TEXT = "Ce n’est pas le bon mouvement. Réessayez\u202F!";

constexpr Piece WHITE_KING{chess::KING, chess::WHITE};
constexpr Piece BLACK_KING{chess::KING, chess::BLACK};
constexpr Piece WHITE_PAWN{chess::PAWN, chess::WHITE};

// The squares, in board order, that pass `keep`; N must be their exact count.
template <size_t N, typename Keep>
constexpr std::array<Square, N> squares_where(Keep keep) {
    std::array<Square, N> out{};
    size_t n = 0;
    for (Square s = chess::A1; s <= chess::H8; ++s)
        if (keep(s)) out[n++] = s;
    // Both uses are constant expressions, where reaching a throw is a compile error, so a wrong N
    // stops the build. For the king, 60 is 64 less h8, g8, g7 and h7.
    return n == N ? out : throw "wrong square count";
}

// Where the white king of a king challenge may start: never next to the black king on h8.
constexpr auto KING_START_SQUARES =
    squares_where<60>([](Square s) { return chess::square_distance(s, chess::H8) >= 2; });
// Where another white piece may start: anywhere but on the two kings.
constexpr auto PIECE_START_SQUARES =
    squares_where<62>([](Square s) { return s != chess::A1 && s != chess::H8; });

const PieceKind& find_piece_kind(std::string_view text) {
    for (const PieceKind& kind : PIECE_KINDS)
        if (kind.text == text) return kind;
    return UNKNOWN_PIECE_KIND;
}

}  // namespace

PracticeManager::PracticeManager() : _rng(std::random_device{}()) {}

PracticeManager::PracticeManager(std::mt19937::result_type seed) : _rng(seed) {}

// Both bounds are included, hence the "size() - 1" in the callers that pick an index; `lo` must
// not exceed `hi`.
int PracticeManager::_draw(int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(_rng);
}

PracticeChallenge PracticeManager::_store(const Position& position, std::string instruction,
                                          std::vector<Move> moves) {
    current_board = position;
    // Copied here, because the same string is moved into the returned challenge at the end.
    message = instruction;
    target_moves = std::move(moves);
    show_solution = false;
    success = false;
    _ladder.reset();
    return {position, std::move(instruction)};
}

PracticeChallenge PracticeManager::generate_pawn_challenge() {
    enum Scenario { ADVANCE, DOUBLE, CAPTURE, EN_PASSANT };
    const auto scenario = Scenario(_draw(ADVANCE, EN_PASSANT));

    Position pos = Position::empty();
    // The kings stand in corners, off the ranks where the scenarios below place pawns and the
    // knight.
    pos.set_piece_at(chess::A1, WHITE_KING);
    pos.set_piece_at(chess::H8, BLACK_KING);

    switch (scenario) {
        case ADVANCE: {
            // Ranks count from zero: 2 to 5 are the third to sixth, so the pawn has no double step
            // and its advance ends on the seventh at most, short of promotion.
            const int rank = _draw(2, 5);
            const Square pawn = chess::make_square(_draw(0, 7), rank);
            pos.set_piece_at(pawn, WHITE_PAWN);
            return _store(pos, "Déplacez le pion vers l’avant.", {Move(pawn, pawn + 8)});
        }
        case DOUBLE: {
            const Square pawn = chess::make_square(_draw(0, 7), 1);
            pos.set_piece_at(pawn, WHITE_PAWN);
            // Either step is accepted. The single step comes first, and check_move takes its hint
            // from the front of the list.
            return _store(pos, "Déplacez ce pion (vous pouvez faire un double pas).",
                          {Move(pawn, pawn + 8), Move(pawn, pawn + 16)});
        }
        case CAPTURE: {
            const int rank = _draw(2, 5);
            // Files b to g leave room for a neighbour on both sides: file 1 with offset -1 puts
            // the knight on the a-file. Its rank is the fourth to seventh, too far to check the
            // king on a1 and short of promotion for the capturing pawn.
            const int file = _draw(1, 6);
            const int offset = _draw(0, 1) == 0 ? -1 : 1;
            const Square pawn = chess::make_square(file, rank);
            const Square knight = chess::make_square(file + offset, rank + 1);
            pos.set_piece_at(pawn, WHITE_PAWN);
            pos.set_piece_at(knight, Piece{chess::KNIGHT, chess::BLACK});
            return _store(pos, "Capturez la pièce adverse avec votre pion.", {Move(pawn, knight)});
        }
        case EN_PASSANT:
            break;
    }
    const int file = _draw(0, 7);
    // The black pawn stands on the next file, or on g when the white pawn is on h. File 4 gives e5
    // against f5 with the capture landing on f6; file 7 gives h5 against g5, landing on g6.
    const int black_file = file == 7 ? 6 : file + 1;
    const Square pawn = chess::make_square(file, 4);
    const Square ep_square = chess::make_square(black_file, 5);
    pos.set_piece_at(pawn, WHITE_PAWN);
    pos.set_piece_at(chess::make_square(black_file, 4), Piece{chess::PAWN, chess::BLACK});
    // The board is set up without any previous move, so the en passant right must be given by
    // hand; without it, the diagonal step to an empty square would not be legal.
    pos.set_ep_square(ep_square);
    return _store(pos, "Capturez le pion noir en passant\u202F!", {Move(pawn, ep_square)});
}

PracticeChallenge PracticeManager::generate_challenge(std::string_view piece_type_str) {
    if (piece_type_str == "pion") return generate_pawn_challenge();
    const PieceKind& kind = find_piece_kind(piece_type_str);
    const bool is_king = kind.type == chess::KING;

    std::vector<Move> piece_moves;
    Position pos;
    Square start = chess::NO_SQUARE;
    // Draws again until the piece has a legal move, so the later pick from piece_moves has a valid
    // range.
    while (piece_moves.empty()) {
        pos = Position::empty();
        pos.set_piece_at(chess::H8, BLACK_KING);
        // In a king challenge the practised piece is itself the white king, so none is put on a1.
        if (is_king) {
            start = KING_START_SQUARES[_draw(0, int(KING_START_SQUARES.size()) - 1)];
        } else {
            pos.set_piece_at(chess::A1, WHITE_KING);
            start = PIECE_START_SQUARES[_draw(0, int(PIECE_START_SQUARES.size()) - 1)];
        }
        pos.set_piece_at(start, Piece{kind.type, chess::WHITE});
        // The list also holds moves of the white king on a1, which are not the exercise.
        for (Move m : pos.legal_moves())
            if (m.from() == start) piece_moves.push_back(m);
    }

    enum Scenario { MOVE, CAPTURE, CASTLING };
    // CASTLING must stay last in the enum: the upper bound leaves it out for the other pieces.
    const auto scenario = Scenario(_draw(MOVE, is_king ? CASTLING : CAPTURE));
    const std::string name(kind.name);

    // Castling needs its own position, so the one drawn above is dropped. The move is written as
    // the king's two-square step.
    if (scenario == CASTLING) {
        const Position castling = Position::from_fen(CASTLING_FEN);
        if (_draw(0, 1) == 0)
            return _store(castling, "Effectuez le petit roque (O-O).", {Move(chess::E1, chess::G1)});
        return _store(castling, "Effectuez le grand roque (O-O-O).", {Move(chess::E1, chess::C1)});
    }

    const Move move = piece_moves[_draw(0, int(piece_moves.size()) - 1)];
    if (scenario == CAPTURE) {
        const chess::PieceType target = CAPTURE_TARGETS[_draw(0, int(CAPTURE_TARGETS.size()) - 1)];
        // The target goes where the drawn move ends, so that move becomes the capture and the path
        // to it stays clear.
        pos.set_piece_at(move.to(), Piece{target, chess::BLACK});
        return _store(pos, "Capturez la pièce noire avec " + name + ".", {move});
    }
    return _store(pos, "Déplacez " + name + " sur la case " + chess::square_name(move.to()) + ".", {move});
}

PracticeVerdict PracticeManager::check_move(Move move) {
    // Only the two squares are compared, not a promotion piece. With no target moves, nothing
    // matches and the move is refused.
    success = std::any_of(target_moves.begin(), target_moves.end(), [&](Move target) {
        return target.from() == move.from() && target.to() == move.to();
    });
    if (success) {
        message = ACCEPTED_TEXT;
        PracticeVerdict accepted;
        accepted.accepted = true;
        accepted.text = message;
        return accepted;
    }
    // A wrong move climbs the ladder: the refusal, then the piece named, then the move itself.
    PracticeVerdict refused;
    // The first target is parsed on the challenge's board, so it becomes the hint only if it is
    // legal there; otherwise the ladder does not climb and the plain refusal is used.
    if (!target_moves.empty()) refused.expected = current_board.parse_uci(target_moves.front().uci());
    refused.rung = refused.expected ? _ladder.climb() : teaching::Rung::OWN_TEXT;
    refused.text = teaching::rung_text(refused.rung, REFUSED_TEXT, current_board, refused.expected);
    message = refused.text;
    return refused;
}
