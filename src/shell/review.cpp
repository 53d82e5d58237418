#include "shell/review.hpp"

#include <algorithm>

#include "shell/app.hpp"

namespace shell {

namespace {

// Whether the player's move from position `i` may earn "!" and the engine's two best moves there
// are still to be found.
bool wants_two_best(const ReviewState& r, size_t i) {
    return i + 1 < r.positions.size() && coach::wants_two_best(r.game, r.positions[i], i);
}

// Whether position `i` still wants the engine: its evaluation, and where the player was to move,
// the engine's choice there (the review's better move) and its second-best move when the "!"
// waits on it.
bool wants_analysis(const ReviewState& r, size_t i) {
    // Each position is asked for once: one whose main line names no move is not asked again.
    if (r.tried[i] || r.positions[i].is_game_over()) return false;
    if (std::holds_alternative<std::monostate>(r.game.evaluations[i])) return true;
    return (r.positions[i].turn() == r.game.player && !r.game.best_moves[i]) || wants_two_best(r, i);
}

std::optional<size_t> next_to_analyse(const ReviewState& r) {
    for (size_t i = 0; i < r.positions.size(); ++i)
        if (wants_analysis(r, i)) return i;
    return std::nullopt;
}

bool engine_runs(const App& app) {
    return app.engine && app.engine->has_engine().value_or(true);
}

}  // namespace

void open_review(App& app, coach::GameRecord game, std::optional<std::size_t> ply) {
    ReviewState& r = app.state.review;
    // The analysis of the game reviewed before, if any, is of no use to this one.
    app.channels.review.cancel();
    r = ReviewState{};
    r.positions = coach::replay(game);
    if (r.positions.empty()) r.positions.push_back(chess::Position());
    game.moves.resize(r.positions.size() - 1);
    game.fit_notes();
    for (size_t i = 0; i < r.positions.size(); ++i)
        if (std::optional<Evaluation> final = coach::final_evaluation(r.positions[i]))
            game.evaluations[i] = *final;
    r.game = std::move(game);
    r.tried.assign(r.positions.size(), false);
    r.reviews = coach::review_moves(r.game);
    for (size_t i = 0; i < r.positions.size(); ++i) r.to_analyse += wants_analysis(r, i);
    r.ply = std::min(ply.value_or(r.game.moves.size()), r.game.moves.size());
    open_screen(app, STATE_REVIEW);
}

void close_review(App& app) {
    app.channels.review.cancel();
    app.state.review.asked_id = 0;
    close_screen(app);
}

void review_go_to(App& app, std::size_t ply) {
    app.state.review.ply = std::min(ply, app.state.review.game.moves.size());
}

bool update_review(App& app, double) {
    ReviewState& r = app.state.review;
    if (r.asked_id || !engine_runs(app)) return false;
    const std::optional<size_t> next = next_to_analyse(r);
    if (!next) return false;
    r.asked_index = *next;
    r.tried[*next] = true;
    // One search for the position: on two lines when the "!" of the move played there waits on it.
    const engine::Ask what = wants_two_best(r, *next) ? engine::Ask::TWO_BEST : engine::Ask::EVALUATION;
    r.asked_id = app.channels.review.ask(what, r.positions[*next], engine::Priority::BACKGROUND);
    return false;
}

bool apply_review_answer(App& app, const engine::EngineAnswer& answer) {
    ReviewState& r = app.state.review;
    if (!r.asked_id || answer.id != r.asked_id) return false;
    r.asked_id = 0;
    const size_t i = r.asked_index;
    if (std::holds_alternative<std::monostate>(answer.evaluation)) return false;  // no engine after all
    // As the coach notes a search (see coach_play): one line keeps the second-best move's
    // evaluation known while the best move stays.
    if (answer.ask == engine::Ask::TWO_BEST) {
        r.game.second_evaluations[i] = answer.second;
    } else if (r.game.best_moves[i] != answer.move) {
        r.game.second_evaluations[i] = Evaluation{};
    }
    r.game.evaluations[i] = answer.evaluation;
    r.game.best_moves[i] = answer.move;
    ++r.analysed;
    r.reviews = coach::review_moves(r.game);
    return true;
}

bool review_analysing(const App& app) {
    const ReviewState& r = app.state.review;
    return engine_runs(app) && (r.asked_id || next_to_analyse(r).has_value());
}

std::optional<chess::Move> review_better_move(const ReviewState& r) {
    if (r.ply == 0 || r.ply > r.reviews.size()) return std::nullopt;
    const std::optional<coach::MoveReview>& review = r.reviews[r.ply - 1];
    if (!review || !coach::is_error(review->judgement.verdict)) return std::nullopt;
    const std::optional<chess::Move>& best = r.game.best_moves[r.ply - 1];
    if (!best || *best == r.game.moves[r.ply - 1]) return std::nullopt;
    return best;
}

}  // namespace shell
