/*
 * Adjusts spaces and apostrophes in UTF-8 text while scanning it byte by byte. This works because
 * the marks and the apostrophe are ASCII, and an ASCII byte never occurs inside a longer UTF-8
 * character. french_spacing looks back at the output already built, where it can still remove a
 * space, and ahead in the input to see what follows.
 */
#include "sys/typography.hpp"

namespace {

constexpr std::string_view NBSP = "\u00A0";

bool is_high_mark(char c) {
    return c == ':' || c == '!' || c == '?' || c == ';';
}

// True when `out` ends with a letter: ASCII, or an accented Latin letter (U+00C0 to U+024F).
bool ends_letter(std::string_view out) {
    if (out.empty()) return false;
    const auto last = static_cast<unsigned char>(out.back());
    if (last < 0x80) return (last >= 'a' && last <= 'z') || (last >= 'A' && last <= 'Z');
    if (out.size() < 2) return false;
    const auto lead = static_cast<unsigned char>(out[out.size() - 2]);
    if ((lead & 0xE0) != 0xC0 || (last & 0xC0) != 0x80) return false;  // not a two-byte character
    // "é" is C3 A9: 0x03 << 6 | 0x29 gives 0xE9, inside the range below.
    const unsigned code = (lead & 0x1Fu) << 6 | (last & 0x3Fu);
    // 0xD7 and 0xF7 are the signs × and ÷, which lie among the letters.
    return code >= 0xC0 && code <= 0x24F && code != 0xD7 && code != 0xF7;
}

bool ends_with(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// Drops a plain or no-break space from the end of `out`; true when there was one.
bool drop_space(std::string& out) {
    if (ends_with(out, " ")) {
        out.pop_back();
        return true;
    }
    // This space takes two bytes in UTF-8, so one pop_back would leave half a character.
    if (ends_with(out, NBSP)) {
        out.resize(out.size() - NBSP.size());
        return true;
    }
    return false;
}

}  // namespace

std::string french_spacing(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (is_high_mark(c)) {
            const bool spaced = drop_space(out);
            const bool next_is_break = i + 1 == text.size() || text[i + 1] == ' ' || text[i + 1] == '\n';
            // A narrow space already in `out` is neither dropped nor a letter, so a second pass
            // adds nothing.
            if (spaced || (ends_letter(out) && next_is_break)) out += NARROW_NBSP;
            out += c;
        } else if (text.substr(i, 2) == "\u00AB" && (i + 2 < text.size())) {
            // « followed by a space: the space becomes a narrow no-break one.
            out += "\u00AB";
            // Steps to the second byte of «, so that i + 1 is the character after it; the loop's
            // own ++i then leaves the guillemet.
            i += 1;
            if (text.substr(i + 1, 1) == " ") {
                out += NARROW_NBSP;
                i += 1;
            } else if (text.substr(i + 1, NBSP.size()) == NBSP) {
                out += NARROW_NBSP;
                i += NBSP.size();
            }
        } else if (text.substr(i, 2) == "\u00BB") {
            drop_space(out);
            // The space is added even where the text had none: "mot»" gets one, while a narrow one
            // already there is kept as it is.
            if (!ends_with(out, NARROW_NBSP)) out += NARROW_NBSP;
            out += "\u00BB";
            i += 1;
        } else {
            out += c;
        }
    }
    return out;
}

bool has_loose_punctuation(std::string_view text) {
    // Starts at 1, as a mark that opens the text has nothing before it.
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (!is_high_mark(text[i])) continue;
        std::string_view before = text.substr(0, i);
        if (ends_with(before, " ") || ends_with(before, NBSP)) return true;
    }
    return false;
}

std::string typographic_apostrophes(std::string_view text) {
    std::string out;
    // Each apostrophe grows from one byte to three; the extra eighth is only a guess at the room
    // needed, and the string still grows beyond it.
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        if (c == '\'')
            out += "\u2019";
        else
            out += c;
    }
    return out;
}
