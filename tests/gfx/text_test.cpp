// Font lookup by family name with its DejaVu fallback, the text render cache, and word wrapping.
#include "gfx/text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/font.hpp"
#include "sys/typography.hpp"

using namespace gfx;

namespace {

// Opens fonts by family name, renders and measures text with them, and wraps it into lines,
// comparing the results with measured widths rather than fixed ones where the font decides.
// SDL_ttf is started once before the first test and shut down after the last, so fonts are opened
// inside the tests and not as globals. The expectations need DejaVu Sans and DejaVu Serif
// installed, and Segoe UI absent: requests for it exercise the fallback.
class TextTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0); }
    static void TearDownTestSuite() { TTF_Quit(); }
};

// A null font yields readable text, so a trace or a failed comparison can still be printed.
std::string family(TTF_Font* font) {
    return font ? TTF_FontFaceFamilyName(font) : "(none)";
}
std::string style(TTF_Font* font) {
    return font ? TTF_FontFaceStyleName(font) : "(none)";
}

constexpr SDL_Color WHITE{255, 255, 255, 255};
constexpr SDL_Color GOLD{255, 215, 0, 255};

}  // namespace

TEST_F(TextTest, InstalledFamiliesAreFoundAndMissingOnesFallBackToDejaVuSans) {
    struct Case {
        const char* family;
        bool bold;
        const char* want_family;
        const char* want_style;
    };
    const Case cases[] = {
        {"Segoe UI", false, "DejaVu Sans", "Book"},
        {"Segoe UI", true, "DejaVu Sans", "Bold"},
        {"DejaVu Serif", false, "DejaVu Serif", "Book"},
        {"dejavu serif", true, "DejaVu Serif", "Bold"},  // family names match regardless of case
        {"Arial", false, "DejaVu Sans", "Book"},         // fontconfig's stand-ins do not count as installed
        {"", false, "DejaVu Sans", "Book"},
    };
    // The names come from the opened face itself, so the comparison shows which font was really
    // loaded, not which one was asked for.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.family) + (c.bold ? " bold" : ""));
        FontPtr font = get_font(c.family, 18, c.bold);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(family(font.get()), c.want_family);
        EXPECT_EQ(style(font.get()), c.want_style);
    }
    // The file lookup reports a missing family as an empty optional; the fallback to DejaVu Sans
    // shows up only through get_font.
    EXPECT_FALSE(find_font_file("Segoe UI", false).has_value());
    ASSERT_TRUE(find_font_file("DejaVu Sans", true).has_value());
    EXPECT_NE(find_font_file("DejaVu Sans", true)->find("DejaVuSans-Bold"), std::string::npos);
}

TEST_F(TextTest, SizeIsInPixels) {
    FontPtr small = get_font("Segoe UI", 18), large = get_font("Segoe UI", 28, true);
    // The line height is a little more than the size, about 21 for 18. Were 18 taken as points at
    // 96 dpi, it would mean 24 pixels and a height near 28, outside the tolerance.
    EXPECT_NEAR(TTF_FontHeight(small.get()), 21, 2);
    EXPECT_NEAR(TTF_FontHeight(large.get()), 33, 2);
}

TEST_F(TextTest, CacheRendersEachTextFontColourOnce) {
    FontPtr text = get_font("Segoe UI", 18), title = get_font("Segoe UI", 28, true);
    TextCache cache;
    SDL_Surface* a = cache.get_text_surface("Quitter", text.get(), WHITE);
    ASSERT_NE(a, nullptr);
    // The same pointer coming back is the sign of a cache hit. Changing the colour, the font or
    // the text in turn must each add an entry, which makes four with the first.
    EXPECT_EQ(cache.get_text_surface("Quitter", text.get(), WHITE), a);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_NE(cache.get_text_surface("Quitter", text.get(), GOLD), a);
    EXPECT_NE(cache.get_text_surface("Quitter", title.get(), WHITE), a);
    EXPECT_NE(cache.get_text_surface("Quitte", text.get(), WHITE), a);
    EXPECT_EQ(cache.size(), 4u);
    // Reads the first surface after three more were added: growing the cache must not move or free
    // surfaces already handed out.
    EXPECT_EQ(a->w, text_width(text.get(), "Quitter"));
    cache.clear();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_NE(cache.get_text_surface("Quitter", text.get(), WHITE), nullptr);
    EXPECT_EQ(cache.size(), 1u);
}

TEST_F(TextTest, TextIsAntiAliased) {
    FontPtr font = get_font("Segoe UI", 18);
    TextCache cache;
    SDL_Surface* image = cache.get_text_surface("Règles du jeu", font.get(), WHITE);
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(image->format->Amask != 0);
    int partial = 0, solid = 0;
    SDL_LockSurface(image);
    for (int y = 0; y < image->h; ++y) {
        // The pitch counts bytes, so the row offset is added to a byte pointer before the cast to
        // 32-bit pixels.
        const Uint32* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(image->pixels) + y * image->pitch);
        for (int x = 0; x < image->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], image->format, &r, &g, &b, &a);
            partial += a > 0 && a < 255;
            solid += a == 255;
        }
    }
    SDL_UnlockSurface(image);
    EXPECT_GT(solid, 0);
    EXPECT_GT(partial, 20);
}

