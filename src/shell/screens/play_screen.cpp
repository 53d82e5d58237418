/*
 * Lays out and paints the play screen for lessons, practice and free games, and gathers its
 * handlers into one table. The layout function is the single source of button positions: the press
 * handler tests the same list that drawing uses. Painting goes from back to front, with the board
 * and pieces first, then hints, the dragged piece, the sidebar and the end-of-game band, and last
 * the promotion picker and the intro card. The current mode decides which hints, buttons and
 * panels appear. Drawing leaves the session alone and writes only to caches.
 */
#include "shell/screens/play_screen.hpp"

#include <algorithm>
#include <string_view>

#include "chess/french.hpp"
#include "gfx/draw.hpp"
#include "shell/app.hpp"
#include "shell/lesson_play.hpp"
#include "shell/screen_handlers.hpp"
#include "shell/screens/lesson_intro.hpp"
#include "shell/screens/play_coach.hpp"
#include "shell/screens/play_history.hpp"
#include "shell/screens/play_ladder.hpp"
#include "shell/screens/play_promotion.hpp"
#include "shell/screens/play_sidebar.hpp"
#include "shell/widgets/eval_bar.hpp"
#include "shell/widgets/widgets.hpp"

namespace shell {

namespace {

constexpr int PLAY_CORNER_RADIUS = 5;
constexpr SDL_Color HINT_ON_FILL = gfx::rgb(100, 150, 100);
constexpr SDL_Color RESET_FILL = gfx::rgb(100, 70, 70);
constexpr SDL_Color UNDO_FILL = gfx::rgb(70, 70, 100);
constexpr SDL_Color CHECK_BANNER = gfx::rgb(255, 50, 50);
constexpr SDL_Color END_BAND = gfx::rgb(0, 0, 0, 180);
// Green that reads on both square colours, with the pieces showing through.
constexpr SDL_Color HINT_ARROW = gfx::rgb(40, 170, 70, 160);


void draw_play_button(const App& app, const SDL_Rect& rect, SDL_Color fill, std::string_view label) {
    gfx::fill_rounded_rect(app.screen, rect, PLAY_CORNER_RADIUS, fill);
    gfx::draw_rounded_outline(app.screen, rect, PLAY_CORNER_RADIUS, 1, BUTTON_OUTLINE);
    // The label is fitted to 10 pixels less than the button, so that it keeps clear of the
    // outline.
    blit_centred(draw_context(app), fitted_label(draw_context(app), std::string(label), rect.w - 10), rect);
}

// Only the hint button changes colour with the session's state, to show that hints are switched
// on.
SDL_Color play_button_fill(const PlaySession& p, Action action) {
    if (action == Action::HINT && p.hint_mode) return HINT_ON_FILL;
    if (action == Action::RESET) return RESET_FILL;
    if (action == Action::UNDO) return UNDO_FILL;
    return BUTTON_FILL;
}

void draw_hint_arrow(const App& app) {
    const std::optional<chess::Move> move = hint_move(app);
    if (!move || !app.view) return;
    const LoopState& s = app.state;
    const SDL_Point from = app.view->square_centre(BOARD_X, s.BOARD_Y, move->from());
    const SDL_Point to = app.view->square_centre(BOARD_X, s.BOARD_Y, move->to());
    const int sq = app.view->square_size;
    PlayScreenCache& cache = app.caches.play;
    // The arrow is drawn anew for another move, square size or side at the bottom.
    const std::string key = move->uci() + "@" + std::to_string(sq) + "," + std::to_string(s.BOARD_Y) +
                            (app.view->bottom == chess::WHITE ? "w" : "b");
    if (cache.arrow_key != key) {
        // Sizes follow the square: 80 pixels give 13, 32 and 40. The minimum of 4 takes effect for
        // squares under 24 pixels.
        cache.arrow = gfx::render_arrow(from, to, std::max(4, sq / 6), sq * 2 / 5, sq / 2, HINT_ARROW);
        cache.arrow_key = key;
    }
    gfx::blit(app.screen, cache.arrow.image.get(), cache.arrow.origin.x, cache.arrow.origin.y);
}

void draw_dragged_piece(const App& app) {
    const PlaySession& p = app.state.play;
    // The piece is read from the board at the selected square, as a drag does not change the
    // position until the drop.
    if (!p.dragging || !p.selected_square || !app.view) return;
    if (std::optional<chess::Piece> piece = p.game.board.piece_at(*p.selected_square))
        app.view->draw_piece_centred(*piece, p.drag_x, p.drag_y);
}

// Decides both whether the band is drawn and whether the check banner is left out, so the two do
// not overlap.
bool shows_end_band(const App& app) {
    return play_mode(app) == STATE_FREE && app.state.play.game.board.is_game_over();
}

void draw_end_of_game(const App& app) {
    const LoopState& s = app.state;
    if (!shows_end_band(app)) return;
    // The band is 100 pixels high and centred on the board. The result starts 20 pixels above the
    // middle and the unrated note 18 below it, which leaves 32 pixels for the note.
    gfx::blend_rect(app.screen, SDL_Rect{BOARD_X, s.BOARD_Y + s.BOARD_SIZE / 2 - 50, s.BOARD_SIZE, 100},
                    END_BAND);
    // The game is known to be over here, so any ending other than mate is shown as a draw.
    SDL_Surface* text = text_image(draw_context(app), s.play.game.board.is_checkmate() ? "ÉCHEC ET MAT\u202F!" : "Partie nulle",
                                   app.font_title.get(), WHITE);
    if (text)
        gfx::blit(app.screen, text, BOARD_X + s.BOARD_SIZE / 2 - text->w / 2,
                  s.BOARD_Y + s.BOARD_SIZE / 2 - 20);
    // A game with a move taken back says, under its result, that it was not rated.
    if (!s.play.unrated) return;
    SDL_Surface* unrated = text_image(draw_context(app), "Partie non classée", app.font_text.get(), WHITE);
    if (unrated)
        gfx::blit(app.screen, unrated, BOARD_X + s.BOARD_SIZE / 2 - unrated->w / 2,
                  s.BOARD_Y + s.BOARD_SIZE / 2 + 18);
}

}  // namespace

// Practice has neither panel. The wheel handler asks this too, so that the history scrolls only
// where it is drawn. With no mode set, both comparisons are false.
bool shows_bar_and_history(const App& app) {
    const std::optional<ScreenState> mode = play_mode(app);
    return mode == STATE_LESSON || mode == STATE_FREE;
}

bool in_opening_lesson(const App& app) {
    const PlaySession& p = app.state.play;
    return play_mode(app) == STATE_LESSON && p.current_lesson && p.current_lesson->opening;
}

std::optional<chess::Move> hint_move(const App& app) {
    // The ladder's move comes first and shows even when hint mode is off. After that, a free game
    // uses the engine's best move, which may be absent, and the other modes use the teaching hint.
    if (std::optional<chess::Move> shown = ladder_move(app, teaching::Rung::MOVE)) return shown;
    const PlaySession& p = app.state.play;
    if (!p.hint_mode) return std::nullopt;
    if (play_mode(app) == STATE_FREE) return p.best_move;
    return teaching_hint(app);
}

std::vector<ButtonHit> play_screen_layout(const App& app) {
    const LoopState& s = app.state;
    const int b = s.BOARD_SIZE, h = s.HEIGHT;
    std::vector<ButtonHit> hits = {
        {MENU_AREA, std::string("< Menu"), Action::MENU},
        {SDL_Rect{b + 80, h - 180, 105, 40}, std::string("Indice"), Action::HINT},
        {SDL_Rect{b + 195, h - 180, 105, 40}, std::string("Règles"), Action::RULES},
        {SDL_Rect{b + 80, h - 80, 220, 40}, std::string("Paramètres"), Action::SETTINGS},
    };
    if (in_opening_lesson(app)) {
        hits.push_back({SDL_Rect{b + 80, h - 130, 100, 40}, std::string("Recommencer"), Action::RESET});
        // Same rectangle as in a free game below, where the place to its left stays empty.
        hits.push_back({SDL_Rect{b + 190, h - 130, 100, 40}, std::string("Annuler"), Action::UNDO});
    } else if (play_mode(app) == STATE_FREE && !app.state.play.game.board.is_game_over()) {
        // A finished game is not taken back.
        hits.push_back({SDL_Rect{b + 190, h - 130, 100, 40}, std::string("Annuler"), Action::UNDO});
    }
    // Added after the sidebar's buttons; draw_play_screen skips them by their action, as it paints
    // only the actions it names.
    for (ButtonHit& hit : end_of_game_buttons(app)) hits.push_back(std::move(hit));
    return hits;
}

void draw_play_screen(const App& app) {
    const LoopState& s = app.state;
    const PlaySession& p = s.play;
    const std::optional<ScreenState> mode = play_mode(app);
    fill_background(draw_context(app));
    draw_menu_box(draw_context(app));

    // Destination dots follow the user's setting and are on when there are no settings. Practice
    // ignores the setting and shows them only once the solution is shown, since they would give
    // the answer away.
    bool dots = app.settings ? app.settings->get_bool("show_legal_moves", true) : true;
    if (mode == STATE_PRACTICE) dots = app.practice && app.practice->show_solution;
    // A static empty list lets the choice below be between two existing vectors, so the legal
    // moves are not copied on each frame.
    static const std::vector<chess::Move> NO_MOVES;
    if (app.view)
        app.view->draw_board(BOARD_X, s.BOARD_Y, p.selected_square,
                             dots ? p.legal_moves_for_selected : NO_MOVES, p.last_move);

    // The sliding piece is drawn on its way, not on its square; a blinking piece is hidden in
    // alternate tenths of its second; a dragged piece follows the pointer.
    std::optional<chess::Square> skip;
    // A sliding piece is left out at its destination because the board already holds the move.
    if (p.animating()) skip = p.animating_move->to();
    // A timer of 25 gives 2, which is even, so the piece is hidden; 15 gives 1 and it shows. Only
    // one square can be skipped, so a later case replaces an earlier one.
    if (p.blink_timer > 0 && (int(p.blink_timer) / 10) % 2 == 0) skip = p.blink_square;
    if (p.dragging && p.selected_square) skip = p.selected_square;
    if (app.view) {
        app.view->draw_pieces(BOARD_X, s.BOARD_Y, p.game.board, skip);
        if (p.animating())
            app.view->draw_animated_piece(BOARD_X, s.BOARD_Y, p.game.board, *p.animating_move,
                                          p.anim_progress);
    }
    draw_ladder_piece(app);
    draw_hint_arrow(app);
    draw_dragged_piece(app);

    if (shows_bar_and_history(app))
        draw_eval_bar(app.screen, p.evaluation, s.BOARD_SIZE + 35, s.BOARD_Y + 40, 25, s.BOARD_SIZE - 40,
                      p.player == chess::BLACK);
    // The sidebar is drawn before the history because it returns the height at which the history's
    // heading goes.
    const int y = draw_sidebar(app);

    // The three sidebar buttons, the history, then "Reset" and "Annuler" (opening lessons) or
    // "Annuler" alone (free games).
    const std::vector<ButtonHit> buttons = play_screen_layout(app);
    auto draw_buttons_of = [&](std::initializer_list<Action> actions) {
        for (const ButtonHit& hit : buttons) {
            // Filtering by action also keeps out entries drawn elsewhere, such as the menu button
            // and the two of the end-of-game summary. The actions asked for here all carry a text
            // label, which the std::get below relies on.
            if (!hit.action || std::find(actions.begin(), actions.end(), *hit.action) == actions.end()) continue;
            draw_play_button(app, hit.rect, play_button_fill(p, *hit.action), std::get<std::string>(hit.item));
        }
    };
    draw_buttons_of({Action::HINT, Action::RULES, Action::SETTINGS});
    if (shows_bar_and_history(app)) draw_history(app, y);
    draw_buttons_of({Action::RESET, Action::UNDO});

    // The banner is not drawn under the band of a finished game.
    if (p.game.board.is_check() && !shows_end_band(app)) {
        draw_text(draw_context(app), "ÉCHEC\u202F!", app.font_title.get(), CHECK_BANNER, BOARD_X + s.BOARD_SIZE / 2 - 50,
                  s.BOARD_Y + s.BOARD_SIZE / 2 - 20);
    }
    draw_end_of_game(app);
    draw_game_summary(app);
    // Drawn after the board, hints and sidebar so that its dimming covers the pieces and its cells
    // stay on top of them.
    draw_promotion_picker(app);
    draw_intro_card(app);
}

const ScreenHandlers& play_screen() {
    // Built once and returned by reference, so callers can keep the reference. Designated
    // initialisers must follow the order in which ScreenHandlers declares its fields.
    static const ScreenHandlers SCREEN{
        .layout = play_screen_layout,
        .update = update_play_screen,
        .animating = play_screen_animating,
        .draw = draw_play_screen,
        .click = play_screen_press,
        .key = play_screen_key,
        .wheel = play_screen_wheel,
        .motion = play_screen_motion,
        .release = play_screen_release,
    };
    return SCREEN;
}

}  // namespace shell
