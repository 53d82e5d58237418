/*
 * Supplies the gambit notes for first moves other than 1.e4 and 1.d4, as a table fixed at compile
 * time that is checked for order and handed out as a span. The merged list takes its entries from
 * here, and the prefix lookup then serves a note to every longer line that has no longer key of
 * its own. After f4 e5 fxe5 d6 exd6 Bxd6, for instance, the note of "f4 e5" is still the one
 * found, so a note should read well some moves later too. Keys use English piece letters, while
 * the notes use French ones.
 */
#include <array>

#include "openings/gambit_notes.hpp"
#include "openings/sorted_table.hpp"

namespace openings {
namespace {

// The gambits of the first moves other than 1.e4 and 1.d4,
// keyed by the line up to the move that gives the material. Moves inside the notes in French
// notation. Sorted by key (byte order).
constexpr auto NOTES = std::to_array<GambitNote>({
    {"Na3 e5 Nc4 Nc6 e4 f5",
     "Les Noirs offrent le pion f pour frapper le pion e4 : après exf5, ils comptent prendre le centre"
     " avec ...e4 et ...d5."},
    {"Nc3 Nf6 g4",
     "Les Blancs offrent le pion g, qui menace d’avancer en g5 contre le Cavalier f6 : après ...Cxg4, "
     "e4 occupe le centre."},
    {"Nc3 b5",
     "Les Noirs offrent le pion b au Cavalier c3 : après Cxb5, ...c6 chasse le Cavalier avec gain de "
     "temps, et le Fou c8 trouve la grande diagonale en b7."},
    {"Nc3 c5 b4",
     "Les Blancs offrent le pion b pour dévier le pion c5 du centre : après ...cxb4, le pion b4 "
     "attaque le Cavalier c3, qui doit se replier."},
    {"Nc3 d5 e3 e5 d4 Bb4",
     "Les Noirs laissent le pion e5 et clouent le Cavalier c3 par ...Fb4 : après dxe5, ...Cc6 attaque "
     "ce pion."},
    {"Nc3 d5 e4 dxe4 Bc4",
     "Les Blancs laissent le pion e4 pour développer le Fou vers f7 : après ...Cf6, f3 propose "
     "d’ouvrir la colonne f, comme dans le gambit Blackmar-Diemer."},
    {"Nc3 d5 e4 dxe4 d3",
     "Les Blancs offrent le pion d pour ouvrir les diagonales de leurs Fous : après ...exd3, Fxd3 "
     "développe le Fou, et les Blancs mènent en développement."},
    {"Nc3 d5 e4 dxe4 f3",
     "Les Blancs offrent le pion f, comme dans le gambit Blackmar-Diemer, pour ouvrir la colonne f."},
    {"Nc3 d5 f4 d4 Ne4 c5",
     "Les Noirs soutiennent le pion d4 par ...c5, un pion que le Cavalier e4 peut prendre : ils misent"
     " sur l’espace gagné au centre."},
    {"Nc3 d5 f4 d4 Ne4 e5",
     "Les Noirs offrent le pion e : après fxe5, ...Dd5 attaque à la fois le Cavalier e4 et le pion e5."},
    {"Nc3 d5 f4 d4 Ne4 e5 Nf3",
     "Au lieu de prendre en e5, les Blancs développent le Cavalier et laissent le pion f4 : après "
     "...exf4, e3 attaque à son tour les pions noirs avancés en d4 et f4."},
    {"Nc3 d5 f4 d4 Ne4 f5 Nf2 Nf6 Nf3 c5 b4",
     "Les Blancs offrent le pion b pour dévier le pion c5 : après ...cxb4, le pion d4 perd l’appui du "
     "pion c5."},
    {"Nc3 d5 f4 e5",
     "Les Noirs offrent le pion e pour détourner le pion f4 : après fxe5, ...d4 chasse le Cavalier c3 "
     "et gagne de l’espace."},
    {"Nc3 d5 f4 g5",
     "Les Noirs offrent le pion g pour détourner le pion f4 : après fxg5, ...d4 chasse le Cavalier c3,"
     " et la colonne g s’ouvre à demi pour la Tour noire."},
    {"Nc3 d6 f4 e5 fxe5 Nc6",
     "Au lieu de reprendre en e5, les Noirs développent le Cavalier : après exd6, ...Fxd6 développe le"
     " Fou, et les Noirs mènent en développement."},
    {"Nc3 e5 Nf3 Bc5",
     "Les Noirs développent le Fou et laissent le pion e5 : après Cxe5, ...d5 occupe le centre, et le "
     "Fou c5 vise toujours le point f2."},
    {"Nc3 e5 b3 d5 e4 dxe4 d3",
     "Les Blancs offrent le pion d pour ouvrir les diagonales de leurs Fous : après ...exd3, Fxd3 "
     "développe le Fou, et b3 a préparé Fb2, qui visera le pion e5."},
    {"Nc3 e5 e3 d5 Qh5 Be6",
     "Les Noirs laissent le pion e5 à la Dame h5 : après Dxe5, ...Cc6 chasse la Dame avec gain de "
     "temps."},
    {"Nc3 e5 e3 d5 Qh5 Nf6",
     "Les Noirs développent le Cavalier en attaquant la Dame et laissent le pion e5 : après Dxe5+, "
     "...Fe7 couvre l’échec, et les Noirs gagneront du temps en chassant la Dame."},
    {"Nc3 e5 f4 exf4 e4",
     "Les Blancs poussent le pion e de deux cases : le pion f4 peut le prendre en passant (...fxe3), "
     "mais après d4 et Fxe3, les Blancs tiennent le centre et mènent en développement."},
    {"Nc3 f5 e4 fxe4 d3",
     "Les Blancs offrent un deuxième pion : après ...exd3, Dh5+ profite de la diagonale e8-h5, ouverte"
     " par ...f5."},
    {"Nf3 Nf6 e4",
     "Les Blancs offrent le pion e : après ...Cxe4, d4 prend le centre, et Fd3 attaquera le Cavalier "
     "e4."},
    {"Nf3 c5 d4 cxd4 e3",
     "Les Blancs laissent le pion d4 et ouvrent la diagonale du Fou f1 : après ...dxe3, Fxe3 développe"
     " le Fou c1, et les Blancs mènent en développement."},
    {"Nf3 d5 b3 c5 c4 dxc4 Nc3",
     "Les Blancs laissent le pion c4 et développent le Cavalier : après ...cxb3, axb3 ouvre la colonne"
     " a pour la Tour a1."},
    {"Nf3 d5 b3 c5 e4",
     "Les Blancs offrent le pion e : après ...dxe4, Ce5 s’installe au centre, et le Fou c1, bientôt en"
     " b2, visera la grande diagonale."},
    {"Nf3 d5 c4",
     "Le pion c4 attaque le pion d5 : si les Noirs le prennent, e3 ouvre la diagonale du Fou f1, Ca3 "
     "vise aussi le pion c4, et Da4+ peut le reprendre."},
    {"Nf3 d5 c4 b5",
     "Les Noirs offrent le pion b pour détourner le pion c4, qui attaque le pion d5."},
    {"Nf3 d5 c4 d4 b4 c5",
     "Les Noirs soutiennent le pion d4 par ...c5, que le pion b4 peut prendre : ils misent sur "
     "l’espace gagné au centre."},
    {"Nf3 d5 c4 d4 b4 g5",
     "Les Noirs offrent le pion g pour détourner le Cavalier f3 du centre : après Cxg5, ...e5 renforce"
     " le pion d4."},
    {"Nf3 d5 c4 d4 e3 c5 b4",
     "Comme dans le contre-gambit Blumenfeld aux couleurs inversées, les Blancs offrent le pion b pour"
     " saper le pion c5, soutien du pion d4."},
    {"Nf3 d5 c4 dxc4 e3 Be6",
     "Le Fou vient en e6 défendre le pion c4 : les Noirs gardent le pion, mais Cg5 peut attaquer ce "
     "Fou."},
    {"Nf3 d5 d4 Nf6 c4",
     "Le pion c4 attaque le pion d5 : si les Noirs le prennent, ils abandonnent le centre, et les "
     "Blancs récupèrent le plus souvent le pion, par e3 et Fxc4 ou par Da4+."},
    {"Nf3 d5 e3 c5 c4 dxc4 b3",
     "Les Blancs offrent encore le pion b : après ...cxb3, axb3 ouvre la colonne a pour la Tour a1."},
    {"Nf3 d5 g3 e5",
     "Les Noirs offrent le pion e au Cavalier f3 : après Cxe5, ...Fd6 chasse le Cavalier avec gain de "
     "temps, et le pion d5 tient le centre."},
    {"Nf3 d6 d4 e5",
     "Les Noirs offrent le pion e : après dxe5, ...Cc6 attaque ce pion, et les Noirs misent sur leur "
     "développement."},
    {"Nf3 e5",
     "Les Noirs offrent le pion e au Cavalier f3 : après Cxe5, ...d6 chasse le Cavalier, et les Noirs "
     "gagnent du temps pour leur développement."},
    {"Nf3 e6",
     "Le coup ...e6 n’offre encore rien : il invite les Blancs à jouer d4 et c4, pour entrer dans un "
     "gambit dame refusé après ...d5."},
    {"Nf3 e6 c4 a6 Nc3 c5 g3 b5",
     "Les Noirs offrent le pion b pour saper le pion c4 et ouvrir la grande diagonale à leur Fou c8, "
     "qui ira en b7."},
    {"Nf3 f5 d3 Nf6 e4",
     "Les Blancs poussent e4 pour ouvrir le jeu : après ...fxe4 dxe4 Cxe4, Fd3 attaque le Cavalier, et"
     " la diagonale e8-h5 reste ouverte vers le Roi noir."},
    {"Nf3 f5 e4",
     "Les Blancs offrent le pion e pour ouvrir des lignes contre le Roi noir, exposé sur la diagonale "
     "e8-h5 : après ...fxe4, Cg5 attaque ce pion et vise les cases e6 et f7."},
    {"Nf3 g5",
     "Les Noirs offrent le pion g au Cavalier f3 : après Cxg5, ...e5 ou ...d5 occupe le centre."},
    {"Nh3 d5 g3 e5 f4",
     "Les Blancs offrent le pion f pour détourner le pion e5 du centre : après ...exf4, ils peuvent le"
     " reprendre avec le Cavalier h3, ou le laisser et roquer."},
    {"Nh3 d5 g3 e5 f4 Bxh3 Bxh3 exf4 O-O",
     "Les Blancs roquent et laissent le pion f4 avancer en g3 : après ...fxg3 hxg3, la colonne f "
     "s’ouvre à demi, et la Tour f1 attaque le pion f7."},
    {"a3 a5 b4",
     "Les Blancs offrent le pion b : après ...axb4, Fb2 développe le Fou sur la grande diagonale, et "
     "les Blancs comptent sur leur avance de développement."},
    {"a4 b5 axb5 Bb7",
     "Les Noirs laissent le pion b5 et développent le Fou en b7, d’où il vise le pion g2 par la grande"
     " diagonale."},
    {"a4 b6 d4 d5 Nc3 Nd7",
     "Les Noirs laissent le pion d5 au Cavalier c3 : après Cxd5, ...Fb7 attaque le Cavalier sur la "
     "grande diagonale, et ...e5 frappe le centre."},
    {"a4 e5 a5 d5 e3 f5 a6",
     "Les Blancs offrent le pion a : s’il est pris par le pion b7, les pions noirs a7 et a6 sont "
     "doublés et isolés."},
    {"b3 e5 Bb2 Nc6 f4",
     "Les Blancs offrent le pion f pour détourner le pion e5 : après ...exf4, la grande diagonale "
     "s’ouvre, et le Fou b2 vise directement le pion g7."},
    {"b3 f5 Bb2 e6 e4",
     "Les Blancs offrent le pion e : après ...fxe4, Dh5+ profite de la diagonale e8-h5, ouverte par "
     "...f5, et le Fou b2 vise le pion g7."},
    {"b4 c5",
     "Les Noirs attaquent aussitôt le pion b4 : s’il prend en c5, ...e6 puis ...Fxc5 reprend le pion."},
    {"b4 c6 Bb2 a5 b5",
     "Les Blancs poussent b5 et l’offrent : après ...cxb5, e4 ouvre la diagonale du Fou f1 vers le "
     "pion b5, et les Blancs comptent sur leur avance de développement."},
    {"b4 e5 Bb2 c5",
     "Les Noirs laissent le pion e5 au Fou b2 et frappent le pion b4 : après Fxe5, ...Cc6 chasse le "
     "Fou avec gain de temps."},
    {"b4 e5 Bb2 f6 e4",
     "Les Blancs occupent le centre et laissent le pion b4 au Fou f8 : après ...Fxb4, Fc4 vise la case"
     " g8, sur la diagonale affaiblie par ...f6, et les Blancs mènent en développement."},
    {"c4 Nf6 Nf3 e6 g3 a6 Bg2 b5",
     "Les Noirs offrent le pion b pour saper le pion c4 et ouvrir la grande diagonale à leur Fou c8, "
     "qui ira en b7."},
    {"c4 Nf6 e4",
     "Les Blancs offrent le pion e : après ...Cxe4, Cc3 ou d3 chasse le Cavalier avec gain de temps."},
    {"c4 b5",
     "Les Noirs offrent le pion b pour dévier le pion c4 : après cxb5, ...Fb7 s’installe sur la grande"
     " diagonale, d’où il vise le pion g2."},
    {"c4 c5 Nf3 Nf6 b4",
     "Les Blancs offrent le pion b pour dévier le pion c5 : après ...cxb4, le pion c5 a quitté le "
     "centre, et d4 occupe la case qu’il contrôlait."},
    {"c4 c5 b4",
     "Les Blancs offrent le pion b pour dévier le pion c5 : après ...cxb4, le pion c5 a quitté le "
     "centre, et d4 occupe la case qu’il contrôlait."},
    {"c4 d5 cxd5 Nf6",
     "Les Noirs développent le Cavalier au lieu de reprendre aussitôt : le Cavalier f6 attaque le pion"
     " d5, que les Blancs doivent défendre s’ils veulent le garder."},
    {"c4 d5 cxd5 e6",
     "Les Noirs offrent le pion e pour ouvrir le jeu : après dxe6, ...Fxe6 développe le Fou, et les "
     "Noirs mènent en développement."},
    {"c4 e5 Nc3 Nf6 Nf3 e4 Ng5 Ng4",
     "Les Noirs laissent le pion e4 au Cavalier g5 et attaquent le point f2 par ...Cg4."},
    {"c4 e5 Nc3 Nf6 Nf3 e4 Ng5 b5",
     "Les Noirs offrent le pion b pour saper le pion c4 et gagner la case d5 pour leurs pièces, plutôt"
     " que de défendre le pion e4, attaqué par les deux Cavaliers blancs."},
    {"c4 e5 Nc3 Nf6 Nf3 e4 Ng5 c6",
     "Les Noirs préparent ...d5, qui soutiendra le pion e4 ; attaqué deux fois et défendu une seule "
     "fois par le Cavalier f6, ce pion peut tomber d’abord."},
    {"c4 e5 e3 Nf6 f4 exf4 Nf3",
     "Les Blancs ont poussé f4 et laissent ce pion aux Noirs pour le moment : le pion e3 peut le "
     "reprendre, et Cf3 se développe vers le centre."},
    {"c4 e6 Nc3 Nf6 e4 c5 e5 Ng8",
     "Le Cavalier recule en g8 et laisse les Blancs prendre de l’espace : ...Cc6 viendra ensuite "
     "attaquer le pion avancé e5."},
    {"c4 e6 d4 b6 Nc3 Bb7 e4 f5",
     "Les Noirs offrent le pion f pour frapper le pion e4 : après exf5, ...Cf6 développe le Cavalier, "
     "et le Fou b7 attaque le pion g2 sur la grande diagonale."},
    {"c4 f5 Nc3 Nf6 e4",
     "Comme dans le gambit Staunton, les Blancs offrent le pion e : après ...fxe4, la diagonale e8-h5,"
     " ouverte par ...f5, expose le Roi noir."},
    {"c4 f5 Nf3 d6 e4",
     "Comme dans le gambit Staunton, les Blancs offrent le pion e : après ...fxe4, la diagonale e8-h5,"
     " ouverte par ...f5, expose le Roi noir."},
    {"c4 f5 e4",
     "Comme dans le gambit Staunton, les Blancs offrent le pion e : après ...fxe4, la diagonale e8-h5,"
     " ouverte par ...f5, expose le Roi noir."},
    {"c4 f5 g4",
     "Les Blancs offrent le pion g pour détruire le pion f5, qui contrôle la case e4 : après ...fxg4, "
     "e4 occupe le centre."},
    {"c4 g5 d4 Bg7",
     "Les Noirs laissent le pion g5 au Fou c1 : après Fxg5, ...c5 attaque le centre, et le Fou g7 vise"
     " le pion d4."},
    {"c4 g5 d4 e5",
     "Les Noirs offrent à la fois les pions g5 et e5 : ils misent sur un développement rapide, le Fou "
     "f8 pouvant venir en g7 sur la grande diagonale."},
    {"e3 e5 Nc3 Nc6 f4",
     "Les Blancs offrent le pion f pour détourner le pion e5 : après ...exf4, le pion e3 peut "
     "reprendre en f4, ou les Blancs développent d’abord le Cavalier en f3."},
    {"e3 e5 Nc3 Nf6 f4",
     "Les Blancs offrent le pion f pour détourner le pion e5 : après ...exf4, le pion e3 peut "
     "reprendre en f4, ou les Blancs développent d’abord le Cavalier en f3."},
    {"e3 e5 Nc3 d5 f4",
     "Les Blancs offrent le pion f pour détourner le pion e5 : après ...exf4, le pion e3 peut "
     "reprendre en f4, ou les Blancs développent d’abord le Cavalier en f3."},
    {"f3 f5 e4 fxe4 Nc3",
     "Les Blancs laissent le pion e4 et développent le Cavalier, qui l’attaque : fxe4 peut ensuite le "
     "reprendre en ouvrant la colonne f."},
    {"f4 d5 b3 Nf6 Bb2 d4 Nf3 c5 e3",
     "Les Blancs attaquent le pion avancé d4 par e3 : après ...dxe3 dxe3, la colonne d s’ouvre, et le "
     "Fou b2 vise le Cavalier f6 sur la grande diagonale."},
    {"f4 d5 c4",
     "Le pion c4 attaque le pion d5 : après ...dxc4, e3 ou e4 ouvre la diagonale du Fou f1 pour le "
     "reprendre."},
    {"f4 d5 e4",
     "Les Blancs offrent le pion e : après ...dxe4, Cc3 l’attaque, et le pion f4 contrôle déjà la case"
     " e5."},
    {"f4 d5 g4",
     "Les Blancs offrent le pion g pour dévier le Fou c8 : après ...Fxg4, la colonne g s’ouvre à demi "
     "pour leur Tour."},
    {"f4 e5",
     "Les Noirs offrent le pion e pour ouvrir des lignes vers le Roi blanc : après fxe5 d6 exd6 Fxd6, "
     "le Fou vise le pion h2 et la case g3, près du Roi blanc que le coup f4 a affaibli."},
    {"f4 e5 Nc3",
     "Les Blancs développent le Cavalier au lieu de prendre en e5 : après ...exf4, e4 mène à un gambit"
     " du Roi joué après Cc3."},
    {"f4 e5 d4 exd4 Nf3 c5 c3",
     "Les Blancs offrent le pion c pour ouvrir des lignes : après ...dxc3, Cxc3 développe le Cavalier,"
     " et les Blancs mènent en développement."},
    {"f4 e5 fxe5 Nc6",
     "Au lieu de ...d6, les Noirs développent le Cavalier, qui attaque le pion e5 : ils comptent le "
     "reprendre tout en se développant."},
    {"f4 e5 fxe5 Ne7",
     "Le Cavalier va en e7 pour venir en g6, d’où il attaquera le pion e5."},
    {"f4 e5 fxe5 d6 exd6 Bxd6 Nf3 g5",
     "Les Noirs avancent le pion g, qui menace ...g4 contre le Cavalier f3, gardien de la case h4, par"
     " où la Dame noire pourrait donner l’échec."},
    {"f4 e5 fxe5 d6 exd6 Nf6",
     "Les Noirs développent le Cavalier avant de reprendre en d6 : le Fou f8 pourra reprendre ce pion "
     "plus tard."},
    {"f4 e5 fxe5 f6",
     "Les Noirs offrent un deuxième pion pour ouvrir la colonne f : après exf6, ...Cxf6 développe le "
     "Cavalier."},
    {"f4 f5 e4",
     "Les Blancs offrent le pion e : après ...fxe4, Cc3 l’attaque, et la diagonale e8-h5, ouverte par "
     "...f5, expose le Roi noir."},
    {"f4 f5 e4 fxe4 Nc3 Nf6 g4",
     "Les Blancs offrent encore le pion g, qui menace d’avancer en g5 contre le Cavalier f6, défenseur"
     " du pion e4."},
    {"f4 g5",
     "Les Noirs offrent le pion g pour détourner le pion f4 : après fxg5, ...e5 occupe le centre et "
     "ouvre la diagonale de la Dame vers g5."},
    {"f4 h6 Nf3 g5",
     "Les Noirs offrent le pion g : après fxg5 hxg5, la colonne h s’ouvre à demi pour la Tour h8, mais"
     " le Cavalier f3 peut prendre en g5."},
    {"g3 Nc6 Nc3 d5 d4 e5 dxe5 d4 Ne4 f5",
     "Les Noirs chassent le Cavalier e4 par ...f5 : le pion e5 peut le prendre en passant (exf6), mais"
     " les Noirs gagnent de l’espace au centre."},
    {"g3 d5 Bg2 e5 b4",
     "Les Blancs offrent le pion b au Fou f8 : après ...Fxb4, c3 chasse le Fou avec gain de temps, et "
     "le Fou g2 vise le pion d5."},
    {"g3 d5 Bg2 e5 c4 dxc4 b3",
     "Les Blancs offrent encore le pion b : après ...cxb3, axb3 ou Dxb3 ouvre des lignes, et le Fou g2"
     " pèse sur la grande diagonale jusqu’au pion b7."},
    {"g3 d5 Nf3 g5",
     "Les Noirs offrent le pion g au Cavalier f3 : après Cxg5, ...e5 occupe le centre."},
    {"g3 e5 Nf3 e4 Ng1 Nf6 b4",
     "Comme dans le gambit Benkö aux couleurs inversées, les Blancs offrent le pion b pour ouvrir les "
     "colonnes de l’aile dame : après ...Fxb4, c3 chasse le Fou avec gain de temps."},
    {"g3 e5 Nh3 d5 f4 Bxh3 Bxh3 exf4 O-O",
     "Les Blancs roquent et laissent le pion f4 avancer en g3 : après ...fxg3 hxg3, la colonne f "
     "s’ouvre à demi, et la Tour f1 attaque le pion f7."},
    {"g3 e5 a3 d5 Nf3 e4 Nh4 Be7 d3",
     "Les Blancs attaquent le pion e4 par d3 et laissent le Fou e7 prendre le Cavalier h4 : après "
     "...Fxh4 gxh4, ils ont la paire de Fous et la colonne g à demi ouverte."},
    {"g3 f5 e4",
     "Les Blancs offrent le pion e : après ...fxe4, Dh5+ profite de la diagonale e8-h5, ouverte par "
     "...f5."},
    {"g3 h5 Nf3 h4",
     "Les Noirs offrent le pion h pour ouvrir la colonne h contre le futur petit roque blanc : après "
     "Cxh4, la Tour h8 attaque déjà le Cavalier."},
    {"g4 d5 Bg2",
     "Les Blancs offrent le pion g au Fou c8 : après ...Fxg4, c4 attaque le pion d5, que le Fou g2 "
     "attaque aussi ; s’il tombe, la grande diagonale s’ouvre vers le pion b7."},
    {"g4 d5 Bg2 Bxg4 c4 d4",
     "Les Noirs ferment le centre par ...d4 et laissent le pion b7 au Fou g2 : après Fxb7, ...Cd7 "
     "abandonne même la Tour a8, et la Dame, en reprenant en a8, vise la Tour h1 sur la grande "
     "diagonale."},
    {"g4 d5 Bg2 c6 c4 dxc4 b3",
     "Les Blancs offrent encore le pion b : après ...cxb3, Dxb3 ou axb3 ouvre des lignes, et le Fou g2"
     " vise l’aile dame noire."},
    {"g4 d5 Bg2 e5 d4 exd4 c3",
     "Les Blancs offrent le pion c, comme dans le gambit danois : après ...dxc3, Cxc3 développe le "
     "Cavalier, qui attaque le pion d5 avec le Fou g2."},
    {"g4 d5 Bg2 h5",
     "Les Noirs contre-attaquent le pion g4 par ...h5 : si gxh5, la colonne h s’ouvre à demi pour la "
     "Tour h8, qui attaque le pion h5."},
    {"g4 d5 e4",
     "Les Blancs offrent le pion e : après ...dxe4, Cc3 attaque ce pion, et les Blancs mènent en "
     "développement."},
    {"g4 d5 e4 dxe4 Nc3 e5 d3",
     "Les Blancs offrent encore le pion d : après ...exd3, Fxd3 développe le Fou."},
    {"g4 f5",
     "Les Noirs offrent le pion f : après gxf5, ...d5 et ...e5 occupent le centre."},
    {"g4 g5 f4",
     "Les Blancs offrent le pion f pour détourner le pion g5 du centre : après ...gxf4, d4 occupe le "
     "centre."},
    {"h3 h5 g4",
     "Les Blancs attaquent le pion h5 : après ...hxg4 hxg4, la colonne h s’ouvre, et les deux Tours "
     "s’y font face."},
    {"h4 c5 b4",
     "Les Blancs offrent le pion b pour dévier le pion c5 : après ...cxb4, le pion c5 a quitté le "
     "centre, et d4 occupe la case qu’il contrôlait."},
    {"h4 f5 e4 fxe4 d3",
     "Les Blancs offrent un deuxième pion : après ...exd3, Fxd3 développe le Fou, et la diagonale "
     "e8-h5, ouverte par ...f5, expose le Roi noir."},
    {"h4 g5",
     "Les Noirs offrent le pion g pour détourner le pion h4 : après hxg5, ...h6 peut ouvrir la colonne"
     " h à la Tour h8."},
});

// Compilation stops here if an entry is out of place. Byte order puts capitals before small
// letters, so "c4 Nf6 e4" precedes "c4 b5", and a line precedes its own continuations: a new "Nf3
// d5 c4 a5" would go between "Nf3 d5 c4" and "Nf3 d5 c4 b5". Only keys are compared, because notes
// may repeat: three of the "c4 f5" lines share one text. The check covers this table alone; keys
// stay distinct across tables because each table keeps to its own first moves, so a line starting
// with e4 or d4 does not belong here.
static_assert(sorted_and_unique(NOTES, [](const auto& entry) { return entry.first; }), "NOTES must be sorted by line, each line once");

}  // namespace

// This is the only way to the table from outside, since NOTES is private to this source file.
// Lookups should go through the merged list, which also covers the other first moves. A position
// reached by two move orders needs an entry for each: the line ending in O-O that starts with Nh3
// d5 g3 e5 and the one that starts with g3 e5 Nh3 d5 arrive at the same board and carry the same
// note under separate keys.
std::span<const GambitNote> gambit_notes_flank() {
    // The array converts to a span without copying. It is a compile-time constant with static
    // storage, and its keys and notes are string literals, so the result is usable even during the
    // start-up of other globals and stays valid for the whole run. The length comes from the
    // array, so adding or removing entries needs no change here.
    return NOTES;
}

}  // namespace openings
