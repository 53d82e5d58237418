/*
 * Supplies the French notes for lines that start with "e4 e5", as a constant array sorted by move
 * string and handed out through a read-only span. The data is fixed and its order proved during
 * compilation, so the accessor has nothing left to do at run time but describe the array. Keys and
 * notes use different piece letters, and R is the trap: in a key such as "... Re1 d5" it is the
 * rook, while in a note "...Rxf7" is the king taking, which a key would write as Kxf7. Long notes
 * are split into adjacent literals that the compiler joins without adding a space.
 */
#include <array>

#include "openings/gambit_notes.hpp"
#include "openings/sorted_table.hpp"

namespace openings {
namespace {

// The gambits of 1.e4 e5,
// keyed by the line up to the move that gives the material. Moves inside the notes in French
// notation. Sorted by key (byte order).
constexpr auto NOTES = std::to_array<GambitNote>({
    {"e4 e5 Bb5 Bc5 b4",
     "Comme dans le gambit Evans, le pion b4 détourne le Fou c5 : s’il le prend, c3 chasse le Fou avec"
     " gain de temps et prépare d4."},
    {"e4 e5 Bb5 Nf6 d4",
     "Les Blancs offrent le pion d pour ouvrir le centre : après ...exd4, e5 chasse le Cavalier f6, et"
     " la Dame peut ensuite reprendre le pion en d4."},
    {"e4 e5 Bc4 Bc5 Qe2 Nc6 c3 Nf6 f4",
     "Le pion f4 est offert, la Dame e2 protégeant le pion e4 : après ...exf4, c3 a déjà préparé d4, "
     "et la colonne f s’ouvre à demi pour les Blancs."},
    {"e4 e5 Bc4 Bc5 Qe2 Nf6 f4",
     "Le pion f4 est offert, la Dame e2 protégeant le pion e4 : après ...exf4, les Blancs visent d4 et"
     " la colonne f à demi ouverte."},
    {"e4 e5 Bc4 Bc5 b4",
     "Comme dans le gambit Evans, le pion b4 détourne le Fou c5 : s’il le prend, c3 chasse le Fou avec"
     " gain de temps et prépare d4 pour occuper le centre."},
    {"e4 e5 Bc4 Bc5 b4 Bxb4 f4",
     "Les Blancs offrent un second pion, le pion f, pour détourner le pion e5 du centre et ouvrir la "
     "colonne f, pendant que leur Fou c4 vise déjà le point f7."},
    {"e4 e5 Bc4 Bc5 b4 Bxb4 f4 exf4 Nf3 Be7 d4 Bh4+ g3",
     "Les Blancs donnent encore les pions g et h pour leur avance de développement : après ...fxg3 et "
     "le roque, le Roi blanc s’abrite en h1 derrière le pion noir h2, et les pions d4 et e4 tiennent "
     "le centre."},
    {"e4 e5 Bc4 Bc5 c3 d5",
     "Les Noirs frappent au centre et offrent le pion d : après Fxd5, ...Cf6 attaque le Fou en se "
     "développant, et les Noirs gagnent du temps."},
    {"e4 e5 Bc4 Bc5 d4",
     "Les Blancs offrent le pion d pour ouvrir le centre : s’il est pris par le Fou ou par le pion e5,"
     " Cf3 se développe en l’attaquant, et les lignes s’ouvrent devant les pièces blanches."},
    {"e4 e5 Bc4 Bc5 f4",
     "Comme dans le gambit du Roi, le pion f4 veut détourner le pion e5 ; mais ici le Fou c5 contrôle "
     "déjà la case g1 et gêne le petit roque blanc."},
    {"e4 e5 Bc4 Nc6 Nc3 Nf6 d3 Bc5 f4",
     "Les Blancs poussent f4, comme dans le gambit du Roi : après ...exf4, le Fou c1 peut reprendre le"
     " pion, et la colonne f s’ouvre à demi pour leur Tour."},
    {"e4 e5 Bc4 Nf6 Nc3 b5",
     "Les Noirs offrent le pion b pour dévier le Fou c4 : s’il prend en b5, il ne regarde plus le "
     "point f7."},
    {"e4 e5 Bc4 Nf6 Ne2",
     "Les Blancs laissent prendre le pion e4 : après ...Cxe4, le Cavalier e2 vient en c3 pour chasser "
     "le Cavalier noir, et les Blancs gagnent du temps pour leur développement."},
    {"e4 e5 Bc4 Nf6 d4",
     "Les Blancs offrent le pion d pour ouvrir le centre : après ...exd4, ils peuvent le reprendre par"
     " Dxd4, ou le laisser pour jouer Cf3 puis e5, qui attaque le Cavalier f6 (gambit Urusov)."},
    {"e4 e5 Bc4 Nf6 d4 exd4 c3",
     "Comme dans le gambit danois, les Blancs offrent un deuxième pion : après ...dxc3, Cxc3 développe"
     " le Cavalier, et les Blancs mènent en développement."},
    {"e4 e5 Bc4 Nf6 f3 Bc5 Ne2 Nc6 b4",
     "Comme dans le gambit Evans, le pion b4 détourne le Fou c5 : s’il le prend, c3 chasse le Fou avec"
     " gain de temps et prépare d4."},
    {"e4 e5 Bc4 Nf6 f4",
     "Le pion f4 est offert pour détourner le pion e5 et ouvrir la colonne f, comme dans le gambit du "
     "Roi ; le pion e4, sans défenseur, reste à la merci du Cavalier f6."},
    {"e4 e5 Bc4 b5",
     "Les Noirs offrent le pion b pour dévier le Fou c4 : s’il prend en b5, il quitte la diagonale qui"
     " vise f7, et ...c6 le chasse encore avec gain de temps, tandis que ...f5 attaque plutôt le pion "
     "e4."},
    {"e4 e5 Bc4 d5",
     "Les Noirs offrent le pion d pour chasser le Fou de sa diagonale : après Fxd5, ...Cf6 l’attaque "
     "en se développant, et les Noirs gagnent du temps."},
    {"e4 e5 Bc4 f5",
     "Les Noirs attaquent le pion e4 et offrent le pion f : après exf5, ...Cf6 puis ...d5 leur donnent"
     " le centre, mais la diagonale du Fou c4 jusqu’à g8 est désormais ouverte."},
    {"e4 e5 Nc3 Bb4 Qg4 Nf6",
     "Les Noirs laissent le pion g7 à la Dame g4 : après Dxg7, ...Tg8 chasse la Dame avec gain de "
     "temps, et la Tour noire profite de la colonne g à demi ouverte."},
    {"e4 e5 Nc3 Nc6 Bc4 Bc5 Qg4 Qf6 Nd5",
     "Les Blancs laissent prendre le pion f2 avec échec : leur Cavalier d5 attaque la Dame f6 et "
     "menace Cxc7+, une fourchette du Roi et de la Tour a8."},
    {"e4 e5 Nc3 Nc6 Bc4 Nf6 f4",
     "Les Blancs poussent le pion f sans défendre le pion e4 : après ...Cxe4, Cf3 développe une pièce,"
     " et le pion f4 attaque le pion e5."},
    {"e4 e5 Nc3 Nc6 d4",
     "Les Blancs offrent le pion d : après ...exd4, le pion noir d4 chasse le Cavalier c3, mais les "
     "lignes s’ouvrent devant la Dame et le Fou c1."},
    {"e4 e5 Nc3 Nc6 d4 f5",
     "Les Noirs répondent au centre par ...f5, qui attaque le pion e4 et prépare l’ouverture de la "
     "colonne f ; le pion e5 reste protégé par le Cavalier c6."},
    {"e4 e5 Nc3 Nc6 f4",
     "Le gambit du Roi joué après Cc3 : le Cavalier c3 défend déjà le pion e4, et si ...exf4, les "
     "Blancs visent le centre avec d4 et la colonne f à demi ouverte."},
    {"e4 e5 Nc3 Nc6 f4 Bc5 fxe5 d6",
     "Les Noirs ne reprennent pas le pion e5 : ils offrent le pion d pour ouvrir des lignes, leur Fou "
     "c5 contrôlant déjà la case g1."},
    {"e4 e5 Nc3 Nc6 f4 exf4 Nf3 g5 Bc4 g4 O-O",
     "Les Blancs donnent le Cavalier f3 : après ...gxf3 Dxf3, la Dame attaque le pion f4, et le Fou c4"
     " vise déjà le point f7."},
    {"e4 e5 Nc3 Nc6 f4 exf4 Nf3 g5 d4",
     "Les Blancs occupent le centre sans craindre ...g4 : si ce pion attaque le Cavalier f3, ils "
     "peuvent le laisser et jouer Fc4 puis le petit roque, pour attaquer sur la colonne f."},
    {"e4 e5 Nc3 Nc6 f4 exf4 Nf3 g5 h4 g4 Ng5",
     "Chassé par le pion g4, le Cavalier va en g5, où ...h6 l’attaque : les Blancs le donneront alors "
     "en f7 (Cxf7) pour déloger le Roi noir et lancer l’attaque."},
    {"e4 e5 Nc3 Nc6 f4 exf4 d4",
     "Les Blancs jouent d4 sans craindre l’échec ...Dh4+ : leur Roi ira en e2, où il gêne le "
     "développement, mais Cf3 chassera la Dame noire et le centre d4-e4 reste aux Blancs."},
    {"e4 e5 Nc3 Nc6 g3 Bc5 Bg2 h5 Nf3 h4",
     "Les Noirs offrent le pion h pour ouvrir la colonne h contre le futur petit roque blanc : après "
     "Cxh4, la Tour h8 attaque déjà le Cavalier."},
    {"e4 e5 Nc3 Nf6 Bc4 Bc5 Nge2 b5",
     "Les Noirs offrent le pion b pour détourner une pièce blanche : s’il est pris par le Fou c4, "
     "celui-ci quitte la diagonale qui vise le point f7."},
    {"e4 e5 Nc3 Nf6 Bc4 Nxe4 Qh5 Nd6 Bb3 Nc6 d4",
     "Les Blancs offrent le pion d pour ouvrir la diagonale du Fou c1 et garder l’initiative : la Dame"
     " h5 vise toujours le point f7."},
    {"e4 e5 Nc3 Nf6 f4",
     "Le gambit du Roi joué après Cc3 : si ...exf4, la poussée e5 chasse le Cavalier f6 et les Blancs "
     "occupent le centre avec d4 ; le plus souvent, les Noirs ripostent au centre par ...d5."},
    {"e4 e5 Nc3 Nf6 g3 Bc5 Bg2 Nc6 Nge2 d5",
     "Les Noirs offrent le pion d pour libérer leurs pièces : après exd5, le Cavalier c6 peut "
     "s’installer en d4, case que le Fou c5 protège."},
    {"e4 e5 Nc3 Nf6 g3 d5 exd5 c6",
     "Au lieu de reprendre en d5, les Noirs offrent le pion c : après dxc6, ...Cxc6 développe un "
     "deuxième Cavalier, et les Noirs mènent en développement."},
    {"e4 e5 Nc3 d6 f4",
     "Comme dans le gambit du Roi, le pion f4 veut détourner le pion e5 : après ...exf4, d4 occupe le "
     "centre et ouvre la diagonale du Fou c1, qui pourra reprendre le pion f4."},
    {"e4 e5 Nf3 Bc5",
     "Les Noirs développent le Fou et laissent le pion e5 : après Cxe5, ...Dh4 attaque les pions e4 et"
     " f2, et ...Cc6 (gambit Chiodini) attaque le Cavalier e5."},
    {"e4 e5 Nf3 Nc6 Bb5 Bb4 c3 Ba5",
     "Le Fou recule en a5 et laisse le pion e5 sans défenseur : après Fxc6 dxc6, Cxe5 prend le pion, "
     "mais les Noirs gardent la paire de Fous."},
    {"e4 e5 Nf3 Nc6 Bb5 Bc5 b4",
     "Comme dans le gambit Evans, le pion b4 détourne le Fou c5 de la diagonale a7-g1 : s’il le prend,"
     " c3 le chasse avec gain de temps et prépare d4."},
    {"e4 e5 Nf3 Nc6 Bb5 Bc5 c3 d5",
     "Les Noirs frappent au centre au lieu de protéger le pion e5 : Cxe5 prend un pion, mais après "
     "...Dg5 la Dame noire attaque le Cavalier e5 et le pion g2."},
    {"e4 e5 Nf3 Nc6 Bb5 Bc5 c3 f5",
     "Les Noirs offrent le pion f pour attaquer le pion e4 : après exf5, ...e4 chasse le Cavalier f3, "
     "et le jeu s’ouvre vers le Roi blanc."},
    {"e4 e5 Nf3 Nc6 Bb5 Nf6 O-O",
     "Les Blancs roquent sans défendre le pion e4 : après ...Cxe4, Te1 attaque aussitôt le Cavalier, "
     "et d4 ouvre le centre alors que le Roi noir n’a pas roqué."},
    {"e4 e5 Nf3 Nc6 Bb5 Nf6 O-O Bc5 c3",
     "Les Blancs préparent d4 avec c3 sans défendre le pion e4 : après ...Cxe4, d4 attaque le Fou c5 "
     "et ouvre le centre."},
    {"e4 e5 Nf3 Nc6 Bb5 a6 Ba4 Nf6 O-O Be7 Re1 b5 Bb3 d6 c3 Na5 Bc2 c5 d4 Qc7 Nbd2 O-O Nf1 Bg4 Ne3",
     "Le Cavalier vient en e3 attaquer le Fou g4 : après ...Fxf3 Dxf3 cxd4, les Blancs laissent le "
     "pion d4 et jouent Cf5, qui vise le Fou e7, le pion d6 et l’aile roi noire."},
    {"e4 e5 Nf3 Nc6 Bb5 a6 Ba4 Nf6 O-O Be7 Re1 b5 Bb3 d6 c3 O-O h3 Na5 Bc2 d5",
     "Les Noirs offrent le pion d pour ouvrir le centre : après exd5, ...e4 chasse le Cavalier f3, et "
     "les pièces noires s’activent."},
    {"e4 e5 Nf3 Nc6 Bb5 a6 Ba4 Nf6 O-O Be7 d4 exd4 e5 Ne4 c3",
     "Les Blancs offrent le pion c : après ...dxc3, Cxc3 développe le Cavalier et attaque le Cavalier "
     "e4, installé au centre."},
    {"e4 e5 Nf3 Nc6 Bb5 a6 Ba4 Nf6 O-O Nxe4 Re1 d5",
     "Les Noirs gardent le pion e4 en défendant leur Cavalier par ...d5, mais laissent le pion e5 : "
     "Cxe5 rétablit l’égalité matérielle, et la Tour e1 fait face au Cavalier e4."},
    {"e4 e5 Nf3 Nc6 Bb5 a6 Ba4 Nf6 O-O Nxe4 d4 b5 Bb3 d5 c4",
     "Les Blancs offrent le pion c pour saper le pion d5, qui soutient le Cavalier e4 : s’il prend en "
     "c4, le Cavalier e4 n’a plus de pion pour le soutenir."},
    {"e4 e5 Nf3 Nc6 Bb5 a6 Ba4 Nf6 O-O Nxe4 d4 b5 Bb3 d5 dxe5 Be6 Nbd2 Nc5 c3 d4 Ng5",
     "Le Cavalier va en g5, où la Dame noire peut le prendre : après ...Dxg5, Df3 attaque le Cavalier "
     "c6 et le point f7, et les Blancs visent le Fou e6 avec leur Fou b3."},
    {"e4 e5 Nf3 Nc6 Bb5 a6 Ba4 Nf6 O-O d5",
     "Les Noirs offrent le pion d au lieu de défendre le pion e5 : après exd5, ...e4 attaque le "
     "Cavalier f3, et les Noirs jouent pour un développement rapide."},
    {"e4 e5 Nf3 Nc6 Bb5 a6 Ba4 Nf6 c3",
     "Les Blancs jouent c3 pour préparer d4 et laissent le pion e4 au Cavalier f6 : après ...Cxe4, De2"
     " attaque le Cavalier, et d4 ouvrira le centre alors que le Roi noir n’a pas roqué."},
    {"e4 e5 Nf3 Nc6 Bb5 a6 Ba4 b5 Bb3 Na5 Bxf7+",
     "Plutôt que de laisser le Cavalier a5 prendre le Fou b3, les Blancs le donnent en f7 contre un "
     "pion : après ...Rxf7, Cxe5+ prend un deuxième pion avec échec, et le Roi noir est exposé."},
    {"e4 e5 Nf3 Nc6 Bb5 a6 Ba4 f5",
     "Les Noirs offrent le pion f pour attaquer le pion e4 et ouvrir la colonne f : si exf5, ...e4 "
     "chasse le Cavalier f3 et les Noirs prennent de l’espace."},
    {"e4 e5 Nf3 Nc6 Bb5 a6 Bxc6 dxc6 O-O Bg4 h3 h5",
     "Les Noirs laissent le Fou g4 au pion h3 : après hxg4, ...hxg4 ouvre la colonne h vers le Roi "
     "blanc roqué, et le pion g4 attaque le Cavalier f3."},
    {"e4 e5 Nf3 Nc6 Bb5 b6",
     "Les Noirs préparent ...Fb7 et laissent le pion e5 : après Fxc6 dxc6, Cxe5 le prend, mais les "
     "Noirs gardent la paire de Fous et la colonne d à demi ouverte."},
    {"e4 e5 Nf3 Nc6 Bb5 d5",
     "Les Noirs frappent aussitôt au centre en laissant le pion e5 : si Cxe5, ...Dg5 attaque le "
     "Cavalier e5 et le pion g2."},
    {"e4 e5 Nf3 Nc6 Bb5 d5 Nxe5 Qg5 Nxc6",
     "Les Blancs prennent le Cavalier c6 et laissent la Dame noire prendre le pion g2, d’où elle "
     "attaque la Tour h1."},
    {"e4 e5 Nf3 Nc6 Bb5 d5 Nxe5 Qg5 O-O",
     "Les Blancs roquent et laissent le Cavalier e5 à la Dame noire : après ...Dxe5, d4 chasse la Dame"
     " avec gain de temps, et le pion d5 reste attaqué par le pion e4."},
    {"e4 e5 Nf3 Nc6 Bb5 d6 d4 exd4 O-O",
     "Les Blancs roquent avant de reprendre le pion d4 : son défenseur, le Cavalier c6, est cloué sur "
     "le Roi noir par le Fou b5, et les Blancs comptent le reprendre par Cxd4."},
    {"e4 e5 Nf3 Nc6 Bb5 f5",
     "Les Noirs offrent le pion f pour attaquer le pion e4 et ouvrir la colonne f : si exf5, ...e4 "
     "chasse le Cavalier f3 et les Noirs prennent de l’espace."},
    {"e4 e5 Nf3 Nc6 Bb5 g5",
     "Les Noirs offrent le pion g pour détourner le Cavalier f3 : s’il prend en g5, il n’attaque plus "
     "le pion e5, et la colonne g, à demi ouverte, servira aux pièces noires."},
    {"e4 e5 Nf3 Nc6 Bb5 g6 c3 f5",
     "Les Noirs offrent le pion f pour attaquer le pion e4 et ouvrir la colonne f ; le Fou f8 pourra "
     "venir en g7 pour renforcer la pression sur le centre."},
    {"e4 e5 Nf3 Nc6 Bb5 g6 d4 exd4 Nxd4 Bg7 Be3 Nge7 Nc3 O-O Qd2 d5",
     "Les Noirs frappent au centre par ...d5, qui attaque le pion e4 et ouvre la diagonale du Fou c8 :"
     " ils acceptent de perdre un pion pour activer leurs pièces."},
    {"e4 e5 Nf3 Nc6 Bc4 Bc5 Bxf7+",
     "Les Blancs donnent le Fou pour un pion afin de sortir le Roi noir : après ...Rxf7, Cxe5+ prend "
     "un deuxième pion avec échec, mais les Noirs gardent une pièce contre deux pions."},
    {"e4 e5 Nf3 Nc6 Bc4 Bc5 O-O Nf6 c3",
     "Les Blancs préparent d4 avec c3 sans défendre le pion e4 : après ...Cxe4, d4 attaque le Fou c5 "
     "et ouvre le centre, le Roi blanc étant déjà à l’abri."},
    {"e4 e5 Nf3 Nc6 Bc4 Bc5 O-O Nf6 d4",
     "Les Blancs, déjà roqués, offrent le pion d pour ouvrir le centre : si ...exd4, e5 chasse le "
     "Cavalier f6 et gagne de l’espace."},
    {"e4 e5 Nf3 Nc6 Bc4 Bc5 b4",
     "Le pion b4 détourne le Fou c5 : s’il le prend, c3 chasse le Fou avec gain de temps et prépare "
     "d4, qui bâtit un grand centre et ouvre des lignes vers le Roi noir, resté au centre."},
    {"e4 e5 Nf3 Nc6 Bc4 Bc5 b4 Bxb4 c3 Ba5 d4 b5",
     "Les Noirs rendent aussitôt un pion : si Fxb5, le Fou blanc quitte la diagonale qui vise le point"
     " f7."},
    {"e4 e5 Nf3 Nc6 Bc4 Bc5 b4 Bxb4 c3 Bc5 d4 exd4 O-O d6 cxd4 Bb6 Nc3 Bg4 Qa4 Bd7 Qb3 Na5 Bxf7+",
     "Plutôt que de laisser le Cavalier a5 prendre le Fou c4, les Blancs le donnent en f7 avec échec :"
     " le Roi noir, délogé, ne peut plus roquer."},
    {"e4 e5 Nf3 Nc6 Bc4 Bc5 b4 b5",
     "Les Noirs rendent la pareille : ils offrent leur propre pion b pour détourner le Fou c4 de la "
     "diagonale qui vise f7."},
    {"e4 e5 Nf3 Nc6 Bc4 Bc5 b4 d5",
     "Au lieu de prendre le pion b4, les Noirs frappent au centre : après exd5, le Cavalier c6, "
     "attaqué, peut prendre le pion b4 en s’écartant."},
    {"e4 e5 Nf3 Nc6 Bc4 Bc5 c3 Nf6 d4",
     "Les Blancs poussent d4 avec l’appui du pion c3 : après ...exd4, ils peuvent reprendre par cxd4 "
     "et garder un beau centre, ou laisser le pion pour gagner du temps."},
    {"e4 e5 Nf3 Nc6 Bc4 Bc5 c3 Nf6 d4 exd4 O-O",
     "Les Blancs roquent et laissent un pion : si ...Cxe4, Fd5 attaque à la fois les Cavaliers c6 et "
     "e4."},
    {"e4 e5 Nf3 Nc6 Bc4 Bc5 d3 f5",
     "Les Noirs offrent le pion f pour ouvrir la colonne f : après exf5, ...d5 occupe le centre et "
     "chasse le Fou c4."},
    {"e4 e5 Nf3 Nc6 Bc4 Bc5 d4",
     "Les Blancs offrent le pion d : après ...Cxd4, Cxe5 reprend un pion, et le Cavalier e5 attaque le"
     " point f7 avec le Fou c4."},
    {"e4 e5 Nf3 Nc6 Bc4 Nd4",
     "Le Cavalier va en d4 et laisse le pion e5 : si Cxe5, ...Dg5 attaque à la fois le Cavalier e5 et "
     "le pion g2, et les Noirs tendent un piège connu contre le Roi blanc."},
    {"e4 e5 Nf3 Nc6 Bc4 Nf6 Nc3 Nxe4 Bxf7+",
     "Les Blancs prennent en f7 avec échec pour déloger le Roi noir : après ...Rxf7, Cxe4 reprend la "
     "pièce, le matériel est égal, et le Roi noir a perdu le droit de roquer."},
    {"e4 e5 Nf3 Nc6 Bc4 Nf6 Ng5 Bc5",
     "Les Noirs laissent le point f7 et contre-attaquent le point f2 : après Cxf7, ...Fxf2+ déloge à "
     "son tour le Roi blanc, et la partie devient une course à l’attaque."},
    {"e4 e5 Nf3 Nc6 Bc4 Nf6 Ng5 Bc5 Bxf7+ Ke7 d4",
     "Les Blancs ouvrent le centre pendant que le Roi noir est en e7 : le pion d4 attaque le Fou c5, "
     "et les Blancs offrent ce pion pour garder le Roi noir sous le feu."},
    {"e4 e5 Nf3 Nc6 Bc4 Nf6 Ng5 Nxe4",
     "Les Noirs prennent le pion e4 et laissent le Cavalier g5 prendre le leur : après Cxe4, ...d5 "
     "attaque à la fois le Fou c4 et le Cavalier e4, et les Noirs regagnent la pièce."},
    {"e4 e5 Nf3 Nc6 Bc4 Nf6 Ng5 d5 exd5 Nb4",
     "Au lieu de reprendre en d5, le Cavalier va en b4 : il attaque le pion d5 et la case c2, et les "
     "Noirs laissent un pion pour activer leurs pièces."},
    {"e4 e5 Nf3 Nc6 Bc4 Nf6 Ng5 d5 exd5 b5",
     "Les Noirs offrent le pion b pour chasser le Fou c4, qui défend le pion d5 : si le Fou recule en "
     "f1, ...Dxd5 reprend le pion au centre."},
    {"e4 e5 Nf3 Nc6 Bc4 Nf6 Ng5 d5 exd5 b5 Bf1 h6 Nxf7",
     "Attaqué par le pion h6, le Cavalier g5 se donne en f7 : après ...Rxf7, dxc6 prend le Cavalier "
     "c6, et les Blancs ont deux pions de plus, le Roi noir étant délogé."},
    {"e4 e5 Nf3 Nc6 Bc4 Nf6 d4",
     "Les Blancs offrent le pion d pour ouvrir le centre : après ...exd4, le petit roque ou e5, qui "
     "chasse le Cavalier f6, accélère leur jeu."},
    {"e4 e5 Nf3 Nc6 Bc4 Nf6 d4 exd4 O-O",
     "Les Blancs roquent et laissent aussi le pion e4 : après ...Cxe4, Te1 cloue le Cavalier sur le "
     "Roi noir, resté au centre."},
    {"e4 e5 Nf3 Nc6 Bc4 Nf6 d4 exd4 O-O Nxe4 Nc3",
     "Les Blancs offrent encore le Cavalier c3 pour ouvrir les lignes : après ...dxc3, Fxf7+ suivi de "
     "Dd5+ vise à la fois le Roi noir et le Cavalier e4."},
    {"e4 e5 Nf3 Nc6 Bc4 f5",
     "Les Noirs offrent le pion f pour attaquer le pion e4 et ouvrir la colonne f ; mais la diagonale "
     "du Fou c4 jusqu’à g8 s’ouvre du même coup."},
    {"e4 e5 Nf3 Nc6 Be2 Nf6 d4 exd4 e5",
     "Les Blancs laissent le pion d4 et chassent le Cavalier f6 par e5, pour gagner de l’espace au "
     "centre."},
    {"e4 e5 Nf3 Nc6 Nc3 Nf6 Bb5 Nd4 Ba4 Bc5",
     "Les Noirs développent le Fou en c5 et laissent le pion e5 : après Cxe5, ils roquent et comptent "
     "sur leur Cavalier d4, bien placé au centre, et sur l’activité de leurs pièces."},
    {"e4 e5 Nf3 Nc6 Nc3 Nf6 Nxe5",
     "Les Blancs donnent le Cavalier pour le pion e5 : après ...Cxe5, d4 chasse le Cavalier, puis les "
     "pions d et e avancent en gagnant du temps sur les Cavaliers noirs et prennent le centre."},
    {"e4 e5 Nf3 Nc6 Nc3 Nf6 d4 Bb4 Nxe5",
     "Les Blancs prennent le pion e5 et laissent le pion e4, attaqué par le Cavalier f6 et privé de la"
     " défense du Cavalier c3, cloué sur le Roi par le Fou b4."},
    {"e4 e5 Nf3 Nc6 Nc3 Nf6 d4 Bb4 d5 Nd4",
     "Attaqué par le pion d5, le Cavalier va en d4 au lieu de reculer et laisse le pion e5 : en "
     "échange, il s’installe au centre, mais les Noirs ont un pion de moins après Cxe5."},
    {"e4 e5 Nf3 Nc6 Nc3 Nf6 d4 exd4 Nd5",
     "Le Cavalier va en d5 et laisse le pion e4 : après ...Cxe4, De2 attaque le Cavalier e4 et le "
     "cloue sur le Roi noir, resté au centre."},
    {"e4 e5 Nf3 Nc6 Nxe5",
     "Les Blancs donnent le Cavalier pour le pion e5 : après ...Cxe5, d4 chasse le Cavalier et les "
     "pions blancs occupent le centre, mais les Noirs gardent une pièce contre un pion."},
    {"e4 e5 Nf3 Nc6 b4",
     "Les Blancs offrent le pion b : s’il est pris par le Cavalier ou le Fou, c3 chasse la pièce avec "
     "gain de temps et prépare d4 pour occuper le centre."},
    {"e4 e5 Nf3 Nc6 c3 Nf6 Bc4",
     "Les Blancs développent le Fou sans défendre le pion e4 : après ...Cxe4, d4 ouvre le centre, et "
     "le Fou c4 vise le point f7."},
    {"e4 e5 Nf3 Nc6 c3 Nf6 d4 Nxe4 d5 Bc5",
     "Les Noirs laissent le Cavalier c6, attaqué par le pion d5, et attaquent le point f2 avec le Fou "
     "c5 et le Cavalier e4."},
    {"e4 e5 Nf3 Nc6 c3 d5 Bb5 dxe4 Nxe5 Qd5 Qa4",
     "Le Cavalier c6 est cloué sur le Roi noir par le Fou b5, que la Dame a4 protège : les Blancs "
     "laissent leur Cavalier e5 attaqué par la Dame d5 et comptent sur ce clouage."},
    {"e4 e5 Nf3 Nc6 c3 d5 Qa4 Bd7",
     "Les Noirs laissent le pion d5 : après exd5, ...Cd4 découvre l’attaque du Fou d7 sur la Dame a4, "
     "et le Cavalier attaque aussi le Cavalier f3."},
    {"e4 e5 Nf3 Nc6 c3 f5",
     "Les Noirs répondent par ...f5 : ils attaquent le pion e4 et préparent l’ouverture de la colonne "
     "f, au prix d’une diagonale e8-h5 ouverte vers leur Roi."},
    {"e4 e5 Nf3 Nc6 d3 f5",
     "Les Noirs offrent le pion f pour ouvrir la colonne f et prendre le centre : après exf5, ...d5 "
     "installe deux pions noirs en e5 et d5."},
    {"e4 e5 Nf3 Nc6 d4 Nxd4 Nxd4 exd4 Bc4",
     "Après l’échange des Cavaliers, les Blancs ont un pion de moins : ils développent le Fou vers f7 "
     "et comptent reprendre le pion d4 avec la Dame."},
    {"e4 e5 Nf3 Nc6 d4 exd4 Bb5",
     "Les Blancs laissent le pion d4 et développent le Fou en b5, d’où il attaque le Cavalier c6, "
     "défenseur de ce pion."},
    {"e4 e5 Nf3 Nc6 d4 exd4 Bc4",
     "Au lieu de reprendre en d4, les Blancs développent le Fou, qui vise f7 : le pion pris peut "
     "attendre, et les Blancs gagnent du temps pour roquer et ouvrir le centre."},
    {"e4 e5 Nf3 Nc6 d4 exd4 Nxd4 Nf6 e5",
     "Les Blancs poussent e5 contre le Cavalier f6 et laissent ce pion : après ...Cxe5, De2 cloue le "
     "Cavalier e5 sur le Roi noir."},
    {"e4 e5 Nf3 Nc6 d4 exd4 c3",
     "Les Blancs offrent le pion c : après ...dxc3, Cxc3 développe le Cavalier, et avec Fc4 les Blancs"
     " visent vite le point f7 ; en jouant Fc4 d’abord, ils offrent même un deuxième pion."},
    {"e4 e5 Nf3 Nf6 Bc4 Nxe4 Nc3",
     "Les Blancs laissent le pion e4 et développent le Cavalier, qui attaque le Cavalier e4 : après "
     "...Cxc3, dxc3 ouvre la colonne d et la diagonale du Fou c1."},
    {"e4 e5 Nf3 Nf6 Nxe5 Nc6",
     "Les Noirs laissent le pion e5 et offrent le Cavalier c6 : après Cxc6 dxc6, leur Dame et le Fou "
     "c8 trouvent des lignes ouvertes, et les Noirs ont un jeu rapide contre le Roi blanc, avec de "
     "nombreux pièges."},
    {"e4 e5 Nf3 Nf6 Nxe5 Nxe4 Qe2 Qe7",
     "Les Noirs défendent le Cavalier e4 avec la Dame : après Dxe4, ...d6 attaque le Cavalier e5, "
     "cloué sur la Dame e4 par la Dame e7, et les Noirs récupèrent leur pièce."},
    {"e4 e5 Nf3 Nf6 Nxe5 d6 Nf3 Nxe4 d4 d5 Bd3 Bd6 O-O O-O c4 c6 Re1 Bg4",
     "Le Fou va en g4, où il cloue le Cavalier f3 sur la Dame, au lieu de renforcer le Cavalier e4 : "
     "Fxe4 dxe4 Txe4 peut coûter un pion aux Noirs."},
    {"e4 e5 Nf3 Nf6 Nxe5 d6 Nxf7",
     "Les Blancs donnent le Cavalier en f7 pour deux pions : après ...Rxf7, le Roi noir, délogé, ne "
     "peut plus roquer, et d4 ou Fc4+ prennent le centre."},
    {"e4 e5 Nf3 Nf6 Qe2 Nc6 d4",
     "Les Blancs offrent le pion d pour ouvrir le centre, leur Dame e2 protégeant déjà le pion e4."},
    {"e4 e5 Nf3 Nf6 d4 exd4 e5 Ne4 Bb5",
     "Les Blancs laissent le pion d4 pour se développer vite : le Fou b5 prépare le petit roque, et le"
     " Cavalier e4 reste exposé au centre."},
    {"e4 e5 Nf3 Qe7 Bc4 f5",
     "Les Noirs offrent le pion f : après exf5, ...d5 attaque le Fou c4 et occupe le centre, la Dame "
     "e7 protégeant le pion e5."},
    {"e4 e5 Nf3 Qf6 Bc4 Qg6 O-O",
     "Les Blancs roquent et laissent le pion e4 à la Dame g6 : après ...Dxe4, Te1 ou Cc3 chasse la "
     "Dame avec gain de temps."},
    {"e4 e5 Nf3 c6",
     "Les Noirs préparent ...d5 et laissent le pion e5 sans défense : si Cxe5, ils misent sur ...d5 "
     "pour occuper le centre et développer leurs pièces."},
    {"e4 e5 Nf3 d5",
     "Les Noirs offrent le pion d pour ouvrir le jeu : après exd5, ...e4 chasse le Cavalier f3 "
     "(contre-gambit Paulsen) ou ...Fd6 défend le pion e5 (gambit Maróczy), et les Noirs misent sur un"
     " développement rapide."},
    {"e4 e5 Nf3 d6 Bc4 f5",
     "Les Noirs attaquent le pion e4 par ...f5 : si exf5, le Fou c8 reprend le pion, mais le coup "
     "...f5 a ouvert la diagonale a2-g8 au Fou c4, vers la case g8 du petit roque noir."},
    {"e4 e5 Nf3 d6 d4 Bd7",
     "Le Fou se développe en d7 sans soutenir le pion e5 : après dxe5 dxe5, Cxe5 prend ce pion, et les"
     " Noirs n’ont pour compensation que leurs espoirs de développement rapide."},
    {"e4 e5 Nf3 d6 d4 Bg4 dxe5 Nd7",
     "Au lieu de reprendre en e5, les Noirs développent le Cavalier en d7, d’où il attaque ce pion : "
     "ils comptent le regagner, car le Cavalier f3 qui le défend est cloué sur la Dame par le Fou g4."},
    {"e4 e5 Nf3 d6 d4 Nd7 Nc3 Ngf6 g4",
     "Les Blancs offrent le pion g pour chasser le Cavalier f6 par g5 : s’il est pris, la Tour h1 "
     "pourra venir en g1 sur la colonne g à demi ouverte."},
    {"e4 e5 Nf3 d6 d4 exd4 Bc4",
     "Les Blancs laissent le pion d4 pour développer le Fou vers f7 : ils comptent le reprendre plus "
     "tard, ou jouer c3 et roquer en gardant l’avance de développement."},
    {"e4 e5 Nf3 d6 d4 exd4 c3",
     "Comme dans le gambit danois, les Blancs offrent le pion c : après ...dxc3, Cxc3 développe le "
     "Cavalier, et les Blancs mènent en développement."},
    {"e4 e5 Nf3 d6 d4 f5",
     "Les Noirs contre-attaquent le pion e4 : après dxe5 fxe4, chacun a pris un pion, le pion noir e4 "
     "chasse le Cavalier f3, et Cg5 vise alors les cases e4 et f7."},
    {"e4 e5 Nf3 f5",
     "Les Noirs jouent le gambit du Roi avec un temps de moins : le pion f5 contre-attaque le pion e4 "
     "et prépare l’ouverture de la colonne f, mais la diagonale e8-h5 s’ouvre aussi vers leur Roi."},
    {"e4 e5 Nf3 f5 Bc4 b5",
     "Les Noirs offrent le pion b pour chasser le Fou c4 de la diagonale a2-g8, ouverte jusqu’à g8 "
     "depuis que le pion f a avancé."},
    {"e4 e5 Nf3 f5 Bc4 fxe4 Nxe5 Nf6",
     "Les Noirs laissent la fourchette Cf7, qui attaque la Dame et la Tour h8 : en échange de la Tour,"
     " ils comptent sur ...d5, qui chasse le Fou c4, et sur leur avance de développement."},
    {"e4 e5 Nf3 f5 Nxe5 Nf6",
     "Les Noirs développent le Cavalier au lieu de protéger le point f7 : après Fc4 ...fxe4, Cf7 "
     "attaque la Dame et la Tour h8, mais les Noirs gagnent du temps contre le Fou c4 par ...d5 et "
     "comptent attaquer le Roi blanc."},
    {"e4 e5 Nf3 f5 Nxe5 Qf6 d4 d6 Nc4 fxe4 Qh5+ g6 Qe2",
     "La Dame blanche revient en e2 pour attaquer le pion e4, et laisse le pion d4 à la Dame f6 en "
     "échange d’une avance de développement."},
    {"e4 e5 Nf3 f5 b4",
     "Les Blancs offrent le pion b au Fou f8 : s’il le prend, il s’éloigne de la diagonale a7-g1, qui "
     "vise la case g1 du petit roque blanc."},
    {"e4 e5 Nf3 f5 c4",
     "Au lieu de prendre en f5, les Blancs poussent le pion c et laissent le pion e4 : après ...fxe4, "
     "Cxe5 reprend un pion, et le pion c4 contrôle la case d5."},
    {"e4 e5 Nf3 f5 d4",
     "Les Blancs répondent au centre : si ...fxe4, Cxe5 reprend un pion et installe le Cavalier au "
     "centre, face à un Roi noir déjà exposé sur la diagonale e8-h5."},
    {"e4 e5 Nf3 f5 g4",
     "Les Blancs offrent le pion g pour détourner le pion f5 : s’il prend en g4, il ne frappe plus le "
     "pion e4 et chasse le Cavalier f3, qui peut prendre en e5."},
    {"e4 e5 Nf3 f6 Nxe5",
     "Les Blancs donnent le Cavalier pour deux pions et une attaque : si ...fxe5, Dh5+ oblige ...g6 "
     "(ou ...Re7), puis Dxe5+ attaque à la fois le Roi et la Tour h8."},
    {"e4 e5 Nf3 f6 Nxe5 Qe7 Nf3 d5",
     "Les Noirs profitent d’un clouage : le pion e4, cloué sur le Roi blanc par la Dame e7, ne peut "
     "pas prendre en d5, et les Noirs vont le récupérer ou ouvrir la colonne e."},
    {"e4 e5 Qe2 Nc6 c3 Nf6 Nf3 Bc5 d4 exd4 cxd4 Nxd4",
     "Le pion d4 n’était défendu que par le Cavalier f3 contre le Cavalier c6 et le Fou c5 : après "
     "Cxd4 Fxd4, les Noirs ont gagné un pion, et leur Fou d4 attaque les points b2 et f2."},
    {"e4 e5 Qh5 Nc6 Bc4 Nh6 d3 g6 Qf3 f6 Ne2 d5",
     "Les Noirs offrent le pion d pour ouvrir le centre : après Fxd5, ...Cb4 attaque le Fou d5 et la "
     "case c2."},
    {"e4 e5 Qh5 Nf6",
     "Les Noirs développent le Cavalier en attaquant la Dame et laissent le pion e5 : après Dxe5+, "
     "...Fe7 couvre l’échec, et les Noirs gagneront du temps en chassant la Dame."},
    {"e4 e5 c3 d5 Qh5 Bd6",
     "Les Noirs laissent le pion d5 : après exd5, ...Cf6 développe le Cavalier en attaquant la Dame "
     "h5, sortie trop tôt."},
    {"e4 e5 c3 f5",
     "Les Noirs attaquent le pion e4 et offrent le pion f : après exf5, ...d5 installe deux pions "
     "noirs au centre, en e5 et d5."},
    {"e4 e5 c4 d5",
     "Les Noirs frappent aussitôt au centre : le coup c4 a laissé la case d4 sans défense de pion, et "
     "après une prise en d5, les Noirs développent vite leurs pièces."},
    {"e4 e5 d3 Nf6 f4 Bc5",
     "Les Noirs laissent le pion e5 et développent le Fou en c5, d’où il vise la case g1 : après fxe5,"
     " ...Cg4 attaque le pion e5 et le point f2."},
    {"e4 e5 d3 d5 exd5 c6",
     "Au lieu de reprendre le pion avec la Dame, les Noirs offrent le pion c : après dxc6, ...Cxc6 "
     "développe le Cavalier, alors que les Blancs n’ont encore sorti aucune pièce."},
    {"e4 e5 d3 f5",
     "Les Noirs jouent le gambit du Roi avec les couleurs inversées : si exf5, ...d5 installe deux "
     "pions noirs au centre, en e5 et d5."},
    {"e4 e5 d4 d5",
     "Les Noirs ripostent au centre au lieu de défendre le pion e5 : si dxe5, ...dxe4 reprend un pion,"
     " et si exd5, la Dame noire peut reprendre en d5."},
    {"e4 e5 d4 d6 dxe5 Bd7",
     "Les Noirs ne reprennent pas en e5 et développent le Fou : ils laissent un pion pour se "
     "développer vite, et ...Cc6 attaquera le pion e5, qu’aucune pièce blanche ne défend encore."},
    {"e4 e5 d4 exd4 Bc4",
     "Les Blancs laissent le pion d4 pour développer le Fou en c4, où il vise le point f7 : ils "
     "comptent reprendre le pion plus tard ou le troquer contre une avance de développement."},
    {"e4 e5 d4 exd4 Bd3",
     "Les Blancs laissent le pion d4 et développent le Fou en d3, d’où il protège le pion e4 : ils "
     "comptent reprendre le pion plus tard ou jouer c3."},
    {"e4 e5 d4 exd4 Nf3 Bc5 c3",
     "Les Blancs offrent le pion c pour ouvrir des lignes : après ...dxc3, Cxc3 développe le Cavalier,"
     " ou Fc4 vise d’abord le point f7."},
    {"e4 e5 d4 exd4 c3",
     "Les Blancs offrent un deuxième pion : après ...dxc3 Fc4 cxb2 Fxb2, ils ont deux pions de moins, "
     "mais leurs deux Fous visent f7 et g7, et ils mènent nettement en développement."},
    {"e4 e5 d4 exd4 f4",
     "Au lieu de reprendre en d4, les Blancs poussent le pion f pour préparer e5 et gagner de l’espace"
     " ; le pion noir d4, lui, contrôle les cases c3 et e3."},
    {"e4 e5 f4",
     "Le pion f4 est offert pour détourner le pion e5 : une fois ce pion parti en f4, les Blancs "
     "peuvent bâtir le centre avec d4, et la colonne f, à demi ouverte, servira à leur Tour après le "
     "petit roque."},
    {"e4 e5 f4 Bc5 Nf3 d6 b4",
     "Les Blancs offrent le pion b pour dévier le Fou c5 : sur sa diagonale, ce Fou contrôle la case "
     "g1 et interdit pour l’instant le petit roque blanc."},
    {"e4 e5 f4 Bc5 Nf3 d6 c3 f5",
     "Les Noirs poussent à leur tour le pion f et l’offrent pour ouvrir des lignes vers le Roi blanc, "
     "que le Fou c5 prive déjà de la case g1."},
    {"e4 e5 f4 Bc5 Nf3 g5",
     "Les Noirs offrent le pion g pour dévier le pion f4 : après fxg5, la diagonale du Fou c5 jusqu’à "
     "g1 reste ouverte et gêne le petit roque blanc."},
    {"e4 e5 f4 Nc6 Nf3 g5",
     "Les Noirs offrent le pion g pour détourner le pion f4 : après fxg5, ce pion n’attaque plus le "
     "pion e5, et ...d5 peut ouvrir le centre."},
    {"e4 e5 f4 Qf6 Nc3",
     "Les Blancs laissent le pion f4 à la Dame noire : après ...Dxf4, ils développent leurs pièces "
     "(Cf3, Fc4), et d4 ouvrira la diagonale du Fou c1 vers la Dame noire."},
    {"e4 e5 f4 d5",
     "Plutôt que de prendre, les Noirs offrent à leur tour un pion : après exd5, la poussée ...e4 "
     "installe un pion avancé qui contrôle les cases d3 et f3 et gêne le développement blanc."},
    {"e4 e5 f4 d5 exd5 Bc5",
     "Au lieu de pousser ...e4, les Noirs développent le Fou en c5 : il contrôle la case g1 et gêne le"
     " petit roque blanc, tandis que le pion e5 reste offert au pion f4."},
    {"e4 e5 f4 d5 exd5 c6",
     "Les Noirs offrent un deuxième pion pour ouvrir le jeu : après dxc6, ...Cxc6 développe le "
     "Cavalier, et les Noirs mènent en développement."},
    {"e4 e5 f4 d5 exd5 c6 dxc6 Bc5",
     "Au lieu de reprendre en c6, les Noirs développent le Fou en c5, d’où il contrôle la case g1 : "
     "ils ont deux pions de moins, mais mènent en développement."},
    {"e4 e5 f4 d5 exd5 e4 d3",
     "Les Blancs sapent aussitôt le pion e4, qui contrôle la case f3 : après ...Cf6 dxe4 Cxe4, les "
     "Noirs ont un pion de moins, mais leur Cavalier e4 est bien placé au centre."},
    {"e4 e5 f4 exf4 Bc4 Qh4+ Kf1 b5",
     "Les Noirs offrent le pion b pour détourner le Fou c4 de la diagonale a2-g8, d’où il vise le "
     "point f7."},
    {"e4 e5 f4 exf4 Bc4 b5",
     "Les Noirs offrent le pion b pour détourner le Fou c4 de la diagonale a2-g8, d’où il vise le "
     "point f7."},
    {"e4 e5 f4 exf4 Bc4 d5",
     "Les Noirs rendent le pion pour ouvrir le jeu : après Fxd5, ...Cf6 attaque le Fou en se "
     "développant."},
    {"e4 e5 f4 exf4 Bc4 f5",
     "Les Noirs attaquent à leur tour le pion e4 et laissent le pion f5 : ils visent le centre au prix"
     " d’un Roi plus exposé sur la diagonale e8-h5."},
    {"e4 e5 f4 exf4 Nf3 Be7 Bc4 Bh4+ g3",
     "Les Blancs offrent encore le pion g : après ...fxg3, ils roquent, et leurs pièces se tournent "
     "vers le point f7, déjà visé par le Fou c4, pendant que le Roi noir reste au centre."},
    {"e4 e5 f4 exf4 Nf3 f5",
     "Les Noirs attaquent à leur tour le pion e4 et laissent le pion f5 : ils visent le centre au prix"
     " d’un Roi plus exposé sur la diagonale e8-h5."},
    {"e4 e5 f4 exf4 Nf3 g5 Bc4 d6 O-O Bg4 h3 h5",
     "Les Noirs laissent le Fou g4 au pion h3 : après hxg4, ...hxg4 ouvre la colonne h vers le Roi "
     "blanc roqué, et le pion g4 attaque le Cavalier f3."},
    {"e4 e5 f4 exf4 Nf3 g5 Bc4 g4 Bxf7+",
     "Les Blancs donnent le Fou en f7 pour déloger le Roi noir : après ...Rxf7, le Cavalier f3, "
     "toujours attaqué par le pion g4, peut aller en e5 avec échec."},
    {"e4 e5 f4 exf4 Nf3 g5 Bc4 g4 Nc3",
     "Les Blancs développent le Cavalier c3 et laissent le Cavalier f3 au pion g4 : après ...gxf3, "
     "Dxf3 reprend un pion, et les Blancs mènent en développement."},
    {"e4 e5 f4 exf4 Nf3 g5 Bc4 g4 O-O",
     "Les Blancs donnent le Cavalier f3 : après ...gxf3 Dxf3, la Dame attaque le pion f4, et le Fou c4"
     " vise déjà le point f7."},
    {"e4 e5 f4 exf4 Nf3 g5 Bc4 g4 O-O gxf3 Qxf3 Qf6 Bxf7+",
     "Les Blancs donnent aussi le Fou en f7 pour déloger le Roi noir : après la prise, d4 ouvre la "
     "diagonale du Fou c1 vers le pion f4."},
    {"e4 e5 f4 exf4 Nf3 g5 Bc4 g4 O-O gxf3 Qxf3 Qf6 Nc3",
     "Les Blancs développent le Cavalier c3 et laissent le Fou c4 à ...Dd4+ puis ...Dxc4 : ils donnent"
     " une pièce de plus pour accroître encore leur avance de développement."},
    {"e4 e5 f4 exf4 Nf3 g5 Bc4 g4 O-O gxf3 Qxf3 Qf6 e5",
     "Les Blancs donnent encore le pion e5 pour ouvrir les lignes : après ...Dxe5, la Dame noire ne "
     "défend plus le point f7, et Fxf7+ peut donner aussi le Fou pour chasser le Roi noir."},
    {"e4 e5 f4 exf4 Nf3 g5 Bc4 g4 d4",
     "Les Blancs jouent d4 et laissent le Cavalier f3 au pion g4 : après ...gxf3, ils reprennent en f3"
     " avec la Dame, ou prennent en f4 avec le Fou c1 libéré par d4, et misent sur leur centre et leur"
     " avance de développement."},
    {"e4 e5 f4 exf4 Nf3 g5 Bc4 g4 h4",
     "Les Blancs laissent le Cavalier f3 au pion g4 : après ...gxf3, Dxf3 reprend un pion et vise le "
     "pion f4."},
    {"e4 e5 f4 exf4 Nf3 g5 d4",
     "Les Blancs occupent le centre sans craindre ...g4 : si ce pion attaque le Cavalier f3, ils "
     "peuvent le laisser et reprendre le pion f4 avec le Fou c1, dont d4 a ouvert la diagonale."},
    {"e4 e5 f4 exf4 Nf3 g5 h4 g4 Ne5 Nf6 Bc4 d5 exd5 Bd6 O-O",
     "Les Blancs roquent et laissent le Cavalier e5 au Fou d6 : après ...Fxe5, Te1 cloue le Fou sur la"
     " colonne e, face au Roi noir."},
    {"e4 e5 f4 exf4 Nf3 g5 h4 g4 Ne5 Nf6 Bc4 d5 exd5 Bd6 d4 Nh5 Bxf4",
     "Les Blancs donnent le Fou contre le pion f4 : après ...Cxf4 et le roque, la Tour f1 attaque "
     "aussitôt le Cavalier f4 sur la colonne f à demi ouverte."},
    {"e4 e5 f4 exf4 Nf3 g5 h4 g4 Ng5",
     "Chassé par le pion g4, le Cavalier va en g5, où ...h6 l’attaque : les Blancs le donneront alors "
     "en f7 (Cxf7) pour déloger le Roi noir et lancer l’attaque."},
    {"e4 e5 f4 f5",
     "Les Noirs répondent au gambit par le même coup : après exf5, ...Dh4+ profite de la diagonale "
     "e1-h4 ouverte par f4, mais la diagonale e8-h5 est tout aussi ouverte vers le Roi noir."},
    {"e4 e5 f4 f6 fxe5 Nc6",
     "Au lieu de reprendre en e5, les Noirs développent le Cavalier : après exf6, ...Cxf6 sort une "
     "pièce de plus et ouvre la colonne f."},
    {"e4 e5 f4 g5",
     "Les Noirs offrent le pion g pour attirer le pion f4 hors du centre : après fxg5, la Dame noire "
     "peut reprendre en g5, d’où elle attaque les pions g2 et d2."},
});

// Makes a misplaced or repeated line a compile error. Lines that share a long start are the
// easiest to misplace: after "... Bc4 g4 O-O gxf3 Qxf3 Qf6" the next moves run Bxf7+, Nc3, e5,
// since B < N < e in byte order, and "... Bc4 g4 d4" follows them all because O < d. Castling,
// written with the letter O, falls between N and Q, so "... Qg5 Nxc6" precedes "... Qg5 O-O".
// Uniqueness concerns the spelling of the line, not the position: two move orders reaching the
// same position are distinct keys and would both pass.
static_assert(sorted_and_unique(NOTES, [](const auto& entry) { return entry.first; }), "NOTES must be sorted by line, each line once");

}  // namespace

// Returns a view of the open games alone; the other king pawn replies come from
// gambit_notes_king_pawn. No key can occur in both tables, because the second move is e5 in this
// one and something else in that one, but the assertion above compares entries within this array
// and would not notice a line filed in the wrong table. One key may begin another, as "e4 e5 f4 d5
// exd5 c6" begins "e4 e5 f4 d5 exd5 c6 dxc6 Bc5", so code searching this span for a single entry
// has to compare whole lines, not just their start.
std::span<const GambitNote> gambit_notes_open_games() {
    // Entries reach the caller in the checked order, so a binary search over the span works as
    // long as it compares keys by bytes, the same way they were sorted; a comparison that depends
    // on locale or ignores case could miss lines that are present. The span does not own the
    // array, and copies of it all refer to the same static entries, so nothing has to be released
    // and concurrent reads need no lock.
    return NOTES;
}

}  // namespace openings
