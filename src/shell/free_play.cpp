#include "shell/free_play.hpp"

#include "shell/app.hpp"

namespace shell {

namespace {

constexpr int DEFAULT_ELO = 1200;

bool plays_black(const App& app) {
    return app.settings && app.settings->get_bool("play_as_black", false);
}

// Plays `move` on the board and makes it slide and the highlighted last move.
void play_sliding(LoopState& s, chess::Move move) {
    s.game.board.push(move);
    s.animating_move = move;
    s.anim_progress = 0.0;
    s.last_move = move;
}

std::optional<chess::Move> engine_move(App& app) {
    return app.analyzer ? app.analyzer->get_best_move(app.state.game.board) : std::nullopt;
}

// The stored position when the rules library reads it and the engine may be given it.
std::optional<chess::Position> readable_saved_position(const std::string& fen) {
    std::optional<chess::Position> position = chess::Position::try_from_fen(fen);
    if (!position || !position->is_valid()) return std::nullopt;
    return position;
}

}  // namespace

void clear_selection(App& app) {
    LoopState& s = app.state;
    s.selected_square.reset();
    s.legal_moves_for_selected.clear();
    s.last_message.reset();
    s.text_surf_cache.clear();
}

void refresh_analysis(App& app) {
    LoopState& s = app.state;
    if (!app.analyzer) {
        s.evaluation = std::monostate{};
        s.best_move.reset();
        return;
    }
    s.evaluation = app.analyzer->get_evaluation(s.game.board);
    s.best_move = app.analyzer->get_best_move(s.game.board);
}

void start_new_free_game(App& app) {
    LoopState& s = app.state;
    s.game_over_processed = false;
    s.initial_fen = chess::STARTING_FEN;
    s.game = GameLogic();
    s.last_move.reset();
    if (plays_black(app)) {
        if (auto first = engine_move(app)) play_sliding(s, *first);
    }
    s.message = "Partie lancée !";
    s.success = false;
    clear_selection(app);
}

void resume_saved_game(App& app) {
    LoopState& s = app.state;
    s.current_state = STATE_FREE;
    const std::string fen = app.settings ? app.settings->saved_game_fen().value_or(chess::STARTING_FEN)
                                         : std::string(chess::STARTING_FEN);
    const std::optional<chess::Position> position = readable_saved_position(fen);
    if (!position) {
        start_new_free_game(app);
        s.message = "Partie sauvegardée illisible : nouvelle partie.";
        return;
    }
    s.game_over_processed = false;
    s.initial_fen = fen;
    s.game.board = *position;
    s.last_move.reset();
    refresh_analysis(app);

    const bool white_to_move = s.game.board.turn() == chess::WHITE;
    const bool engine_to_move = white_to_move == plays_black(app);
    if (!engine_to_move) {
        s.message = "Partie reprise ! À vous de jouer.";
    } else if (s.game.board.is_game_over()) {
        s.message = "Partie terminée !";
    } else if (s.best_move) {
        play_sliding(s, *s.best_move);
        s.message = "Partie reprise ! L'IA joue " + s.last_move->uci();
    } else {
        s.message = "Partie reprise !";
    }
    s.success = false;
    clear_selection(app);
}

void free_move(App& app, chess::Move move) {
    LoopState& s = app.state;
    play_sliding(s, move);
    s.message = "Coup joué ! Attente de l'IA...";
    if (app.settings) app.settings->update("saved_game", SettingsManager::Json{{"fen", s.game.board.fen()}});
    if (s.game.board.is_game_over()) return;
    if (auto reply = engine_move(app)) {
        play_sliding(s, *reply);
        s.message = "L'IA a joué " + reply->uci();
    }
}

void game_over_rating(App& app) {
    LoopState& s = app.state;
    const std::optional<chess::Outcome> outcome = s.game.board.outcome();
    double result = 0.5;
    if (outcome && outcome->winner) {
        const chess::Color player = plays_black(app) ? chess::BLACK : chess::WHITE;
        result = *outcome->winner == player ? 1.0 : 0.0;
    }
    const int player_elo = app.settings ? app.settings->get_int("player_elo", DEFAULT_ELO) : DEFAULT_ELO;
    const int new_elo = calculate_new_elo(player_elo, get_elo_for_level(s.ai_difficulty), result);
    if (app.settings) app.settings->update({{"player_elo", new_elo}, {"saved_game", nullptr}});
    s.game_over_processed = true;
    s.message = "Partie terminée. Nouvel Élo : " + std::to_string(new_elo);
}

}  // namespace shell
