#include "shell/loop_state.hpp"

namespace shell {

std::string_view state_text(ScreenState state) {
    switch (state) {
        case STATE_MENU: return "menu";
        case STATE_LESSON: return "lesson";
        case STATE_FREE: return "free";
        case STATE_SETTINGS: return "settings";
        case STATE_PRACTICE: return "practice";
        case STATE_RULES: return "rules";
        case STATE_DOCS: return "docs";
    }
    return "menu";
}

}  // namespace shell
