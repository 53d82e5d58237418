#include "shell/screens/play_screen.hpp"

#include <algorithm>
#include <string_view>

#include "chess/french.hpp"
#include "gfx/draw.hpp"
#include "shell/app.hpp"
#include "shell/lesson_play.hpp"
#include "shell/screen.hpp"
#include "shell/widgets/eval_bar.hpp"
#include "shell/widgets/widgets.hpp"

namespace shell {

namespace {

constexpr int BOARD_X = 10;
constexpr int PLAY_CORNER_RADIUS = 5;
constexpr int SIDEBAR_WRAP = 220;
constexpr int MAX_MESSAGE_LINES = 10;
constexpr int HISTORY_SHOWN = 8;

constexpr SDL_Color WHITE_TO_MOVE = gfx::rgb(200, 255, 200);
constexpr SDL_Color BLACK_TO_MOVE = gfx::rgb(150, 150, 150);
constexpr SDL_Color SUCCESS_TEXT = gfx::rgb(150, 255, 150);
constexpr SDL_Color MESSAGE_TEXT = gfx::rgb(220, 220, 220);
constexpr SDL_Color RATING_TEXT = gfx::rgb(200, 200, 255);
constexpr SDL_Color HINT_ON_FILL = gfx::rgb(100, 150, 100);
constexpr SDL_Color RESET_FILL = gfx::rgb(100, 70, 70);
constexpr SDL_Color UNDO_FILL = gfx::rgb(70, 70, 100);
constexpr SDL_Color HISTORY_TEXT = gfx::rgb(200, 200, 200);
constexpr SDL_Color CHECK_BANNER = gfx::rgb(255, 50, 50);
constexpr SDL_Color END_BAND = gfx::rgb(0, 0, 0, 180);
// Green that reads on both square colours, with the pieces showing through.
constexpr SDL_Color HINT_ARROW = gfx::rgb(40, 170, 70, 160);

constexpr SDL_Color THINKING_TEXT = gfx::rgb(255, 200, 100);

bool shows_lesson_or_free(const App& app) {
    const std::optional<ScreenState> mode = play_mode(app.state);
    return mode == STATE_LESSON || mode == STATE_FREE;
}

std::string lesson_title(const PlaySession& p) {
    return p.current_lesson ? lesson_text(*p.current_lesson, "title", "Leçon") : "Leçon";
}

void draw_play_button(const App& app, const SDL_Rect& rect, SDL_Color fill, std::string_view label) {
    gfx::fill_rounded_rect(app.screen, rect, PLAY_CORNER_RADIUS, fill);
    gfx::draw_rounded_outline(app.screen, rect, PLAY_CORNER_RADIUS, 1, BUTTON_OUTLINE);
    blit_centred(app, text_image(app, label, app.font_text.get(), WHITE), rect);
}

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
    const std::string key = move->uci() + "@" + std::to_string(sq) + "," + std::to_string(s.BOARD_Y);
    if (cache.arrow_key != key) {
        cache.arrow = gfx::render_arrow(from, to, std::max(4, sq / 6), sq * 2 / 5, sq / 2, HINT_ARROW);
        cache.arrow_key = key;
    }
    gfx::blit(app.screen, cache.arrow.image.get(), cache.arrow.origin.x, cache.arrow.origin.y);
}

void draw_dragged_piece(const App& app) {
    const PlaySession& p = app.state.play;
    if (!p.dragging || !p.selected_square || !app.view) return;
    if (std::optional<chess::Piece> piece = p.game.board.piece_at(*p.selected_square))
        app.view->draw_piece_centred(*piece, p.drag_x, p.drag_y);
}

// The title image, shrunk to the room left of the window's right edge when it is too wide, but
// never below the height of the text font; past that, cut after a word and ended with "…".
SDL_Surface* fitted_title(const App& app, const std::string& title, int x) {
    SDL_Surface* full = text_image(app, title, app.font_title.get(), GOLD);
    const int room = app.state.WIDTH - 10 - x;
    if (!full || full->w <= room || room <= 0) return full;
    PlayScreenCache& cache = app.caches.play;
    const std::string key = title + "\n" + std::to_string(room);
    if (cache.title_key == key) return cache.title.get();

    const int min_height = app.font_text ? TTF_FontHeight(app.font_text.get()) : 1;
    double scale = double(room) / full->w;
    SDL_Surface* source = full;
    if (full->h * scale < min_height) {
        scale = double(min_height) / full->h;
        // The longest run of whole words that fits with "…" at that scale; the first word at least.
        std::string cut = title;
        for (;;) {
            const size_t space = cut.find_last_of(' ');
            if (space == std::string::npos) break;
            cut.erase(space);
            if (gfx::text_width(app.font_title.get(), cut + "…") * scale <= room) break;
        }
        source = text_image(app, cut + "…", app.font_title.get(), GOLD);
    }
    cache.title =
        gfx::scale_smooth(source, std::max(1, int(source->w * scale)), std::max(1, int(source->h * scale)));
    cache.title_key = key;
    return cache.title.get();
}

// The sidebar message wrapped to its column, wrapped again only when it changes.
const std::vector<std::string>& wrapped_message(const App& app) {
    RenderCaches& caches = app.caches;
    const std::string& message = app.state.play.message;
    if (!caches.last_message || message != *caches.last_message) {
        caches.wrapped_lines = gfx::wrap_text(message, app.font_text.get(), SIDEBAR_WRAP);
        caches.last_message = message;
    }
    return caches.wrapped_lines;
}

// Title, side to move (or the engine thinking), message, and in lessons and free games the rating
// line. Gives the running y.
int draw_sidebar(const App& app) {
    const LoopState& s = app.state;
    const PlaySession& p = s.play;
    const int x = s.BOARD_SIZE + 70;
    std::string title = "Jeu Libre";
    if (play_mode(s) == STATE_LESSON) title = lesson_title(p);
    if (play_mode(s) == STATE_PRACTICE) title = practice_title(p.current_practice_piece);
    gfx::blit(app.screen, fitted_title(app, title, x), x, s.BOARD_Y);

    const bool white = p.game.board.turn() == chess::WHITE;
    if (p.engine.awaiting_reply()) {
        draw_text(app, THINKING, app.font_text.get(), THINKING_TEXT, x, s.BOARD_Y + 30);
    } else {
        draw_text(app, white ? "Trait aux BLANCS" : "Trait aux NOIRS", app.font_text.get(),
                  white ? WHITE_TO_MOVE : BLACK_TO_MOVE, x, s.BOARD_Y + 30);
    }

    const std::vector<std::string>& lines = wrapped_message(app);
    int y = s.BOARD_Y + 60;
    const size_t shown = std::min<size_t>(lines.size(), MAX_MESSAGE_LINES);
    for (size_t i = 0; i < shown; ++i) {
        draw_text(app, lines[i], app.font_text.get(), p.success ? SUCCESS_TEXT : MESSAGE_TEXT, x, y);
        y += 25;
    }
    if (shows_lesson_or_free(app)) {
        y += 10;
        const int player_elo = app.settings ? app.settings->get_int("player_elo", 1200) : 1200;
        const int ai_elo = int(get_elo_for_level(s.ai_difficulty));
        draw_text(app, "Vous : " + std::to_string(player_elo) + " | IA : " + std::to_string(ai_elo),
                  app.font_text.get(), RATING_TEXT, x, y);
        y += 40;
    }
    return y;
}

void draw_history(const App& app, int y) {
    const LoopState& s = app.state;
    draw_text(app, "Historique :", app.font_text.get(), HISTORY_TEXT, s.BOARD_SIZE + 70, y);
    const std::vector<std::string> lines = history_lines(app);
    for (size_t i = 0; i < lines.size(); ++i)
        draw_text(app, lines[i], app.font_text.get(), HISTORY_TEXT, s.BOARD_SIZE + 80, y + 30 + 22 * int(i));
}

void draw_end_of_game(const App& app) {
    const LoopState& s = app.state;
    if (play_mode(s) != STATE_FREE || !s.play.game.board.is_game_over()) return;
    gfx::blend_rect(app.screen, SDL_Rect{BOARD_X, s.BOARD_Y + s.BOARD_SIZE / 2 - 50, s.BOARD_SIZE, 100},
                    END_BAND);
    SDL_Surface* text = text_image(app, s.play.game.board.is_checkmate() ? "ÉCHEC ET MAT !" : "Match Nul",
                                   app.font_title.get(), WHITE);
    if (text)
        gfx::blit(app.screen, text, BOARD_X + s.BOARD_SIZE / 2 - text->w / 2,
                  s.BOARD_Y + s.BOARD_SIZE / 2 - 20);
}

}  // namespace

