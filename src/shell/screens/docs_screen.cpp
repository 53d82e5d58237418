/*
 * Supplies the technical documentation page: its text rows and the handlers that draw, click and
 * scroll it. build_tech_docs mixes fixed French text with facts read from the build and from SDL.
 * Drawing does not call it but reads the rows held in `app.tech_docs`, so that these must be
 * filled beforehand.
 */
#include "shell/screens/docs_screen.hpp"

#include <SDL2/SDL.h>

#include <string>

#include "chess/types.hpp"
#include "shell/app.hpp"
#include "shell/screen.hpp"

#ifndef TAVLINOR_CXX_COMPILER
// Used when the build does not define the compiler's name, so the page still has text to show.
#define TAVLINOR_CXX_COMPILER "unknown compiler"
#endif

namespace shell {

namespace {

std::string language_name() {
    // Tested from the newest standard down, so a value between two standards takes the older name:
    // 202100 gives "C++20".
    const long standard = __cplusplus;
    const char* name = standard >= 202302L   ? "C++23"
                       : standard >= 202002L ? "C++20"
                       : standard >= 201703L ? "C++17"
                                             : "C++";
    return std::string(name) + " (" + TAVLINOR_CXX_COMPILER + ")";
}

std::string graphics_library_name() {
    // SDL_GetVersion reports the library loaded at run time, which may differ from the headers
    // compiled against.
    SDL_version v;
    SDL_GetVersion(&v);
    return "SDL " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
}

}  // namespace

// A row with an empty first cell continues the section above it, so the order of the rows matters.
std::vector<TextRow> build_tech_docs() {
    return {
        {"OBJECTIFS DE L'APPLICATION", "Tavlinor a pour but de guider les joueurs débutants et"},
        {"", "intermédiaires dans leur progression échiquéenne."},
        {"", "- Apprentissage\u202F: Maîtrise des mouvements et tactiques de base."},
        {"", "- Bibliothèque d'Ouvertures\u202F: Plus de 3000 variantes à explorer."},
        {"", "- Pratique IA\u202F: Mise en situation immédiate contre Stockfish."},
        {"DÉTAILS TECHNIQUES", "- Langage\u202F: " + language_name()},
        {"", "- Interface Graphique\u202F: " + graphics_library_name()},
        {"", std::string("- Logique de Jeu\u202F: ") + chess::LIBRARY_NAME + " (validation FIDE)"},
        {"", "- Analyse par le moteur\u202F: Stockfish (via module d'analyse)"},
        {"", "- Persistance\u202F: Stockage JSON pour les réglages et le suivi."},
        {"DÉVELOPPEMENT", "Implémentation modulaire séparant la vue (BoardView),"},
        {"", "la logique (GameLogic) et la gestion des leçons/paramètres."},
        {"", "Optimisation du rendu via cache de surfaces pour les textes."},
    };
}

const Screen& docs_screen() {
    static const Screen SCREEN{
        .layout = text_table_layout,
        .draw =
            [](const App& app) {
                draw_text_table_screen(app, "DOCUMENTATION TECHNIQUE", app.tech_docs,
                                       app.state.text_screens.docs_scroll);
            },
        .click = click_text_table_screen,
        .wheel =
            [](App& app, int steps, int, int) {
                // The same offset that the draw handler reads. The pointer's position is ignored:
                // the wheel scrolls the page from anywhere.
                int& scroll = app.state.text_screens.docs_scroll;
                scroll = scrolled(scroll, steps);
            },
    };
    return SCREEN;
}

}  // namespace shell
