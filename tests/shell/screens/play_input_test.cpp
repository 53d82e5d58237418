// Presses on the play screen: the controls, the selection cycle, illegal destinations, promotion,
// and moving a piece by dragging it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "settings/settings_manager.hpp"
#include "shell/screens/play_promotion.hpp"
#include "shell/screens/text_screen.hpp"
#include "support/play_app.hpp"

using namespace shell;

namespace {

std::optional<chess::Square> selected(PlayApp& t) {
    return t.state().play.selected_square;
}

// The pointer moves there first, as it does under a real mouse.
void push_button(PlayApp& t, Uint32 type, int x, int y) {
    t.move_pointer(x, y);
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void push_motion(PlayApp& t, int x, int y) {
    t.move_pointer(x, y);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = SDL_BUTTON_LMASK;
    SDL_PushEvent(&e);
}

}  // namespace

TEST(PlayInput, ControlsTakeThePressBeforeTheBoard) {
    struct Case {
        int x, y;
        ScreenState state;
    };
    PlayApp probe;
    const int b = probe.state().BOARD_SIZE, h = probe.state().HEIGHT;
    const Case cases[] = {
        {95, 35, STATE_MENU},  // outside the drawn box, inside the area
        {b + 85, h - 170, STATE_FREE},
        {b + 200, h - 170, STATE_RULES},
        {b + 200, h - 70, STATE_SETTINGS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        PlayApp t;
        t.set_position(chess::STARTING_FEN);
        t.state().play.message = "Partie lancée\u202F!";
        t.state().play.hint_mode = false;
        t.state().settings_screen.is_setup_mode = true;
        t.state().play.evaluation = 1.5;
        t.click(c.x, c.y);
        EXPECT_EQ(t.current(), c.state);
        if (c.state == STATE_MENU) {
            EXPECT_EQ(t.state().play.message, "");
            EXPECT_EQ(t.state().play.evaluation, Evaluation(0.0));
        }
        if (c.state == STATE_FREE) {
            EXPECT_TRUE(t.state().play.hint_mode);
        }
        if (c.state == STATE_RULES) {
            ASSERT_NE(t.app.screens.find<TextScreen>(), nullptr);
            EXPECT_EQ(t.app.screens.find<TextScreen>()->title(), "RÈGLES DU JEU");
        }
        if (c.state == STATE_SETTINGS) {
            EXPECT_FALSE(t.state().settings_screen.is_setup_mode);
        }
    }
}

TEST(PlayInput, SelectionCycle) {
    PlayApp t;
    t.set_position(chess::STARTING_FEN);
    // Nothing selected: an empty square or a piece of the side not to move does nothing.
    t.click_square("e4");
    t.click_square("e7");
    EXPECT_FALSE(selected(t));
    EXPECT_EQ(t.state().play.message, "");

    // A selected piece, then a square none of its moves reaches: "Coup illégal\u202F!", selection gone.
    for (const char* wrong : {"d2", "e2", "e5", "a8"}) {
        SCOPED_TRACE(wrong);
        t.state().play.message.clear();
        t.click_square("e2");
        ASSERT_EQ(selected(t), square_named("e2"));
        EXPECT_EQ(t.state().play.legal_moves_for_selected.size(), 2u);
        t.click_square(wrong);
        EXPECT_EQ(t.state().play.message, "Coup illégal\u202F!");
        EXPECT_FALSE(selected(t));
        EXPECT_TRUE(t.state().play.legal_moves_for_selected.empty());
    }
    EXPECT_EQ(t.state().play.game.board.fen(), chess::STARTING_FEN);

    // The third click selects again; the fourth plays. Without an engine no reply comes.
    t.click_square("g1");
    t.click_square("f3");
    EXPECT_EQ(t.state().play.message, "Coup joué\u202F! Attente de l'IA…");
    EXPECT_EQ(t.state().play.last_move, t.state().play.game.board.move_stack().back());
    const std::string after = "rnbqkbnr/pppppppp/8/8/8/5N2/PPPPPPPP/RNBQKB1R b KQkq - 1 1";
    EXPECT_EQ(t.state().play.game.board.fen(), after);
    SettingsManager on_disk((t.folder() / "settings.json").string());
    EXPECT_EQ(on_disk.saved_game_fen(), after);
    // While it slides, the board takes no click.
    t.click_square("e7");
    EXPECT_FALSE(selected(t));
    t.finish_slides();
    // Black's pieces may be moved when no engine answers.
    t.click_square("e7");
    EXPECT_EQ(selected(t), square_named("e7"));
}

TEST(PlayInput, APawnOnTheLastRankAsksWhatItBecomes) {
    struct Case {
        const char* fen;
        const char* from;
        const char* to;
        std::function<void(PlayApp&)> choose;  // nothing: cancelled
        chess::PieceType piece;
    };
    auto cell = [](int i) {
        return [i](PlayApp& t) {
            const SDL_Rect c = promotion_cells(t.app)[size_t(i)];
            t.click(c.x + c.w / 2, c.y + c.h / 2);
        };
    };
    auto key = [](SDL_Keycode k) {
        return [k](PlayApp& t) {
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.keysym.sym = k;
            SDL_PushEvent(&e);
            t.frame();
        };
    };
    const char* WHITE_PAWN = "7k/P7/8/8/8/8/8/K7 w - - 0 1";
    const char* BLACK_PAWN = "k7/8/8/8/8/8/p7/7K b - - 0 1";
    const std::vector<Case> cases = {
        {WHITE_PAWN, "a7", "a8", cell(0), chess::QUEEN},  {WHITE_PAWN, "a7", "a8", cell(3), chess::KNIGHT},
        {BLACK_PAWN, "a2", "a1", cell(1), chess::ROOK},   {BLACK_PAWN, "a2", "a1", cell(2), chess::BISHOP},
        {WHITE_PAWN, "a7", "a8", key(SDLK_c), chess::KNIGHT}, {WHITE_PAWN, "a7", "a8", key(SDLK_t), chess::ROOK},
        {WHITE_PAWN, "a7", "a8", key(SDLK_f), chess::BISHOP}, {WHITE_PAWN, "a7", "a8", key(SDLK_d), chess::QUEEN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fen) + " " + std::to_string(int(c.piece)));
        PlayApp t;
        t.set_position(c.fen);
        t.click_square(c.from);
        EXPECT_EQ(t.state().play.legal_moves_for_selected.size(), 4u);
        t.click_square(c.to);
        ASSERT_TRUE(t.state().play.promotion) << "the picker is open";
        EXPECT_EQ(selected(t), square_named(c.from)) << "the pawn stays selected";
        // The four cells stand on the destination's file, from it toward the board's middle.
        const std::array<SDL_Rect, 4> cells = promotion_cells(t.app);
        const SDL_Point target = t.centre(square_named(c.to));
        EXPECT_TRUE(contains(cells[0], target.x, target.y));
        EXPECT_EQ(cells[1].x, cells[0].x);
        c.choose(t);
        EXPECT_FALSE(t.state().play.promotion);
        const std::optional<chess::Piece> piece = t.state().play.game.board.piece_at(square_named(c.to));
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->type, c.piece);
        EXPECT_FALSE(selected(t));
    }
    // A click elsewhere, or Escape, closes the picker and leaves the pawn selected, unmoved.
    for (const auto& cancel : std::vector<std::function<void(PlayApp&)>>{
             [](PlayApp& t) { t.click_square("h1"); }, key(SDLK_ESCAPE)}) {
        PlayApp t;
        t.set_position(WHITE_PAWN);
        t.click_square("a7");
        t.click_square("a8");
        ASSERT_TRUE(t.state().play.promotion);
        cancel(t);
        EXPECT_FALSE(t.state().play.promotion);
        EXPECT_EQ(selected(t), square_named("a7"));
        EXPECT_EQ(t.state().play.game.board.piece_at(square_named("a7")), (chess::Piece{chess::PAWN, chess::WHITE}));
    }
}

