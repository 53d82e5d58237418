#include "sys/text_case.hpp"

namespace {

constexpr char32_t INVALID = 0xFFFFFFFF;

// Decodes the code point at text[i]; gives INVALID and a length of 1 for a byte that does not
// start a well-formed sequence.
char32_t decode(std::string_view text, std::size_t i, std::size_t& length) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char b0 = byte(i);
    length = 1;
    if (b0 < 0x80) return b0;
    std::size_t n;
    char32_t cp;
    if ((b0 & 0xE0) == 0xC0) {
        n = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4;
        cp = b0 & 0x07;
    } else {
        return INVALID;
    }
    if (i + n > text.size()) return INVALID;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return INVALID;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    static constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < SMALLEST[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return INVALID;
    length = n;
    return cp;
}

void encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool in(char32_t c, char32_t lo, char32_t hi) {
    return c >= lo && c <= hi;
}

bool is_letter(char32_t c) {
    if (c < 0x80) return in(c, 'a', 'z') || in(c, 'A', 'Z');
    if (c == 0xAA || c == 0xB5 || c == 0xBA) return true;
    if (in(c, 0xC0, 0xFF)) return c != 0xD7 && c != 0xF7;
    if (in(c, 0x100, 0x2AF)) return true;  // Latin Extended-A and -B, IPA
    if (in(c, 0x370, 0x3FF)) return c != 0x375 && c != 0x37E && c != 0x384 && c != 0x385 && c != 0x387;
    return in(c, 0x400, 0x481) || in(c, 0x48A, 0x52F);  // Cyrillic
}

// Latin Extended-A pairs its letters upper then lower, except in the two runs where the odd
// code point is the capital.
bool odd_is_upper(char32_t c) {
    return in(c, 0x139, 0x148) || in(c, 0x179, 0x17E);
}
bool extended_a_paired(char32_t c) {
    return in(c, 0x100, 0x12F) || in(c, 0x132, 0x137) || in(c, 0x139, 0x148) || in(c, 0x14A, 0x177) ||
           in(c, 0x179, 0x17E);
}

char32_t to_lower(char32_t c) {
    if (in(c, 'A', 'Z') || (in(c, 0xC0, 0xDE) && c != 0xD7)) return c + 0x20;
    if (extended_a_paired(c)) {
        bool upper = ((c & 1) == 1) == odd_is_upper(c);
        return upper ? c + 1 : c;
    }
    if (c == 0x130) return 'i';
    if (c == 0x178) return 0xFF;
    if (in(c, 0x391, 0x3A9) && c != 0x3A2) return c + 0x20;
    if (in(c, 0x410, 0x42F)) return c + 0x20;
    if (in(c, 0x400, 0x40F)) return c + 0x50;
    return c;
}

char32_t to_upper(char32_t c) {
    if (in(c, 'a', 'z') || (in(c, 0xE0, 0xFE) && c != 0xF7)) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (extended_a_paired(c)) {
        bool lower = ((c & 1) == 1) != odd_is_upper(c);
        return lower ? c - 1 : c;
    }
    if (c == 0x131) return 'I';
    if (c == 0x17F) return 'S';
    if (c == 0x3C2) return 0x3A3;
    if (in(c, 0x3B1, 0x3C9)) return c - 0x20;
    if (in(c, 0x430, 0x44F)) return c - 0x20;
    if (in(c, 0x450, 0x45F)) return c - 0x50;
    return c;
}

enum class Mode { LOWER, UPPER, TITLE };

std::string convert(std::string_view text, Mode mode) {
    std::string out;
    out.reserve(text.size() + 4);
    bool after_letter = false;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length;
        char32_t c = decode(text, i, length);
        if (c == INVALID) {
            out += text[i];
            after_letter = false;
        } else {
            bool make_upper = mode == Mode::UPPER || (mode == Mode::TITLE && !after_letter);
            if (make_upper && c == 0xDF) {
                out += mode == Mode::UPPER ? "SS" : "Ss";  // ß has no single capital
            } else {
                encode(make_upper ? to_upper(c) : to_lower(c), out);
            }
            after_letter = is_letter(c);
        }
        i += length;
    }
    return out;
}

}  // namespace

bool is_valid_utf8(std::string_view text) {
    for (std::size_t i = 0, length = 0; i < text.size(); i += length)
        if (decode(text, i, length) == INVALID) return false;
    return true;
}

std::string utf8_lower(std::string_view text) {
    return convert(text, Mode::LOWER);
}
std::string utf8_upper(std::string_view text) {
    return convert(text, Mode::UPPER);
}
std::string utf8_title(std::string_view text) {
    return convert(text, Mode::TITLE);
}

namespace {

// The base letter of each small Latin letter with a diacritic from U+00E0 to U+017F ("é" gives
// "e", "ł" gives "l"); a space where the letter has no diacritic to drop ("æ", "ð", "œ").
// Capitals are lower-cased before the table is read.
constexpr std::string_view BASE_LETTERS =
    "aaaaaa ceeeeiiii nooooo ouuuuy y"         // U+00E0 .. U+00FF
    "aaaaaaccccccccddddeeeeeeeeee"             // U+0100 .. U+011B
    "gggggggghhhhiiiiiiiiii  jjkk "            // U+011C .. U+0138
    "llllllllllnnnnnn   oooooo  rrrrrr"        // U+0139 .. U+0159
    "ssssssssttttttuuuuuuuuuuuuwwyyyzzzzzz ";  // U+015A .. U+017F

bool is_combining_mark(char32_t c) {
    return in(c, 0x300, 0x36F);
}

}  // namespace

std::string utf8_fold(std::string_view text) {
    const std::string lowered = utf8_lower(text);
    std::string out;
    out.reserve(lowered.size());
    for (std::size_t i = 0; i < lowered.size();) {
        std::size_t length;
        const char32_t c = decode(lowered, i, length);
        if (c != INVALID && in(c, 0xE0, 0x17F) && BASE_LETTERS[c - 0xE0] != ' ') {
            out += BASE_LETTERS[c - 0xE0];
        } else if (c == U'\u2019') {
            out += '\'';  // the typographic apostrophe is typed as the plain one
        } else if (c == INVALID || !is_combining_mark(c)) {
            out.append(lowered, i, length);
        }
        i += length;
    }
    return out;
}
