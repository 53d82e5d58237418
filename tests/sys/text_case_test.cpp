// Upper, lower and title case of UTF-8 text.
#include "sys/text_case.hpp"

#include <gtest/gtest.h>

TEST(TextCase, UpperLowerAndTitle) {
    struct Case {
        const char* text;
        const char* upper;
        const char* lower;
        const char* title;
    };
    const Case CASES[] = {
        {"Schémas de mat", "SCHÉMAS DE MAT", "schémas de mat", "Schémas De Mat"},
        {"grünfeld  ćwiczenie øst", "GRÜNFELD  ĆWICZENIE ØST", "grünfeld  ćwiczenie øst",
         "Grünfeld  Ćwiczenie Øst"},
        {"L'ÉCOSSAISE 2nf3", "L'ÉCOSSAISE 2NF3", "l'écossaise 2nf3", "L'Écossaise 2Nf3"},
        {"straße", "STRASSE", "straße", "Straße"},
        {"ÿŸ Łódź", "ŸŸ ŁÓDŹ", "ÿÿ łódź", "Ÿÿ Łódź"},
        {"Дракон", "ДРАКОН", "дракон", "Дракон"},
        {"a\xff"
         "b",
         "A\xff"
         "B",
         "a\xff"
         "b",
         "A\xff"
         "B"},  // a stray byte is kept, and is no letter
        {"", "", "", ""},
    };
    for (const auto& c : CASES) {
        EXPECT_EQ(utf8_upper(c.text), c.upper) << c.text;
        EXPECT_EQ(utf8_lower(c.text), c.lower) << c.text;
        EXPECT_EQ(utf8_title(c.text), c.title) << c.text;
    }
}

TEST(TextCase, ValidUtf8) {
    const std::pair<std::string, bool> CASES[] = {
        {"", true},
        {"Défense sicilienne", true},
        {"\xf0\x9f\x98\x80", true},   // four bytes
        {"\xc3", false},              // cut short
        {"\xc0\xaf", false},          // overlong
        {"\xed\xa0\x80", false},      // a surrogate
        {"\xf4\x90\x80\x80", false},  // past U+10FFFF
        {"ab\xff", false},
    };
    for (const auto& [text, valid] : CASES) EXPECT_EQ(is_valid_utf8(text), valid) << text;
}

TEST(TextCase, FoldDropsCaseAndDiacritics) {
    const std::pair<std::string, std::string> CASES[] = {
        {"Défense Française", "defense francaise"},
        {"DÉFENSE", "defense"},
        {"àâäçèéêëîïôöùûüÿ", "aaaceeeeiioouuuy"},
        {"Łódź Škoda Ångström Øst", "lodz skoda angstrom ost"},
        {"de\xcc\x81"
         "fense",
         "defense"},                                 // "é" typed as "e" and a combining accent
        {"Œuvre Æsir straße", "œuvre æsir straße"},  // letters of their own, no diacritic
        {"Дракон", "дракон"},
        {"a\xff", "a\xff"},
        {"Gambit de l’éléphant", "gambit de l'elephant"},  // the apostrophe as it is typed
    };
    for (const auto& [text, folded] : CASES) EXPECT_EQ(utf8_fold(text), folded) << text;
}
