#include "shell/free_play.hpp"

#include "rating/elo.hpp"
#include "shell/app.hpp"
#include "shell/coach_play.hpp"
#include "shell/engine_play.hpp"
#include "shell/player_data.hpp"

namespace shell {

namespace {

constexpr int DEFAULT_ELO = 1200;

bool plays_black(const App& app) {
    return app.settings && app.settings->get_bool("play_as_black", false);
}

// The stored position when the rules library reads it and the engine may be given it.
std::optional<chess::Position> readable_saved_position(const std::string& fen) {
    std::optional<chess::Position> position = chess::Position::try_from_fen(fen);
    if (!position || !position->is_valid()) return std::nullopt;
    return position;
}

// Whether the stored game had a move taken back.
bool stored_as_unrated(const App& app) {
    if (!app.settings) return false;
    const SettingsManager::Json* saved = &app.settings->settings;
    auto it = saved->find("saved_game");
    if (it == saved->end() || !it->is_object()) return false;
    auto rated = it->find("rated");
    return rated != it->end() && rated->is_boolean() && !rated->get<bool>();
}

}  // namespace

void store_saved_game(App& app) {
    const PlaySession& p = app.state.play;
    if (!app.settings) return;
    SettingsManager::Json saved = saved_game_record(p);
    if (p.unrated) saved["rated"] = false;
    app.settings->update("saved_game", std::move(saved));
}

void play_sliding(PlaySession& p, chess::Move move) {
    p.game.board.push(move);
    p.animating_move = move;
    p.anim_progress = 0.0;
    p.last_move = move;
}

void reset_motion(App& app) {
    PlaySession& p = app.state.play;
    drop_engine_requests(app);
    coach_new_game(app);
    p.animating_move.reset();
    p.anim_progress = 1.0;
    p.pending_auto_move.reset();
    p.promotion.reset();
    p.blink_timer = 0;
    p.blink_square.reset();
    p.drag_armed = false;
    p.dragging = false;
}

void clear_selection(App& app) {
    PlaySession& p = app.state.play;
    p.selected_square.reset();
    p.legal_moves_for_selected.clear();
    app.caches.clear_texts();
}

void start_new_free_game(App& app) {
    PlaySession& p = app.state.play;
    reset_motion(app);
    p.game_over_processed = false;
    p.unrated = false;
    p.initial_fen = chess::STARTING_FEN;
    p.game = GameLogic();
    p.last_move.reset();
    p.player = plays_black(app) ? chess::BLACK : chess::WHITE;
    if (p.player == chess::BLACK) ask_reply(app, EngineWaits::Reply::FIRST_MOVE);
    p.message = "Partie lancée\u202F!";
    p.success = false;
    clear_selection(app);
}

void resume_saved_game(App& app) {
    LoopState& s = app.state;
    PlaySession& p = s.play;
    enter_play(app, STATE_FREE);
    const std::string fen = app.settings ? app.settings->saved_game_fen().value_or(chess::STARTING_FEN)
                                         : std::string(chess::STARTING_FEN);
    const std::optional<chess::Position> position = readable_saved_position(fen);
    if (!position) {
        start_new_free_game(app);
        p.message = "Partie sauvegardée illisible\u202F: nouvelle partie.";
        return;
    }
    reset_motion(app);
    p.game_over_processed = false;
    p.unrated = stored_as_unrated(app);
    p.initial_fen = fen;
    p.game.board = *position;
    p.last_move.reset();
    p.player = plays_black(app) ? chess::BLACK : chess::WHITE;
    // The whole game when the saved game holds it: its moves, its repetitions, the coach's notes.
    if (std::optional<SavedHistory> history = app.settings ? saved_history(*app.settings) : std::nullopt) {
        p.initial_fen = history->start_fen;
        p.game.board = history->position;
        coach_restore(app, *history);
    }

    const bool engine_to_move = p.game.board.turn() != p.player;
    if (!engine_to_move) {
        p.message = "Partie reprise\u202F! À vous de jouer.";
    } else if (p.game.board.is_game_over()) {
        p.message = "Partie terminée\u202F!";
    } else {
        // The engine's move, when it comes, says which it is.
        ask_reply(app, EngineWaits::Reply::RESUMED);
        p.message = "Partie reprise\u202F!";
    }
    p.success = false;
    clear_selection(app);
}

void free_move(App& app, chess::Move move) {
    PlaySession& p = app.state.play;
    play_sliding(p, move);
    p.message = "Coup joué\u202F! Attente de l'IA…";
    if (!p.game.board.is_game_over()) ask_reply(app, EngineWaits::Reply::FREE_MOVE);
    coach_after_player_move(app);
    store_saved_game(app);
}

void game_over_rating(App& app) {
    PlaySession& p = app.state.play;
    const std::optional<chess::Outcome> outcome = p.game.board.outcome();
    double result = 0.5;
    if (outcome && outcome->winner) result = *outcome->winner == p.player ? 1.0 : 0.0;
    const int player_elo = app.settings ? app.settings->get_int("player_elo", DEFAULT_ELO) : DEFAULT_ELO;
    p.game_over_processed = true;
    coach_game_over(app);  // kept in the games file, rated or not
    if (p.unrated) {
        if (app.settings) app.settings->update("saved_game", nullptr);
        p.message = "Partie terminée. Partie non classée.";
        return;
    }
    const int new_elo = calculate_new_elo(player_elo, get_elo_for_level(app.state.ai_difficulty), result);
    if (app.settings) app.settings->update({{"player_elo", new_elo}, {"saved_game", nullptr}});
    p.message = "Partie terminée. Nouvel Élo\u202F: " + std::to_string(new_elo);
}

bool take_back_free_move(App& app) {
    PlaySession& p = app.state.play;
    chess::Position& board = p.game.board;
    if (board.is_game_over()) return false;
    // The player to move: their last move and the engine's reply go; otherwise the reply is still
    // to come (or will not come) and only the player's move goes.
    const size_t back = board.turn() == p.player ? 2 : 1;
    if (board.move_stack().size() < back) return false;
    // The reply in flight, a slide, a pending move go; the coach's notes stay, and follow the
    // moves left on the board.
    CoachState notes = std::move(p.coach);
    reset_motion(app);
    p.coach = std::move(notes);
    for (size_t i = 0; i < back; ++i) board.pop();
    p.last_move = board.peek();
    p.unrated = true;
    p.promotion.reset();
    p.message = "Coup annulé. À vous\u202F!";
    p.success = false;
    store_saved_game(app);
    clear_selection(app);
    return true;
}

}  // namespace shell
