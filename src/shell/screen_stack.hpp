// The screens shown, one over the other: the one on top takes the input and moves with time; it is
// drawn over the screens under it when it is a popup (a confirmation, the promotion picker), and
// alone when it covers the window. The bottom screen, the home menu, is never closed.
//
// A screen may open or close screens while it handles an input or updates, itself included: a
// closed screen is kept until the call that closed it has returned.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "shell/screen.hpp"

namespace shell {

class ScreenStack {
  public:
    void push(std::unique_ptr<Screen> screen);
    // The top screen closes, unless it is the last one.
    void pop();
    // Every screen over the bottom one closes.
    void pop_to_bottom();
    // The top screen gives way to `screen` (the bottom one too, when it is alone).
    void replace_top(std::unique_ptr<Screen> screen);

    bool empty() const { return _screens.empty(); }
    std::size_t size() const { return _screens.size(); }
    Screen& top() const { return *_screens.back(); }
    // The screen at `index`, 0 at the bottom.
    Screen& at(std::size_t index) const { return *_screens.at(index); }
    // The screen nearest the top that is a T, if any (for the shell's own wiring and for tests).
    template <class T>
    T* find() const {
        for (auto it = _screens.rbegin(); it != _screens.rend(); ++it)
            if (auto* screen = dynamic_cast<T*>(it->get())) return screen;
        return nullptr;
    }

    // The input goes to the top screen. True when something on screen changed.
    bool handle(const Input& input);
    // The top screen's update. True when something on screen changed.
    bool update(double dt);
    bool animating() const;
    int wake_in_ms() const;
    bool takes_text() const;
    // The top screen and, when it is a popup, the screens under it down to the first one that
    // covers the window, bottom first.
    void draw(const DrawContext& context) const;

  private:
    std::vector<std::unique_ptr<Screen>> _screens;
    // Closed during the call in progress; dropped when it returns.
    std::vector<std::unique_ptr<Screen>> _closed;
};

}  // namespace shell
