// Font lookup by family name among the installed fonts, with DejaVu Sans as the default font.
#pragma once

#include <SDL2/SDL_ttf.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace gfx {

struct FontCloser {
    void operator()(TTF_Font* font) const;
};
// Fonts must be closed before TTF_Quit; owners keep them for as long as they draw with them.
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

// The font used when a family is not installed (fonts-dejavu-core).
inline constexpr const char* DEFAULT_FONT_FAMILY = "DejaVu Sans";

// The file of an installed font of that family (case-insensitive name), bold or regular;
// none when no installed font carries that family name (fontconfig's substitutes do not count).
std::optional<std::string> find_font_file(std::string_view family, bool bold);

// The default font at `size` pixels, bold when asked; null only if no default font can be loaded.
FontPtr get_default_font(int size, bool bold = false);

// A font of the named family at `size` pixels, bold when asked. When the family is not installed,
// or its file cannot be loaded, the default font of the same size and weight.
FontPtr get_font(std::string_view family, int size, bool bold = false);

}  // namespace gfx
