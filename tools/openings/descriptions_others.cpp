/*
 * Holds French prose descriptions of chess opening families in a table fixed at compile time and
 * hands it out as a read-only view. Each entry pairs a folder key with one paragraph, usually the
 * idea of the opening, the plans of both sides and a short sample line in French piece letters (R
 * king, D queen, T rook, F bishop, C knight). The paragraphs are split into adjacent string
 * literals that the compiler joins with nothing in between, so the space that ends a fragment is
 * part of the text. Order and uniqueness of the keys are checked during compilation, and the
 * single accessor then exposes the table without copying or sorting anything at run time.
 */
#include <array>

#include "openings/descriptions.hpp"
#include "openings/sorted_table.hpp"

namespace openings {
namespace {

// Sorted by folder (byte order).
constexpr std::array<FamilyDescription, 76> DESCRIPTIONS = {{
    {"attaque_amazone",
     "L’attaque amazone, 1.d4 d5 2.Dd3, sort la Dame dès le deuxième coup, souvent pour préparer "
     "e4 ou le grand roque après Cc3 et Fg5. Ce développement précoce expose la Dame aux attaques "
     "des pièces noires, qui gagnent du temps en la chassant ; c’est un début rare. Les Noirs "
     "répondent par ...Cf6, ...c5 ou ...e5 et se développent normalement. Chasser la Dame n’est "
     "pas toujours bon pour autant : 2...Ff5 ?? 3.Dxf5, et le Fou, qui n’était défendu par rien, "
     "est perdu."},
    {"attaque_d_amsterdam",
     "L’attaque d’Amsterdam, qui commence par 1.e3, est une partie anglaise lente : les Blancs "
     "placent leurs pions en c4, e3 et b3 et leur Fou en b2 contre le centre noir ...e5 et ...d6. "
     "Les Blancs veulent contrôler la case d5 et le centre avec leurs pièces avant d’agir ; les "
     "Noirs ont un jeu facile. Le pion e3 contrôle aussi la case d4, où les Cavaliers noirs aiment "
     "sauter. Erreur typique : 1...e5 2.c4 d6 3.Cc3 Cc6 4.b3 Cf6 5.Fb2 Cd4 ? 6.exd4, et les Noirs "
     "ont perdu une pièce contre un pion."},
    {"attaque_est_indienne",
     "Dans l’attaque est-indienne, les Blancs jouent Cf3, g3, Fg2, le petit roque et d3, puis "
     "préparent e4, souvent avec Cbd2 et Te1 : c’est une défense est-indienne avec les couleurs "
     "inversées et un temps de plus. Contre un centre noir avec ...d5, ...e6 et ...c5, ils "
     "poussent e5 et attaquent à l’aile roi, tandis que les Noirs avancent à l’aile dame. Le plan "
     "est simple et s’apprend vite, mais l’ordre des coups compte. Exemple : 1.Cf3 d5 2.g3 Cf6 "
     "3.Fg2 c6 4.O-O Fg4 5.e4 ?? dxe4, et le Cavalier f3, cloué sur la Dame d1 par le Fou g4, ne "
     "peut pas s’échapper : il fallait préparer e4 par d3."},
    {"attaque_richter_veresov",
     "L’attaque Richter-Veresov, 1.d4 Cf6 2.Cc3 d5 3.Fg5, développe vite les pièces de l’aile dame "
     ": les Blancs visent la poussée e4, parfois préparée par f3, et souvent le grand roque. Le "
     "Cavalier c3 bloque le pion c, mais il presse le pion d5 et soutient e4. Les Noirs répondent "
     "par ...Cbd7, ...Ff5 ou ...Ce4 et doivent surveiller le clouage du Cavalier f6. Erreur "
     "typique : 3...e5 ? 4.dxe5 ! h6 5.Fxf6 gxf6 6.Dxd5 Dxd5 7.Cxd5, et les Blancs ont gagné un "
     "pion, car le Cavalier f6, défenseur du pion d5, a disparu."},
    {"attaque_torre",
     "Dans l’attaque Torre, les Blancs jouent Cf3 puis Fg5 : le Fou cloue le Cavalier f6 dès que "
     "le pion e7 a avancé, et prépare e3, Cbd2, c3 puis la poussée e4. Les Blancs prennent "
     "volontiers en f6 pour doubler les pions noirs ou gagner la case e4 ; les Noirs répondent par "
     "...c5, ...h6 ou ...d5. Comme dans le système de Londres, la sortie du Fou c1 affaiblit le "
     "pion b2, et la réplique ...Db6 est typique. Il faut la surveiller : 1.d4 Cf6 2.Cf3 e6 3.Fg5 "
     "d5 4.e3 c5 5.c3 Db6 6.Fe2 ? Dxb2, et les Blancs ont perdu un pion sans compensation "
     "suffisante."},
    {"attaque_trompowsky",
     "L’attaque Trompowsky, 1.d4 Cf6 2.Fg5, menace de prendre en f6 pour doubler les pions noirs "
     "avant même que les Noirs aient fixé leur structure. Les Noirs répondent souvent par ...Ce4, "
     "qui attaque le Fou, par ...e6 ou par ...c5 ; les Blancs jouent ensuite f3 ou e3 et mènent un "
     "jeu très original. Comme toujours après la sortie du Fou c1, le pion b2 est une cible, mais "
     "la Dame noire doit se méfier. Exemple : 2...Ce4 3.Fh4 c5 4.f3 Db6 ? 5.fxe4 Dxb2 6.Cd2, et "
     "les Noirs n’ont pas assez de compensation pour la pièce perdue."},
    {"contre_gambit_blumenfeld",
     "Le contre-gambit Blumenfeld, 1.d4 Cf6 2.c4 e6 3.Cf3 c5 4.d5 b5, attaque le pion d5 en "
     "sacrifiant un pion pour bâtir un centre noir ...d5 et ...e5. Les Blancs peuvent accepter ou, "
     "plus souvent, refuser en jouant Fg5, qui cloue le Cavalier f6 ; les Noirs répondent alors "
     "par l’échange en d5 et ...h6. Après l’échange du Fou g5 contre le Cavalier f6, la Dame noire "
     "en f6 vise le pion b2. Erreur typique : 5.Fg5 exd5 6.cxd5 h6 7.Fxf6 Dxf6 8.a3 ? Dxb2, et les "
     "Blancs ont perdu un pion."},
    {"contre_gambit_blumenfeld_accepté",
     "Quand les Blancs acceptent le contre-gambit Blumenfeld par dxe6 et cxb5, les Noirs "
     "obtiennent un fort centre de pions d5 et e6, soutenu par le Fou b7 et la colonne f ouverte. "
     "Les Noirs jouent ...Fd6, le petit roque et la poussée ...e5 contre le roque blanc ; les "
     "Blancs, un pion de plus, veulent bloquer le centre et miner les pions noirs. La prise en e6 "
     "a pourtant ouvert la diagonale e8-h5 : le Roi noir doit roquer vite. Exemple : 1.d4 Cf6 2.c4 "
     "e6 3.Cf3 c5 4.d5 b5 5.dxe6 fxe6 6.cxb5 d5 7.e3 h6 ? 8.Fd3 !, et la menace d’échec en g6 gêne "
     "beaucoup le roque noir."},
    {"début_larsen",
     "Le début Larsen, 1.b3, prépare le fianchetto Fb2, qui contrôle la case e5 et la grande "
     "diagonale a1-h8. Les Blancs complètent par e3, Cf3 et souvent c4, dans l’esprit d’une "
     "défense ouest-indienne aux couleurs inversées. Les Noirs occupent le centre par ...e5 et "
     "...d5, mais leur pion e5 devient alors une cible pour le Fou b2. Exemple : 1...e5 2.Fb2 Cc6 "
     "3.c4 Cf6 4.Cf3 Fe7 ? 5.Cxe5 Cxe5 6.Fxe5, et les Blancs ont gagné le pion e5, attaqué deux "
     "fois et défendu une seule fois."},
    {"début_réti",
     "Dans le début Réti, 1.Cf3 d5 2.c4, les Blancs attaquent le pion d5 de côté au lieu d’occuper "
     "le centre avec leurs pions ; ils complètent souvent par g3 et Fg2, parfois par b3 et Fb2. "
     "Les Noirs peuvent soutenir le pion par ...e6 ou ...c6, l’avancer en d4 pour gagner de "
     "l’espace, ou le prendre en c4. Après la prise, les Blancs récupèrent le pion par e3 et Fxc4 "
     "ou par un échec de la Dame en a4. Vouloir le garder coûte cher : 2...dxc4 3.Da4+ b5 ? "
     "4.Dxb5+, et la Dame reprendra ensuite le pion c4 : les Blancs gagnent un pion."},
    {"défense_anglaise",
     "La défense anglaise, 1.d4 b6 ou plus souvent ...e6 et ...b6 contre c4, place le Fou en b7 "
     "pour attaquer le centre blanc de loin, surtout le pion e4. Les Noirs complètent par ...e6, "
     "...Fb4 et parfois ...f5 pour tenir la case e4 ; les Blancs construisent un grand centre avec "
     "c4, e4 et Fd3. L’avance du pion f affaiblit cependant le Roi noir : 2.e4 Fb7 3.Fd3 f5 ? "
     "4.exf5 Fxg2 5.Dh5+ g6 6.fxg6 Fg7 7.gxh7+ Rf8 8.Cf3, et l’attaque blanche est très forte."},
    {"défense_australienne",
     "La défense australienne, 1.d4 Ca6, développe le Cavalier au bord de l’échiquier, d’où il "
     "contrôle peu de cases ; c’est une ouverture rare et douteuse. Les Noirs espèrent le ramener "
     "vers c7 ou b4 et jouer ensuite ...c5 ou ...e5 ; les Blancs prennent tranquillement le centre "
     "par e4, c4 et Cc3. Si le Fou f1 prend en a6, les Noirs ont les pions doublés, mais "
     "obtiennent la colonne b. Le saut du Cavalier en b4 cache un piège : 2.e4 Cb4 3.Dh5 ? Cxc2+, "
     "et la fourchette du Roi et de la Tour a1 gagne la qualité, car la Dame ne défend plus c2."},
    {"défense_benoni",
     "Dans la défense Benoni moderne, 1.d4 Cf6 2.c4 c5 3.d5 e6, les Noirs échangent en d5 pour "
     "obtenir une majorité à l’aile dame, avec les pions c5 et d6 contre un pion blanc d5 qui "
     "gagne de l’espace. Les Blancs poussent e4 et visent la rupture e5 ; les Noirs jouent le "
     "fianchetto ...g6 et ...Fg7, la Tour en e8 et l’avance ...b5. C’est une défense combative, où "
     "la tactique sur la colonne e et la grande diagonale est constante. Le pion e4 est souvent "
     "visé : 4.Cc3 exd5 5.cxd5 d6 6.e4 g6 7.Cf3 Fg7 8.Fe2 O-O 9.O-O Te8 10.h3 ? Cxe4 ! 11.Cxe4 "
     "Txe4, et les Noirs ont gagné un pion."},
    {"défense_bogo_indienne",
     "La défense bogo-indienne, 1.d4 Cf6 2.c4 e6 3.Cf3 Fb4+, donne un échec pour faciliter le "
     "développement noir quand les Blancs évitent la nimzo-indienne. Après l’interposition du Fou "
     "en d2, les Noirs échangent, protègent leur Fou par ...De7 ou le reculent ; la position est "
     "calme et solide. Les Noirs jouent souvent ...d6 et ...e5 ou ...d5, les Blancs le fianchetto "
     "g3 et Fg2. Attention à la grande diagonale : 4.Fd2 De7 5.g3 Cc6 6.Fg2 Fxd2+ 7.Cbxd2 d6 8.O-O "
     "b6 ? 9.Ce5 !, et si 9...dxe5, 10.Fxc6+ Fd7 11.Fxa8 gagne la Tour."},
    {"défense_de_montevideo",
     "La défense de Montevideo, 1.d4 Cc6 2.d5 Cb8, ramène le Cavalier chez lui : les Noirs ont "
     "perdu deux temps, mais estiment que le pion d5, poussé trop tôt, deviendra une cible. Ils "
     "prévoient ...e6, ...c6 ou ...e5 puis ...Cf6 pour l’attaquer ; les Blancs gagnent de l’espace "
     "avec e4 et c4 et se développent rapidement. Cette défense est rare, car elle cède le centre "
     "et le développement sans contrepartie claire. Le retard se paie vite : 3.e4 e5 4.Cf3 Ce7 ? "
     "5.Cxe5, et le pion e5, laissé sans défense, est perdu."},
    {"défense_du_vautour",
     "La défense du vautour, 1.d4 Cf6 2.c4 c5 3.d5 Ce4, installe tout de suite un Cavalier au "
     "centre contre l’avance blanche d5, avec l’idée ...Da5+ et ...Cxc3 ou ...Cd6. C’est une ligne "
     "rare : le Cavalier e4 est exposé et les Blancs gagnent du temps en l’attaquant par Dc2 ou "
     "Cd2. Les Noirs doivent donc le soutenir par ...f5 ou le ramener en f6 ou d6. L’erreur la "
     "plus fréquente est de l’oublier : 4.Dc2 d6 ?? 5.Dxe4, et le Cavalier, que rien ne défendait, "
     "est perdu."},
    {"défense_döry",
     "La défense Döry, 1.d4 Cf6 2.Cf3 Ce4, saute tout de suite en e4 pour gêner le développement "
     "blanc et préparer ...f5 ou ...d5. Les Blancs chassent ce Cavalier par Cfd2 ou l’ignorent en "
     "jouant c4 et Ff4 ; c’est une défense rare, qui perd du temps. Le Cavalier e4 doit rester "
     "soutenu, par le pion d5 ou le pion f5. Exemple : 3.Cfd2 e5 ? 4.Cxe4, et les Noirs ont perdu "
     "le Cavalier contre rien."},
    {"défense_est_indienne",
     "Dans la défense est-indienne, les Noirs jouent ...Cf6, ...g6, ...Fg7, ...d6 et roquent, "
     "laissant les Blancs bâtir un grand centre avec les pions c4, d4 et e4 pour l’attaquer "
     "ensuite par ...e5 ou ...c5. Quand les Blancs bloquent le centre par d5, les plans s’opposent "
     ": les Blancs attaquent à l’aile dame avec c5, les Noirs à l’aile roi avec ...f5, ...f4 et "
     "...g5. Le Fou g7, sur la grande diagonale, est la pièce maîtresse des Noirs. Le pion e4 est "
     "une cible fréquente : 1.d4 Cf6 2.c4 g6 3.Cc3 Fg7 4.e4 d6 5.Cf3 O-O 6.Fe2 e5 7.O-O exd4 "
     "8.Cxd4 Te8 9.Fe3 ? Cxe4 ! 10.Cxe4 Txe4, et les Noirs ont gagné un pion."},
    {"défense_grünfeld",
     "Dans la défense Grünfeld, 1.d4 Cf6 2.c4 g6 3.Cc3 d5, les Noirs laissent les Blancs "
     "construire un grand centre pour l’attaquer par ...c5, ...Cc6 et le Fou g7. Dans la variante "
     "d’échange, les Blancs jouent cxd5 et e4, puis soutiennent leur pion d4 ; les Noirs échangent "
     "en c3 et pressent aussitôt les pions c3 et d4. Le Fou g7 est la pièce clé : tout le jeu noir "
     "tourne autour de la grande diagonale. Exemple : 4.cxd5 Cxd5 5.e4 Cxc3 6.bxc3 Fg7 7.Cf3 c5 "
     "8.d5 ? Fxc3+ 9.Fd2 Fxa1 10.Dxa1, et les Blancs ont perdu la qualité et un pion."},
    {"défense_hollandaise",
     "Avec la défense hollandaise, les Noirs répondent au pion d4 par le pion f5, qui contrôle la "
     "case e4 et prépare une attaque à l’aile roi. Ils choisissent ensuite un schéma : Stonewall "
     "(pions d5, e6, f5), Leningrad (fianchetto ...g6 et ...Fg7) ou variante classique (...e6, "
     "...Fe7, ...d6). Les Blancs jouent souvent le fianchetto g3 et Fg2 et préparent la poussée "
     "e4, ou tentent des gambits contre le Roi noir, affaibli par l’avance du pion f. La diagonale "
     "e8-h5 est le point sensible : 1.d4 f5 2.Fg5 h6 3.Fh4 g5 4.Fg3 f4 5.e3 h5 6.Fd3 Th6 ?? "
     "7.Dxh5+ ! Txh5 8.Fg6#."},
    {"défense_horwitz",
     "La défense Horwitz, 1.d4 e6, est un coup d’attente : les Noirs se réservent le choix entre "
     "la française (après e4), la hollandaise (...f5), le gambit dame refusé ou les défenses "
     "indiennes. Le pion e6 ouvre la diagonale du Fou f8 et prépare ...d5 ou ...Fb4+. Les Blancs "
     "répondent souvent par c4 ou e4 et gardent l’initiative de leur premier coup. Le gambit "
     "Zilbermints est en revanche une erreur : 2.c4 e5 ? 3.dxe5 Cc6 4.Cf3, et les Blancs gardent "
     "un pion de plus sans que les Noirs aient de vraie compensation."},
    {"défense_indienne",
     "La défense indienne, 1.d4 Cf6, développe le Cavalier vers le centre et empêche la poussée e4 "
     "sans s’engager tout de suite avec un pion. Selon la suite, elle mène à l’est-indienne, la "
     "nimzo-indienne, l’ouest-indienne, la Grünfeld ou aux systèmes sans c4 comme le Londres ou la "
     "Torre. Les Noirs gardent ainsi le choix de leur structure, tandis que les Blancs préparent "
     "c4 et Cc3. Elle cache aussi des pièges rapides, comme celui du gambit Lazard : 2.Cd2 e5 "
     "3.dxe5 Cg4 4.h3 ?? Ce3 ! 5.fxe3 Dh4+ 6.g3 Dxg3#."},
    {"défense_kangourou",
     "La défense kangourou, 1.d4 e6 2.c4 Fb4+, donne un échec immédiat pour gêner le développement "
     "blanc ou transposer dans la défense nimzo-indienne. Si les Blancs interposent le Cavalier en "
     "c3, les Noirs rejoignent souvent les lignes nimzo-indiennes ; contre le Fou en d2, ils "
     "échangent ou reculent leur Fou. Le Fou b4 reste toutefois exposé aux attaques de la Dame "
     "blanche par a4. Exemple : 3.Cd2 d6 ? 4.Da4+ ! Cc6 5.d5, et le Cavalier c6, cloué sur le Roi, "
     "est attaqué : les Noirs perdent une pièce."},
    {"défense_mexicaine",
     "La défense mexicaine, 1.d4 Cf6 2.c4 Cc6, développe le second Cavalier devant le pion c et "
     "prépare ...e5 ou ...d6 et ...e5. Les Blancs répondent souvent par Cf3 ou par l’avance d5, "
     "qui chasse le Cavalier vers e5 ; les Noirs jouent alors ...e6 ou ...d6. C’est une défense "
     "rare, qui cède un peu d’espace au centre. Après l’avance d5, la gourmandise coûte cher : "
     "3.d5 Ce5 4.e4 Cxe4 ? 5.Dd4 !, et la Dame attaque les deux Cavaliers à la fois."},
    {"défense_mikenas",
     "La défense Mikenas, 1.d4 Cc6, développe le Cavalier devant le pion c et prépare ...e5 pour "
     "attaquer aussitôt le centre blanc. Après 2.c4 e5, les Blancs choisissent entre l’avance d5, "
     "qui chasse le Cavalier, et la prise en e5, qui laisse les Noirs récupérer le pion avec un "
     "jeu actif. Le Cavalier noir, chassé par d5, va souvent en e7 puis en g6, ou en d4 au risque "
     "d’être repoussé par e3. Il faut aussi surveiller la grande diagonale : 3.dxe5 Cxe5 4.Cc3 b5 "
     "? 5.Dd5 !, et la Dame attaque à la fois le Cavalier e5 et la Tour a8."},
    {"défense_nimzo_indienne",
     "Dans la défense nimzo-indienne, 1.d4 Cf6 2.c4 e6 3.Cc3 Fb4, les Noirs clouent le Cavalier c3 "
     "pour empêcher la poussée e4 et sont prêts à prendre en c3 pour doubler les pions blancs. Les "
     "Blancs obtiennent alors la paire de Fous et cherchent à ouvrir le jeu ; les Noirs visent les "
     "pions c faibles et installent souvent un Cavalier en e4. Avec 4.Dc2, les Blancs évitent le "
     "doublement des pions. Il faut alors surveiller les défenseurs du Cavalier e4 : 4...d5 5.a3 "
     "Fxc3+ 6.Dxc3 Ce4 7.Dc2 dxc4 ?? 8.Dxe4, car le pion d5 qui protégeait le Cavalier a disparu."},
    {"défense_néo_grünfeld",
     "La défense néo-Grünfeld naît quand les Noirs jouent ...g6 et ...d5 contre le fianchetto "
     "blanc g3 et Fg2, ou contre un ordre de coups avec Cf3. Les Noirs prennent souvent en d5 avec "
     "le Cavalier et attaquent le pion d4 par ...c5 et ...Cc6, comme dans la Grünfeld ; le Fou g2 "
     "blanc presse alors le Cavalier d5 et l’aile dame noire. La lutte se concentre sur les "
     "grandes diagonales et le pion d4. Piège classique : 1.d4 Cf6 2.c4 g6 3.g3 d5 4.cxd5 Cxd5 "
     "5.Fg2 Ff5 ? 6.e4 !, et le pion attaque à la fois le Cavalier d5 et le Fou f5."},
    {"défense_ouest_indienne",
     "Dans la défense ouest-indienne, 1.d4 Cf6 2.c4 e6 3.Cf3 b6, les Noirs placent leur Fou en b7 "
     "(ou en a6 pour attaquer le pion c4) et contrôlent la case e4 de loin. Les Blancs répondent "
     "souvent par le fianchetto g3 et Fg2, qui s’oppose au Fou b7 sur la grande diagonale, ou par "
     "a3 pour empêcher ...Fb4. La lutte porte sur la case e4 : les Noirs y installent un Cavalier, "
     "les Blancs veulent pousser e4. Le Cavalier e4 crée aussi des menaces tactiques : 4.g3 Fb7 "
     "5.Fg2 Fe7 6.O-O O-O 7.Cc3 Ce4 8.b3 ?? Cxc3, et le Cavalier attaque la Dame d1 sans pouvoir "
     "être repris, puisque le pion b2 a avancé."},
    {"défense_ouest_indienne_accélérée",
     "La défense ouest-indienne accélérée, 1.d4 Cf6 2.c4 b6, prépare ...Fb7 avant ...e6 pour "
     "contrôler tout de suite la case e4 et la grande diagonale. Les Noirs gardent le choix entre "
     "...e6 et une formation avec ...g6 ; les Blancs répondent par Cc3, Dc2 ou f3 pour pousser e4. "
     "C’est un ordre de coups assez rare : sans ...e6, les Noirs laissent plus de liberté au "
     "centre blanc. Le Fou b7 punit les fianchettos imprudents : 3.Cc3 Fb7 4.g3 ?? Fxh1, et la "
     "Tour h1 tombe."},
    {"défense_polonaise",
     "La défense polonaise, 1.d4 b5, avance le pion b pour préparer le fianchetto ...Fb7 et gagner "
     "de l’espace à l’aile dame. Les Blancs répondent simplement par e4 et visent le pion b5 resté "
     "sans appui, tandis que les Noirs jouent ...a6, ...Fb7 et ...e6 pour frapper le pion e4. "
     "C’est une défense rare, car elle néglige le centre et le développement des pièces de l’aile "
     "roi. Le pion b5 demande une attention constante : 2.e4 Fb7 3.Fd3 f6 ? 4.Dh5+ g6 5.Dxb5, et "
     "la Dame a ramassé le pion au passage."},
    {"défense_semi_slave",
     "La défense semi-slave réunit les pions c6 et e6 derrière le pion d5, par exemple après 1.d4 "
     "d5 2.c4 c6 3.Cc3 Cf6 4.e3 e6 : une forteresse très solide dont le Fou c8 est le point "
     "faible. Les Noirs l’activent souvent par ...dxc4, ...b5 et ...Fb7 (variante Meran), puis par "
     "la rupture ...c5 ; les Blancs visent la poussée e4 pour gagner le centre. Les lignes sont "
     "souvent tranchantes, comme la variante Botvinnik, où les Blancs jouent Fg5 puis e4. Une "
     "erreur typique consiste à placer un Cavalier en e4 sans l’appui du pion f : 5.Cf3 Cbd7 6.Fd3 "
     "Ce4 ? 7.Cxe4 dxe4 8.Fxe4, et les Blancs ont gagné un pion."},
    {"défense_slave",
     "Dans la défense slave, 1.d4 d5 2.c4 c6, les Noirs soutiennent le pion d5 avec le pion c, ce "
     "qui laisse libre la diagonale du Fou c8 : il sort en f5 ou en g4 avant que ...e6 ne "
     "l’enferme. La structure est très solide ; les Blancs visent la poussée e4, les Noirs les "
     "ruptures ...c5 ou ...e5. Dans la variante tchèque, les Noirs prennent en c4 et les Blancs "
     "jouent a4 pour empêcher ...b5 avant de reprendre le pion. La sortie du Fou affaiblit "
     "pourtant le pion b7 : 3.Cf3 Cf6 4.e3 Ff5 5.Cc3 Ce4 ? 6.Db3 !, et la Dame attaque le pion b7 "
     ": les Noirs ne peuvent pas tout tenir et perdent un pion."},
    {"défense_slavo_indienne",
     "La défense slavo-indienne, où les Noirs répondent à d4 et c4 par ...Cf6 et ...c6, réserve "
     "aux Noirs le choix entre une défense slave par ...d5 et une formation est-indienne par ...g6 "
     "et ...d6. Le pion c6 prépare aussi ...b5 dans le gambit Kudischewitsch. Les Blancs se "
     "développent par Cc3 et Cf3 ou préparent la poussée e4. Dans le gambit, l’avance b5 tend un "
     "piège : 1.d4 c6 2.Cf3 Cf6 3.c4 b5 4.cxb5 cxb5 5.e4 Cxe4 6.Fxb5 ?? Da5+, et le Fou b5 tombe."},
    {"défense_tarrasch",
     "Dans la défense Tarrasch, 1.d4 d5 2.c4 e6 3.Cc3 c5, les Noirs acceptent un pion d5 isolé en "
     "échange d’un jeu de pièces très libre. Les Blancs placent souvent leur Fou en g2 pour "
     "presser ce pion et simplifier vers une finale où il sera faible ; les Noirs cherchent "
     "l’activité, avec les Cavaliers en c6 et f6, une Tour en e8 et la poussée ...d4 au bon "
     "moment. Le pion d5 paraît faible, mais il est souvent défendu par la tactique : 4.cxd5 exd5 "
     "5.Cf3 Cc6 6.g3 Cf6 7.Fg2 Fe7 8.O-O O-O 9.dxc5 Fxc5 10.Cxd5 ? Cxd5 11.Dxd5 Fxf2+ ! 12.Txf2 "
     "Dxd5, et la Dame blanche tombe."},
    {"défense_vieille_indienne",
     "La défense vieille-indienne, 1.d4 Cf6 2.c4 d6, prépare ...e5 et ...Cbd7 sans fianchetto : le "
     "Fou f8 se développe en e7. Les Noirs obtiennent une position solide mais un peu passive, "
     "avec le point fort e5 ; les Blancs gagnent de l’espace par e4 et Cf3 et jouent souvent d5 "
     "pour fermer le centre. Le pion e5 doit rester bien défendu, car l’échange des Dames en d8 "
     "ôte au Roi noir le roque. Erreur typique : 3.Cc3 e5 4.Cf3 c5 ? 5.dxe5 dxe5 6.Dxd8+ Rxd8 "
     "7.Cxe5, et les Blancs ont gagné un pion."},
    {"défense_wade",
     "La défense Wade, 1.d4 d6 2.Cf3 Fg4, sort le Fou c8 avant le pion e pour clouer le Cavalier "
     "f3 et freiner la poussée e4. Les Noirs prennent souvent en f3 pour doubler les pions blancs "
     "ou gagner du temps contre le centre, puis jouent ...Cd7, ...e5 ou ...c6. Les Blancs "
     "répondent par e4 et Cc3 pour un grand centre, ou par c4 et Db3 contre le pion b7. Piège à "
     "connaître : 3.e4 Cf6 4.Cc3 e5 5.dxe5 dxe5 ? 6.Dxd8+ Rxd8 7.Cxe5, et le Cavalier gagne un "
     "pion en attaquant à la fois le Fou g4 et le pion f7."},
    {"défense_zaïroise",
     "La défense zaïroise est une curiosité : après 1.d4 Cc6 2.d5 Cb8 3.e4 Cf6 4.e5 Cg8, les deux "
     "Cavaliers noirs sont revenus à leur place de départ. Les Blancs ont quatre temps d’avance et "
     "un grand espace ; les Noirs espèrent attaquer plus tard les pions d5 et e5 par ...d6, ...e6 "
     "et ...c6. C’est une ligne douteuse, qui néglige complètement le développement. Le Roi noir "
     "est vite en danger : 5.Cf3 d6 6.Fb5+ Cd7 ? 7.e6 !, et le Cavalier d7, cloué, est perdu."},
    {"gambit_benkö",
     "Dans le gambit Benkö, 1.d4 Cf6 2.c4 c5 3.d5 b5, les Noirs sacrifient un pion pour ouvrir les "
     "colonnes a et b, où leurs Tours et leur Fou en a6 pressent l’aile dame blanche. Leur "
     "compensation est durable : jeu de pièces facile, fianchetto ...g6 et ...Fg7, Dame en a5 ou "
     "b6. Les Blancs gardent souvent le pion et cherchent à consolider, ou rendent le matériel "
     "pour prendre l’initiative au centre. Dans la ligne Zaïtsev, un piège attend les Noirs trop "
     "gourmands : 4.cxb5 a6 5.Cc3 axb5 6.e4 b4 7.Cb5 Cxe4 ? 8.De2, et si le Cavalier recule par "
     "8...Cf6 ??, 9.Cd6 est mat."},
    {"gambit_benkö_accepté",
     "Quand les Blancs acceptent le gambit Benkö par cxb5 puis prennent aussi en a6, les Noirs "
     "reprennent avec le Fou et obtiennent les colonnes a et b ouvertes. Leur Fou a6 s’échange "
     "souvent contre le Fou f1 après e4, ce qui oblige le Roi blanc à reprendre et à se réfugier "
     "en g2 après g3. Les Noirs placent leur Fou en g7, leurs Tours en a8 et b8 et visent les "
     "pions a2 et b2 ; les Blancs, un pion de plus, doivent consolider avant de jouer au centre "
     "avec e5. La prise du pion e4 est une erreur classique : 1.d4 Cf6 2.c4 c5 3.d5 b5 4.cxb5 a6 "
     "5.bxa6 Fxa6 6.Cc3 d6 7.e4 Cxe4 ? 8.Cxe4 Fxf1 9.Rxf1, et les Noirs ont perdu une pièce contre "
     "un pion."},
    {"gambit_benkö_refusé",
     "Les Blancs peuvent refuser le gambit Benkö, 1.d4 Cf6 2.c4 c5 3.d5 b5, par Cf3, a4, Dc2 ou "
     "une poussée au centre, pour éviter la pression noire sur les colonnes a et b. Les Noirs "
     "prennent alors souvent en c4 ou gardent la tension ; les deux camps se disputent l’aile dame "
     "et la case c4. Avec a4, les Blancs attaquent la chaîne des pions noirs ; avec e4, ils visent "
     "la poussée e5 contre le Cavalier f6. Exemple : 4.e4 g6 ? 5.e5 !, et le Cavalier f6 est "
     "chassé de sa bonne case."},
    {"gambit_blackmar_diemer",
     "Dans le gambit Blackmar-Diemer, 1.d4 d5 2.e4, les Blancs donnent le pion e pour ouvrir la "
     "colonne f après f3 et gagner du temps de développement. Leur plan est direct : Cc3, f3, "
     "Cxf3, Fd3 ou Fc4, petit roque rapide, puis attaque contre f7 et h7. Les Noirs peuvent "
     "accepter le pion, le rendre ou contre-attaquer au centre, comme dans le contre-gambit "
     "Lemberger avec ...e5. La poussée f3 affaiblit toutefois la diagonale e1-h4 : 2...dxe4 3.f3 "
     "e5 ! 4.fxe4 ? Dh4+ 5.g3 Dxe4+ 6.De2 Dxh1, et la Tour h1 est perdue."},
    {"gambit_blackmar_diemer_accepté",
     "Dans le gambit Blackmar-Diemer accepté, les Noirs prennent aussi le pion f3 et gardent un "
     "pion de plus ; en échange, les Blancs obtiennent la colonne f semi-ouverte et une nette "
     "avance de développement. Le jeu blanc est très direct : Cxf3, Fc4 ou Fd3, petit roque, puis "
     "Ce5, Fg5 ou la Dame vers h4 contre le roque noir. Les Noirs doivent se développer sans "
     "perdre de temps et savoir rendre le pion pour calmer le jeu. Le point f7 est la cible "
     "favorite : 1.d4 d5 2.e4 dxe4 3.Cc3 Cf6 4.f3 exf3 5.Cxf3 g6 6.Fc4 Fg7 7.Ce5 Ff5 ? 8.Cxf7 !, "
     "et le Cavalier attaque à la fois la Dame d8 et la Tour h8."},
    {"gambit_blackmar_diemer_refusé",
     "Après 1.d4 d5 2.e4 dxe4 3.Cc3 Cf6 4.f3, les Noirs peuvent refuser de prendre le pion f3 : "
     "ils se développent par ...Ff5, ...e6, ...c6 ou ...Cc6, ou rendent le pion e4 par une "
     "contre-attaque au centre. Les Blancs reprennent alors le pion e4 et gardent un centre "
     "mobile, mais leur pion f3 a affaibli la diagonale de leur Roi. La lutte porte sur le pion "
     "d4, souvent visé par la Dame et le Cavalier noirs le long de la colonne d ouverte. Erreur "
     "typique : 4...Cc6 5.fxe4 ? Dxd4, et le pion d4, attaqué par la Dame et le Cavalier noirs "
     "mais défendu par la seule Dame blanche, est tombé."},
    {"gambit_dame_accepté",
     "Avec 1.d4 d5 2.c4 dxc4, les Noirs prennent le pion c4 sans chercher à le garder : ils cèdent "
     "un moment le centre pour se développer librement, puis attaquent le pion d4 par ...c5. Les "
     "Blancs reprennent le pion par e3 et Fxc4 ; après l’échange en d4, ils ont souvent un pion d "
     "isolé, faible en finale mais source d’initiative au milieu de partie. Vouloir conserver le "
     "pion de plus mène à l’erreur classique : 3.e3 b5 4.a4 c6 5.axb5 cxb5 ? 6.Df3 !, et la Dame "
     "attaque la Tour a8 par la grande diagonale (6...Cc6 7.Dxc6+)."},
    {"gambit_dame_refusé",
     "Après 1.d4 d5 2.c4 e6, les Noirs refusent le pion offert et tiennent solidement leur pion "
     "d5, au prix d’un Fou c8 longtemps enfermé derrière ses pions. Les Blancs se développent par "
     "Cc3, Fg5, e3 et Cf3, clouent le Cavalier f6 et, après l’échange en d5, lancent souvent "
     "l’attaque de minorité : leurs pions a et b avancent pour affaiblir le pion c6. Les Noirs "
     "cherchent à se libérer par les poussées ...c5 ou ...e5, ou en échangeant des pièces. "
     "Attention au piège de l’éléphant : 3.Cc3 Cf6 4.Fg5 Cbd7 5.cxd5 exd5 6.Cxd5 ? Cxd5 ! 7.Fxd8 "
     "Fb4+ 8.Dd2 Fxd2+ 9.Rxd2 Rxd8, et les Noirs ont gagné une pièce contre un pion, car le "
     "clouage du Cavalier f6 n’était qu’apparent."},
    {"gambit_de_budapest",
     "Le gambit de Budapest, 1.d4 Cf6 2.c4 e5, offre le pion e pour gagner du temps : après "
     "3.dxe5, le Cavalier va en g4 et les Noirs récupèrent souvent le pion e5. Les Blancs le "
     "défendent par Cf3 et Ff4, les Noirs l’attaquent par ...Cc6 et ...Fb4+, parfois avec ...De7. "
     "Si les Blancs gardent le pion, les Noirs obtiennent un développement rapide. Piège célèbre : "
     "3...Cg4 4.Ff4 Cc6 5.Cf3 Fb4+ 6.Cbd2 De7 7.a3 Cgxe5 8.axb4 ?? Cd3#."},
    {"gambit_englund",
     "Le gambit Englund, 1.d4 e5, offre le pion e aux Blancs dans l’espoir d’un jeu rapide contre "
     "les cases noires et le pion b2. Après 2.dxe5 Cc6 3.Cf3, les Noirs jouent souvent ...De7 pour "
     "regagner le pion e5 ou tendre un piège ; les Blancs, en se développant calmement, gardent "
     "l’avantage. C’est un gambit douteux, mais il cache un piège célèbre : 3...De7 4.Ff4 Db4+ "
     "5.Fd2 Dxb2 6.Fc3 ? Fb4 7.Dd2 ?? Fxc3 8.Dxc3 Dc1#."},
    {"gambit_englund_refusé",
     "Face au gambit Englund, 1.d4 e5, les Blancs peuvent refuser le pion en avançant le pion d, "
     "en jouant e3 ou en développant le Cavalier en f3 : ils obtiennent une position saine, "
     "souvent une ouverture connue aux couleurs inversées. Après l’avance d5, les Noirs "
     "contournent le pion par ...Fc5, ...d6 et ...f5 ; après Cf3, ils poussent parfois ...e4 pour "
     "chasser le Cavalier. Le pion d5 prend de l’espace, mais les Noirs gagnent du temps contre le "
     "point f2, défendu par le seul Roi. Exemple du danger : 2.d5 Fc5 3.e4 Dh4 4.Cf3 ?? Dxf2#."},
    {"ouverture_amar",
     "L’ouverture Amar, 1.Ch3, développe le Cavalier au bord de l’échiquier pour soutenir f4 et g3 "
     "; c’est un début rare et douteux. Le gambit de Paris, avec g3 et f4, montre l’esprit de "
     "cette ouverture, mais les Noirs prennent simplement le centre par ...d5 et ...e5. Le "
     "Cavalier h3 est aussi une cible pour le Fou c8. Exemple : 1...d5 2.f4 ? Fxh3 3.gxh3, et les "
     "pions blancs de l’aile roi sont ruinés."},
    {"ouverture_anderssen",
     "L’ouverture Anderssen, 1.a3, est un coup d’attente : les Blancs laissent les Noirs occuper "
     "le centre et préparent b4 ou un système fermé. C’est un début rare, qui perd un temps pour "
     "le développement, mais il contrôle la case b4 et peut rejoindre des défenses connues avec un "
     "temps de plus pour les Blancs. Les Noirs prennent le centre par ...e5 et ...d5 et se "
     "développent normalement. Grâce au pion a3, la poussée b4 ne donne pas de pion : 1...e5 2.b4 "
     "Fxb4 ?? 3.axb4, et les Noirs ont perdu le Fou."},
    {"ouverture_barnes",
     "L’ouverture Barnes, 1.f3, ne développe aucune pièce et prive le Cavalier g1 de sa meilleure "
     "case ; c’est l’un des pires premiers coups. Elle affaiblit aussi la diagonale e1-h4 du Roi "
     "blanc. Les Noirs prennent le centre par ...e5 et ...d5 et se développent vite. Elle est "
     "surtout connue pour le mat de l’idiot, le plus rapide possible : 1...e5 2.g4 ?? Dh4#."},
    {"ouverture_basque",
     "L’ouverture basque, 1.d4 Cf6 2.b3, prépare le fianchetto Fb2 pour soutenir le pion d4 et "
     "viser la grande diagonale a1-h8. C’est un début rare : l’avance b3 affaiblit la case c3, et "
     "les Noirs peuvent réagir par ...e5 ou ...c5. Les Blancs jouent ensuite Fb2, e3 et Cf3 avec "
     "un jeu calme. La case c3 devient vite un point faible : 2...e5 3.dxe5 Ce4 4.Cd2 ?? Cc3, et "
     "le Cavalier attaque la Dame d1 sans pouvoir être pris par le pion b2 qui a avancé."},
    {"ouverture_bird",
     "L’ouverture Bird, 1.f4, contrôle la case e5 et prépare souvent une formation hollandaise aux "
     "couleurs inversées, avec Cf3, e3, b3 et Fb2. Les Blancs visent une attaque à l’aile roi ; "
     "l’avance du pion f affaiblit toutefois la diagonale e1-h4 de leur Roi. Les Noirs répondent "
     "par ...d5 et un développement rapide, ou tentent le gambit From, ...e5, qui exploite cette "
     "faiblesse. Piège classique du gambit From : 1...e5 2.fxe5 d6 3.exd6 Fxd6 4.Cc3 ? Dh4+ 5.g3 "
     "Dxg3+ 6.hxg3 Fxg3#."},
    {"ouverture_canard",
     "L’ouverture Canard, 1.d4 Cf6 2.f4, prépare souvent une formation Stonewall aux couleurs "
     "inversées : les pions d4 et f4 contrôlent la case e5, où les Blancs installent volontiers un "
     "Cavalier. C’est un début rare, car l’avance du pion f affaiblit la diagonale e1-h4 et la "
     "case e4. Les Noirs jouent ...d5 puis ...c5 ou ...g6 et visent la case e4. Exemple du danger "
     ": 2...e5 3.fxe5 Ce4 4.e3 ? Dh4+ 5.g3 Cxg3, et les Noirs regagnent leur pion avec avantage ; "
     "si 6.hxg3 ?, 6...Dxh1 gagne même la qualité."},
    {"ouverture_clemenz",
     "L’ouverture Clemenz, 1.h3, est un coup d’attente qui ne développe rien ; les Blancs y "
     "ajoutent parfois a3, dans une formation « rampante ». C’est un début rare, qui cède le "
     "centre et le temps aux Noirs, libres de jouer ...e5 et ...d5. Les Blancs espèrent ensuite g4 "
     "ou un jeu lent. Exemple de la faiblesse des colonnes ouvertes : 1...h5 2.g4 hxg4 3.hxg4 ?? "
     "Txh1, et la Tour h1 est perdue."},
    {"ouverture_de_saragosse",
     "L’ouverture de Saragosse, 1.c3, prépare d4 avec un appui solide, comme une défense Caro-Kann "
     "aux couleurs inversées ; la Dame peut aussi sortir en b3 ou a4. C’est un début rare, qui ne "
     "dispute pas tout de suite le centre et prive le Cavalier b1 de la case c3. Les Noirs "
     "prennent le centre par ...e5 et ...d5. Exemple : 1...e5 2.d4 exd4 3.cxd4 d5 4.Cc3 De7 ? "
     "5.Cxd5, et les Blancs gagnent le pion d5, laissé sans défense par la Dame."},
    {"ouverture_de_valence",
     "Dans l’ouverture de Valence, 1.d3 e5 2.Cd2, les Blancs préparent e4 sans s’exposer et se "
     "développent lentement derrière leurs pions. C’est un début rare, qui laisse le centre aux "
     "Noirs. Les Noirs occupent le centre par ...d5, ...Cf6 et ...Cc6 et se développent librement. "
     "Avancer trop vite coûte un pion : 2...e4 ? 3.Cxe4, car le pion e4 était attaqué par le "
     "Cavalier et par le pion d3."},
    {"ouverture_durkin",
     "L’ouverture Durkin, 1.Ca3, développe le Cavalier au bord de l’échiquier, d’où il vise c4 et "
     "b5 ; c’est un début rare et douteux. Les Noirs prennent le centre par ...e5 et ...d5 et "
     "peuvent même échanger ce Cavalier par ...Fxa3 pour doubler les pions blancs. Les Blancs "
     "espèrent le ramener en c4 pour attaquer le pion e5. Cette attaque est réelle : 1...e5 2.Cc4 "
     "Cf6 ? 3.Cxe5, et les Blancs ont gagné un pion."},
    {"ouverture_grob",
     "L’ouverture Grob, 1.g4, prépare Fg2 contre le pion b7 mais affaiblit gravement l’aile roi "
     "blanche ; c’est un début rare et douteux. Les Blancs espèrent une pression rapide sur la "
     "grande diagonale, les Noirs répondent par ...d5 et ...e5 et attaquent le pion g4. Protéger "
     "ce pion par f3 est une faute classique, car la diagonale e1-h4 s’ouvre : 1...e5 2.f3 ?? "
     "Dh4#."},
    {"ouverture_hongroise",
     "L’ouverture hongroise, 1.g3, prépare le fianchetto Fg2, qui vise la grande diagonale et le "
     "centre noir. Les Blancs choisissent ensuite leur schéma : attaque est-indienne avec d3 et "
     "e4, partie anglaise avec c4, ou début Réti avec Cf3. Les Noirs occupent le centre par ...d5 "
     "et ...e5 et se développent normalement. Exemple : 1...e5 2.Fg2 d5 3.c4 dxc4 4.Da4+ b5 ? "
     "5.Dxb5+ c6 6.Dxe5+, et les Blancs ont déjà un pion de plus."},
    {"ouverture_kádas",
     "L’ouverture Kádas, 1.h4, avance le pion h sans gagner le centre ni développer de pièce ; "
     "c’est un début rare et douteux. Les Blancs espèrent parfois sortir la Tour h1 par h3, une "
     "idée qui ne marche que rarement. Les Noirs prennent le centre par ...d5 et ...e5 et se "
     "développent normalement. La sortie de la Tour est un piège pour les Blancs eux-mêmes : "
     "1...d5 2.Th3 ?? Fxh3, et la Tour est perdue contre un Fou."},
    {"ouverture_mieses",
     "L’ouverture Mieses, 1.d3, ouvre la diagonale du Fou c1 et prépare souvent e4 ou un "
     "fianchetto, dans un jeu très fermé. C’est un début rare et modeste, qui laisse le centre aux "
     "Noirs ; il peut rejoindre des défenses connues, comme la Pirc, aux couleurs inversées. Les "
     "Noirs occupent le centre par ...e5 et ...d5. Il faut se méfier des sorties de pièces trop "
     "rapides : 1...e5 2.Fg5 ?? Dxg5, et le Fou est perdu."},
    {"ouverture_polonaise",
     "L’ouverture polonaise, 1.b4, gagne de l’espace à l’aile dame et prépare Fb2, qui vise le "
     "pion e5 et la grande diagonale. Le pion b4 est exposé : les Noirs le prennent parfois par "
     "...Fxb4 après ...e5, ou l’attaquent par ...a5. Les Blancs complètent par a3, e3, Cf3 et c4. "
     "Le Fou b2 punit le fianchetto noir joué trop tôt : 1...d5 2.Fb2 g6 ?? 3.Fxh8, et la Tour h8 "
     "tombe."},
    {"ouverture_rubinstein",
     "L’ouverture Rubinstein est un système Colle enrichi du fianchetto b3 et Fb2 : les Blancs "
     "jouent d4, Cf3, e3, Fd3, b3, Fb2 et roquent, puis installent souvent un Cavalier en e5 "
     "soutenu par f4. Le Fou b2 reste derrière le pion d4, mais il s’active dès que le centre "
     "s’ouvre. Les Noirs jouent ...c5, ...Cc6 et ...Fd6 et cherchent à échanger ce Cavalier e5. "
     "Attention à la manière : 1.d4 Cf6 2.Cf3 e6 3.e3 c5 4.Fd3 d5 5.b3 Cc6 6.O-O Fd6 7.Fb2 O-O "
     "8.Ce5 cxd4 9.exd4 Cxe5 ? 10.dxe5, et le pion attaque à la fois le Fou d6 et le Cavalier f6."},
    {"ouverture_van_geet",
     "L’ouverture Van Geet, 1.Cc3, développe le Cavalier et contrôle les cases d5 et e4 sans "
     "engager de pion. Elle transpose souvent dans des débuts connus après e4 ou d4, mais elle "
     "bloque le pion c et offre aux Noirs une grande liberté au centre. Les Noirs répondent par "
     "...d5 ou ...e5 et se développent rapidement. Exemple : 1...e5 2.Cf3 Cc6 3.d4 exd4 4.Cxd4 Dh4 "
     "? 5.Cdb5 !, et la menace Cxc7+ met les Noirs en grande difficulté."},
    {"ouverture_van_t_kruijs",
     "L’ouverture Van’t Kruijs, 1.e3, avance le pion e d’une seule case : elle ouvre les "
     "diagonales du Fou f1 et de la Dame et contrôle les cases d4 et f4. C’est un début modeste, "
     "qui laisse les Noirs prendre le centre par ...e5 et ...d5 ; il transpose souvent dans des "
     "ouvertures connues. Les Noirs doivent surveiller le pion f7, visé tôt par la Dame et le Fou "
     ": 1...e5 2.Fc4 Cc6 3.Dh5 Cf6 ?? 4.Dxf7#."},
    {"ouverture_ware",
     "L’ouverture Ware, 1.a4, avance le pion a sans gagner le centre ni développer de pièce ; "
     "c’est un début rare et douteux. Les Blancs espèrent parfois sortir la Tour a1 par a3, une "
     "idée rarement bonne. Les Noirs occupent le centre par ...e5 et ...d5 et se développent "
     "normalement. La sortie de la Tour tombe dans un piège : 1...e5 2.Ta3 ?? Fxa3, et la Tour est "
     "perdue contre un Fou."},
    {"ouverture_zukertort",
     "L’ouverture Zukertort, 1.Cf3, développe une pièce, contrôle les cases d4 et e5 et garde "
     "ouvertes toutes les options : gambit dame, début Réti, attaque est-indienne ou partie "
     "anglaise. Les Blancs choisissent leur plan selon la réponse noire, souvent par "
     "transposition. Contre les réponses rares, ils prennent simplement le centre par d4 et e4. Le "
     "Cavalier f3 est aussi l’arme du gambit Tennison, au piège célèbre : 1...d5 2.e4 dxe4 3.Cg5 "
     "Cf6 4.d3 exd3 5.Fxd3 h6 ?? 6.Cxf7 Rxf7 7.Fg6+ !, et la Dame d8 tombe, car la colonne d est "
     "ouverte entre les deux Dames."},
    {"partie_anglaise",
     "Dans la partie anglaise, 1.c4, les Blancs contrôlent la case d5 avec le pion c et jouent "
     "souvent le fianchetto g3 et Fg2, qui vise la grande diagonale. Contre la réponse ...e5, le "
     "jeu ressemble à une sicilienne aux couleurs inversées, avec un temps de plus pour les Blancs "
     "; contre ...c5 ou ...Cf6, il est plus lent et plus positionnel. Les Blancs gagnent de "
     "l’espace à l’aile dame par a3, Tb1 et b4, les Noirs cherchent le centre avec ...d5 ou ...e5. "
     "La pression du Fou g2 sur d5 est typique : 1...e5 2.Cc3 Cf6 3.g3 d5 4.cxd5 Cxd5 5.Fg2 Cc6 ?? "
     "6.Fxd5, et les Noirs perdent une pièce, car le Cavalier d5 était attaqué deux fois."},
    {"partie_catalane",
     "Dans la partie catalane, les Blancs associent le gambit dame (pions d4 et c4 contre ...d5 et "
     "...e6) au fianchetto g3 et Fg2 : le Fou vise la grande diagonale, jusqu’au pion b7 et à la "
     "Tour a8. Les Noirs peuvent prendre en c4 (catalane ouverte) et devront alors libérer leur "
     "aile dame, ou garder le pion d5 (catalane fermée) et préparer ...c5 ou ...e5. Les Blancs "
     "reprennent souvent le pion c4 par Da4+ ou Dc2 et misent sur une pression durable. Exemple de "
     "la force du Fou g2 : 1.d4 Cf6 2.c4 e6 3.g3 d5 4.Fg2 dxc4 5.Cf3 c5 6.O-O Cc6 7.Ce5 Cxd4 ? "
     "8.e3 ! Cc6 9.Fxc6+ bxc6 10.Dxd8+ Rxd8 11.Cxf7+, et la fourchette gagne la Tour h8."},
    {"partie_du_pion_dame",
     "La partie du pion dame regroupe les débuts où les Blancs ouvrent par 1.d4 sans jouer c4, ou "
     "avant de le jouer : développement par Cf3, Fg5 ou Ff4, Cc3, e3. Le pion d4 occupe le centre "
     "et libère le Fou c1 ; les Blancs cherchent ensuite la poussée c4 ou e4 pour gagner de "
     "l’espace. Les Noirs répondent le plus souvent par ...d5 ou ...Cf6 et se développent avant de "
     "contester le centre par ...c5 ou ...e5. Le Fou sorti tôt en g5 tend un piège simple : 1...d5 "
     "2.Fg5 e6 ?? 3.Fxd8, car l’avance du pion e a ouvert la diagonale de la Dame."},
    {"système_colle",
     "Dans le système Colle, les Blancs jouent d4, Cf3, e3, Fd3, c3 et Cbd2, puis préparent la "
     "poussée e4, qui ouvre la diagonale du Fou d3 vers le roque noir. Le plan est simple : "
     "roquer, jouer Te1 et e4, puis attaquer à l’aile roi, le Fou c1 restant longtemps derrière "
     "ses pions. Les Noirs le contiennent par ...c5 et ...Cc6 ou par un fianchetto, et répondent à "
     "e4 par un échange au centre. La poussée e4-e5 est l’arme typique : 1.d4 d5 2.Cf3 Cf6 3.e3 e6 "
     "4.Fd3 Fd6 5.O-O O-O 6.Cbd2 Cbd7 7.e4 c5 ? 8.e5 !, et le pion attaque à la fois le Fou d6 et "
     "le Cavalier f6."},
    {"système_de_londres",
     "Le système de Londres est un schéma plus qu’une ouverture : les Blancs jouent d4, Ff4, e3, "
     "Cf3, c3, Fd3 et Cbd2 contre presque toutes les défenses, derrière une chaîne de pions "
     "c3-d4-e3 très solide. Le Fou sort en f4 avant e3 pour ne pas être enfermé, et se replie en "
     "g3 si les Noirs veulent l’échanger. Les Noirs réagissent souvent par ...c5 et ...Db6, qui "
     "vise le pion b2 laissé sans la protection du Fou c1. Mais ce pion est parfois empoisonné : "
     "1.d4 Cf6 2.Cf3 d5 3.Ff4 c5 4.e3 Db6 5.Cc3 Dxb2 ? 6.Cb5 !, qui menace Cc7+, et la Dame noire, "
     "isolée en b2, sera encore chassée par Tb1."},
    {"système_de_marienbad",
     "Le système de Marienbad, 1.d4 Cf6 2.Cf3 b6 3.g3 Fb7 4.Fg2 c5, oppose le fianchetto noir "
     "...b6 et ...Fb7 au fianchetto blanc g3 et Fg2 ; par ...c5, les Noirs attaquent aussitôt le "
     "pion d4. Les Blancs répondent par c4 et d5 pour gagner de l’espace, ou échangent en c5 ; les "
     "Noirs cherchent ensuite ...e6 ou ...g6. Tant que les Blancs n’ont pas roqué, le Fou g2 reste "
     "une cible. Piège typique : 5.c4 cxd4 6.Cxd4 ?? Fxg2, et le Fou noir gagne une pièce en "
     "menaçant aussi la Tour h1."},
    {"système_rapport_jobava",
     "Le système Rapport-Jobava, 1.d4 d5 2.Cc3 Cf6 3.Ff4, associe le Fou du système de Londres à "
     "un Cavalier en c3, prêt à sauter en b5 pour attaquer le pion c7. Les Blancs jouent ensuite "
     "e3 et cherchent un jeu plus agressif que dans le Londres, avec parfois f3 et g4 ou le grand "
     "roque. Les Noirs répondent par ...a6, par ...e6 avec ...Fb4, ou par ...c5, et gardent "
     "toujours un œil sur la case c7. Un exemple : 3...Cbd7 4.Cb5, et le coup naturel 4...e6 ? "
     "perd déjà sur 5.Cxc7+ Dxc7 6.Fxc7 ; seule la contre-attaque au centre par le pion e sauvait "
     "les Noirs."},
    {"système_youssoupov_rubinstein",
     "Le système Youssoupov-Rubinstein (1.d4 Cf6 2.Cf3 e6 3.e3) est un schéma calme et solide : "
     "les Blancs renoncent pour l’instant à c4 et préparent Fd3 et O-O, puis b3 et Fb2 ou c3 et "
     "Cbd2, avant de pousser e4 au bon moment. Les Noirs se développent librement avec ...d5, "
     "...c5 et ...Cc6, ou avec ...b6 et ...Fb7 pour surveiller la case e4, qui est l’enjeu "
     "principal de la partie. Attention à ne pas croire le pion d4 sans défense : 1.d4 Cf6 2.Cf3 "
     "e6 3.e3 c5 4.Fd3 cxd4 5.exd4 Cc6 6.O-O Cxd4 ? 7.Cxd4 et les Noirs ont donné un Cavalier pour "
     "un pion, car si le Fou d3 coupe la Dame de la case d4, le Cavalier f3 protège toujours le "
     "pion."},
}};

// A misplaced or repeated folder stops the build here instead of surfacing at run time. The order
// is by bytes, not by French alphabet: in UTF-8 an accented letter starts with a byte above those
// of the ASCII letters, so "défense_du_vautour" comes before "défense_döry" (u is 0x75, ö starts
// with 0xC3), and "défense_nimzo_indienne" before "défense_néo_grünfeld". A key that is a prefix
// of another goes first, as "gambit_benkö" does before "gambit_benkö_accepté". The lambda picks
// the folder as the sort key, so the wording of a paragraph has no effect on the check.
static_assert(sorted_and_unique(DESCRIPTIONS, [](const auto& entry) { return entry.folder; }), "DESCRIPTIONS must be sorted by folder, each folder once");

}  // namespace

// Gives callers a view of the whole table in its checked folder order. The span owns nothing, but
// the array has static storage duration, so the view and the references taken from it stay valid
// after the call returns. The const element type keeps callers from changing entries through it.
std::span<const FamilyDescription> descriptions_others() {
    // The array converts implicitly to a span that takes its length from the array type, 76
    // elements, so there is no separate count to update here. When an entry is added or removed,
    // the size in the array's declaration must change with it: too many initializers do not
    // compile, while too few leave default-valued entries at the end that would become part of
    // this view if the order check let them through.
    return DESCRIPTIONS;
}

}  // namespace openings
