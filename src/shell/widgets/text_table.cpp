#include "shell/widgets/text_table.hpp"

#include <algorithm>

#include "gfx/draw.hpp"
#include "shell/app.hpp"
#include "shell/widgets/widgets.hpp"

namespace shell {

namespace {

constexpr int TITLE_Y = 40;
constexpr int FIRST_ROW_Y = 100;
constexpr int BAND_TOP = 100;
constexpr int BAND_BOTTOM_MARGIN = 100;

}  // namespace

SDL_Rect back_button_rect(const App& app) {
    return SDL_Rect{app.state.WIDTH / 2 - 100, app.state.HEIGHT - 70, 200, 40};
}

void draw_text_table_screen(const App& app, const std::string& title, const std::vector<TextRow>& rows,
                            int scroll) {
    fill_background(app);
    draw_title(app, title, TITLE_Y);

    // A text is drawn whole when its top lies in the band, and not at all otherwise.
    const int band_bottom = app.state.HEIGHT - BAND_BOTTOM_MARGIN;
    auto visible = [&](int y) { return BAND_TOP <= y && y <= band_bottom; };
    TTF_Font* font = app.font_text.get();
    int y = FIRST_ROW_Y - scroll;
    for (const TextRow& row : rows) {
        if (!row.section.empty()) {
            y += 15;
            if (visible(y)) draw_text(app, row.section, font, GOLD, 50, y);
            y += 25;
        }
        if (!row.line.empty()) {
            if (visible(y)) draw_text(app, row.line, font, WHITE, 60, y);
            y += 22;
        }
    }

    const SDL_Rect back = back_button_rect(app);
    gfx::fill_rounded_rect(app.screen, back, MENU_CORNER_RADIUS, BUTTON_FILL);
    blit_centred(app, text_image(app, "RETOUR", font, WHITE), back);
}

std::vector<ButtonHit> text_table_layout(const App& app) {
    return {ButtonHit{back_button_rect(app), std::string("RETOUR"), Action::RETURN}};
}

void click_text_table_screen(App& app, int mx, int my) {
    if (contains(back_button_rect(app), mx, my)) close_screen(app.state);
}

int scrolled(int scroll, int steps) {
    return std::max(0, scroll - SCROLL_STEP * steps);
}

}  // namespace shell
