// Text rendering through a cache keyed by (text, font, colour), and greedy word wrapping.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gfx/surface.hpp"

namespace gfx {

// Rendered texts, kept until `clear`. The font is part of the key by identity: a font must stay
// open while entries rendered with it are in the cache (clear the cache before closing it).
class TextCache {
  public:
    // The anti-aliased image of `text` in `color`, rendered on the first request and then served
    // from the cache. The image belongs to the cache: draw it, never keep it past `clear`.
    // An empty text gives an image 0 pixels wide and one line high; null only when the font is
    // null or rendering fails.
    SDL_Surface* get_text_surface(std::string_view text, TTF_Font* font, SDL_Color color);

    void clear() { _entries.clear(); }
    std::size_t size() const { return _entries.size(); }

  private:
    struct Key {
        std::string text;
        const TTF_Font* font;
        uint32_t rgba;
    };
    struct KeyView {
        std::string_view text;
        const TTF_Font* font;
        uint32_t rgba;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const;
        std::size_t operator()(const Key& k) const { return (*this)(KeyView{k.text, k.font, k.rgba}); }
    };
    struct Equal {
        using is_transparent = void;
        static KeyView view(const Key& k) { return {k.text, k.font, k.rgba}; }
        static KeyView view(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            KeyView x = view(a), y = view(b);
            return x.font == y.font && x.rgba == y.rgba && x.text == y.text;
        }
    };
    std::unordered_map<Key, SurfacePtr, Hash, Equal> _entries;
};

// Width in pixels of `text` rendered in `font` (0 for a null font).
int text_width(TTF_Font* font, std::string_view text);

// Greedy wrap on single spaces: each word joins the current line while the line with it stays
// strictly narrower than `max_width`. A line break ends a paragraph: the next one starts a new
// line, and an empty paragraph is an empty line. Every line ends with one space; an empty text
// gives " ".
// Only the plain space (U+0020) breaks: the no-break spaces (U+00A0, U+202F) hold the words on
// either side together, so "échec\u202F!" never leaves its "!" at the start of a line.
std::vector<std::string> wrap_text(std::string_view text, TTF_Font* font, int max_width);

}  // namespace gfx
