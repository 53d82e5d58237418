#include <array>

#include "openings/descriptions.hpp"

namespace openings {
namespace {

// Sorted by folder (byte order).
constexpr std::array<FamilyDescription, 70> DESCRIPTIONS = {{
    {"attaque_amazone",
     "L’attaque amazone, 1.d4 d5 2.Dd3, sort la Dame dès le deuxième coup, souvent pour préparer "
     "e4 ou le grand roque après Cc3 et Fg5. Ce développement précoce expose la Dame aux attaques "
     "des pièces noires, qui gagnent du temps en la chassant ; c’est un début rare. Les Noirs "
     "répondent par ...Cf6, ...c5 ou ...e5 et se développent normalement. Chasser la Dame n’est "
     "pas toujours bon pour autant : 2...Ff5 ?? 3.Dxf5, et le Fou, qui n’était défendu par rien, "
     "est perdu."},
    {"attaque_d_amsterdam",
     "L’attaque d’Amsterdam (1.e3 e5 2.c4 d6 3.Cc3 Cc6 4.b3) est un système rare où les Blancs "
     "combinent e3, c4 et b3 : ils tiennent la case d5 avec le pion c4 et le Cavalier c3 et "
     "préparent le fianchetto du Fou en b2. Les Noirs occupent le centre par ...e5 et ...d6, "
     "développent leurs Cavaliers en c6 et f6, puis leurs Fous, avant de roquer. La tentation est "
     "de pousser le pion e trop tôt : après 1.e3 e5 2.c4 d6 3.Cc3 Cc6 4.b3 e4 ? 5.Cxe4, le pion "
     "avancé n’était pas défendu et le Cavalier c3 le prend. Un pion ne doit avancer que si une "
     "pièce ou un autre pion le soutient."},
    {"attaque_est_indienne",
     "L’attaque est-indienne (1.Cf3 puis g3, Fg2, O-O, d3 et e4) est un système souple : les "
     "Blancs reprennent la formation de la défense est-indienne avec un temps de plus, puis "
     "cherchent souvent une attaque à l’aile roi après la poussée e5. Les Noirs ont le choix de "
     "leur formation, avec ...d5 et ...c5, ...e6 ou un fianchetto, et visent plutôt le jeu à "
     "l’aile dame. Le Cavalier f3 surveille la case e5 : après 1.Cf3 d5 2.g3 e5 ? 3.Cxe5, le pion "
     "e5 n’était pas défendu et ce gambit Oméga-Delta donne un pion aux Blancs sans compensation "
     "suffisante. Avant de pousser un pion au centre, il faut compter les pièces adverses qui le "
     "visent."},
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
     "d5 4.e3 c5 5.c3 Db6 6.Fe2 ? Dxb2, et les Blancs ont perdu un pion sans compensation."},
    {"attaque_trompowsky",
     "L’attaque Trompowsky (1.d4 Cf6 2.Fg5) sort le Fou dès le deuxième coup pour pouvoir prendre "
     "en f6 et doubler les pions noirs, tout en évitant les grandes théories des défenses "
     "indiennes. Les Noirs répondent souvent par 2...Ce4, qui attaque le Fou, par 2...e6, qui "
     "permet de reprendre en f6 avec la Dame, ou par 2...c5 suivi de ...Db6, qui vise le pion b2 "
     "que le Fou c1 ne protège plus. Après 2...Ce4, le Fou recule en f4 ou en h4 et les Blancs "
     "chassent ensuite le Cavalier avec f3. Il ne faut pas contre-attaquer trop vite : 1.d4 Cf6 "
     "2.Fg5 Ce4 3.Ff4 e5 ? 4.dxe5 et les Noirs ont simplement perdu un pion."},
    {"contre_gambit_blumenfeld",
     "Le contre-gambit Blumenfeld (1.d4 Cf6 2.c4 e6 3.Cf3 c5 4.d5 b5) offre le pion b5 pour "
     "détourner le pion c4 et construire un grand centre noir avec ...exd5 ou, après 5.dxe6 fxe6, "
     "avec ...d5. Les Blancs peuvent accepter le pion ou refuser calmement avec 5.Fg5, qui vise le "
     "Cavalier f6 et donc le contrôle de d5, tandis que les Noirs cherchent un jeu actif au centre "
     "et sur l’aile dame. Dans la variante Spielmann, la Dame noire qui reprend en f6 vise le pion "
     "b2 ; une fois qu’il est protégé par 8.Dc2, la prise devient une gaffe : 1.d4 Cf6 2.c4 e6 "
     "3.Cf3 c5 4.d5 b5 5.Fg5 exd5 6.cxd5 h6 7.Fxf6 Dxf6 8.Dc2 Dxb2 ?? 9.Dxb2 et les Noirs ont "
     "perdu leur Dame."},
    {"contre_gambit_blumenfeld_accepté",
     "Dans le contre-gambit Blumenfeld accepté (1.d4 Cf6 2.c4 e6 3.Cf3 c5 4.d5 b5 5.dxe6 fxe6 "
     "6.cxb5 d5), les Blancs prennent le pion b5 et les Noirs obtiennent en échange un centre de "
     "pions mobiles en c5, d5 et e6. Les Noirs veulent développer vite leurs pièces avec ...Fd6, "
     "...O-O et ...Fb7 puis pousser ...e5 ou ...d4, tandis que les Blancs, avec un pion de plus, "
     "cherchent à bloquer et à attaquer ce centre avec e3, Cc3 et parfois e4. Pousser le centre "
     "trop tôt est une erreur : 1.d4 Cf6 2.c4 e6 3.Cf3 c5 4.d5 b5 5.dxe6 fxe6 6.cxb5 d5 7.Cc3 d4 ? "
     "8.Ca4 ! et le Cavalier attaque le pion c5, puis les Blancs minent le pion d4 avec e3 et "
     "gardent l’avantage."},
    {"début_larsen",
     "Le début Larsen (1.b3) prépare le fianchetto Fb2 : le Fou vise la grande diagonale et la "
     "case e5, tandis que les Blancs gardent le choix de leur structure centrale (e3, c4, f4 ou "
     "d4). Les Noirs occupent le centre par ...e5 ou ...d5, développent leurs pièces et doivent "
     "surveiller ce Fou b2 qui pèse sur le pion e5 et sur le roque noir. L’erreur typique est "
     "d’oublier la défense du pion e5 : après 1.b3 e5 2.Fb2 Fc5 ? 3.Fxe5, le Fou prend le pion, "
     "que rien ne défendait ; 2...Cc6 ou 2...d6 le protégeait. Contre un fianchetto, il faut "
     "toujours savoir quels pions la grande diagonale attaque."},
    {"début_réti",
     "Le début Réti (1.Cf3 d5 2.c4) attaque le centre noir par le côté : au lieu d’occuper le "
     "centre avec des pions, les Blancs pressent le pion d5 avec le pion c4, souvent avant un "
     "fianchetto g3 et Fg2. Les Noirs peuvent soutenir d5 par ...c6 ou ...e6, avancer par ...d4 "
     "pour gagner de l’espace, ou prendre le pion par ...dxc4, que les Blancs regagnent en général "
     "assez vite. L’erreur classique est de vouloir garder ce pion à tout prix : après 1.Cf3 d5 "
     "2.c4 dxc4 3.e3 b5 ? 4.a4 c6 5.axb5 cxb5 6.b3 !, les Blancs gardent l’avantage : 6...cxb3 "
     "permet 7.Fxb5+, et après 6...e6 7.bxc4 bxc4, le pion c4, isolé, ne tiendra pas longtemps. "
     "Dans les gambits de ce genre, il vaut mieux rendre le pion en se développant que de "
     "l’accrocher par des coups de pion."},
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
     "La défense Benoni moderne (1.d4 Cf6 2.c4 c5 3.d5 e6 4.Cc3 exd5 5.cxd5 d6) crée un "
     "déséquilibre : les Blancs ont une majorité de pions au centre et visent e4-e5, tandis que "
     "les Noirs ont une majorité à l’aile dame et préparent ...a6 et ...b5. Les Noirs placent leur "
     "Fou en g7, leur Tour en e8 et leur Cavalier en d7 ou a6, alors que les Blancs bloquent "
     "l’aile dame avec a4 et cherchent à pousser f4 ou e5. Le pion e4 n’est pas toujours une proie "
     ": 1.d4 Cf6 2.c4 c5 3.d5 e6 4.Cc3 exd5 5.cxd5 d6 6.e4 g6 7.Cf3 Fg7 8.Fe2 O-O 9.O-O Te8 10.Cd2 "
     "Cxe4 ? 11.Cdxe4 Txe4 12.Cxe4 et les Noirs ont perdu du matériel, car le pion e4 était "
     "défendu deux fois."},
    {"défense_de_montevideo",
     "La défense de Montevideo, 1.d4 Cc6 2.d5 Cb8, ramène le Cavalier chez lui : les Noirs ont "
     "perdu deux temps, mais estiment que le pion d5, poussé trop tôt, deviendra une cible. Ils "
     "prévoient ...e6, ...c6 ou ...e5 puis ...Cf6 pour l’attaquer ; les Blancs gagnent de l’espace "
     "avec e4 et c4 et se développent rapidement. Cette défense est rare, car elle cède le centre "
     "et le développement sans contrepartie claire. Le retard se paie vite : 3.e4 e5 4.Cf3 Ce7 ? "
     "5.Cxe5, et le pion e5, laissé sans défense, est perdu."},
    {"défense_du_vautour",
     "La défense du vautour (1.d4 Cf6 2.c4 c5 3.d5 Ce4) est une curiosité rare et douteuse : après "
     "l’avance 3.d5, les Noirs placent tout de suite leur Cavalier en e4 au lieu de jouer ...e6 ou "
     "...d6, en espérant gêner les Blancs avec ...Da5+. Le Cavalier e4 n’est pas protégé et sera "
     "chassé avec gain de temps : 4.Dc2 l’attaque aussitôt, puis les Blancs prennent le centre "
     "avec Cc3 et e4, pendant que le pion d5 prive les Noirs des cases c6 et e6. Le piège le plus "
     "simple : 1.d4 Cf6 2.c4 c5 3.d5 Ce4 4.Dc2 e6 ? 5.Dxe4 et les Noirs ont perdu une pièce ; il "
     "fallait jouer 4...Cf6 ou 4...Da5+."},
    {"défense_döry",
     "La défense Döry (1.d4 Cf6 2.Cf3 Ce4) est un début rare : les Noirs déplacent le même "
     "Cavalier une deuxième fois pour occuper la case e4, en comptant l’appuyer ensuite par ...d5 "
     "ou ...f5. Cette sortie précoce coûte du temps, et les Blancs en profitent pour chasser le "
     "Cavalier avec Cfd2, Cbd2 ou Dd3 puis pour prendre le centre avec c4 ou e4. Le Cavalier e4 "
     "n’est protégé par rien au départ, il faut donc le surveiller : 1.d4 Cf6 2.Cf3 Ce4 3.Dd3 Cc5 "
     "? 4.dxc5 et le Cavalier est perdu, alors que 3...d5 ou 3...f5 le protégeaient."},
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
     "La défense indienne (1.d4 Cf6) regroupe les débuts où les Noirs répondent à 1.d4 par le "
     "Cavalier plutôt que par ...d5 : le Cavalier f6 contrôle e4, empêche pour l’instant 2.e4 et "
     "laisse aux Noirs le choix de leur structure (...e6, ...g6, ...c5 ou ...d5). Cette famille "
     "réunit surtout les suites moins courantes, comme les gambits 2.e4 ou 2.g4, le système de "
     "Londres avec Ff4 ou les coups calmes 2.f3 et 2.g3 ; les Blancs y construisent souvent le "
     "centre avec c4 et Cc3, ou se développent tranquillement avec Cf3, e3 et Ff4. Le gambit "
     "Lazard montre qu’il faut surveiller la case e3 : 1.d4 Cf6 2.Cd2 e5 3.dxe5 Cg4 4.h3 ?? Ce3 ! "
     "et si 5.fxe3 ?? Dh4+ 6.g3 Dxg3#, sinon le Cavalier prend la Dame d1, qui n’a aucune case de "
     "fuite."},
    {"défense_kangourou",
     "La défense kangourou, 1.d4 e6 2.c4 Fb4+, donne un échec immédiat pour gêner le développement "
     "blanc ou transposer dans la défense nimzo-indienne. Si les Blancs interposent le Cavalier en "
     "c3, les Noirs rejoignent souvent les lignes nimzo-indiennes ; contre le Fou en d2, ils "
     "échangent ou reculent leur Fou. Le Fou b4 reste toutefois exposé aux attaques de la Dame "
     "blanche par a4. Exemple : 3.Cd2 d6 ? 4.Da4+ ! Cc6 5.d5, et le Cavalier c6, cloué sur le Roi, "
     "est attaqué : les Noirs perdent une pièce."},
    {"défense_mexicaine",
     "La défense mexicaine (1.d4 Cf6 2.c4 Cc6) est un début peu courant : le Cavalier c6 fait "
     "pression sur d4 et prépare ...e5, mais il bouche le pion c et invite 3.d5, qui le chasse "
     "aussitôt. Après 3.d5 Ce5, les Blancs gagnent de l’espace avec e4 et f4 en chassant encore le "
     "Cavalier, tandis que les Noirs cherchent un jeu de pièces actif avec ...e6, ...Fb4 et "
     "...Cg6. Le Cavalier e5 ne doit pas rester sans soutien : 1.d4 Cf6 2.c4 Cc6 3.d5 Ce5 4.e4 "
     "Cxe4 ? 5.Dd4 ! attaque les deux Cavaliers à la fois, et les Noirs perdent du matériel."},
    {"défense_mikenas",
     "La défense Mikenas, 1.d4 Cc6, développe le Cavalier devant le pion c et prépare ...e5 pour "
     "attaquer aussitôt le centre blanc. Après 2.c4 e5, les Blancs choisissent entre l’avance d5, "
     "qui chasse le Cavalier, et la prise en e5, qui laisse les Noirs récupérer le pion avec un "
     "jeu actif. Le Cavalier noir, chassé par d5, va souvent en e7 puis en g6, ou en d4 au risque "
     "d’être repoussé par e3. Il faut aussi surveiller la grande diagonale : 3.dxe5 Cxe5 4.Cc3 b5 "
     "? 5.Dd5 !, et la Dame attaque à la fois le Cavalier e5 et la Tour a8."},
    {"défense_néo_grünfeld",
     "La défense néo-Grünfeld (1.d4 Cf6 2.c4 g6 suivi de ...d5, contre 3.Cf3, 3.g3 ou 3.f3) "
     "reprend les idées de la Grünfeld quand les Blancs n’ont pas joué Cc3 : les Noirs frappent le "
     "centre avec ...d5 et placent leur Fou en g7, d’où il vise le pion d4. Les Blancs cherchent à "
     "garder un centre solide, souvent avec leur propre fianchetto en g2, et les Noirs répondent "
     "par ...c5 ou ...Cc6 pour augmenter la pression sur d4. Le Cavalier qui a repris en d5 ne "
     "doit pas s’aventurer trop loin : 1.d4 Cf6 2.c4 g6 3.f3 d5 4.cxd5 Cxd5 5.e4 Cb4 ? 6.Da4+ ! "
     "C8c6 7.d5 et le Cavalier c6, cloué sur le Roi, est attaqué par le pion, si bien que les "
     "Noirs perdent une pièce contre deux pions."},
    {"défense_ouest_indienne_accélérée",
     "La défense ouest-indienne accélérée (1.d4 Cf6 2.c4 b6) prépare tout de suite ...Fb7 : le Fou "
     "noir occupe la grande diagonale et surveille surtout la case e4, que les Noirs veulent "
     "interdire aux Blancs. Les Blancs répondent souvent par Cc3 puis Dc2 ou f3 pour appuyer "
     "malgré tout la poussée e4, alors que les Noirs complètent leur développement avec ...e6, "
     "...Fb4 ou ...Fe7 et ...O-O. Le piège typique montre la force du Fou b7 : 1.d4 Cf6 2.c4 b6 "
     "3.Cc3 Fb7 4.e4 ? Cxe4 ! 5.Cxe4 Fxe4 et les Noirs ont gagné un pion."},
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
     "pourtant le pion b7 : 3.Cf3 Cf6 4.e3 Ff5 5.Cc3 Ce4 ? 6.Db3 !, et les Noirs perdent ce pion."},
    {"défense_slavo_indienne",
     "La défense slavo-indienne (1.d4 Cf6 2.c4 c6) garde toutes les portes ouvertes : avec ...c6, "
     "les Noirs préparent ...d5 pour rejoindre une défense slave solide, ou ...d6 et ...e5 pour "
     "une structure de défense vieille-indienne. Les Blancs se développent avec Cc3 et Cf3 et "
     "cherchent à pousser e4, tandis que le pion c6 soutient la case d5 et ouvre à la Dame noire "
     "la diagonale d8-a5. Dans le gambit Kudischewitsch (...b5), il faut se méfier d’une prise "
     "trop gourmande : 1.d4 Cf6 2.c4 c6 3.Cf3 b5 4.cxb5 cxb5 5.e4 Cxe4 6.Fxb5 ? Da5+ ! et l’échec "
     "attaque aussi le Fou b5, ce qui fait gagner du matériel aux Noirs."},
    {"défense_tarrasch",
     "Dans la défense Tarrasch, 1.d4 d5 2.c4 e6 3.Cc3 c5, les Noirs acceptent un pion d5 isolé en "
     "échange d’un jeu de pièces très libre. Les Blancs placent souvent leur Fou en g2 pour "
     "presser ce pion et simplifier vers une finale où il sera faible ; les Noirs cherchent "
     "l’activité, avec les Cavaliers en c6 et f6, une Tour en e8 et la poussée ...d4 au bon "
     "moment. Le pion d5 paraît faible, mais il est souvent défendu par la tactique : 4.cxd5 exd5 "
     "5.Cf3 Cc6 6.g3 Cf6 7.Fg2 Fe7 8.O-O O-O 9.dxc5 Fxc5 10.Cxd5 ? Cxd5 11.Dxd5 Fxf2+ ! 12.Txf2 "
     "Dxd5, et la Dame blanche tombe."},
    {"défense_vieille_indienne",
     "La défense vieille-indienne (1.d4 Cf6 2.c4 d6) est un début solide et modeste : les Noirs "
     "préparent ...e5 et ...Cbd7, puis développent le Fou de cases noires en e7 plutôt qu’en "
     "fianchetto. Les Blancs gagnent de l’espace avec Cc3, e4 et Cf3, tandis que les Noirs "
     "tiennent le point e5 et attendent le bon moment pour libérer leur jeu par ...exd4 ou ...c6 "
     "et ...Dc7. Il ne faut pas pousser le pion e trop loin : 1.d4 Cf6 2.c4 d6 3.Cc3 e5 4.Cf3 e4 ? "
     "5.Cd2 ! et le pion e4, attaqué par les deux Cavaliers, devient une cible difficile à "
     "soutenir, ce qui donne l’avantage aux Blancs."},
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
     "Le gambit Benkö (1.d4 Cf6 2.c4 c5 3.d5 b5) offre un pion de l’aile dame pour obtenir des "
     "colonnes ouvertes et une pression durable sur les pions a2 et b2. Si les Blancs acceptent, "
     "les Noirs jouent ...a6, ...g6, ...Fg7 et ...d6, reprennent souvent en a6 avec le Fou et "
     "placent leurs Tours sur a8 et b8, alors que les Blancs gardent un pion de plus et l’espace "
     "au centre. Dans le système Zaïtsev, les Noirs doivent se méfier du coup de Dame en e2 : 1.d4 "
     "Cf6 2.c4 c5 3.d5 b5 4.cxb5 a6 5.Cc3 axb5 6.e4 b4 7.Cb5 Cxe4 ? 8.De2 ! attaque le Cavalier "
     "e4, et s’il recule, par exemple 8...Cf6 ??, alors 9.Cd6# est mat, car le pion e7 est cloué "
     "par la Dame."},
    {"gambit_benkö_accepté",
     "Dans le gambit Benkö accepté (1.d4 Cf6 2.c4 c5 3.d5 b5 4.cxb5 a6), les Noirs laissent un "
     "pion pour ouvrir les colonnes a et b à leurs Tours et placer leur Fou en g7 sur la grande "
     "diagonale. Le plan noir est simple et durable : ...Fxa6, ...d6, ...g6, ...Fg7, ...O-O puis "
     "pression sur a2 et b2 avec les Tours et la Dame, tandis que les Blancs doivent consolider "
     "leur pion de plus et se défendre longtemps à l’aile dame. Quand les Blancs rendent le pion "
     "par 5.b6, la contre-attaque au centre doit être calculée : 1.d4 Cf6 2.c4 c5 3.d5 b5 4.cxb5 "
     "a6 5.b6 Dxb6 6.Cc3 d6 7.e4 Cxe4 ?? 8.Cxe4 Db4+ 9.Cc3 et le Cavalier couvre l’échec, protégé "
     "par le pion b2 : les Noirs ont perdu une pièce."},
    {"gambit_benkö_refusé",
     "Dans le gambit Benkö refusé (1.d4 Cf6 2.c4 c5 3.d5 b5 sans 4.cxb5), les Blancs ne prennent "
     "pas le pion offert et préfèrent continuer leur développement avec 4.Cf3, 4.a4, 4.Cd2 ou "
     "4.Fg5. Les Noirs gardent alors leur pion b et visent souvent ...bxc4 ou ...b4 pour gagner de "
     "l’espace à l’aile dame, tandis que les Blancs s’appuient sur le pion d5 qui gêne les Noirs "
     "au centre. Après 4.Fg5, le Fou blanc peut vite devenir une cible : 1.d4 Cf6 2.c4 c5 3.d5 b5 "
     "4.Fg5 Ce4 5.Fh4 ? g5 ! 6.Fg3 Da5+ et les Noirs ont déjà l’initiative, car le Fou, chassé "
     "deux fois, a fait perdre du temps aux Blancs."},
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
     "pion de plus est l’erreur classique : 3.e3 b5 ? 4.a4 c6 5.axb5 cxb5 6.Df3 !, et la Dame "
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
     "Le gambit de Budapest (1.d4 Cf6 2.c4 e5) est un contre-gambit : les Noirs donnent le pion e5 "
     "pour ouvrir le jeu et développer vite leurs pièces, puis cherchent à le regagner avec "
     "...Cg4, ...Cc6 et ...De7. Les Blancs essaient de garder le pion avec Ff4 et Cf3, ou de jouer "
     "e4 pour occuper le centre, tandis que dans la défense Fajarowicz (3...Ce4) les Noirs "
     "laissent le pion pour jouer encore plus vite. Le piège le plus célèbre se termine par un mat "
     "étouffé : 1.d4 Cf6 2.c4 e5 3.dxe5 Cg4 4.Ff4 Fb4+ 5.Cd2 Cc6 6.Cf3 De7 7.a3 Cgxe5 8.axb4 ?? "
     "Cd3#."},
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
     "L’ouverture Amar (1.Ch3) est un début rare : le Cavalier sort au bord de l’échiquier, d’où "
     "il contrôle peu de cases, au lieu de venir en f3 vers le centre. Les Noirs prennent le "
     "centre par ...d5 et ...e5 et gardent à l’œil le Cavalier h3, que le Fou c8 peut prendre dès "
     "que le pion d a avancé ; les Blancs jouent souvent g3 et Fg2 pour le protéger, parfois avec "
     "le gambit de Paris (f4), qui reste douteux. L’erreur à éviter est d’avancer ce Cavalier sans "
     "soutien : après 1.Ch3 e5 2.Cg5 ?? Dxg5, la Dame noire, libérée par ...e5, le prend "
     "gratuitement. Comme toujours avec un Cavalier au bord, il faut le ramener vers le centre "
     "plutôt que de l’aventurer seul."},
    {"ouverture_anderssen",
     "L’ouverture Anderssen (1.a3) est un début rare et d’attente : le pion a3 ne développe rien, "
     "mais il contrôle la case b4 et prépare la poussée b4, parfois suivie de Fb2. Les Noirs "
     "occupent le centre par ...e5 et ...d5 et se développent normalement ; les Blancs jouent en "
     "quelque sorte une ouverture noire avec un temps de plus, mais un temps bien modeste. Le rôle "
     "du pion a3 se voit tout de suite : après 1.a3 e5 2.b4 Fxb4 ?? 3.axb4, le pion b4 était "
     "défendu et les Noirs ont perdu leur Fou pour un pion. Avant de prendre un pion offert, il "
     "faut toujours compter qui le défend."},
    {"ouverture_barnes",
     "L’ouverture Barnes (1.f3) est un début rare et mauvais : le pion f3 prépare e4, mais il ôte "
     "la meilleure case au Cavalier g1 et ouvre la diagonale e1-h4 devant le Roi blanc. Les Noirs "
     "n’ont qu’à occuper le centre par ...e5 et ...d5 et à développer leurs pièces, tandis que les "
     "Blancs doivent passer du temps à réparer les dégâts. Le danger est immédiat : après 1.f3 e5 "
     "2.g4 ?? Dh4#, la Dame noire donne mat sur la diagonale ouverte, c’est le mat le plus rapide "
     "du jeu. Si les Blancs jouent 1.f3, qu’ils continuent par e4 et le développement, jamais par "
     "g4."},
    {"ouverture_basque",
     "L’ouverture basque (1.d4 Cf6 2.b3) est un début rare : les Blancs préparent Fb2 pour viser "
     "la grande diagonale a1-h8 et la case e5, mais ce fianchetto précoce est lent et laisse les "
     "Noirs libres d’occuper le centre. Les Noirs répondent simplement avec ...d5, ...c5 ou ...e6, "
     "et les Blancs poursuivent souvent avec Fb2, e3, Cf3 et Fd3, un schéma calme proche du "
     "système Colle-Zukertort. Le contre ...e5 ne fonctionne pas ici : 1.d4 Cf6 2.b3 e5 ? 3.dxe5 "
     "Ce4 4.Fb2 ! et le Fou b2 protège le pion e5, si bien que les Blancs gardent leur pion de "
     "plus."},
    {"ouverture_bird",
     "L’ouverture Bird (1.f4) vise la case e5 : les Blancs la contrôlent avec le pion f4, "
     "développent souvent le Cavalier en f3 et le Fou en b2, et montent parfois une attaque à "
     "l’aile roi, comme une défense hollandaise avec les couleurs inversées. En échange, la "
     "poussée f4 ouvre la diagonale e1-h4 devant le Roi blanc, et les Noirs peuvent répondre par "
     "...d5 et un développement calme, ou par le gambit From (1...e5), beaucoup plus tranchant. Le "
     "piège le plus connu de ce gambit : après 1.f4 e5 2.fxe5 d6 3.exd6 Fxd6 4.Cc3 ?? Dh4+ 5.g3 "
     "Dxg3+ 6.hxg3 Fxg3#, les Blancs sont mat. Le coup 4.Cf3, qui contrôle la case h4, écarte ce "
     "danger."},
    {"ouverture_canard",
     "L’ouverture Canard (1.d4 Cf6 2.f4) est un début rare et douteux : le pion f4 contrôle la "
     "case e5, mais il ne développe aucune pièce et affaiblit la case e3 ainsi que la diagonale "
     "e1-h4 devant le Roi blanc. Les Blancs visent en général une structure de type Stonewall avec "
     "e3, Cf3 et Fd3, tandis que les Noirs se développent simplement avec ...d5, ...Ff5 ou ...g6 "
     "et obtiennent un jeu confortable. Le contre trop pressé ne marche pourtant pas : 1.d4 Cf6 "
     "2.f4 e5 ? 3.fxe5 ! Cg4 4.e4 ! et le pion e5, protégé par le pion d4, tient bon, si bien que "
     "les Noirs n’ont pas assez de compensation pour le pion donné."},
    {"ouverture_clemenz",
     "L’ouverture Clemenz (1.h3) est un début rare et passif : le pion h3 enlève la case g4 aux "
     "pièces noires, mais il ne développe rien et ne dispute pas le centre. Les Noirs en profitent "
     "pour occuper le centre par ...e5 et ...d5 et développer tranquillement leurs pièces ; les "
     "Blancs peuvent ensuite pousser e4 ou d4, mais avec un coup de retard. L’erreur typique vient "
     "quand la colonne h s’ouvre : après 1.h3 h5 2.g4 ? hxg4 3.hxg4 ?? Txh1, la Tour noire prend "
     "la Tour h1, que rien ne défend. Avant d’ouvrir une colonne, il faut toujours vérifier à "
     "quelle Tour elle profite."},
    {"ouverture_de_saragosse",
     "L’ouverture de Saragosse (1.c3) est un début rare mais sain : le pion c3 prépare la poussée "
     "d4 et ouvre à la Dame la diagonale d1-a4, sans occuper tout de suite le centre. Les Noirs "
     "prennent simplement leur part du centre par ...d5 ou ...e5, et la partie prend souvent "
     "l’allure d’un début du pion dame où les Blancs ont choisi une formation prudente. La "
     "diagonale ouverte permet à la Dame blanche de venir en b3 contre le pion b7 : après 1.c3 d5 "
     "2.Db3 Ff5 ? 3.Dxb7, le Fou c8 a quitté la défense de b7, les Blancs gagnent un pion et "
     "attaquent la Tour a8. Avant de sortir le Fou c8, les Noirs doivent donc vérifier qui "
     "défendra le pion b7."},
    {"ouverture_de_valence",
     "L’ouverture de Valence (1.d3 e5 2.Cd2) est un système rare et modeste : les Blancs préparent "
     "la poussée e4 avec un Cavalier d2 qui la soutiendra, sans occuper tout de suite le centre. "
     "Les Noirs, déjà installés en e5, ont le champ libre pour ajouter ...d5 et se développer "
     "vite, d’autant que le Cavalier d2 bouche un moment le Fou c1. Le pion f2, défendu par le "
     "seul Roi, peut inspirer un sacrifice hâtif : après 1.d3 e5 2.Cd2 Fc5 3.Cgf3 Fxf2+ ? 4.Rxf2, "
     "les Noirs ont donné un Fou pour un pion, et le Roi blanc a seulement perdu le droit de "
     "roquer. Un sacrifice sur f2 ne vaut que si d’autres pièces peuvent suivre l’attaque."},
    {"ouverture_durkin",
     "L’ouverture Durkin (1.Ca3) est un début rare et peu recommandable : le Cavalier sort au "
     "bord, d’où il ne regarde vers l’avant que les cases b5 et c4, et il ne contrôle aucune case "
     "du centre. Les Noirs s’installent au centre par ...e5 et ...d5 ; s’ils prennent le Cavalier "
     "par ...Fxa3, les Blancs reprennent bxa3, avec des pions a doublés mais une colonne b "
     "semi-ouverte pour la Tour. L’erreur typique est de partir seul à l’attaque : après 1.Ca3 e5 "
     "2.Cb5 d5 3.Cxc7+ ?? Dxc7, le pion c7 était défendu par la Dame et les Blancs ont donné un "
     "Cavalier pour un pion. Le Cavalier a3 doit plutôt rejoindre le centre, par exemple par c4."},
    {"ouverture_grob",
     "L’ouverture Grob (1.g4) est un début rare et risqué : les Blancs veulent jouer Fg2 pour "
     "viser le pion b7 et le centre sur la grande diagonale, mais le pion g4 est exposé et l’aile "
     "roi blanche est affaiblie. Les Noirs répondent le plus souvent par ...d5, qui barre la "
     "grande diagonale et ouvre la route au Fou c8 vers g4 ; après 1.g4 d5 2.Fg2 Fxg4, les Blancs "
     "ont donné un pion et cherchent une compensation avec c4 et Db3. Le plus grand danger est le "
     "mat le plus rapide du jeu : après 1.g4 e5 2.f3 ?? Dh4#, la diagonale e1-h4 est ouverte et le "
     "Roi blanc ne peut ni fuir ni s’abriter. Avec la Grob, le pion f doit donc rester en place "
     "tant que la Dame noire peut venir en h4."},
    {"ouverture_hongroise",
     "L’ouverture hongroise (1.g3) est un début souple : les Blancs préparent le fianchetto Fg2, "
     "d’où le Fou pèse sur la grande diagonale et sur le centre, et ils choisiront plus tard entre "
     "c4, d4 ou e4. Les Noirs peuvent occuper le centre par ...d5 et ...e5 ou répondre par un "
     "fianchetto symétrique ; souvent, la partie ressemble à une partie anglaise ou à une défense "
     "indienne avec les couleurs inversées. Les pions centraux blancs gardent pourtant du mordant "
     ": après 1.g3 d5 2.Fg2 Cf6 3.c4 Ff5 4.cxd5 Cxd5 ? 5.e4 !, le pion e4 attaque à la fois le "
     "Cavalier d5 et le Fou f5, et les Noirs perdent une pièce. Une pièce sortie au centre doit "
     "toujours se méfier d’une fourchette de pion."},
    {"ouverture_kádas",
     "L’ouverture Kádas (1.h4) est un début rare et douteux : le pion h4 gagne de l’espace à "
     "l’aile roi et contrôle la case g5, mais il ne participe pas à la lutte pour le centre et "
     "affaiblit l’aile où le Roi blanc roque d’habitude. Les Noirs répondent simplement en "
     "occupant le centre par ...d5 et ...e5, puis en développant leurs pièces. L’erreur typique "
     "est de vouloir sortir la Tour trop tôt : après 1.h4 d5 2.Th3 ? Fxh3 !, le Fou c8, libéré par "
     "...d5, prend la Tour et les Noirs gagnent la qualité. Une poussée de pion au bord ne "
     "remplace jamais le développement des Cavaliers et des Fous."},
    {"ouverture_mieses",
     "L’ouverture Mieses (1.d3) est un début rare et prudent : le pion d3 ouvre la diagonale du "
     "Fou c1 et contrôle la case e4, sans occuper le centre. Les Noirs prennent l’espace central "
     "par ...e5 et ...d5 ; les Blancs poussent souvent e4 plus tard, ou montent un fianchetto g3 "
     "et Fg2, et obtiennent une position solide mais passive. Le pion d3 veille pourtant sur e4 : "
     "après 1.d3 e5 2.Cf3 e4 ? 3.dxe4, le pion noir qui chassait le Cavalier n’était pas défendu "
     "et les Blancs gagnent un pion. Quand les Noirs poussent un pion pour chasser une pièce, ils "
     "doivent d’abord compter ses défenseurs."},
    {"ouverture_polonaise",
     "L’ouverture polonaise (1.b4), dite aussi Sokolski, est un début peu courant : le pion b4 "
     "gagne de l’espace à l’aile dame et prépare Fb2, d’où le Fou vise la grande diagonale, vers "
     "e5 et, au-delà, vers g7. Les Noirs prennent le centre par ...e5 ou ...d5 ; si le pion b4 est "
     "pris, les Blancs comptent sur le jeu actif de leur Fou b2 contre le centre et l’aile roi "
     "noirs. Le Fou b2 est redoutable sur cette diagonale : après 1.b4 e5 2.Fb2 Fxb4 3.Fxe5 Cc6 ? "
     "4.Fxg7, le Fou prend le pion g7 et attaque la Tour h8, que les Noirs ne peuvent plus sauver. "
     "Quand un Fou ennemi vise la grande diagonale, les Noirs doivent la barrer, par exemple avec "
     "3...Cf6."},
    {"ouverture_rubinstein",
     "L’ouverture Rubinstein est un système Colle enrichi du fianchetto b3 et Fb2 : les Blancs "
     "jouent d4, Cf3, e3, Fd3, b3, Fb2 et roquent, puis installent souvent un Cavalier en e5 "
     "soutenu par f4. Le Fou b2 reste derrière le pion d4, mais il s’active dès que le centre "
     "s’ouvre. Les Noirs jouent ...c5, ...Cc6 et ...Fd6 et cherchent à échanger ce Cavalier e5. "
     "Attention à la manière : 1.d4 Cf6 2.Cf3 e6 3.e3 c5 4.Fd3 d5 5.b3 Cc6 6.O-O Fd6 7.Fb2 O-O "
     "8.Ce5 cxd4 9.exd4 Cxe5 ? 10.dxe5, et le pion attaque à la fois le Fou d6 et le Cavalier f6."},
    {"ouverture_van_geet",
     "L’ouverture Van Geet (1.Cc3) est un début peu courant mais tout à fait jouable : le Cavalier "
     "se développe aussitôt et contrôle les cases centrales d5 et e4, en gardant le choix entre e4 "
     "et d4 pour la suite. Les Noirs prennent le centre par ...d5 ou ...e5, et la partie rejoint "
     "souvent une ouverture du pion roi ou du pion dame avec le Cavalier déjà en c3. Ce Cavalier "
     "surveille la case e4 : après 1.Cc3 e5 2.Cf3 e4 ? 3.Cxe4, le pion noir qui chassait le "
     "Cavalier f3 n’était pas défendu et les Blancs gagnent un pion. Avant de chasser une pièce "
     "avec un pion, il faut vérifier que ce pion ne sera pas simplement pris."},
    {"ouverture_van_t_kruijs",
     "L’ouverture Van’t Kruijs (1.e3) est un début rare mais jouable : le pion e3 ouvre la "
     "diagonale du Fou f1 et celle de la Dame vers h5, et il prépare d4 sans occuper tout de suite "
     "le centre. Les Noirs prennent l’espace central par ...e5 et ...d5, et les Blancs peuvent "
     "viser une défense française inversée (e3 puis d4), avec un temps de plus. Le pion f7, "
     "défendu par le seul Roi, reste la cible des débutants : après 1.e3 e5 2.Fc4 Cc6 3.Dh5 Cf6 ?? "
     "4.Dxf7#, c’est le mat du berger ; 3...g6 ou 3...De7 suffisait à parer la menace. Contre la "
     "Dame sortie tôt, les Noirs doivent d’abord se demander ce qu’elle menace."},
    {"ouverture_ware",
     "L’ouverture Ware (1.a4) est un début rare et peu ambitieux : le pion a4 gagne un peu "
     "d’espace à l’aile dame, mais il ne fait rien pour le centre ni pour le développement. Les "
     "Noirs n’ont qu’à occuper le centre avec ...e5 et ...d5 et à sortir leurs pièces, tandis que "
     "les Blancs sont tentés d’amener leur Tour au jeu par la case a3. C’est l’erreur classique : "
     "après 1.a4 e5 2.Ta3 ? Fxa3 !, le Fou f8, libéré par ...e5, prend la Tour et les Blancs "
     "perdent la qualité. Mieux vaut développer d’abord les Cavaliers et les Fous avant de songer "
     "aux Tours."},
    {"ouverture_zukertort",
     "L’ouverture Zukertort (1.Cf3) est un début souple et solide : le Cavalier se développe vers "
     "le centre, contrôle les cases d4 et e5 et laisse aux Blancs le choix entre d4, c4, e4 ou un "
     "fianchetto. Les Noirs répondent souvent par ...d5 ou ...Cf6, et la partie rejoint "
     "fréquemment un début du pion dame, une partie anglaise ou le début Réti. Elle cache aussi "
     "des pièges, comme dans le gambit Tennison : après 1.Cf3 d5 2.e4 dxe4 3.Cg5 Cf6 4.d3 exd3 "
     "5.Fxd3 h6 ? 6.Cxf7 ! Rxf7 7.Fg6+ ! Rxg6 8.Dxd8, la Dame blanche prend la Dame noire, restée "
     "sans défense sur la colonne d. Quand une pièce se déplace avec échec, il faut toujours "
     "regarder quelle ligne elle ouvre derrière elle."},
    {"partie_anglaise",
     "La partie anglaise (1.c4) contrôle la case d5 avec un pion de côté : les Blancs se "
     "développent souvent par Cc3, g3 et Fg2, et contre 1...e5 ils jouent une sorte de sicilienne "
     "avec les couleurs inversées et un temps de plus. Les Noirs répondent le plus souvent par "
     "1...e5, 1...Cf6 ou 1...c5, et prennent du terrain au centre pendant que les Blancs cherchent "
     "plutôt le jeu à l’aile dame. Un pion noir trop avancé devient vite une cible : après 1.c4 e5 "
     "2.Cc3 Cf6 3.Cf3 e4 4.Cg5 h6 ? 5.Cgxe4 Cxe4 6.Cxe4, le pion e4, attaqué deux fois et défendu "
     "une seule fois, est tombé, et les Blancs ont un pion de plus. Avant de chasser une pièce, il "
     "faut vérifier que le pion avancé reste bien défendu."},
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
     "1.d4 Cf6 2.Cf3 d5 3.Ff4 c5 4.e3 Db6 5.Cc3 Dxb2 ? 6.Cb5 !, et les Blancs menacent à la fois "
     "Cc7+ et Tb1, qui piégerait la Dame."},
    {"système_de_marienbad",
     "Le système de Marienbad (1.d4 Cf6 2.Cf3 b6 3.g3 Fb7 4.Fg2 c5) est une réponse souple au "
     "fianchetto blanc : le Fou b7 s’oppose au Fou g2 sur la grande diagonale, où il pèse sur le "
     "Cavalier f3 et la case e4, et le coup ...c5 attaque tout de suite le pion d4. Les Blancs "
     "choisissent entre le roque et 5.c4, qui mène à un jeu ouvert après ...cxd4, tandis que les "
     "Noirs complètent leur développement avec ...e6, ...Fe7 et ...O-O. Dans la variante Berg, la "
     "Dame blanche qui reprend en d4 peut être chassée avec gain de temps : 1.d4 Cf6 2.Cf3 b6 3.g3 "
     "Fb7 4.Fg2 c5 5.c4 cxd4 6.Dxd4 Cc6 7.Df4 Cb4 8.O-O ? Cc2 ! et le Cavalier attaque la Tour a1, "
     "si bien que les Noirs gagnent la qualité."},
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
     "un pion, car si le Fou d3 coupe la Dame de la case d4, le Cavalier f3 la protège toujours."},
}};

constexpr bool sorted_and_unique() {
    for (size_t i = 1; i < DESCRIPTIONS.size(); ++i)
        if (!(DESCRIPTIONS[i - 1].folder < DESCRIPTIONS[i].folder)) return false;
    return true;
}
static_assert(sorted_and_unique(), "DESCRIPTIONS must be sorted by folder, each folder once");

}  // namespace

std::span<const FamilyDescription> descriptions_others() {
    return DESCRIPTIONS;
}

}  // namespace openings
