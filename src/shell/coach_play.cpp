#include "shell/coach_play.hpp"

#include <cstdio>
#include <ctime>

#include "coach/games_file.hpp"
#include "coach/pgn.hpp"
#include "shell/app.hpp"
#include "shell/player_data.hpp"

namespace shell {

namespace {

using Clock = std::chrono::steady_clock;

// How long a finished game waits for the coach's last answers before it is kept without them.
constexpr auto KEEP_WAIT = std::chrono::seconds(5);

chess::Color player_colour(const App& app) {
    return app.state.play.player;
}

bool in_free_game(const App& app) {
    return play_mode(app) == STATE_FREE;
}

// The notes follow the moves on the board: those after a move taken back are dropped, and the
// evaluation of a finished position is known without the engine.
void sync_notes(CoachState& c, const chess::Position& board) {
    const std::vector<chess::Move>& stack = board.move_stack();
    size_t common = 0;
    while (common < c.moves.size() && common < stack.size() && c.moves[common] == stack[common]) ++common;
    if (common == c.moves.size() && common == stack.size() && c.evaluations.size() == stack.size() + 1)
        return;
    if (common < c.moves.size()) {
        c.evaluations.resize(std::min(c.evaluations.size(), common + 1));
        c.best_moves.resize(std::min(c.best_moves.size(), common + 1));
        c.second_evaluations.resize(std::min(c.second_evaluations.size(), common + 1));
        std::erase_if(c.asked, [&](const auto& entry) { return entry.second > common; });
    }
    c.moves = stack;
    c.evaluations.resize(stack.size() + 1);
    c.best_moves.resize(stack.size() + 1);
    c.second_evaluations.resize(stack.size() + 1);
    if (std::holds_alternative<std::monostate>(c.evaluations.back()))
        if (std::optional<Evaluation> final = coach::final_evaluation(board)) c.evaluations.back() = *final;
    c.reviews_stale = true;
}

// Notes what one search found for position `index`. A search on one line says nothing of the
// second-best move: the evaluation known for it stays while the best move is the same.
void note(CoachState& c, size_t index, const engine::EngineAnswer& answer) {
    if (std::holds_alternative<std::monostate>(answer.evaluation)) return;  // no engine: nothing learnt
    auto write = [&](Evaluation& evaluation, std::optional<chess::Move>& best, Evaluation& second) {
        if (answer.ask == engine::Ask::TWO_BEST) {
            second = answer.second;
        } else if (best != answer.move) {
            second = Evaluation{};
        }
        evaluation = answer.evaluation;
        best = answer.move;
    };
    if (index < c.evaluations.size()) {
        write(c.evaluations[index], c.best_moves[index], c.second_evaluations[index]);
        c.reviews_stale = true;
    }
    // A finished game waiting to be kept takes the notes that were still to come.
    if (c.keep_pending && index < c.finished.evaluations.size()) {
        write(c.finished.evaluations[index], c.finished.best_moves[index],
              c.finished.second_evaluations[index]);
    }
}

// `position` is the game on `board` after its first `index` moves.
bool is_past_of(const chess::Position& position, const chess::Position& board, size_t index) {
    const std::vector<chess::Move>& past = position.move_stack();
    const std::vector<chess::Move>& stack = board.move_stack();
    return past.size() == index && index <= stack.size() &&
           std::equal(past.begin(), past.end(), stack.begin()) && position.root().fen() == board.root().fen();
}

void ask(App& app, engine::Ask what, const chess::Position& position, size_t index) {
    const std::uint64_t id = app.channels.coach.ask(what, position, engine::Priority::BACKGROUND);
    app.state.play.coach.asked[id] = index;
}

std::string local_time(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, format, &parts);
    return text;
}

}  // namespace

bool coach_enabled(const App& app) {
    return !app.settings || app.settings->get_bool("coach", true);
}

void coach_new_game(App& app) {
    keep_finished_game(app);
    // The old game's evaluations, background ones included, are of no use to the new one.
    app.channels.coach.cancel();
    app.state.play.coach = CoachState{};
}

void coach_restore(App& app, const SavedHistory& history) {
    CoachState& c = app.state.play.coach;
    sync_notes(c, app.state.play.game.board);
    for (size_t i = 0; i < c.evaluations.size() && i < history.evaluations.size(); ++i) {
        if (std::holds_alternative<std::monostate>(c.evaluations[i]))
            c.evaluations[i] = history.evaluations[i];
        if (!c.best_moves[i]) c.best_moves[i] = history.best_moves[i];
        if (std::holds_alternative<std::monostate>(c.second_evaluations[i]))
            c.second_evaluations[i] = history.second_evaluations[i];
    }
    c.reviews_stale = true;
}

void coach_note_analysis(App& app, const engine::EngineAnswer& answer) {
    CoachState& c = app.state.play.coach;
    sync_notes(c, app.state.play.game.board);
    note(c, answer.position.move_stack().size(), answer);
}

