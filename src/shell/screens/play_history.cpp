/*
 * Turns the game's move list into numbered lines of French notation, draws the part that fits
 * between the sidebar and its buttons, and maps a point back to a move. Lines, row count, scroll
 * limits, drawing and hit test are all worked out again from the app's state on each call; only
 * the notation is cached. The scroll position counts lines back from the end, so zero keeps the
 * newest move in view as the game grows. Drawing and hit test share the same area, first line and
 * column offsets, so a change to one must be made in the other.
 */
#include "shell/screens/play_history.hpp"

#include <algorithm>

#include "chess/french.hpp"
#include "shell/app.hpp"
#include "shell/coach_play.hpp"
#include "shell/screens/play_sidebar.hpp"
#include "shell/widgets/widgets.hpp"

namespace shell {

namespace {

constexpr int LINE_HEIGHT = 22;
constexpr int FIRST_LINE_OFFSET = 30;  // below "Historique\u202F:"
constexpr int ABOVE_BUTTONS = 188;     // the lines end above the "Indice" row (HEIGHT − 180)
constexpr int NUMBER_X = 80, WHITE_X = 122, BLACK_X = 197;  // from BOARD_SIZE
constexpr SDL_Color HISTORY_TEXT = gfx::rgb(200, 200, 200);
constexpr SDL_Color LAST_MOVE_TEXT = gfx::rgb(255, 215, 0);
constexpr SDL_Color LAST_MOVE_BACK = gfx::rgb(60, 66, 78);

// The game's moves in French notation, replayed from its start; cached while it does not change.
const std::vector<std::string>& french_moves(const App& app) {
    const PlaySession& s = app.state.play;
    PlayScreenCache& cache = app.caches.play;
    const std::vector<chess::Move>& moves = s.game.board.move_stack();
    // Both the starting position and the moves are compared, because the same moves from another
    // position can read differently.
    if (cache.history_fen != s.initial_fen || cache.history_moves != moves) {
        cache.history.clear();
        std::optional<chess::Position> scratch = chess::Position::try_from_fen(s.initial_fen);
        for (size_t i = 0; scratch && i < moves.size(); ++i) {
            // A move list that does not follow from `initial_fen` stops the replay where it breaks.
            if (!scratch->is_legal(moves[i])) break;
            // The notation is made before the push, since it describes the move from the position
            // in which it is played.
            cache.history.push_back(chess::to_french(*scratch, moves[i]));
            scratch->push(moves[i]);
        }
        // The full move list is stored even if the replay stopped early or the FEN did not parse,
        // so a broken game is not replayed on every call.
        cache.history_fen = s.initial_fen;
        cache.history_moves = moves;
    }
    return cache.history;
}

}  // namespace

std::vector<HistoryLine> history_lines(const App& app) {
    const std::vector<std::string>& moves = french_moves(app);
    const std::optional<chess::Position> start = chess::Position::try_from_fen(app.state.play.initial_fen);
    // An unreadable FEN gives numbering from 1 with White to move; a move number below 1 is raised
    // to 1.
    int number = start ? std::max(1, start->fullmove_number()) : 1;
    bool white = !start || start->turn() == chess::WHITE;
    std::vector<HistoryLine> lines;
    for (size_t k = 0; k < moves.size(); ++k) {
        // The coach's mark follows the move in a free game ("Dh5??").
        const std::string move = moves[k] + std::string(move_mark(app, k));
        if (white) {
            lines.push_back({std::to_string(number) + ".", move, ""});
        } else {
            // Only a game that starts with Black gets here with no line yet. From move 12 with
            // Black to move, three moves give "12..." with Black's move, then "13." with White's
            // and Black's.
            if (lines.empty()) lines.push_back({std::to_string(number) + "...", "", ""});
            lines.back().black = move;
            ++number;
        }
        white = !white;
    }
    return lines;
}

SDL_Rect history_area(const App& app) {
    const LoopState& s = app.state;
    const int top = sidebar_bottom(app) + FIRST_LINE_OFFSET;
    const int bottom = s.HEIGHT - ABOVE_BUTTONS;
    // Width and height stop at 0 in a small window, which leaves no rows rather than a negative
    // count.
    return SDL_Rect{s.BOARD_SIZE + 70, top, std::max(0, s.WIDTH - s.BOARD_SIZE - 70), std::max(0, bottom - top)};
}

int history_rows(const App& app) {
    // Only whole rows count: a height of 200 gives 9 rows and leaves 2 pixels unused.
    return history_area(app).h / LINE_HEIGHT;
}

int history_first_line(const App& app) {
    const int total = int(history_lines(app).size());
    const int last_first = std::max(0, total - history_rows(app));
    return std::clamp(last_first - app.state.play.history_scroll, 0, last_first);
}

std::optional<std::size_t> history_move_at(const App& app, int mx, int my) {
    const SDL_Rect area = history_area(app);
    if (!contains(area, mx, my)) return std::nullopt;
    const int x = mx - app.state.BOARD_SIZE;
    // The columns run from 119 to 271 pixels right of the board. The 3 pixels on the left match
    // the padding of the last move's band.
    if (x < WHITE_X - 3 || x >= BLACK_X + (BLACK_X - WHITE_X)) return std::nullopt;
    const int row = (my - area.y) / LINE_HEIGHT;
    // The area may end with a strip shorter than a row, where no line is drawn.
    if (row >= history_rows(app)) return std::nullopt;
    const int line = history_first_line(app) + row;
    const std::optional<chess::Position> start = chess::Position::try_from_fen(app.state.play.initial_fen);
    // A game that starts with Black to move has no White move on its first line.
    const long first_black = start && start->turn() == chess::BLACK ? 1 : 0;
    const long index = 2L * line + (x >= BLACK_X - 3 ? 1 : 0) - first_black;
    if (index < 0 || index >= long(french_moves(app).size())) return std::nullopt;
    return std::size_t(index);
}

void scroll_history(App& app, int steps) {
    const int total = int(history_lines(app).size());
    const int most = std::max(0, total - history_rows(app));
    int& scroll = app.state.play.history_scroll;
    scroll = std::clamp(scroll + steps, 0, most);
}

void draw_history(const App& app, int y) {
    const LoopState& s = app.state;
    TTF_Font* font = app.font_text.get();
    draw_text(draw_context(app), "Historique\u202F:", font, HISTORY_TEXT, s.BOARD_SIZE + 70, y);
    const std::vector<HistoryLine> lines = history_lines(app);
    const int rows = history_rows(app);
    const int first = history_first_line(app);
    const SDL_Rect area = history_area(app);
    // The last move is marked: gold on a lighter band.
    const bool last_is_black = !lines.empty() && !lines.back().black.empty();
    for (int i = first; i < int(lines.size()) && i < first + rows; ++i) {
        const int line_y = area.y + LINE_HEIGHT * (i - first);
        const HistoryLine& line = lines[size_t(i)];
        const bool last = i + 1 == int(lines.size());
        draw_text(draw_context(app), line.number, font, HISTORY_TEXT, s.BOARD_SIZE + NUMBER_X, line_y);
        for (const auto& [text, x, black] :
             {std::tuple{&line.white, WHITE_X, false}, std::tuple{&line.black, BLACK_X, true}}) {
            if (text->empty()) continue;
            const bool marked = last && black == last_is_black;
            if (marked) {
                // The text is rendered here for its width, as the band has to be painted before
                // the text that lies on it.
                const SDL_Surface* image = text_image(draw_context(app), *text, font, LAST_MOVE_TEXT);
                const int w = image ? image->w : 0;
                gfx::fill_rounded_rect(app.screen, SDL_Rect{s.BOARD_SIZE + x - 3, line_y, w + 6, LINE_HEIGHT - 1}, 3,
                                       LAST_MOVE_BACK);
            }
            draw_text(draw_context(app), *text, font, marked ? LAST_MOVE_TEXT : HISTORY_TEXT, s.BOARD_SIZE + x, line_y);
        }
    }
}

}  // namespace shell
