// Upper and lower case for UTF-8 text, covering the Latin, Greek and Cyrillic letters that
// lesson titles, folder names and search queries hold ("é", "ü", "ø", "ć", ...). Bytes that are
// not valid UTF-8 are kept as they are.
#pragma once

#include <string>
#include <string_view>

// True when the whole text is well-formed UTF-8 (no overlong forms, no surrogates).
bool is_valid_utf8(std::string_view text);

// Every letter in lower case.
std::string utf8_lower(std::string_view text);
// Every letter in upper case, with the full mapping ("ß" becomes "SS").
std::string utf8_upper(std::string_view text);
// A letter becomes upper case when it starts the text or follows a character that is not a
// letter (a space, a digit, punctuation); every other letter becomes lower case. Nothing else
// changes, runs of spaces included.
std::string utf8_title(std::string_view text);
// The text lower-cased with its diacritics dropped, for comparisons that ignore accents: "Défense",
// "DÉFENSE" and "defense" all give "defense"; a letter followed by a combining accent keeps its
// letter only. Letters that carry no diacritic ("æ", "œ", "ß") stay as they are. The typographic
// apostrophe (U+2019) gives the plain one, as a keyboard types it.
std::string utf8_fold(std::string_view text);
