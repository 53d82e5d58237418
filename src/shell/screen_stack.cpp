/*
 * Keeps the open screens in a vector, bottom first, and passes input, time and drawing on to them.
 * Closing moves a screen to `_closed` instead of destroying it, because the screen may be the one
 * whose `handle` or `update` is running. Those two calls empty `_closed` once the top screen has
 * returned.
 */
#include "shell/screen_stack.hpp"

namespace shell {

void ScreenStack::push(std::unique_ptr<Screen> screen) {
    if (screen) _screens.push_back(std::move(screen));
}

void ScreenStack::pop() {
    if (_screens.size() <= 1) return;
    _closed.push_back(std::move(_screens.back()));
    _screens.pop_back();
}

void ScreenStack::pop_to_bottom() {
    while (_screens.size() > 1) pop();
}

void ScreenStack::replace_top(std::unique_ptr<Screen> screen) {
    if (!screen) return;
    if (!_screens.empty()) {
        _closed.push_back(std::move(_screens.back()));
        _screens.pop_back();
    }
    _screens.push_back(std::move(screen));
}

bool ScreenStack::handle(const Input& input) {
    if (_screens.empty()) return false;
    const bool changed = top().handle(input);
    // A closed screen counts as a change even if the handler returned false, since what it covered
    // must be drawn again.
    const bool closed = !_closed.empty();
    _closed.clear();
    return changed || closed;
}

bool ScreenStack::update(double dt) {
    if (_screens.empty()) return false;
    const bool changed = top().update(dt);
    const bool closed = !_closed.empty();
    _closed.clear();
    return changed || closed;
}

bool ScreenStack::animating() const {
    return !_screens.empty() && top().animating();
}

int ScreenStack::wake_in_ms() const {
    return _screens.empty() ? -1 : top().wake_in_ms();
}

bool ScreenStack::takes_text() const {
    return !_screens.empty() && top().takes_text();
}

void ScreenStack::draw(const DrawContext& context) const {
    if (_screens.empty()) return;
    std::size_t first = _screens.size() - 1;
    while (first > 0 && _screens[first]->popup()) --first;
    // With a menu, a board and two popups, `first` stops at 1: the menu is skipped.
    for (std::size_t i = first; i < _screens.size(); ++i) _screens[i]->draw(context);
}

}  // namespace shell
