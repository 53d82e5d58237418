// French spacing before the high punctuation marks and inside guillemets.
#include "sys/typography.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string N = "\u202F";

}  // namespace

TEST(Typography, NarrowNoBreakSpaceBeforeHighPunctuation) {
    const std::pair<std::string, std::string> CASES[] = {
        {"Bien joué : 5.Cf3.", "Bien joué" + N + ": 5.Cf3."},
        {"FOURCHETTE ! Échec !", "FOURCHETTE" + N + "! Échec" + N + "!"},
        {"Et ensuite ? Rien ; la suite", "Et ensuite" + N + "? Rien" + N + "; la suite"},
        {"Bravo\u00A0!", "Bravo" + N + "!"},                   // a no-break space becomes narrow
        {"Échec!", "Échec" + N + "!"},                         // glued to a letter
        {"Quoi ?! Bon !!", "Quoi" + N + "?! Bon" + N + "!!"},  // a second mark gets no space
        {"1...e5 2.Cf3", "1...e5 2.Cf3"},                      // move numbers stay as written
        {"voir http://x et 10:30", "voir http://x et 10:30"},  // no space added inside a word
        {"en « L » :", "en «" + N + "L" + N + "»" + N + ":"},
        {"", ""},
    };
    for (const auto& [text, expected] : CASES) {
        EXPECT_EQ(french_spacing(text), expected) << text;
        EXPECT_EQ(french_spacing(expected), expected) << "twice: " << text;
    }
}

TEST(Typography, LoosePunctuationIsFound) {
    EXPECT_TRUE(has_loose_punctuation("Indice : un pion."));
    EXPECT_TRUE(has_loose_punctuation("Bravo\u00A0!"));
    EXPECT_FALSE(has_loose_punctuation("Indice" + N + ": un pion" + N + "!"));
    EXPECT_FALSE(has_loose_punctuation("1...e5, 2.Cf3"));
    EXPECT_FALSE(has_loose_punctuation(french_spacing("Et ensuite ? Rien ; la suite !")));
}

TEST(Typography, ApostrophesAreTypographic) {
    EXPECT_EQ(typographic_apostrophes("Gambit de l'éléphant, l'avance d'un pion"),
              "Gambit de l\u2019éléphant, l\u2019avance d\u2019un pion");
    EXPECT_EQ(typographic_apostrophes("l\u2019Hermet"), "l\u2019Hermet");  // already typographic
    EXPECT_EQ(typographic_apostrophes(""), "");
}
