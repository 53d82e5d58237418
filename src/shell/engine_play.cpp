#include "shell/engine_play.hpp"

#include "chess/french.hpp"
#include "shell/app.hpp"
#include "shell/coach_play.hpp"
#include "shell/free_play.hpp"
#include "shell/line_alternatives.hpp"
#include "shell/review.hpp"

namespace shell {

namespace {

using Reply = EngineWaits::Reply;

// The engine's move comes in: it slides now, or after the move that is sliding.
void play_reply(PlaySession& p, chess::Move move) {
    if (p.animating()) {
        p.pending_auto_move = move.uci();
    } else {
        play_sliding(p, move);
    }
}

// `before` is the position the move is played from: the messages name the move in French notation
// with its number ("L'IA a joué 3...e6").
void apply_reply(App& app, Reply kind, const chess::Position& before, const std::optional<chess::Move>& move) {
    PlaySession& p = app.state.play;
    if (kind == Reply::NONE || !move) return;
    play_reply(p, *move);
    if (kind == Reply::FREE_MOVE) p.message = "L'IA a joué " + chess::numbered_french(before, *move);
    if (kind == Reply::RESUMED) p.message = "Partie reprise\u202F! L'IA joue " + chess::numbered_french(before, *move);
}

// The play session's own requests (the reply, the evaluation and best move, an opening line's
// alternative) are dropped, and their searches stopped.
void cancel_play_channels(App& app) {
    app.channels.play.cancel();
    app.channels.alternative.cancel();
}

// Asks for the evaluation and the best move of the position on the board.
void ask_analysis(App& app) {
    PlaySession& p = app.state.play;
    cancel_play_channels(app);
    p.engine.evaluation_id = app.channels.play.ask(engine::Ask::EVALUATION, p.game.board);
    p.engine.best_move_id = app.channels.play.ask(engine::Ask::BEST_MOVE, p.game.board);
    p.engine.analysed = p.game.board;
}

// No reply and no move to come, and no other move of a line being judged (asking for the analysis
// drops what was asked before).
bool settled(const PlaySession& p) {
    return !p.engine.awaiting_reply() && !p.pending_auto_move && !p.engine.alternative;
}

}  // namespace

bool same_position(const chess::Position& a, const chess::Position& b) {
    return a.key() == b.key() && a.move_stack() == b.move_stack() && a.fen() == b.fen();
}

bool ask_reply(App& app, Reply kind) {
    PlaySession& p = app.state.play;
    if (!app.engine) return false;
    cancel_play_channels(app);
    p.engine = EngineWaits{};
    p.engine.reply = kind;
    p.engine.reply_id = app.channels.play.ask(engine::Ask::BEST_MOVE, p.game.board, engine::Priority::URGENT);
    return true;
}

void drop_engine_requests(App& app) {
    cancel_play_channels(app);
    app.state.play.engine = EngineWaits{};
}

bool apply_engine_answer(App& app, const engine::EngineAnswer& answer) {
    PlaySession& p = app.state.play;
    if (answer.id == 0 || !same_position(answer.position, p.game.board)) return false;
    if (p.engine.awaiting_reply() && answer.id == p.engine.reply_id) {
        const Reply kind = p.engine.reply;
        p.engine.reply = Reply::NONE;
        p.engine.reply_id = 0;
        apply_reply(app, kind, answer.position, answer.move);
        return true;
    }
    if (answer.id == p.engine.evaluation_id) {
        p.evaluation = answer.evaluation;
        p.engine.evaluation_id = 0;
        coach_note_analysis(app, answer);
        return true;
    }
    if (answer.id == p.engine.best_move_id) {
        p.best_move = answer.move;
        p.engine.best_move_id = 0;
        return true;
    }
    return false;
}

bool update_engine(App& app) {
    if (!app.engine) return false;
    bool changed = false;
    // Each channel's answers go to the one consumer that asked on it.
    for (const engine::EngineAnswer& answer : app.channels.play.take())
        changed |= apply_engine_answer(app, answer);
    for (const engine::EngineAnswer& answer : app.channels.alternative.take())
        changed |= take_alternative_answer(app, answer);
    for (const engine::EngineAnswer& answer : app.channels.coach.take())
        changed |= apply_coach_answer(app, answer);
    for (const engine::EngineAnswer& answer : app.channels.review.take())
        changed |= apply_review_answer(app, answer);
    PlaySession& p = app.state.play;
    if (play_mode(app) && settled(p) &&
        !(p.engine.analysed && same_position(*p.engine.analysed, p.game.board))) {
        ask_analysis(app);
    }
    return changed;
}

}  // namespace shell
