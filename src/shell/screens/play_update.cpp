// What moves with time on the play screen: the slide of the last move with the automatic move
// that follows it, the blink of a solved move, and the rating of a finished free game. Runs while
// the play screen is on top, so a slide or a blink waits while another screen is shown.
#include "shell/app.hpp"
#include "shell/free_play.hpp"
#include "shell/lesson_play.hpp"
#include "shell/screens/play_screen.hpp"

namespace shell {

namespace {

constexpr double BLINK_FRAMES = 60;
// The slide and the blink are told in frames of 1/60 s, whatever the real frame rate.
constexpr double FRAMES_PER_SECOND = 60;

bool blinks_after_success(const App& app) {
    const PlaySession& p = app.state.play;
    if (!p.success) return false;
    const std::optional<ScreenState> mode = play_mode(app);
    return mode == STATE_PRACTICE || (mode == STATE_LESSON && randomised_lesson(p));
}

// The slide has reached its square: a blink may start, and a pending automatic move slides next.
void end_slide(App& app) {
    PlaySession& p = app.state.play;
    p.anim_progress = 1.0;
    if (blinks_after_success(app)) {
        p.blink_timer = BLINK_FRAMES;
        p.blink_square = p.animating_move->to();
    }
    p.animating_move.reset();
    if (!p.pending_auto_move) return;
    // A reply that is not legal here (a faulty lesson file) is dropped and the lesson goes on.
    const std::optional<chess::Move> reply = p.game.board.parse_uci(*p.pending_auto_move);
    p.pending_auto_move.reset();
    if (reply) play_sliding(p, *reply);
}

}  // namespace

bool play_screen_animating(const App& app) {
    const PlaySession& p = app.state.play;
    return p.animating() || p.blink_timer > 0;
}

bool update_play_screen(App& app, double dt) {
    PlaySession& p = app.state.play;
    bool changed = false;
    // The board is seen from the player's side.
    if (app.view && app.view->bottom != p.player) {
        app.view->set_bottom(p.player);
        changed = true;
    }
    if (p.game.board.move_stack().size() != p.history_moves_seen) {
        p.history_moves_seen = p.game.board.move_stack().size();
        p.history_scroll = 0;
    }
    const double frames = dt * FRAMES_PER_SECOND;
    if (p.blink_timer > 0) {
        p.blink_timer -= frames;
        changed = true;
        if (p.blink_timer <= 0) {
            p.blink_timer = 0;
            end_blink(app);
        }
    }
    if (p.animating()) {
        p.anim_progress += p.anim_speed * frames;
        changed = true;
        if (p.anim_progress >= 1.0) end_slide(app);
    }
    if (play_mode(app) == STATE_FREE && p.game.board.is_game_over() && !p.game_over_processed) {
        game_over_rating(app);
        changed = true;
    }
    return changed;
}

}  // namespace shell
