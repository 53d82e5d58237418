/*
 * Shows the home menu and carries out the button clicked. home_menu_buttons derives the buttons
 * from the window width and the presence of a saved game, and both draw_menu and click_menu use
 * it, so the picture and the clicks match. act_on_entry then opens a screen, turns on the lesson
 * browser, resumes a game or stops the program. draw_menu hands over to the browser while
 * show_lessons is true, but click_menu knows only the home menu's own buttons.
 */
#include "shell/screens/menu_screen.hpp"

#include "shell/app.hpp"
#include "shell/free_play.hpp"
#include "shell/screen_handlers.hpp"
#include "shell/screens/games_screen.hpp"
#include "shell/screens/lesson_browser_screen.hpp"
#include "shell/widgets/buttons.hpp"
#include "shell/widgets/widgets.hpp"

namespace shell {

namespace {

constexpr int TITLE_Y = 50;
constexpr int BUTTON_WIDTH = 300;
constexpr int BUTTON_HEIGHT = 50;

void open_settings_for_new_game(App& app) {
    open_screen(app, STATE_SETTINGS);
    // Set after the screen is opened, so that setup mode holds whatever opening it does to this
    // flag.
    app.state.settings_screen.is_setup_mode = true;
}

// Acts on one entry under the click. False when the entry is not recognised and the walk goes on.
bool act_on_entry(App& app, const ButtonHit& hit) {
    LoopState& s = app.state;
    if (!hit.action) return false;
    switch (*hit.action) {
        case Action::GO_LEARN:
            // The category and subcategory need no reset after a normal exit: the browser's back
            // button hides it only once both are empty.
            s.browser.show_lessons = true;
            s.browser.menu_offset = 0;
            s.browser.search_query.clear();
            return true;
        case Action::SHOW_RULES:
            open_screen(app, STATE_RULES);
            return true;
        case Action::SHOW_DOCS:
            open_screen(app, STATE_DOCS);
            return true;
        case Action::RESUME:
            resume_saved_game(app);
            return true;
        case Action::NEW_GAME:
            // The saved game is discarded before the setup opens, so it is gone even if the player
            // then leaves without starting. FREE_GAME skips this, being offered only when there is
            // nothing saved.
            if (app.settings) app.settings->update("saved_game", nullptr);
            open_settings_for_new_game(app);
            return true;
        case Action::FREE_GAME:
            open_settings_for_new_game(app);
            return true;
        case Action::MY_GAMES:
            open_games_list(app);
            return true;
        case Action::QUIT:
            // Only lowers the flag; the click still returns normally to its caller.
            app.running = false;
            return true;
        default:
            return false;
    }
}

}  // namespace

std::vector<ButtonHit> home_menu_buttons(const App& app) {
    // Missing settings count as no saved game.
    const bool saved = app.settings && app.settings->has_saved_game();
    const int x = app.state.WIDTH / 2 - BUTTON_WIDTH / 2;
    auto button = [&](const char* label, int y, Action action) {
        MenuItem item;
        item.title = label;
        return ButtonHit{SDL_Rect{x, y, BUTTON_WIDTH, BUTTON_HEIGHT}, std::move(item), action};
    };
    std::vector<ButtonHit> buttons;
    buttons.push_back(button("Apprendre (leçons)", 180, Action::GO_LEARN));
    if (saved) {
        buttons.push_back(button("Reprendre la partie", 240, Action::RESUME));
        buttons.push_back(button("Nouvelle partie (IA)", 300, Action::NEW_GAME));
    } else {
        buttons.push_back(button("Jeu libre (IA)", 240, Action::FREE_GAME));
    }
    // Buttons are 50 high and 60 apart. A saved game adds one above this point, so the remaining
    // four start at 360 instead of 300 and end with "Quitter" at 540 instead of 480.
    const int y0 = saved ? 360 : 300;
    buttons.push_back(button("Règles du jeu", y0, Action::SHOW_RULES));
    buttons.push_back(button("Doc. technique", y0 + 60, Action::SHOW_DOCS));
    buttons.push_back(button("Mes parties", y0 + 120, Action::MY_GAMES));
    buttons.push_back(button("Quitter", y0 + 180, Action::QUIT));
    return buttons;
}

std::vector<ButtonHit> draw_menu(const App& app) {
    if (app.state.browser.show_lessons) return draw_lesson_browser(app);
    fill_background(draw_context(app));
    draw_title(draw_context(app), "TAVLINOR", TITLE_Y);
    return draw_buttons(draw_context(app), home_menu_buttons(app));
}

void click_menu(App& app, int mx, int my) {
    const std::vector<ButtonHit> hits = home_menu_buttons(app);
    app.state.browser.is_typing_search = false;
    for (const ButtonHit& hit : hits) {
        if (contains(hit.rect, mx, my) && act_on_entry(app, hit)) return;
    }
}

const ScreenHandlers& home_menu_screen() {
    static const ScreenHandlers SCREEN{
        .layout = home_menu_buttons,
        .draw = [](const App& app) { draw_menu(app); },
        .click = click_menu,
    };
    return SCREEN;
}

}  // namespace shell
