// The coach's arithmetic: winning chances, the verdict table for both colours with mates and sign
// flips, the marks ("!" for an only move alone) and their NAGs, and the accuracy.
#include "coach/verdict.hpp"

#include <gtest/gtest.h>

using chess::BLACK;
using chess::WHITE;
using coach::Verdict;

// The two sides' chances add up to 100: one pawn up for White is 59.1026 for White and 40.8974 for
// Black. A mate is 100 or 0 whatever its length, even Mate{false, 0}, the mate already on the
// board.
TEST(WinningChance, FollowsTheCurveFromEitherSide) {
    struct Case {
        // Pawns count from White's side whoever is asked about; a Mate's flag says whether White
        // is the one mating.
        Evaluation evaluation;
        chess::Color side;
        double expected;
    } cases[] = {
        {0.0, WHITE, 50.0},
        {0.0, BLACK, 50.0},
        {1.0, WHITE, 59.1026},
        {1.0, BLACK, 40.8974},
        {-1.0, BLACK, 59.1026},
        {-4.0, WHITE, 18.6513},
        // Held within ±10 pawns.
        {50.0, WHITE, 97.5447},
        {10.0, WHITE, 97.5447},
        {Mate{true, 3}, WHITE, 100.0},
        {Mate{true, 3}, BLACK, 0.0},
        {Mate{false, 0}, BLACK, 100.0},
        {Mate{false, 2}, WHITE, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(evaluation_text(c.evaluation) + (c.side == WHITE ? " for White" : " for Black"));
        // ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(coach::winning_chance(c.evaluation, c.side));
        EXPECT_NEAR(*coach::winning_chance(c.evaluation, c.side), c.expected, 1e-3);
    }
    // A default Evaluation holds neither pawns nor a mate, and gives no chance at all instead of
    // an even 50.
    EXPECT_FALSE(coach::winning_chance(Evaluation{}, WHITE));
}

TEST(Judge, VerdictTable) {
    struct Case {
        const char* what;
        // Both are from White's side, so a rise from 0.0 to 1.2 is a loss when the mover is Black.
        Evaluation before, after;
        chess::Color mover;
        // Set, it settles the verdict before the score is looked at: 0.3 to -0.5 is still BEST.
        bool best;
        Verdict expected;
    } cases[] = {
        {"engine's own choice", 0.3, 0.3, WHITE, true, Verdict::BEST},
        {"engine's choice though the score fell", 0.3, -0.5, WHITE, true, Verdict::BEST},
        {"lost 0.9 points", 0.3, 0.2, WHITE, false, Verdict::GOOD},
        {"lost 4.5 points", 1.0, 0.5, WHITE, false, Verdict::GOOD},
        {"gained", -0.3, 0.6, WHITE, false, Verdict::GOOD},
        {"lost 5.5 points", 0.0, -0.6, WHITE, false, Verdict::INACCURACY},
        {"lost 8.2 points", 0.0, -0.9, WHITE, false, Verdict::INACCURACY},
        {"lost 10.9 points", 0.0, -1.2, WHITE, false, Verdict::MISTAKE},
        {"lost 19.5 points", 0.2, -2.0, WHITE, false, Verdict::MISTAKE},
        {"lost 13.7 points from far ahead", 8.0, 4.0, WHITE, false, Verdict::MISTAKE},
        {"lost 25.1 points", 0.0, -3.0, WHITE, false, Verdict::BLUNDER},
        {"lost 31.3 points", 0.0, -4.0, WHITE, false, Verdict::BLUNDER},
        // Black's side: the signs flip.
        {"Black lost 0.9 points", -0.3, -0.2, BLACK, false, Verdict::GOOD},
        {"Black gained", 0.3, -0.6, BLACK, false, Verdict::GOOD},
        {"Black lost 5.5 points", 0.0, 0.6, BLACK, false, Verdict::INACCURACY},
        {"Black lost 10.9 points", 0.0, 1.2, BLACK, false, Verdict::MISTAKE},
        {"Black lost 25.1 points", 0.0, 3.0, BLACK, false, Verdict::BLUNDER},
        {"Black's own choice", 0.0, 3.0, BLACK, true, Verdict::BEST},
        // Mates.
        {"White's mate gone", Mate{true, 3}, 5.0, WHITE, false, Verdict::MISSED_MATE},
        {"Black's mate gone", Mate{false, 2}, -3.0, BLACK, false, Verdict::MISSED_MATE},
        {"White's mate turned into Black's", Mate{true, 2}, Mate{false, 1}, WHITE, false,
         Verdict::ALLOWS_MATE},
        {"White lets Black mate", 0.5, Mate{false, 2}, WHITE, false, Verdict::ALLOWS_MATE},
        {"Black lets White mate", 0.0, Mate{true, 1}, BLACK, false, Verdict::ALLOWS_MATE},
        {"White mated either way", Mate{false, 3}, Mate{false, 1}, WHITE, false, Verdict::GOOD},
        {"a longer mate is still a mate", Mate{true, 3}, Mate{true, 5}, WHITE, false, Verdict::GOOD},
        {"Black's longer mate", Mate{false, 1}, Mate{false, 4}, BLACK, false, Verdict::GOOD},
        {"mate delivered", Mate{true, 1}, Mate{true, 0}, WHITE, true, Verdict::BEST},
        {"a mate found from an even game", 0.0, Mate{false, 4}, BLACK, false, Verdict::GOOD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<coach::Judgement> j = coach::judge(c.before, c.after, c.mover, c.best);
        ASSERT_TRUE(j);
        // Labels are compared so that a failure prints readable text. Each verdict has its own
        // label, so equal labels mean equal verdicts.
        EXPECT_EQ(coach::verdict_label(j->verdict), coach::verdict_label(c.expected));
        // Holds for the rows where the mover gained too, such as -0.3 to 0.6 for White.
        EXPECT_GE(j->drop, 0.0);
    }
}

TEST(Judge, NeedsBothEvaluations) {
    EXPECT_FALSE(coach::judge(Evaluation{}, 0.5, WHITE, false));
    // Being the engine's choice does not make up for a missing evaluation.
    EXPECT_FALSE(coach::judge(0.5, Evaluation{}, BLACK, true));
}

TEST(Judge, TheDropIsTheWinningChanceLost) {
    // White goes from 50 to 36.5328. The next line is its mirror for Black and must give the same
    // drop.
    EXPECT_NEAR(coach::judge(0.0, -1.5, WHITE, false)->drop, 13.4672, 1e-3);
    EXPECT_NEAR(coach::judge(0.0, 1.5, BLACK, false)->drop, 13.4672, 1e-3);
    // Being mated is a chance of 0, so the whole 59.1026 of a one-pawn lead is lost.
    EXPECT_NEAR(coach::judge(1.0, Mate{false, 2}, WHITE, false)->drop, 59.1026, 1e-3);
    // White gains about 18.2 points here; a gain is held at 0 and not given as a negative drop.
    EXPECT_EQ(coach::judge(-1.0, 1.0, WHITE, false)->drop, 0.0);
}

TEST(Verdicts, LabelsAndErrors) {
    struct Case {
        Verdict verdict;
        const char* label;
        bool error;
    } cases[] = {
        {Verdict::BEST, "Meilleur coup", false},
        {Verdict::GOOD, "Bon coup", false},
        {Verdict::INACCURACY, "Imprécision", true},
        {Verdict::MISTAKE, "Erreur", true},
        {Verdict::BLUNDER, "Gaffe", true},
        {Verdict::MISSED_MATE, "Mat manqué", true},
        {Verdict::ALLOWS_MATE, "Vous laissez un mat", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(coach::verdict_label(c.verdict), c.label);
        // There is no SCOPED_TRACE in this loop, so the label tells which row failed.
        EXPECT_EQ(coach::is_error(c.verdict), c.error) << c.label;
    }
}

// "!" only for the engine's choice when its second-best move loses ONLY_MOVE_GAP (10 points of
// winning chance) or more, and never for a recapture; the error marks whatever the second move.
TEST(Verdicts, MarksAndNags) {
    // As the second move's evaluation it withholds the "!", but an error is marked all the same.
    const Evaluation unknown;
    struct Case {
        const char* what;
        // second is what the position is worth after the second-best move, from White's side like
        // the others. For Black, -0.3 against 1.0 is 52.8 against 40.9, a gap of 11.9.
        Evaluation before, after, second;
        chess::Color mover;
        // recapture takes away only the "!": the row that loses 10.9 points keeps its "?" with it
        // set.
        bool best, recapture;
        const char* mark;
        int nag;
    } cases[] = {
        {"best, the second loses 11.9", 0.3, 0.3, -1.0, WHITE, true, false, "!", 1},
        {"best, the second loses 11.0", 0.3, 0.3, -0.9, WHITE, true, false, "!", 1},
        {"best, the second loses 10.4", 0.0, 0.0, -1.15, WHITE, true, false, "!", 1},
        {"best, the second loses 9.5", 0.0, 0.0, -1.05, WHITE, true, false, "", 0},
        {"best, the second close", 0.3, 0.3, 0.1, WHITE, true, false, "", 0},
        {"best, the second as good", 0.3, 0.3, 0.3, WHITE, true, false, "", 0},
        {"best, the second not known", 0.3, 0.3, unknown, WHITE, true, false, "", 0},
        {"a recapture, best with a gap", 0.3, 0.3, -3.0, WHITE, true, true, "", 0},
        {"Black's best, the second loses 11.9", -0.3, -0.3, 1.0, BLACK, true, false, "!", 1},
        {"Black's best, the second close", -0.3, -0.3, -0.1, BLACK, true, false, "", 0},
        {"the only defence", -1.0, -1.0, -4.0, WHITE, true, false, "!", 1},
        {"still winning after the second (7.5)", 3.0, 3.0, 2.0, WHITE, true, false, "", 0},
        {"the only mate, the second +3", Mate{true, 2}, Mate{true, 1}, 3.0, WHITE, true, false, "!", 1},
        {"a mate, the second mates too", Mate{true, 2}, Mate{true, 1}, Mate{true, 4}, WHITE, true, false, "",
         0},
        {"mated whatever is played", Mate{false, 3}, Mate{false, 2}, Mate{false, 1}, WHITE, true, false, "",
         0},
        {"the only move that escapes mate", 0.0, 0.0, Mate{false, 2}, WHITE, true, false, "!", 1},
        {"not the engine's choice, a gap all the same", 0.3, 0.2, -1.0, WHITE, false, false, "", 0},
        // The errors keep their marks, whatever the second move and the recapture.
        {"lost 5.5 points", 0.0, -0.6, -1.0, WHITE, false, false, "?!", 6},
        {"lost 10.9 points", 0.0, -1.2, unknown, WHITE, false, true, "?", 2},
        {"lost 25.1 points", 0.0, -3.0, -1.0, WHITE, false, false, "??", 4},
        {"Black lost 10.9 points", 0.0, 1.2, 3.0, BLACK, false, false, "?", 2},
        {"White's mate gone", Mate{true, 3}, 5.0, 4.0, WHITE, false, false, "?", 2},
        {"White lets Black mate", 0.5, Mate{false, 2}, unknown, WHITE, false, true, "??", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<coach::Judgement> j =
            coach::judge(c.before, c.after, c.mover, c.best, c.second, c.recapture);
        ASSERT_TRUE(j);
        // The flag has no column of its own: it must be set in exactly the rows marked "!". The
        // string_view makes this compare the text; two plain char pointers would compare
        // addresses.
        EXPECT_EQ(j->only_move, std::string_view(c.mark) == "!");
        EXPECT_EQ(coach::judgement_mark(*j), c.mark);
        EXPECT_EQ(coach::judgement_nag(*j), c.nag);
    }
}

// Drops are averaged before the curve is applied, and the curve is steep at first: an average of
// 10 already brings the accuracy down to about 63.6.
TEST(Accuracy, FromTheAverageDrop) {
    // With no moves there is no average, so the result is empty and not a perfect 100.
    EXPECT_FALSE(coach::accuracy({}));
    EXPECT_NEAR(*coach::accuracy({0, 0}), 100.0, 1e-3);
    EXPECT_NEAR(*coach::accuracy({10}), 63.5826, 1e-3);
    EXPECT_NEAR(*coach::accuracy({0, 6}), 87.3672, 1e-3);  // average 3
    EXPECT_NEAR(*coach::accuracy({50}), 8.5303, 1e-3);
    EXPECT_EQ(*coach::accuracy({100, 100}), 0.0);  // held at 0
}
