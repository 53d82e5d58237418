/*
 * Rebuilds the positions of a recorded game and turns the engine's evaluations into verdicts,
 * counts and an accuracy figure. The replayed positions feed the review of the player's moves, and
 * the summary is computed from that review. Entry i of the note vectors belongs to the position
 * after i moves, so move `ply` lies between entries `ply` and `ply + 1`. The readers check bounds
 * themselves and treat a missing entry as unknown, so they also work on a record whose notes have
 * not been fitted.
 */
#include "coach/game_record.hpp"

#include <charconv>
#include <cmath>

#include "coach/reason.hpp"

namespace coach {

void GameRecord::fit_notes() {
    // Three moves give four entries. Only the length is adjusted: entries that remain keep their
    // index and content, even if the move leading to them has been replaced.
    evaluations.resize(moves.size() + 1);
    best_moves.resize(moves.size() + 1);
    second_evaluations.resize(moves.size() + 1);
}

std::vector<chess::Position> replay(const GameRecord& game) {
    std::vector<chess::Position> positions;
    std::optional<chess::Position> pos = chess::Position::try_from_fen(game.start_fen);
    if (!pos) return positions;
    positions.push_back(*pos);
    for (chess::Move m : game.moves) {
        if (!pos->push(m)) break;
        // Each copy carries its own move stack, which is_recapture needs to look at the move
        // before.
        positions.push_back(*pos);
    }
    return positions;
}

std::optional<Evaluation> final_evaluation(const chess::Position& position) {
    const std::optional<chess::Outcome> outcome = position.outcome();
    if (!outcome) return std::nullopt;
    // An outcome without a winner is a draw and must be handled before `winner` is dereferenced.
    if (!outcome->winner) return Evaluation(0.0);
    return Evaluation(Mate{*outcome->winner == chess::WHITE, 0});
}

bool is_recapture(const chess::Position& position, chess::Move move) {
    const std::optional<chess::Move> last = position.peek();
    if (!last || move.to() != last->to()) return false;
    // Steps back on a copy, because the board after the last move no longer shows whether its
    // target square was occupied. After e4xd5, the earlier board has a piece on d5, so a reply on
    // d5 is a recapture.
    chess::Position earlier = position;
    earlier.pop();
    // It took: a piece stood on the square, or a pawn went there en passant.
    const std::optional<chess::Piece> taker = earlier.piece_at(last->from());
    return earlier.piece_at(last->to()).has_value() ||
           (earlier.ep_square() == last->to() && taker && taker->type == chess::PAWN);
}

bool wants_two_best(const GameRecord& game, const chess::Position& before, size_t ply) {
    if (ply >= game.moves.size() || before.turn() != game.player) return false;
    if (ply < game.second_evaluations.size() &&
        !std::holds_alternative<std::monostate>(game.second_evaluations[ply]))
        return false;
    const chess::Move played = game.moves[ply];
    if (is_recapture(before, played)) return false;
    const std::optional<chess::Move> best =
        ply < game.best_moves.size() ? game.best_moves[ply] : std::nullopt;
    // An unknown best move counts as a yes, since it may turn out to be the move played.
    return !best || *best == played;
}

std::vector<std::optional<MoveReview>> review_moves(const GameRecord& game) {
    std::vector<std::optional<MoveReview>> reviews(game.moves.size());
    const std::vector<chess::Position> positions = replay(game);
    // Written as `ply + 1 <` because `positions` may be empty, where size() - 1 would wrap around.
    // When the replay is cut short, the moves from there on keep an empty review.
    for (size_t ply = 0; ply + 1 < positions.size(); ++ply) {
        const chess::Position& before = positions[ply];
        if (before.turn() != game.player) continue;
        const Evaluation none;
        const Evaluation& eval_before = ply < game.evaluations.size() ? game.evaluations[ply] : none;
        const Evaluation& eval_after = ply + 1 < game.evaluations.size() ? game.evaluations[ply + 1] : none;
        const std::optional<chess::Move> best =
            ply < game.best_moves.size() ? game.best_moves[ply] : std::nullopt;
        const Evaluation& second = ply < game.second_evaluations.size() ? game.second_evaluations[ply] : none;
        const chess::Move played = game.moves[ply];
        // An unknown `best` compares unequal to `played`, so the move is then not passed as the
        // engine's choice.
        const std::optional<Judgement> j =
            judge(eval_before, eval_after, game.player, best == played, second, is_recapture(before, played));
        if (!j) continue;
        MoveReview review{*j, ""};
        if (is_error(j->verdict)) review.reason = reason(before, played, best);
        reviews[ply] = std::move(review);
    }
    return reviews;
}

Summary summarise(const std::vector<std::optional<MoveReview>>& reviews) {
    Summary summary;
    std::vector<double> drops;
    for (const std::optional<MoveReview>& r : reviews) {
        if (!r) continue;
        for (size_t i = 0; i < std::size(ALL_VERDICTS); ++i)
            if (ALL_VERDICTS[i] == r->judgement.verdict) ++summary.counts[i];
        // Only judged moves add a drop, so `judged` and the accuracy leave out the opponent's
        // moves and those without a verdict.
        drops.push_back(r->judgement.drop);
    }
    summary.judged = int(drops.size());
    summary.accuracy = accuracy(drops);
    return summary;
}

std::optional<Evaluation> parse_evaluation_text(std::string_view text) {
    // Empty text is a successful read of an unknown evaluation, distinct from the nullopt given
    // for unreadable text.
    if (text.empty()) return Evaluation();
    if (text[0] == 'M') {
        std::string_view rest = text.substr(1);
        const bool black = !rest.empty() && rest[0] == '-';
        if (black) rest.remove_prefix(1);
        int moves = 0;
        const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), moves);
        // The sign was removed above, so "M-2" reads 2 for Black, while "M--2" still yields a
        // negative number and is refused. Comparing `end` rejects trailing characters, as in
        // "M3x".
        if (ec != std::errc() || end != rest.data() + rest.size() || rest.empty() || moves < 0)
            return std::nullopt;
        return Evaluation(Mate{!black, moves});
    }
    double pawns = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), pawns);
    // from_chars also accepts "inf" and "nan", hence the finiteness test.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(pawns)) return std::nullopt;
    return Evaluation(pawns);
}

std::string result_text(const chess::Position& position) {
    const std::optional<chess::Outcome> outcome = position.outcome();
    if (!outcome) return "*";
    if (!outcome->winner) return "1/2-1/2";
    return *outcome->winner == chess::WHITE ? "1-0" : "0-1";
}

}  // namespace coach
