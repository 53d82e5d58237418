/*
 * Holds a fixed table that pairs a 1.d4 move sequence with a French note on the idea behind the
 * gambit, and hands it out as a read-only view. The table is built entirely at compile time, and
 * its ordering is checked there too, so a misplaced entry stops the build instead of upsetting a
 * lookup at run time. Control is minimal: one accessor exposes the private table, with no setup
 * call and no mutable state. Keys use English piece letters (N, B, R, Q), while the notes use
 * French ones (C, F, T, D, and R for the king), so the two must not be mixed when editing.
 */
#include <array>

#include "openings/gambit_notes.hpp"
#include "openings/sorted_table.hpp"

namespace openings {
namespace {

// The gambits of 1.d4,
// keyed by the line up to the move that gives the material. Moves inside the notes in French
// notation. Sorted by key (byte order).
constexpr auto NOTES = std::to_array<GambitNote>({
    {"d4 Nc6 c4 e5 dxe5 Nxe5 Nc3",
     "Les Blancs développent le Cavalier c3 et laissent le pion c4 : après ...Cxc4, e4 occupe le "
     "centre et ouvre la diagonale du Fou f1, qui attaque alors le Cavalier c4."},
    {"d4 Nf6 Bg5 Ne4 Bh4 d5 f3 Nf6 Nc3 Bf5 e4",
     "Les Blancs poussent e4 et l’offrent : après ...dxe4, Fc4 développe le Fou, et fxe4 reprendra le "
     "pion en ouvrant la colonne f."},
    {"d4 Nf6 Bg5 Ne4 h4 Nxg5 hxg5 e5",
     "Les Noirs ouvrent la diagonale de leur Dame vers g5 : après dxe5, ...Dxg5 reprend un pion, et la"
     " Dame noire est active."},
    {"d4 Nf6 Nc3 d5 Bg5 c5 Bxf6 gxf6 e4 dxe4 d5",
     "Au lieu de reprendre le pion e4, les Blancs poussent d5 pour gagner de l’espace et gêner le "
     "développement noir ; ils comptent reprendre le pion plus tard."},
    {"d4 Nf6 Nc3 d5 e4",
     "Les Blancs offrent le pion e, comme dans le gambit Blackmar-Diemer : après ...Cxe4 Cxe4 dxe4, f3"
     " propose d’ouvrir la colonne f et d’accélérer le développement."},
    {"d4 Nf6 Nc3 e5",
     "Les Noirs offrent le pion e : après dxe5, ...Cg4 attaque le pion e5, et ...Cc6 vient l’attaquer "
     "une seconde fois."},
    {"d4 Nf6 Nd2 e5",
     "Les Noirs offrent le pion e, comme dans le gambit de Budapest : après dxe5, ...Cg4 attaque le "
     "pion e5, et ...Cc6 vient l’attaquer une seconde fois."},
    {"d4 Nf6 Nf3 b6 c3 e5",
     "Les Noirs offrent le pion e : après dxe5, le Cavalier f6, attaqué, peut aller en g4 pour "
     "attaquer ce pion."},
    {"d4 Nf6 Nf3 e6 Bg5 c5 e3 b6 d5",
     "Les Blancs poussent d5 pour couper la grande diagonale, où les Noirs comptaient placer leur Fou "
     "en b7 : s’il est pris, c4 ou Cc3 remet la pression sur la case d5."},
    {"d4 Nf6 Nf3 e6 Bg5 c5 e4",
     "Les Blancs offrent le pion e : le Cavalier f6, qui pourrait le prendre, est cloué sur la Dame d8"
     " par le Fou g5, et après ...cxd4, Dxd4 reprend le pion au centre."},
    {"d4 Nf6 c4 Nc6 d5 Ne5 f4",
     "Les Blancs chassent le Cavalier e5 par f4 et lui laissent le pion c4 : après ...Cxc4, e4 prend "
     "le centre et ouvre la diagonale du Fou f1 vers le Cavalier c4."},
    {"d4 Nf6 c4 b5",
     "Les Noirs offrent le pion b pour dévier le pion c4 : après cxb5, ce pion ne contrôle plus la "
     "case d5, et ...Fb7 visera le centre."},
    {"d4 Nf6 c4 c5 d5 b5",
     "Les Noirs offrent le pion b pour ouvrir les colonnes a et b : après cxb5 a6 bxa6 Fxa6, les "
     "colonnes a et b, à demi ouvertes, et le Fou a6 donnent aux Noirs une pression durable sur l’aile"
     " dame blanche."},
    {"d4 Nf6 c4 c5 d5 b5 e4",
     "Les Blancs répondent au gambit par un autre : ils offrent le pion e pour ouvrir le centre, "
     "pendant que le pion b5 reste attaqué par le pion c4."},
    {"d4 Nf6 c4 c5 d5 b5 g4",
     "Les Blancs offrent le pion g, qui menace d’avancer en g5 contre le Cavalier f6 : après ...Cxg4, "
     "e4 occupe le centre."},
    {"d4 Nf6 c4 d6 Nc3 Bf5 e4",
     "Les Blancs attaquent le Fou f5 par e4 : s’il prend le pion, Db3 attaque le pion b7, et le Fou e4"
     " reste exposé au Cavalier c3."},
    {"d4 Nf6 c4 d6 g4",
     "Les Blancs offrent le pion g, qui menace d’avancer en g5 contre le Cavalier f6 : après ...Fxg4, "
     "f3 chasse le Fou avec gain de temps, et e4 bâtit un grand centre."},
    {"d4 Nf6 c4 e5",
     "Les Noirs offrent le pion e : après dxe5, ...Cg4 (ou ...Ce4, la variante Fajarowicz) l’attaque, "
     "et les Noirs regagnent souvent le pion en développant vite leurs pièces (...Cc6, ...Fb4+)."},
    {"d4 Nf6 c4 e5 dxe5 Ng4 e4",
     "Les Blancs rendent le pion e5 pour occuper le centre avec e4 : après ...Cxe5, f4 chasse le "
     "Cavalier avec gain de temps."},
    {"d4 Nf6 c4 e6 Nc3 Bb4 Bg5 h6 Bh4 c5 d5 b5",
     "Les Noirs offrent le pion b pour saper le pion c4, qui soutient le pion avancé d5, et prendre le"
     " centre."},
    {"d4 Nf6 c4 e6 Nc3 Bb4 Qb3 c5 dxc5 Nc6",
     "Les Noirs développent le Cavalier au lieu de reprendre en c5 : le Fou b4, qui cloue le Cavalier "
     "c3, pourra reprendre le pion plus tard."},
    {"d4 Nf6 c4 e6 Nc3 Bb4 Qc2 O-O a3 Bxc3+ Qxc3 b5",
     "Les Noirs offrent le pion b pour dévier le pion c4, qui contrôle la case d5 : après cxb5, ...Cd5"
     " attaque la Dame c3."},
    {"d4 Nf6 c4 e6 Nc3 Bb4 Qc2 d5 a3 Bxc3+ Qxc3 c5",
     "Les Noirs offrent le pion c pour ouvrir le jeu : après dxc5, ...d4 chasse la Dame et gagne de "
     "l’espace."},
    {"d4 Nf6 c4 e6 Nc3 Bb4 Qc2 d5 cxd5 Qxd5 Nf3 Qf5 Qd1 e5",
     "Les Noirs offrent le pion e : après dxe5, ...Ce4 s’installe au centre, et le Fou b4 cloue "
     "toujours le Cavalier c3."},
    {"d4 Nf6 c4 e6 Nc3 Bb4 e4",
     "Les Blancs poussent e4 alors que le Cavalier c3, cloué sur le Roi par le Fou b4, ne peut pas le "
     "défendre : après ...Cxe4, Dc2 attaque le Cavalier, et les Blancs comptent sur leur "
     "développement."},
    {"d4 Nf6 c4 e6 Nc3 d5",
     "Le pion c4 attaque le pion d5 : si les Noirs le prennent, ils abandonnent le centre, et les "
     "Blancs récupèrent le plus souvent le pion, par e3 et Fxc4 ou par Da4+."},
    {"d4 Nf6 c4 e6 Nf3 Bb4+ Nc3 c5 d5 b5",
     "Les Noirs offrent le pion b pour saper le pion c4, qui soutient le pion avancé d5, et prendre le"
     " centre."},
    {"d4 Nf6 c4 e6 Nf3 b6 Nc3 Bb7 a3 d5 cxd5 Nxd5 e4",
     "Les Blancs poussent e4 et laissent ce pion : après ...Cxc3 bxc3 Fxe4, ils gardent leurs pions c3"
     " et d4 au centre, et Fd3 gagne du temps en attaquant le Fou e4."},
    {"d4 Nf6 c4 e6 Nf3 b6 Nc3 d5",
     "Le pion c4 attaque le pion d5 : si les Noirs le prennent, ils abandonnent le centre, et les "
     "Blancs récupèrent le plus souvent le pion, par e3 et Fxc4 ou par Da4+."},
    {"d4 Nf6 c4 e6 Nf3 b6 g3 Bb7 Bg2 Be7 O-O O-O d5 exd5 Nd4",
     "Au lieu de reprendre en d5, le Cavalier va en d4 pour venir en f5 ou en b5, et le Fou g2 pèse "
     "sur le pion d5."},
    {"d4 Nf6 c4 e6 Nf3 b6 g3 Bb7 Bg2 Be7 O-O O-O d5 exd5 Nh4",
     "Au lieu de reprendre en d5, le Cavalier va en h4, d’où il ira en f5, et le Fou g2, dont la "
     "diagonale est dégagée, pèse sur le pion d5."},
    {"d4 Nf6 c4 e6 Nf3 c5 d5 b5",
     "Les Noirs offrent le pion b pour saper le pion c4, qui soutient le pion d5 : après dxe6 fxe6 "
     "cxb5, ...d5 leur donne un centre de pions en e6 et d5."},
    {"d4 Nf6 c4 e6 Nf3 d5",
     "Le pion c4 attaque le pion d5 : si les Noirs le prennent, ils abandonnent le centre, et les "
     "Blancs récupèrent le plus souvent le pion, par e3 et Fxc4 ou par Da4+."},
    {"d4 Nf6 c4 e6 g3 Be7 Bg2 d5 Nf3 O-O O-O Nbd7 Qc2 c6 b3 b6 Rd1 Bb7 Nc3 b5",
     "Les Noirs offrent le pion b pour saper le pion c4 et ouvrir le jeu sur l’aile dame, vers la "
     "grande diagonale de leur Fou b7."},
    {"d4 Nf6 c4 e6 g3 e5",
     "Les Noirs offrent le pion e, comme dans le gambit de Budapest : après dxe5, ...Cg4 attaque le "
     "pion e5, et ...Fb4+ gêne le développement blanc."},
    {"d4 Nf6 c4 e6 g4",
     "Les Blancs offrent le pion g, qui menace d’avancer en g5 contre le Cavalier f6 : après ...Cxg4, "
     "e4 occupe le centre, et la colonne g, à demi ouverte, servira à leur Tour."},
    {"d4 Nf6 c4 g5",
     "Les Noirs offrent le pion g au Fou c1 : après Fxg5, ...Ce4 attaque le Fou avec gain de temps."},
    {"d4 Nf6 c4 g6 Nc3 Bg7 e4 d6 Nf3 O-O Be2 e5 O-O Nc6 d5 Ne7 Ne1 Nd7 Be3 f5 f3 f4 Bf2 g5 Rc1 Ng6 c5",
     "Les Blancs offrent le pion c pour ouvrir le jeu sur l’aile dame avant que l’attaque noire "
     "n’arrive sur l’aile roi : après la prise en c5, la colonne c s’ouvre à demi, et la Tour c1 y est"
     " déjà placée."},
    {"d4 Nf6 c4 g6 Nc3 Bg7 e4 d6 f3 O-O Be3 c5",
     "Les Noirs offrent le pion c pour ouvrir le jeu : après dxc5 dxc5 Dxd8 Txd8 Fxc5, ils ont un pion"
     " de moins, mais la colonne d leur appartient, et la diagonale du Fou g7 s’ouvrira dès que le "
     "Cavalier f6 bougera."},
    {"d4 Nf6 c4 g6 Nc3 Bg7 e4 d6 f4 O-O Nf3 c5 d5 e6 Be2 exd5 e5",
     "Les Blancs ne reprennent pas en d5 : e5 chasse le Cavalier f6 et attaque le pion d6, pour ouvrir"
     " des lignes vers le Roi noir."},
    {"d4 Nf6 c4 g6 Nc3 d5 Bf4 Bg7 Rc1 O-O e3 c5",
     "Les Noirs offrent le pion c pour ouvrir le jeu : après dxc5, ...Da5 cloue le Cavalier c3, ou "
     "...Fe6 et ...Ce4 mettent leurs pièces en jeu, avant de reprendre le pion c5."},
    {"d4 Nf6 c4 g6 Nc3 d5 Bf4 Bg7 e3 O-O",
     "Les Noirs roquent et acceptent de perdre le pion c7 : après cxd5 Cxd5 Cxd5 Dxd5, la Dame a "
     "quitté d8, et Fxc7 prend le pion ; les Noirs mènent alors en développement, et ...Ca6 chassera "
     "le Fou avec gain de temps."},
    {"d4 Nf6 c4 g6 Nc3 d5 Bf4 Bg7 e3 O-O Rc1 c5",
     "Les Noirs offrent le pion c pour ouvrir le jeu : après dxc5, ...Da5 peut clouer le Cavalier c3, "
     "ou ...Fe6 et ...Ce4 mettent leurs pièces en jeu, avant de reprendre le pion c5."},
    {"d4 Nf6 c4 g6 Nc3 d5 g4",
     "Les Blancs offrent le pion g, qui menace d’avancer en g5 contre le Cavalier f6, défenseur du "
     "pion d5 : s’il est pris, cxd5 gagne le centre."},
    {"d4 Nf6 c4 g6 Nc3 d5 h4",
     "Les Blancs lancent le pion h contre le pion g6, au risque de laisser le pion c4 après ...dxc4 : "
     "ils visent l’ouverture de la colonne h."},
    {"d4 Nf6 c4 g6 d5 b5",
     "Les Noirs offrent le pion b pour dévier le pion c4 : après cxb5, ...a6 ouvre encore des lignes "
     "sur l’aile dame, comme dans le gambit Benkö, et le Fou f8 visera la grande diagonale depuis g7."},
    {"d4 Nf6 c4 g6 f3 e5",
     "Les Noirs offrent le pion e : après dxe5, ...Ch5 puis ...Cc6 peuvent récupérer le pion, le coup "
     "f3 ayant privé le Cavalier g1 de la case f3."},
    {"d4 Nf6 e4",
     "Les Blancs offrent le pion e : après ...Cxe4, Fd3 attaque le Cavalier, et les Blancs gagnent du "
     "temps pour le développement."},
    {"d4 Nf6 f3 d5 e4",
     "Les Blancs offrent le pion e comme dans le gambit Blackmar-Diemer : après ...dxe4, le pion f3 "
     "est prêt à ouvrir la colonne f, et Cc3 développe une pièce en attaquant le pion e4."},
    {"d4 Nf6 g4",
     "Les Blancs offrent le pion g, qui menace d’avancer en g5 contre le Cavalier f6 : après ...Cxg4, "
     "f3 et e4 gagnent du temps sur le Cavalier et occupent le centre."},
    {"d4 b5 e4 Bb7",
     "Les Noirs laissent le pion b5 et attaquent le pion e4 : après Fxb5, ...Fxe4 reprend un pion, et "
     "le Fou b7 s’installe au centre."},
    {"d4 b6 c4 Bb7 Nc3 e5",
     "Les Noirs offrent le pion e : après dxe5, ...Fb4 cloue le Cavalier c3, et ...Cc6 attaque le pion"
     " e5."},
    {"d4 c5",
     "Les Noirs attaquent aussitôt le pion d4 : s’il prend en c5, ils peuvent reprendre le pion par "
     "...e6 puis ...Fxc5, ou par ...Da5+ puis ...Dxc5."},
    {"d4 c5 Nf3 cxd4 b4 e5",
     "Les Noirs soutiennent le pion d4 par ...e5 : ils gardent le pion de plus, mais laissent le pion "
     "e5 à la prise (Cxe5)."},
    {"d4 c5 b4",
     "Les Blancs offrent le pion b pour dévier le pion c5 : après ...cxb4, e4 ou a3 occupe le centre "
     "ou ouvre des lignes sur l’aile dame."},
    {"d4 c5 c4 cxd4 e3",
     "Les Blancs laissent le pion d4 et ouvrent la diagonale du Fou f1 : après ...dxe3, Fxe3 développe"
     " le Fou c1, et les Blancs mènent en développement."},
    {"d4 c5 d5 f5 e4",
     "Comme dans le gambit Staunton, les Blancs offrent le pion e : après ...fxe4, Cc3 l’attaque, et "
     "les Blancs mènent en développement."},
    {"d4 c5 dxc5 Na6",
     "Le Cavalier va en a6, d’où il reprendra le pion c5."},
    {"d4 c5 dxc5 b6",
     "Les Noirs offrent le pion b : après cxb6, ...Dxb6 développe la Dame, qui vise le pion b2 et le "
     "point f2."},
    {"d4 c6 Nf3 Nf6 c4 b5",
     "Les Noirs offrent le pion b pour saper le pion c4, qui attaque la case d5 : s’il le prend, "
     "...cxb5 reprend, et les Noirs gagnent de l’espace sur l’aile dame."},
    {"d4 d5 Bf4 c5",
     "Les Noirs attaquent aussitôt le pion d4 : s’il prend en c5, ...e6 ouvre la diagonale du Fou f8 "
     "vers ce pion, et ...Da5+ peut aussi le reprendre."},
    {"d4 d5 Bf4 c5 e4",
     "Les Blancs offrent le pion e pour ouvrir le jeu : après ...dxe4, d5 gagne de l’espace, et Cc3 "
     "attaquera le pion e4."},
    {"d4 d5 Nc3 c5",
     "Les Noirs offrent le pion c pour attaquer le centre : après dxc5, ...d4 chasse le Cavalier c3 et"
     " gagne de l’espace."},
    {"d4 d5 Nc3 e5",
     "Les Noirs offrent le pion e : après dxe5, ...d4 chasse le Cavalier c3 et gagne de l’espace."},
    {"d4 d5 Nf3 Bf5 c4",
     "Le pion c4 attaque le pion d5 : si les Noirs le prennent, ils abandonnent le centre, et les "
     "Blancs récupèrent le plus souvent le pion, par e3 et Fxc4 ou par Da4+."},
    {"d4 d5 Nf3 Nf6 c4",
     "Le pion c4 attaque le pion d5 : si les Noirs le prennent, ils abandonnent le centre, et les "
     "Blancs récupèrent le plus souvent le pion, par e3 et Fxc4 ou par Da4+."},
    {"d4 d5 Nf3 Nf6 c4 b5",
     "Les Noirs offrent le pion b pour détourner le pion c4, qui attaque le pion d5."},
    {"d4 d5 Nf3 c5 g3 cxd4 Bg2",
     "Le Fou se développe en g2 sans reprendre tout de suite le pion d4, que le Cavalier f3 attaque et"
     " que la Dame noire, derrière son pion d5, ne défend pas."},
    {"d4 d5 c4",
     "Le pion c4 attaque le pion d5 : si les Noirs le prennent, ils abandonnent le centre, et les "
     "Blancs récupèrent le plus souvent le pion, par e3 et Fxc4 ou par Da4+."},
    {"d4 d5 c4 Bf5 cxd5 Bxb1 Qa4+ c6",
     "Les Noirs couvrent l’échec par ...c6 et l’offrent : après dxc6, ...Cxc6 développe le Cavalier, "
     "mais la Tour a1 peut encore reprendre le Fou b1."},
    {"d4 d5 c4 Nc6 Nc3 dxc4 Nf3",
     "Les Blancs laissent le pion c4 et développent le Cavalier : ils comptent sur e4 ou d5 pour "
     "gagner du temps sur le Cavalier c6 et reprendre le pion plus tard."},
    {"d4 d5 c4 Nc6 Nc3 e5",
     "Les Noirs offrent le pion e : après dxe5, ...d4 chasse le Cavalier c3 et gagne de l’espace."},
    {"d4 d5 c4 Nc6 Nf3 e5",
     "Les Noirs offrent le pion e : après dxe5, ...d4 gagne de l’espace, et le Cavalier c6 attaque le "
     "pion e5."},
    {"d4 d5 c4 Nf6 cxd5 c6",
     "Au lieu de reprendre en d5, les Noirs offrent le pion c : après dxc6, ...Cxc6 développe le "
     "Cavalier, et les Noirs mènent en développement."},
    {"d4 d5 c4 c5 cxd5 Nf6",
     "Au lieu de reprendre en d5, les Noirs développent le Cavalier, qui attaque ce pion : si e4, "
     "...Cxe4 prend le pion e4, et ...Da5+ peut suivre."},
    {"d4 d5 c4 c5 dxc5 d4",
     "Les Noirs laissent le pion c5 et poussent ...d4, qui gagne de l’espace et ôte la case c3 au "
     "Cavalier b1 ; ils comptent reprendre le pion c5 plus tard."},
    {"d4 d5 c4 c6 Nc3 Nf6 e3 e6 Nf3 Nbd7 Bd3 dxc4 Bxc4 b5 Bd3 Bb7 e4 b4 Na4 c5 e5 Nd5 O-O cxd4 Nxd4",
     "Les Blancs reprennent en d4 avec le Cavalier et laissent le pion e5, attaqué par le Cavalier d7 "
     ": ils misent sur l’activité de leurs pièces contre le Roi noir, resté au centre."},
    {"d4 d5 c4 c6 Nc3 dxc4 e4",
     "Les Blancs occupent le centre avec e4, qui ouvre la diagonale du Fou f1 vers le pion c4 : ils "
     "comptent le reprendre, ou le laisser contre un grand centre."},
    {"d4 d5 c4 c6 Nc3 e5",
     "Les Noirs offrent le pion e pour ouvrir le centre : après dxe5, ...d4 chasse le Cavalier c3 et "
     "gagne de l’espace."},
    {"d4 d5 c4 c6 Nc3 e5 e4",
     "Les Blancs répondent en offrant à leur tour le pion e : après ...dxe4, Fe3 ou dxe5 ouvre le "
     "centre, et les Blancs mènent en développement."},
    {"d4 d5 c4 c6 Nf3 Nf6 Bg5",
     "Les Blancs développent le Fou en g5 et laissent le pion c4 : après ...dxc4, e4 occupe le centre "
     "et ouvre la diagonale du Fou f1 vers ce pion."},
    {"d4 d5 c4 c6 Nf3 Nf6 Nc3 dxc4 a4 Bf5 Ne5 Na6 e4",
     "Les Blancs offrent le pion e : après ...Cxe4, Fxc4 reprend le pion c4, et les Blancs gagnent du "
     "temps pour roquer."},
    {"d4 d5 c4 c6 Nf3 Nf6 Nc3 dxc4 e4",
     "Les Blancs occupent le centre avec e4 et laissent le pion c4 : si ...b5 le défend, e5 chasse le "
     "Cavalier f6, et a4 attaquera la chaîne de pions noirs."},
    {"d4 d5 c4 c6 Nf3 Nf6 Nc3 e6 Bg5 h6 Bh4",
     "Le Fou h4 maintient le clouage du Cavalier f6 et les Blancs laissent le pion c4 : après ...dxc4,"
     " e4 bâtit un grand centre, quitte à laisser les pions noirs avancer sur les deux ailes (...g5, "
     "...b5)."},
    {"d4 d5 c4 c6 e4",
     "Les Blancs offrent le pion e, comme dans le gambit Blackmar-Diemer : après ...dxe4, Cc3 "
     "l’attaque, et f3 peut ouvrir la colonne f."},
    {"d4 d5 c4 dxc4 Nf3 Nf6 Nc3 c5 d5 e6 e4 exd5 e5",
     "Les Blancs poussent e5 au lieu de reprendre en d5 : ils ont deux pions de moins, mais chassent "
     "le Cavalier f6 et visent une attaque rapide."},
    {"d4 d5 c4 dxc4 e3 Nf6 Bxc4 e6 Nf3 c5 O-O a6 e4",
     "Les Blancs poussent e4, que le Cavalier f6 attaque, pour ouvrir le centre alors que le Roi noir "
     "n’a pas roqué ; si ...b5 chasse le Fou c4, e5 attaque le Cavalier f6."},
    {"d4 d5 c4 dxc4 e3 e5",
     "Les Noirs rendent le pion pour frapper le centre : après Fxc4 exd4, Db3 forme avec le Fou c4 une"
     " batterie contre f7 et attaque aussi le pion b7 ; ...De7 défend le point f7."},
    {"d4 d5 c4 dxc4 e4 c5 d5 b5",
     "Les Noirs défendent le pion c4 par ...b5 : ils gardent le pion, mais a4 attaque aussitôt leur "
     "chaîne de pions."},
    {"d4 d5 c4 dxc4 e4 e5 Bxc4",
     "Le Fou reprend le pion c4 et laisse le pion d4 : s’il est pris, les Blancs ont en échange le Fou"
     " c4, qui vise le point f7, et une avance de développement."},
    {"d4 d5 c4 e5",
     "Les Noirs répondent par un contre-gambit : après dxe5, ...d4 gagne de l’espace et ôte la case c3"
     " au Cavalier b1, et si e3, un piège connu guette les Blancs (...Fb4+ Fd2 dxe3)."},
    {"d4 d5 c4 e6 Nc3 Be7 e4",
     "Les Blancs offrent le pion e : après ...dxe4, f3 offre aussi le pion f, comme dans le gambit "
     "Blackmar-Diemer, pour ouvrir la colonne f."},
    {"d4 d5 c4 e6 Nc3 Nf6 Bg5 Be7 e3 O-O Nf3 h6 Bh4 Ne4 Bxe7 Qxe7 cxd5 Nxc3 bxc3 exd5 Qb3 Rd8 c4 Be6",
     "Les Noirs laissent le pion b7 et même la Tour a8 à la Dame b3 : après Dxb7 dxc4 Dxa8, ...Db4+ "
     "attaque le Roi blanc resté au centre, et le pion noir c4 est prêt à avancer."},
    {"d4 d5 c4 e6 Nc3 c5 cxd5 cxd4",
     "Les Noirs laissent le pion d5 et prennent en d4 : après Dxd4, ...Cc6 chasse la Dame avec gain de"
     " temps, et les Noirs mènent en développement."},
    {"d4 d5 c4 e6 Nc3 c5 cxd5 exd5 Nf3 Nc6 dxc5 d4 Na4 b5",
     "Les Noirs offrent le pion b pour garder le Cavalier a4 hors jeu : s’il est pris en passant "
     "(cxb6), ...axb6 ouvre la colonne a, et la Tour a8 attaque le Cavalier a4."},
    {"d4 d5 c4 e6 Nc3 c5 cxd5 exd5 Nf3 Nc6 g3 Nf6 Bg2 Be7 O-O O-O dxc5 d4",
     "Les Noirs laissent le pion c5 et poussent d4 : ce pion chasse le Cavalier c3, et le Fou e7 "
     "pourra reprendre le pion c5."},
    {"d4 d5 c4 e6 Nc3 c5 cxd5 exd5 dxc5 d4 Na4 b5",
     "Les Noirs offrent le pion b pour garder le Cavalier a4 hors jeu : s’il est pris en passant "
     "(cxb6), ...axb6 ouvre la colonne a, et la Tour a8 attaque le Cavalier a4."},
    {"d4 d5 c4 e6 Nc3 c5 cxd5 exd5 e4",
     "Les Blancs offrent le pion e pour ouvrir le jeu : après ...dxe4, Fb5+ développe le Fou avec "
     "échec, et les Blancs visent la reprise du pion e4."},
    {"d4 d5 c4 e6 Nc3 c6 Nf3 dxc4 g3",
     "Les Blancs laissent le pion c4 et préparent Fg2, dont la grande diagonale vise l’aile dame noire"
     " ; Ce5 et a4 aideront à récupérer le pion."},
    {"d4 d5 c4 e6 Nc3 c6 e3 f5 g4",
     "Les Blancs offrent le pion g pour saper le pion f5, pilier du Stonewall noir : après ...fxg4, la"
     " colonne g s’ouvre à demi pour les Blancs."},
    {"d4 d5 c4 e6 Nc3 c6 e4",
     "Les Blancs offrent le pion d pour l’initiative : après ...dxe4 Cxe4 Fb4+ Fd2 Dxd4 Fxb4 Dxe4+, "
     "les Noirs ont gagné un pion, mais le Fou b4 contrôle la case f8 et interdit le petit roque noir."},
    {"d4 d5 c4 e6 Nc3 c6 e4 dxe4 f3",
     "Les Blancs offrent encore le pion f, comme dans le gambit Blackmar-Diemer, pour ouvrir la "
     "colonne f et développer vite leurs pièces."},
    {"d4 d5 e4",
     "Les Blancs offrent le pion e pour ouvrir le jeu : après ...dxe4, Cc3 et f3 visent à ouvrir la "
     "colonne f, et les Blancs comptent sur leur avance de développement."},
    {"d4 d5 e4 dxe4 Nc3 Nf6 Bg5",
     "Les Blancs développent le Fou en g5 au lieu de jouer f3 : il vise le Cavalier f6, défenseur du "
     "pion e4, pour reprendre ce pion."},
    {"d4 d5 e4 dxe4 Nc3 Nf6 f3 c5",
     "Les Noirs frappent le pion d4 par ...c5 au lieu de prendre en f3 : après dxc5, l’échange des "
     "Dames par ...Dxd1+ calme l’attaque blanche."},
    {"d4 d5 e4 dxe4 Nc3 Nf6 f3 e5",
     "Les Noirs contre-attaquent le pion d4 par ...e5 au lieu de prendre en f3 : après dxe5, le "
     "Cavalier f6 est attaqué, et les Noirs comptent regagner le pion e5."},
    {"d4 d5 e4 dxe4 Nc3 Nf6 f3 exf3 Qxf3",
     "Les Blancs reprennent en f3 avec la Dame, qui attaque le pion b7, et laissent le pion d4 : après"
     " ...Dxd4, Fe3 chasse la Dame noire avec gain de temps."},
    {"d4 d5 e4 dxe4 Nc3 c5",
     "Les Noirs attaquent le pion d4 par ...c5 : l’ouverture de la colonne d peut mener à l’échange "
     "des Dames, ce qui calme l’attaque blanche."},
    {"d4 d5 e4 dxe4 Nc3 e5",
     "Les Noirs contre-attaquent le pion d4 au lieu de garder le pion e4 : l’ouverture du centre peut "
     "mener à l’échange des Dames, ce qui calme l’attaque blanche."},
    {"d4 d5 e4 dxe4 f3",
     "Les Blancs attaquent aussitôt le pion e4 par f3, sans développer d’abord le Cavalier c3 : après "
     "...exf3, Cxf3 développe le Cavalier et ouvre la colonne f."},
    {"d4 d5 g4",
     "Les Blancs offrent le pion g pour dévier le Fou c8 : après ...Fxg4, f3 et e4 gagnent du temps "
     "sur le Fou et attaquent le centre."},
    {"d4 d6 c4 e5 dxe5 Be6",
     "Les Noirs laissent le pion e5 et développent le Fou en e6, d’où il attaque le pion c4."},
    {"d4 d6 c4 e5 dxe5 Nc6",
     "Les Noirs développent le Cavalier, qui attaque le pion e5, au lieu de reprendre par ...dxe5."},
    {"d4 e5",
     "Les Noirs offrent le pion e : après dxe5, ...Cc6 et ...De7 attaquent le pion e5, et les Blancs "
     "doivent se méfier de pièges connus, comme ...Db4+ (après Ff4), qui donne l’échec et attaque le "
     "pion b2."},
    {"d4 e5 dxe5 Nc6 Nf3 Nge7",
     "Le Cavalier g8 passe par e7 pour venir en g6, d’où il attaquera le pion e5 avec le Cavalier c6."},
    {"d4 e5 dxe5 Nc6 Nf3 f6",
     "Les Noirs offrent un deuxième pion pour ouvrir la colonne f : après exf6, ...Cxf6 développe le "
     "Cavalier."},
    {"d4 e5 dxe5 Qh4",
     "La Dame sort aussitôt en h4 pour gêner le développement blanc : elle attaque les pions h2 et f2,"
     " mais Cf3 la chasse avec gain de temps."},
    {"d4 e5 dxe5 d6",
     "Les Noirs offrent un deuxième pion pour ouvrir des lignes : après exd6, ...Fxd6 développe le "
     "Fou, qui vise le pion h2."},
    {"d4 e5 dxe5 f6",
     "Les Noirs offrent un deuxième pion pour ouvrir la colonne f : après exf6, ...Cxf6 développe le "
     "Cavalier."},
    {"d4 e6 c4 b6 Nc3 d5",
     "Le pion c4 attaque le pion d5 : si les Noirs le prennent, ils abandonnent le centre, et les "
     "Blancs récupèrent le plus souvent le pion, par e3 et Fxc4 ou par Da4+."},
    {"d4 e6 c4 b6 e4 Bb7 f3 f5 exf5 Nh6",
     "Au lieu de reprendre en f5, le Cavalier va en h6, d’où il reprendra le pion en f5 et visera le "
     "pion d4."},
    {"d4 e6 c4 e5",
     "Les Noirs offrent le pion e : après dxe5, ...Cc6 l’attaque en développant une pièce."},
    {"d4 f5 Bf4 e6 g4",
     "Les Blancs offrent le pion g pour saper le pion f5, qui contrôle la case e4 : après ...fxg4, la "
     "colonne g s’ouvre à demi pour les Blancs."},
    {"d4 f5 Nc3 Nf6 g4",
     "Les Blancs offrent le pion g, qui menace d’avancer en g5 contre le Cavalier f6, gardien de la "
     "case e4 : après sa prise, e4 occupe le centre."},
    {"d4 f5 Nc3 d5 e4",
     "Les Blancs offrent le pion e pour ouvrir le centre : après ...fxe4, la diagonale e8-h5, ouverte "
     "par ...f5, expose le Roi noir, et Dh5+ devient possible."},
    {"d4 f5 Nf3 e5",
     "Les Noirs offrent le pion e : après dxe5 ou Cxe5, ...Cc6 attaque le pion ou le Cavalier installé"
     " en e5, et les Noirs jouent pour un développement rapide."},
    {"d4 f5 Qd3 d5 g4",
     "Les Blancs attaquent le pion f5 une deuxième fois, avec le pion g4 et la Dame d3 : s’il prend en"
     " g4, le pion f5 n’est plus là pour contrôler la case e4."},
    {"d4 f5 Qd3 d6 g4",
     "Les Blancs attaquent le pion f5 une deuxième fois, avec le pion g4 et la Dame d3 : s’il prend en"
     " g4, le pion f5 n’est plus là pour contrôler la case e4."},
    {"d4 f5 Qd3 e6 g4",
     "Les Blancs attaquent le pion f5 une deuxième fois, avec le pion g4 et la Dame d3 : s’il prend en"
     " g4, le pion f5 n’est plus là pour contrôler la case e4."},
    {"d4 f5 Qd3 g6 g4",
     "Les Blancs attaquent le pion f5 une deuxième fois, avec le pion g4 et la Dame d3 : s’il prend en"
     " g4, le pion f5 n’est plus là pour contrôler la case e4."},
    {"d4 f5 c4 e6 e4",
     "Les Blancs offrent le pion e, comme dans le gambit Staunton : après ...fxe4, Cc3 l’attaque, et "
     "les Blancs mènent en développement."},
    {"d4 f5 e4",
     "Les Blancs offrent le pion e pour ouvrir des lignes : après ...fxe4, Cc3 l’attaque, Fg5 vise le "
     "Cavalier f6 qui le défend, et la diagonale e8-h5, ouverte par ...f5, expose le Roi noir."},
    {"d4 f5 e4 fxe4 Nc3 Nf6 f3",
     "Les Blancs offrent un deuxième pion : comme dans le gambit Blackmar-Diemer, f3 attaque le pion "
     "e4 et prépare l’ouverture de la colonne f."},
    {"d4 f5 g4",
     "Les Blancs offrent le pion g pour détruire le pion f5, qui contrôle la case e4 : après ...fxg4, "
     "e4 occupe le centre, et la colonne g s’ouvre à demi pour les Blancs."},
    {"d4 f5 g4 e5",
     "Les Noirs répondent au gambit par un contre-gambit : après gxf5, ...e4 gagne de l’espace et "
     "prive le Cavalier g1 de la case f3."},
    {"d4 f5 h3 Nf6 g4",
     "Les Blancs lancent le pion g contre le pion f5 : après ...fxg4 hxg4, la colonne h s’ouvre pour "
     "la Tour h1, mais le pion g4 peut encore tomber sous le Cavalier f6."},
    {"d4 g5",
     "Les Noirs offrent le pion g au Fou c1 : après Fxg5, le Fou f8 vient en g7, d’où il vise le pion "
     "d4 et l’aile dame blanche."},
    {"d4 g6 h4 Nf6 h5",
     "Les Blancs offrent le pion h pour ouvrir la colonne h contre le pion g6 : après ...Cxh5, la Tour"
     " h1 attaque le Cavalier."},
});

// Order is by raw bytes, not by chess logic: a space sorts before "+", which sorts before
// capitals, which sort before lowercase. So "d4 d5 c4 Bf5 ..." precedes "d4 d5 c4 Nc6 ...", and
// both precede "d4 d5 c4 c5 ...", since B (0x42) < N (0x4E) < c (0x63). A line sorts directly
// ahead of its own continuations: "d4 f5 g4", then "d4 f5 g4 e5". A new "d4 d5 c4 Bg4" would go
// after the Bf5 entry and before the Nc6 ones. The lambda compares the move line alone, so
// identical notes may repeat under different move orders, and rewording one leaves its twins
// unchanged.
static_assert(sorted_and_unique(NOTES, [](const auto& entry) { return entry.first; }), "NOTES must be sorted by line, each line once");

}  // namespace

// Gives code outside this file its way to the table, which has internal linkage through the
// unnamed namespace. The entries come in the checked byte order, so a caller can binary search
// them, provided it compares bytes the same way and writes its key in the same form: single
// spaces, no move numbers, "+" kept on checks, castling as O-O. A line that is absent has no entry
// of its own: "d4 d5" is not a key, and a lower-bound search for it lands on "d4 d5 Bf4 c5", so
// the caller has to test for equality before using the note.
std::span<const GambitNote> gambit_notes_queen_pawn() {
    // The array converts to a span, which carries just a pointer and a length, so no entry is
    // copied. That is sound because NOTES has static storage duration: the view stays valid until
    // the program ends, which would not hold if the array were moved into this function as an
    // ordinary local. Being constexpr, the table is also filled in before any dynamic
    // initialization runs, so a call from another file's static initializer already sees every
    // entry. The length follows the initializer list through std::to_array, so adding or removing
    // a line needs no count to be updated.
    return NOTES;
}

}  // namespace openings