TEST(PlayInput, DragAndDrop) {
    PlayApp t;
    t.set_position(chess::STARTING_FEN);
    const SDL_Point e2 = t.centre(square_named("e2"));
    const SDL_Point e5 = t.centre(square_named("e5"));

    // Dropped where it cannot go: back on its square, still selected, so click-click goes on.
    push_button(t, SDL_MOUSEBUTTONDOWN, e2.x, e2.y);
    t.frame();
    push_motion(t, e5.x, e5.y);
    t.frame();
    EXPECT_TRUE(t.state().play.dragging);
    // The carried piece is drawn under the pointer and its square is left empty.
    t.draw();
    const Rgb empty_e2 = t.pixel(e2.x, e2.y);
    push_button(t, SDL_MOUSEBUTTONUP, e5.x, e5.y);
    t.frame();
    EXPECT_FALSE(t.state().play.dragging);
    EXPECT_EQ(selected(t), square_named("e2"));
    EXPECT_EQ(t.state().play.message, "");
    EXPECT_NE(t.pixel(e2.x, e2.y), empty_e2);
    t.click_square("e4");
    EXPECT_EQ(t.state().play.game.board.move_stack().size(), 1u);

    // Carried to one of its destinations: the move.
    t.finish_slides();
    const SDL_Point e7 = t.centre(square_named("e7")), e6 = t.centre(square_named("e6"));
    push_button(t, SDL_MOUSEBUTTONDOWN, e7.x, e7.y);
    t.frame();
    push_motion(t, e6.x + 5, e6.y - 5);
    t.frame();
    push_button(t, SDL_MOUSEBUTTONUP, e6.x + 5, e6.y - 5);
    t.frame();
    EXPECT_EQ(t.state().play.game.board.fen(), "rnbqkbnr/pppp1ppp/4p3/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2");
    EXPECT_FALSE(selected(t));
}
