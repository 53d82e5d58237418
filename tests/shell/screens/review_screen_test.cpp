// The review screen off-screen, without an engine: the move list in pairs with the coach's marks,
// the board at the move shown with the better move as an arrow after an error, the buttons, the
// arrow keys, the graph and the list taking clicks, the list scrolled to the move shown.
#include "shell/screens/review_screen.hpp"

#include <gtest/gtest.h>

#include "chess/french.hpp"
#include "shell/review.hpp"
#include "shell/router.hpp"
#include "shell/widgets/eval_graph.hpp"
#include "shell/widgets/widgets.hpp"
#include "support/play_app.hpp"

using namespace shell;

namespace {

// White drops the queen to the rook, then lets the rook mate on the back rank.
coach::GameRecord queen_game() {
    coach::GameRecord game;
    game.start_fen = "6k1/5pp1/7p/r7/8/8/P4PPP/3Q2K1 w - - 0 1";
    game.level = 7;
    game.result = "0-1";
    chess::Position pos = chess::Position::from_fen(game.start_fen);
    const char* moves[] = {"d1d5", "a5d5", "a2a3", "d5d1"};
    const char* best[] = {"h2h3", "a5d5", "h2h3", "d5d1"};
    game.evaluations = {4.5, -5.0, -5.0, Mate{false, 1}, Mate{false, 0}};
    for (int i = 0; i < 4; ++i) {
        game.best_moves.push_back(pos.parse_uci(best[i]));
        game.moves.push_back(*pos.parse_uci(moves[i]));
        pos.push(game.moves.back());
    }
    game.fit_notes();
    return game;
}

std::vector<std::string> cell_titles(const App& app) {
    std::vector<std::string> titles;
    for (const ButtonHit& hit : review_buttons(app))
        if (const MenuItem* item = std::get_if<MenuItem>(&hit.item)) titles.push_back(item->title);
    return titles;
}

const ButtonHit& hit_for(const std::vector<ButtonHit>& hits, Action action) {
    return *std::find_if(hits.begin(), hits.end(), [&](const ButtonHit& h) { return h.action == action; });
}

void press_key(OffscreenApp& t, SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    handle_event(t.app, e);
}

}  // namespace

TEST(ReviewScreen, MovesInPairsWithTheirMarksAndTheBetterMoveAfterAnError) {
    PlayApp t(STATE_FREE);
    open_review(t.app, queen_game(), 0);
    ASSERT_EQ(t.current(), STATE_REVIEW);
    EXPECT_EQ(cell_titles(t.app), (std::vector<std::string>{"Dd5??", "Txd5", "a3??", "Td1#"}));
    EXPECT_FALSE(review_analysing(t.app));  // every position known; no engine anyway

    // The first move shown: its verdict in red and the engine's h3 as the arrow.
    const std::vector<ButtonHit> hits = review_buttons(t.app);
    const SDL_Rect queen_cell =
        std::find_if(hits.begin(), hits.end(), [](const ButtonHit& h) {
            return std::holds_alternative<MenuItem>(h.item) && std::get<MenuItem>(h.item).title == "Dd5??";
        })->rect;
    t.click(queen_cell.x + 10, queen_cell.y + 10);
    EXPECT_EQ(t.state().review.ply, 1u);
    EXPECT_EQ(review_better_move(t.state().review), chess::Position().parse_uci("h2h3"));
    const SDL_Point h2 = t.centre(chess::H2), h3 = t.centre(chess::H3);
    const SDL_Point between{h2.x, (h2.y + h3.y) / 2 + 10};
    t.draw();
    const Rgb with_arrow = t.pixel(between.x, between.y);
    int red = 0;
    for (int y = 50 + 62 + 22; y < 50 + 62 + 44; ++y)
        for (int x = 660; x < 900; ++x)
            red += t.pixel(x, y) == to_rgb(verdict_colour(coach::Verdict::BLUNDER));
    EXPECT_GT(red, 20) << "the verdict's line";

    // The engine's move: no arrow there.
    t.click(hit_for(hits, Action::NEXT_MOVE).rect.x + 10, hit_for(hits, Action::NEXT_MOVE).rect.y + 10);
    EXPECT_EQ(t.state().review.ply, 2u);
    EXPECT_FALSE(review_better_move(t.state().review));
    t.draw();
    EXPECT_NE(t.pixel(between.x, between.y), with_arrow);
    t.click(hit_for(hits, Action::PREVIOUS_MOVE).rect.x + 10,
            hit_for(hits, Action::PREVIOUS_MOVE).rect.y + 10);
    EXPECT_EQ(t.state().review.ply, 1u);
}

