#include "shell/screens/play_screen.hpp"

#include <algorithm>
#include <string_view>

#include "chess/french.hpp"
#include "gfx/draw.hpp"
#include "shell/app.hpp"
#include "shell/free_play.hpp"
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
constexpr int BLINK_FRAMES = 60;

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

bool shows_lesson_or_free(const LoopState& s) {
    return s.current_state == STATE_LESSON || s.current_state == STATE_FREE;
}

bool animating(const LoopState& s) {
    return s.animating_move && s.anim_progress < 1.0;
}

std::string lesson_title(const LoopState& s) {
    return s.current_lesson ? lesson_text(*s.current_lesson, "title", "Leçon") : "Leçon";
}

bool blinks_after_success(const LoopState& s) {
    if (!s.success) return false;
    if (s.current_state == STATE_PRACTICE) return true;
    if (s.current_state != STATE_LESSON) return false;
    const std::string title = lesson_title(s);
    return title == "Le Mat du Couloir" || title == "La Fourchette de Cavalier";
}

void draw_play_button(App& app, const SDL_Rect& rect, SDL_Color fill, std::string_view label) {
    gfx::fill_rounded_rect(app.screen, rect, PLAY_CORNER_RADIUS, fill);
    gfx::draw_rounded_outline(app.screen, rect, PLAY_CORNER_RADIUS, 1, BUTTON_OUTLINE);
    blit_centred(app, text_image(app, label, app.font_text.get(), WHITE), rect);
}

SDL_Color play_button_fill(const LoopState& s, std::string_view action) {
    if (action == "hint" && s.hint_mode) return HINT_ON_FILL;
    if (action == "reset") return RESET_FILL;
    if (action == "undo") return UNDO_FILL;
    return BUTTON_FILL;
}

// The blink step: counts down, may hide the blinking piece, runs the end actions at 0.
void blink_step(App& app, std::optional<chess::Square>& skip) {
    LoopState& s = app.state;
    if (s.blink_timer <= 0) return;
    --s.blink_timer;
    if ((s.blink_timer / 10) % 2 == 0) skip = s.blink_square;
    if (s.blink_timer == 0) end_blink(app);
}

// The animation step: slides the piece on, ends the slide, chains a pending reply.
void animation_step(App& app) {
    LoopState& s = app.state;
    if (!animating(s) || !app.view) return;
    app.view->draw_animated_piece(BOARD_X, s.BOARD_Y, s.game.board, *s.animating_move, s.anim_progress);
    s.anim_progress += s.anim_speed;
    if (s.anim_progress < 1.0) return;
    s.anim_progress = 1.0;
    if (blinks_after_success(s)) {
        s.blink_timer = BLINK_FRAMES;
        s.blink_square = s.animating_move->to();
    }
    s.animating_move.reset();
    if (!s.pending_auto_move) return;
    // A reply that is not legal here (a faulty lesson file) is dropped and the lesson goes on.
    const std::optional<chess::Move> reply = s.game.board.parse_uci(*s.pending_auto_move);
    s.pending_auto_move.reset();
    if (!reply) return;
    s.game.board.push(*reply);
    s.animating_move = reply;
    s.anim_progress = 0.0;
    s.last_move = reply;
}

void draw_hint_arrow(App& app) {
    const std::optional<chess::Move> move = hint_move(app);
    if (!move || !app.view) return;
    const LoopState& s = app.state;
    const SDL_Point from = app.view->square_centre(BOARD_X, s.BOARD_Y, move->from());
    const SDL_Point to = app.view->square_centre(BOARD_X, s.BOARD_Y, move->to());
    const int sq = app.view->square_size;
    PlayScreenCache& cache = app.play_cache;
    const std::string key = move->uci() + "@" + std::to_string(sq) + "," + std::to_string(s.BOARD_Y);
    if (cache.arrow_key != key) {
        cache.arrow = gfx::render_arrow(from, to, std::max(4, sq / 6), sq * 2 / 5, sq / 2, HINT_ARROW);
        cache.arrow_key = key;
    }
    gfx::blit(app.screen, cache.arrow.image.get(), cache.arrow.origin.x, cache.arrow.origin.y);
}

