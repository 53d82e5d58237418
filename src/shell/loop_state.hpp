// The interactive state of the main loop, split by owner: the window size, the play session
// (position, moves, selection, drag, animation, message, the engine's pending answers), the lesson
// browser's state and the settings screen's.
// Nothing here is persisted except through the settings store, and nothing here is a cache of
// what drawing made (those live in the App's RenderCaches).
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "board/game_logic.hpp"
#include "chess/position.hpp"
#include "engine/stockfish_analyzer.hpp"
#include "lessons/lesson.hpp"
#include "shell/coach_state.hpp"
#include "shell/layout.hpp"
#include "teaching/hint_ladder.hpp"

namespace shell {

// The screens of the main loop. The three play states are one screen in three modes.
enum ScreenState {
    STATE_MENU,      // home menu, or the lesson browser while show_lessons is true
    STATE_LESSON,    // play screen with a lesson
    STATE_FREE,      // play screen with a free game against the engine
    STATE_SETTINGS,  // settings screen
    STATE_PRACTICE,  // play screen with a practice challenge
    STATE_RULES,     // rules screen
    STATE_DOCS,      // documentation screen
    STATE_REVIEW,    // a game reviewed move by move
    STATE_GAMES,     // the list of kept games ("Mes parties")
};

constexpr bool is_play_state(ScreenState state) {
    return state == STATE_LESSON || state == STATE_FREE || state == STATE_PRACTICE;
}

// What a button does.
enum class Action {
    // Home menu.
    GO_LEARN,
    RESUME,
    NEW_GAME,
    FREE_GAME,
    SHOW_RULES,
    SHOW_DOCS,
    MY_GAMES,
    QUIT,
    // Lesson browser (and SHOW_RULES).
    SEARCH_BOX,
    SCROLLBAR_HANDLE,
    BACK,
    RESET_PROGRESS,
    // Play screen.
    MENU,
    HINT,
    RULES,
    SETTINGS,
    RESET,
    UNDO,
    REVIEW_GAME,    // "Revoir la partie" under a finished free game
    NEW_FREE_GAME,  // "Nouvelle partie" beside it
    // Review screen (and MENU).
    PREVIOUS_MOVE,
    NEXT_MOVE,
    SHOW_MOVE,  // a move of the list, or the graph
    // List of kept games (and MENU): one row per game.
    OPEN_GAME,
    // Settings screen (and MENU).
    LEVEL_DOWN,
    LEVEL_UP,
    TOGGLE_DOTS,
    TOGGLE_COACH,
    PLAY_WHITE,
    PLAY_BLACK,
    LAUNCH,
    // Rules and documentation screens.
    RETURN,
};

// One menu or list entry. The home menu's entries carry only a title; the lesson browser's add
// the others.
struct MenuItem {
    std::string title;
    std::optional<std::string> id;
    std::optional<std::string> type;  // "cat", "sub", "lesson" or HEADING
    std::optional<std::string> file;  // relative name of a lesson
    bool practice = false;
    std::optional<std::string> piece;  // practice piece: "pion", "cavalier", ...
    bool completed = false;            // a lesson the player has completed: drawn green
};

// The type of a group's heading among the opening families: shown in the list, never chosen.
inline constexpr const char* HEADING = "head";

// What a button shows: a menu entry, a plain label, or nothing (search box, scrollbar handle).
using ButtonItem = std::variant<std::monostate, MenuItem, std::string>;

// One clickable entry of a screen, in drawing order.
struct ButtonHit {
    SDL_Rect rect;
    ButtonItem item;
    std::optional<Action> action;
};

// Whether (px, py) lies in `rect`: x ≤ px < x + w and y ≤ py < y + h.
constexpr bool contains(const SDL_Rect& rect, int px, int py) {
    return rect.x <= px && px < rect.x + rect.w && rect.y <= py && py < rect.y + rect.h;
}

// A move of an opening line that is not the line's move, refused while the engine compares it with
// the line's: both positions after them are evaluated (neither is on the board), and the verdict
// comes once both answers are in, for the step it was played at.
struct AlternativeCheck {
    std::size_t step = 0;
    chess::Position before;  // the board when it was played
    chess::Move played;
    chess::Move line;
    std::uint64_t played_id = 0;
    std::uint64_t line_id = 0;
    std::optional<Evaluation> played_evaluation;
    std::optional<Evaluation> line_evaluation;
};

// What the engine was asked for the play session and has not answered yet.
struct EngineWaits {
    // Whose move the awaited reply is, which decides the message that comes with it.
    enum class Reply { NONE, FREE_MOVE, FIRST_MOVE, RESUMED, HAND_OVER };
    Reply reply = Reply::NONE;
    std::uint64_t reply_id = 0;
    std::uint64_t evaluation_id = 0;
    std::uint64_t best_move_id = 0;
    // The position the evaluation and best move were last asked for.
    std::optional<chess::Position> analysed;
    // An opening line's other move being judged.
    std::optional<AlternativeCheck> alternative;

