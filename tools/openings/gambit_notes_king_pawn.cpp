#include <array>

#include "openings/gambit_notes.hpp"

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
    {"e4 g5 d4 e5",
     "Les Noirs offrent le pion e pour ouvrir le jeu : après dxe5, ...Cc6 attaque le pion e5, mais le "
     "pion g5 reste attaqué par le Fou c1."},
    {"e4 h6 d4 e5",
     "Les Noirs offrent le pion e pour ouvrir le jeu : après dxe5, ...Cc6 attaque le pion e5 en "
     "développant une pièce."},
});

constexpr bool sorted_and_unique() {
    for (size_t i = 1; i < NOTES.size(); ++i)
        if (!(NOTES[i - 1].first < NOTES[i].first)) return false;
    return true;
}
static_assert(sorted_and_unique(), "NOTES must be sorted by line, each line once");

}  // namespace

std::span<const GambitNote> gambit_notes_king_pawn() {
    return NOTES;
}

}  // namespace openings
