/*
 * Puts the off-screen program on a play screen with no engine behind it, turns squares into clicks
 * at pixel positions and runs frames until the movement they cause is over.
 */
#include "support/play_app.hpp"

PlayApp::PlayApp(shell::ScreenState screen, const std::optional<std::string>& settings_json)
    : OffscreenApp(settings_json, Resources::SOURCE_TREE) {
    app.engine.reset();
    show(screen);
}

void PlayApp::set_position(const std::string& fen) {
    shell::PlaySession& p = state().play;
    p.initial_fen = fen;
    p.game = GameLogic(fen);
    p.selected_square.reset();
    p.legal_moves_for_selected.clear();
    p.animating_move.reset();
    p.anim_progress = 1.0;
}

SDL_Point PlayApp::centre(chess::Square square) const {
    return app.view->square_centre(10, app.state.BOARD_Y, square);
}

void PlayApp::click_square(const char* name) {
    const SDL_Point p = centre(square_named(name));
    click(p.x, p.y);
}

void PlayApp::finish_slides() {
    // The cap of 100 frames ends the loop even if a slide or a pending automatic move never
    // finishes.
    for (int i = 0; i < 100 && (state().play.animating_move || state().play.pending_auto_move); ++i) frame();
}
