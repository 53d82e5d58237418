#include "shell/widgets/widgets.hpp"

#include "shell/app.hpp"

namespace shell {

void fill_background(const App& app) {
    if (!app.screen) return;
    gfx::fill_rect(app.screen, SDL_Rect{0, 0, app.screen->w, app.screen->h}, BACKGROUND);
}

SDL_Surface* text_image(const App& app, std::string_view text, TTF_Font* font, SDL_Color color) {
    return app.caches.text_surf_cache.get_text_surface(text, font, color);
}

SDL_Surface* fitted_label(const App& app, const std::string& text, int room) {
    SDL_Surface* label = text_image(app, text, app.font_text.get(), WHITE);
    if (!label || label->w <= room || room <= 0) return label;
    gfx::SurfacePtr& fitted = app.caches.fitted_labels[{text, room}];
    if (!fitted) {
        const double s = double(room) / label->w;
        fitted = gfx::scale_smooth(label, int(label->w * s), int(label->h * s));
    }
    return fitted.get();
}

void draw_text(const App& app, std::string_view text, TTF_Font* font, SDL_Color color, int x, int y) {
    gfx::blit(app.screen, text_image(app, text, font, color), x, y);
}

void draw_centred_text(const App& app, std::string_view text, TTF_Font* font, SDL_Color color, int y) {
    SDL_Surface* image = text_image(app, text, font, color);
    if (!image) return;
    gfx::blit(app.screen, image, app.state.WIDTH / 2 - image->w / 2, y);
}

void draw_title(const App& app, std::string_view text, int y) {
    draw_centred_text(app, text, app.font_title.get(), GOLD, y);
}

void draw_menu_box(const App& app) {
    gfx::fill_rounded_rect(app.screen, SDL_Rect{10, 10, 80, 30}, 5, gfx::rgb(50, 50, 60));
    draw_text(app, "< Menu", app.font_text.get(), gfx::rgb(200, 200, 200), 20, 15);
}

void blit_centred(const App& app, SDL_Surface* image, const SDL_Rect& rect) {
    if (!image) return;
    gfx::blit(app.screen, image, rect.x + rect.w / 2 - image->w / 2, rect.y + rect.h / 2 - image->h / 2);
}

}  // namespace shell
