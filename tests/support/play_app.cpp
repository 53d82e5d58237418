#include "support/play_app.hpp"

PlayApp::PlayApp(shell::ScreenState screen, const std::optional<std::string>& settings_json)
    : OffscreenApp(settings_json, Resources::SOURCE_TREE) {
    if (app.analyzer) app.analyzer->quit();
    app.analyzer.reset();
    state().current_state = screen;
}

void PlayApp::set_position(const std::string& fen) {
    state().initial_fen = fen;
    state().game = GameLogic(fen);
    state().selected_square.reset();
    state().legal_moves_for_selected.clear();
    state().animating_move.reset();
    state().anim_progress = 1.0;
}

SDL_Point PlayApp::centre(chess::Square square) const {
    return app.view->square_centre(10, app.state.BOARD_Y, square);
}

void PlayApp::click_square(const char* name) {
    const SDL_Point p = centre(square_named(name));
    click(p.x, p.y);
}

void PlayApp::finish_slides() {
    for (int i = 0; i < 100 && state().animating_move; ++i) frame();
}
