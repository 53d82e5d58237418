/*
 * Text images come from the render cache in dc.images through text_image, and the helpers then
 * place them on dc.target. Without a cache text_image returns null, which fitted_label passes on
 * and the centring helpers skip.
 */
#include "shell/widgets/widgets.hpp"

namespace shell {

void fill_background(const DrawContext& dc) {
    if (!dc.target) return;
    gfx::fill_rect(dc.target, SDL_Rect{0, 0, dc.target->w, dc.target->h}, BACKGROUND);
}

SDL_Surface* text_image(const DrawContext& dc, std::string_view text, TTF_Font* font, SDL_Color color) {
    if (!dc.images) return nullptr;
    return dc.images->texts.get_text_surface(text, font, color);
}

SDL_Surface* fitted_label(const DrawContext& dc, const std::string& text, int room) {
    SDL_Surface* label = text_image(dc, text, dc.text_font, WHITE);
    // A null label also covers a missing dc.images, which is dereferenced just below.
    if (!label || label->w <= room || room <= 0) return label;
    // Font and colour are fixed in this function, so text and room suffice as the key; if either
    // became a parameter, it would have to join them. A slot left null by a failed scaling is
    // tried again on the next call.
    gfx::SurfacePtr& fitted = dc.images->fitted_labels[{text, room}];
    if (!fitted) {
        // A label of 200 × 20 with room 150 gives s = 0.75 and an image of 150 × 15.
        const double s = double(room) / label->w;
        fitted = gfx::scale_smooth(label, int(label->w * s), int(label->h * s));
    }
    return fitted.get();
}

void draw_text(const DrawContext& dc, std::string_view text, TTF_Font* font, SDL_Color color, int x, int y) {
    gfx::blit(dc.target, text_image(dc, text, font, color), x, y);
}

void draw_centred_text(const DrawContext& dc, std::string_view text, TTF_Font* font, SDL_Color color, int y) {
    SDL_Surface* image = text_image(dc, text, font, color);
    if (!image) return;
    gfx::blit(dc.target, image, dc.width / 2 - image->w / 2, y);
}

void draw_title(const DrawContext& dc, std::string_view text, int y) {
    draw_centred_text(dc, text, dc.title_font, GOLD, y);
}

void draw_menu_box(const DrawContext& dc) {
    gfx::fill_rounded_rect(dc.target, SDL_Rect{10, 10, 80, 30}, 5, gfx::rgb(50, 50, 60));
    draw_text(dc, "< Menu", dc.text_font, gfx::rgb(200, 200, 200), 20, 15);
}

void blit_centred(const DrawContext& dc, SDL_Surface* image, const SDL_Rect& rect) {
    if (!image) return;
    gfx::blit(dc.target, image, rect.x + rect.w / 2 - image->w / 2, rect.y + rect.h / 2 - image->h / 2);
}

}  // namespace shell
