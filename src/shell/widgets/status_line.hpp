// The window's status line: the newest thing that went wrong ("La partie n’a pas pu être
// enregistrée."), in a band along the bottom of the window over whatever screen is shown, until the
// player clicks on it.
#pragma once

#include <SDL2/SDL.h>

#include <string>

#include "shell/draw_context.hpp"

namespace shell {

inline constexpr int STATUS_LINE_HEIGHT = 28;

// The band in a window of `width` × `height`.
SDL_Rect status_line_rect(int width, int height);

void draw_status_line(const DrawContext& dc, const std::string& text);

}  // namespace shell
