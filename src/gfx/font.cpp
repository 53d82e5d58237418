/*
 * Finds a font file by family name through fontconfig and opens it with SDL_ttf, falling back step
 * by step. lookup accepts a match only if it really bears the requested family, so get_font can
 * tell a missing family and turn to get_default_font, which in turn tries fixed paths. The weight
 * found travels with the path, so that open_font thickens the glyphs only when the file is not
 * already bold. The result can still be null when the last file does not open.
 */
#include "gfx/font.hpp"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <array>
#include <string>

namespace gfx {

namespace {

// Where Debian's fonts-dejavu-core puts the default font, in case fontconfig cannot tell.
constexpr std::array<const char*, 2> DEFAULT_FONT_FILES = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

struct PatternFreer {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternFreer>;

// Fontconfig answers with its nearest font even when the family is not installed, so the name must
// be checked. A font may carry several family names, so they are tried in turn, ignoring case,
// until the index runs out.
bool has_family(FcPattern* match, const std::string& family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) return true;
    }
    return false;
}

// Opens `file` at `size`; synthesises bold when it was asked for and the file is not bold.
FontPtr open_font(const std::string& file, int size, bool bold, bool file_is_bold) {
    FontPtr font(TTF_OpenFont(file.c_str(), size));
    if (font && bold && !file_is_bold) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    return font;
}

struct FontFile {
    std::string path;
    bool bold = false;
};

std::optional<FontFile> lookup(std::string_view family_view, bool bold) {
    if (family_view.empty() || !FcInit()) return std::nullopt;
    // Fontconfig wants a null-terminated string, which a string_view does not promise.
    const std::string family(family_view);
    PatternPtr pattern(FcPatternCreate());
    if (!pattern) return std::nullopt;
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // The configuration's rules and then the defaults must be applied before FcFontMatch, which
    // expects a completed pattern.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(nullptr, pattern.get(), &result));
    if (!match || !has_family(match.get(), family)) return std::nullopt;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
    // Stays regular when the match states no weight, in which case a bold request is synthesised.
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
    // The path is copied here because `file` points into `match`, which is freed on return.
    // Demibold and heavier count as bold.
    return FontFile{reinterpret_cast<const char*>(file), weight >= FC_WEIGHT_DEMIBOLD};
}

}  // namespace

void FontCloser::operator()(TTF_Font* font) const {
    // A font may outlive TTF_Quit, for instance in a static object; closing it then would use a
    // library already shut down, so it is left alone.
    if (font && TTF_WasInit()) TTF_CloseFont(font);
}

std::optional<std::string> find_font_file(std::string_view family, bool bold) {
    auto found = lookup(family, bold);
    if (!found) return std::nullopt;
    return found->path;
}

FontPtr get_default_font(int size, bool bold) {
    if (auto found = lookup(DEFAULT_FONT_FAMILY, bold)) {
        // A file that is found but cannot be opened also leads to the fixed paths.
        if (FontPtr font = open_font(found->path, size, bold, found->bold)) return font;
    }
    // The index picks a file that already has the requested weight, so `bold` is passed twice and
    // nothing is synthesised.
    return open_font(DEFAULT_FONT_FILES[bold ? 1 : 0], size, bold, bold);
}

FontPtr get_font(std::string_view family, int size, bool bold) {
    if (auto found = lookup(family, bold)) {
        if (FontPtr font = open_font(found->path, size, bold, found->bold)) return font;
    }
    // Size and weight carry over to the default family.
    return get_default_font(size, bold);
}

}  // namespace gfx
