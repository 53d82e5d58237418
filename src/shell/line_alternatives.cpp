/*
 * Judges a refused move in an opening line by having the engine evaluate two positions, one after
 * the player's move and one after the line's. Asking stores both request ids, the moves and the
 * board in the play session. Answers then come in one at a time, in either order, and the second
 * one triggers the verdict. That verdict either tells the player the move is good too or passes it
 * to the ordinary refusal, and it is dropped if the lesson no longer stands where the move was
 * played.
 */
#include "shell/line_alternatives.hpp"

#include "chess/french.hpp"
#include "shell/app.hpp"
#include "shell/engine_play.hpp"
#include "shell/lesson_play.hpp"

namespace shell {

namespace {

// A mate outweighs any material; a mate in fewer moves outweighs a longer one.
constexpr double MATE_SCORE = 1000.0;
// Scores compared as equal within this much (the margin itself counts as within).
constexpr double EPSILON = 1e-9;

}  // namespace

// Evaluations are held from White's side, so Black's score is the negation. A mate in 3 for Black
// gives -(1000 - 3) = -997 for White and 997 for Black, while a mate in 5 gives Black only 995.
std::optional<double> score_for(const Evaluation& evaluation, chess::Color side) {
    const double sign = side == chess::WHITE ? 1.0 : -1.0;
    if (const double* pawns = std::get_if<double>(&evaluation)) return sign * *pawns;
    if (const Mate* mate = std::get_if<Mate>(&evaluation)) {
        const double white = (MATE_SCORE - mate->moves) * (mate->white_mates ? 1.0 : -1.0);
        return sign * white;
    }
    return std::nullopt;
}

// With the line at 0.50, a played move at 0.20 still passes and one at 0.19 does not. If either
// evaluation holds no score, the answer is false and the move counts as an ordinary wrong one.
bool is_good_alternative(const Evaluation& played, const Evaluation& line, chess::Color side) {
    const std::optional<double> a = score_for(played, side), b = score_for(line, side);
    return a && b && *a >= *b - ALTERNATIVE_MARGIN - EPSILON;
}

bool ask_alternative(App& app, chess::Move move) {
    PlaySession& p = app.state.play;
    if (!app.engine || app.engine->has_engine() == false || !app.lesson_runner) return false;
    if (!p.current_lesson || !p.current_lesson->opening) return false;
    const chess::Position& board = p.game.board;
    const std::optional<chess::Move> expected = app.lesson_runner->expected_move();
    // The expected move is read again on the current board, so a lesson move that does not fit
    // this position ends the attempt before anything is asked.
    const std::optional<chess::Move> line = expected ? board.parse_uci(expected->uci()) : std::nullopt;
    if (!line || !board.is_legal(move)) return false;

    AlternativeCheck check;
    check.step = app.lesson_runner->step_index();
    check.before = board;
    check.played = move;
    check.line = *line;
    // Both moves are pushed on copies; the game's own board stays at the position the lesson is
    // waiting on.
    chess::Position after_played = board, after_line = board;
    after_played.push(move);
    after_line.push(*line);
    check.played_id =
        app.channels.alternative.ask(engine::Ask::EVALUATION, after_played, ALTERNATIVE_SEARCH_SECONDS);
    check.line_id =
        app.channels.alternative.ask(engine::Ask::EVALUATION, after_line, ALTERNATIVE_SEARCH_SECONDS);
    // This replaces any check still pending, whose late answers then match no stored id.
    p.engine.alternative = std::move(check);
    p.message = chess::numbered_french(board, move) + " n'est pas le coup de la ligne. L'IA l'examine…";
    return true;
}

bool is_alternative_answer(const PlaySession& p, std::uint64_t id) {
    const std::optional<AlternativeCheck>& check = p.engine.alternative;
    // Zero is excluded first because it is the default of both stored ids.
    return id != 0 && check && (id == check->played_id || id == check->line_id);
}

bool take_alternative_answer(App& app, const engine::EngineAnswer& answer) {
    PlaySession& p = app.state.play;
    if (!is_alternative_answer(p, answer.id)) return false;
    AlternativeCheck& check = *p.engine.alternative;
    (answer.id == check.played_id ? check.played_evaluation : check.line_evaluation) = answer.evaluation;
    if (!check.played_evaluation || !check.line_evaluation) return false;

    // The check is moved out before the reset, which destroys the object that `check` refers to.
    // From here the session awaits nothing, even when the verdict is dropped below.
    const AlternativeCheck done = std::move(check);
    p.engine.alternative.reset();
    // The lesson moved on meanwhile (a step taken back, another lesson): the verdict is for nothing.
    if (play_mode(app) != STATE_LESSON || !app.lesson_runner ||
        app.lesson_runner->step_index() != done.step || !same_position(done.before, p.game.board)) {
        return false;
    }
    if (is_good_alternative(*done.played_evaluation, *done.line_evaluation, done.before.turn())) {
        p.message = chess::numbered_french(done.before, done.played) +
                    " est aussi un bon coup, mais cette ligne étudie un autre plan\u202F: cherchez encore.";
    } else {
        refuse_lesson_move(app, done.played);
    }
    return true;
}

}  // namespace shell
