/*
 * Runs a scrolling text screen whose title and rows are fixed when it is built, with two factories
 * that fill it with the rules or the technical notes. Input goes through handle, which either
 * moves the scroll position or pops the screen stack; draw then shows the rows at that position.
 * The back button's rectangle is worked out from the current window size in both handle and
 * layout, so the two still match after a resize.
 */
#include "shell/screens/text_screen.hpp"

#include <SDL2/SDL.h>

#include "chess/types.hpp"
#include "shell/screen_stack.hpp"

#ifndef TAVLINOR_CXX_COMPILER
// Lets the file compile when the build does not define the macro; the documentation then shows
// this text in place of a compiler name.
#define TAVLINOR_CXX_COMPILER "unknown compiler"
#endif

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

namespace {

std::string language_name() {
    // Each test is a lower bound, so the newest standard must come first: a value of 202002L fails
    // the first test and gives "C++20". Below 201703L only "C++" is shown.
    const long standard = __cplusplus;
    const char* name = standard >= 202302L   ? "C++23"
                       : standard >= 202002L ? "C++20"
                       : standard >= 201703L ? "C++17"
                                             : "C++";
    // Starting from a std::string makes each + a concatenation, so the macro has to expand to
    // something a string can append, such as a quoted literal.
    return std::string(name) + " (" + TAVLINOR_CXX_COMPILER + ")";
}

std::string graphics_library_name() {
    SDL_version v;
    // Asks the SDL library actually loaded, which can differ from the headers the program was
    // compiled with.
    SDL_GetVersion(&v);
    return "SDL " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
}

}  // namespace

// A section title stands only on the first row of its section; the following rows leave that cell
// empty. Long sentences are split over rows by hand.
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

// The stack and the window size are held by reference and must outlive the screen; the title and
// rows are moved in and belong to it.
TextScreen::TextScreen(ScreenStack& screens, const WindowSize& window, std::string title, std::vector<TextRow> rows)
    : _screens(screens), _window(window), _title(std::move(title)), _rows(std::move(rows)) {}

// Returns true for a press, a wheel turn or a release, and false for other input. A press outside
// the back button is taken as well, without effect. No member is used after pop, so nothing here
// relies on the screen outliving that call; keep it that way.
bool TextScreen::handle(const Input& input) {
    if (const auto* press = std::get_if<Press>(&input)) {
        if (contains(back_button_rect(_window.width, _window.height), press->x, press->y)) _screens.pop();
        return true;
    }
    if (const auto* wheel = std::get_if<Wheel>(&input)) {
        _scroll = scrolled(_scroll, wheel->steps);
        return true;
    }
    return std::holds_alternative<Release>(input);
}

void TextScreen::draw(const DrawContext& context) const {
    draw_text_table_screen(context, _title, _rows, _scroll);
}

std::vector<ButtonHit> TextScreen::layout() const {
    return {ButtonHit{back_button_rect(_window.width, _window.height), std::string("RETOUR"), Action::RETURN}};
}

// The screen receives its own copy of the shared rows.
std::unique_ptr<Screen> make_rules_screen(const Services& services) {
    return std::make_unique<TextScreen>(services.screens, services.window, "RÈGLES DU JEU", CHESS_RULES);
}

// The rows are built once here, so the text stays the same for as long as this screen lives.
std::unique_ptr<Screen> make_docs_screen(const Services& services) {
    return std::make_unique<TextScreen>(services.screens, services.window, "DOCUMENTATION TECHNIQUE",
                                        build_tech_docs());
}

}  // namespace shell
