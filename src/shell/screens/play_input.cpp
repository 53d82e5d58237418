// What a press, a drag and a release do on the play screen.
#include <algorithm>

#include "shell/app.hpp"
#include "shell/free_play.hpp"
#include "shell/lesson_play.hpp"
#include "shell/screens/play_screen.hpp"

namespace shell {

namespace {

constexpr int BOARD_X = 10;

void back_to_menu(App& app) {
    LoopState& s = app.state;
    s.current_state = STATE_MENU;
    s.selected_square.reset();
    s.legal_moves_for_selected.clear();
    s.last_move.reset();
    s.evaluation = 0.0;
    s.best_move.reset();
    s.hint_mode = false;
    s.message.clear();
    s.success = false;
    s.last_message.reset();
    s.text_surf_cache.clear();
}

// Acts on the control `action`. False when the press goes on to the board.
bool press_control(App& app, const std::string& action) {
    LoopState& s = app.state;
    if (action == "menu") {
        back_to_menu(app);
    } else if (action == "hint") {
        s.hint_mode = !s.hint_mode;
    } else if (action == "rules") {
        s.current_state = STATE_RULES;
        s.rules_scroll = 0;
    } else if (action == "settings") {
        s.current_state = STATE_SETTINGS;
        s.is_setup_mode = false;
    } else if (action == "reset") {
        reset_opening_lesson(app);
    } else if (action == "undo") {
        return undo_opening_step(app);
    } else {
        return false;
    }
    return true;
}

std::optional<chess::Move> selected_move_to(const LoopState& s, chess::Square square) {
    for (chess::Move m : s.legal_moves_for_selected)
        if (m.to() == square) return m;
    return std::nullopt;
}

void end_drag(LoopState& s) {
    s.drag_armed = false;
    s.dragging = false;
}

}  // namespace

void board_click(App& app, chess::Square square) {
    LoopState& s = app.state;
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
        // A pawn reaching the last rank always becomes a queen.
        const std::optional<chess::Piece> piece = board.piece_at(move->from());
        const int last_rank = board.turn() == chess::WHITE ? 7 : 0;
        if (piece && piece->type == chess::PAWN && chess::rank_of(move->to()) == last_rank)
            *move = move->with_promotion(chess::QUEEN);
        if (s.current_state == STATE_LESSON) {
            lesson_move(app, *move);
        } else if (s.current_state == STATE_PRACTICE) {
            practice_move(app, *move);
        } else {
            free_move(app, *move);
        }
        refresh_analysis(app);
    } else {
        s.message = "Coup illégal !";
    }
    s.selected_square.reset();
    s.legal_moves_for_selected.clear();
}

void play_screen_press(App& app, int mx, int my) {
    LoopState& s = app.state;
    end_drag(s);
    for (const ButtonHit& hit : play_screen_layout(app)) {
        if (contains(hit.rect, mx, my) && press_control(app, hit.action.value_or(""))) return;
    }
    if (s.animating_move || !app.view) return;
    const std::optional<chess::Square> square = app.view->square_at(mx, my, BOARD_X, s.BOARD_Y);
    if (!square) return;
    const bool was_selected = s.selected_square.has_value();
    board_click(app, *square);
    // The press that picks a piece up may carry it away.
    s.drag_armed = !was_selected && s.selected_square.has_value();
}

void play_screen_motion(App& app, int mx, int my) {
    LoopState& s = app.state;
    if (!s.drag_armed || !s.selected_square) return;
    s.dragging = true;
    s.drag_x = mx;
    s.drag_y = my;
}

void play_screen_release(App& app, int mx, int my) {
    LoopState& s = app.state;
    const bool dropped = s.dragging && s.selected_square;
    end_drag(s);
    if (!dropped || !app.view || s.animating_move) return;
    // Dropped on one of its destinations: the move, as a second click would play it. Anywhere
    // else the piece goes back and stays selected.
    const std::optional<chess::Square> square = app.view->square_at(mx, my, BOARD_X, s.BOARD_Y);
    if (square && selected_move_to(s, *square)) board_click(app, *square);
}

}  // namespace shell
