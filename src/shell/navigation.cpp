/*
 * Connects the screen stack to the per-state handler tables. A HandlerScreen holds only its state,
 * looks up that state's handlers on each call and forwards input, updates, drawing and layout to
 * them; a handler that is not set is skipped. The free functions build screens and push or pop
 * them on the App's stack, and read the current state back from the screen objects. Rules and
 * documentation are text screens of another class, so code that walks the stack has to allow for
 * screens that are not HandlerScreens.
 */
#include "shell/navigation.hpp"

#include <type_traits>

#include "shell/app.hpp"
#include "shell/screen_handlers.hpp"
#include "shell/screens/text_screen.hpp"

namespace shell {

namespace {

// The search box's caret is on for this long, then off as long.
constexpr Uint32 CARET_PERIOD_MS = 500;

// Null for a screen of another class, such as the rules or documentation text; callers test for
// it.
HandlerScreen* handler_screen(Screen& screen) {
    return dynamic_cast<HandlerScreen*>(&screen);
}

// Walks from the top down, so a play screen covered by settings or rules is still found. The index
// is unsigned, hence the decrement inside the condition, which also ends the loop at once on an
// empty stack.
HandlerScreen* play_screen_in(const App& app) {
    for (std::size_t i = app.screens.size(); i-- > 0;) {
        HandlerScreen* screen = handler_screen(app.screens.at(i));
        if (screen && is_play_state(screen->state())) return screen;
    }
    return nullptr;
}

std::unique_ptr<Screen> make_screen(App& app, ScreenState state) {
    if (state == STATE_RULES) return make_rules_screen(app.services());
    if (state == STATE_DOCS) return make_docs_screen(app.services());
    return std::make_unique<HandlerScreen>(app, state);
}

}  // namespace

// Without a table of its own, the screen uses the shared one from `screen_table()`.
HandlerScreen::HandlerScreen(App& app, ScreenState state, const ScreenTable* table)
    : _app(app), _state(state), _table(table ? table : &screen_table()) {}

bool HandlerScreen::handle(const Input& input) {
    LoopState& s = _app.state;
    // The lookup uses the present `_state`, so a mode changed through `set_state` takes effect
    // from the next input on.
    const ScreenHandlers& h = _table->for_state(_state, s);
    return std::visit(
        [&](const auto& in) -> bool {
            using T = std::decay_t<decltype(in)>;
            if constexpr (std::is_same_v<T, Press>) {
                // A press is dropped while a piece slides on the play screen.
                if (is_play_state(_state) && s.play.animating()) return false;
                if (h.click) h.click(_app, in.x, in.y);
            } else if constexpr (std::is_same_v<T, Release>) {
                // The scrollbar drag ends on any release, whether or not this state has a release
                // handler.
                s.browser.scrollbar_dragging = false;
                if (h.release) h.release(_app, in.x, in.y);
            } else if constexpr (std::is_same_v<T, Motion>) {
                return h.motion && h.motion(_app, in.x, in.y);
            } else if constexpr (std::is_same_v<T, Wheel>) {
                if (h.wheel) h.wheel(_app, in.steps, in.x, in.y);
            } else if constexpr (std::is_same_v<T, Key>) {
                // Keys get through in three cases: while a search is being typed, while a
                // promotion waits for its piece, or when the state's handlers ask for keys.
                // Otherwise false is returned and no handler runs.
                const bool choosing_promotion = is_play_state(_state) && s.play.promotion;
                if (!(s.browser.is_typing_search || choosing_promotion || h.takes_keys)) return false;
                // The handlers expect an SDL event, so one is rebuilt from the key and its
                // modifiers; the remaining fields stay zero.
                SDL_KeyboardEvent key{};
                key.type = SDL_KEYDOWN;
                key.state = SDL_PRESSED;
                key.keysym.sym = in.key;
                key.keysym.mod = in.mod;
                if (h.key) h.key(_app, key);
            } else {
                if (!s.browser.is_typing_search) return false;
                if (h.text) h.text(_app, in.utf8);
            }
            return true;
        },
        input);
}

bool HandlerScreen::update(double dt) {
    const ScreenHandlers& h = _table->for_state(_state, _app.state);
    return h.update && h.update(_app, dt);
}

bool HandlerScreen::animating() const {
    const ScreenHandlers& h = _table->for_state(_state, _app.state);
    return h.animating && h.animating(_app);
}

// Gives the time until the caret next changes, or -1 when no caret is blinking here. At tick 1230
// the remainder is 230, so the result is 500 - 230 + 1 = 271, which lands at 1501, just past the
// change at 1500.
int HandlerScreen::wake_in_ms() const {
    const BrowserState& b = _app.state.browser;
    if (_state != STATE_MENU || !b.show_lessons || !b.is_typing_search) return -1;
    return int(CARET_PERIOD_MS - SDL_GetTicks() % CARET_PERIOD_MS) + 1;
}

void HandlerScreen::draw(const DrawContext&) const {
    const ScreenHandlers& h = _table->for_state(_state, _app.state);
    if (h.draw) h.draw(_app);
}

bool HandlerScreen::takes_text() const {
    return _app.state.browser.is_typing_search;
}

std::vector<ButtonHit> HandlerScreen::layout() const {
    const ScreenHandlers& h = _table->for_state(_state, _app.state);
    return h.layout ? h.layout(_app) : std::vector<ButtonHit>{};
}

ScreenState current_state(const App& app) {
    if (app.screens.empty()) return STATE_MENU;
    // Both text screens share one class, so they are told apart by the rows they show.
    if (const auto* text = dynamic_cast<const TextScreen*>(&app.screens.top()))
        return text->rows() == CHESS_RULES ? STATE_RULES : STATE_DOCS;
    const HandlerScreen* top = handler_screen(app.screens.top());
    return top ? top->state() : STATE_MENU;
}

std::optional<ScreenState> play_mode(const App& app) {
    const HandlerScreen* screen = play_screen_in(app);
    if (!screen) return std::nullopt;
    return screen->state();
}

void enter_play(App& app, ScreenState mode) {
    // Clearing down to the menu first removes any earlier play screen, so the stack ends as the
    // menu with this one mode over it.
    go_home(app);
    app.screens.push(make_screen(app, mode));
}

void set_play_mode(App& app, ScreenState mode) {
    if (HandlerScreen* screen = play_screen_in(app)) screen->set_state(mode);
}

void open_screen(App& app, ScreenState screen) {
    app.screens.push(make_screen(app, screen));
}

void close_screen(App& app) {
    app.screens.pop();
}

void go_home(App& app) {
    // On an empty stack there is no bottom to return to, so the menu is created here.
    if (app.screens.empty()) {
        app.screens.push(make_screen(app, STATE_MENU));
        return;
    }
    app.screens.pop_to_bottom();
}

}  // namespace shell
