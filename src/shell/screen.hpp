// A screen of the window: it owns its state, takes the input while it is on top of the stack
// (screen_stack.hpp), moves with time, and draws itself without changing anything but the
// window's pixels and the images kept for drawing.
#pragma once

#include <vector>

#include "shell/draw_context.hpp"
#include "shell/input.hpp"
#include "shell/loop_state.hpp"

namespace shell {

class Screen {
  public:
    virtual ~Screen() = default;

    // One input while the screen is on top. True when something on screen changed.
    virtual bool handle(const Input& input) = 0;
    // Once a frame while the screen is on top: the answers that came for it (the engine's, the
    // disk's) and what moves with time, advanced by `dt` seconds. True when something on screen
    // changed.
    virtual bool update(double dt) {
        (void)dt;
        return false;
    }
    // True while the screen changes with time alone (a slide, a blink): frames keep coming.
    virtual bool animating() const { return false; }
    // The milliseconds the loop may sleep before the screen changes by itself (a caret's blink);
    // -1 when only an event can change it.
    virtual int wake_in_ms() const { return -1; }
    virtual void draw(const DrawContext& context) const = 0;
    // A popup is drawn over the screen under it, which stays in sight; any other screen covers the
    // whole window.
    virtual bool popup() const { return false; }
    // Typed text reaches the screen (a search box has the keyboard).
    virtual bool takes_text() const { return false; }
    // The clickable entries in drawing order, computed without drawing.
    virtual std::vector<ButtonHit> layout() const { return {}; }
};

}  // namespace shell
