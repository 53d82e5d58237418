/*
 * Binds the rules table to the shared text-table functions as a set of callbacks. Layout and click
 * are passed through directly, while draw and wheel are small lambdas that add this screen's
 * title, rows and scroll position. The position lives in the app's state: the wheel callback
 * writes it and the draw callback reads it, so the screen object holds no changing data.
 */
#include "shell/screens/rules_screen.hpp"

#include "shell/app.hpp"
#include "shell/screen.hpp"

namespace shell {

// "\u202F" is the narrow no-break space that French puts before ":", so that a colon never
// starts a line of its own.
const std::vector<TextRow> CHESS_RULES = {
    {"OBJECTIF DU JEU", "Le but est de mettre le roi adverse en «\u202Féchec et mat\u202F»."},
    {"", "Le roi est alors attaqué et ne peut échapper à la capture."},
    {"DÉPLACEMENT DES PIÈCES", "- Roi\u202F: Une case dans n'importe quelle direction."},
    {"", "- Dame\u202F: N'importe quel nombre de cases (ligne, colonne, diagonale)."},
    {"", "- Tour\u202F: N'importe quel nombre de cases horizontalement ou verticalement."},
    {"", "- Fou\u202F: N'importe quel nombre de cases en diagonale."},
    {"", "- Cavalier\u202F: En «\u202FL\u202F» (2+1). C'est la seule pièce qui peut sauter."},
    {"", "- Pion\u202F: 1 case en avant (2 au départ). Capture en diagonale."},
    {"COUPS SPÉCIAUX", "- Le Roque\u202F: Déplacement simultané du roi et d'une tour."},
    {"", "- Prise en passant\u202F: Capture spéciale de pion."},
    {"", "- Promotion\u202F: Un pion au bout devient Dame, Tour, Fou ou Cavalier."},
    {"FIN DE PARTIE", "- Pat\u202F: Aucun coup possible mais pas d'échec (partie nulle)."},
    {"", "- Nulle\u202F: Matériel insuffisant pour mater, ou accord des joueurs."},
    {"", "- Nulle sur demande\u202F: Triple répétition de la position, ou 50 coups"},
    {"", "  de chaque camp sans prise ni mouvement de pion (règle des 50 coups)."},
    {"", "- Nulle d'office, sans demande\u202F: 75 coups de chaque camp sans prise"},
    {"", "  ni mouvement de pion, ou la même position répétée cinq fois."},
};

const Screen& rules_screen() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and each call yields the same object. The lambdas capture nothing; what they need
    // comes through the App argument.
    static const Screen SCREEN{
        .layout = text_table_layout,
        .draw =
            [](const App& app) {
                draw_text_table_screen(app, "RÈGLES DU JEU", CHESS_RULES, app.state.text_screens.rules_scroll);
            },
        .click = click_text_table_screen,
        .wheel =
            [](App& app, int steps, int, int) {
                // Taken by reference, so that the assignment below writes back into the app's
                // state, where the next draw reads it.
                int& scroll = app.state.text_screens.rules_scroll;
                scroll = scrolled(scroll, steps);
            },
    };
    return SCREEN;
}

}  // namespace shell
