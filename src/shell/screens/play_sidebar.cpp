// The play screen's sidebar: the title (fitted to the room), the side to move or the engine
// thinking, the message, and in lessons and free games the rating line.
#include "shell/screens/play_sidebar.hpp"

#include <algorithm>

#include "shell/app.hpp"
#include "shell/screens/play_coach.hpp"
#include "shell/screens/play_screen.hpp"
#include "shell/widgets/widgets.hpp"

namespace shell {

namespace {

constexpr int SIDEBAR_WRAP = 220;
constexpr int MAX_MESSAGE_LINES = 10;

constexpr SDL_Color WHITE_TO_MOVE = gfx::rgb(200, 255, 200);
constexpr SDL_Color BLACK_TO_MOVE = gfx::rgb(150, 150, 150);
constexpr SDL_Color THINKING_TEXT = gfx::rgb(255, 200, 100);
constexpr SDL_Color SUCCESS_TEXT = gfx::rgb(150, 255, 150);
constexpr SDL_Color MESSAGE_TEXT = gfx::rgb(220, 220, 220);
constexpr SDL_Color RATING_TEXT = gfx::rgb(200, 200, 255);

std::string lesson_title(const PlaySession& p) {
    return p.current_lesson ? lesson_text(*p.current_lesson, "title", "Leçon") : "Leçon";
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

}  // namespace

// Title, side to move (or the engine thinking), message, and in lessons and free games the rating
// line. Gives the running y.
int draw_sidebar(const App& app) {
    const LoopState& s = app.state;
    const PlaySession& p = s.play;
    const int x = s.BOARD_SIZE + 70;
    std::string title = "Jeu libre";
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
    if (shows_bar_and_history(app)) {
        y += 10;
        const int player_elo = app.settings ? app.settings->get_int("player_elo", 1200) : 1200;
        const int ai_elo = int(get_elo_for_level(s.ai_difficulty));
        draw_text(app, "Vous\u202F: " + std::to_string(player_elo) + " | IA\u202F: " + std::to_string(ai_elo),
                  app.font_text.get(), RATING_TEXT, x, y);
    }
    draw_coach_line(app, sidebar_bottom(app) - coach_line_room(app));
    return sidebar_bottom(app);
}

int sidebar_bottom(const App& app) {
    const size_t lines = std::min<size_t>(wrapped_message(app).size(), MAX_MESSAGE_LINES);
    return app.state.BOARD_Y + 60 + 25 * int(lines) + (shows_bar_and_history(app) ? 50 : 0) +
           coach_line_room(app);
}

std::string practice_title(const std::string& piece) {
    static const std::pair<const char*, const char*> NAMES[] = {
        {"pion", "Le Pion"}, {"cavalier", "Le Cavalier"}, {"fou", "Le Fou"},
        {"tour", "La Tour"}, {"reine", "La Dame"},       {"roi", "Le Roi"},
    };
    for (const auto& [key, name] : NAMES)
        if (piece == key) return std::string("Pratique\u202F: ") + name;
    return "Pratique\u202F: Pièce";
}

}  // namespace shell
