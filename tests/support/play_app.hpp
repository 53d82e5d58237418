// The program started off-screen on its play screen, with its piece images and without an engine, so that
// what is drawn and what a click does follow only from the position and the state a test sets.
#pragma once

#include <optional>
#include <string>

#include "chess/position.hpp"
#include "support/board_shot.hpp"
#include "support/offscreen_app.hpp"

class PlayApp : public OffscreenApp {
  public:
    explicit PlayApp(shell::ScreenState screen = shell::STATE_FREE,
                     const std::optional<std::string>& settings_json = std::nullopt);

    // A game set up from `fen`, with nothing selected and nothing sliding.
    void set_position(const std::string& fen);
    // The centre of `square` on the board drawn at (10, BOARD_Y).
    SDL_Point centre(chess::Square square) const;
    // A press and release on the centre of the square named like "e2", then one frame.
    void click_square(const char* name);
    // Frames until no piece slides any more.
    void finish_slides();
};
