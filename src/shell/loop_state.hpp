// The interactive state of the main loop: the screen shown, the window size, the position on the
// play screen and every field the screens share. Nothing here is persisted except through the
// settings store.
#pragma once

#include <SDL2/SDL.h>

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "board/game_logic.hpp"
#include "chess/position.hpp"
#include "engine/stockfish_analyzer.hpp"
#include "gfx/text.hpp"
#include "lessons/lesson_manager.hpp"

namespace shell {

// The screen of the main loop.
enum ScreenState {
    STATE_MENU,      // home menu, or the lesson browser while show_lessons is true
    STATE_LESSON,    // play screen with a lesson
    STATE_FREE,      // play screen with a free game against the engine
    STATE_SETTINGS,  // settings screen
    STATE_PRACTICE,  // play screen with a practice challenge
    STATE_RULES,     // rules screen
    STATE_DOCS,      // documentation screen
};

// "menu", "lesson", "free", "settings", "practice", "rules", "docs".
std::string_view state_text(ScreenState state);

// One menu or list entry. The home menu's entries carry only a title; the lesson browser's add
// the others.
struct MenuItem {
    std::string title;
    std::optional<std::string> id;
    std::optional<std::string> type;  // "cat", "sub" or "lesson"
    std::optional<std::string> file;  // relative name of a lesson
    bool practice = false;
    std::optional<std::string> piece;  // practice piece: "pion", "cavalier", ...
};

// What a button shows: a menu entry, a plain label, or nothing (search box, scrollbar handle).
using ButtonItem = std::variant<std::monostate, MenuItem, std::string>;

// One clickable entry of a menu screen, in drawing order.
struct ButtonHit {
    SDL_Rect rect;
    ButtonItem item;
    std::optional<std::string> action;
};

// Whether (px, py) lies in `rect`: x ≤ px < x + w and y ≤ py < y + h.
constexpr bool contains(const SDL_Rect& rect, int px, int py) {
    return rect.x <= px && px < rect.x + rect.w && rect.y <= py && py < rect.y + rect.h;
}

// Board size for a window of w × h pixels: room for the evaluation bar and sidebar on the right,
// the board's top offset and the file letters below, and never under 400.
constexpr int calculate_sizes(int w, int h) {
    const int fit = w - 300 < h - 60 ? w - 300 : h - 60;
    return fit > 400 ? fit : 400;
}

struct LoopState {
    ScreenState current_state = STATE_MENU;
    int WIDTH = 900;
    int HEIGHT = 650;
    int BOARD_SIZE = calculate_sizes(900, 650);
    int BOARD_Y = 50;

    // Play screen. `game` is replaced by a new holder whenever a new position is set up.
    GameLogic game;
    std::optional<LessonData> current_lesson;
    std::string initial_fen = chess::STARTING_FEN;
    std::optional<chess::Square> selected_square;
    std::vector<chess::Move> legal_moves_for_selected;
    std::optional<chess::Move> last_move;
    Evaluation evaluation = 0.0;
    std::optional<chess::Move> best_move;
    bool hint_mode = false;
    std::string message;
    bool success = false;
    bool game_over_processed = false;
    bool is_setup_mode = false;
    std::string current_practice_piece = "pion";
    std::optional<std::string> pending_auto_move;
    int blink_timer = 0;
    std::optional<chess::Square> blink_square;
    std::optional<chess::Move> animating_move;
    double anim_progress = 1.0;
    double anim_speed = 0.08;

    // Drag and drop on the play screen: the press that selects a piece arms a drag; moving with the
    // button held drags the piece, drawn under the pointer at (drag_x, drag_y).
    bool drag_armed = false;
    bool dragging = false;
    int drag_x = 0;
    int drag_y = 0;

    // Lesson browser.
    bool show_lessons = false;
    std::optional<std::string> current_category;
    std::optional<std::string> current_subcategory;
    std::string search_query;
    bool is_typing_search = false;
    int menu_offset = 0;
    bool scrollbar_dragging = false;

    // Rules and documentation screens.
    int rules_scroll = 0;
    int docs_scroll = 0;

    int ai_difficulty = 10;

    gfx::TextCache text_surf_cache;
    std::optional<std::string> last_message;
    std::vector<std::string> wrapped_lines;
};

}  // namespace shell
