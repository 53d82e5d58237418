/*
 * Paints a list of described buttons and hands the same list back for hit testing. For each entry
 * draw_buttons chooses between skipping it, drawing a bare heading, and drawing a filled, outlined
 * button whose colour comes from button_fill.
 */
#include "shell/widgets/buttons.hpp"

#include "gfx/draw.hpp"
#include "shell/widgets/widgets.hpp"

namespace shell {

namespace {

constexpr SDL_Color RESET_FILL = gfx::rgb(100, 50, 50);
constexpr SDL_Color COMPLETED_FILL = gfx::rgb(50, 100, 70);
constexpr int OUTLINE_WIDTH = 2;
constexpr int LABEL_PADDING = 20;

// Returns a reference into `item`, which must outlive its use. NONE is static so that the empty
// result for other kinds of item does not dangle.
const std::string& label_of(const ButtonItem& item) {
    static const std::string NONE;
    if (const auto* menu_item = std::get_if<MenuItem>(&item)) return menu_item->title;
    if (const auto* text = std::get_if<std::string>(&item)) return *text;
    return NONE;
}

}  // namespace

SDL_Color button_fill(const ButtonHit& button) {
    // Tested first, so a reset button keeps its own fill whatever item it carries.
    if (button.action == Action::RESET_PROGRESS) return RESET_FILL;
    if (const auto* item = std::get_if<MenuItem>(&button.item); item && item->completed) return COMPLETED_FILL;
    return BUTTON_FILL;
}

std::vector<ButtonHit> draw_buttons(const DrawContext& dc, std::vector<ButtonHit> buttons) {
    for (const ButtonHit& button : buttons) {
        // Skipped entries still go back to the caller in the returned list, as headings do.
        if (button.action == Action::SEARCH_BOX || button.action == Action::SCROLLBAR_HANDLE) continue;
        const SDL_Rect& rect = button.rect;
        if (const auto* item = std::get_if<MenuItem>(&button.item); item && item->type == HEADING) {
            // A group's heading: its words alone, in the title's colour, over the background.
            blit_centred(dc, text_image(dc, item->title, dc.text_font, GOLD), rect);
            continue;
        }
        gfx::fill_rounded_rect(dc.target, rect, MENU_CORNER_RADIUS, button_fill(button));
        gfx::draw_rounded_outline(dc.target, rect, MENU_CORNER_RADIUS, OUTLINE_WIDTH, BUTTON_OUTLINE);

        // Too wide: shrunk smoothly to fit, keeping its proportions.
        blit_centred(dc, fitted_label(dc, label_of(button.item), rect.w - LABEL_PADDING), rect);
    }
    return buttons;
}

}  // namespace shell
