/*
 * Shows a recorded game one position at a time and lets the user step through it by click, key or
 * wheel. The number r.ply ties everything together: it indexes the position on the board and its
 * evaluation, while the move that led there and its review sit at r.ply - 1, so positions and
 * evaluations need one entry more than moves. Layout feeds the button list, and that list serves
 * both drawing and clicks, which keeps what is seen and what is pressed aligned. Navigation
 * changes the ply first, then brings the move's row into view; the update step does the same while
 * analysis results arrive.
 */
#include "shell/screens/review_screen.hpp"

#include <algorithm>

#include "chess/french.hpp"
#include "coach/reason.hpp"
#include "gfx/arrow.hpp"
#include "gfx/draw.hpp"
#include "shell/app.hpp"
#include "shell/review.hpp"
#include "shell/screen_handlers.hpp"
#include "shell/widgets/eval_bar.hpp"
#include "shell/widgets/eval_graph.hpp"
#include "shell/widgets/widgets.hpp"

namespace shell {

namespace {

// Serves both as the spacing of text lines and as the height of a move list row, so the count of
// rows that fit depends on it.
constexpr int LINE = 22;
// The number column and two move cells add up to 40 + 2 * 90 = 220, the smallest width
// review_layout gives the sidebar.
constexpr int NUMBER_WIDTH = 40;
constexpr int CELL_WIDTH = 90;
constexpr int REASON_WRAP = 220;
constexpr SDL_Color INFO_TEXT = gfx::rgb(170, 170, 170);
constexpr SDL_Color MOVE_TEXT = gfx::rgb(230, 230, 230);
constexpr SDL_Color REASON_TEXT = gfx::rgb(220, 220, 220);
constexpr SDL_Color LIST_TEXT = gfx::rgb(200, 200, 200);
constexpr SDL_Color CURRENT_FILL = gfx::rgb(70, 80, 100);
constexpr SDL_Color BACK_FILL = gfx::rgb(50, 50, 60);
constexpr SDL_Color BACK_TEXT = gfx::rgb(200, 200, 200);
constexpr SDL_Color PROGRESS_TRACK = gfx::rgb(50, 50, 60);
constexpr SDL_Color PROGRESS_FILL = gfx::rgb(100, 150, 255);
// The better move: orange, apart from the green of the play screen's hint.
constexpr SDL_Color BETTER_ARROW = gfx::rgb(230, 140, 40, 170);

// The row and column of move `k` in the list of pairs: one row per move number, White left.
std::pair<int, int> cell_of(const ReviewState& r, size_t k) {
    // Rows count from the first position's move number, so a game starting at move 12 still begins
    // at row 0. positions[k] is the position before move k, hence its side to move is the one
    // playing it. If Black moves first, row 0 has an empty left cell.
    const int first = r.positions[0].fullmove_number();
    return {r.positions[k].fullmove_number() - first, r.positions[k].turn() == chess::WHITE ? 0 : 1};
}

// Takes the row of the last move plus one: five half-moves from move 1 end at index 4, row 2,
// giving 3 rows. The empty case is apart because size() - 1 would wrap around.
int row_count(const ReviewState& r) {
    return r.game.moves.empty() ? 0 : cell_of(r, r.game.moves.size() - 1).first + 1;
}

// "12.Dd5??": the move that led to position `ply`, with its mark.
std::string move_with_mark(const ReviewState& r, size_t ply) {
    // Needs ply >= 1. The number and notation are worked out from the position before the move,
    // and the mark is added only once that move has a review.
    std::string text = coach::numbered_move(r.positions[ply - 1], r.game.moves[ply - 1]);
    if (const std::optional<coach::MoveReview>& review = r.reviews[ply - 1])
        text += coach::judgement_mark(review->judgement);
    return text;
}

std::string colour_and_level(const coach::GameRecord& game) {
    return std::string(game.player == chess::WHITE ? "Blancs" : "Noirs") + " · niveau " +
           std::to_string(game.level) + " · " + game.result;
}

// Takes a signed number so that stepping back from the start gives -1 and is held at 0; an
// unsigned ply would wrap to a huge value.
void go_to(App& app, long ply) {
    review_go_to(app, size_t(std::max(0L, ply)));
}

// The row of the move shown comes into the rows shown when it changed; the rows stay in range.
void keep_current_row_shown(App& app) {
    ReviewState& r = app.state.review;
    // Counts as at least one row even when the window leaves room for none, so the arithmetic
    // below still lands on the current row.
    const int rows = std::max(1, review_layout(app.state).rows);
    const int total = row_count(r);
    // Follows the move only when the ply has changed since the last call. Without this test, the
    // call made at each update would undo any scrolling by the wheel.
    if (r.ply > 0 && r.list_follows != r.ply) {
        const int row = cell_of(r, r.ply - 1).first;
        if (row < r.first_row) r.first_row = row;
        // Scrolls just far enough to make the row the last one visible: with 8 rows and row 12,
        // first_row becomes 5, showing rows 5 to 12.
        if (row >= r.first_row + rows) r.first_row = row - rows + 1;
    }
    r.list_follows = r.ply;
    // Also covers a window that has grown, where the old first row would leave blank space under
    // the list.
    r.first_row = std::clamp(r.first_row, 0, std::max(0, total - rows));
}

void draw_back_box(const App& app) {
    gfx::fill_rounded_rect(app.screen, SDL_Rect{10, 10, 80, 30}, 5, BACK_FILL);
    blit_centred(draw_context(app), text_image(draw_context(app), "< Retour", app.font_text.get(), BACK_TEXT), SDL_Rect{10, 10, 80, 30});
}

void draw_better_move(const App& app) {
    const ReviewState& r = app.state.review;
    const std::optional<chess::Move> move = review_better_move(r);
    if (!move || !app.view) return;
    const int y = app.state.BOARD_Y;
    ReviewScreenCache& cache = app.caches.review;
    const int sq = app.view->square_size;
    // The key holds what can change the arrow's image or place: the move, the square size, the
    // board's top and its orientation. A new input to the drawing must be added here, or a stale
    // arrow stays on screen.
    const std::string key = move->uci() + "@" + std::to_string(sq) + "," + std::to_string(y) +
                            (app.view->bottom == chess::BLACK ? "b" : "w");
    if (cache.arrow_key != key) {
        // Sizes follow the square: 60 pixels give 10, 24 and 30. The first never falls below 4, so
        // the arrow remains visible on a small board.
        cache.arrow = gfx::render_arrow(app.view->square_centre(BOARD_X, y, move->from()),
                                        app.view->square_centre(BOARD_X, y, move->to()), std::max(4, sq / 6),
                                        sq * 2 / 5, sq / 2, BETTER_ARROW);
        cache.arrow_key = key;
    }
    gfx::blit(app.screen, cache.arrow.image.get(), cache.arrow.origin.x, cache.arrow.origin.y);
}

// The move shown, its verdict in its colour and its reason; or the start.
void draw_move_shown(const App& app, int x, int y) {
    const ReviewState& r = app.state.review;
    TTF_Font* font = app.font_text.get();
    if (r.ply == 0) {
        draw_text(draw_context(app), "Début de la partie", font, MOVE_TEXT, x, y);
        return;
    }
    draw_text(draw_context(app), move_with_mark(r, r.ply), font, MOVE_TEXT, x, y);
    const std::optional<coach::MoveReview>& review = r.reviews[r.ply - 1];
    // A move not yet reviewed shows its notation alone.
    if (!review) return;
    draw_text(draw_context(app), coach::verdict_label(review->judgement.verdict), font,
              verdict_colour(review->judgement.verdict), x, y + LINE);
    const std::vector<std::string> lines = gfx::wrap_text(review->reason, font, REASON_WRAP);
    // At most two lines of the reason are drawn, the second starting 66 pixels below y. That ends
    // just above the graph, so a longer reason is cut. An empty reason draws nothing, whatever the
    // wrapping returns for it.
    for (size_t i = 0; i < lines.size() && i < 2 && !review->reason.empty(); ++i)
        draw_text(draw_context(app), lines[i], font, REASON_TEXT, x, y + LINE * int(2 + i));
}

void draw_progress(const App& app, const ReviewLayout& l) {
    const ReviewState& r = app.state.review;
    if (!review_analysing(app)) return;
    // At least 1, since it divides the bar's width below.
    const int total = std::max(1, r.to_analyse);
    draw_text(draw_context(app), "Analyse en cours… " + std::to_string(std::min(r.analysed, total)) + "/" + std::to_string(total),
        app.font_text.get(), INFO_TEXT, l.progress.x, l.progress.y);
    const SDL_Rect track{l.progress.x, l.progress.y + LINE + 2, l.progress.w, 8};
    gfx::fill_rect(app.screen, track, PROGRESS_TRACK);
    // Multiplies before dividing, as the integer quotient alone would be 0 until the end: 15 of 40
    // on a 220 pixel track fills 82. The count is capped at the total so the fill stays inside the
    // track.
    gfx::fill_rect(app.screen,
                   SDL_Rect{track.x, track.y, track.w * std::min(r.analysed, total) / total, track.h},
                   PROGRESS_FILL);
}

std::vector<GraphMark> error_marks(const ReviewState& r) {
    std::vector<GraphMark> marks;
    // Review k judges the move leading to position k + 1, which is where its mark goes on the
    // graph. Moves without a review are skipped.
    for (size_t k = 0; k < r.reviews.size(); ++k)
        if (r.reviews[k] && coach::is_error(r.reviews[k]->judgement.verdict))
            marks.push_back({k + 1, verdict_colour(r.reviews[k]->judgement.verdict)});
    return marks;
}

// Paints from back to front: the background first, then board, pieces and arrow, so the arrow lies
// over the pieces.
void draw_review(const App& app) {
    const LoopState& s = app.state;
    const ReviewState& r = s.review;
    const ReviewLayout l = review_layout(s);
    TTF_Font* font = app.font_text.get();
    fill_background(draw_context(app));
    draw_back_box(app);

    if (app.view) {
        std::optional<chess::Move> last;
        if (r.ply > 0) last = r.game.moves[r.ply - 1];
        app.view->draw_board(BOARD_X, s.BOARD_Y, std::nullopt, {}, last);
        app.view->draw_pieces(BOARD_X, s.BOARD_Y, r.positions[r.ply]);
    }
    draw_better_move(app);
    draw_eval_bar(app.screen, r.game.evaluations[r.ply], s.BOARD_SIZE + 35, s.BOARD_Y + 40, 25,
                  s.BOARD_SIZE - 40, r.game.player == chess::BLACK);

    draw_text(draw_context(app), "Revue", app.font_title.get(), GOLD, l.x, s.BOARD_Y);
    draw_text(draw_context(app), colour_and_level(r.game), font, INFO_TEXT, l.x, s.BOARD_Y + 35);
    draw_move_shown(app, l.x, s.BOARD_Y + 62);
    draw_eval_graph(app.screen, l.graph, r.game.evaluations, error_marks(r), r.ply);
    draw_progress(app, l);

    for (const ButtonHit& hit : review_buttons(app)) {
        // The graph shares the SHOW_MOVE action but carries a string, so the type of the item
        // keeps it out of this branch; it has been drawn above.
        if (hit.action == Action::SHOW_MOVE && std::holds_alternative<MenuItem>(hit.item)) {
            const MenuItem& item = std::get<MenuItem>(hit.item);
            // Ids start at 1, so no cell is highlighted at the start of the game.
            if (item.id == std::to_string(r.ply))
                gfx::fill_rounded_rect(app.screen, hit.rect, 3, CURRENT_FILL);
            draw_text(draw_context(app), item.title, font, LIST_TEXT, hit.rect.x + 4, hit.rect.y + 1);
        } else if (hit.action == Action::PREVIOUS_MOVE || hit.action == Action::NEXT_MOVE) {
            gfx::fill_rounded_rect(app.screen, hit.rect, 5, BUTTON_FILL);
            gfx::draw_rounded_outline(app.screen, hit.rect, 5, 1, BUTTON_OUTLINE);
            blit_centred(draw_context(app), text_image(draw_context(app), std::get<std::string>(hit.item), font, WHITE), hit.rect);
        }
    }
    // The move numbers of the rows shown.
    const int rows = row_count(r);
    const int first_number = r.positions[0].fullmove_number();
    for (int row = r.first_row; row < rows && row < r.first_row + l.rows; ++row)
        draw_text(draw_context(app), std::to_string(first_number + row) + ".", font, INFO_TEXT, l.x,
                  l.list_y + LINE * (row - r.first_row) + 1);
}

void review_click(App& app, int mx, int my) {
    ReviewState& r = app.state.review;
    // The first area under the pointer that has an action takes the click. The list is a copy made
    // before the loop, so changing the ply inside does not disturb it.
    for (const ButtonHit& hit : review_buttons(app)) {
        if (!contains(hit.rect, mx, my) || !hit.action) continue;
        switch (*hit.action) {
            case Action::MENU:
                close_review(app);
                break;
            case Action::PREVIOUS_MOVE:
                go_to(app, long(r.ply) - 1);
                break;
            case Action::NEXT_MOVE:
                go_to(app, long(r.ply) + 1);
                break;
            case Action::SHOW_MOVE:
                if (const MenuItem* item = std::get_if<MenuItem>(&hit.item)) {
                    // A cell's id is already the ply after its move, so it needs no adjustment.
                    go_to(app, std::stol(item->id.value_or("0")));
                } else {
                    // The number of positions, one more than the moves, lets a graph click reach
                    // the starting position too.
                    go_to(app, long(graph_position_at(hit.rect, r.positions.size(), mx)));
                }
                break;
            default:
                break;
        }
        keep_current_row_shown(app);
        return;
    }
}

void review_key(App& app, const SDL_KeyboardEvent& key) {
    ReviewState& r = app.state.review;
    switch (key.keysym.sym) {
        case SDLK_LEFT:
            go_to(app, long(r.ply) - 1);
            break;
        case SDLK_RIGHT:
            go_to(app, long(r.ply) + 1);
            break;
        case SDLK_HOME:
            go_to(app, 0);
            break;
        case SDLK_END:
            // The number of moves is also the index of the final position.
            go_to(app, long(r.game.moves.size()));
            break;
        default:
            // Other keys leave before the list is touched.
            return;
    }
    keep_current_row_shown(app);
}

void review_wheel(App& app, int steps, int, int) {
    ReviewState& r = app.state.review;
    const int rows = std::max(1, review_layout(app.state).rows);
    // Positive steps go towards the start. With 20 rows and 8 that fit, first_row stays within 0
    // to 12; when all rows fit it is 0. The current move may scroll out of view until another one
    // is shown.
    r.first_row = std::clamp(r.first_row - steps, 0, std::max(0, row_count(r) - rows));
}

bool update_review_screen(App& app, double dt) {
    ReviewState& r = app.state.review;
    // Remembered so that a shift of the list, after a resize for instance, is reported as a change
    // even when the analysis brought nothing new.
    const int before = r.first_row;
    bool changed = update_review(app, dt);
    // The board is seen from the player's side of the game reviewed.
    if (app.view && app.view->bottom != r.game.player) {
        app.view->set_bottom(r.game.player);
        changed = true;
    }
    keep_current_row_shown(app);
    return changed || r.first_row != before;
}

}  // namespace

ReviewLayout review_layout(const LoopState& s) {
    ReviewLayout l;
    l.x = s.BOARD_SIZE + 70;
    l.width = std::max(220, s.WIDTH - 10 - l.x);
    // The 155 pixels above the graph hold the title, the tags and the four lines about the move
    // shown.
    l.graph = SDL_Rect{l.x, s.BOARD_Y + 155, l.width, 100};
    // This strip is reserved even when no analysis runs, so the list does not jump when the
    // progress bar goes away.
    l.progress = SDL_Rect{l.x, l.graph.y + l.graph.h + 6, l.width, LINE + 10};
    l.list_y = l.progress.y + l.progress.h + 8;
    l.previous = SDL_Rect{s.BOARD_SIZE + 80, s.HEIGHT - 80, 105, 40};
    l.next = SDL_Rect{s.BOARD_SIZE + 195, s.HEIGHT - 80, 105, 40};
    // Whole rows between the list's top and 10 pixels above the buttons: with HEIGHT 700 and
    // BOARD_Y 50, (610 - 351) / 22 gives 11. A window too low gives 0 instead of a negative count.
    l.rows = std::max(0, (l.previous.y - 10 - l.list_y) / LINE);
    return l;
}

std::vector<ButtonHit> review_buttons(const App& app) {
    const LoopState& s = app.state;
    const ReviewState& r = s.review;
    const ReviewLayout l = review_layout(s);
    std::vector<ButtonHit> hits = {
        {MENU_AREA, std::string("< Retour"), Action::MENU},
        {l.previous, std::string("◀"), Action::PREVIOUS_MOVE},
        {l.next, std::string("▶"), Action::NEXT_MOVE},
        {l.graph, std::string("graph"), Action::SHOW_MOVE},
    };
    for (size_t k = 0; k < r.game.moves.size(); ++k) {
        const auto [row, column] = cell_of(r, k);
        // Moves scrolled out of view get no area, so they can be neither drawn nor clicked.
        if (row < r.first_row || row >= r.first_row + l.rows) continue;
        MenuItem item;
        // French notation is derived from the position before the move, so both share index k.
        item.title = chess::to_french(r.positions[k], r.game.moves[k]);
        if (r.reviews[k]) item.title += coach::judgement_mark(r.reviews[k]->judgement);
        item.id = std::to_string(k + 1);
        const SDL_Rect cell{l.x + NUMBER_WIDTH + column * CELL_WIDTH, l.list_y + LINE * (row - r.first_row),
                            CELL_WIDTH - 4, LINE};
        hits.push_back({cell, std::move(item), Action::SHOW_MOVE});
    }
    return hits;
}

const ScreenHandlers& review_screen() {
    // Built once, on the first call, and kept until the program ends, so the reference returned
    // stays valid.
    static const ScreenHandlers SCREEN{
        .layout = review_buttons,
        .update = update_review_screen,
        .draw = draw_review,
        .click = review_click,
        .key = review_key,
        .wheel = review_wheel,
        .takes_keys = true,
    };
    return SCREEN;
}

}  // namespace shell
