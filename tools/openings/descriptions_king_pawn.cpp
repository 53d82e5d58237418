/*
 * Holds the king-pawn family descriptions as a table built at compile time and lends it out as a
 * read-only span. The data flows one way: string literals fill a constexpr array, a static_assert
 * checks its order during compilation, and the accessor at the end exposes the array to
 * description_of, which compares folders one by one and stops at the first match. Nothing is
 * allocated, initialised at run time or modified, so there is no set-up call to make first. The
 * array sits in an unnamed namespace, so other files reach it through that accessor.
 */
#include <array>

#include "openings/descriptions.hpp"
#include "openings/sorted_table.hpp"

namespace openings {
namespace {

// Sorted by folder (byte order).
constexpr std::array<FamilyDescription, 48> DESCRIPTIONS = {{
    {"attaque_bongcloud",
     "L’attaque Bongcloud, où le Roi blanc avance en e2 dès le deuxième coup, est une ouverture de "
     "plaisanterie, connue surtout grâce aux parties rapides en ligne. Elle viole tous les "
     "principes : le Roi bloque sa Dame et son Fou f1, renonce au roque et s’expose au centre, "
     "sans rien gagner en échange. Les Noirs n’ont qu’à se développer normalement et ouvrir le jeu "
     "par d5. Le Roi en e2 reste une cible : après 1.e4 e5 2.Re2 Cf6 3.d3 d5 4.exd5 Fg4+, les "
     "Blancs doivent interposer une pièce ou un pion en f3, car 5.Re1 ?? perd la Dame sur "
     "5...Fxd1."},
    {"défense_alekhine",
     "La défense Alekhine provoque les pions blancs : le Cavalier f6 attaque le pion e4 et invite "
     "les Blancs à le chasser par e5 puis par c4, et à bâtir un grand centre avec d4. Les Blancs "
     "gagnent beaucoup d’espace au centre, mais ces pions avancés deviennent des cibles ; les "
     "Noirs les attaquent par d6, Fg4 et Cc6 pour les faire céder. Les Blancs peuvent choisir "
     "l’attaque des quatre pions, très ambitieuse, ou la variante moderne avec Cf3, plus sûre. Le "
     "Fou blanc peut se faire enfermer : après 1.e4 Cf6 2.e5 Cd5 3.Fc4 Cb6 4.Fb3 c5 5.Cf3 ?, la "
     "poussée 5...c4 ! coupe toute retraite au Fou b3, et les Blancs perdent une pièce contre un "
     "pion."},
    {"défense_barnes",
     "La défense Barnes, qui pousse le pion f6 dès le premier coup, est très douteuse : elle "
     "enlève la meilleure case du Cavalier g8 et ouvre la diagonale e8-h5 vers le Roi noir. Les "
     "Blancs prennent simplement le centre avec d4 et se développent vite ; les Noirs, eux, "
     "doivent se contenter de e6 ou de d5, avec un Roi qui restera fragile. L’erreur à ne jamais "
     "commettre est d’ouvrir aussi l’autre côté : après 1.e4 f6 2.d4 g5 ??, les Blancs font déjà "
     "mat par 3.Dh5#."},
    {"défense_borg",
     "La défense Borg, avec le pion g5 dès le premier coup, est une ouverture de fantaisie : elle "
     "affaiblit l’aile roi et ne développe aucune pièce. Les Noirs comptent sur le fianchetto Fg7 "
     "pour presser le pion d4, parfois en offrant leur pion g5 au Fou c1 ; les Blancs prennent le "
     "centre avec d4 et Cc3 et gardent un net avantage. Il ne faut pas prendre n’importe quoi : "
     "après 1.e4 g5 2.d4 e5, le pion g5 est défendu par la Dame, et la prise 3.Fxg5 ?? perd le Fou "
     "sur 3...Dxg5."},
    {"défense_caro_kann",
     "La défense Caro-Kann prépare d5 par c6 : comme dans la française, les Noirs contestent le "
     "centre, mais leur Fou c8 peut sortir avant que le pion e ne bouge, par exemple en f5. Dans "
     "la ligne principale, les Noirs prennent en e4, les Blancs reprennent avec le Cavalier et "
     "chassent ensuite le Fou noir ; les Noirs obtiennent une position très solide, avec des pions "
     "en c6 et e6, contre un peu moins d’espace. Les Blancs cherchent à exploiter cet espace, "
     "parfois avec le grand roque, et les Noirs visent la rupture c5 ou une finale sûre. Le piège "
     "le plus connu se joue dès le cinquième coup : après 1.e4 c6 2.d4 d5 3.Cc3 dxe4 4.Cxe4 Cd7 "
     "5.De2 Cgf6 ??, les Blancs font mat par 6.Cd6#, car le pion e7 est cloué par la Dame e2 et le "
     "Roi est étouffé par ses propres pièces."},
    {"défense_carr",
     "La défense Carr, avec le pion h6 dès le premier coup, est une ouverture d’attente très rare "
     ": elle ne développe rien et ne lutte pas pour le centre. Les Blancs en profitent pour "
     "prendre le centre avec d4 et se développer librement ; les Noirs peuvent ensuite revenir à "
     "des structures connues, avec e6 et d5 ou avec d6 et g6. Le pion h6 affaiblit la case g6, ce "
     "qui rend dangereux tout coup du pion f : après 1.e4 h6 2.d4 f6 ??, l’échec 3.Dh5+ g6 est "
     "suivi de 4.Dxg6#, car le pion g6 n’est plus défendu par le pion h7."},
    {"défense_du_lion",
     "La défense du Lion est une façon moderne de jouer la Philidor : les Noirs sortent d’abord "
     "Cf6 et Cbd7, puis poussent e5, ce qui évite certaines simplifications et garde un centre "
     "solide. La structure typique, avec des pions en d6 et e5 et un Fou en e7, est compacte ; les "
     "Noirs préparent ensuite c6, le petit roque et parfois une expansion à l’aile dame. Les "
     "Blancs peuvent jouer simplement, avec Cf3, Fc4 et le roque, ou attaquer tout de suite par f4 "
     "ou par g4 (l’attaque à la baïonnette). Le point f7 reste sensible : après 1.e4 d6 2.d4 Cf6 "
     "3.Cc3 Cbd7 4.Cf3 e5 5.Fc4 c6 ?, la suite 6.dxe5 ! Cxe5 7.Cxe5 dxe5 8.Fxf7+ ! gagne un pion, "
     "car 8...Rxf7 ?? perd la Dame sur 9.Dxd8."},
    {"défense_du_rat",
     "La défense du Rat regroupe les débuts où les Noirs jouent d6 très tôt, sans suite précise, "
     "pour garder une grande souplesse : ils peuvent ensuite choisir entre un fianchetto g6, un "
     "centre avec e5 et des poussées comme f5. Le même système se joue contre le pion de la Dame, "
     "par exemple avec d6 et e5 contre c4. Les Blancs prennent le centre avec d4, parfois renforcé "
     "par f4 ou c4, et se développent sans se presser. Ces coups de pion ouvrent parfois le Roi "
     "noir : après 1.e4 d6 2.d4 f5 3.exf5, il faut reprendre aussitôt avec le Fou, car après "
     "3...e5 ?, l’échec 4.Dh5+ ! chasse le Roi, et 4...g6 ?? perd sur 5.fxg6."},
    {"défense_française",
     "La défense française commence par le modeste e6, qui prépare d5 : les Noirs attaquent le "
     "pion e4 et acceptent en échange un Fou c8 souvent enfermé derrière leurs pions. Les Blancs "
     "peuvent soutenir e4 par Cc3 (variantes classique et Winawer) ou par Cd2 (variante Tarrasch), "
     "ou avancer le pion en e5 (variante d’avance) ; l’échange en d5 donne un jeu plus calme. Dans "
     "les positions bloquées, les Blancs attaquent à l’aile roi, derrière leur pion e5, tandis que "
     "les Noirs minent la chaîne de pions par c5 et f6. Le piège à connaître, dans la variante "
     "d’avance : après 1.e4 e6 2.d4 d5 3.e5 c5 4.c3 Cc6 5.Cf3 Db6 6.Fd3 cxd4 7.cxd4 Cxd4 ? 8.Cxd4 "
     "Dxd4 ??, l’échec 9.Fb5+ ! découvre l’attaque de la Dame d1 sur la Dame noire, qui est "
     "perdue."},
    {"défense_goldsmith",
     "La défense Goldsmith, avec le pion h5 dès le premier coup, fait partie des ouvertures de "
     "fantaisie : elle ne développe aucune pièce, ne conteste pas le centre et affaiblit l’aile "
     "roi. Les Blancs prennent simplement le centre avec d4 et se développent ; les Noirs peuvent "
     "ensuite jouer Cf6, d6 ou c6 pour revenir à une position plus normale. L’idée de sortir la "
     "Tour par h6 est à proscrire : après 1.e4 h5 2.d4 Th6 ??, le Fou c1, libéré par la poussée "
     "d4, prend la Tour par 3.Fxh6."},
    {"défense_gunderam",
     "La défense Gunderam protège le pion e5 avec la Dame, placée en e7 : c’est rare et "
     "discutable, car la Dame enferme le Fou f8 et devient une cible pour les pièces blanches. Les "
     "Noirs espèrent parfois pousser f5 pour un gambit, mais les Blancs se développent simplement, "
     "avec Fc4, Cc3 et d4, et prennent l’avantage. Le Cavalier blanc trouve vite la case d5 : "
     "après 1.e4 e5 2.Cf3 De7 3.Cc3 a6 ?, le saut 4.Cd5 ! attaque la Dame et le pion c7, et après "
     "4...Dd8 5.Cxe5, les Blancs ont gagné un pion."},
    {"défense_hippopotame",
     "La défense hippopotame, commencée ici par le Cavalier en h6, est un début rare : les Noirs "
     "renoncent au centre et préparent une formation compacte derrière leurs pions, avec g6 et "
     "Fg7, puis d6 et e6, ou f6 suivi de Cf7. Le Cavalier posé au bord de l’échiquier contrôle peu "
     "de cases, et les Blancs, maîtres du centre après d4 et souvent c4, gardent un avantage "
     "confortable. Le Cavalier h6 n’est défendu que par le pion g7 : après 1.e4 Ch6 2.d4 f5 ??, la "
     "prise 3.Fxh6 ! gagne une pièce, car 3...gxh6 ?? permet 4.Dh5#."},
    {"défense_moderne",
     "La défense moderne commence par g6 et le fianchetto du Fou en g7, sans sortir tout de suite "
     "le Cavalier en f6 : les Noirs laissent les Blancs bâtir un grand centre pour mieux "
     "l’attaquer ensuite. Selon la réponse blanche, les Noirs choisissent leur structure, avec d6 "
     "et c6, avec a6 et b5 à l’aile dame, ou avec la rupture c5 ; les Blancs, eux, prennent "
     "l’espace avec d4, Cc3 et parfois f4 ou c4. Cette souplesse a un prix, car le Roi noir reste "
     "longtemps au centre et la case f7 est peu défendue. Un piège simple : après 1.e4 g6 2.Fc4 "
     "Fg7 3.Df3, la Dame et le Fou visent f7, et le naturel 3...Cc6 ?? permet 4.Dxf7# ; le bon "
     "coup était e6, qui coupe la diagonale du Fou c4."},
    {"défense_nimzowitsch",
     "La défense Nimzowitsch répond par Cc6 : le Cavalier contrôle tout de suite la case d4 et "
     "laisse aux Noirs le choix entre d5, e5 et un jeu d’attente. Les Blancs peuvent occuper le "
     "centre avec d4, parfois en poussant ensuite d5 pour chasser le Cavalier, ou jouer plus "
     "calmement par Cf3. Les Noirs cherchent à faire pression sur d4 et sur e5, souvent avec le "
     "Fou c8 sorti en g4 ou en f5. Ce Fou en g4 donne lieu à un piège : après 1.e4 Cc6 2.Cf3 d6 "
     "3.d4 Fg4 4.d5 Ce5 5.Cxe5 ! Fxd1 6.Fb5+ c6 7.dxc6 Dc7 ??, les Blancs font mat par 8.cxb7+ Rd8 "
     "9.Cxf7#."},
    {"défense_owen",
     "La défense Owen prépare le fianchetto du Fou de la Dame par b6 et Fb7, qui vise aussitôt le "
     "pion e4. C’est une défense rare : elle laisse les Blancs prendre un grand centre avec d4 et "
     "se développer librement, avec Fd3, Cf3 et le roque. Les Noirs jouent ensuite e6, c5 ou f5 "
     "pour attaquer ce centre. Ce dernier coup est risqué : après 1.e4 b6 2.d4 Fb7 3.Fd3 f5 ? "
     "4.exf5 Fxg2, l’échec 5.Dh5+ g6 6.fxg6 ouvre le Roi noir, et si 6...Cf6 ??, les Blancs font "
     "mat par 7.gxh7+ Cxh5 8.Fg6#."},
    {"défense_petrov",
     "Avec la défense Petrov, les Noirs ne défendent pas leur pion e5 : ils développent leur "
     "Cavalier en f6 et contre-attaquent aussitôt le pion e4. Dans la ligne principale, les Blancs "
     "prennent en e5, les Noirs chassent ce Cavalier par d6 puis reprennent le pion e4 ; la "
     "structure devient symétrique, souvent avec des pions en d4 et d5. Les Blancs essaient de "
     "tirer parti de leur léger temps d’avance et du Cavalier noir avancé en e4, tandis que les "
     "Noirs visent un jeu solide et une égalité tranquille. Copier les Blancs trop vite est "
     "dangereux : après 1.e4 e5 2.Cf3 Cf6 3.Cxe5 Cxe4, le coup 4.De2 ! attaque le Cavalier, et "
     "4...Cf6 ?? perd la Dame sur 5.Cc6+, un échec à la découverte ; le plus sûr est de chasser "
     "d’abord le Cavalier e5 par d6."},
    {"défense_philidor",
     "La défense Philidor protège le pion e5 par d6 : c’est solide mais un peu passif, car le Fou "
     "f8 n’a plus que la case e7. Les Noirs visent une position compacte, avec des pions en d6 et "
     "e5, puis un contre-jeu tardif par c6 ou par f5 ; les Blancs, plus libres, occupent le centre "
     "avec d4 et se développent rapidement. Un piège célèbre, le mat de Légal, naît dans ce début "
     ": après 1.e4 e5 2.Cf3 d6 3.Fc4 Fg4 4.Cc3 g6 ?, le sacrifice 5.Cxe5 ! gagne au moins un pion, "
     "et si 5...Fxd1 ??, les Blancs font mat par 6.Fxf7+ Re7 7.Cd5#."},
    {"défense_pirc",
     "La défense Pirc laisse les Blancs occuper le centre avec les pions e4 et d4, puis l’attaque "
     "de loin : les Noirs jouent d6, Cf6 et g6, placent leur Fou en fianchetto en g7 et roquent "
     "vite. Leur contre-jeu vient ensuite des ruptures c5 ou e5, qui frappent le centre blanc. Les "
     "Blancs ont le choix entre un jeu calme avec Cf3 et Fe2, l’attaque autrichienne avec f4, très "
     "ambitieuse, et le plan Fe3, Dd2 et Fh6, qui échange le Fou g7 avant d’attaquer le Roi. Un "
     "réflexe à vérifier : après 1.e4 d6 2.d4 Cf6 3.Cc3 g6 4.f4 Fg7 5.Cf3 O-O 6.Fd3, le coup de "
     "fourchette 6...Cxe4 ?? ne fonctionne pas, car le Fou d3 défend e4 ; après 7.Fxe4 d5 8.Fd3, "
     "les Noirs ont simplement perdu une pièce contre un pion."},
    {"défense_ptérodactyle",
     "La défense ptérodactyle associe le fianchetto g6 et Fg7, la poussée c5 et la sortie de la "
     "Dame en a5 : les Noirs frappent la case d4 et clouent le Cavalier c3 dès qu’il sort. Ce "
     "système peu orthodoxe se joue contre le pion du Roi comme contre le pion de la Dame ; les "
     "Noirs échangent parfois leur Fou contre le Cavalier c3 pour abîmer les pions blancs. Les "
     "Blancs gardent le centre, souvent en poussant d5 ou en débloquant le clouage par Fd2, et "
     "profitent de leur avance de développement. Le pion d4 est une cible : après 1.e4 g6 2.d4 Fg7 "
     "3.c4 c5 4.Cc3 d6 5.Fe2 ? cxd4 !, le pion est perdu, car la reprise 6.Dxd4 ?? laisse "
     "6...Fxd4."},
    {"défense_saint_georges",
     "La défense Saint-Georges commence par a6, puis b5 et Fb7 : les Noirs développent leur Fou de "
     "la Dame en fianchetto contre le pion e4 et laissent le centre aux Blancs. Ce début rare a "
     "été rendu célèbre en 1980 par la victoire de Tony Miles contre le champion du monde Anatoli "
     "Karpov, mais il reste risqué, car il retarde le développement de l’aile roi. Les Blancs "
     "prennent le centre avec d4, développent Cf3 et Fd3 et peuvent attaquer le pion b5 par a4 ; "
     "les Noirs jouent ensuite e6, c5 et Cf6. Le pion e4 n’est pas aussi faible qu’il en a l’air : "
     "après 1.e4 a6 2.d4 b5 3.Cf3 Fb7 4.Fd3, la prise 4...Fxe4 ?? perd une pièce, car 5.Fxe4 d5 "
     "6.Fd3 laisse les Noirs avec un Fou de moins contre un pion."},
    {"défense_scandinave",
     "La défense scandinave attaque le pion e4 dès le premier coup par d5 : après l’échange, les "
     "Noirs reprennent le plus souvent avec la Dame, qui sort tôt mais simplifie le centre. Les "
     "Blancs gagnent un temps en attaquant la Dame par Cc3, puis se développent vite avec d4, Cf3 "
     "et Fc4 ; la Dame noire se replie en général en a5, en d6 ou en d8. Les Noirs obtiennent une "
     "structure saine, proche de celle de la Caro-Kann, avec des pions en c6 et e6 et un Fou c8 "
     "actif en f5 ou en g4. La Dame en a5 surveille aussi la case e5 : après 1.e4 d5 2.exd5 Dxd5 "
     "3.Cc3 Da5 4.Fc4 Cf6 5.Cf3 Fg4, le sacrifice 6.Fxf7+ ? Rxf7 7.Ce5+ échoue, car 7...Dxe5+ ! "
     "prend le Cavalier avec échec."},
    {"défense_sicilienne",
     "La défense sicilienne est la réponse la plus combative au pion du Roi : en jouant c5, les "
     "Noirs contrôlent la case d4 sans copier les Blancs et créent un déséquilibre dès le premier "
     "coup. Dans la sicilienne ouverte, les Blancs jouent Cf3 et d4 et échangent ce pion contre le "
     "pion c5 : ils obtiennent de l’espace et une avance de développement, tandis que les Noirs "
     "gardent deux pions centraux contre un et la colonne c semi-ouverte. Les Blancs attaquent "
     "souvent à l’aile roi, parfois après le grand roque, comme dans l’attaque anglaise contre la "
     "Najdorf, alors que les Noirs contre-attaquent à l’aile dame par a6 et b5. Un piège "
     "classique, celui de Magnus Smith : après 1.e4 c5 2.Cf3 Cc6 3.d4 cxd4 4.Cxd4 Cf6 5.Cc3 d6 "
     "6.Fc4 g6 7.Cxc6 bxc6 8.e5 dxe5 ??, le coup 9.Fxf7+ ! Rxf7 10.Dxd8 gagne la Dame."},
    {"défense_tchèque",
     "La défense tchèque est une cousine de la Pirc : au lieu du fianchetto g6, les Noirs jouent "
     "c6, qui prépare la sortie de la Dame en a5, la poussée b5 ou la rupture e5. La Dame en a5 "
     "cloue le Cavalier c3 et met le pion e4 sous pression ; les Noirs cherchent un jeu souple et "
     "solide, avec des pions en c6, d6 et souvent e5. Les Blancs prennent l’espace, par exemple "
     "avec f4, mais doivent veiller à bien protéger leur pion e4. Une erreur typique : après 1.e4 "
     "d6 2.d4 Cf6 3.Cc3 c6 4.f4 Da5, le coup 5.Fe3 ? perd le pion e4 sur 5...Cxe4 !, car le "
     "Cavalier c3 est cloué ; il fallait protéger e4 par Fd3."},
    {"défense_ware",
     "La défense Ware, qui pousse le pion a5 dès le premier coup, est rare et lente : elle ne "
     "lutte pas pour le centre et ne développe aucune pièce. L’idée des Noirs est parfois de "
     "sortir la Tour par a6, mais les Blancs prennent tranquillement le centre avec d4 et se "
     "développent. Cette sortie de Tour est précisément l’erreur à éviter : après 1.e4 a5 2.d4 Ta6 "
     "??, le Fou f1 prend la Tour par 3.Fxa6, la diagonale ayant été ouverte par le premier coup "
     "des Blancs."},
    {"gambit_danois",
     "Le gambit danois pousse l’idée de la partie du centre jusqu’au bout : au lieu de reprendre "
     "en d4, les Blancs offrent un pion en c3, puis souvent un second en b2, pour obtenir une "
     "grande avance de développement et deux Fous braqués sur f7 et g7. Les Blancs attaquent sans "
     "attendre, tandis que les Noirs doivent finir leur développement et rendre du matériel au bon "
     "moment, par exemple en poussant d5. Une faute typique : après 1.e4 e5 2.d4 exd4 3.c3 dxc3 "
     "4.Fc4 Fc5 ?, le coup 5.Fxf7+ ! Rxf7 6.Dh5+ g6 7.Dxc5 permet aux Blancs de récupérer leur "
     "pièce, et le Roi noir a perdu le droit de roquer."},
    {"gambit_danois_accepté",
     "En acceptant le gambit danois, les Noirs prennent un, voire deux pions, et les Blancs "
     "obtiennent en échange une avance de développement et deux Fous très actifs, en c4 et en b2. "
     "Les Blancs veulent roquer vite, amener la Dame et les Tours au centre et attaquer f7 et g7 ; "
     "les Noirs doivent se développer d’urgence et rendre du matériel au bon moment, comme dans la "
     "défense Schlechter, où la poussée d5 rend un pion pour libérer le jeu. Le danger est réel : "
     "après 1.e4 e5 2.d4 exd4 3.c3 dxc3 4.Fc4 cxb2 5.Fxb2 Fc5 ??, le Fou, parti de f8, ne défend "
     "plus g7, et 6.Fxg7 ! attaque la Tour h8."},
    {"gambit_danois_refusé",
     "En refusant le gambit danois par la contre-attaque d5, la défense Sörensen, les Noirs "
     "ouvrent le centre avant que les Blancs n’aient pu se développer. Après les échanges en d5, "
     "les Blancs gardent souvent un pion isolé en d4, que les Noirs attaquent avec la Dame, le "
     "Cavalier c6 et parfois le Fou g4, qui cloue le Cavalier f3. Les Blancs doivent se développer "
     "vite et protéger d4, par exemple avec Cf3 et Fe2, tandis que les Noirs cherchent à bloquer "
     "et à gagner ce pion. Attention aux coups naturels : après 1.e4 e5 2.d4 exd4 3.c3 d5 4.exd5 "
     "Dxd5 5.cxd4 Cc6, le coup 6.Fe2 ? perd un pion : le Fou quitte f1 et ne protège plus g2, que "
     "la Dame prend aussitôt par 6...Dxg2."},
    {"gambit_de_l_éléphant",
     "Le gambit de l’éléphant répond au Cavalier f3 par un coup de pion central, d5, qui ouvre "
     "aussitôt le jeu. Les Noirs espèrent une partie vive et des pièces actives, mais la théorie "
     "juge ce gambit douteux : en prenant en d5 ou en e5, les Blancs gardent l’avantage. Après la "
     "prise en e5, le Fou noir vient souvent en d6 et la Dame peut menacer le pion g2 ; les "
     "Blancs, eux, jouent d4 et placent leur Fou en c4, contre f7. Un exemple : après 1.e4 e5 "
     "2.Cf3 d5 3.Cxe5 Fd6 4.d4 dxe4 5.Fc4 Cc6 ??, la prise 6.Cxf7 ! attaque à la fois la Dame et "
     "la Tour h8."},
    {"gambit_du_roi",
     "Le gambit du Roi est le grand début romantique : les Blancs offrent le pion f4 pour "
     "détourner le pion e5, ouvrir la colonne f et bâtir un centre avec d4. Le prix à payer est un "
     "Roi blanc plus exposé, en particulier sur la diagonale e1-h4. Les Noirs peuvent accepter le "
     "pion et tenter de le garder par g5, le rendre pour se développer vite, ou refuser le gambit, "
     "par Fc5 ou par le contre-gambit d5. Un piège montre le danger de cette diagonale : après "
     "1.e4 e5 2.f4 Fc5 3.fxe5 ??, l’échec 3...Dh4+ ! gagne, car sur 4.g3 la Dame prend le pion e4 "
     "avec échec puis la Tour h1."},
    {"gambit_du_roi_accepté",
     "En acceptant le gambit du Roi, les Noirs prennent le pion f4 et doivent décider s’ils le "
     "gardent, souvent par g5, ou s’ils le rendent pour contre-attaquer au centre par d5 ou d6. "
     "Les Blancs jouent le plus souvent Cf3, qui empêche l’échec de la Dame en h4, puis visent le "
     "centre avec d4, le point f7 avec Fc4 et l’ouverture de la colonne f après le roque. Le jeu "
     "est tranchant : le pion f4 gêne le développement du Fou c1, mais les Noirs ont souvent du "
     "retard et un Roi menacé. Le Cavalier f3 doit rester à sa place : après 1.e4 e5 2.f4 exf4 "
     "3.Cf3 d5 4.Ce5 ?, l’échec 4...Dh4+ ! redevient possible, et après 5.g3 fxg3 l’attaque noire "
     "contre h2 et h1 est décisive."},
    {"gambit_du_roi_refusé",
     "Refuser le gambit du Roi évite les complications qui suivent la prise en f4. Les deux "
     "grandes façons de le faire sont le Fou en c5, qui empêche les Blancs de roquer vite en "
     "surveillant la case g1, et le contre-gambit Falkbeer, où les Noirs ripostent par d5 et "
     "installent un pion en e4. Les Blancs cherchent alors à reprendre l’initiative au centre, "
     "souvent par d3 contre le pion e4, tandis que les Noirs visent un développement rapide et le "
     "Roi blanc resté au centre. Ce pion e4 enlève la case f3 au Cavalier g1 : après 1.e4 e5 2.f4 "
     "d5 3.exd5 e4, le coup réflexe 4.Cf3 ?? perd une pièce sur 4...exf3."},
    {"gambit_duras",
     "Le gambit Duras répond au pion e4 par f5 : les Noirs offrent un pion pour ouvrir la colonne "
     "f, mais affaiblissent gravement leur Roi sur la diagonale e8-h5. Ce début est très douteux : "
     "après la prise en f5, les Blancs gardent le pion et menacent souvent l’échec de la Dame en "
     "h5. Les Noirs doivent donc se développer prudemment, avec Cf6, qui couvre la case h5. Un "
     "exemple de catastrophe : après 1.e4 f5 2.exf5 e5 ? 3.Dh5+ g6 ?? 4.fxg6 Cf6, la poussée 5.g7+ "
     "! découvre un échec de la Dame h5 ; après 5...Cxh5, le pion g7 prend la Tour h8 et devient "
     "une Dame."},
    {"gambit_irlandais",
     "Le gambit irlandais est une plaisanterie plus qu’une ouverture : les Blancs donnent leur "
     "Cavalier contre le pion e5 dès le troisième coup, en espérant se rattraper au centre avec "
     "d4. Les Noirs n’ont qu’à reprendre, puis à mettre leur Cavalier à l’abri pour garder une "
     "pièce de plus. La seule chose à ne pas faire est d’oublier la menace : après 1.e4 e5 2.Cf3 "
     "Cc6 3.Cxe5 Cxe5 4.d4, le Cavalier attaqué doit reculer, par exemple en g6 ; si les Noirs "
     "jouent 4...Cf6 ?, la prise 5.dxe5 rend aux Blancs leur pièce et un bon jeu."},
    {"gambit_letton",
     "Le gambit letton est une riposte très agressive : les Noirs répondent au Cavalier f3 par f5, "
     "comme un gambit du Roi joué avec les Noirs, donc avec un temps de moins. Ils espèrent ouvrir "
     "la colonne f et attaquer vite, mais leur Roi est affaibli sur la diagonale e8-h5, et la "
     "théorie juge ce gambit douteux. Le plus fort pour les Blancs est en général de prendre en "
     "e5, puis de placer le Cavalier en c4 et de jouer d4. Exemple de punition : après 1.e4 e5 "
     "2.Cf3 f5 3.Cxe5 Cc6 ?!, l’échec 4.Dh5+ g6 5.Cxg6 menace la Tour h8, et la prise 5...hxg6 ?? "
     "perd la Tour sur 6.Dxh8."},
    {"gambit_letton_accepté",
     "Quand les Blancs acceptent le gambit letton, ils ont deux chemins : prendre en f5 avec le "
     "pion, ou, plus souvent, prendre en e5 avec le Cavalier. Dans ce second cas, les Noirs jouent "
     "Df6, les Blancs répondent par d4 et Cc4, puis les Noirs reprennent en e4 : ce pion avancé "
     "gêne les Blancs, mais le développement et le Roi noirs restent fragiles. Après la prise en "
     "f5, les Noirs poussent e4 pour chasser le Cavalier, qui trouve refuge en e5 ou en d4. Le Roi "
     "noir souffre vite sur la diagonale e8-h5 : après 1.e4 e5 2.Cf3 f5 3.exf5 e4 4.Ce5 Cf6 5.Fe2 "
     "d6 ?, l’échec 6.Fh5+ ! Re7 7.Cf7 attaque à la fois la Dame et la Tour h8."},
    {"ouverture_de_dresde",
     "L’ouverture de Dresde est une suite rare où les Blancs poussent c4 au troisième coup pour "
     "contrôler la case d5. Le plan est logique mais lent : le pion e4 n’est plus soutenu par un "
     "Cavalier en c3 et la case d4 s’affaiblit, ce que les Noirs exploitent par Cf6, Fc5 et d6. La "
     "suite appelée le gobelin sacrifie même une pièce, et elle ne tient pas : après 1.e4 e5 2.Cf3 "
     "Cc6 3.c4 Cf6 4.Cxe5 ? Cxe5 5.d4, l’échec 5...Fb4+ ! gagne un temps avant que le Cavalier ne "
     "recule, et les Noirs gardent une pièce contre un pion."},
    {"ouverture_du_cavalier_du_roi",
     "Le Cavalier qui sort en f3, après l’avance des deux pions du Roi, est le coup le plus "
     "naturel du jeu : il se développe vers le centre, attaque le pion e5 et prépare le petit "
     "roque. Les Noirs doivent s’occuper de leur pion e5 : le défendre par Cc6, le plus courant, "
     "ou par d6, ou bien contre-attaquer par Cf6. Après Cc6, les Blancs ont le choix entre Fb5, "
     "Fc4, d4 et des suites plus calmes, comme la variante Konstantinopolsky avec g3. Une mauvaise "
     "défense coûte cher : après 1.e4 e5 2.Cf3 f6 ?, le sacrifice 3.Cxe5 ! est déjà très fort, et "
     "si 3...fxe5 ??, l’échec 4.Dh5+ g6 5.Dxe5+ attaque le Roi et la Tour h8, qui est perdue."},
    {"ouverture_du_fou",
     "L’ouverture du Fou place tout de suite le Fou en c4, contre le point f7, en gardant libre le "
     "pion f pour une poussée f4 plus tard. Elle rejoint souvent la partie italienne ou la partie "
     "viennoise, mais donne aux Blancs le choix du moment ; le plan calme passe par d3, Cf3, c3 et "
     "le petit roque. Les Noirs répondent le plus souvent par Cf6, qui attaque le pion e4, et "
     "peuvent égaliser en poussant d5 au bon moment. Une faute à éviter : après 1.e4 e5 2.Fc4 Fc5 "
     "3.Dh5, qui attaque à la fois e5 et f7, il faut placer la Dame en e7, car 3...g6 ?? perd sur "
     "4.Dxe5+, qui attaque en même temps le Roi, la Tour h8 et le Fou c5."},
    {"ouverture_ponziani",
     "L’ouverture Ponziani prépare d4 par le petit coup c3 : les Blancs veulent un grand centre de "
     "pions en e4 et d4, quitte à retarder leur développement. Le revers est que c3 enlève cette "
     "case au Cavalier b1 ; les Noirs réagissent donc vite au centre, soit par d5, soit par Cf6, "
     "qui attaque le pion e4 (contre-attaque Jaenisch). Dans la variante avec d5, la Dame blanche "
     "vient souvent en a4 pour clouer le Cavalier c6. Ce clouage fait des victimes : après 1.e4 e5 "
     "2.Cf3 Cc6 3.c3 d5 4.Da4 Fd6 ?, la prise 5.exd5 ! attaque le Cavalier c6, qui, cloué sur son "
     "Roi, ne peut plus s’enfuir."},
    {"ouverture_portugaise",
     "L’ouverture portugaise, où le Fou f1 vient en b5 dès le deuxième coup, est rare et peu "
     "ambitieuse : aucun Cavalier noir n’est encore en c6, et le Fou ne menace rien. Les Noirs en "
     "profitent pour chasser le Fou par c6 avec gain de temps, puis pour prendre le centre par d5 "
     "; les Blancs espèrent surtout surprendre, parfois par un gambit avec d4. Le Fou repoussé en "
     "a4 peut même devenir une cible : après 1.e4 e5 2.Fb5 c6 3.Fa4 d5 4.exd5 Dxd5, le coup "
     "naturel 5.Cf3 ? perd le Fou sur 5...De4+ !, qui attaque à la fois le Roi et le Fou a4."},
    {"partie_des_quatre_cavaliers",
     "Dans la partie des quatre Cavaliers, les deux camps sortent d’abord leurs Cavaliers vers le "
     "centre, ce qui donne un jeu classique, sain et souvent symétrique. Les Blancs continuent le "
     "plus souvent par Fb5 (variante espagnole) ou par d4 (variante écossaise), et les Noirs "
     "répondent volontiers par Fb4 ; chacun roque, puis la lutte tourne autour du point e5 et de "
     "la case d5. Les petites combinaisons au centre demandent de l’attention : après 1.e4 e5 "
     "2.Cf3 Cc6 3.Cc3 Cf6 4.Fc4 ?!, le coup de fourchette 4...Cxe4 ! 5.Cxe4 d5 permet aux Noirs de "
     "regagner leur pièce et d’égaliser sans peine, puisque le pion d5 attaque à la fois le Fou et "
     "le Cavalier."},
    {"partie_des_trois_cavaliers",
     "La partie des trois Cavaliers naît quand les Blancs sortent leur second Cavalier en c3 avant "
     "que les Noirs n’aient joué Cf6 : si les Noirs le jouent maintenant, on retrouve la partie "
     "des quatre Cavaliers. Les Noirs peuvent aussi chercher une voie à eux avec Fb4, avec g6 "
     "suivi de Fg7, ou même avec f5, tandis que les Blancs préparent d4 pour ouvrir le centre. Un "
     "coup imprécis : après 1.e4 e5 2.Cf3 Cc6 3.Cc3 Fc5 ?!, le coup de fourchette 4.Cxe5 ! Cxe5 "
     "5.d4 permet aux Blancs de regagner leur pièce et de garder un bon centre."},
    {"partie_du_centre",
     "Dans la partie du centre, les Blancs ouvrent le jeu tout de suite par d4 et, après "
     "l’échange, reprennent en d4 avec la Dame. Le défaut de ce plan est connu : la Dame, sortie "
     "trop tôt, est attaquée par Cc6 et doit perdre un temps, le plus souvent en allant en e3. Les "
     "Blancs jouent ensuite Cc3 et Fd2 et font le grand roque pour attaquer, tandis que les Noirs "
     "se développent vite, avec Cf6, Fb4, le petit roque et Te8, et visent le pion e4. Un exemple "
     "de faute : après 1.e4 e5 2.d4 exd4 3.Dxd4 Cc6 4.De3 Cf6 5.Dg3 ?, la Dame ne protège plus le "
     "pion e4 et 5...Cxe4 ! le gagne en attaquant la Dame."},
    {"partie_du_pion_roi",
     "Le premier coup e4 est le plus populaire des débuts : le pion occupe le centre, contrôle les "
     "cases d5 et f5 et ouvre la route à la Dame et au Fou f1. Cette famille réunit les suites "
     "rares qui n’appartiennent à aucune grande ouverture, comme la sortie précoce de la Dame en "
     "h5 ou en f3, ou des réponses noires peu courantes. Le principe reste le même pour les deux "
     "camps : occuper le centre, développer les Cavaliers et les Fous, roquer tôt, et ne pas "
     "sortir la Dame sans raison. La Dame en h5 cache pourtant un piège que tout débutant doit "
     "connaître : après 1.e4 e5 2.Dh5 Cc6 3.Fc4 Cf6 ??, les Blancs font mat par 4.Dxf7#, le coup "
     "du berger ; il fallait couper la diagonale par g6 ou défendre f7 par De7."},
    {"partie_espagnole",
     "La partie espagnole est l’un des débuts les plus joués à tous les niveaux : le Fou blanc "
     "vient en b5 attaquer le Cavalier c6, défenseur du pion e5, et les Blancs préparent c3 puis "
     "d4 pour bâtir un grand centre. Les Noirs chassent d’ordinaire le Fou par a6 et b5, se "
     "développent par Cf6, Fe7 et le petit roque, et tiennent solidement le point e5, souvent avec "
     "un pion en d6. Le jeu est lent et riche : les Blancs manœuvrent leur Cavalier b1 vers g3 par "
     "d2 et f1 et cherchent l’attaque à l’aile roi, tandis que les Noirs réagissent à l’aile dame "
     "par c5. Attention au piège de l’arche de Noé : après 1.e4 e5 2.Cf3 Cc6 3.Fb5 a6 4.Fa4 d6 "
     "5.d4 b5 6.Fb3 Cxd4 7.Cxd4 exd4 8.Dxd4 ?, les Noirs jouent 8...c5 ! puis c4, et le Fou b3 se "
     "retrouve enfermé par les pions noirs."},
    {"partie_italienne",
     "Dans la partie italienne, le Fou blanc se place en c4, d’où il vise le point f7, le plus "
     "faible du camp noir avant le roque. Les Noirs répondent le plus souvent par Fc5 (le Giuoco "
     "Piano) ou par Cf6 (la défense des deux Cavaliers) ; dans la version moderne, lente, les "
     "Blancs jouent c3 et d3, roquent, préparent d4 et amènent le Cavalier b1 vers g3 par d2 et "
     "f1. Les gambits anciens, comme le gambit Evans (b4), donnent un pion pour ouvrir le centre "
     "au plus vite. Le piège classique de la défense des deux Cavaliers : après 1.e4 e5 2.Cf3 Cc6 "
     "3.Fc4 Cf6 4.Cg5 d5 5.exd5 Cxd5 ?, le sacrifice 6.Cxf7 ! Rxf7 7.Df3+ lance l’attaque dite du "
     "foie frit, où le Roi noir, tiré au centre, souffre beaucoup ; il fallait jouer Ca5 au "
     "cinquième coup."},
    {"partie_viennoise",
     "La partie viennoise développe d’abord le Cavalier de la Dame en c3 : les Blancs surveillent "
     "la case d5 et se réservent la poussée f4, une sorte de gambit du Roi préparé. Les Noirs "
     "répondent le plus souvent par Cf6 ou par Cc6 ; si f4 arrive, ils contre-attaquent au centre "
     "par d5. Les Blancs peuvent aussi jouer calmement, avec g3 et Fg2 (variante Mieses) ou avec "
     "Fc4 (variante Stanley). Le piège à connaître : après 1.e4 e5 2.Cc3 Cf6 3.Fc4 Cxe4 4.Dh5, le "
     "Cavalier doit reculer en d6 pour couvrir f7, car 4...Cf6 ?? permet le mat 5.Dxf7#."},
    {"partie_écossaise",
     "Dans la partie écossaise, les Blancs ouvrent le centre dès le troisième coup en poussant d4 "
     ": après l’échange, ils reprennent en d4 avec le Cavalier et obtiennent un jeu libre, avec un "
     "peu plus d’espace. La structure est ouverte, avec un pion blanc en e4 face à un pion noir en "
     "d7 ou d6, et chaque camp cherche à sortir ses pièces au plus vite. Les Noirs "
     "contre-attaquent le Cavalier d4 par Fc5 ou le pion e4 par Cf6 ; les Blancs peuvent aussi "
     "laisser le pion d4 et jouer un gambit, avec Fc4 (gambit écossais) ou c3 (gambit Göring). Il "
     "faut compter les attaquants : après 1.e4 e5 2.Cf3 Cc6 3.d4 exd4 4.Cxd4 Fc5, le Cavalier d4 "
     "est attaqué deux fois et défendu une seule fois, si bien que le naturel 5.Fc4 ?? perd une "
     "pièce sur 5...Fxd4 !, car la reprise 6.Dxd4 ?? est suivie de 6...Cxd4."},
}};

// The lambda picks the folder as the key, so the texts play no part in the order. Bytes decide,
// not French alphabetical order: in UTF-8 "é" starts with 0xC3, above any ASCII letter, so
// "partie_écossaise" comes after "partie_viennoise". A prefix comes first: "gambit_danois", then
// "gambit_danois_accepté". A new entry goes at its byte position and the array size, 48, grows
// with it. Forgetting the size stops the build; raising it too far leaves a last entry with an
// empty folder, which sorts before the others and breaks the order. The check covers this table
// alone, not folders shared with the other one.
static_assert(sorted_and_unique(DESCRIPTIONS, [](const auto& entry) { return entry.folder; }), "DESCRIPTIONS must be sorted by folder, each folder once");

}  // namespace

// The span owns nothing: it is a pointer and a length over the array above, cheap to return by
// value. The array and the string literals behind its views have static storage duration, so the
// span, an entry taken from it, or a text returned by description_of stays valid until the program
// ends, and callers need not copy the characters. This would no longer hold if the table became a
// local variable or if its views pointed into temporary strings. Since description_of asks for
// this table first, an entry here wins over one with the same folder in the other table.
std::span<const FamilyDescription> descriptions_king_pawn() {
    // The array converts implicitly to a span of const entries, which takes its length from the
    // array type, here 48. Adding or removing a family therefore needs no change in this function
    // or in the loop that reads the span.
    return DESCRIPTIONS;
}

}  // namespace openings
