// Small drawing helpers shared by the screens: the background, texts through the render cache,
// centred titles, and the colours every screen uses.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <string_view>

#include "gfx/draw.hpp"
#include "shell/draw_context.hpp"

namespace shell {

inline constexpr SDL_Color BACKGROUND = gfx::rgb(33, 37, 43);
inline constexpr SDL_Color GOLD = gfx::rgb(255, 215, 0);
inline constexpr SDL_Color WHITE = gfx::rgb(255, 255, 255);
inline constexpr SDL_Color BUTTON_FILL = gfx::rgb(70, 80, 100);
inline constexpr SDL_Color BUTTON_OUTLINE = gfx::rgb(200, 200, 200);
inline constexpr int MENU_CORNER_RADIUS = 8;

// Fills the whole window with the background colour.
void fill_background(const DrawContext& dc);

// The cached image of `text` (null when there is no font); it belongs to the render cache.
SDL_Surface* text_image(const DrawContext& dc, std::string_view text, TTF_Font* font, SDL_Color color);

// The cached image of a white label in the text font, shrunk smoothly (keeping its proportions)
// when it is wider than `room` pixels.
SDL_Surface* fitted_label(const DrawContext& dc, const std::string& text, int room);

// Draws `text` with its top-left corner at (x, y), through the render cache.
void draw_text(const DrawContext& dc, std::string_view text, TTF_Font* font, SDL_Color color, int x, int y);

// Draws `text` centred on the window, its top at y.
void draw_centred_text(const DrawContext& dc, std::string_view text, TTF_Font* font, SDL_Color color, int y);

// Draws a title in the title font and gold, centred on the window, its top at y.
void draw_title(const DrawContext& dc, std::string_view text, int y);

// The "< Menu" box of the play and settings screens: (10, 10, 80, 30), corner radius 5, its text at
// (20, 15). Presses count in the wider area MENU_AREA.
void draw_menu_box(const DrawContext& dc);
inline constexpr SDL_Rect MENU_AREA = {0, 0, 100, 40};

// Draws an image centred in `rect`: rect centre minus half the image size, whole-pixel division.
void blit_centred(const DrawContext& dc, SDL_Surface* image, const SDL_Rect& rect);

}  // namespace shell
