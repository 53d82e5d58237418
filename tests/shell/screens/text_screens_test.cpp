// The text screen with its two contents, the rules and the documentation, drawn off-screen: rows at their y for each scroll offset,
// the visibility band that follows the window height, and the "RETOUR" button.
#include <gtest/gtest.h>

#include <string>

#include "chess/types.hpp"
#include "shell/screens/text_screen.hpp"
#include "shell/widgets/widgets.hpp"
#include "support/offscreen_app.hpp"

using namespace shell;

namespace {

// Whether the screen shows `text` in the text font and `color` with its top-left corner at (x, y).
bool shows(OffscreenApp& t, const std::string& text, SDL_Color color, int x, int y) {
    return shows_image(t.screen(), text_image(draw_context(t.app), text, t.app.font_text.get(), color), x, y, BACKGROUND);
}

bool shows_section(OffscreenApp& t, const std::string& text, int y) {
    return shows(t, text, GOLD, 50, y);
}
bool shows_line(OffscreenApp& t, const std::string& text, int y) {
    return shows(t, text, WHITE, 60, y);
}

// Nothing but background in the band of rows [y0, y1) left of the button column.
bool blank_rows(OffscreenApp& t, int y0, int y1) {
    return ink_box(t.screen(), SDL_Rect{0, y0, t.state().WIDTH, y1 - y0}, BACKGROUND).w == 0;
}

}  // namespace

TEST(RulesScreen, RowsAtScrollZero) {
    OffscreenApp t;
    t.show(STATE_RULES);
    t.draw();
    SDL_Surface* title = text_image(draw_context(t.app), "RÈGLES DU JEU", t.app.font_title.get(), GOLD);
    EXPECT_TRUE(shows_image(t.screen(), title, 450 - title->w / 2, 40, BACKGROUND));
    EXPECT_TRUE(shows_section(t, "OBJECTIF DU JEU", 115));
    EXPECT_TRUE(shows_line(t, "Le but est de mettre le roi adverse en «\u202Féchec et mat\u202F».", 140));
    EXPECT_TRUE(shows_line(t, "Le roi est alors attaqué et ne peut échapper à la capture.", 162));
    EXPECT_TRUE(shows_section(t, "DÉPLACEMENT DES PIÈCES", 199));
    EXPECT_TRUE(shows_section(t, "FIN DE PARTIE", 477));
    EXPECT_TRUE(shows_line(t, "- Nulle\u202F: Matériel insuffisant pour mater, ou accord des joueurs.", 524));
    EXPECT_TRUE(
        shows_line(t, "- Nulle sur demande\u202F: Triple répétition de la position, ou 50 coups", 546));
    EXPECT_TRUE(blank_rows(t, 80, 115));
    // The rows below (tops 568, 590 and 612) lie under the band, which ends at 550.
    EXPECT_TRUE(blank_rows(t, 568, 580));

    // "RETOUR": (350, 580, 200, 40), no outline, label centred.
    EXPECT_EQ(t.pixel(352, 600), to_rgb(BUTTON_FILL));
    EXPECT_EQ(t.pixel(450, 581), to_rgb(BUTTON_FILL));
    EXPECT_EQ(t.pixel(350, 580), to_rgb(BACKGROUND));  // rounded corner
    EXPECT_EQ(t.pixel(349, 600), to_rgb(BACKGROUND));
    SDL_Surface* back = text_image(draw_context(t.app), "RETOUR", t.app.font_text.get(), WHITE);
    EXPECT_TRUE(shows_image(t.screen(), back, 450 - back->w / 2, 600 - back->h / 2, BUTTON_FILL));
}

TEST(RulesScreen, OneNotchDownHidesTheFirstSectionTitleAndKeepsItsLine) {
    OffscreenApp t;
    t.show(STATE_RULES);
    t.wheel(-1);
    ASSERT_EQ(t.app.screens.find<TextScreen>()->scroll(), 30);
    t.draw();
    EXPECT_TRUE(blank_rows(t, 80, 110));  // "OBJECTIF DU JEU" would stand at 85
    EXPECT_TRUE(shows_line(t, "Le but est de mettre le roi adverse en «\u202Féchec et mat\u202F».", 110));
    EXPECT_TRUE(shows_section(t, "DÉPLACEMENT DES PIÈCES", 169));
    EXPECT_TRUE(shows_line(t, "- Nulle\u202F: Matériel insuffisant pour mater, ou accord des joueurs.", 494));
    EXPECT_TRUE(shows_line(t, "  de chaque camp sans prise ni mouvement de pion (règle des 50 coups).", 538));
}

TEST(RulesScreen, BandEndsOneHundredAboveTheBottom) {
    OffscreenApp t(std::string{R"({"height": 600})"});
    t.show(STATE_RULES);
    t.draw();
    EXPECT_TRUE(shows_section(t, "FIN DE PARTIE", 477));
    // Its lines (tops 502, 524 and below) stay hidden until scrolled; "RETOUR" is at 530.
    EXPECT_TRUE(blank_rows(t, 502, 530));
    t.wheel(-1);
    t.draw();
    EXPECT_TRUE(shows_line(t, "- Pat\u202F: Aucun coup possible mais pas d'échec (partie nulle).", 472));
    EXPECT_TRUE(shows_line(t, "- Nulle\u202F: Matériel insuffisant pour mater, ou accord des joueurs.", 494));
    EXPECT_TRUE(blank_rows(t, 516, 530));  // the next line (top 516) is below the band
}

TEST(RulesScreen, ScrolledPastTheEndShowsOnlyTitleAndButton) {
    OffscreenApp t;
    t.show(STATE_RULES);
    t.wheel(-100);
    t.draw();
    EXPECT_TRUE(blank_rows(t, 90, 575));
}

TEST(DocsScreen, TechnicalRowsNameThisBuild) {
    const std::vector<TextRow> rows = build_tech_docs();
    ASSERT_EQ(rows.size(), 13u);
    SDL_version v;
    SDL_GetVersion(&v);
    const std::string sdl =
        std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
    EXPECT_EQ(rows[5].section, "DÉTAILS TECHNIQUES");
    EXPECT_EQ(rows[5].line.rfind("- Langage\u202F: C++20 (", 0), 0u) << rows[5].line;
    EXPECT_NE(rows[5].line.find(TAVLINOR_CXX_COMPILER), std::string::npos) << rows[5].line;
    EXPECT_EQ(rows[6].line, "- Interface Graphique\u202F: SDL " + sdl);
    EXPECT_EQ(rows[7].line,
              std::string("- Logique de Jeu\u202F: ") + chess::LIBRARY_NAME + " (validation FIDE)");
    EXPECT_EQ(rows[8].line, "- Analyse par le moteur\u202F: Stockfish (via module d'analyse)");
}

TEST(DocsScreen, RowsAtScrollZero) {
    OffscreenApp t;
    t.show(STATE_DOCS);
    t.draw();
    SDL_Surface* title = text_image(draw_context(t.app), "DOCUMENTATION TECHNIQUE", t.app.font_title.get(), GOLD);
    EXPECT_TRUE(shows_image(t.screen(), title, 450 - title->w / 2, 40, BACKGROUND));
    EXPECT_TRUE(shows_section(t, "OBJECTIFS DE L'APPLICATION", 115));
    EXPECT_TRUE(shows_line(t, t.app.screens.find<TextScreen>()->rows()[6].line, 312));
    EXPECT_TRUE(shows_line(t, "Optimisation du rendu via cache de surfaces pour les textes.", 484));
}
