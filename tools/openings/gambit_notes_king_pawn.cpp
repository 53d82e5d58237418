/*
 * Builds a constant table that maps an opening line, written as one string of moves parted by
 * single spaces, to a French note on the material offered in it, and exposes the table through one
 * read-only view. The array is filled at compile time, checked for order before the program can be
 * built, and then never changes, so callers share the same entries and need no setup call. Keys
 * use English piece letters while the notes use French ones: a move copied from a note into a key
 * must be translated, as Cf3 becomes Nf3 and Dxd4 becomes Qxd4.
 */
#include <array>

#include "openings/gambit_notes.hpp"
#include "openings/sorted_table.hpp"

namespace openings {
namespace {

// The gambits of 1.e4 and the replies other than 1...e5,
// keyed by the line up to the move that gives the material. Moves inside the notes in French
// notation. Sorted by key (byte order).
constexpr auto NOTES = std::to_array<GambitNote>({
    {"e4 Nc6 Nf3 Nf6 e5 Ng4 d4 d6 h3 Nh6 e6",
     "Les Blancs offrent le pion e : après ...fxe6, les pions noirs e7 et e6 sont doublés, le pion e6 "
     "ferme la diagonale du Fou c8, et le Cavalier h6 reste au bord de l’échiquier."},
    {"e4 Nc6 Nf3 f5",
     "Les Noirs attaquent le pion e4 et offrent le pion f : après exf5, ...d5 occupe le centre, et le "
     "Fou c8 pourra reprendre le pion en f5."},
    {"e4 Nc6 b4",
     "Les Blancs offrent le pion b pour dévier le Cavalier c6 : après ...Cxb4, c3 le chasse avec gain "
     "de temps et prépare d4."},
    {"e4 Nc6 d4 d5 Be3",
     "Le Fou e3 protège le pion d4, et les Blancs laissent le pion e4 : après ...dxe4, Cc3 et f3 "
     "cherchent à le reprendre ou à ouvrir des lignes."},
    {"e4 Nc6 d4 d5 Nc3 a6",
     "Les Noirs laissent prendre en d5 : après exd5, ...Cb4 attaque le pion d5 et la case c2, et les "
     "Noirs comptent regagner le pion."},
    {"e4 Nc6 d4 d5 Nc3 dxe4 d5",
     "Les Blancs laissent le pion e4 et chassent le Cavalier c6 par d5 : ils peuvent ensuite reprendre"
     " ce pion avec le Cavalier c3, en gardant de l’espace au centre."},
    {"e4 Nc6 d4 d5 Nc3 dxe4 d5 Nb8 f3",
     "Les Blancs offrent encore le pion f pour ouvrir la colonne f : après ...exf3, Cxf3 développe le "
     "Cavalier, et le pion d5 leur donne de l’espace."},
    {"e4 Nc6 d4 d5 Nc3 e5",
     "Les Noirs offrent le pion e : après dxe5, ...d4 chasse le Cavalier c3 et gagne de l’espace au "
     "centre."},
    {"e4 Nc6 d4 d5 Nc3 g6",
     "Les Noirs laissent prendre en d5 pour développer leur Fou f8 en g7, d’où il visera le pion d4."},
    {"e4 Nc6 d4 d5 exd5 Nb4",
     "Au lieu de reprendre en d5, le Cavalier va en b4 : il attaque le pion d5 et la case c2, mais c4 "
     "protège le pion, et les Noirs restent alors un pion de moins."},
    {"e4 Nc6 d4 d5 exd5 Qxd5 Nc3",
     "Les Blancs développent le Cavalier en attaquant la Dame d5 et laissent le pion d4 : après "
     "...Dxd4, Cf3 et Fe3 chasseront la Dame noire avec gain de temps."},
    {"e4 Nc6 d4 e5 dxe5 Bc5",
     "Les Noirs laissent le pion e5 et développent le Fou en c5, d’où il vise le point f2."},
    {"e4 Nc6 d4 e5 dxe5 Qh4",
     "La Dame attaque aussitôt le pion e4 : après Cf3, ...Dxe4+ reprend un pion avec échec, et le "
     "Cavalier c6 pourra reprendre le pion e5."},
    {"e4 Nc6 d4 e5 dxe5 d6",
     "Les Noirs offrent le pion d pour ouvrir les lignes : après exd6, ...Fxd6 développe le Fou, et "
     "les Noirs mènent en développement."},
    {"e4 Nc6 d4 e5 dxe5 f6",
     "Les Noirs offrent le pion f pour ouvrir la colonne f : après exf6, ...Cxf6 développe le "
     "Cavalier, et les Noirs jouent pour l’avance de développement."},
    {"e4 Nf6 Bc4 Nxe4 Bxf7+",
     "Les Blancs prennent en f7 avec échec pour déloger le Roi noir : après ...Rxf7, Dh5+ puis Dd5+ "
     "permet de reprendre le Cavalier e4 ; le matériel redevient égal, mais le Roi noir a perdu le "
     "roque."},
    {"e4 Nf6 Nc3 d5 d3 dxe4 Bg5",
     "Les Blancs laissent le pion e4 et développent le Fou en g5, d’où il attaque le Cavalier f6, "
     "défenseur de ce pion : après Fxf6, dxe4 peut le reprendre."},
    {"e4 Nf6 Nc3 d5 e5 Nfd7 e6",
     "Les Blancs offrent le pion e : après ...fxe6, les pions noirs e7 et e6 sont doublés, et le Fou "
     "c8 reste enfermé derrière le Cavalier d7 et le pion b7."},
    {"e4 Nf6 Nc3 d5 exd5 c6",
     "Au lieu de reprendre en d5, les Noirs offrent le pion c : après dxc6, ...Cxc6 développe le "
     "Cavalier, et les Noirs mènent en développement."},
    {"e4 Nf6 e5 Nd5 c4 Nb6 c5 Nd5 Bc4 e6 Nc3",
     "Les Blancs laissent le pion c5 au Fou f8 : après ...Fxc5, d4 chasse le Fou avec gain de temps, "
     "et la Dame pourra attaquer le pion g7 depuis g4."},
    {"e4 Nf6 e5 Nd5 c4 Nb6 c5 Nd5 Bc4 e6 Nc3 d6 Nxd5 exd5 Bxd5",
     "Le Fou reprend en d5 et laisse les pions c5 et e5 : après ...dxe5, Db3 forme avec le Fou d5 une "
     "batterie contre le point f7."},
    {"e4 Nf6 e5 Nd5 c4 Nb6 c5 Nd5 Nc3 Nxc3 dxc3 d6 Bg5",
     "Les Blancs développent le Fou en g5, d’où il attaque le pion e7, et laissent le pion e5 : si "
     "...dxe5, l’échange des Dames par Dxd8+ prive le Roi noir du roque."},
    {"e4 Nf6 e5 Nd5 d4 b5",
     "Les Noirs offrent le pion b : après Fxb5, ils comptent sur ...c5 pour attaquer le centre blanc "
     "et sur la colonne b à demi ouverte."},
    {"e4 Nf6 e5 Nd5 d4 d6 c4 Nb6 Nf3 Bg4 Be2",
     "Les Blancs développent le Fou et laissent le pion e5 : après ...dxe5, c5 chasse le Cavalier b6 "
     "et les Blancs gagnent du temps."},
    {"e4 Nf6 e5 Nd5 d4 d6 c4 Nb6 f4 g5",
     "Les Noirs offrent le pion g pour saper le pion f4, qui soutient le pion e5 : le centre blanc "
     "perd un appui."},
    {"e4 a6 d4 e5",
     "Les Noirs offrent le pion e pour ouvrir le jeu : après dxe5, ...d6 ou ...Cc6 attaque le pion e5 "
     "en développant les pièces."},
    {"e4 b6 d4 Bb7 Bd3 f5",
     "Les Noirs offrent le pion f pour ouvrir la grande diagonale : après exf5, ...Fxg2 prend le pion "
     "g2 et attaque la Tour h1, mais Dh5+ répond par un échec."},
    {"e4 b6 d4 Bb7 Bg5",
     "Les Blancs développent le Fou en g5 et laissent le pion e4 au Fou b7 : après ...Fxe4, Cc3 chasse"
     " le Fou avec gain de temps."},
    {"e4 b6 d4 Bb7 Nf3",
     "Les Blancs développent le Cavalier et laissent le pion e4 au Fou b7 : après ...Fxe4, d5 ou Cc3 "
     "gagne du temps, et le Fou e4 reste exposé au centre."},
    {"e4 b6 d4 Bb7 f3 e5",
     "Les Noirs offrent le pion e : après dxe5, ...Cc6 l’attaque, et ...Dh4+ profite de la diagonale "
     "e1-h4, ouverte par f3."},
    {"e4 b6 d4 c5",
     "Les Noirs frappent le pion d4 : après dxc5, ils peuvent reprendre par ...bxc5, ou développer "
     "d’abord le Cavalier par ...Cc6 et laisser un pion."},
    {"e4 c5 Na3 Nc6 d4 cxd4 Bc4",
     "Les Blancs laissent le pion d4 pour développer le Fou vers f7, et le Cavalier g1, par f3, pourra"
     " reprendre ce pion."},
    {"e4 c5 Nf3 Nc6 Bb5 Na5 b4",
     "Les Blancs offrent le pion b pour dévier le pion c5 : après ...cxb4, a3 cherche à ouvrir la "
     "colonne a, sur laquelle se trouve le Cavalier a5."},
    {"e4 c5 Nf3 Nc6 Bb5 g6 O-O Bg7 c3 Nf6 d4",
     "Les Blancs offrent le pion d : après ...cxd4, e5 chasse le Cavalier f6, et cxd4 peut reprendre "
     "le pion ensuite."},
    {"e4 c5 Nf3 Nc6 Bb5 g6 O-O Bg7 c3 e5 d4",
     "Les Blancs offrent le pion d pour ouvrir le jeu : après ...exd4, Ff4 vise la case d6, affaiblie "
     "par ...c5 et ...e5."},
    {"e4 c5 Nf3 Nc6 b4",
     "Les Blancs offrent le pion b : après ...Cxb4, c3 chasse le Cavalier avec gain de temps et "
     "prépare d4."},
    {"e4 c5 Nf3 Nc6 d4 cxd4 Nxd4 g6 Be3 Bg7 Be2 Nf6 Nc3 O-O O-O d6 f4 Qb6 e5",
     "Les Blancs poussent e5 pour chasser le Cavalier f6 et ouvrir la colonne f : après ...dxe5 fxe5 "
     "Cxe5, le Cavalier d4 bondit en f5 vers le Roi noir."},
    {"e4 c5 Nf3 a6 b4",
     "Les Blancs offrent le pion b pour dévier le pion c5 : après ...cxb4, d4 occupe le centre sans "
     "être gêné par ce pion, et a3 peut ouvrir des lignes sur l’aile dame."},
    {"e4 c5 Nf3 a6 c3 d5 exd5 Nf6",
     "Au lieu de reprendre en d5 avec la Dame, les Noirs développent le Cavalier, qui attaque ce pion "
     ": ils comptent le reprendre plus tard."},
    {"e4 c5 Nf3 a6 d4 cxd4 Bc4",
     "Les Blancs laissent le pion d4 pour développer le Fou vers f7 : la Dame ou le Cavalier f3 pourra"
     " le reprendre."},
    {"e4 c5 Nf3 b5",
     "Les Noirs offrent le pion b pour dévier le Fou f1 : après Fxb5, ...Fb7 attaque le pion e4 sur la"
     " grande diagonale."},
    {"e4 c5 Nf3 d6 Bb5+ Bd7 Bxd7+ Qxd7 O-O Nc6 c3 Nf6 d4",
     "Les Blancs poussent d4 et laissent le pion e4 : après ...cxd4 cxd4 Cxe4, d5 chasse le Cavalier "
     "c6, et les Blancs comptent sur leur avance de développement."},
    {"e4 c5 Nf3 d6 Bb5+ Nc6 O-O Bd7 Qe2 g6 e5",
     "Les Blancs poussent e5 pour ouvrir le jeu : après ...dxe5, Fxc6 et Cxe5 permettent de reprendre "
     "le pion."},
    {"e4 c5 Nf3 d6 Bb5+ Nc6 O-O Bd7 c3 Nf6 Re1 a6 Bxc6 Bxc6 d4",
     "Les Blancs poussent d4 et laissent le pion e4 au Fou c6 : après ...Fxe4, Fg5 attaque le Cavalier"
     " f6, défenseur du Fou e4, que la Tour e1 attaque aussi."},
    {"e4 c5 Nf3 d6 b4",
     "Les Blancs offrent le pion b pour dévier le pion c5 : après ...cxb4, d4 occupe le centre sans "
     "être gêné par ce pion, et a3 peut ouvrir des lignes sur l’aile dame."},
    {"e4 c5 Nf3 d6 c3 Nf6 Be2 Nc6 d4 cxd4 cxd4 Nxe4",
     "Les Noirs prennent le pion e4, que les Blancs ont laissé : d5 chasse alors le Cavalier c6, et "
     "...Da5+ doit aider les Noirs à garder leur pion."},
    {"e4 c5 Nf3 d6 c3 Nf6 Be2 Nc6 d4 cxd4 cxd4 Nxe4 d5 Qa5+ Nc3",
     "Les Blancs couvrent l’échec par Cc3 : après ...Cxc3 bxc3, ils ont un pion de moins, mais le pion"
     " d5 chasse le Cavalier c6."},
    {"e4 c5 Nf3 d6 d4 cxd4 Nxd4 Nf6 Bc4",
     "Le Fou se développe en c4 et laisse le pion e4 au Cavalier f6 : après ...Cxe4, Dh5 attaque le "
     "point f7 avec le Fou c4 et permet de reprendre du matériel."},
    {"e4 c5 Nf3 d6 d4 cxd4 Nxd4 Nf6 Nc3 a6 Be3 e6 g4 e5 Nf5 g6 g5",
     "Les Blancs laissent le Cavalier f5, attaqué par le pion g6, et chassent le Cavalier f6 par g5 : "
     "après ...gxf5, exf5 ouvre des lignes vers le Roi noir."},
    {"e4 c5 Nf3 d6 d4 cxd4 Nxd4 Nf6 Nc3 a6 g4",
     "Les Blancs offrent le pion g, qui menace d’avancer en g5 contre le Cavalier f6 : après ...Fxg4, "
     "f3 chasse le Fou avec gain de temps."},
    {"e4 c5 Nf3 d6 g3 b5",
     "Les Noirs offrent le pion b au Fou f1, qui se prépare à aller en g2 : après Fxb5+, ...Fd7 chasse"
     " le Fou et ouvre le jeu sur l’aile dame."},
    {"e4 c5 Nf3 e6 b4",
     "Les Blancs offrent le pion b pour dévier le pion c5 : après ...cxb4, d4 occupe le centre sans "
     "être gêné par ce pion, et a3 peut ouvrir des lignes sur l’aile dame."},
    {"e4 c5 Nf3 e6 d4 cxd4 Nxd4 Nc6 Nb5 d6 c4 Nf6 N1c3 a6 Na3 d5",
     "Les Noirs offrent le pion d pour ouvrir le jeu pendant que le Cavalier a3 est au bord de "
     "l’échiquier, loin du centre."},
    {"e4 c5 Nf3 e6 d4 cxd4 Nxd4 Nc6 Nc3 Qc7 Ndb5 Qb8 Be3 a6 Bb6",
     "Le Fou vient en b6 et laisse le Cavalier b5, attaqué par le pion a6 : après ...axb5, Cxb5 menace"
     " Cc7+, une fourchette du Roi et de la Tour a8."},
    {"e4 c5 Nf3 e6 d4 cxd4 c3",
     "Les Blancs offrent le pion c : après ...dxc3 Cxc3, ils ont un pion de moins, mais une avance de "
     "développement et les colonnes c et d libres de pions blancs pour leurs Tours."},
    {"e4 c5 Nf3 f5",
     "Les Noirs offrent le pion f pour frapper le pion e4 : après exf5, ...Ch6 pourra le reprendre, "
     "mais la diagonale e8-h5 s’ouvre vers leur Roi."},
    {"e4 c5 Nf3 g6 d4 Bg7 Nc3 Qa5 d5",
     "Les Blancs poussent d5 pour gagner de l’espace, alors que leur Cavalier c3 est cloué par la Dame"
     " a5 et visé par le Fou g7 : le pion e4, que ce Cavalier défend, devient fragile."},
    {"e4 c5 b3 d5 Bb2",
     "Le Fou se développe en b2, sur la grande diagonale, et laisse le pion e4 : après ...dxe4, Cc3 "
     "attaque ce pion."},
    {"e4 c5 b4",
     "Les Blancs offrent le pion b pour dévier le pion c5 : après ...cxb4, d4 occupe le centre sans "
     "être gêné par ce pion, et a3 peut ouvrir des lignes sur l’aile dame."},
    {"e4 c5 c3 Nf6 e5 Nd5 d4",
     "Les Blancs poussent d4 : après ...cxd4, ils reprennent d’ordinaire par cxd4, mais Cf3 ou Fc4 "
     "permet aussi d’offrir le pion contre une avance de développement, comme dans le gambit Smith-"
     "Morra."},
    {"e4 c5 c3 d5 exd5 Nf6",
     "Au lieu de reprendre en d5 avec la Dame, les Noirs développent le Cavalier, qui attaque ce pion "
     ": ils comptent le reprendre plus tard."},
    {"e4 c5 d4",
     "Les Blancs ouvrent aussitôt le centre : après ...cxd4, c3 offre un pion pour gagner du temps, "
     "mais la Dame ou le Cavalier f3 peut aussi reprendre en d4."},
    {"e4 c5 d4 cxd4 Nf3",
     "Les Blancs développent le Cavalier, qui attaque le pion d4 : si ...e5 le défend, c3 peut offrir "
     "un pion pour ouvrir le jeu."},
    {"e4 c5 d4 cxd4 Qxd4 Nc6 Qd1 Nf6 Bc4",
     "Le Fou se développe en c4 et laisse le pion e4 au Cavalier f6 : après ...Cxe4, Fxf7+ Rxf7 Dd5+ "
     "permet de reprendre le Cavalier, le Roi noir étant délogé."},
    {"e4 c5 d4 cxd4 c3",
     "Les Blancs offrent le pion c : après ...dxc3 Cxc3, ils ont un pion de moins, mais une avance de "
     "développement, les colonnes c et d libres de pions blancs pour leurs Tours, et le Fou f1 visera "
     "le point f7 depuis c4."},
    {"e4 c5 d4 cxd4 f4",
     "Au lieu de reprendre en d4, les Blancs poussent le pion f pour préparer e5 et Cf3 ; le pion noir"
     " d4, lui, contrôle les cases c3 et e3."},
    {"e4 c5 f4 d5 Nf3",
     "Les Blancs développent le Cavalier et laissent le pion e4 : après ...dxe4, Cg5 attaque ce pion."},
    {"e4 c5 f4 d5 exd5 Nf6",
     "Au lieu de reprendre en d5 avec la Dame, les Noirs développent le Cavalier, qui attaque ce pion "
     ": ils comptent le reprendre plus tard."},
    {"e4 c5 f4 e5",
     "Les Noirs offrent le pion e : après fxe5, ...Cc6 attaque ce pion, et ...Dh4+ profite de la "
     "diagonale e1-h4, ouverte par f4."},
    {"e4 c6 Bc4 d5 Bb3",
     "Le Fou recule en b3 sans défendre le pion e4 : après ...dxe4, Dh5 attaque le point f7 avec le "
     "Fou b3."},
    {"e4 c6 Nc3 d5 Nf3",
     "Les Blancs développent le Cavalier et laissent le pion e4 : après ...dxe4, Cg5 l’attaque et vise"
     " les cases e6 et f7."},
    {"e4 c6 Nc3 d5 d3 dxe4 Bg5",
     "Au lieu de reprendre en e4, les Blancs développent le Fou en g5, d’où il attaque le pion e7 : "
     "ils comptent reprendre le pion plus tard."},
    {"e4 c6 Nf3 d5 d3 dxe4 Ng5",
     "Au lieu de reprendre en e4, le Cavalier va en g5, d’où il attaque le pion e4 et vise la case f7."},
    {"e4 c6 b4 d5 b5",
     "Les Blancs poussent b5 au lieu de défendre le pion e4 : ils offrent deux pions, e4 et b5, contre"
     " l’ouverture des lignes sur l’aile dame."},
    {"e4 c6 c4 d5 e5",
     "Les Blancs poussent e5 et laissent la tension entre les pions c4 et d5 : si ...dxc4, le Fou f1 "
     "peut reprendre en c4."},
    {"e4 c6 d4 d5 Bd3 Nf6 e5 Nfd7 e6",
     "Les Blancs offrent le pion e : après ...fxe6, les pions noirs e7 et e6 sont doublés, et Dh5+ "
     "profite de la diagonale ouverte vers le Roi noir."},
    {"e4 c6 d4 d5 Be3",
     "Le Fou e3 protège le pion d4, et les Blancs laissent le pion e4 : après ...dxe4, Cd2 ou f3 "
     "cherche à le reprendre."},
    {"e4 c6 d4 d5 Nc3 dxe4 Bc4",
     "Les Blancs laissent le pion e4 pour développer le Fou vers f7 : après ...Cf6, f3 peut ouvrir la "
     "colonne f, comme dans le gambit Blackmar-Diemer."},
    {"e4 c6 d4 d5 Nc3 dxe4 Nxe4 Nf6 Bd3",
     "Le Fou se développe en d3 sans défendre le pion d4 : après ...Cxe4 Fxe4, ...Dxd4 prend un pion, "
     "et les Blancs comptent sur leur avance de développement."},
    {"e4 c6 d4 d5 Nc3 dxe4 Nxe4 Nf6 Ng5 h6 Nxf7",
     "Les Blancs donnent le Cavalier en f7 pour déloger le Roi noir : après ...Rxf7, Fc4+ développe le"
     " Fou avec échec, et le Roi noir reste exposé."},
    {"e4 c6 d4 d5 Nc3 dxe4 f3",
     "Les Blancs offrent le pion f, comme dans le gambit Blackmar-Diemer : après ...exf3, Cxf3 "
     "développe le Cavalier et ouvre la colonne f."},
    {"e4 c6 d4 d5 Nd2 dxe4 Nxe4 Bf5 Ng5 Bg6 N1f3 h6 Ne6",
     "Le Cavalier se donne en e6, où il attaque la Dame d8 : après ...fxe6, Ce5 attaque le Fou g6, et "
     "le Roi noir a perdu le pion f7 qui le protégeait."},
    {"e4 c6 d4 d5 Nf3",
     "Les Blancs développent le Cavalier et laissent le pion e4 : après ...dxe4, Cg5 l’attaque et vise"
     " la case f7."},
    {"e4 c6 d4 d5 exd5 cxd5 c4 Nf6 Nc3 g6 cxd5 Bg7",
     "Au lieu de reprendre en d5, les Noirs développent le Fou en g7 : le Cavalier f6 pourra reprendre"
     " le pion d5 plus tard."},
    {"e4 c6 d4 d5 f3 dxe4 fxe4 e5 Nf3 exd4 Bc4",
     "Les Blancs laissent le pion d4 pour développer le Fou vers f7, un point que la colonne f, à demi"
     " ouverte depuis fxe4, expose aussi."},
    {"e4 c6 g4 d5 Nc3 dxe4 d3",
     "Les Blancs offrent le pion d : après ...exd3, Fxd3 développe le Fou, et les Blancs mènent en "
     "développement."},
    {"e4 d5 Nf3",
     "Les Blancs développent le Cavalier et laissent le pion e4 : après ...dxe4, Cg5 l’attaque et vise"
     " la case f7."},
    {"e4 d5 b4",
     "Au lieu de défendre le pion e4, les Blancs poussent b4 : après ...dxe4, Cc3 attaque ce pion, et "
     "le pion b4 prend de l’espace sur l’aile dame."},
    {"e4 d5 exd5 Nf6 c4 e6",
     "Les Noirs offrent le pion e : après dxe6, ...Fxe6 développe le Fou en attaquant le pion c4, et "
     "les Noirs mènent en développement."},
    {"e4 d5 exd5 Nf6 d4 Bg4",
     "Au lieu de reprendre en d5, les Noirs développent le Fou en g4 : ils misent sur leur "
     "développement rapide, et le Cavalier f6 pourra reprendre le pion d5."},
    {"e4 d5 exd5 Nf6 d4 c6 dxc6 e5",
     "Les Noirs ne reprennent pas en c6 et offrent encore le pion e : ils misent sur l’ouverture des "
     "lignes et sur un développement rapide, le Cavalier b8 pouvant reprendre en c6."},
    {"e4 d5 exd5 Nf6 d4 g6 c4 b5",
     "Les Noirs offrent le pion b pour saper le pion c4, qui soutient le pion d5."},
    {"e4 d5 exd5 Qxd5 Nc3 Qa5 b4",
     "Les Blancs offrent le pion b pour détourner la Dame a5 : après ...Dxb4, Tb1 chasse la Dame avec "
     "gain de temps."},
    {"e4 d5 exd5 c6",
     "Au lieu de reprendre en d5, les Noirs offrent le pion c : après dxc6, ...Cxc6 développe le "
     "Cavalier, et les Noirs ont un pion de moins mais une avance de développement."},
    {"e4 d5 exd5 c6 dxc6 e5",
     "Les Noirs offrent encore le pion e : ils ont deux pions de moins, mais le pion c6 peut encore "
     "être repris, et les diagonales de leurs deux Fous s’ouvrent."},
    {"e4 d5 exd5 e5",
     "Au lieu de reprendre en d5, les Noirs poussent ...e5 : s’il est pris en passant (dxe6), ...Fxe6 "
     "développe le Fou, et les Noirs mènent en développement."},
    {"e4 d6 d4 Nf6 Nc3 Nbd7 f4 e5 Nf3 exd4 Qxd4 c6 Bc4 d5",
     "Les Noirs offrent le pion d pour chasser le Fou c4 de la diagonale qui vise f7 : après exd5, "
     "...Fc5 attaque la Dame d4 avec gain de temps."},
    {"e4 d6 d4 Nf6 Nf3",
     "Les Blancs développent le Cavalier sans défendre le pion e4 : après ...Cxe4, Fd3 chasse le "
     "Cavalier avec gain de temps."},
    {"e4 d6 f4 d5 exd5 Nf6",
     "Au lieu de reprendre en d5 avec la Dame, les Noirs développent le Cavalier, qui attaque ce pion."},
    {"e4 e6 Nf3 d5 e5 c5 b4",
     "Les Blancs offrent le pion b pour dévier le pion c5, qui menace la base de leur chaîne de pions "
     ": après ...cxb4, d4 soutient le pion e5."},
    {"e4 e6 Nf3 f5",
     "Les Noirs attaquent le pion e4 par ...f5 : après exf5, ...exf5 peut reprendre le pion, mais la "
     "diagonale e8-h5 s’ouvre vers le Roi noir."},
    {"e4 e6 b3 d5 Bb2",
     "Le Fou se développe en b2, sur la grande diagonale qui mène à g7, et laisse le pion e4 : après "
     "...dxe4, Cc3 attaque ce pion."},
    {"e4 e6 b4",
     "Les Blancs offrent le pion b au Fou f8 : après ...Fxb4, c3 chasse le Fou avec gain de temps et "
     "prépare d4."},
    {"e4 e6 c4 d5 cxd5 exd5 Qb3",
     "La Dame attaque les pions d5 et b7, et les Blancs laissent le pion e4 sans défense."},
    {"e4 e6 d3 f5",
     "Les Noirs attaquent le pion e4 par ...f5 : après exf5, ...exf5 peut reprendre le pion, mais la "
     "diagonale e8-h5 s’ouvre vers le Roi noir."},
    {"e4 e6 d4 a6 c4 b5",
     "Les Noirs offrent le pion b pour saper le pion c4 et développer le Fou en b7, d’où il visera le "
     "pion e4."},
    {"e4 e6 d4 b5",
     "Les Noirs offrent le pion b au Fou f1 : après Fxb5, ...Fb7 attaque le pion e4 sur la grande "
     "diagonale."},
    {"e4 e6 d4 d5 Be3",
     "Le Fou e3 protège le pion d4, et les Blancs laissent le pion e4 : après ...dxe4, Cd2 ou Cc3 "
     "cherche à le reprendre, et f3 peut ouvrir la colonne f."},
    {"e4 e6 d4 d5 Nc3 Bb4 Bd2 dxe4 Qg4 Qxd4",
     "Les Noirs prennent le pion d4 et laissent le pion g7 à la Dame g4 : leur Dame, centralisée, "
     "attaque le pion f2."},
    {"e4 e6 d4 d5 Nc3 Bb4 Ne2",
     "Le Cavalier e2 protège le Cavalier c3, et les Blancs laissent le pion e4 : après ...dxe4, a3 "
     "chasse le Fou b4, et les Blancs comptent reprendre le pion avec le Cavalier c3."},
    {"e4 e6 d4 d5 Nc3 Bb4 a3 Bxc3+ bxc3 dxe4 f3",
     "Les Blancs offrent le pion f, comme dans le gambit Blackmar-Diemer : après ...exf3, Cxf3 "
     "développe le Cavalier, et les Blancs ont la paire de Fous et la colonne f à demi ouverte."},
    {"e4 e6 d4 d5 Nc3 Nf6 Bg5 Be7 e5 Nfd7 h4",
     "Les Blancs laissent le Fou g5 s’échanger pour ouvrir la colonne h : après ...Fxg5 hxg5 Dxg5, ils"
     " ont un pion de moins, mais la Tour h1 attaque le pion h7, et Ch3 chasse la Dame avec gain de "
     "temps."},
    {"e4 e6 d4 d5 Nc3 c5",
     "Les Noirs frappent le pion d4 : après exd5 exd5 dxc5, ...d4 chasse le Cavalier c3, et le Fou f8 "
     "reprendra le pion c5."},
    {"e4 e6 d4 d5 Nc3 dxe4 Nxe4 e5",
     "Les Noirs offrent le pion e pour ouvrir le jeu : après dxe5, l’échange des Dames par ...Dxd1+ "
     "prive le Roi blanc du roque."},
    {"e4 e6 d4 d5 Nd2 c5 exd5 Nf6",
     "Au lieu de reprendre en d5, les Noirs développent le Cavalier, qui attaque ce pion : ils "
     "comptent le reprendre après avoir gagné du temps."},
    {"e4 e6 d4 d5 Nf3",
     "Les Blancs développent le Cavalier et laissent le pion e4 : après ...dxe4, le Cavalier peut "
     "aller en e5 ou en g5, et les Blancs comptent sur leur avance de développement."},
    {"e4 e6 d4 d5 Nh3",
     "Le Cavalier se développe en h3, vers f4, et laisse le pion e4 : après ...dxe4, Cf4 vise les "
     "cases d5 et e6."},
    {"e4 e6 d4 d5 Qe2 e5 f4",
     "Les Blancs poussent f4, comme dans le gambit du Roi : après ...exf4, le Fou c1 peut reprendre le"
     " pion, et la colonne f s’ouvre à demi."},
    {"e4 e6 d4 d5 c4",
     "Les Blancs offrent le pion e : après ...dxe4, Cc3 et f3 cherchent à ouvrir la colonne f, comme "
     "dans le gambit Blackmar-Diemer."},
    {"e4 e6 d4 d5 e5 c5 Nf3 cxd4 Bd3",
     "Les Blancs laissent le pion d4 et développent le Fou en d3 : le Cavalier f3 pourra reprendre ce "
     "pion."},
    {"e4 e6 d4 d5 e5 c5 Qg4 cxd4 Nf3",
     "La Dame g4 attaque le pion g7, et les Blancs laissent le pion d4 : ils misent sur leur "
     "développement et sur la pression contre l’aile roi noire."},
    {"e4 e6 d4 d5 e5 c5 b4",
     "Les Blancs offrent le pion b pour dévier le pion c5, qui attaque la base de leur chaîne de pions"
     " en d4."},
    {"e4 e6 d4 d5 e5 c5 c3 Nc6 Nf3 Qb6 Bd3",
     "Le Fou se développe en d3 sans protéger le pion d4 : après ...cxd4 cxd4, ce pion est attaqué par"
     " le Cavalier c6 et la Dame b6, et les Blancs le laissent pour une avance de développement."},
    {"e4 e6 d4 f5",
     "Les Noirs attaquent le pion e4 par ...f5 : après exf5, ...exf5 peut reprendre le pion, mais la "
     "diagonale e8-h5 s’ouvre vers le Roi noir."},
    {"e4 e6 f4 d5 Nf3",
     "Les Blancs développent le Cavalier et laissent le pion e4 : après ...dxe4, Cg5 attaque ce pion."},
    {"e4 f5",
     "Les Noirs offrent le pion f pour prendre le centre : après exf5, ...d5 et ...Cf6 occupent le "
     "centre, mais la diagonale e8-h5 reste ouverte vers le Roi noir."},
    {"e4 g5 d4 e5",
     "Les Noirs offrent le pion e pour ouvrir le jeu : après dxe5, ...Cc6 attaque le pion e5, mais le "
     "pion g5 reste attaqué par le Fou c1."},
    {"e4 g5 d4 h6 h4 g4",
     "Les Noirs poussent ...g4 pour garder l’aile roi fermée : ce pion, que la Dame blanche attaque, "
     "est offert."},
    {"e4 g6 d4 Bg7 Bc4 b5",
     "Les Noirs offrent le pion b pour chasser le Fou c4 de la diagonale qui vise f7 : après Fxb5, "
     "...c5 ou ...Fb7 attaque le centre blanc."},
    {"e4 g6 d4 Bg7 Bd2",
     "Le Fou se développe en d2, où il coupe la Dame de la défense du pion d4 : après ...Fxd4, c3 "
     "chasse le Fou avec gain de temps."},
    {"e4 g6 d4 Bg7 Bd3",
     "Le Fou se développe en d3, où il coupe la Dame de la défense du pion d4 : après ...Fxd4, c3 "
     "chasse le Fou avec gain de temps."},
    {"e4 g6 d4 Bg7 Nc3 d5",
     "Les Noirs offrent le pion d : après exd5, ...c6 ou ...Cf6 cherche à le reprendre, et le Fou g7 "
     "vise le pion d4."},
    {"e4 g6 d4 Bg7 Nc3 d6 Nf3 c6 Bg5 Qb6 Qd2",
     "Les Blancs laissent le pion b2 à la Dame b6 : après ...Dxb2, Tb1 chasse la Dame avec gain de "
     "temps, et les Blancs mènent en développement."},
    {"e4 g6 d4 Bg7 c4 c5 Nc3 d6 dxc5 Qa5",
     "La Dame va en a5, d’où elle cloue le Cavalier c3 et attaque le pion c5 : les Noirs comptent "
     "reprendre le pion."},
    {"e4 g6 d4 Nf6 e5 Nh5 Be2 d6",
     "Les Noirs laissent le Fou e2 prendre le Cavalier h5 et frappent le centre : après Fxh5 gxh5, ils"
     " ont la paire de Fous et la colonne g à demi ouverte."},
    {"e4 g6 d4 Nh6 Nc3 f5",
     "Les Noirs attaquent le pion e4 par ...f5 : après Fxh6 Fxh6 exf5, ils ont un pion de moins, mais "
     "gardent la paire de Fous, et le petit roque reste possible."},
    {"e4 g6 d4 f5",
     "Les Noirs attaquent le pion e4 par ...f5 : après exf5, ...gxf5 reprend le pion, mais Dh5+ "
     "profite de la diagonale ouverte vers le Roi noir."},
    {"e4 h6 d4 e5",
     "Les Noirs offrent le pion e pour ouvrir le jeu : après dxe5, ...Cc6 attaque le pion e5 en "
     "développant une pièce."},
});

// Stops the build when an entry is inserted out of place or a line is repeated. The lambda hands
// over the key alone, so rewording a note cannot affect the check. Byte order puts capitals before
// small letters, so piece moves come before pawn moves: "e4 Nc6 Nf3 Nf6 ..." precedes "e4 Nc6 Nf3
// f5", because N is 0x4E and f is 0x66. A line that begins another one comes first, as "e4 c5 d4"
// does before "e4 c5 d4 cxd4 Nf3". Alphabetical sorting that ignores case would therefore give an
// order this assertion rejects.
static_assert(sorted_and_unique(NOTES, [](const auto& entry) { return entry.first; }), "NOTES must be sorted by line, each line once");

}  // namespace

// Gives access to the table from outside the unnamed namespace, which keeps NOTES private to this
// translation unit and lets the open games table use the same name without a clash. The result is
// a pointer and a count, so passing it around copies no entries. It stays valid for the whole run
// because the array has static storage, and it can be used even while other globals are being
// initialised, since constexpr data needs no start-up code. Callers get const elements and cannot
// edit a note or disturb the checked order.
std::span<const GambitNote> gambit_notes_king_pawn() {
    // The array converts implicitly to the span, which takes its length from the array type. That
    // length was itself deduced by std::to_array from the braces, so adding or removing an entry
    // needs no count to be updated here or above. The array has to stay at namespace scope or be
    // static: were it an ordinary local of this function, the span would point to storage that
    // ends at the return.
    return NOTES;
}

}  // namespace openings
