/*
 * Lays out, draws and handles the introduction card that covers the board at the start of a
 * lesson. intro_card_layout computes all positions from the state, the view and the fonts, and
 * drawing, pressing and scrolling each call it anew, so no stored layout can go stale when the
 * window changes. The shared state is play.scrolls: intro_open says whether the card is still up,
 * and intro holds the first line wanted. The draw, press and wheel functions check intro_card_open
 * first, because the layout itself does not.
 */
#include "shell/screens/lesson_intro.hpp"

#include <algorithm>

#include "gfx/draw.hpp"
#include "shell/app.hpp"
#include "shell/widgets/scroll_cue.hpp"
#include "shell/widgets/widgets.hpp"

namespace shell {

namespace {

constexpr int MARGIN = 10;  // between the squares' edge and the card
// How far the board's coordinate labels reach beyond its area: above it, and right of and below
// its squares.
constexpr int LABELS_ABOVE = 20;
constexpr int LABELS_BEYOND = 22;
constexpr int PADDING = 20;  // inside the card
constexpr int GAP = 14;      // between the title, the text and the button
constexpr int CUE_WIDTH = 6;
constexpr int START_WIDTH = 200;
constexpr int START_HEIGHT = 44;

constexpr SDL_Color CARD_FILL = gfx::rgb(45, 50, 62);
constexpr SDL_Color CARD_OUTLINE = gfx::rgb(200, 200, 200);
constexpr SDL_Color CARD_TEXT = gfx::rgb(220, 220, 220);
constexpr SDL_Color START_FILL = gfx::rgb(60, 130, 80);

SDL_Rect board_rect(const LoopState& s) {
    return SDL_Rect{BOARD_X, s.BOARD_Y, s.BOARD_SIZE, s.BOARD_SIZE};
}

// The 64 squares, without the coordinate labels.
SDL_Rect squares_rect(const App& app) {
    const SDL_Rect board = board_rect(app.state);
    // Without a view the margin is unknown, and the whole board area stands in for the squares.
    if (!app.view) return board;
    // Only x is shifted by the margin; the squares begin at the very top of the board area.
    return SDL_Rect{board.x + app.view->margin, board.y, app.view->board_rect_size,
                    app.view->board_rect_size};
}

// Everything the board draws, its labels included.
SDL_Rect board_with_labels(const App& app) {
    const SDL_Rect board = board_rect(app.state);
    // The left edge stays in place: the width grows by 22 on the right, the height by 20 above
    // plus 22 below.
    return SDL_Rect{board.x, board.y - LABELS_ABOVE, board.w + LABELS_BEYOND,
                    board.h + LABELS_ABOVE + LABELS_BEYOND};
}

}  // namespace

bool intro_card_open(const App& app) {
    const PlaySession& p = app.state.play;
    return p.scrolls.intro_open && play_mode(app) == STATE_LESSON && p.current_lesson;
}

IntroCardLayout intro_card_layout(const App& app) {
    const LoopState& s = app.state;
    const PlaySession& p = s.play;
    IntroCardLayout l;
    const SDL_Rect squares = squares_rect(app);
    // With squares 640 wide the card is 620, its inner width 580, and the text 566 once the scroll
    // cue and its gap are taken off.
    l.card = SDL_Rect{squares.x + MARGIN, squares.y + MARGIN, squares.w - 2 * MARGIN, squares.h - 2 * MARGIN};
    const int inner_x = l.card.x + PADDING;
    const int inner_w = l.card.w - 2 * PADDING;
    // Without a lesson both strings are empty, so the layout can still be computed.
    const std::string title = p.current_lesson ? p.current_lesson->title : "";
    const std::string description = p.current_lesson ? p.current_lesson->description : "";

    l.title_lines = gfx::wrap_text(title, app.font_title.get(), inner_w);
    l.title_line_height = app.font_title ? TTF_FontLineSkip(app.font_title.get()) : 0;
    const int text_top = l.card.y + PADDING + int(l.title_lines.size()) * l.title_line_height + GAP;

    // The layout closes in from both ends: the title grows down from the top, the button is fixed
    // to the bottom, and the description gets what remains between them.
    l.start = SDL_Rect{l.card.x + (l.card.w - START_WIDTH) / 2, l.card.y + l.card.h - PADDING - START_HEIGHT,
                       START_WIDTH, START_HEIGHT};
    // A long title can use up this space, which is why the text height below never drops under one
    // line.
    const int text_bottom = l.start.y - GAP;
    // The text leaves room on its right for the scroll cue.
    l.text = SDL_Rect{inner_x, text_top, inner_w - CUE_WIDTH - 8,
                      std::max(INTRO_LINE_HEIGHT, text_bottom - text_top)};
    l.lines = gfx::wrap_text(description, app.font_text.get(), l.text.w);
    // Whole lines only: a height of 260 holds 10 lines of 25, and the remaining 10 pixels stay
    // empty.
    l.shown = std::max(1, l.text.h / INTRO_LINE_HEIGHT);
    // The stored position may be too large after the text is wrapped anew for another width, so
    // the layout uses a clamped copy.
    l.first = clamp_first_line(p.scrolls.intro, l.shown, int(l.lines.size()));
    l.track =
        SDL_Rect{inner_x + inner_w - CUE_WIDTH, text_top + 8, CUE_WIDTH, l.shown * INTRO_LINE_HEIGHT - 20};
    return l;
}

void draw_intro_card(const App& app) {
    if (!intro_card_open(app)) return;
    const IntroCardLayout l = intro_card_layout(app);
    // The board is hidden, labels and all; the "< Menu" box beside the top labels stays.
    gfx::fill_rect(app.screen, board_with_labels(app), BACKGROUND);
    draw_menu_box(draw_context(app));
    gfx::fill_rounded_rect(app.screen, l.card, MENU_CORNER_RADIUS, CARD_FILL);
    gfx::draw_rounded_outline(app.screen, l.card, MENU_CORNER_RADIUS, 2, CARD_OUTLINE);

    int y = l.card.y + PADDING;
    for (const std::string& line : l.title_lines) {
        draw_text(draw_context(app), line, app.font_title.get(), GOLD, l.text.x, y);
        y += l.title_line_height;
    }
    // A short text ends before the area does: 4 lines in room for 10 stop at 4.
    const int last = std::min(int(l.lines.size()), l.first + l.shown);
    for (int i = l.first; i < last; ++i)
        draw_text(draw_context(app), l.lines[i], app.font_text.get(), CARD_TEXT, l.text.x,
                  l.text.y + (i - l.first) * INTRO_LINE_HEIGHT);
    draw_text_scroll_cue(draw_context(app), l.track, l.first, l.shown, int(l.lines.size()));

    gfx::fill_rounded_rect(app.screen, l.start, 5, START_FILL);
    gfx::draw_rounded_outline(app.screen, l.start, 5, 1, CARD_OUTLINE);
    blit_centred(draw_context(app), text_image(draw_context(app), START_LABEL, app.font_text.get(), WHITE), l.start);
}

bool intro_card_press(App& app, int mx, int my) {
    if (!intro_card_open(app)) return false;
    const IntroCardLayout l = intro_card_layout(app);
    if (contains(l.start, mx, my)) {
        app.state.play.scrolls.intro_open = false;
        return true;
    }
    // Tests the board area rather than the card, so a press on the hidden strip around the card
    // cannot reach the board either.
    return contains(board_rect(app.state), mx, my);
}

bool intro_card_wheel(App& app, int steps) {
    if (!intro_card_open(app)) return false;
    const IntroCardLayout l = intro_card_layout(app);
    // Counts from the clamped line, not the stored one, so a position beyond the end need not be
    // wound back before the text moves.
    app.state.play.scrolls.intro = clamp_first_line(l.first - steps, l.shown, int(l.lines.size()));
    return true;
}

}  // namespace shell
