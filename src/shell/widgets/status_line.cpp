/*
 * Paints a band across the bottom of the window, with a "×" at its right end and the text at its
 * left. The mark is measured first, so that a long text can be shrunk to stay clear of it.
 */
#include "shell/widgets/status_line.hpp"

#include "gfx/draw.hpp"
#include "shell/widgets/widgets.hpp"

namespace shell {

namespace {

constexpr SDL_Color BAND = gfx::rgb(120, 40, 40);
constexpr SDL_Color CLOSE = gfx::rgb(230, 200, 200);
constexpr int PADDING = 10;

}  // namespace

SDL_Rect status_line_rect(int width, int height) {
    return SDL_Rect{0, height - STATUS_LINE_HEIGHT, width, STATUS_LINE_HEIGHT};
}

void draw_status_line(const DrawContext& dc, const std::string& text) {
    const SDL_Rect band = status_line_rect(dc.width, dc.height);
    gfx::fill_rect(dc.target, band, BAND);
    SDL_Surface* close = text_image(dc, "×", dc.text_font, CLOSE);
    const int close_w = close ? close->w : 0;
    if (close) gfx::blit(dc.target, close, band.x + band.w - close_w - PADDING, band.y + (band.h - close->h) / 2);
    SDL_Surface* line = text_image(dc, text, dc.text_font, WHITE);
    if (!line) return;
    // Paddings lie left of the text, between text and mark, and right of the mark: a band of 800
    // with a mark of 12 leaves 758.
    const int room = band.w - close_w - 3 * PADDING;
    if (line->w > room) line = fitted_label(dc, text, room);
    if (line) gfx::blit(dc.target, line, band.x + PADDING, band.y + (band.h - line->h) / 2);
}

}  // namespace shell
