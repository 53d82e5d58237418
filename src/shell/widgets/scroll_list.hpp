// The lesson browser's list geometry: eight rows at most, the scroll position kept in range, and
// the scrollbar beside the rows with its handle and the pointer-drag mapping.
#pragma once

#include <SDL2/SDL.h>

#include "shell/draw_context.hpp"

#include <optional>

namespace shell {


inline constexpr int VISIBLE_ROWS = 8;
inline constexpr int SCROLL_TRACK_HEIGHT = 400;
// The pointer's y that maps onto the first scroll position while the handle is dragged, whatever
// the list's own top.
inline constexpr int DRAG_TOP = 160;

// The first visible row of a list of `count` entries: `offset` kept in 0..count − 8 when the list
// is longer than the rows, else 0.
int clamp_offset(int offset, int count);

// The `index`-th visible row (from 0) of a list whose top is `list_y`, centred on `cx`.
SDL_Rect list_row(int cx, int list_y, int index);

// The scrollbar's track, and its handle for `count` entries scrolled to `offset` (an offset
// already in range); none when every entry is visible.
SDL_Rect scroll_track(int cx, int list_y);
std::optional<SDL_Rect> scroll_handle(int cx, int list_y, int offset, int count);

// Draws the track and the handle.
void draw_scrollbar(const DrawContext& dc, const SDL_Rect& track, const SDL_Rect& handle);

// The scroll position for the pointer at `pointer_y` while the handle is dragged over a list of
// `count` entries: y from DRAG_TOP to DRAG_TOP + 400 covers the first to the last position.
// None when every entry is visible.
std::optional<int> offset_for_drag(int pointer_y, int count);

}  // namespace shell
