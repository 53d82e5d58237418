/*
 * Puts evaluations on one scale, a winning chance from 0 to 100 for a given side, and judges a
 * move by how much of it the mover loses. The verdict decides the label and, with the only-move
 * flag, the mark, from which the NAG follows. Accuracy is computed from the same drops over many
 * moves.
 */
#include "coach/verdict.hpp"

#include <algorithm>
#include <cmath>

namespace coach {

namespace {

constexpr double CURVE = 0.00368208;
constexpr double CENTIPAWN_BOUND = 1000;

// The mate in `evaluation`, told from `side`: +1 when `side` mates, −1 when it is mated, 0 for none.
int mate_for(const Evaluation& evaluation, chess::Color side) {
    const Mate* mate = std::get_if<Mate>(&evaluation);
    if (!mate) return 0;
    // White mating, asked for Black, gives −1.
    return mate->white_mates == (side == chess::WHITE) ? 1 : -1;
}

}  // namespace

std::optional<double> winning_chance(const Evaluation& evaluation, chess::Color side) {
    if (const int mate = mate_for(evaluation, side)) return mate > 0 ? 100.0 : 0.0;
    const double* pawns = std::get_if<double>(&evaluation);
    if (!pawns || !std::isfinite(*pawns)) return std::nullopt;
    // Beyond 10 pawns the chance stops growing, at about 97.5, so only a mate reaches 0 or 100.
    const double white_cp = std::clamp(*pawns * 100, -CENTIPAWN_BOUND, CENTIPAWN_BOUND);
    const double cp = side == chess::WHITE ? white_cp : -white_cp;
    // An even position gives 50; one pawn up for White gives about 59.1 for White and 40.9 for
    // Black.
    return 50 + 50 * (2 / (1 + std::exp(-CURVE * cp)) - 1);
}

std::optional<Judgement> judge(const Evaluation& before, const Evaluation& after, chess::Color mover,
                               bool is_best, const Evaluation& second, bool recapture) {
    const std::optional<double> chance_before = winning_chance(before, mover);
    const std::optional<double> chance_after = winning_chance(after, mover);
    if (!chance_before || !chance_after) return std::nullopt;
    Judgement j;
    j.drop = std::max(0.0, *chance_before - *chance_after);
    if (is_best) {
        j.verdict = Verdict::BEST;
        const std::optional<double> chance_second = winning_chance(second, mover);
        // An unknown second-best evaluation leaves the flag false.
        j.only_move = !recapture && chance_second && *chance_before - *chance_second >= ONLY_MOVE_GAP;
    } else if (mate_for(after, mover) < 0 && mate_for(before, mover) >= 0) {
        // Mates are tested before the drop is graded. A mover who was already being mated does not
        // get this verdict, and one who had a mate and is now mated gets it rather than
        // MISSED_MATE.
        j.verdict = Verdict::ALLOWS_MATE;
    } else if (mate_for(before, mover) > 0 && mate_for(after, mover) <= 0) {
        // Going from a mate to 10 pawns up drops only about 2.5, which would otherwise pass as
        // GOOD.
        j.verdict = Verdict::MISSED_MATE;
    } else if (j.drop < 5) {
        j.verdict = Verdict::GOOD;
    } else if (j.drop < 10) {
        // A drop of exactly 5 lands here, and exactly 10 is already a MISTAKE.
        j.verdict = Verdict::INACCURACY;
    } else if (j.drop < 20) {
        j.verdict = Verdict::MISTAKE;
    } else {
        j.verdict = Verdict::BLUNDER;
    }
    return j;
}

std::string_view verdict_label(Verdict verdict) {
    switch (verdict) {
        case Verdict::BEST:
            return "Meilleur coup";
        case Verdict::GOOD:
            return "Bon coup";
        case Verdict::INACCURACY:
            return "Imprécision";
        case Verdict::MISTAKE:
            return "Erreur";
        case Verdict::BLUNDER:
            return "Gaffe";
        case Verdict::MISSED_MATE:
            return "Mat manqué";
        case Verdict::ALLOWS_MATE:
            return "Vous laissez un mat";
    }
    return "";
}

std::string_view judgement_mark(const Judgement& judgement) {
    switch (judgement.verdict) {
        case Verdict::BEST:
            return judgement.only_move ? "!" : "";
        case Verdict::GOOD:
            return "";
        case Verdict::INACCURACY:
            return "?!";
        case Verdict::MISTAKE:
        case Verdict::MISSED_MATE:
            return "?";
        case Verdict::BLUNDER:
        case Verdict::ALLOWS_MATE:
            return "??";
    }
    return "";
}

int judgement_nag(const Judgement& judgement) {
    // Going through the mark keeps the two in step; 0 means none, and write_pgn then writes no
    // NAG.
    const std::string_view mark = judgement_mark(judgement);
    if (mark == "!") return 1;
    if (mark == "?") return 2;
    if (mark == "??") return 4;
    if (mark == "?!") return 6;
    return 0;
}

bool is_error(Verdict verdict) {
    return verdict != Verdict::BEST && verdict != Verdict::GOOD;
}

std::optional<double> accuracy(const std::vector<double>& drops) {
    if (drops.empty()) return std::nullopt;
    double sum = 0;
    for (double d : drops) sum += std::max(0.0, d);
    const double average = sum / double(drops.size());
    // No loss at all gives 99.9999, an average drop of 10 about 63.6; large averages would fall
    // below zero without the clamp.
    return std::clamp(103.1668 * std::exp(-0.04354 * average) - 3.1669, 0.0, 100.0);
}

}  // namespace coach
