#include "shell/lesson_play.hpp"

#include <algorithm>

#include "lessons/lesson_file.hpp"
#include "lessons/lesson_line.hpp"
#include "shell/app.hpp"
#include "shell/engine_play.hpp"
#include "shell/free_play.hpp"
#include "shell/line_alternatives.hpp"

namespace shell {

namespace {

// The lesson's start position on the board, its description shown, nothing selected or highlighted.
void set_up_lesson(App& app, const Lesson& lesson) {
    PlaySession& p = app.state.play;
    reset_motion(app);
    p.current_lesson = lesson;
    p.unrated = false;
    p.initial_fen = lesson.fen;
    p.game = GameLogic(p.initial_fen);
    // The player makes the first move of every step: the side to move at the start.
    p.player = p.game.board.turn();
    p.message = lesson.description;
    p.success = false;
    p.last_move.reset();
    p.ladder = LadderShown{};
    clear_selection(app);
}

// Loads the lesson `name` (a randomised one drawn anew) and sets it up, keeping the state as it
// is. False, with one error line printed and nothing changed, when the lesson cannot be loaded.
bool load_and_set_up(App& app, const std::string& name) {
    const std::optional<Lesson> loaded = load_lesson(app.lessons_dir, name);
    if (!loaded) {
        app.diagnostics.report("Impossible de charger la leçon «\u202F" + name + "\u202F».",
                               "Erreur : impossible de charger la leçon " + name);
        return false;
    }
    app.lesson_runner.emplace(drawn_lesson(*loaded, app.lesson_random));
    set_up_lesson(app, app.lesson_runner->lesson());
    return true;
}

// A new challenge for the running practice piece, on the current holder's board.
void new_challenge(App& app) {
    PlaySession& p = app.state.play;
    if (!app.practice) return;
    reset_motion(app);
    PracticeChallenge challenge = app.practice->generate_challenge(p.current_practice_piece);
    p.game.board = challenge.position;
    p.message = std::move(challenge.instruction);
    p.initial_fen = p.game.board.fen();
    p.player = chess::WHITE;
    p.success = false;
    p.ladder = LadderShown{};
}

// Adds the running lesson to the completed lessons, once.
void record_completion(App& app) {
    if (!app.settings || !app.lesson_runner) return;
    std::vector<std::string> done = app.settings->get_string_list("completed_lessons");
    const std::string& name = app.lesson_runner->lesson().file;
    if (std::find(done.begin(), done.end(), name) != done.end()) return;
    done.push_back(name);
    app.settings->update("completed_lessons", SettingsManager::Json(done));
}

// A finished opening line becomes a free game: stored, and the engine asked for its reply, which
// slides after the player's move.
void hand_over_to_engine(App& app) {
    PlaySession& p = app.state.play;
    set_play_mode(app, STATE_FREE);
    p.message += " Ouverture terminée\u202F! L’IA prend le relais.";
    // The line is written out now that it has been played, not before.
    if (p.current_lesson) {
        const std::string line = complete_line(*p.current_lesson);
        if (!line.empty()) p.message += " La ligne complète\u202F: " + line + ".";
    }
    store_saved_game(app);
    if (!p.game.board.is_game_over()) ask_reply(app, EngineWaits::Reply::HAND_OVER);
}

// The legal move that `uci` names in the position on the board, if any.
std::optional<chess::Move> legal_here(const PlaySession& p, const std::string& uci) {
    return p.game.board.parse_uci(uci);
}

void return_to_browser(App& app) {
    LoopState& s = app.state;
    PlaySession& p = s.play;
    reset_motion(app);
    go_home(app);
    s.browser.show_lessons = true;
    p.current_lesson.reset();
    p.message.clear();
    p.success = false;
    p.last_move.reset();
    clear_selection(app);
}

}  // namespace

bool start_lesson(App& app, const std::string& name) {
    if (!load_and_set_up(app, name)) return false;
    enter_play(app, STATE_LESSON);
    app.state.play.scrolls.intro_open = true;
    app.state.play.scrolls.intro = 0;
    return true;
}

void start_practice(App& app, const std::string& piece) {
    PlaySession& p = app.state.play;
    enter_play(app, STATE_PRACTICE);
    p.scrolls.intro_open = false;
    p.current_practice_piece = piece;
    new_challenge(app);
    p.last_move.reset();
    clear_selection(app);
}

void refuse_lesson_move(App& app, chess::Move move) {
    PlaySession& p = app.state.play;
    if (!app.lesson_runner) return;
    LessonCheck check = app.lesson_runner->check_move(move);
    p.message = std::move(check.text);
    p.ladder = LadderShown{check.rung, check.expected};
}

void lesson_move(App& app, chess::Move move) {
    PlaySession& p = app.state.play;
    if (!app.lesson_runner) return;
    // A new move makes a verdict still awaited on an earlier one pointless.
    p.engine.alternative.reset();
    if (!app.lesson_runner->accepts(move)) {
        // In an opening line the engine may find it as good as the line's move first.
        if (!ask_alternative(app, move)) refuse_lesson_move(app, move);
        return;
    }
    LessonCheck check = app.lesson_runner->check_move(move);
    p.ladder = LadderShown{};
    p.animating_move = move;
    p.anim_progress = 0.0;
    p.game.board.push(move);

    if (check.text == "success") {
        p.message =
            p.current_lesson ? p.current_lesson->success_message.value_or("Bravo\u202F!") : "Bravo\u202F!";
        p.success = true;
    } else {
        p.message = std::move(check.text);
        p.success = app.lesson_runner->is_finished();
    }
    if (p.success) record_completion(app);
    if (p.success && p.current_lesson && p.current_lesson->opening) {
        hand_over_to_engine(app);
    } else if (check.auto_move) {
        p.pending_auto_move = std::move(check.auto_move);
    }
}

void practice_move(App& app, chess::Move move) {
    PlaySession& p = app.state.play;
    if (!app.practice) return;
    PracticeVerdict verdict = app.practice->check_move(move);
    if (verdict.accepted) {
        p.animating_move = move;
        p.anim_progress = 0.0;
        p.game.board.push(move);
        p.success = true;
    }
    p.ladder = LadderShown{verdict.rung, verdict.expected};
    p.message = std::move(verdict.text);
}

void reset_opening_lesson(App& app) {
    if (!app.lesson_runner) return;
    app.lesson_runner->restart();
    set_up_lesson(app, app.lesson_runner->lesson());
}

bool undo_opening_step(App& app) {
    PlaySession& p = app.state.play;
    if (!app.lesson_runner || !app.lesson_runner->undo_last_step()) return false;
    chess::Position& board = p.game.board;
    const std::size_t taken_back = std::min<std::size_t>(board.move_stack().size(), 2);
    for (std::size_t i = 0; i < taken_back; ++i) board.pop();
    p.last_move = board.peek();
    p.ladder = LadderShown{};
    p.engine.alternative.reset();
    p.message = "Coup annulé. À vous\u202F!";
    p.success = false;
    clear_selection(app);
    return true;
}

bool randomised_lesson(const PlaySession& p) {
    return p.current_lesson && p.current_lesson->randomizer != Randomizer::NONE;
}

void end_blink(App& app) {
    PlaySession& p = app.state.play;
    const std::optional<ScreenState> mode = play_mode(app);
    if (mode == STATE_PRACTICE) {
        new_challenge(app);
        p.success = false;
        clear_selection(app);
        p.blink_square.reset();
        return;
    }
    if (mode != STATE_LESSON || !randomised_lesson(p) || !app.lesson_runner) return;
    p.blink_square.reset();
    // The same file again draws a new position. A lesson state without a lesson would leave the
    // player nowhere: back to the browser.
    if (!load_and_set_up(app, std::string(app.lesson_runner->lesson().file))) return_to_browser(app);
}

std::optional<chess::Move> ladder_move(const App& app, teaching::Rung from) {
    const PlaySession& p = app.state.play;
    const std::optional<ScreenState> mode = play_mode(app);
    if (mode != STATE_LESSON && mode != STATE_PRACTICE) return std::nullopt;
    if (p.ladder.rung < from || !p.ladder.move || !p.game.board.is_legal(*p.ladder.move)) return std::nullopt;
    return p.ladder.move;
}

std::optional<chess::Move> teaching_hint(const App& app) {
    const PlaySession& p = app.state.play;
    const std::optional<ScreenState> mode = play_mode(app);
    if (mode == STATE_PRACTICE) {
        if (p.success || !app.practice || app.practice->get_solutions().empty()) return std::nullopt;
        // The arrow needs the squares only; a promotion's piece does not matter.
        const chess::Move first = app.practice->get_solutions().front();
        for (chess::Move m : p.game.board.legal_moves())
            if (m.from() == first.from() && m.to() == first.to()) return m;
        return std::nullopt;
    }
    if (mode != STATE_LESSON || !app.lesson_runner) return std::nullopt;
    const LessonStep* step = app.lesson_runner->current_step();
    if (!step) return p.best_move;
    if (!step->moves || step->moves->empty()) return std::nullopt;
    return legal_here(p, step->moves->front());
}

}  // namespace shell
