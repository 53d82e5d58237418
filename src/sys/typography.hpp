// French typography for the texts a player reads: a narrow no-break space (U+202F) before the
// high punctuation marks ":", "!", "?", ";" and inside the guillemets, so that a wrapped line
// never begins with one of them.
#pragma once

#include <string>
#include <string_view>

// U+202F NARROW NO-BREAK SPACE in UTF-8.
inline constexpr std::string_view NARROW_NBSP = "\u202F";

// The text with every plain or no-break space (U+0020, U+00A0) before ":", "!", "?" or ";"
// replaced by U+202F, one added where such a mark follows a letter directly and is followed by a
// space or the end (so "3...e6" and "http://" stay as they are), and the same space inside "« »".
// A mark that follows another mark ("?!", "!!") gets no space of its own. Applying it twice gives
// the same text.
std::string french_spacing(std::string_view text);

// True when the text holds a space (U+0020 or U+00A0) right before ":", "!", "?" or ";", the
// fault that french_spacing mends.
bool has_loose_punctuation(std::string_view text);

// The text with every straight apostrophe (') turned into the typographic one (U+2019), as French
// books print it: "l’éléphant".
std::string typographic_apostrophes(std::string_view text);
