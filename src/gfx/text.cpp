/*
 * Renders strings into SDL surfaces that a hash map keeps for reuse, measures text widths, and
 * breaks text into lines for a given pixel width. A cache lookup hashes a non-owning view of text,
 * font pointer and packed colour; a miss renders the surface and stores it under a key that owns
 * its text. Wrapping splits at newlines first, then at spaces, measuring each candidate line with
 * text_width.
 */
#include "gfx/text.hpp"

#include <functional>

namespace gfx {

namespace {

// Red lands in the top byte and alpha in the lowest: {255, 0, 0, 128} gives 0xFF000080.
uint32_t pack(SDL_Color c) {
    return uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | uint32_t(c.a);
}

SurfacePtr render(std::string_view text, TTF_Font* font, SDL_Color color) {
    if (text.empty()) {
        // SDL_ttf refuses empty text; an empty line still has the font's height.
        return SurfacePtr(
            SDL_CreateRGBSurfaceWithFormat(0, 0, TTF_FontHeight(font), 32, SDL_PIXELFORMAT_ARGB8888));
    }
    // A string_view need not end in a null byte, which the C function relies on, hence the copy.
    const std::string owned(text);
    return SurfacePtr(TTF_RenderUTF8_Blended(font, owned.c_str(), color));
}

}  // namespace

std::size_t TextCache::Hash::operator()(const KeyView& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.text);
    h ^= std::hash<const void*>{}(k.font) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    h ^= std::hash<uint32_t>{}(k.rgba) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

SDL_Surface* TextCache::get_text_surface(std::string_view text, TTF_Font* font, SDL_Color color) {
    if (!font) return nullptr;
    const KeyView key{text, font, pack(color)};
    if (auto it = _entries.find(key); it != _entries.end()) return it->second.get();
    SurfacePtr image = render(text, font, color);
    // A failed render is not stored, so the next request for the same key tries again.
    if (!image) return nullptr;
    // Taken before the move below; the surface stays at this address when the map rehashes, since
    // the map moves only its owning pointer.
    SDL_Surface* raw = image.get();
    _entries.emplace(Key{std::string(text), font, key.rgba}, std::move(image));
    return raw;
}

int text_width(TTF_Font* font, std::string_view text) {
    if (!font || text.empty()) return 0;
    int w = 0, h = 0;
    const std::string owned(text);
    if (TTF_SizeUTF8(font, owned.c_str(), &w, &h) != 0) return 0;
    return w;
}

namespace {

// One paragraph, greedy on single spaces.
void wrap_paragraph(std::string_view text, TTF_Font* font, int max_width, std::vector<std::string>& lines) {
    std::string current;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = text.find(' ', start);
        // Two spaces in a row give an empty word between them, so the doubled space survives
        // inside a line.
        const std::string_view word =
            text.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start);
        std::string candidate = current;
        candidate += word;
        if (text_width(font, candidate) < max_width) {
            current = std::move(candidate);
            current += ' ';
        } else {
            lines.push_back(std::move(current));
            current.assign(word);
            current += ' ';
        }
        if (space == std::string_view::npos) break;
        start = space + 1;
    }
    lines.push_back(std::move(current));
}

}  // namespace

std::vector<std::string> wrap_text(std::string_view text, TTF_Font* font, int max_width) {
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        wrap_paragraph(text.substr(start, end == std::string_view::npos ? end : end - start), font, max_width,
                       lines);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace gfx
