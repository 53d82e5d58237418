/*
 * Drives PracticeManager through thousands of seeded draws and checks the board, the instruction
 * and the accepted moves of each challenge. A generating call sets the manager's current_board,
 * message, success flag and solution list, which check_move then judges against, so the tests
 * generate first and read this shared state afterwards. The scenario of a draw is recognised by
 * its French instruction, then counted, and the counts are compared with even shares once the loop
 * ends. The last tests turn to the judging itself: which squares are accepted, how refusals climb
 * the hint ladder, and what the seed changes.
 */
#include "practice/practice_manager.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "chess/french.hpp"

using namespace chess;

namespace {

// Enough draws for narrow bands: one of four scenarios is expected 750 times, with a standard
// deviation of about 23.7, so its count must lie within about 119 of that.
constexpr int DRAWS = 3000;
constexpr const char* CASTLING_FEN = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
// The texts are compared whole, so the narrow no-break space (U+202F) before the exclamation mark
// counts as much as the letters.
constexpr const char* ACCEPTED = "Correct\u202F! Bravo.";
constexpr const char* REFUSED = "Ce n’est pas le bon mouvement. Réessayez\u202F!";

// Every outcome was drawn, and each one about as often as the others: within five standard
// deviations of an even share (the draws are seeded, so this never flickers).
template <typename Key>
void expect_even_shares(const std::map<Key, int>& counts, size_t outcomes, const std::string& what) {
    // An outcome that was not drawn has no entry in the map, so the loop below could not notice
    // it; the size has to be checked first.
    ASSERT_EQ(counts.size(), outcomes) << what;
    int draws = 0;
    for (const auto& entry : counts) draws += entry.second;
    const double p = 1.0 / double(outcomes);
    // Standard deviation of a binomial count. For 3000 draws over 2 outcomes it is sqrt(3000 * 0.5
    // * 0.5), about 27.4, which allows 1500 give or take 137.
    const double sd = std::sqrt(draws * p * (1 - p));
    for (const auto& [key, count] : counts)
        EXPECT_NEAR(count, draws * p, 5 * sd) << what << ": outcome " << key;
}

// What every generation must leave behind, whatever the piece and the scenario. Also accepts the
// first solution so that the next generation has a `success` to clear.
void expect_fresh_challenge(PracticeManager& pm, const PracticeChallenge& challenge) {
    const Position& pos = challenge.position;
    EXPECT_EQ(pos.turn(), WHITE);
    // This holds for en passant too: the ep square belongs to the set-up and no double step is on
    // the stack.
    EXPECT_TRUE(pos.move_stack().empty());
    EXPECT_EQ(pos.fen(), pm.current_board.fen());
    EXPECT_EQ(pm.message, challenge.instruction);
    EXPECT_FALSE(pm.success);
    EXPECT_FALSE(pm.show_solution);
    EXPECT_EQ(popcount(pos.pieces(WHITE, KING)), 1) << pos.fen();
    EXPECT_EQ(popcount(pos.pieces(BLACK, KING)), 1) << pos.fen();

    // The screen sets the challenge up again from its FEN.
    auto reread = Position::try_from_fen(pos.fen());
    // The next line dereferences the result, so a FEN that does not parse must end the helper
    // here.
    ASSERT_TRUE(reread.has_value()) << pos.fen();
    // Castling rights and the ep square add legal moves, so a FEN that lost them would give a
    // smaller count.
    EXPECT_EQ(reread->legal_moves().size(), pos.legal_moves().size()) << pos.fen();

    const MoveList legal = pos.legal_moves();
    // Guards the front() call below, which is undefined on an empty vector.
    ASSERT_FALSE(pm.get_solutions().empty()) << pos.fen();
    for (Move m : pm.get_solutions()) {
        EXPECT_TRUE(legal.contains(m)) << m.uci() << " in " << pos.fen();
        // In the challenges other than castling the black king stands on h8, so a solution ending
        // there would ask for its capture.
        EXPECT_NE(m.to(), H8) << pos.fen();
    }
    // Callers read get_solutions() again after this helper, so they rely on check_move leaving the
    // list unchanged.
    const PracticeVerdict verdict = pm.check_move(pm.get_solutions().front());
    EXPECT_TRUE(verdict.accepted);
    EXPECT_TRUE(pm.success);
}

TEST(PracticeManagerPawn, EveryScenarioHasItsSquaresInstructionAndAcceptedMoves) {
    PracticeManager pm(20240611);
    std::map<std::string, int> scenarios;
    std::map<int, int> capture_offsets, en_passant_files;

    for (int i = 0; i < DRAWS; ++i) {
        const PracticeChallenge c = pm.generate_pawn_challenge();
        expect_fresh_challenge(pm, c);
        const Position& pos = c.position;
        EXPECT_EQ(pos.king(WHITE), A1);
        EXPECT_EQ(pos.king(BLACK), H8);
        // lsb needs a non-empty bitboard, hence a check that stops the test before the pawn's
        // square is read.
        ASSERT_EQ(popcount(pos.pieces(WHITE, PAWN)), 1) << pos.fen();
        const Square pawn = lsb(pos.pieces(WHITE, PAWN));
        const int file = file_of(pawn), rank = rank_of(pawn);
        const std::vector<Move>& accepted = pm.get_solutions();

        // The text alone tells the scenarios apart, so a reworded instruction ends in the last
        // branch as a failure.
        if (c.instruction == "Déplacez le pion vers l’avant.") {
            ++scenarios["advance"];
            // Ranks count from 0, so 2 to 5 are the third to the sixth. A single step then ends on
            // the seventh at most, without promotion, and no double step is available: a pawn on
            // e3 (20) has e4 (28) as its one accepted move.
            EXPECT_GE(rank, 2) << pos.fen();
            EXPECT_LE(rank, 5) << pos.fen();
            EXPECT_EQ(popcount(pos.occupied()), 3);
            EXPECT_EQ(accepted, std::vector<Move>{Move(pawn, pawn + 8)});
        } else if (c.instruction == "Déplacez ce pion (vous pouvez faire un double pas).") {
            ++scenarios["double"];
            EXPECT_EQ(rank, 1) << pos.fen();
            EXPECT_EQ(popcount(pos.occupied()), 3);
            ASSERT_EQ(accepted.size(), 2u);
            // Compared as sets of raw values, because the order of the two solutions is not part
            // of the rule.
            EXPECT_EQ(std::set<uint16_t>({accepted[0].raw(), accepted[1].raw()}),
                      std::set<uint16_t>({Move(pawn, pawn + 8).raw(), Move(pawn, pawn + 16).raw()}));
        } else if (c.instruction == "Capturez la pièce adverse avec votre pion.") {
            ++scenarios["capture"];
            EXPECT_GE(rank, 2) << pos.fen();
            EXPECT_LE(rank, 5) << pos.fen();
            // Files b to g have a square on both diagonals, so the knight can stand on either side
            // and the even split checked after the loop is possible.
            EXPECT_GE(file, 1) << pos.fen();
            EXPECT_LE(file, 6) << pos.fen();
            ASSERT_EQ(popcount(pos.pieces(BLACK, KNIGHT)), 1) << pos.fen();
            const Square knight = lsb(pos.pieces(BLACK, KNIGHT));
            EXPECT_EQ(rank_of(knight), rank + 1) << pos.fen();
            EXPECT_EQ(std::abs(file_of(knight) - file), 1) << pos.fen();
            ++capture_offsets[file_of(knight) - file];
            EXPECT_EQ(popcount(pos.occupied()), 4);
            EXPECT_EQ(accepted, std::vector<Move>{Move(pawn, knight)});
            // The straight advance is a legal move, but not the one asked for.
            const Move advance(pawn, pawn + 8);
            EXPECT_TRUE(pos.legal_moves().contains(advance)) << pos.fen();
            EXPECT_FALSE(pm.check_move(advance).accepted) << pos.fen();
        } else if (c.instruction == "Capturez le pion noir en passant\u202F!") {
            ++scenarios["en_passant"];
            ++en_passant_files[file];
            EXPECT_EQ(rank, 4) << pos.fen();
            // The black pawn stands to the right of the white one, except on the h-file, where it
            // has to be on the left. White on e5 gives black f5 and the capture to f6; white on h5
            // gives black g5 and the capture to g6.
            const int black_file = file == 7 ? 6 : file + 1;
            EXPECT_EQ(pos.pieces(BLACK, PAWN), square_bb(make_square(black_file, 4))) << pos.fen();
            EXPECT_EQ(pos.ep_square(), make_square(black_file, 5)) << pos.fen();
            EXPECT_EQ(popcount(pos.occupied()), 4);
            EXPECT_EQ(accepted, std::vector<Move>{Move(pawn, make_square(black_file, 5))});
        } else {
            ADD_FAILURE() << "unexpected instruction: " << c.instruction;
        }
    }
    expect_even_shares(scenarios, 4, "pawn scenarios");
    // Here the total is the number of capture draws, not DRAWS: for about 750 of them each side is
    // expected 375 times, within about 68.
    expect_even_shares(capture_offsets, 2, "pawn capture: knight to the left or right");
    // Every file, the a-file and the h-file (black pawn on the g-file) among them.
    expect_even_shares(en_passant_files, 8, "en passant: file of the white pawn");
}

TEST(PracticeManagerPawn, PawnTextGivesThePawnChallenge) {
    PracticeManager pm(7);
    for (int i = 0; i < 50; ++i) {
        const PracticeChallenge c = pm.generate_challenge("pion");
        EXPECT_EQ(popcount(c.position.pieces(WHITE, PAWN)), 1) << c.position.fen();
        // Without its pawn, White is left with the king on a1 and nothing else.
        EXPECT_EQ(c.position.pieces(WHITE) & ~c.position.pieces(WHITE, PAWN), square_bb(A1));
    }
}

// One row of the piece tests: the text handed to generate_challenge, the piece type that must
// appear, and the name the instruction must use for it.
struct PieceCase {
    const char* text;
    PieceType type;
    std::string name;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PieceCase. Failures then show the piece text rather than a dump of the structure.
void PrintTo(const PieceCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class PracticeManagerPiece : public testing::TestWithParam<PieceCase> {};

// Each draw is sorted by its instruction into castling, capture or plain move, and the sets and
// flags filled on the way are judged after the loop.
TEST_P(PracticeManagerPiece, ChallengesFollowTheirScenario) {
    const PieceCase& piece = GetParam();
    const bool is_king = piece.type == KING;
    // A fixed seed for each piece type, so a failing draw comes back on the next run.
    PracticeManager pm(1000 + piece.type);
    std::map<std::string, int> scenarios;
    std::map<int, int> capture_targets;
    std::map<std::string, int> castling_sides;
    std::set<Square> start_squares;
    bool saw_white_in_check = false, saw_pawn_on_back_rank = false;

    const std::string move_prefix = "Déplacez " + piece.name + " sur la case ";
    const std::string capture_text = "Capturez la pièce noire avec " + piece.name + ".";

    for (int i = 0; i < DRAWS; ++i) {
        const PracticeChallenge c = pm.generate_challenge(piece.text);
        expect_fresh_challenge(pm, c);
        const Position& pos = c.position;
        const std::vector<Move>& accepted = pm.get_solutions();
        // Unlike the pawn's double step, these scenarios have a single solution, and the start and
        // target squares below are read from it.
        ASSERT_EQ(accepted.size(), 1u);
        const Move target = accepted.front();

        if (c.instruction == "Effectuez le petit roque (O-O)." ||
            c.instruction == "Effectuez le grand roque (O-O-O).") {
            ASSERT_TRUE(is_king) << c.instruction;
            const bool short_side = c.instruction.find("petit") != std::string::npos;
            ++scenarios["castling"];
            ++castling_sides[short_side ? "O-O" : "O-O-O"];
            EXPECT_EQ(pos.fen(), CASTLING_FEN);
            EXPECT_EQ(target, short_side ? Move(E1, G1) : Move(E1, C1));
            // Both castlings are legal; only the one asked for is accepted.
            const Move other = short_side ? Move(E1, C1) : Move(E1, G1);
            EXPECT_TRUE(pos.legal_moves().contains(other));
            EXPECT_FALSE(pm.check_move(other).accepted);
            // The checks below expect no white rooks, and e1 must not enter start_squares through
            // castling, or a king challenge that never starts there would go unnoticed.
            continue;
        }

        // Only the two kings and the piece, plus the black piece of a capture.
        const Square start = target.from();
        start_squares.insert(start);
        EXPECT_EQ(pos.piece_at(start), (Piece{piece.type, WHITE})) << pos.fen();
        EXPECT_EQ(pos.king(BLACK), H8) << pos.fen();
        if (is_king) {
            // Kings may not stand side by side, so both the start and the target keep a distance
            // of at least 2 from h8.
            EXPECT_GE(square_distance(start, H8), 2) << pos.fen();
            EXPECT_GE(square_distance(target.to(), H8), 2) << pos.fen();
            EXPECT_EQ(pos.pieces(WHITE), square_bb(start)) << pos.fen();
        } else {
            EXPECT_EQ(pos.king(WHITE), A1) << pos.fen();
            EXPECT_EQ(pos.pieces(WHITE), square_bb(A1) | square_bb(start)) << pos.fen();
        }

        if (c.instruction == capture_text) {
            ++scenarios["capture"];
            const auto victim = pos.piece_at(target.to());
            ASSERT_TRUE(victim.has_value()) << pos.fen();
            EXPECT_EQ(victim->color, BLACK);
            EXPECT_NE(victim->type, KING);
            ++capture_targets[victim->type];
            EXPECT_EQ(pos.pieces(BLACK), square_bb(H8) | square_bb(target.to())) << pos.fen();
            if (is_king) {
                EXPECT_EQ(square_distance(start, target.to()), 1) << pos.fen();
            }
            // A check does not spoil the challenge: expect_fresh_challenge has already found the
            // capture among the legal moves.
            saw_white_in_check |= pos.is_check();
            // With ranks 0 to 7, the remainder by 7 is 0 just for the first and the last.
            saw_pawn_on_back_rank |= victim->type == PAWN && (rank_of(target.to()) % 7 == 0);
        } else if (c.instruction == move_prefix + square_name(target.to()) + ".") {
            ++scenarios["move"];
            EXPECT_EQ(pos.pieces(BLACK), square_bb(H8)) << pos.fen();
            EXPECT_FALSE(pos.piece_at(target.to()).has_value()) << pos.fen();
        } else {
            ADD_FAILURE() << "unexpected instruction: " << c.instruction << " for " << pos.fen();
        }
    }

    // Castling is a third scenario for the king: about 1000 draws each, against 1500 each for the
    // other pieces.
    expect_even_shares(scenarios, is_king ? 3 : 2, "scenarios");
    if (is_king) expect_even_shares(castling_sides, 2, "castling side");
    // The five types are all but the king. With about 1500 captures each is expected 300 times,
    // within about 77.
    expect_even_shares(capture_targets, 5, "black piece of a capture");

    // Every start square was drawn: all but a1 and h8, or for the king all but h8 and its neighbours.
    std::set<Square> expected_squares;
    // Leaves 62 squares for a piece, and 60 for the king, which also loses g8, g7 and h7.
    for (Square s = A1; s <= H8; ++s)
        if (is_king ? square_distance(s, H8) >= 2 : (s != A1 && s != H8)) expected_squares.insert(s);
    EXPECT_EQ(start_squares, expected_squares);

    // The edge cases worth seeing were met: the black piece checking the white king, a black pawn
    // on the first or last rank.
    EXPECT_TRUE(saw_white_in_check);
    EXPECT_TRUE(saw_pawn_on_back_rank);
}

// The last two rows pin the fallback: "dame" and the empty text both give a knight, called "la
// pièce". The queen is asked for with "reine".
INSTANTIATE_TEST_SUITE_P(
    Kinds, PracticeManagerPiece,
    testing::Values(PieceCase{"cavalier", KNIGHT, "le cavalier"}, PieceCase{"fou", BISHOP, "le fou"},
                    PieceCase{"tour", ROOK, "la tour"}, PieceCase{"reine", QUEEN, "la dame"},
                    PieceCase{"roi", KING, "le roi"}, PieceCase{"dame", KNIGHT, "la pièce"},
                    PieceCase{"", KNIGHT, "la pièce"}),
    [](const auto& info) {
        // GoogleTest does not allow an empty test name, so the empty text gets a word of its own.
        return std::string(info.param.text).empty() ? std::string("empty") : std::string(info.param.text);
    });

// Plays each legal move of a challenge, right or wrong, and compares the verdict with a plain
// comparison of squares.
TEST(PracticeManagerCheck, AcceptsExactlyTheAcceptedSquaresAndLeavesTheChallenge) {
    PracticeManager pm(99);
    for (const char* piece : {"pion", "cavalier", "fou", "tour", "reine", "roi"}) {
        for (int i = 0; i < 40; ++i) {
            pm.generate_challenge(piece);
            const std::string fen = pm.current_board.fen();
            // A copy taken before the first try, so that a change made by check_move would show in
            // the last comparison of the loop.
            const std::vector<Move> accepted = pm.get_solutions();

            std::vector<Move> tries;
            for (Move m : pm.current_board.legal_moves()) tries.push_back(m);
            // The board may hand over a promotion piece; it is not compared.
            for (Move m : accepted) tries.push_back(m.with_promotion(QUEEN));

            // Starts at 0 with each challenge and is not reset by an accepted move in between.
            // Wrong, wrong, right, wrong must give the refusal, the piece, the acceptance, then
            // the move.
            int wrong = 0;
            for (Move m : tries) {
                bool same_squares = false;
                // A pawn on its second rank has two solutions, so matching either one is enough.
                for (Move a : accepted) same_squares |= a.from() == m.from() && a.to() == m.to();
                const PracticeVerdict verdict = pm.check_move(m);
                EXPECT_EQ(verdict.accepted, same_squares) << m.uci() << " in " << fen;
                // Wrong moves climb the hint ladder: the refusal, the piece, then the move.
                if (!same_squares) ++wrong;
                if (same_squares) {
                    EXPECT_EQ(verdict.text, ACCEPTED);
                } else if (wrong == 1) {
                    EXPECT_EQ(verdict.text, REFUSED);
                } else if (wrong == 2) {
                    EXPECT_TRUE(verdict.text.starts_with("Regardez la pièce en surbrillance"))
                        << verdict.text;
                } else {
                    EXPECT_TRUE(verdict.text.starts_with("Le coup attendu était ")) << verdict.text;
                }
                // The flag follows the latest try: a wrong move after a right one puts it back to
                // false.
                EXPECT_EQ(pm.success, same_squares);
                EXPECT_EQ(pm.message, verdict.text);
                // Even the rung that names the move leaves this flag alone.
                EXPECT_FALSE(pm.show_solution);
                EXPECT_EQ(pm.current_board.fen(), fen);
                EXPECT_EQ(pm.get_solutions(), accepted);
            }
        }
    }
}

TEST(PracticeManagerCheck, ComparesBothSquares) {
    PracticeManager pm(5);
    const PracticeChallenge c = pm.generate_challenge("tour");
    const Move target = pm.get_solutions().front();
    struct Case {
        Move move;
        bool accepted;
    };
    // The remainder by 64 keeps the shifted squares on the board: h8 (63) becomes a1 (0). The
    // default move comes after the accepted one, so it also shows success going back to false.
    const Case cases[] = {
        {Move(target.from(), (target.to() + 1) % 64), false},  // right piece, wrong square
        {Move((target.from() + 1) % 64, target.to()), false},  // right square, wrong piece
        {Move(target.to(), target.from()), false},             // squares swapped
        {target, true},
        {Move(), false},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(pm.check_move(k.move).accepted, k.accepted) << k.move.uci() << " in " << c.position.fen();
        EXPECT_EQ(pm.success, k.accepted);
    }
}

// The hint ladder of one challenge: the refusal, then the piece named, then the first accepted
// move in French notation, shown from then on; a new challenge starts again at the bottom.
TEST(PracticeManagerCheck, WrongMovesClimbTheHintLadderUntilANewChallenge) {
    PracticeManager pm(11);
    pm.generate_challenge("cavalier");
    const Move target = pm.get_solutions().front();
    const Position board = pm.current_board;
    // The solution is read again through the board, and this form is the one to_french gets and
    // verdict.expected must equal.
    const std::optional<Move> legal_target = board.parse_uci(target.uci());
    ASSERT_TRUE(legal_target);
    std::optional<Move> wrong;
    // Moves to the target square are left out whatever piece makes them; the last of the others is
    // kept, and it may be a king move.
    for (Move m : board.legal_moves())
        if (m.to() != target.to()) wrong = m;
    ASSERT_TRUE(wrong);
    const std::string knight = "le Cavalier " + square_name(target.from());
    const std::string answer =
        "Le coup attendu était " + to_french(board, *legal_target) + ". Suivez la flèche pour le jouer.";
    struct Rung {
        teaching::Rung rung;
        std::string text;
    };
    // The top rung is listed twice to show that a fourth wrong move stays there.
    const Rung rungs[] = {
        {teaching::Rung::OWN_TEXT, REFUSED},
        {teaching::Rung::PIECE,
         "Regardez la pièce en surbrillance\u202F: c’est " + knight + " qui doit jouer."},
        {teaching::Rung::MOVE, answer},
        {teaching::Rung::MOVE, answer},
    };
    // The same wrong move is played each time, so a repeated mistake climbs like a new one.
    for (const Rung& r : rungs) {
        const PracticeVerdict verdict = pm.check_move(*wrong);
        EXPECT_FALSE(verdict.accepted);
        EXPECT_EQ(verdict.rung, r.rung);
        EXPECT_EQ(verdict.text, r.text);
        EXPECT_EQ(pm.message, r.text);
        // The expected move is given from the first refusal on, before the text names it.
        EXPECT_EQ(verdict.expected, legal_target);
    }
    pm.generate_challenge("cavalier");
    // Two rungs lower than the previous verdict, which shows that generating a challenge resets
    // the count.
    EXPECT_EQ(pm.check_move(Move()).rung, teaching::Rung::OWN_TEXT);
}

TEST(PracticeManager, StartsEmptyAndUnseededManagersDrawDifferently) {
    PracticeManager a, b;
    EXPECT_FALSE(a.success);
    EXPECT_FALSE(a.show_solution);
    EXPECT_EQ(a.message, "");

    // Twenty challenges are joined before comparing, since two managers could well draw the same
    // single position by chance.
    std::string drawn_a, drawn_b;
    for (int i = 0; i < 20; ++i) {
        drawn_a += a.generate_challenge("reine").position.fen() + a.message + "\n";
        drawn_b += b.generate_challenge("reine").position.fen() + b.message + "\n";
    }
    EXPECT_NE(drawn_a, drawn_b);

    // Equal seeds must give equal sequences; the tests above count on this to repeat their draws.
    PracticeManager c(42), d(42);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(c.generate_challenge("roi").position.fen(), d.generate_challenge("roi").position.fen());
}

}  // namespace
