// Where the play and review screens put the board: its left edge, and its size for a window.
#pragma once

namespace shell {

// The board's left edge; its top is LoopState::BOARD_Y.
inline constexpr int BOARD_X = 10;

// Board size for a window of w × h pixels: room for the evaluation bar and sidebar on the right,
// the board's top offset and the file letters below, and never under 400.
constexpr int calculate_sizes(int w, int h) {
    const int fit = w - 300 < h - 60 ? w - 300 : h - 60;
    return fit > 400 ? fit : 400;
}

}  // namespace shell