    bool awaiting_reply() const { return reply != Reply::NONE; }
};

// What the hint ladder shows on the board for the step on it: from the second rung the piece that
// is to move is ringed, from the third the move is the hint arrow.
struct LadderShown {
    teaching::Rung rung = teaching::Rung::NONE;
    std::optional<chess::Move> move;
};

// Scroll positions, in lines, of the texts that can be longer than their room: the lesson's
// introduction card (shown over the board until "Commencer" is pressed) and the sidebar message.
// The message's position holds for the message it was scrolled in only, so each new message
// starts at its top.
struct TextScrolls {
    bool intro_open = false;
    int intro = 0;
    int message = 0;
    std::string scrolled_message;
};

// The game or lesson on the play screen.
struct PlaySession {
    // `game` is replaced by a new holder whenever a new position is set up.
    GameLogic game;
    std::optional<Lesson> current_lesson;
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
    // A move of this free game was taken back: it is not rated.
    bool unrated = false;
    std::string current_practice_piece = "pion";
    // The side the player plays: the board is seen from it, and a free game is rated for it.
    chess::Color player = chess::WHITE;
    std::optional<std::string> pending_auto_move;
    // Frames of 1/60 s left in a blink; counted down by the time that passes.
    double blink_timer = 0;
    std::optional<chess::Square> blink_square;
    std::optional<chess::Move> animating_move;
    // A pawn's move to its last rank waiting for the player to choose the new piece; the pawn
    // stays selected meanwhile.
    std::optional<chess::Move> promotion;
    double anim_progress = 1.0;
    // Progress added per 1/60 s of slide: a slide lasts 1/(0.08 × 60) s whatever the frame rate.
    double anim_speed = 0.08;

    // Drag and drop: the press that selects a piece arms a drag; moving with the button held drags
    // the piece, drawn under the pointer at (drag_x, drag_y).
    bool drag_armed = false;
    bool dragging = false;
    int drag_x = 0;
    int drag_y = 0;

    // Lines of the move history scrolled back from its end, and the number of moves it had when
    // last seen: a new move brings the end back into view.
    int history_scroll = 0;
    size_t history_moves_seen = 0;

    EngineWaits engine;
    CoachState coach;
    LadderShown ladder;
    TextScrolls scrolls;

    bool animating() const { return animating_move && anim_progress < 1.0; }
};

struct BrowserState {
    bool show_lessons = false;
    std::optional<std::string> current_category;
    std::optional<std::string> current_subcategory;
    std::string search_query;
    bool is_typing_search = false;
    int menu_offset = 0;
    bool scrollbar_dragging = false;
};

struct SettingsScreenState {
    bool is_setup_mode = false;
};

struct LoopState {
    int WIDTH = 900;
    int HEIGHT = 650;
    int BOARD_SIZE = calculate_sizes(900, 650);
    int BOARD_Y = 50;
    int ai_difficulty = 10;

    PlaySession play;
    BrowserState browser;
    SettingsScreenState settings_screen;
    ReviewState review;
    GamesListState games;
};

}  // namespace shell
