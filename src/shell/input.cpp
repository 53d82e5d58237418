/*
 * Translates one SDL event at a time into the matching Input alternative, holding no state between
 * calls; event types without a case give none.
 */
#include "shell/input.hpp"

namespace shell {

std::optional<Input> input_of(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == 4 || event.button.button == 5) return std::nullopt;
            return Press{event.button.x, event.button.y};
        case SDL_MOUSEBUTTONUP:
            return Release{event.button.x, event.button.y};
        case SDL_MOUSEMOTION:
            return Motion{event.motion.x, event.motion.y};
        case SDL_MOUSEWHEEL: {
            // SDL reports a flipped wheel with the opposite sign, so a flipped y of -1 becomes 1
            // step.
            const int steps = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            return Wheel{steps, event.wheel.mouseX, event.wheel.mouseY};
        }
        case SDL_KEYDOWN:
            return Key{event.key.keysym.sym, event.key.keysym.mod};
        case SDL_TEXTINPUT:
            // The string copies the event's character array, so the input may outlive the event.
            return TextTyped{event.text.text};
        default:
            return std::nullopt;
    }
}

}  // namespace shell
