// The cue beside a text scrolled by whole lines: a thin track, a handle for the part shown, and a
// small arrow at each end of the track beyond which text is hidden.
#pragma once

#include <SDL2/SDL.h>

#include "shell/draw_context.hpp"

namespace shell {


// The handle for `shown` of `total` lines from line `first`, inside `track`.
SDL_Rect text_scroll_handle(const SDL_Rect& track, int first, int shown, int total);

// Draws the track, the handle and the arrows (up while `first` > 0, down while lines follow the
// part shown). Nothing when every line is shown.
void draw_text_scroll_cue(const DrawContext& dc, const SDL_Rect& track, int first, int shown, int total);

// The first line shown of `total` lines in a room of `shown` lines scrolled to `first`: kept in
// 0..total − shown.
int clamp_first_line(int first, int shown, int total);

}  // namespace shell
