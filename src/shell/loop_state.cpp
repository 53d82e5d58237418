/*
 * Keeps the open screens as a stack in `s.screens`, with the menu at the bottom and the visible
 * screen at the back. Entering play or showing a screen rebuilds the stack from the menu, while
 * opening and closing work on its top.
 */
#include "shell/loop_state.hpp"

#include <algorithm>

namespace shell {

std::string_view state_text(ScreenState state) {
    switch (state) {
        case STATE_MENU:
            return "menu";
        case STATE_LESSON:
            return "lesson";
        case STATE_FREE:
            return "free";
        case STATE_SETTINGS:
            return "settings";
        case STATE_PRACTICE:
            return "practice";
        case STATE_RULES:
            return "rules";
        case STATE_DOCS:
            return "docs";
        case STATE_REVIEW:
            return "review";
        case STATE_GAMES:
            return "games";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "menu";
}

// Searching from the back finds the play screen even when settings or rules lie over it.
std::optional<ScreenState> play_mode(const LoopState& s) {
    auto it = std::find_if(s.screens.rbegin(), s.screens.rend(), is_play_state);
    if (it == s.screens.rend()) return std::nullopt;
    return *it;
}

void enter_play(LoopState& s, ScreenState mode) {
    s.screens = {STATE_MENU, mode};
}

void set_play_mode(LoopState& s, ScreenState mode) {
    auto it = std::find_if(s.screens.rbegin(), s.screens.rend(), is_play_state);
    if (it != s.screens.rend()) *it = mode;
}

void open_screen(LoopState& s, ScreenState screen) {
    s.screens.push_back(screen);
}

void close_screen(LoopState& s) {
    // The last entry is kept, so closing on the menu alone does nothing.
    if (s.screens.size() > 1) s.screens.pop_back();
}

void go_home(LoopState& s) {
    s.screens = {STATE_MENU};
}

void show_screen(LoopState& s, ScreenState screen) {
    if (screen == STATE_MENU) {
        go_home(s);
    } else {
        s.screens = {STATE_MENU, screen};
    }
}

}  // namespace shell
