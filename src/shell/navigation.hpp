// Which screens are shown: the state of each screen on the stack, and the moves between them.
#pragma once

#include <memory>
#include <optional>

#include "shell/loop_state.hpp"
#include "shell/screen.hpp"

namespace shell {

struct App;
struct ScreenTable;

// A screen of the handler tables, in one state.
class HandlerScreen final : public Screen {
  public:
    HandlerScreen(App& app, ScreenState state, const ScreenTable* table = nullptr);

    ScreenState state() const { return _state; }
    void set_state(ScreenState state) { _state = state; }

    bool handle(const Input& input) override;
    bool update(double dt) override;
    bool animating() const override;
    int wake_in_ms() const override;
    void draw(const DrawContext& context) const override;
    bool takes_text() const override;
    std::vector<ButtonHit> layout() const override;

  private:
    App& _app;
    ScreenState _state;
    const ScreenTable* _table;
};

// The state of the screen on top.
ScreenState current_state(const App& app);
// The mode of the play screen in the stack (lesson, free game or practice), if it is there.
std::optional<ScreenState> play_mode(const App& app);
// The play screen's mode, alone over the menu: a game or lesson begins.
void enter_play(App& app, ScreenState mode);
// The play screen (wherever it stands in the stack) goes on in another mode.
void set_play_mode(App& app, ScreenState mode);
// A screen opened over the current one.
void open_screen(App& app, ScreenState screen);
// Back to the screen under the current one; the menu is never closed.
void close_screen(App& app);
// Only the menu is left.
void go_home(App& app);

}  // namespace shell
