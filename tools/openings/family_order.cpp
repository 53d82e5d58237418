/*
 * Holds the fixed order of the opening list as a constant array of six groups, each a French title
 * with the folder names of its families, and hands it out as a read-only span. Both levels of
 * order carry meaning: the array order is the order of the groups, and the order inside each inner
 * list is that of its families. Folders are plain strings, so a misspelt or forgotten one still
 * compiles; a family that is added or renamed has to be entered here by hand, under one group. The
 * names are lower case and keep their accents, with underscores for spaces, hyphens and
 * apostrophes, as in "gambit_de_l_éléphant".
 */
#include "openings/family_order.hpp"

namespace openings {
namespace {

// Each group in the order French books give the openings, the main ones first in each group and
// the rare and joke openings last.
// clang-format off
const FamilyGroup GROUPS[] = {
    {"Débuts ouverts (1.e4 e5)",
     {"partie_espagnole", "partie_italienne", "partie_écossaise", "défense_petrov",
      "partie_des_quatre_cavaliers", "partie_viennoise", "gambit_du_roi", "gambit_du_roi_accepté",
      "gambit_du_roi_refusé", "ouverture_du_fou", "défense_philidor", "partie_des_trois_cavaliers",
      "partie_du_centre", "gambit_danois", "gambit_danois_accepté", "gambit_danois_refusé",
      "ouverture_ponziani", "gambit_letton", "gambit_letton_accepté", "gambit_de_l_éléphant",
      "ouverture_du_cavalier_du_roi", "ouverture_portugaise", "défense_gunderam",
      "ouverture_de_dresde", "gambit_irlandais", "attaque_bongcloud"}},
    {"Débuts semi-ouverts (1.e4, sans 1...e5)",
     {"défense_sicilienne", "défense_française", "défense_caro_kann", "défense_scandinave",
      "défense_alekhine", "défense_pirc", "défense_moderne", "défense_du_lion",
      "défense_nimzowitsch", "défense_owen", "défense_tchèque", "défense_ptérodactyle",
      "défense_saint_georges", "défense_du_rat", "défense_barnes", "défense_borg", "défense_carr",
      "défense_goldsmith", "défense_hippopotame", "défense_ware", "gambit_duras",
      "partie_du_pion_roi"}},
    {"Débuts fermés (1.d4, sans 1...Cf6)",
     {"gambit_dame_refusé", "gambit_dame_accepté", "défense_slave", "défense_semi_slave",
      "défense_tarrasch", "système_de_londres", "système_colle", "attaque_torre",
      "attaque_richter_veresov", "système_rapport_jobava", "ouverture_rubinstein",
      "gambit_blackmar_diemer", "gambit_blackmar_diemer_accepté", "gambit_blackmar_diemer_refusé",
      "défense_hollandaise", "partie_du_pion_dame", "gambit_englund", "gambit_englund_refusé",
      "défense_anglaise", "défense_polonaise", "défense_kangourou", "défense_horwitz",
      "défense_mikenas", "défense_wade", "défense_australienne", "défense_de_montevideo",
      "défense_zaïroise", "attaque_amazone"}},
    {"Défenses indiennes (1.d4 Cf6)",
     {"défense_est_indienne", "défense_nimzo_indienne", "défense_ouest_indienne",
      "défense_grünfeld", "partie_catalane", "défense_bogo_indienne", "défense_benoni",
      "gambit_benkö", "gambit_benkö_accepté", "gambit_benkö_refusé", "défense_vieille_indienne",
      "défense_néo_grünfeld", "gambit_de_budapest", "contre_gambit_blumenfeld",
      "contre_gambit_blumenfeld_accepté", "attaque_trompowsky", "système_youssoupov_rubinstein",
      "système_de_marienbad", "défense_indienne", "défense_ouest_indienne_accélérée",
      "défense_slavo_indienne", "défense_mexicaine", "défense_du_vautour", "défense_döry",
      "ouverture_basque", "ouverture_canard"}},
    {"Débuts de flanc",
     {"partie_anglaise", "début_réti", "ouverture_zukertort", "attaque_est_indienne",
      "début_larsen", "ouverture_bird", "ouverture_polonaise", "ouverture_hongroise",
      "ouverture_van_geet", "attaque_d_amsterdam"}},
    {"Débuts irréguliers",
     {"ouverture_grob", "ouverture_anderssen", "ouverture_van_t_kruijs", "ouverture_mieses",
      "ouverture_de_saragosse", "ouverture_de_valence", "ouverture_clemenz", "ouverture_durkin",
      "ouverture_amar", "ouverture_barnes", "ouverture_kádas", "ouverture_ware"}},
};
// clang-format on

}  // namespace

// The caller gets a view of the array itself, so nothing is copied and the groups must not be
// freed or changed. The span takes its length from the array, so a seventh group needs no other
// edit here. Each group holds a std::vector, which is filled at program start rather than at
// compile time, so code that runs while other globals are still being initialised must not rely on
// this list.
std::span<const FamilyGroup> family_groups() {
    // GROUPS has static storage, so the span, the titles and the folder names stay usable until
    // the program shuts down.
    return GROUPS;
}

}  // namespace openings
