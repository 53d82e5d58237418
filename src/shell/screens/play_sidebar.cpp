// The play screen's sidebar: the title (fitted to the room, on two lines in a smaller size when it
// must), the side to move or the engine thinking, the message (scrolled when longer than its
// room), and in lessons and free games the rating line.
#include "shell/screens/play_sidebar.hpp"

#include <algorithm>
#include <vector>

#include "rating/elo.hpp"
#include "shell/app.hpp"
#include "shell/screens/lesson_intro.hpp"
#include "shell/screens/play_coach.hpp"
#include "shell/screens/play_screen.hpp"
#include "shell/widgets/scroll_cue.hpp"
#include "shell/widgets/widgets.hpp"

namespace shell {

namespace {

constexpr int SIDEBAR_WRAP = 220;
// The side to move stands this far below the top, or below a title of two lines.
constexpr int SIDE_TO_MOVE_DY = 30;
constexpr int TITLE_GAP = 4;
constexpr int CUE_WIDTH = 5;

constexpr SDL_Color WHITE_TO_MOVE = gfx::rgb(200, 255, 200);
constexpr SDL_Color BLACK_TO_MOVE = gfx::rgb(150, 150, 150);
constexpr SDL_Color THINKING_TEXT = gfx::rgb(255, 200, 100);
constexpr SDL_Color SUCCESS_TEXT = gfx::rgb(150, 255, 150);
constexpr SDL_Color MESSAGE_TEXT = gfx::rgb(220, 220, 220);
constexpr SDL_Color RATING_TEXT = gfx::rgb(200, 200, 255);

// The title as drawn: one image, or two lines one under the other.
struct TitleImages {
    SDL_Surface* first = nullptr;
    SDL_Surface* second = nullptr;
    int height() const { return (first ? first->h : 0) + (second ? second->h : 0); }
};

std::string lesson_title(const PlaySession& p) {
    return p.current_lesson ? p.current_lesson->title : "Leçon";
}

std::string sidebar_title(const App& app) {
    const std::optional<ScreenState> mode = play_mode(app);
    if (mode == STATE_LESSON) return lesson_title(app.state.play);
    if (mode == STATE_PRACTICE) return practice_title(app.state.play.current_practice_piece);
    return "Jeu libre";
}

std::vector<std::string> words_of(const std::string& text) {
    std::vector<std::string> words;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t space = text.find(' ', start);
        const std::string word =
            text.substr(start, space == std::string::npos ? std::string::npos : space - start);
        if (!word.empty()) words.push_back(word);
        if (space == std::string::npos) break;
        start = space + 1;
    }
    return words;
}

// The words from `from` on that fit in `width` pixels of the title font: all of them, or the
// longest run from the first that fits with "…" after it (the first word at least).
std::string fitting_words(const App& app, const std::vector<std::string>& words, size_t from, double width) {
    std::string all;
    for (size_t i = from; i < words.size(); ++i) all += (i > from ? " " : "") + words[i];
    if (gfx::text_width(app.font_title.get(), all) <= width) return all;
    std::string cut = from < words.size() ? words[from] : "";
    for (size_t i = from + 1; i < words.size(); ++i) {
        const std::string longer = cut + " " + words[i];
        if (gfx::text_width(app.font_title.get(), longer + "…") > width) break;
        cut = longer;
    }
    return cut + "…";
}

gfx::SurfacePtr scaled_line(const App& app, const std::string& text, double scale, int room) {
    SDL_Surface* image = text_image(draw_context(app), text, app.font_title.get(), GOLD);
    if (!image) return nullptr;
    scale = std::min(scale, double(room) / std::max(1, image->w));
    return gfx::scale_smooth(image, std::max(1, int(image->w * scale)), std::max(1, int(image->h * scale)));
}

// The title in the room left of the window's right edge: at full size when it fits; shrunk on
// one line, but never below the height of the text font; past that, on two lines at that height,
// the second cut after a word and ended with "…" when the title needs more.
TitleImages fitted_title(const App& app, const std::string& title, int x) {
    SDL_Surface* full = text_image(draw_context(app), title, app.font_title.get(), GOLD);
    const int room = app.state.WIDTH - 10 - x;
    if (!full || full->w <= room || room <= 0) return {full, nullptr};
    PlayScreenCache& cache = app.caches.play;
    const std::string key = title + "\n" + std::to_string(room);
    if (cache.title_key != key) {
        cache.title_key = key;
        cache.title_second.reset();
        const int min_height = app.font_text ? TTF_FontHeight(app.font_text.get()) : 1;
        const double one_line = double(room) / full->w;
        if (full->h * one_line >= min_height) {
            cache.title = scaled_line(app, title, one_line, room);
        } else {
            const double scale = std::min(1.0, double(min_height) / full->h);
            const double width = room / scale;
            const std::vector<std::string> words = words_of(title);
            // The first line takes the words that fit; the second the rest, cut if it must be.
            std::string first = words.empty() ? title : words[0];
            size_t next = 1;
            while (next < words.size() &&
                   gfx::text_width(app.font_title.get(), first + " " + words[next]) <= width)
                first += " " + words[next++];
            cache.title = scaled_line(app, first, scale, room);
            if (next < words.size())
                cache.title_second = scaled_line(app, fitting_words(app, words, next, width), scale, room);
        }
    }
    return {cache.title.get(), cache.title_second.get()};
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

int sidebar_x(const App& app) {
    return app.state.BOARD_SIZE + 70;
}

int side_to_move_y(const App& app) {
    const TitleImages title = fitted_title(app, sidebar_title(app), sidebar_x(app));
    const int below_title = title.second ? title.height() + TITLE_GAP : 0;
    return app.state.BOARD_Y + std::max(SIDE_TO_MOVE_DY, below_title);
}

// The message as the sidebar shows it: wrapped to its column, or one blank line while the
// introduction card shows the lesson's description.
const std::vector<std::string>& shown_message(const App& app) {
    static const std::vector<std::string> NO_LINES = {" "};
    return intro_card_open(app) ? NO_LINES : wrapped_message(app);
}

}  // namespace

int message_top(const App& app) {
    return side_to_move_y(app) + SIDE_TO_MOVE_DY;
}

int first_message_line(const App& app) {
    const PlaySession& p = app.state.play;
    const int scrolled = p.scrolls.scrolled_message == p.message ? p.scrolls.message : 0;
    return clamp_first_line(scrolled, MESSAGE_LINES_SHOWN, int(wrapped_message(app).size()));
}

int shown_message_lines(const App& app) {
    const int total = int(shown_message(app).size());
    const int first = intro_card_open(app) ? 0 : first_message_line(app);
    return std::min(total - first, MESSAGE_LINES_SHOWN);
}

// Title, side to move (or the engine thinking), message, and in lessons and free games the rating
// line. Gives the running y.
int draw_sidebar(const App& app) {
    const LoopState& s = app.state;
    const PlaySession& p = s.play;
    const int x = sidebar_x(app);
    const TitleImages title = fitted_title(app, sidebar_title(app), x);
    gfx::blit(app.screen, title.first, x, s.BOARD_Y);
    if (title.first && title.second) gfx::blit(app.screen, title.second, x, s.BOARD_Y + title.first->h);

    const int side_y = side_to_move_y(app);
    const bool white = p.game.board.turn() == chess::WHITE;
    if (p.engine.awaiting_reply()) {
        draw_text(draw_context(app), THINKING, app.font_text.get(), THINKING_TEXT, x, side_y);
    } else {
        draw_text(draw_context(app), white ? "Trait aux BLANCS" : "Trait aux NOIRS", app.font_text.get(),
                  white ? WHITE_TO_MOVE : BLACK_TO_MOVE, x, side_y);
    }

    // The message: the lines that fit, from the scroll position; the cue beside them when the
    // message is longer.
    // While the introduction card is shown, the message (the lesson's description) is on it.
    const std::vector<std::string>& lines = shown_message(app);
    const int total = int(lines.size());
    const int first = intro_card_open(app) ? 0 : first_message_line(app);
    const int shown = shown_message_lines(app);
    const int top = message_top(app);
    int y = top;
    for (int i = first; i < first + shown; ++i) {
        draw_text(draw_context(app), lines[i], app.font_text.get(), p.success ? SUCCESS_TEXT : MESSAGE_TEXT, x, y);
        y += MESSAGE_LINE_HEIGHT;
    }
    const SDL_Rect track{x + SIDEBAR_WRAP + 3, top + 8, CUE_WIDTH,
                         MESSAGE_LINES_SHOWN * MESSAGE_LINE_HEIGHT - 20};
    draw_text_scroll_cue(draw_context(app), track, first, MESSAGE_LINES_SHOWN, total);

    if (shows_bar_and_history(app)) {
        y += 10;
        const int player_elo = app.settings ? app.settings->get_int("player_elo", 1200) : 1200;
        const int ai_elo = int(get_elo_for_level(s.ai_difficulty));
        draw_text(draw_context(app), "Vous\u202F: " + std::to_string(player_elo) + " | IA\u202F: " + std::to_string(ai_elo),
                  app.font_text.get(), RATING_TEXT, x, y);
    }
    draw_coach_line(app, sidebar_bottom(app) - coach_line_room(app));
    return sidebar_bottom(app);
}

int sidebar_bottom(const App& app) {
    return message_top(app) + MESSAGE_LINE_HEIGHT * shown_message_lines(app) +
           (shows_bar_and_history(app) ? 50 : 0) + coach_line_room(app);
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

void scroll_message(App& app, int steps) {
    TextScrolls& scrolls = app.state.play.scrolls;
    const std::string& message = app.state.play.message;
    const int first = first_message_line(app);
    scrolls.scrolled_message = message;
    scrolls.message = clamp_first_line(first - steps, MESSAGE_LINES_SHOWN, int(wrapped_message(app).size()));
}

}  // namespace shell
