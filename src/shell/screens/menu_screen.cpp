#include "shell/screens/menu_screen.hpp"

#include "shell/app.hpp"
#include "shell/free_play.hpp"
#include "shell/screen.hpp"
#include "shell/screens/lesson_browser_screen.hpp"
#include "shell/widgets/buttons.hpp"
#include "shell/widgets/widgets.hpp"

namespace shell {

namespace {

constexpr int TITLE_Y = 50;
constexpr int BUTTON_WIDTH = 300;
constexpr int BUTTON_HEIGHT = 50;

// Acts on one entry under the click. False when the entry is not recognised and the walk goes on.
bool act_on_entry(App& app, const ButtonHit& hit) {
    LoopState& s = app.state;
    const std::string action = hit.action.value_or("");
    if (action == "go_learn") {
        s.show_lessons = true;
        s.menu_offset = 0;
        s.search_query.clear();
    } else if (action == "show_rules") {
        s.current_state = STATE_RULES;
        s.rules_scroll = 0;
    } else if (action == "show_docs") {
        s.current_state = STATE_DOCS;
        s.docs_scroll = 0;
    } else if (action == "resume") {
        resume_saved_game(app);
    } else if (action == "new") {
        s.current_state = STATE_SETTINGS;
        s.is_setup_mode = true;
        if (app.settings) app.settings->update("saved_game", nullptr);
    } else if (action == "free") {
        s.current_state = STATE_SETTINGS;
        s.is_setup_mode = true;
    } else if (action == "quit") {
        app.running = false;
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::vector<ButtonHit> home_menu_buttons(const App& app) {
    const bool saved = app.settings && app.settings->has_saved_game();
    const int x = app.state.WIDTH / 2 - BUTTON_WIDTH / 2;
    auto button = [&](const char* label, int y, const char* action) {
        MenuItem item;
        item.title = label;
        return ButtonHit{SDL_Rect{x, y, BUTTON_WIDTH, BUTTON_HEIGHT}, std::move(item), action};
    };
    std::vector<ButtonHit> buttons;
    buttons.push_back(button("Apprendre (Leçons)", 180, "go_learn"));
    if (saved) {
        buttons.push_back(button("Reprendre la partie", 240, "resume"));
        buttons.push_back(button("Nouvelle Partie (IA)", 300, "new"));
    } else {
        buttons.push_back(button("Jeu Libre (IA)", 240, "free"));
    }
    const int y0 = saved ? 360 : 300;
    buttons.push_back(button("Règles du Jeu", y0, "show_rules"));
    buttons.push_back(button("Doc. Technique", y0 + 60, "show_docs"));
    buttons.push_back(button("Quitter", y0 + 120, "quit"));
    return buttons;
}

std::vector<ButtonHit> draw_menu(App& app) {
    if (app.state.show_lessons) return draw_lesson_browser(app);
    fill_background(app);
    draw_title(app, "TAVLINOR", TITLE_Y);
    return draw_buttons(app, home_menu_buttons(app));
}

void click_menu(App& app, int mx, int my) {
    const std::vector<ButtonHit> hits = home_menu_buttons(app);
    app.state.is_typing_search = false;
    for (const ButtonHit& hit : hits) {
        if (contains(hit.rect, mx, my) && act_on_entry(app, hit)) return;
    }
}

const Screen& home_menu_screen() {
    static const Screen SCREEN{
        .layout = home_menu_buttons,
        .draw = [](App& app) { draw_menu(app); },
        .click = click_menu,
    };
    return SCREEN;
}

}  // namespace shell
