/*
 * Draws a scroll indicator for text counted in whole lines, working out the handle from the first
 * line, the lines shown and the total.
 */
#include "shell/widgets/scroll_cue.hpp"

#include <algorithm>

#include "gfx/draw.hpp"

namespace shell {

namespace {

constexpr SDL_Color TRACK = gfx::rgb(55, 60, 72);
constexpr SDL_Color HANDLE = gfx::rgb(200, 200, 200);
constexpr SDL_Color ARROW = gfx::rgb(255, 215, 0);
constexpr int ARROW_HEIGHT = 6;
constexpr int MIN_HANDLE = 12;

// A small triangle centred on `cx`, its flat side at `base_y`, pointing up or down.
void draw_arrow(SDL_Surface* screen, int cx, int base_y, bool down) {
    for (int row = 0; row < ARROW_HEIGHT; ++row) {
        // The rows narrow from 11 pixels at the base to 1 at the tip.
        const int half = ARROW_HEIGHT - 1 - row;
        const int y = down ? base_y + row : base_y - row;
        gfx::fill_rect(screen, SDL_Rect{cx - half, y, 2 * half + 1, 1}, ARROW);
    }
}

}  // namespace

int clamp_first_line(int first, int shown, int total) {
    // The inner max keeps the upper bound from going below 0 when all the text fits, as std::clamp
    // needs ordered bounds.
    return std::clamp(first, 0, std::max(0, total - shown));
}

SDL_Rect text_scroll_handle(const SDL_Rect& track, int first, int shown, int total) {
    if (total <= shown || total <= 0) return track;
    const int h = std::max(MIN_HANDLE, track.h * shown / total);
    const int y = track.y + (track.h - h) * first / (total - shown);
    return SDL_Rect{track.x, y, track.w, h};
}

void draw_text_scroll_cue(const DrawContext& dc, const SDL_Rect& track, int first, int shown, int total) {
    if (total <= shown) return;
    // Needed before the handle is placed, since text_scroll_handle does not clamp `first` itself.
    first = clamp_first_line(first, shown, total);
    gfx::fill_rounded_rect(dc.target, track, track.w / 2, TRACK);
    gfx::fill_rounded_rect(dc.target, text_scroll_handle(track, first, shown, total), track.w / 2, HANDLE);
    const int cx = track.x + track.w / 2;
    if (first > 0) draw_arrow(dc.target, cx, track.y - 3, false);
    if (first + shown < total) draw_arrow(dc.target, cx, track.y + track.h + 3, true);
}

}  // namespace shell
