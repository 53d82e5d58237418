// The settings screen: what it shows in both modes, and what each click changes, stores and sends
// to the engine.
#include "shell/screens/settings_screen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "settings/settings_manager.hpp"
#include "shell/widgets/widgets.hpp"
#include "support/offscreen_app.hpp"
#include "support/script.hpp"

using namespace shell;

namespace {

constexpr Rgb FILL{70, 80, 100};
constexpr Rgb OFF{50, 50, 60};
constexpr Rgb CHOSEN{100, 150, 255};
constexpr Rgb LAUNCH{46, 204, 113};
// Half of the 900-pixel default window width, so the x positions below are offsets from the
// middle: the plus button's click point CX + 140 is 590.
constexpr int CX = 450;

// Whether `text` stands centred on the window with its top at y, over `under`.
bool centred(OffscreenApp& t, const std::string& text, TTF_Font* font, SDL_Color color, int y,
             SDL_Color under = BACKGROUND) {
    // The expected image is rendered with the app's own font, so its width gives the x to look at:
    // an image 101 wide is sought at 450 - 50 = 400.
    SDL_Surface* image = text_image(draw_context(t.app), text, font, color);
    return image && shows_image(t.screen(), image, CX - image->w / 2, y, under);
}

// Whether `text` is centred in `rect` over its fill.
bool centred_in(OffscreenApp& t, const std::string& text, TTF_Font* font, const SDL_Rect& rect,
                SDL_Color fill) {
    // Each half is rounded down separately: a label 35 wide in a button 100 wide starts 50 - 17 =
    // 33 pixels in, where halving the difference would give 32.
    SDL_Surface* image = text_image(draw_context(t.app), text, font, WHITE);
    return image && shows_image(t.screen(), image, rect.x + rect.w / 2 - image->w / 2,
                                rect.y + rect.h / 2 - image->h / 2, fill);
}

// Turns an expected pixel colour into the opaque colour the text helpers take, so one constant
// serves both kinds of check.
SDL_Color sdl(Rgb c) {
    return SDL_Color{Uint8(c.r), Uint8(c.g), Uint8(c.b), 255};
}

}  // namespace