void draw_dragged_piece(App& app) {
    const LoopState& s = app.state;
    if (!s.dragging || !s.selected_square || !app.view) return;
    if (std::optional<chess::Piece> piece = s.game.board.piece_at(*s.selected_square))
        app.view->draw_piece_centred(*piece, s.drag_x, s.drag_y);
}

// The title image, shrunk to the room left of the window's right edge when it is too wide, but
// never below the height of the text font; past that, cut after a word and ended with "…".
SDL_Surface* fitted_title(App& app, const std::string& title, int x) {
    SDL_Surface* full = text_image(app, title, app.font_title.get(), GOLD);
    const int room = app.state.WIDTH - 10 - x;
    if (!full || full->w <= room || room <= 0) return full;
    PlayScreenCache& cache = app.play_cache;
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

// Title, side to move, message, and in lessons and free games the rating line. Gives the running y.
int draw_sidebar(App& app) {
    LoopState& s = app.state;
    const int x = s.BOARD_SIZE + 70;
    std::string title = "Jeu Libre";
    if (s.current_state == STATE_LESSON) title = lesson_title(s);
    if (s.current_state == STATE_PRACTICE) title = practice_title(s.current_practice_piece);
    gfx::blit(app.screen, fitted_title(app, title, x), x, s.BOARD_Y);

    const bool white = s.game.board.turn() == chess::WHITE;
    draw_text(app, white ? "Trait aux BLANCS" : "Trait aux NOIRS", app.font_text.get(),
              white ? WHITE_TO_MOVE : BLACK_TO_MOVE, x, s.BOARD_Y + 30);

    if (!s.last_message || s.message != *s.last_message) {
        s.wrapped_lines = gfx::wrap_text(s.message, app.font_text.get(), SIDEBAR_WRAP);
        s.last_message = s.message;
    }
    int y = s.BOARD_Y + 60;
    const size_t shown = std::min<size_t>(s.wrapped_lines.size(), MAX_MESSAGE_LINES);
    for (size_t i = 0; i < shown; ++i) {
        draw_text(app, s.wrapped_lines[i], app.font_text.get(), s.success ? SUCCESS_TEXT : MESSAGE_TEXT, x,
                  y);
        y += 25;
    }
    if (shows_lesson_or_free(s)) {
        y += 10;
        const int player_elo = app.settings ? app.settings->get_int("player_elo", 1200) : 1200;
        const int ai_elo = int(get_elo_for_level(s.ai_difficulty));
        draw_text(app, "Vous : " + std::to_string(player_elo) + " | IA : " + std::to_string(ai_elo),
                  app.font_text.get(), RATING_TEXT, x, y);
        y += 40;
    }
    return y;
}

void draw_history(App& app, int y) {
    const LoopState& s = app.state;
    draw_text(app, "Historique :", app.font_text.get(), HISTORY_TEXT, s.BOARD_SIZE + 70, y);
    const std::vector<std::string> lines = history_lines(app);
    for (size_t i = 0; i < lines.size(); ++i)
        draw_text(app, lines[i], app.font_text.get(), HISTORY_TEXT, s.BOARD_SIZE + 80, y + 30 + 22 * int(i));
}

void draw_end_of_game(App& app) {
    LoopState& s = app.state;
    if (s.current_state != STATE_FREE || !s.game.board.is_game_over()) return;
    if (!s.game_over_processed) game_over_rating(app);
    gfx::blend_rect(app.screen, SDL_Rect{BOARD_X, s.BOARD_Y + s.BOARD_SIZE / 2 - 50, s.BOARD_SIZE, 100},
                    END_BAND);
    SDL_Surface* text = text_image(app, s.game.board.is_checkmate() ? "ÉCHEC ET MAT !" : "Match Nul",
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
    const LoopState& s = app.state;
    return s.current_state == STATE_LESSON && s.current_lesson && is_opening_lesson(*s.current_lesson);
}

std::optional<chess::Move> hint_move(const App& app) {
    const LoopState& s = app.state;
    if (!s.hint_mode) return std::nullopt;
    if (s.current_state == STATE_FREE) return s.best_move;
    return teaching_hint(app);
}

std::vector<std::string> history_lines(App& app) {
    const LoopState& s = app.state;
    PlayScreenCache& cache = app.play_cache;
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
        {MENU_AREA, std::string("< Menu"), "menu"},
        {SDL_Rect{b + 80, h - 180, 105, 40}, std::string("Indice"), "hint"},
        {SDL_Rect{b + 195, h - 180, 105, 40}, std::string("Règles"), "rules"},
        {SDL_Rect{b + 80, h - 80, 220, 40}, std::string("Paramètres"), "settings"},
    };
    if (in_opening_lesson(app)) {
        hits.push_back({SDL_Rect{b + 80, h - 130, 100, 40}, std::string("Reset"), "reset"});
        hits.push_back({SDL_Rect{b + 190, h - 130, 100, 40}, std::string("Annuler"), "undo"});
    }
    return hits;
}

void draw_play_screen(App& app) {
    LoopState& s = app.state;
    fill_background(app);
    draw_menu_box(app);

    bool dots = app.settings ? app.settings->get_bool("show_legal_moves", true) : true;
    if (s.current_state == STATE_PRACTICE) dots = app.practice && app.practice->show_solution;
    static const std::vector<chess::Move> NO_MOVES;
    if (app.view)
        app.view->draw_board(BOARD_X, s.BOARD_Y, s.selected_square,
                             dots ? s.legal_moves_for_selected : NO_MOVES, s.last_move);

    std::optional<chess::Square> skip;
    if (animating(s)) skip = s.animating_move->to();
    blink_step(app, skip);
    if (s.dragging && s.selected_square) skip = s.selected_square;
    if (app.view) app.view->draw_pieces(BOARD_X, s.BOARD_Y, s.game.board, skip);
    animation_step(app);
    draw_hint_arrow(app);
    draw_dragged_piece(app);

    if (shows_lesson_or_free(s))
        draw_eval_bar(app.screen, s.evaluation, s.BOARD_SIZE + 35, s.BOARD_Y + 40, 25, s.BOARD_SIZE - 40);
    const int y = draw_sidebar(app);

    // The three sidebar buttons, the history, then "Reset" and "Annuler" of opening lessons.
    const std::vector<ButtonHit> buttons = play_screen_layout(app);
    auto draw_buttons_of = [&](std::initializer_list<std::string_view> actions) {
        for (const ButtonHit& hit : buttons) {
            if (std::find(actions.begin(), actions.end(), hit.action.value_or("")) == actions.end()) continue;
            draw_play_button(app, hit.rect, play_button_fill(s, *hit.action),
                             std::get<std::string>(hit.item));
        }
    };
    draw_buttons_of({"hint", "rules", "settings"});
    if (shows_lesson_or_free(s)) draw_history(app, y);
    draw_buttons_of({"reset", "undo"});

    if (s.game.board.is_check()) {
        draw_text(app, "ÉCHEC !", app.font_title.get(), CHECK_BANNER, BOARD_X + s.BOARD_SIZE / 2 - 50,
                  s.BOARD_Y + s.BOARD_SIZE / 2 - 20);
    }
    draw_end_of_game(app);
}

const Screen& play_screen() {
    static const Screen SCREEN{
        .layout = play_screen_layout,
        .draw = draw_play_screen,
        .click = play_screen_press,
        .motion = play_screen_motion,
        .release = play_screen_release,
    };
    return SCREEN;
}

}  // namespace shell
