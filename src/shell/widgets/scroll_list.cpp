/*
 * Holds the geometry of a row list and its scrollbar, and turns a drag back into a row offset.
 * When all rows fit, the offset is 0 and there is neither handle nor drag result.
 */
#include "shell/widgets/scroll_list.hpp"

#include <algorithm>

#include "gfx/draw.hpp"

namespace shell {

namespace {

constexpr int ROW_WIDTH = 380;
constexpr int ROW_HEIGHT = 45;
constexpr int ROW_PITCH = 50;
constexpr int TRACK_WIDTH = 15;
constexpr int TRACK_RADIUS = 5;
constexpr double MIN_HANDLE = 20.0;
constexpr SDL_Color TRACK_FILL = gfx::rgb(40, 40, 50);
constexpr SDL_Color HANDLE_FILL = gfx::rgb(200, 200, 200);

}  // namespace

int clamp_offset(int offset, int count) {
    if (count <= VISIBLE_ROWS) return 0;
    return std::clamp(offset, 0, count - VISIBLE_ROWS);
}

SDL_Rect list_row(int cx, int list_y, int index) {
    // Rows 45 high every 50 pixels leave gaps of 5; each ends at cx + 180, 5 pixels before the
    // track.
    return SDL_Rect{cx - 200, list_y + ROW_PITCH * index, ROW_WIDTH, ROW_HEIGHT};
}

SDL_Rect scroll_track(int cx, int list_y) {
    return SDL_Rect{cx + 185, list_y, TRACK_WIDTH, SCROLL_TRACK_HEIGHT};
}

std::optional<SDL_Rect> scroll_handle(int cx, int list_y, int offset, int count) {
    if (count <= VISIBLE_ROWS) return std::nullopt;
    const double h = std::max(MIN_HANDLE, double(VISIBLE_ROWS) / count * SCROLL_TRACK_HEIGHT);
    // Offset 0 puts the handle at the top of the track, and the largest offset brings its lower
    // end to the bottom.
    const double y = list_y + double(offset) / (count - VISIBLE_ROWS) * (SCROLL_TRACK_HEIGHT - h);
    return SDL_Rect{cx + 185, int(y), TRACK_WIDTH, int(h)};
}

void draw_scrollbar(const DrawContext& dc, const SDL_Rect& track, const SDL_Rect& handle) {
    gfx::fill_rounded_rect(dc.target, track, TRACK_RADIUS, TRACK_FILL);
    gfx::fill_rounded_rect(dc.target, handle, TRACK_RADIUS, HANDLE_FILL);
}

std::optional<int> offset_for_drag(int pointer_y, int count) {
    if (count <= VISIBLE_ROWS) return std::nullopt;
    const int ry = std::clamp(pointer_y - DRAG_TOP, 0, SCROLL_TRACK_HEIGHT);
    // The fraction is cut off, so the last offset is reached only at the very bottom of the track.
    const int offset = int(double(ry) / SCROLL_TRACK_HEIGHT * (count - VISIBLE_ROWS));
    return std::clamp(offset, 0, count - VISIBLE_ROWS);
}

}  // namespace shell
