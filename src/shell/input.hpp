// What the player does, as the screens receive it: a press, a release, a move of the pointer, the
// wheel, a key, typed text. The shell turns SDL's events into these once, so that a screen never
// decodes an SDL_Event and a test can hand a screen its input directly.
#pragma once

#include <SDL2/SDL.h>

#include <optional>
#include <string>
#include <variant>

namespace shell {

// A press of any mouse button but the wheel's, where the press happened.
struct Press {
    int x = 0;
    int y = 0;
};
struct Release {
    int x = 0;
    int y = 0;
};
struct Motion {
    int x = 0;
    int y = 0;
};
// Wheel steps, positive when the wheel turns away from the player, with the pointer at (x, y).
struct Wheel {
    int steps = 0;
    int x = 0;
    int y = 0;
};
struct Key {
    SDL_Keycode key = SDLK_UNKNOWN;
    Uint16 mod = KMOD_NONE;
};
// Text typed, as UTF-8.
struct TextTyped {
    std::string utf8;
};

using Input = std::variant<Press, Release, Motion, Wheel, Key, TextTyped>;

// The input an event carries; none for the events the shell handles itself (closing, the window's
// own events) or ignores (presses of buttons 4 and 5, which are wheel turns).
std::optional<Input> input_of(const SDL_Event& event);

}  // namespace shell
