// What a press, a drag and a release do on the play screen.
#include <algorithm>

#include "shell/app.hpp"
#include "shell/coach_play.hpp"
#include "shell/engine_play.hpp"
#include "shell/free_play.hpp"
#include "shell/lesson_play.hpp"
#include "shell/review.hpp"
#include "shell/screens/lesson_intro.hpp"
#include "shell/screens/play_history.hpp"
#include "shell/screens/play_promotion.hpp"
#include "shell/screens/play_screen.hpp"
#include "shell/screens/play_sidebar.hpp"

namespace shell {

namespace {


// Leaving the game: the engine's work for it is dropped and the menu shown.
void back_to_menu(App& app) {
    PlaySession& p = app.state.play;
    drop_engine_requests(app);
    go_home(app);
    p.selected_square.reset();
    p.legal_moves_for_selected.clear();
    p.last_move.reset();
    p.evaluation = 0.0;
    p.best_move.reset();
    p.hint_mode = false;
    p.message.clear();
    p.success = false;
    app.caches.clear_texts();
}

// Acts on the control `action`. False when the press goes on to the board.
bool press_control(App& app, Action action) {
    LoopState& s = app.state;
    switch (action) {
        case Action::MENU:
            back_to_menu(app);
            return true;
        case Action::HINT:
            s.play.hint_mode = !s.play.hint_mode;
            return true;
        case Action::RULES:
            open_screen(app, STATE_RULES);
            return true;
        case Action::SETTINGS:
            open_screen(app, STATE_SETTINGS);
            s.settings_screen.is_setup_mode = false;
            return true;
        case Action::RESET:
            reset_opening_lesson(app);
            return true;
        case Action::UNDO:
            // A free game takes back the player's move; a lesson goes back one step, or lets the
            // press reach the board at its first step.
            if (play_mode(app) == STATE_FREE) {
                take_back_free_move(app);
                return true;
            }
            return undo_opening_step(app);
        case Action::REVIEW_GAME:
            open_review(app, coach_record(app), 0);
            return true;
        case Action::NEW_FREE_GAME:
            start_new_free_game(app);
            return true;
        default:
            return false;
    }
}

std::optional<chess::Move> selected_move_to(const PlaySession& p, chess::Square square) {
    for (chess::Move m : p.legal_moves_for_selected)
        if (m.to() == square) return m;
    return std::nullopt;
}

void end_drag(PlaySession& p) {
    p.drag_armed = false;
    p.dragging = false;
}

// The board takes no move while a move slides or the engine's move is awaited.
bool board_busy(const PlaySession& p) {
    return p.animating_move || p.pending_auto_move || p.engine.awaiting_reply();
}

}  // namespace

void board_click(App& app, chess::Square square) {
    PlaySession& s = app.state.play;
    chess::Position& board = s.game.board;
    if (!s.selected_square) {
        const std::optional<chess::Piece> piece = board.piece_at(square);
        if (!piece || piece->color != board.turn()) return;
        s.selected_square = square;
        s.legal_moves_for_selected.clear();
        for (chess::Move m : board.legal_moves())
            if (m.from() == square) s.legal_moves_for_selected.push_back(m);
        return;
    }
    if (std::optional<chess::Move> move = selected_move_to(s, square)) {
        // A pawn reaching its last rank: the player chooses what it becomes.
        const std::optional<chess::Piece> piece = board.piece_at(move->from());
        const int last_rank = board.turn() == chess::WHITE ? 7 : 0;
        if (piece && piece->type == chess::PAWN && chess::rank_of(move->to()) == last_rank) {
            s.promotion = chess::Move(move->from(), move->to());
            return;
        }
        play_chosen_move(app, *move);
        return;
    }
    s.message = "Coup illégal\u202F!";
    s.selected_square.reset();
    s.legal_moves_for_selected.clear();
}

void play_chosen_move(App& app, chess::Move move) {
    const std::optional<ScreenState> mode = play_mode(app);
    if (mode == STATE_LESSON) {
        lesson_move(app, move);
    } else if (mode == STATE_PRACTICE) {
        practice_move(app, move);
    } else {
        free_move(app, move);
    }
    app.state.play.selected_square.reset();
    app.state.play.legal_moves_for_selected.clear();
}

void play_screen_press(App& app, int mx, int my) {
    PlaySession& p = app.state.play;
    end_drag(p);
    if (p.promotion) return promotion_press(app, mx, my);
    if (intro_card_press(app, mx, my)) return;
    for (const ButtonHit& hit : play_screen_layout(app)) {
        if (contains(hit.rect, mx, my) && hit.action && press_control(app, *hit.action)) return;
    }
    // A move of the history in a free game: the game so far, reviewed from that move.
    if (play_mode(app) == STATE_FREE) {
        if (const std::optional<std::size_t> k = history_move_at(app, mx, my)) {
            open_review(app, coach_record(app), *k + 1);
            return;
        }
    }
    if (board_busy(p) || !app.view) return;
    const std::optional<chess::Square> square = app.view->square_at(mx, my, BOARD_X, app.state.BOARD_Y);
    if (!square) return;
    const bool was_selected = p.selected_square.has_value();
    board_click(app, *square);
    // The press that picks a piece up may carry it away.
    p.drag_armed = !was_selected && p.selected_square.has_value();
}

void play_screen_key(App& app, const SDL_KeyboardEvent& key) {
    if (app.state.play.promotion) promotion_key(app, key.keysym.sym);
}

void play_screen_wheel(App& app, int steps, int mx, int my) {
    if (intro_card_wheel(app, steps)) return;
    if (shows_bar_and_history(app) && contains(history_area(app), mx, my)) return scroll_history(app, steps);
    scroll_message(app, steps);
}

bool play_screen_motion(App& app, int mx, int my) {
    PlaySession& p = app.state.play;
    if (!p.drag_armed || !p.selected_square) return false;
    p.dragging = true;
    p.drag_x = mx;
    p.drag_y = my;
    return true;
}

void play_screen_release(App& app, int mx, int my) {
    PlaySession& p = app.state.play;
    const bool dropped = p.dragging && p.selected_square;
    end_drag(p);
    if (!dropped || !app.view || board_busy(p)) return;
    // Dropped on one of its destinations: the move, as a second click would play it. Anywhere
    // else the piece goes back and stays selected.
    const std::optional<chess::Square> square = app.view->square_at(mx, my, BOARD_X, app.state.BOARD_Y);
    if (square && selected_move_to(p, *square)) board_click(app, *square);
}

}  // namespace shell