std::string practice_title(const std::string& piece) {
    static const std::pair<const char*, const char*> NAMES[] = {
        {"pion", "Le Pion"}, {"cavalier", "Le Cavalier"}, {"fou", "Le Fou"},
        {"tour", "La Tour"}, {"reine", "La Reine"},       {"roi", "Le Roi"},
    };
    for (const auto& [key, name] : NAMES)
        if (piece == key) return std::string("Pratique : ") + name;
    return "Pratique : Pièce";
}

bool in_opening_lesson(const App& app) {
    const PlaySession& p = app.state.play;
    return play_mode(app.state) == STATE_LESSON && p.current_lesson && is_opening_lesson(*p.current_lesson);
}

std::optional<chess::Move> hint_move(const App& app) {
    const PlaySession& p = app.state.play;
    if (!p.hint_mode) return std::nullopt;
    if (play_mode(app.state) == STATE_FREE) return p.best_move;
    return teaching_hint(app);
}

std::vector<std::string> history_lines(const App& app) {
    const PlaySession& s = app.state.play;
    PlayScreenCache& cache = app.caches.play;
    const std::vector<chess::Move>& moves = s.game.board.move_stack();
    if (cache.history_fen != s.initial_fen || cache.history_moves != moves) {
        cache.history.clear();
        std::optional<chess::Position> scratch = chess::Position::try_from_fen(s.initial_fen);
        for (size_t i = 0; scratch && i < moves.size(); ++i) {
            // A move list that does not follow from `initial_fen` stops the replay where it breaks.
            if (!scratch->is_legal(moves[i])) break;
            cache.history.push_back(chess::to_french(*scratch, moves[i]));
            scratch->push(moves[i]);
        }
        cache.history_fen = s.initial_fen;
        cache.history_moves = moves;
    }
    const size_t total = cache.history.size();
    const size_t shown = std::min<size_t>(total, HISTORY_SHOWN);
    std::vector<std::string> lines;
    for (size_t i = 0; i < shown; ++i)
        lines.push_back(std::to_string(total - shown + i + 1) + ". " + cache.history[total - shown + i]);
    return lines;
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
        hits.push_back({SDL_Rect{b + 80, h - 130, 100, 40}, std::string("Reset"), Action::RESET});
        hits.push_back({SDL_Rect{b + 190, h - 130, 100, 40}, std::string("Annuler"), Action::UNDO});
    }
    return hits;
}

