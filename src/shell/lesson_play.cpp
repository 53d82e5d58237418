#include "shell/lesson_play.hpp"

#include <algorithm>
#include <iostream>

#include "shell/app.hpp"
#include "shell/free_play.hpp"

namespace shell {

namespace {

constexpr const char* MAT_COULOIR_TITLE = "Le Mat du Couloir";
constexpr const char* FOURCHETTE_TITLE = "La Fourchette de Cavalier";

// The lesson's start position on the board, its description shown, nothing selected or highlighted.
void set_up_lesson(App& app, const LessonData& lesson) {
    LoopState& s = app.state;
    s.current_lesson = lesson;
    s.initial_fen = lesson_text(lesson, "fen");
    s.game = GameLogic(s.initial_fen);
    s.message = lesson_text(lesson, "description");
    s.success = false;
    s.last_move.reset();
    clear_selection(app);
}

// Loads the lesson `name` and sets it up, keeping the state as it is. False, with one error line
// printed and nothing changed, when the lesson cannot be loaded.
bool load_and_set_up(App& app, const std::string& name) {
    const LessonData* lesson = app.lessons ? app.lessons->load_lesson(name) : nullptr;
    if (!lesson) {
        std::cout << "Erreur : impossible de charger la leçon " << name << std::endl;
        return false;
    }
    set_up_lesson(app, *lesson);
    return true;
}

// A new challenge for the running practice piece, on the current holder's board.
void new_challenge(App& app) {
    LoopState& s = app.state;
    if (!app.practice) return;
    PracticeChallenge challenge = app.practice->generate_challenge(s.current_practice_piece);
    s.game.board = challenge.position;
    s.message = std::move(challenge.instruction);
    s.initial_fen = s.game.board.fen();
    s.success = false;
}

// Adds the running lesson to the completed lessons, once.
void record_completion(App& app) {
    if (!app.settings || !app.lessons || !app.lessons->current_filename) return;
    std::vector<std::string> done = app.settings->get_string_list("completed_lessons");
    const std::string& name = *app.lessons->current_filename;
    if (std::find(done.begin(), done.end(), name) != done.end()) return;
    done.push_back(name);
    app.settings->update("completed_lessons", SettingsManager::Json(done));
}

// A finished opening line becomes a free game: stored, and the engine's reply queued.
void hand_over_to_engine(App& app) {
    LoopState& s = app.state;
    s.current_state = STATE_FREE;
    s.message += " Ouverture terminée ! L'IA prend le relais.";
    if (app.settings) app.settings->update("saved_game", SettingsManager::Json{{"fen", s.game.board.fen()}});
    if (s.game.board.is_game_over() || !app.analyzer) return;
    if (std::optional<chess::Move> reply = app.analyzer->get_best_move(s.game.board))
        s.pending_auto_move = reply->uci();
}

// The legal move that `uci` names in the position on the board, if any.
std::optional<chess::Move> legal_here(const LoopState& s, const std::string& uci) {
    return s.game.board.parse_uci(uci);
}

void return_to_browser(App& app) {
    LoopState& s = app.state;
    s.current_state = STATE_MENU;
    s.show_lessons = true;
    s.current_lesson.reset();
    s.message.clear();
    s.success = false;
    s.last_move.reset();
    clear_selection(app);
}

}  // namespace

bool start_lesson(App& app, const std::string& name) {
    const ScreenState before = app.state.current_state;
    app.state.current_state = STATE_LESSON;
    if (load_and_set_up(app, name)) return true;
    app.state.current_state = before;
    return false;
}

void start_practice(App& app, const std::string& piece) {
    LoopState& s = app.state;
    s.current_state = STATE_PRACTICE;
    s.current_practice_piece = piece;
    new_challenge(app);
    s.last_move.reset();
    clear_selection(app);
}

void lesson_move(App& app, chess::Move move) {
    LoopState& s = app.state;
    if (!app.lessons) return;
    LessonCheck check = app.lessons->check_move(move);
    if (!check.accepted) {
        s.message = std::move(check.text);
        return;
    }
    s.animating_move = move;
    s.anim_progress = 0.0;
    s.game.board.push(move);

    if (check.text == "success") {
        s.message =
            s.current_lesson ? lesson_text(*s.current_lesson, "success_message", "Bravo !") : "Bravo !";
        s.success = true;
    } else {
        s.message = std::move(check.text);
        s.success = app.lessons->is_finished();
    }
    if (s.success) record_completion(app);
    if (s.success && s.current_lesson && is_opening_lesson(*s.current_lesson)) {
        hand_over_to_engine(app);
    } else if (check.auto_move) {
        s.pending_auto_move = std::move(check.auto_move);
    }
}

void practice_move(App& app, chess::Move move) {
    LoopState& s = app.state;
    if (!app.practice) return;
    PracticeVerdict verdict = app.practice->check_move(move);
    if (verdict.accepted) {
        s.animating_move = move;
        s.anim_progress = 0.0;
        s.game.board.push(move);
        s.success = true;
    }
    s.message = std::move(verdict.text);
}

void reset_opening_lesson(App& app) {
    if (!app.lessons) return;
    if (const LessonData* lesson = app.lessons->restart_lesson()) set_up_lesson(app, *lesson);
}

bool undo_opening_step(App& app) {
    LoopState& s = app.state;
    if (!app.lessons || !app.lessons->undo_last_step()) return false;
    chess::Position& board = s.game.board;
    const std::size_t taken_back = std::min<std::size_t>(board.move_stack().size(), 2);
    for (std::size_t i = 0; i < taken_back; ++i) board.pop();
    s.last_move = board.peek();
    s.message = "Coup annulé. À vous !";
    s.success = false;
    clear_selection(app);
    return true;
}

void end_blink(App& app) {
    LoopState& s = app.state;
    if (s.current_state == STATE_PRACTICE) {
        new_challenge(app);
        s.success = false;
        clear_selection(app);
        s.blink_square.reset();
        return;
    }
    if (s.current_state != STATE_LESSON || !s.current_lesson) return;
    const std::string title = lesson_text(*s.current_lesson, "title");
    const char* file = title == MAT_COULOIR_TITLE  ? "mat_couloir.json"
                       : title == FOURCHETTE_TITLE ? "fourchette.json"
                                                   : nullptr;
    if (!file) return;
    s.blink_square.reset();
    // A lesson state without a lesson would leave the player nowhere: back to the browser.
    if (!load_and_set_up(app, file)) return_to_browser(app);
}

std::optional<chess::Move> teaching_hint(const App& app) {
    const LoopState& s = app.state;
    if (s.current_state == STATE_PRACTICE) {
        if (s.success || !app.practice || app.practice->get_solutions().empty()) return std::nullopt;
        // The arrow needs the squares only; a promotion's piece does not matter.
        const chess::Move first = app.practice->get_solutions().front();
        for (chess::Move m : s.game.board.legal_moves())
            if (m.from() == first.from() && m.to() == first.to()) return m;
        return std::nullopt;
    }
    if (s.current_state != STATE_LESSON || !app.lessons) return std::nullopt;
    const LessonStep* step = app.lessons->get_current_step();
    if (!step) return s.best_move;
    if (!step->is_object()) return std::nullopt;
    auto it = step->find("move");
    if (it == step->end()) return std::nullopt;
    if (it->is_string()) return legal_here(s, it->get<std::string>());
    if (it->is_array()) {
        for (const auto& text : *it)
            if (text.is_string()) return legal_here(s, text.get<std::string>());
    }
    return std::nullopt;
}

}  // namespace shell
