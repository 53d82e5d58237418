/*
 * Shows the game settings and applies each change at once. settings_layout is the single source of
 * the button rectangles: drawing looks them up by action and clicking tests the pointer against
 * the same list, so what is seen and what reacts stay aligned. The toggles and the colour are read
 * through small helpers on each draw, while the level lives in the app's state and is copied to
 * the settings and the engine when it changes. Set-up mode decides whether the launch button
 * starts a new game or returns to the one underneath.
 */
#include "shell/screens/settings_screen.hpp"

#include <algorithm>

#include "gfx/draw.hpp"
#include "rating/elo.hpp"
#include "shell/app.hpp"
#include "shell/coach_play.hpp"
#include "shell/engine_play.hpp"
#include "shell/free_play.hpp"
#include "shell/screen_handlers.hpp"
#include "shell/widgets/widgets.hpp"

namespace shell {

namespace {

constexpr SDL_Color LEVEL_VALUE = gfx::rgb(100, 200, 255);
constexpr SDL_Color DESCRIPTION = gfx::rgb(150, 150, 150);
constexpr SDL_Color LABEL = gfx::rgb(220, 220, 220);
// The fill of a toggle that is off; one that is on takes BUTTON_FILL.
constexpr SDL_Color TOGGLE_OFF = gfx::rgb(50, 50, 60);
constexpr SDL_Color CHOSEN_COLOUR = gfx::rgb(100, 150, 255);
constexpr SDL_Color LAUNCH = gfx::rgb(46, 204, 113);

// The coach's toggle: the size of the dots' toggle, on its row, right of the level's "+".
SDL_Rect coach_toggle(int cx) {
    // In a window 900 pixels wide cx is 450, so this toggle spans x 620 to 720, while the dots'
    // toggle spans 400 to 500 on the same row.
    return SDL_Rect{cx + 170, 360, 100, 35};
}

// Layout, drawing and click all ask here, so they agree on the state even without a settings
// object, when the dots count as shown.
bool show_legal_moves(const App& app) {
    return app.settings ? app.settings->get_bool("show_legal_moves", true) : true;
}

bool play_as_black(const App& app) {
    return app.settings ? app.settings->get_bool("play_as_black", false) : false;
}

// A filled button with its label centred, raised by `raise` pixels.
void draw_button(const App& app, const SDL_Rect& rect, int radius, SDL_Color fill, const std::string& label,
                 TTF_Font* font, int raise = 0) {
    gfx::fill_rounded_rect(app.screen, rect, radius, fill);
    // Only the label's box moves up; the fill stays on `rect`, which is also the area that takes
    // clicks.
    blit_centred(draw_context(app), text_image(draw_context(app), label, font, WHITE), SDL_Rect{rect.x, rect.y - raise, rect.w, rect.h});
}

// Expects a level already held in 0..20, as both callers do with max and min. The state is set
// whether or not there are settings or an engine, so the screen shows the new level in either
// case.
void set_level(App& app, int level) {
    app.state.ai_difficulty = level;
    if (app.settings) app.settings->update("difficulty", level);
    if (app.engine) app.engine->set_skill_level(level);
}

// "< Menu": the menu alone is left; a game under this screen is left too.
void leave_to_menu(App& app) {
    // Done before go_home, while the app can still tell whether a game lies under this screen.
    if (play_mode(app)) drop_engine_requests(app);
    go_home(app);
}

// The launch button: a new game in set-up mode; otherwise back to the game under this screen,
// which goes on as a free game against the engine.
void launch(App& app) {
    LoopState& s = app.state;
    // Three outcomes: set-up mode enters play and starts a new game; without set-up mode and
    // without a game underneath, play is entered but no new game is started here; otherwise this
    // screen closes and the game below is switched to free play.
    if (s.settings_screen.is_setup_mode || !play_mode(app)) {
        enter_play(app, STATE_FREE);
        if (s.settings_screen.is_setup_mode) start_new_free_game(app);
    } else {
        close_screen(app);
        set_play_mode(app, STATE_FREE);
    }
    // Cleared last, because the branch above reads the flag a second time after enter_play.
    s.settings_screen.is_setup_mode = false;
}

}  // namespace

std::string level_description(int level) {
    // The three exact levels are matched first, so the ranges below are left with 1 to 9 and 11 to
    // 19: level 7 gives "Niveau facile". A value outside 0..20 reaches the last line.
    if (level == 0) return "Débutant (L'IA fait des erreurs)";
    if (level == 10) return "Moyen";
    if (level == 20) return "Expert (Imbattable)";
    if (0 < level && level < 10) return "Niveau facile";
    if (10 < level && level < 20) return "Niveau avancé";
    return "Ajustez le niveau";
}

// Apart from the menu area, x positions follow the middle of the window, while y positions are
// fixed. The toggle labels carry the current state, so a list built before a change is out of date
// after it.
std::vector<ButtonHit> settings_layout(const App& app) {
    const int cx = app.state.WIDTH / 2;
    const bool setup = app.state.settings_screen.is_setup_mode;
    return {
        {MENU_AREA, std::string("< Menu"), Action::MENU},
        {SDL_Rect{cx - 160, 220, 40, 40}, std::string("-"), Action::LEVEL_DOWN},
        {SDL_Rect{cx + 120, 220, 40, 40}, std::string("+"), Action::LEVEL_UP},
        {SDL_Rect{cx - 50, 360, 100, 35}, std::string(show_legal_moves(app) ? "OUI" : "NON"),
         Action::TOGGLE_DOTS},
        {coach_toggle(cx), std::string(coach_enabled(app) ? "OUI" : "NON"), Action::TOGGLE_COACH},
        {SDL_Rect{cx - 100, 450, 90, 35}, std::string("Blancs"), Action::PLAY_WHITE},
        {SDL_Rect{cx + 10, 450, 90, 35}, std::string("Noirs"), Action::PLAY_BLACK},
        {SDL_Rect{cx - 100, 520, 200, 50}, std::string(setup ? "DÉMARRER" : "CONTINUER"), Action::LAUNCH},
    };
}

void draw_settings_screen(const App& app) {
    const LoopState& s = app.state;
    const bool setup = s.settings_screen.is_setup_mode;
    TTF_Font* title_font = app.font_title.get();
    TTF_Font* text_font = app.font_text.get();
    fill_background(draw_context(app));
    draw_centred_text(draw_context(app), setup ? "CONFIGURATION" : "PARAMÈTRES", title_font, GOLD, 80);
    draw_menu_box(draw_context(app));

    draw_centred_text(draw_context(app), "Difficulté de l'IA (0-20)", text_font, WHITE, 180);
    const std::vector<ButtonHit> hits = settings_layout(app);
    auto rect_of = [&](Action action) {
        // The result is used without a test for the end of the list, so each action looked up
        // below must keep its entry in settings_layout.
        return std::find_if(hits.begin(), hits.end(), [&](const ButtonHit& h) { return h.action == action; })
            ->rect;
    };
    draw_button(app, rect_of(Action::LEVEL_DOWN), 5, BUTTON_FILL, "-", title_font, 2);
    const int estimate = int(get_elo_for_level(s.ai_difficulty));
    draw_centred_text(draw_context(app), std::to_string(s.ai_difficulty) + " (Élo ~" + std::to_string(estimate) + ")",
                      title_font, LEVEL_VALUE, 225);
    draw_button(app, rect_of(Action::LEVEL_UP), 5, BUTTON_FILL, "+", title_font, 2);
    draw_centred_text(draw_context(app), level_description(s.ai_difficulty), text_font, DESCRIPTION, 280);

    draw_centred_text(draw_context(app), "Surligner les coups légaux", text_font, LABEL, 330);
    const bool dots = show_legal_moves(app);
    draw_button(app, rect_of(Action::TOGGLE_DOTS), 5, dots ? BUTTON_FILL : TOGGLE_OFF, dots ? "OUI" : "NON", text_font);

    // The coach's toggle stands to the right of the dots' one, its label centred over it.
    const SDL_Rect coach_rect = rect_of(Action::TOGGLE_COACH);
    // draw_centred_text takes a y but no x, so this label is placed by hand: the toggle's middle
    // minus half the label's width. When no image comes back, the label is left out and the toggle
    // is still drawn.
    if (SDL_Surface* label = text_image(draw_context(app), "Coach", text_font, LABEL))
        gfx::blit(app.screen, label, coach_rect.x + coach_rect.w / 2 - label->w / 2, 330);
    const bool coach = coach_enabled(app);
    draw_button(app, coach_rect, 5, coach ? BUTTON_FILL : TOGGLE_OFF, coach ? "OUI" : "NON", text_font);

    draw_centred_text(draw_context(app), "Votre couleur", text_font, LABEL, 420);
    const bool black = play_as_black(app);
    // Both buttons read the same flag, so exactly one of them has the chosen colour.
    draw_button(app, rect_of(Action::PLAY_WHITE), 5, black ? BUTTON_FILL : CHOSEN_COLOUR, "Blancs", text_font);
    draw_button(app, rect_of(Action::PLAY_BLACK), 5, black ? CHOSEN_COLOUR : BUTTON_FILL, "Noirs", text_font);

    draw_button(app, rect_of(Action::LAUNCH), 8, LAUNCH, setup ? "DÉMARRER" : "CONTINUER", title_font);
}

void settings_click(App& app, int mx, int my) {
    LoopState& s = app.state;
    // The list is built once before the loop, so `hit` stays valid while an action changes the
    // settings it was built from. The first rectangle containing the pointer ends the search, and
    // a click outside them all does nothing.
    for (const ButtonHit& hit : settings_layout(app)) {
        if (!contains(hit.rect, mx, my)) continue;
        switch (hit.action.value_or(Action::MENU)) {
            case Action::MENU:
                leave_to_menu(app);
                break;
            case Action::LEVEL_DOWN:
                // At level 0 this sets 0 again, and LEVEL_UP likewise stays at 20, so the buttons
                // need no disabled state.
                set_level(app, std::max(0, s.ai_difficulty - 1));
                break;
            case Action::LEVEL_UP:
                set_level(app, std::min(20, s.ai_difficulty + 1));
                break;
            case Action::TOGGLE_DOTS:
                if (app.settings) app.settings->update("show_legal_moves", !show_legal_moves(app));
                break;
            case Action::TOGGLE_COACH:
                if (app.settings) app.settings->update("coach", !coach_enabled(app));
                break;
            case Action::PLAY_WHITE:
            case Action::PLAY_BLACK:
                // One case serves both colours: the stored flag is true for PLAY_BLACK and false
                // for PLAY_WHITE, so pressing the chosen colour again leaves it as it was.
                if (app.settings) app.settings->update("play_as_black", hit.action == Action::PLAY_BLACK);
                break;
            case Action::LAUNCH:
                launch(app);
                break;
            default:
                break;
        }
        return;
    }
}

const ScreenHandlers& settings_screen() {
    static const ScreenHandlers SCREEN{
        .layout = settings_layout,
        .draw = draw_settings_screen,
        .click = settings_click,
    };
    return SCREEN;
}

}  // namespace shell
