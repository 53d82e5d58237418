/*
 * Lends out what App owns as plain pointers, so neither bundle may outlive the App.
 */
#include "shell/app.hpp"

namespace shell {

Services App::services() {
    Services bundle{screens, window_size};
    bundle.settings = settings.get();
    bundle.engine = engine.get();
    bundle.catalogue = catalogue.get();
    bundle.practice = practice.get();
    bundle.jobs = jobs.get();
    bundle.diagnostics = &diagnostics;
    // Captures the App by address and only clears the flag the loop owns.
    bundle.quit = [this] { running = false; };
    return bundle;
}

DrawContext draw_context(const App& app) {
    DrawContext context;
    // Acquired again on resize, so a context built earlier must not be reused.
    context.target = app.screen;
    context.width = app.state.WIDTH;
    context.height = app.state.HEIGHT;
    context.title_font = app.font_title.get();
    context.text_font = app.font_text.get();
    context.images = &app.caches.images;
    context.board = app.view.get();
    return context;
}

}  // namespace shell
