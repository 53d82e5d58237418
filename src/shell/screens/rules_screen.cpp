#include "shell/screens/rules_screen.hpp"

#include "shell/app.hpp"
#include "shell/screen.hpp"

namespace shell {

const std::vector<TextRow> CHESS_RULES = {
    {"OBJECTIF DU JEU", "Le but est de mettre le roi adverse en 'échec et mat'."},
    {"", "Le roi est alors attaqué et ne peut échapper à la capture."},
    {"DÉPLACEMENT DES PIÈCES", "- Roi : Une case dans n'importe quelle direction."},
    {"", "- Dame : N'importe quel nombre de cases (ligne, colonne, diagonale)."},
    {"", "- Tour : N'importe quel nombre de cases horizontalement ou verticalement."},
    {"", "- Fou : N'importe quel nombre de cases en diagonale."},
    {"", "- Cavalier : En 'L' (2+1). C'est la seule pièce qui peut sauter."},
    {"", "- Pion : 1 case en avant (2 au départ). Capture en diagonale."},
    {"COUPS SPÉCIAUX", "- Le Roque : Déplacement simultané du roi et d'une tour."},
    {"", "- Prise en passant : Capture spéciale de pion."},
    {"", "- Promotion : Un pion au bout devient Dame, Tour, Fou ou Cavalier."},
    {"FIN DE PARTIE", "- Pat (Stalemate) : Aucun coup possible mais pas d'échec (Nul)."},
    {"", "- Nul : Répétition, matériel insuffisant ou accord."},
};

const Screen& rules_screen() {
    static const Screen SCREEN{
        .layout = text_table_layout,
        .draw =
            [](const App& app) {
                draw_text_table_screen(app, "RÈGLES DU JEU", CHESS_RULES, app.state.text_screens.rules_scroll);
            },
        .click = click_text_table_screen,
        .wheel =
            [](App& app, int steps, int, int) {
                int& scroll = app.state.text_screens.rules_scroll;
                scroll = scrolled(scroll, steps);
            },
    };
    return SCREEN;
}

}  // namespace shell
