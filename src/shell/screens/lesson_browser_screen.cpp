/*
 * Leads the player through categories and subcategories to a lesson, or through a searchable list
 * of openings, and starts the choice. browser_list derives the entries from the state, and
 * layout_of turns them into clickable rectangles for both drawing and clicks. A click, key or
 * wheel turn changes the category, the subcategory, the search text or menu_offset in
 * app.state.browser, and the next list follows from these. menu_offset may pass the end of the
 * list for a moment: update_browser writes the corrected value back, while the const functions
 * clamp a copy.
 */
#include "shell/screens/lesson_browser_screen.hpp"

#include <algorithm>

#include "shell/app.hpp"
#include "shell/lesson_play.hpp"
#include "shell/screen_handlers.hpp"
#include "shell/screens/browser_lists.hpp"
#include "shell/widgets/buttons.hpp"
#include "shell/widgets/scroll_list.hpp"
#include "shell/widgets/search_box.hpp"
#include "shell/widgets/widgets.hpp"

namespace shell {

namespace {

constexpr int TITLE_Y = 50;
constexpr int OPENING_LIST_Y = 160;
constexpr int FIXED_LIST_Y = 140;
constexpr int SEARCH_BOX_Y = 100;
constexpr int BOTTOM_MARGIN = 70;
constexpr int CARET_PERIOD_MS = 500;
constexpr const char* PLACEHOLDER = "Rechercher par mots-clés (ex.\u202F: sicilienne dragon)…";
constexpr SDL_Color PLACEHOLDER_TEXT = gfx::rgb(150, 150, 150);

int list_top(const LoopState& s) {
    // The opening view starts its list 20 pixels lower, because the search box fills y 100 to 140
    // above it.
    return is_opening_view(s) ? OPENING_LIST_Y : FIXED_LIST_Y;
}

SDL_Rect search_box_rect(const LoopState& s) {
    return SDL_Rect{s.WIDTH / 2 - 200, SEARCH_BOX_Y, 400, 40};
}

ButtonHit bottom_button(const char* label, SDL_Rect rect, Action action) {
    return ButtonHit{rect, std::string(label), action};
}

// The clickable entries for `items` scrolled to `offset` (already in range), in list order.
std::vector<ButtonHit> layout_of(const App& app, const BrowserList& items, int offset) {
    const LoopState& s = app.state;
    const int cx = s.WIDTH / 2;
    const int list_y = list_top(s);
    const int count = items.size();
    std::vector<ButtonHit> hits;
    const bool openings = is_opening_view(s);
    if (openings) hits.push_back({search_box_rect(s), std::monostate{}, Action::SEARCH_BOX});
    // Read afresh for every layout, so a lesson just completed, or a progress reset, shows without
    // further bookkeeping. Without settings nothing is marked as done.
    const std::vector<std::string> done =
        app.settings ? app.settings->get_string_list("completed_lessons") : std::vector<std::string>{};
    for (int i = 0; i < VISIBLE_ROWS && offset + i < count; ++i) {
        MenuItem item = items[offset + i];
        // The mark is set on the row's own copy, not in the list. Only a lesson with a file can
        // carry it, as completed lessons are looked up by file.
        item.completed = item.type == "lesson" && item.file && std::find(done.begin(), done.end(), *item.file) != done.end();
        // Rows carry no action: act_on decides from the item's type what a click on them does.
        hits.push_back({list_row(cx, list_y, i), std::move(item), std::nullopt});
    }
    if (auto handle = scroll_handle(cx, list_y, offset, count))
        hits.push_back({*handle, std::monostate{}, Action::SCROLLBAR_HANDLE});
    const int y = s.HEIGHT - BOTTOM_MARGIN;
    if (openings) {
        // The three buttons are 150 wide and span cx - 250 to cx + 250, with gaps of 25 between
        // them. Outside the opening view a single wide back button takes their place.
        hits.push_back(bottom_button("Effacer la progression", SDL_Rect{cx + 100, y, 150, 40}, Action::RESET_PROGRESS));
        hits.push_back(bottom_button("Règles", SDL_Rect{cx - 75, y, 150, 40}, Action::SHOW_RULES));
        hits.push_back(bottom_button("< Retour", SDL_Rect{cx - 250, y, 150, 40}, Action::BACK));
    } else {
        hits.push_back(bottom_button("< Retour", SDL_Rect{cx - 150, y, 300, 40}, Action::BACK));
    }
    return hits;
}

// The list for the state, with `menu_offset` brought into range for it.
BrowserList items_in_range(App& app) {
    BrowserList items = browser_list(app);
    app.state.browser.menu_offset = clamp_offset(app.state.browser.menu_offset, items.size());
    return items;
}

// Undoes one level for each press, innermost first: the search text, then the subcategory, then
// the category, and at the top level the browser itself gives way to the home menu. The order
// matters, since a search made inside a category must be cleared before that category is left.
void go_back(BrowserState& s) {
    if (!s.search_query.empty()) {
        s.search_query.clear();
    } else if (s.current_subcategory) {
        s.current_subcategory.reset();
    } else if (s.current_category) {
        s.current_category.reset();
    } else {
        s.show_lessons = false;
    }
    // The list differs after any of these steps, so the old position would mean nothing in it.
    s.menu_offset = 0;
}

// Acts on one element under the click. False when it is not recognised and the walk goes on.
bool act_on(App& app, const ButtonHit& hit) {
    BrowserState& s = app.state.browser;
    // Comparing an empty optional with an action gives false, so list rows fall through these
    // tests to the MenuItem branch.
    if (hit.action == Action::SEARCH_BOX) {
        s.is_typing_search = true;
    } else if (hit.action == Action::SCROLLBAR_HANDLE) {
        s.scrollbar_dragging = true;
    } else if (hit.action == Action::SHOW_RULES) {
        open_screen(app, STATE_RULES);
    } else if (hit.action == Action::BACK) {
        go_back(s);
    } else if (hit.action == Action::RESET_PROGRESS) {
        if (app.settings) app.settings->update("completed_lessons", SettingsManager::Json::array());
    } else if (const auto* item = std::get_if<MenuItem>(&hit.item)) {
        if (item->type == "cat" && item->id) {
            s.current_category = item->id;
            s.menu_offset = 0;
        } else if (item->type == "sub" && item->id) {
            s.current_subcategory = item->id;
            s.menu_offset = 0;
        } else if (item->type == "lesson" && item->practice) {
            start_practice(app, item->piece.value_or("pion"));
        } else if (item->type == "lesson" && item->file) {
            start_lesson(app, *item->file);
        } else {
            // An item of another type, or one lacking the id or file it needs, does not stop the
            // click from reaching later entries.
            return false;
        }
    } else {
        return false;
    }
    return true;
}

void click_browser(App& app, int mx, int my) {
    const BrowserList items = items_in_range(app);
    // The entries are copies held until the click is over, so act_on may change the state, and
    // thereby the list, while using strings from `hit`.
    const std::vector<ButtonHit> hits = layout_of(app, items, app.state.browser.menu_offset);
    // Must come before the walk: any click ends typing, and one on the search box turns it on
    // again through act_on.
    app.state.browser.is_typing_search = false;
    for (const ButtonHit& hit : hits) {
        if (contains(hit.rect, mx, my) && act_on(app, hit)) return;
    }
}

// Drops the last UTF-8 character of `text`.
void drop_last_char(std::string& text) {
    while (!text.empty()) {
        // UTF-8 continuation bytes have the form 10xxxxxx. For "é" (C3 A9) the loop removes A9,
        // sees a continuation and goes on, then removes C3 and stops. Removing a single byte would
        // leave a broken character in the query.
        const bool continuation = (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80;
        text.pop_back();
        if (!continuation) return;
    }
}

void key_browser(App& app, const SDL_KeyboardEvent& key) {
    BrowserState& s = app.state.browser;
    switch (key.keysym.sym) {
        case SDLK_BACKSPACE:
            drop_last_char(s.search_query);
            s.menu_offset = 0;
            break;
        case SDLK_ESCAPE:
        case SDLK_RETURN:
            s.is_typing_search = false;
            break;
        default:
            // The key's characters come as typed text (accents and dead keys composed).
            s.menu_offset = 0;
            break;
    }
}

void text_browser(App& app, std::string_view utf8) {
    app.state.browser.search_query += utf8;
    app.state.browser.menu_offset = 0;
}

void wheel_browser(App& app, int steps, int, int) {
    // One wheel step moves three rows. Only the lower bound is applied here; the upper one depends
    // on the list and is left to update_browser.
    app.state.browser.menu_offset = std::max(0, app.state.browser.menu_offset - 3 * steps);
}

bool motion_browser(App& app, int, int my) {
    BrowserState& s = app.state.browser;
    // Without a drag the movement is left unclaimed. During one it is claimed even when no new
    // position comes out of it.
    if (!s.scrollbar_dragging) return false;
    // The top level counts no entries: it never scrolls.
    const int count = s.current_category ? browser_list(app).size() : 0;
    if (std::optional<int> offset = offset_for_drag(my, count)) s.menu_offset = *offset;
    return true;
}

// The list position is brought into range for the list shown (a wheel turn past the end is undone
// here, before the frame is drawn).
bool update_browser(App& app, double) {
    const int before = app.state.browser.menu_offset;
    items_in_range(app);
    // True only when the position had to be corrected, not after every scroll.
    return app.state.browser.menu_offset != before;
}

}  // namespace

std::vector<ButtonHit> lesson_browser_layout(const App& app) {
    const BrowserList items = browser_list(app);
    // Clamped exactly as in draw_lesson_browser, so both give the same rows for the same state.
    return layout_of(app, items, clamp_offset(app.state.browser.menu_offset, items.size()));
}

std::vector<ButtonHit> draw_lesson_browser(const App& app) {
    const BrowserList items = browser_list(app);
    const LoopState& s = app.state;
    const BrowserState& b = s.browser;
    const int offset = clamp_offset(b.menu_offset, items.size());
    std::vector<ButtonHit> hits = layout_of(app, items, offset);

    fill_background(draw_context(app));
    draw_title(draw_context(app), browser_title(app), TITLE_Y);
    if (is_opening_view(s)) {
        SearchBoxLook look;
        const bool placeholder = b.search_query.empty() && !b.is_typing_search;
        // Ticks divided by 500 alternate between even and odd: at 1200 ms the quotient is 2 and
        // the caret is hidden, at 1700 ms it is 3 and the caret shows. A full blink thus takes one
        // second.
        const bool caret = b.is_typing_search && (SDL_GetTicks() / CARET_PERIOD_MS) % 2 == 1;
        look.text = placeholder ? PLACEHOLDER : b.search_query + (caret ? "|" : "");
        look.colour = placeholder ? PLACEHOLDER_TEXT : WHITE;
        // Entries in the current list over the total number of openings.
        look.counter = std::to_string(items.entries()) + " / " + std::to_string(opening_total(app));
        look.active = b.is_typing_search;
        draw_search_box(draw_context(app), search_box_rect(s), look);
    }
    const int cx = s.WIDTH / 2;
    // Worked out from the same offset and count as in layout_of, so the drawn handle lies exactly
    // on its clickable entry.
    if (auto handle = scroll_handle(cx, list_top(s), offset, items.size()))
        draw_scrollbar(draw_context(app), scroll_track(cx, list_top(s)), *handle);
    return draw_buttons(draw_context(app), std::move(hits));
}

const ScreenHandlers& lesson_browser_screen() {
    static const ScreenHandlers SCREEN{
        .layout = lesson_browser_layout,
        .update = update_browser,
        .draw = [](const App& app) { draw_lesson_browser(app); },
        .click = click_browser,
        .key = key_browser,
        .text = text_browser,
        .wheel = wheel_browser,
        .motion = motion_browser,
    };
    return SCREEN;
}

}  // namespace shell