TEST(ReviewScreen, ArrowKeysTheGraphAndBackToTheScreenUnder) {
    PlayApp t(STATE_FREE);
    open_review(t.app, queen_game(), 0);
    press_key(t, SDLK_RIGHT);
    press_key(t, SDLK_RIGHT);
    EXPECT_EQ(t.state().review.ply, 2u);
    press_key(t, SDLK_LEFT);
    EXPECT_EQ(t.state().review.ply, 1u);
    press_key(t, SDLK_END);
    EXPECT_EQ(t.state().review.ply, 4u);
    press_key(t, SDLK_RIGHT);  // held at the end
    EXPECT_EQ(t.state().review.ply, 4u);
    press_key(t, SDLK_HOME);
    press_key(t, SDLK_LEFT);  // and at the start
    EXPECT_EQ(t.state().review.ply, 0u);

    const SDL_Rect graph = review_layout(t.state()).graph;
    t.click(graph.x + graph.w - 2, graph.y + 50);
    EXPECT_EQ(t.state().review.ply, 4u);
    t.click(graph.x + graph.w / 2, graph.y + 10);
    EXPECT_EQ(t.state().review.ply, 2u);
    EXPECT_EQ(graph_position_at(graph, 5, graph.x), 0u);

    // The graph: White's share light from the bottom; at the start White stood better.
    t.draw();
    EXPECT_EQ(t.pixel(graph.x + 2, graph.y + graph.h - 3), (Rgb{230, 230, 230}));
    EXPECT_EQ(t.pixel(graph.x + graph.w - 3, graph.y + 3), (Rgb{40, 44, 52}));

    t.click(20, 20);
    EXPECT_EQ(t.current(), STATE_FREE);
}

TEST(ReviewScreen, TheListFollowsTheMoveShownAndScrolls) {
    PlayApp t(STATE_FREE);
    coach::GameRecord game;
    chess::Position pos;
    for (unsigned i = 0; i < 80 && !pos.is_game_over(); ++i) {
        const chess::MoveList moves = pos.legal_moves();
        game.moves.push_back(moves[(i * 7 + 3) % moves.size()]);
        pos.push(game.moves.back());
    }
    game.fit_notes();
    open_review(t.app, game);  // at the end
    t.frame();
    const ReviewLayout l = review_layout(t.state());
    const int rows = int(game.moves.size() + 1) / 2;
    ASSERT_GT(rows, l.rows + 3);
    EXPECT_EQ(t.state().review.first_row, rows - l.rows);
    EXPECT_EQ(cell_titles(t.app).back(),
              chess::to_french(*std::prev(coach::replay(game).end(), 2), game.moves.back()));
    t.wheel(100);
    EXPECT_EQ(t.state().review.first_row, 0);
    EXPECT_EQ(cell_titles(t.app).front(), chess::to_french(chess::Position(), game.moves[0]));
    press_key(t, SDLK_HOME);
    t.frame();
    EXPECT_EQ(t.state().review.first_row, 0);
}

TEST(ReviewScreen, AGameOfBlacksIsSeenFromBlacksSide) {
    PlayApp t(STATE_FREE);
    t.frame();
    coach::GameRecord game = queen_game();
    game.player = chess::BLACK;
    open_review(t.app, game, 1);
    t.frame();
    EXPECT_EQ(t.app.view->bottom, chess::BLACK);
    // Rank 8 at the bottom.
    const SDL_Point d1 = t.app.view->square_centre(10, t.state().BOARD_Y, chess::D1);
    const SDL_Point d8 = t.app.view->square_centre(10, t.state().BOARD_Y, chess::D8);
    EXPECT_GT(d8.y, d1.y + 6 * t.app.view->square_size);
    t.click(20, 20);
    t.frame();
    EXPECT_EQ(t.app.view->bottom, chess::WHITE) << "the game under it is White's again";
}
