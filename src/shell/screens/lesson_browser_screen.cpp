#include "shell/screens/lesson_browser_screen.hpp"

#include <algorithm>

#include "shell/app.hpp"
#include "shell/screen.hpp"
#include "shell/widgets/widgets.hpp"

namespace shell {

namespace {

void click_browser(App& app, int, int) {
    app.state.is_typing_search = false;
}

void wheel_browser(App& app, int steps) {
    app.state.menu_offset = std::max(0, app.state.menu_offset - 3 * steps);
}

}  // namespace

std::vector<ButtonHit> lesson_browser_layout(const App&) {
    return {};
}

std::vector<ButtonHit> draw_lesson_browser(App& app) {
    fill_background(app);
    return lesson_browser_layout(app);
}

const Screen& lesson_browser_screen() {
    static const Screen SCREEN{
        .layout = lesson_browser_layout,
        .draw = [](App& app) { draw_lesson_browser(app); },
        .click = click_browser,
        .wheel = wheel_browser,
    };
    return SCREEN;
}

}  // namespace shell
