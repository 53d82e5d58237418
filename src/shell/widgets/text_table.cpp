/*
 * Lays the rows out downwards with one running y, which the scroll offset shifts at the start. The
 * button is placed from the window size alone, so it stays put while the rows move.
 */
#include "shell/widgets/text_table.hpp"

#include <algorithm>

#include "gfx/draw.hpp"
#include "shell/widgets/widgets.hpp"

namespace shell {

namespace {

constexpr int TITLE_Y = 40;
constexpr int FIRST_ROW_Y = 100;
constexpr int BAND_TOP = 100;
constexpr int BAND_BOTTOM_MARGIN = 100;

}  // namespace

SDL_Rect back_button_rect(int width, int height) {
    return SDL_Rect{width / 2 - 100, height - 70, 200, 40};
}

void draw_text_table_screen(const DrawContext& dc, const std::string& title, const std::vector<TextRow>& rows,
                            int scroll) {
    fill_background(dc);
    draw_title(dc, title, TITLE_Y);

    // A text is drawn whole when its top lies in the band, and not at all otherwise.
    const int band_bottom = dc.height - BAND_BOTTOM_MARGIN;
    auto visible = [&](int y) { return BAND_TOP <= y && y <= band_bottom; };
    TTF_Font* font = dc.text_font;
    int y = FIRST_ROW_Y - scroll;
    for (const TextRow& row : rows) {
        // y advances even when a text is hidden, so later rows keep their places. With scroll 30 a
        // first section lands at 85 and is skipped, while its line lands at 110 and is drawn.
        if (!row.section.empty()) {
            y += 15;
            if (visible(y)) draw_text(dc, row.section, font, GOLD, 50, y);
            y += 25;
        }
        if (!row.line.empty()) {
            if (visible(y)) draw_text(dc, row.line, font, WHITE, 60, y);
            y += 22;
        }
    }

    const SDL_Rect back = back_button_rect(dc.width, dc.height);
    gfx::fill_rounded_rect(dc.target, back, MENU_CORNER_RADIUS, BUTTON_FILL);
    blit_centred(dc, text_image(dc, "RETOUR", font, WHITE), back);
}

int scrolled(int scroll, int steps) {
    // Positive steps move back towards the top: from 50, one step gives 20, two give 0, and −1
    // gives 80.
    return std::max(0, scroll - SCROLL_STEP * steps);
}

}  // namespace shell
