/*
 * Looks up the French sentence for a move by the whole sequence of moves that led to it, not by
 * the position reached. The table is a compile-time array ordered by that sequence; a check run by
 * the compiler guards the order, and the lookup relies on it for a binary search. A lookup joins
 * the moves into one key, finds the first entry not below it and accepts it only when the two are
 * equal. Nothing here changes at run time, so the functions can be called in any order.
 */
#include "openings/ideas.hpp"

#include <algorithm>
#include <array>

namespace openings {
namespace {

// Keyed by the line up to the move, so every line that shares a beginning shares its ideas.
// Moves inside the sentences are in French notation. Sorted by key (byte order).
constexpr std::array<std::pair<std::string_view, std::string_view>, 102> IDEAS = {{
    {"c4", "le pion c prend de l'espace et contrôle la case d5."},
    {"c4 c5", "les Noirs répondent de même et contrôlent à leur tour la case d4."},
    {"c4 e5", "le pion e occupe le centre, comme dans une sicilienne aux couleurs inversées."},
    {"d4", "le pion d prend le centre, protégé par la Dame, et libère le Fou c1."},
    {"d4 Nf6", "le Cavalier se développe et contrôle la case e4."},
    {"d4 Nf6 Nf3", "le Cavalier se développe vers le centre et contrôle la case e5."},
    {"d4 Nf6 Nf3 g6", "les Noirs préparent le fianchetto de leur Fou en g7."},
    {"d4 Nf6 Nf3 g6 Bf4", "le Fou sort en f4 avant que e3 ne l'enferme (le système de Londres)."},
    {"d4 Nf6 c4", "le pion c prend de l'espace et contrôle la case d5."},
    {"d4 Nf6 c4 e6", "ce pion ouvre la diagonale du Fou f8 et prépare ...d5 ou ...Fb4."},
    {"d4 Nf6 c4 e6 Nc3", "le Cavalier se développe et prépare la poussée e4."},
    {"d4 Nf6 c4 e6 Nc3 Bb4",
     "le Fou cloue le Cavalier c3, qui ne peut plus soutenir e4 (la nimzo-indienne)."},
    {"d4 Nf6 c4 e6 Nc3 Bb4 Qc2", "la Dame protège le Cavalier c3 et évite les pions doublés après ...Fxc3."},
    {"d4 Nf6 c4 e6 Nc3 Bb4 e3", "ce pion renforce d4 et ouvre la route au Fou f1."},
    {"d4 Nf6 c4 e6 Nc3 Bb4 e3 O-O", "les Noirs mettent leur Roi à l'abri et rapprochent la Tour du centre."},
    {"d4 Nf6 c4 e6 Nf3",
     "le Cavalier se développe en f3, ce qui évite le clouage ...Fb4 de la nimzo-indienne."},
    {"d4 Nf6 c4 e6 Nf3 b6", "le Fou c8 ira en b7 pour surveiller la case e4 (la défense ouest-indienne)."},
    {"d4 Nf6 c4 e6 Nf3 b6 g3", "les Blancs font leur propre fianchetto pour disputer la grande diagonale."},
    {"d4 Nf6 c4 g6", "les Noirs préparent le fianchetto de leur Fou en g7, d'où il visera le centre."},
    {"d4 Nf6 c4 g6 Nc3", "le Cavalier se développe et soutient la poussée e4."},
    {"d4 Nf6 c4 g6 Nc3 Bg7",
     "le Fou se place en fianchetto et vise le centre le long de la grande diagonale."},
    {"d4 Nf6 c4 g6 Nc3 Bg7 e4", "les Blancs bâtissent un grand centre de trois pions."},
    {"d4 Nf6 c4 g6 Nc3 Bg7 e4 d6", "le pion d6 contrôle la case e5 et ouvre la diagonale du Fou c8."},
    {"d4 Nf6 c4 g6 Nc3 Bg7 e4 d6 f3",
     "le pion f3 soutient e4 et enlève la case g4 aux pièces noires (la variante Sämisch)."},
    {"d4 Nf6 c4 g6 Nc3 d5",
     "les Noirs frappent le centre tout de suite avec le pion d (la défense Grünfeld)."},
    {"d4 Nf6 c4 g6 Nc3 d5 cxd5",
     "les Blancs échangent pour attirer le Cavalier f6 en d5, où e4 le chassera."},
    {"d4 Nf6 c4 g6 Nc3 d5 cxd5 Nxd5", "le Cavalier reprend au centre, mais il y sera bientôt attaqué."},
    {"d4 d5", "les Noirs occupent eux aussi le centre et arrêtent l'avance du pion d."},
    {"d4 d5 c4", "le pion c4 attaque d5 pour détourner ce pion du centre (le gambit dame)."},
    {"d4 d5 c4 c6", "le pion c6 soutient d5 sans enfermer le Fou c8 (la défense slave)."},
    {"d4 d5 c4 c6 Nf3", "le Cavalier se développe et contrôle la case e5."},
    {"d4 d5 c4 c6 Nf3 Nf6", "le Cavalier se développe et défend le pion d5."},
    {"d4 d5 c4 c6 Nf3 Nf6 Nc3", "le Cavalier se développe et met le pion d5 sous pression."},
    {"d4 d5 c4 c6 Nf3 Nf6 Nc3 e6",
     "les Noirs renforcent d5 et ouvrent la diagonale du Fou f8 (la défense semi-slave)."},
    {"d4 d5 c4 dxc4", "les Noirs acceptent le gambit et cèdent le centre pour développer leurs pièces."},
    {"d4 d5 c4 e6", "les Noirs refusent le gambit et soutiennent solidement le pion d5."},
    {"d4 d5 c4 e6 Nc3", "le Cavalier se développe et augmente la pression sur d5."},
    {"d4 d5 c4 e6 Nc3 Nf6", "le Cavalier se développe et ajoute un troisième défenseur au pion d5."},
    {"e4", "le pion prend le centre et ouvre la route à la Dame et au Fou f1."},
    {"e4 c5", "le pion c5 contrôle d4 sans copier les Blancs (la défense sicilienne)."},
    {"e4 c5 Nc3", "le Cavalier se développe sans ouvrir le centre (la sicilienne fermée)."},
    {"e4 c5 Nf3", "le Cavalier se développe et prépare d4 pour ouvrir le jeu."},
    {"e4 c5 Nf3 d6", "le pion d6 contrôle e5 et ouvre la diagonale du Fou c8."},
    {"e4 c5 Nf3 d6 d4", "les Blancs ouvrent le centre et offrent leur pion d4 en échange du pion c5."},
    {"e4 c5 Nf3 d6 d4 cxd4", "les Noirs échangent un pion de l'aile contre un pion central."},
    {"e4 c5 Nf3 d6 d4 cxd4 Nxd4", "le Cavalier reprend et s'installe au centre."},
    {"e4 c5 Nf3 d6 d4 cxd4 Nxd4 Nf6", "le Cavalier se développe et attaque le pion e4."},
    {"e4 c5 Nf3 d6 d4 cxd4 Nxd4 Nf6 Nc3", "le Cavalier se développe et défend le pion e4."},
    {"e4 c5 Nf3 d6 d4 cxd4 Nxd4 Nf6 Nc3 Nc6",
     "le Cavalier se développe et surveille le Cavalier d4 (la variante classique)."},
    {"e4 c5 Nf3 d6 d4 cxd4 Nxd4 Nf6 Nc3 a6",
     "ce petit coup interdit b5 aux pièces blanches et prépare ...e5 (la variante Najdorf)."},
    {"e4 c5 Nf3 d6 d4 cxd4 Nxd4 Nf6 Nc3 g6",
     "le Fou ira en g7, sur la grande diagonale (la variante du dragon)."},
    {"e4 c5 Nf3 e6", "le pion e6 contrôle d5 et ouvre la diagonale du Fou f8."},
    {"e4 c5 Nf3 e6 d4", "les Blancs ouvrent le centre et offrent leur pion d4 en échange du pion c5."},
    {"e4 c5 Nf3 e6 d4 cxd4", "les Noirs échangent un pion de l'aile contre un pion central."},
    {"e4 c5 Nf3 e6 d4 cxd4 Nxd4", "le Cavalier reprend et s'installe au centre."},
    {"e4 c5 Nf3 e6 d4 cxd4 Nxd4 Nc6",
     "le Cavalier se développe et attaque le Cavalier d4 (la variante Taïmanov)."},
    {"e4 c5 c3", "le pion c3 prépare d4 pour bâtir un centre de pions (la variante Alapin)."},
    {"e4 c6", "le pion c6 prépare ...d5 sans enfermer le Fou c8 (la défense Caro-Kann)."},
    {"e4 c6 d4", "les Blancs prennent tout le centre avec deux pions."},
    {"e4 c6 d4 d5", "les Noirs attaquent le pion e4 avec le pion d, soutenu par c6."},
    {"e4 c6 d4 d5 Nd2", "le Cavalier défend le pion e4."},
    {"e4 c6 d4 d5 Nd2 dxe4", "les Noirs prennent le pion e4 et échangent au centre."},
    {"e4 c6 d4 d5 Nd2 dxe4 Nxe4", "le Cavalier reprend le pion et s'installe au centre."},
    {"e4 c6 d4 d5 Nd2 dxe4 Nxe4 Bf5",
     "le Fou sort avant que ...e6 ne l'enferme, et il attaque le Cavalier e4."},
    {"e4 c6 d4 d5 e5", "le pion gagne de l'espace et ferme le centre (la variante d'avance)."},
    {"e4 c6 d4 d5 exd5", "les Blancs échangent et ouvrent le centre (la variante d'échange)."},
    {"e4 d5", "les Noirs attaquent tout de suite le pion e4 (la défense scandinave)."},
    {"e4 d5 exd5", "les Blancs prennent le pion qui attaquait e4."},
    {"e4 d5 exd5 Qxd5", "la Dame reprend le pion et s'installe au centre."},
    {"e4 d5 exd5 Qxd5 Nc3", "le Cavalier se développe en attaquant la Dame, qui doit se déplacer."},
    {"e4 d5 exd5 Qxd5 Nc3 Qa5",
     "la Dame s'écarte en a5, à l'abri des pièces blanches, d'où elle surveille la case c3."},
    {"e4 d6", "le pion d6 contrôle e5 et ouvre la diagonale du Fou c8."},
    {"e4 d6 d4", "les Blancs prennent tout le centre avec deux pions."},
    {"e4 d6 d4 Nf6", "le Cavalier se développe et attaque le pion e4."},
    {"e4 d6 d4 Nf6 Nc3", "le Cavalier se développe et défend le pion e4."},
    {"e4 d6 d4 Nf6 Nc3 g6", "les Noirs préparent le fianchetto de leur Fou en g7."},
    {"e4 d6 d4 Nf6 Nc3 g6 f4", "un troisième pion vient bâtir un grand centre (l'attaque autrichienne)."},
    {"e4 e5", "les Noirs occupent eux aussi le centre et libèrent leur Dame et leur Fou f8."},
    {"e4 e5 Nf3", "le Cavalier se développe et attaque le pion e5."},
    {"e4 e5 Nf3 Nc6", "le Cavalier se développe et défend le pion e5."},
    {"e4 e5 Nf3 Nc6 Bb5", "le Fou attaque le Cavalier c6, le défenseur du pion e5 (la partie espagnole)."},
    {"e4 e5 Nf3 Nc6 Bb5 Nf6", "le Cavalier se développe et attaque le pion e4 (la défense berlinoise)."},
    {"e4 e5 Nf3 Nc6 Bb5 a6", "les Noirs demandent aussitôt au Fou de se décider."},
    {"e4 e5 Nf3 Nc6 Bb5 a6 Ba4", "le Fou recule tout en gardant le Cavalier c6 dans sa ligne de mire."},
    {"e4 e5 Nf3 Nc6 Bb5 a6 Ba4 Nf6", "le Cavalier se développe et attaque le pion e4."},
    {"e4 e5 Nf3 Nc6 Bb5 a6 Ba4 Nf6 O-O", "le roque met le Roi à l'abri ; le pion e4 peut attendre."},
    {"e4 e5 Nf3 Nc6 Bb5 a6 Ba4 Nf6 O-O Be7",
     "le Fou se développe sans bruit et prépare le roque (l'espagnole fermée)."},
    {"e4 e5 Nf3 Nc6 Bb5 a6 Bxc6",
     "le Fou prend le Cavalier c6 et, après la reprise, les Noirs auront des pions doublés (la variante d'échange)."},
    {"e4 e5 Nf3 Nc6 Bc4", "le Fou vise la case f7, le point faible du camp noir (la partie italienne)."},
    {"e4 e5 Nf3 Nc6 Bc4 Bc5", "le Fou noir sort à son tour et vise la case f2."},
    {"e4 e5 Nf3 Nc6 Bc4 Bc5 c3", "ce petit coup de pion prépare d4 pour bâtir un grand centre."},
    {"e4 e5 Nf3 Nc6 Bc4 Bc5 d3", "ce pion soutient e4, pour un jeu lent et solide."},
    {"e4 e5 Nf3 Nc6 Bc4 Nf6",
     "le Cavalier se développe et attaque le pion e4 (la défense des deux cavaliers)."},
    {"e4 e5 Nf3 Nc6 d4", "les Blancs ouvrent le centre tout de suite (la partie écossaise)."},
    {"e4 e6", "le pion e6 prépare ...d5 (la défense française)."},
    {"e4 e6 d4", "les Blancs prennent tout le centre avec deux pions."},
    {"e4 e6 d4 d5", "les Noirs attaquent le pion e4 avec le pion d, soutenu par e6."},
    {"e4 e6 d4 d5 Nc3", "le Cavalier se développe et défend le pion e4."},
    {"e4 e6 d4 d5 Nc3 Bb4",
     "le Fou cloue le Cavalier c3 et accroît la pression sur e4 (la variante Winawer)."},
    {"e4 e6 d4 d5 Nd2", "le Cavalier défend e4 et laisse le pion c libre d'avancer en c3 (la variante Tarrasch)."},
    {"e4 e6 d4 d5 e5",
     "le pion gagne de l'espace et prive le Cavalier g8 de la case f6 (la variante d'avance)."},
    {"e4 e6 d4 d5 exd5", "les Blancs ouvrent le centre et simplifient le jeu (la variante d'échange)."},
}};

// Walks the neighbouring pairs once, which is enough: if each key is below the next, the whole
// table is in order. It is constexpr so that the assertion below can run it while compiling, at no
// cost to the program. The same test catches a table shorter than its declared 102 entries,
// because the places left over hold empty keys, and an empty key cannot come after "e4 e6 d4 d5
// exd5".
constexpr bool sorted_and_unique() {
    // The comparison is strict, so two equal keys fail as well as two in the wrong order. Byte
    // order puts capitals before small letters: after "d4 Nf6 c4 g6 Nc3", the entry for "Bg7" must
    // stand before the one for "d5". A line also comes before its own continuations, as "d4"
    // before "d4 Nf6".
    for (size_t i = 1; i < IDEAS.size(); ++i)
        if (!(IDEAS[i - 1].first < IDEAS[i].first)) return false;
    return true;
}
// A new sentence must go at its sorted place, and the array size must grow with it, or the build
// stops here. Without this guard a misplaced entry would go unnoticed: the binary search could
// step past it and report that the move has no sentence.
static_assert(sorted_and_unique(), "IDEAS must be sorted by line, each line once");

}  // namespace

// Gives a view of the table itself, with no copy. The array has static storage and its texts are
// string literals, so the span and the views in it stay valid for the whole run. Entries come in
// the order checked above, so a caller may search them by key too.
std::span<const std::pair<std::string_view, std::string_view>> ideas() {
    return IDEAS;
}

// `ply` counts half-moves from zero, so 0 is White's first move and 1 is Black's reply. With the
// moves d4, d5, c4, e6 and ply 2, the key is "d4 d5 c4" and the answer is the sentence on the
// queen's gambit. The order of moves counts: "d4 Nf6 c4 e6 Nf3" is in the table, but the same
// position reached by "d4 Nf6 Nf3 e6 c4" finds nothing. An empty answer is normal, and the lesson
// then builds a clause from the board instead.
std::string_view idea_of(const std::vector<std::string>& san, size_t ply) {
    std::string key;
    // The space goes before each move but the first, so the key has none at its ends and matches
    // the table byte for byte. The spelling must match too: castling is "O-O" with letters. The
    // second condition keeps the loop inside `san`; a `ply` past the end gives the key of the
    // whole line, and an empty `san` an empty key, which no entry has.
    for (size_t i = 0; i <= ply && i < san.size(); ++i) key += (i ? " " : "") + san[i];
    // Halves the range at each step, so about seven comparisons settle a table of 102 entries. The
    // comparator takes an entry and a key, in the order lower_bound passes them, and looks at the
    // line only, never at the sentence.
    auto it = std::lower_bound(IDEAS.begin(), IDEAS.end(), key,
                               [](const auto& entry, const std::string& k) { return entry.first < k; });
    // The search gives a place, not a match, so both tests are needed. "d4 d5 Nf3" lands on "d4 d5
    // c4", which the equality refuses; "g3" sorts after the last entry and gives end(), which must
    // be ruled out before it is read. The view returned points into the table, not into `key`, so
    // it outlives this call.
    return it != IDEAS.end() && it->first == key ? it->second : std::string_view();
}

}  // namespace openings