TEST_F(TextTest, EmptyTextAndMissingFont) {
    FontPtr font = get_font("Segoe UI", 18);
    TextCache cache;
    SDL_Surface* empty = cache.get_text_surface("", font.get(), WHITE);
    ASSERT_NE(empty, nullptr);
    // Empty text gives a surface of no width but full line height, not null; null is kept for a
    // missing font.
    EXPECT_EQ(empty->w, 0);
    EXPECT_EQ(empty->h, TTF_FontHeight(font.get()));
    EXPECT_EQ(cache.get_text_surface("x", nullptr, WHITE), nullptr);
    EXPECT_EQ(text_width(nullptr, "x"), 0);
}

TEST_F(TextTest, WrapIsGreedyOnSingleSpaces) {
    FontPtr font = get_font("Segoe UI", 18);
    TTF_Font* f = font.get();
    const int ab = text_width(f, "aa bb");
    struct Case {
        std::string text;
        int max_width;
        std::vector<std::string> lines;
    };
    // Each word is followed by a space in the result, even the last, but that final space does not
    // count towards the width: "aa bb " is accepted at ab + 1, where only "aa bb" fits. A word
    // that does not fit closes the current line first, even an empty one, hence the "" before an
    // overlong first word; the word then stands whole on its own line.
    const std::vector<Case> cases = {
        {"", 100, {" "}},
        {"aa bb", ab + 1, {"aa bb "}},
        {"aa bb", ab, {"aa ", "bb "}},  // a line must stay strictly narrower than the limit
        {"aa bb cc", ab + 1, {"aa bb ", "cc "}},
        {"aa  bb", 1000, {"aa  bb "}},  // two spaces: an empty word
        {"aa\nbb", 1000, {"aa ", "bb "}},  // a line break ends a paragraph
        {"aa\n\nbb", 1000, {"aa ", " ", "bb "}},  // an empty paragraph is an empty line
        {"anticonstitutionnellement aa", text_width(f, "aa") + 1, {"", "anticonstitutionnellement ", "aa "}},
        {"aa anticonstitutionnellement", text_width(f, "aa") + 1, {"aa ", "anticonstitutionnellement "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " / " + std::to_string(c.max_width));
        EXPECT_EQ(wrap_text(c.text, f, c.max_width), c.lines);
    }
}

// The narrow no-break space before ":", "!", "?" and ";" keeps the mark on the line of the word
// before it, at every width; and the fonts the screens draw with have a glyph for it.
TEST_F(TextTest, WrapNeverStartsALineWithHighPunctuation) {
    FontPtr font = get_font("Segoe UI", 18);
    TTF_Font* f = font.get();
    const std::string text = french_spacing(
        "FOURCHETTE ! Le cavalier attaque à la fois le Roi et la Tour : échec ! Que jouer ensuite ? "
        "Prenez la Tour ; le Roi ne peut rien.");
    ASSERT_NE(text.find("\u202F:"), std::string::npos);
    // Starts just wide enough for the first word with its mark. Any narrower, that word would be
    // overlong and leave an empty first line, which the check below rejects.
    for (int width = text_width(f, "FOURCHETTE\u202F!") + 1; width < 900; width += 3) {
        SCOPED_TRACE(width);
        for (const std::string& line : wrap_text(text, f, width)) {
            ASSERT_FALSE(line.empty());
            // Searching backwards from position 0 can match only at the line's start, so marks
            // further along do not count.
            for (std::string_view mark : {":", "!", "?", ";", "\u202F"})
                EXPECT_NE(line.rfind(mark, 0), 0u) << line;
        }
    }
    // The narrow space is as wide as its glyph: narrower than a plain space, never nothing.
    EXPECT_GT(text_width(f, "a\u202F:"), text_width(f, "a:"));
    EXPECT_LT(text_width(f, "a\u202F:"), text_width(f, "a :"));
}

TEST_F(TextTest, TheFontsInUseHaveTheNarrowNoBreakSpace) {
    // The text and title fonts of the screens, and the default font of the board coordinates.
    FontPtr text = get_font("Segoe UI", 18), title = get_font("Segoe UI", 28, true);
    FontPtr board = get_default_font(24);
    for (TTF_Font* f : {text.get(), title.get(), board.get()}) {
        // Stops before the font is used in the trace and the glyph queries.
        ASSERT_NE(f, nullptr);
        SCOPED_TRACE(family(f) + " " + style(f));
        EXPECT_TRUE(TTF_GlyphIsProvided32(f, 0x202F));
        // The opening and closing French quotation marks, « and ».
        EXPECT_TRUE(TTF_GlyphIsProvided32(f, 0x00AB) && TTF_GlyphIsProvided32(f, 0x00BB));
    }
}
