/*
 * Draws a rounded, framed box with a text on the left and a counter on the right. The counter is
 * measured first, because its width decides how much room the text gets; the text is then cut to
 * that room. Widths are those of the images text_image returns, so a text is measured as it will
 * be drawn.
 */
#include "shell/widgets/search_box.hpp"

#include "gfx/draw.hpp"
#include "shell/widgets/widgets.hpp"

namespace shell {

namespace {

constexpr int BOX_RADIUS = 5;
constexpr int FRAME_WIDTH = 2;
constexpr int PADDING = 10;
constexpr int COUNTER_GAP = 30;
constexpr SDL_Color BOX_FILL = gfx::rgb(45, 50, 60);
constexpr SDL_Color IDLE_FRAME = gfx::rgb(100, 100, 120);
constexpr SDL_Color COUNTER_TEXT = gfx::rgb(100, 100, 120);

// A missing image counts as width 0, so such a text passes for fitting and is returned uncut.
int width_of(const DrawContext& dc, const std::string& text, TTF_Font* font, SDL_Color colour) {
    SDL_Surface* image = text_image(dc, text, font, colour);
    return image ? image->w : 0;
}

// The length of the UTF-8 character that starts at text[i] (1 for a stray byte).
std::size_t char_length(const std::string& text, std::size_t i) {
    std::size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
    return n;
}

}  // namespace

std::string shorten_from_left(const DrawContext& dc, const std::string& text, TTF_Font* font, SDL_Color colour, int room) {
    if (width_of(dc, text, font, colour) <= room) return text;
    std::size_t start = 0;
    while (start < text.size()) {
        // The whole text has already failed to fit, so one character goes before the first try. A
        // two-byte "é" moves start by 2, which keeps the cut off its second byte.
        start += char_length(text, start);
        std::string candidate = "..." + text.substr(start);
        if (width_of(dc, candidate, font, colour) <= room) return candidate;
    }
    return "...";
}

void draw_search_box(const DrawContext& dc, const SDL_Rect& box, const SearchBoxLook& look) {
    gfx::fill_rounded_rect(dc.target, box, BOX_RADIUS, BOX_FILL);
    gfx::draw_rounded_outline(dc.target, box, BOX_RADIUS, FRAME_WIDTH, look.active ? GOLD : IDLE_FRAME);
    TTF_Font* font = dc.text_font;
    const int counter_w = width_of(dc, look.counter, font, COUNTER_TEXT);
    // With a box 400 wide and a counter of 60, room is 310: the text ends by 320 and the counter
    // starts at 330.
    const int room = box.w - counter_w - COUNTER_GAP;
    draw_text(dc, shorten_from_left(dc, look.text, font, look.colour, room), font, look.colour,
              box.x + PADDING, box.y + PADDING);
    draw_text(dc, look.counter, font, COUNTER_TEXT, box.x + box.w - counter_w - PADDING, box.y + PADDING);
}

}  // namespace shell