void draw_play_screen(const App& app) {
    const LoopState& s = app.state;
    const PlaySession& p = s.play;
    const std::optional<ScreenState> mode = play_mode(s);
    fill_background(app);
    draw_menu_box(app);

    bool dots = app.settings ? app.settings->get_bool("show_legal_moves", true) : true;
    if (mode == STATE_PRACTICE) dots = app.practice && app.practice->show_solution;
    static const std::vector<chess::Move> NO_MOVES;
    if (app.view)
        app.view->draw_board(BOARD_X, s.BOARD_Y, p.selected_square,
                             dots ? p.legal_moves_for_selected : NO_MOVES, p.last_move);

    // The sliding piece is drawn on its way, not on its square; a blinking piece is hidden in
    // alternate tenths of its second; a dragged piece follows the pointer.
    std::optional<chess::Square> skip;
    if (p.animating()) skip = p.animating_move->to();
    if (p.blink_timer > 0 && (int(p.blink_timer) / 10) % 2 == 0) skip = p.blink_square;
    if (p.dragging && p.selected_square) skip = p.selected_square;
    if (app.view) {
        app.view->draw_pieces(BOARD_X, s.BOARD_Y, p.game.board, skip);
        if (p.animating())
            app.view->draw_animated_piece(BOARD_X, s.BOARD_Y, p.game.board, *p.animating_move,
                                          p.anim_progress);
    }
    draw_hint_arrow(app);
    draw_dragged_piece(app);

    if (shows_lesson_or_free(app))
        draw_eval_bar(app.screen, p.evaluation, s.BOARD_SIZE + 35, s.BOARD_Y + 40, 25, s.BOARD_SIZE - 40);
    const int y = draw_sidebar(app);

    // The three sidebar buttons, the history, then "Reset" and "Annuler" of opening lessons.
    const std::vector<ButtonHit> buttons = play_screen_layout(app);
    auto draw_buttons_of = [&](std::initializer_list<Action> actions) {
        for (const ButtonHit& hit : buttons) {
            if (!hit.action || std::find(actions.begin(), actions.end(), *hit.action) == actions.end()) continue;
            draw_play_button(app, hit.rect, play_button_fill(p, *hit.action), std::get<std::string>(hit.item));
        }
    };
    draw_buttons_of({Action::HINT, Action::RULES, Action::SETTINGS});
    if (shows_lesson_or_free(app)) draw_history(app, y);
    draw_buttons_of({Action::RESET, Action::UNDO});

    if (p.game.board.is_check()) {
        draw_text(app, "ÉCHEC !", app.font_title.get(), CHECK_BANNER, BOARD_X + s.BOARD_SIZE / 2 - 50,
                  s.BOARD_Y + s.BOARD_SIZE / 2 - 20);
    }
    draw_end_of_game(app);
}

const Screen& play_screen() {
    static const Screen SCREEN{
        .layout = play_screen_layout,
        .update = update_play_screen,
        .animating = play_screen_animating,
        .draw = draw_play_screen,
        .click = play_screen_press,
        .motion = play_screen_motion,
        .release = play_screen_release,
    };
    return SCREEN;
}

}  // namespace shell
