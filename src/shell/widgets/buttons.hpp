// The button drawing shared by the home menu and the lesson browser.
#pragma once

#include <vector>

#include "shell/draw_context.hpp"
#include "shell/loop_state.hpp"

namespace shell {


// Draws each described button in order (fill, outline, white label centred and shrunk to fit) and
// returns the descriptions as the screen's clickable entries, in the same order. The search box and
// the scrollbar handle are not drawn here: their screen draws them itself.
std::vector<ButtonHit> draw_buttons(const DrawContext& dc, std::vector<ButtonHit> buttons);

// The fill of a button: red for "reset_progress", green for a completed lesson (MenuItem::completed), else the usual blue.
SDL_Color button_fill(const ButtonHit& button);

}  // namespace shell
