// The play screen's move history: the game replayed from its start, each move in French notation.
#include "shell/screens/play_history.hpp"

#include <algorithm>

#include "chess/french.hpp"
#include "shell/app.hpp"
#include "shell/coach_play.hpp"
#include "shell/widgets/widgets.hpp"

namespace shell {

namespace {

constexpr int HISTORY_SHOWN = 8;
constexpr SDL_Color HISTORY_TEXT = gfx::rgb(200, 200, 200);

}  // namespace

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
    for (size_t i = 0; i < shown; ++i) {
        const size_t k = total - shown + i;
        lines.push_back(std::to_string(k + 1) + ". " + cache.history[k] + std::string(move_mark(app, k)));
    }
    return lines;
}

void draw_history(const App& app, int y) {
    const LoopState& s = app.state;
    draw_text(app, "Historique :", app.font_text.get(), HISTORY_TEXT, s.BOARD_SIZE + 70, y);
    const std::vector<std::string> lines = history_lines(app);
    for (size_t i = 0; i < lines.size(); ++i)
        draw_text(app, lines[i], app.font_text.get(), HISTORY_TEXT, s.BOARD_SIZE + 80, y + 30 + 22 * int(i));
}

}  // namespace shell
