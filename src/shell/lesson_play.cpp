#include "shell/lesson_play.hpp"

#include "shell/app.hpp"

// Lesson and practice play are not wired yet: the browser offers no entry that reaches them.
namespace shell {

bool start_lesson(App&, const std::string&) {
    return false;
}

void start_practice(App&, const std::string&) {}

void lesson_move(App&, chess::Move) {}

void practice_move(App&, chess::Move) {}

void reset_opening_lesson(App&) {}

bool undo_opening_step(App&) {
    return false;
}

void end_blink(App&) {}

std::optional<chess::Move> teaching_hint(const App&) {
    return std::nullopt;
}

}  // namespace shell