TEST(SettingsScreen, BothModesShowTheirTitleValuesAndButtons) {
    struct Case {
        bool setup;
        std::string settings;
        const char* title;
        const char* launch;
        const char* value;
        const char* description;
        // Whether the legal-move toggle is expected on ("OUI"); `black` likewise says which colour
        // button is expected to be chosen.
        bool dots;
        bool black;
    };
    // "{}" shows the defaults: level 10, dots on, White. The ratings fit 1350 + 87.5 per level
    // with the fraction dropped: level 1 gives 1437.5, shown as 1437. Levels 25 and -3 are shown
    // as stored, not clamped; only their description falls back to the general one.
    const Case cases[] = {
        {true, "{}", "CONFIGURATION", "DÉMARRER", "10 (Élo ~2225)", "Moyen", true, false},
        {false, R"({"difficulty": 1, "show_legal_moves": false, "play_as_black": true})", "PARAMÈTRES",
         "CONTINUER", "1 (Élo ~1437)", "Niveau facile", false, true},
        {true, R"({"difficulty": 25})", "CONFIGURATION", "DÉMARRER", "25 (Élo ~3537)", "Ajustez le niveau",
         true, false},
        {true, R"({"difficulty": -3})", "CONFIGURATION", "DÉMARRER", "-3 (Élo ~1087)", "Ajustez le niveau",
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        OffscreenApp t(c.settings);
        t.show(STATE_SETTINGS);
        // This flag selects the title and the launch label; the rest of the screen comes from the
        // stored settings.
        t.state().settings_screen.is_setup_mode = c.setup;
        t.draw();
        TTF_Font* title = t.app.font_title.get();
        TTF_Font* text = t.app.font_text.get();
        EXPECT_TRUE(centred(t, c.title, title, GOLD, 80));
        EXPECT_TRUE(centred(t, "Difficulté de l'IA (0-20)", text, WHITE, 180));
        EXPECT_TRUE(centred(t, c.value, title, SDL_Color{100, 200, 255, 255}, 225));
        EXPECT_TRUE(centred(t, c.description, text, SDL_Color{150, 150, 150, 255}, 280));
        EXPECT_TRUE(centred(t, "Surligner les coups légaux", text, SDL_Color{220, 220, 220, 255}, 330));
        EXPECT_TRUE(centred(t, "Votre couleur", text, SDL_Color{220, 220, 220, 255}, 420));

        EXPECT_EQ(t.pixel(CX - 158, 240), FILL);  // minus
        EXPECT_EQ(t.pixel(CX + 158, 240), FILL);  // plus
        const Rgb dots = c.dots ? FILL : OFF;
        // x = 403 is three pixels inside the toggle's left edge at 400, and y = 377 is its middle
        // row (360 + 35 / 2), so the probe reads plain fill, clear of the corners and the label.
        EXPECT_EQ(t.pixel(CX - 47, 377), dots);
        EXPECT_TRUE(centred_in(t, c.dots ? "OUI" : "NON", text, SDL_Rect{CX - 50, 360, 100, 35}, sdl(dots)));
        // Exactly one colour button carries the chosen fill; the other has the ordinary fill, not
        // the dark one of a toggle that is off.
        const Rgb white_fill = c.black ? FILL : CHOSEN, black_fill = c.black ? CHOSEN : FILL;
        EXPECT_EQ(t.pixel(CX - 97, 467), white_fill);
        EXPECT_EQ(t.pixel(CX + 97, 467), black_fill);
        EXPECT_TRUE(centred_in(t, "Blancs", text, SDL_Rect{CX - 100, 450, 90, 35}, sdl(white_fill)));
        EXPECT_TRUE(centred_in(t, "Noirs", text, SDL_Rect{CX + 10, 450, 90, 35}, sdl(black_fill)));
        EXPECT_EQ(t.pixel(CX - 95, 545), LAUNCH);
        EXPECT_TRUE(centred_in(t, c.launch, title, SDL_Rect{CX - 100, 520, 200, 50}, sdl(LAUNCH)));
        EXPECT_EQ(t.pixel(15, 25), OFF);  // the "< Menu" box
    }
}

TEST(SettingsScreen, LevelStepsAreBoundedStoredAndSentEveryTime) {
    TempCwd engine_folder;
    const std::string log = (engine_folder.path() / "commands.log").string();
    write_script(engine_folder.path() / "bin" / "stockfish", uci_stand_in(GOOD_HANDSHAKE, GOOD_SEARCH, log));
    ScopedSearchPath search_path(engine_folder.path() / "bin");

    struct Case {
        int stored;
        bool plus;
        int result;
    };
    // Each button is bounded on its own side only. Plus stops at 20, so 25 falls to 20 while -3
    // becomes -2; minus stops at 0, so -3 rises to 0 while 25 becomes 24. At 0 and 20 the level
    // stays put, yet the command is still expected.
    const Case cases[] = {{0, false, 0},  {20, true, 20}, {25, true, 20}, {25, false, 24},
                          {-3, false, 0}, {-3, true, -2}, {10, true, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + (c.plus ? " +" : " -"));
        OffscreenApp t(R"({"difficulty": )" + std::to_string(c.stored) + "}");
        t.show(STATE_SETTINGS);
        ASSERT_TRUE(t.settle_engine());
        // Emptied once start-up has settled, so a level command found below was sent by the click
        // and not during start-up.
        write_file_bytes(log, "");
        t.click(c.plus ? CX + 140 : CX - 140, 240);
        EXPECT_EQ(t.state().ai_difficulty, c.result);
        // Waits for the engine work started by the click; reading the log earlier could miss the
        // command.
        ASSERT_TRUE(t.settle_engine());
        // Reads the file afresh instead of the app's memory. 99 is no case's result, so a missing
        // key fails the check.
        EXPECT_EQ(SettingsManager((t.folder() / "settings.json").string()).get_int("difficulty", 99),
                  c.result);
        EXPECT_NE(read_file_bytes(log).find("setoption name Skill Level value " + std::to_string(c.result)),
                  std::string::npos)
            << read_file_bytes(log);
    }
}

TEST(SettingsScreen, TogglesColourMenuAndLaunch) {
    OffscreenApp t;
    // With no engine to reply, the board holds just the moves pushed by hand below.
    t.app.engine.reset();
    t.show(STATE_SETTINGS);
    t.state().settings_screen.is_setup_mode = true;
    // Builds a new manager at each call, so each check sees what the last click wrote to disk. The
    // checks pass the opposite of the expected value as default, so an absent key cannot pass.
    auto stored = [&] { return SettingsManager((t.folder() / "settings.json").string()); };

    t.click(CX, 377);  // absent means true: one click stores false
    EXPECT_FALSE(stored().get_bool("show_legal_moves", true));
    t.click(CX, 377);
    EXPECT_TRUE(stored().get_bool("show_legal_moves", false));
    t.click(CX + 50, 467);
    EXPECT_TRUE(stored().get_bool("play_as_black", false));
    t.click(CX - 50, 467);
    EXPECT_FALSE(stored().get_bool("play_as_black", true));
    t.click(CX, 300);  // between the buttons: nothing
    EXPECT_EQ(t.current(), STATE_SETTINGS);

    // "DÉMARRER": a new game; "CONTINUER" later keeps the game on the board.
    t.state().play.game.board.push(*t.state().play.game.board.parse_uci("d2d4"));
    t.click(CX, 545);
    EXPECT_EQ(t.current(), STATE_FREE);
    // The launch clears the flag, so the next visit to this screen, which does not set it again,
    // resumes the game instead of starting one.
    EXPECT_FALSE(t.state().settings_screen.is_setup_mode);
    EXPECT_EQ(t.state().play.message, "Partie lancée\u202F!");
    EXPECT_EQ(t.state().play.game.board.fen(), chess::STARTING_FEN);

    t.state().play.game.board.push(*t.state().play.game.board.parse_uci("e2e4"));
    // A marker: a new game would replace it with its own message and empty the move stack.
    t.state().play.message = "L'IA a joué e7e5";
    t.show(STATE_SETTINGS);
    t.click(CX, 545);
    EXPECT_EQ(t.current(), STATE_FREE);
    EXPECT_EQ(t.state().play.message, "L'IA a joué e7e5");
    EXPECT_EQ(t.state().play.game.board.move_stack().size(), 1u);

    t.show(STATE_SETTINGS);
    t.click(95, 35);
    EXPECT_EQ(t.current(), STATE_MENU);
}

TEST(SettingsScreen, TheCoachToggleStandsApartOnTheDotsRowAndTurnsTheCoachOff) {
    OffscreenApp t;
    t.app.engine.reset();
    t.show(STATE_SETTINGS);
    const std::vector<ButtonHit> hits = settings_layout(t.app);
    const auto coach = std::find_if(hits.begin(), hits.end(),
                                    [](const ButtonHit& h) { return h.action == Action::TOGGLE_COACH; });
    // Stops the test here if the button is missing, because the iterator is dereferenced from the
    // next line on.
    ASSERT_NE(coach, hits.end());
    // Compared as vectors because SDL_Rect has no equality operator.
    EXPECT_EQ((std::vector<int>{coach->rect.x, coach->rect.y, coach->rect.w, coach->rect.h}),
              (std::vector<int>{CX + 170, 360, 100, 35}));
    // No two clickable rectangles share a pixel: one click changes one thing.
    for (size_t i = 0; i < hits.size(); ++i)
        for (size_t j = i + 1; j < hits.size(); ++j)
            EXPECT_FALSE(SDL_HasIntersection(&hits[i].rect, &hits[j].rect)) << i << " and " << j;

    auto stored = [&] { return SettingsManager((t.folder() / "settings.json").string()); };
    TTF_Font* text = t.app.font_text.get();
    t.draw();
    SDL_Surface* label = text_image(draw_context(t.app), "Coach", text, SDL_Color{220, 220, 220, 255});
    ASSERT_NE(label, nullptr);
    // The label is centred over its button, 620 + 100 / 2 = 670, at the same height as the dots'
    // label.
    EXPECT_TRUE(shows_image(t.screen(), label, CX + 220 - label->w / 2, 330, BACKGROUND));
    EXPECT_TRUE(centred_in(t, "OUI", text, coach->rect, sdl(FILL)));
    t.click(CX + 220, 377);  // absent means on: one click stores false
    EXPECT_FALSE(stored().get_bool("coach", true));
    EXPECT_TRUE(stored().get_bool("show_legal_moves", false));  // the dots' toggle untouched
    t.draw();
    EXPECT_TRUE(centred_in(t, "NON", text, coach->rect, sdl(OFF)));
    t.click(CX + 220, 377);
    EXPECT_TRUE(stored().get_bool("coach", false));
}

TEST(SettingsScreen, LevelDescriptions) {
    // Both ends of each range are probed: 1 and 9, 11 and 19, the single levels 0, 10 and 20, then
    // the first values outside, -1 and 21.
    const std::pair<int, const char*> cases[] = {
        {0, "Débutant (L'IA fait des erreurs)"},
        {1, "Niveau facile"},
        {9, "Niveau facile"},
        {10, "Moyen"},
        {11, "Niveau avancé"},
        {19, "Niveau avancé"},
        {20, "Expert (Imbattable)"},
        {21, "Ajustez le niveau"},
        {-1, "Ajustez le niveau"},
    };
    for (const auto& [level, text] : cases) EXPECT_EQ(level_description(level), text) << level;
}