bool apply_coach_answer(App& app, const engine::EngineAnswer& answer) {
    CoachState& c = app.state.play.coach;
    auto it = c.asked.find(answer.id);
    if (it == c.asked.end()) return false;
    const size_t index = it->second;
    c.asked.erase(it);
    const chess::Position& board = app.state.play.game.board;
    sync_notes(c, board);
    if (!is_past_of(answer.position, board, index)) return false;
    note(c, index, answer);
    return true;
}

void coach_after_player_move(App& app) {
    PlaySession& p = app.state.play;
    CoachState& c = p.coach;
    sync_notes(c, p.game.board);
    if (!coach_enabled(app) || !app.engine || c.moves.empty()) return;
    const size_t after = c.moves.size();
    if (std::holds_alternative<std::monostate>(c.evaluations[after]))
        ask(app, engine::Ask::EVALUATION, p.game.board, after);
    chess::Position before = p.game.board;
    before.pop();
    // The engine's two best moves before the move when it may earn "!"; they bring the evaluation
    // before it too.
    if (coach::wants_two_best(coach_record(app), before, after - 1)) {
        ask(app, engine::Ask::TWO_BEST, before, after - 1);
    } else if (std::holds_alternative<std::monostate>(c.evaluations[after - 1])) {
        ask(app, engine::Ask::EVALUATION, before, after - 1);
    }
}

void coach_game_over(App& app) {
    PlaySession& p = app.state.play;
    CoachState& c = p.coach;
    sync_notes(c, p.game.board);
    c.finished = coach_record(app);
    c.finished.result = coach::result_text(p.game.board);
    c.finished.date = local_time("%Y.%m.%d");
    c.finished.time = local_time("%H:%M:%S");
    c.keep_pending = true;
    c.keep_deadline = Clock::now() + KEEP_WAIT;
}

bool update_coach(App& app) {
    PlaySession& p = app.state.play;
    CoachState& c = p.coach;
    bool changed = false;
    if (play_mode(app)) sync_notes(c, p.game.board);
    if (c.reviews_stale) {
        c.reviews = coach::review_moves(coach_record(app));
        c.reviews_stale = false;
        changed = true;
    }
    if (c.keep_pending && (c.asked.empty() || Clock::now() >= c.keep_deadline)) keep_finished_game(app);
    return changed;
}

void keep_finished_game(App& app) {
    CoachState& c = app.state.play.coach;
    if (!c.keep_pending) return;
    c.keep_pending = false;
    const std::vector<std::optional<coach::MoveReview>> reviews =
        coach_enabled(app) ? coach::review_moves(c.finished)
                           : std::vector<std::optional<coach::MoveReview>>{};
    if (!app.games_writer)
        app.games_writer = std::make_unique<coach::GamesWriter>([&diagnostics = app.diagnostics](const std::string& error) {
            diagnostics.report("La partie n’a pas pu être enregistrée dans " + std::string(coach::GAMES_FILE_NAME) + ".",
                               "Erreur lors de l'enregistrement de la partie : " + error);
        });
    app.games_writer->append(games_file_path(app).string(), coach::write_pgn(c.finished, reviews));
}

coach::GameRecord coach_record(const App& app) {
    const PlaySession& p = app.state.play;
    coach::GameRecord record;
    record.start_fen = p.initial_fen;
    record.moves = p.game.board.move_stack();
    record.evaluations = p.coach.evaluations;
    record.best_moves = p.coach.best_moves;
    record.second_evaluations = p.coach.second_evaluations;
    record.player = player_colour(app);
    record.level = app.state.ai_difficulty;
    record.result = coach::result_text(p.game.board);
    record.fit_notes();
    // The finished game keeps the date and time it ended at; a game still played is today's.
    const coach::GameRecord& finished = p.coach.finished;
    const bool is_finished =
        !finished.time.empty() && finished.moves == record.moves && finished.start_fen == record.start_fen;
    record.date = is_finished ? finished.date : local_time("%Y.%m.%d");
    record.time = is_finished ? finished.time : local_time("%H:%M:%S");
    return record;
}

const coach::MoveReview* latest_player_review(const App& app) {
    if (!coach_enabled(app) || !in_free_game(app)) return nullptr;
    const PlaySession& p = app.state.play;
    const size_t n = p.game.board.move_stack().size();
    if (n == 0) return nullptr;
    // The side that made move k is the side to move after it, once more for each later move.
    const bool last_by_player = (p.game.board.turn() != player_colour(app));
    const size_t k = last_by_player ? n - 1 : n - 2;
    if (!last_by_player && n < 2) return nullptr;
    if (k >= p.coach.reviews.size() || !p.coach.reviews[k]) return nullptr;
    return &*p.coach.reviews[k];
}

std::string_view move_mark(const App& app, std::size_t index) {
    if (!coach_enabled(app) || !in_free_game(app)) return "";
    const CoachState& c = app.state.play.coach;
    if (index >= c.reviews.size() || !c.reviews[index]) return "";
    return coach::judgement_mark(c.reviews[index]->judgement);
}

}  // namespace shell
