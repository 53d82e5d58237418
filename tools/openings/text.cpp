/*
 * Changes case and builds file-name forms for UTF-8 text without using a locale. decode splits the
 * text into code points, the case helpers map them one at a time, and encode writes them back.
 * Each decoded character keeps a view into the caller's text, so the list must not outlive that
 * text.
 */
#include "openings/text.hpp"

#include <cstdint>
#include <vector>

namespace openings {
namespace {

// One decoded character with its bytes; a broken sequence is passed on byte by byte.
struct Char {
    char32_t code;
    std::string_view bytes;
};

std::vector<Char> decode(std::string_view text) {
    std::vector<Char> out;
    size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte give the length; 0 marks a byte that cannot start a
        // character.
        size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > text.size()) {
            out.push_back({0xFFFD, text.substr(i, 1)});
            ++i;
            continue;
        }
        // The mask strips the length bits: for "é" (C3 A9), 0xC3 & 0x1F is 3, and 3 << 6 | 0x29
        // gives 0xE9.
        char32_t code = len == 1 ? b : b & (0x7F >> len);
        for (size_t k = 1; k < len; ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back({code, text.substr(i, len)});
        i += len;
    }
    return out;
}

void encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Latin Extended-A pairs: upper case at the even code in 0100-0137 and 014A-0177, at the odd
// code in 0139-0148 and 0179-017E.
char32_t lower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    // 0xD7 is the multiplication sign, which sits among the capitals.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c | 1;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c % 2 ? c + 1 : c;
    // "Ÿ" has its small form back in Latin-1, outside the pairs above.
    if (c == 0x178) return 0xFF;
    return c;
}

char32_t upper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c & ~char32_t(1);
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c % 2 ? c : c - 1;
    if (c == 0xFF) return 0x178;
    return c;
}

bool is_letter_or_digit(char32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7;
}

}  // namespace

std::string to_lower(std::string_view text) {
    std::string out;
    for (const Char& ch : decode(text)) {
        // Encoding 0xFFFD would put three new bytes in place of the broken one, so the original is
        // copied.
        if (ch.code == 0xFFFD)
            out += ch.bytes;
        else
            encode(lower(ch.code), out);
    }
    return out;
}

std::string capitalize_first(std::string_view text) {
    auto chars = decode(text);
    // A broken first byte leaves the text as it was.
    if (chars.empty() || chars[0].code == 0xFFFD) return std::string(text);
    std::string out;
    encode(upper(chars[0].code), out);
    out += text.substr(chars[0].bytes.size());
    return out;
}

std::string name_form(std::string_view text) {
    std::string out;
    for (const Char& ch : decode(text)) {
        // A broken byte is no letter, so each one becomes its own "_".
        if (is_letter_or_digit(ch.code))
            encode(lower(ch.code), out);
        else
            out += '_';
    }
    return out;
}

}  // namespace openings
