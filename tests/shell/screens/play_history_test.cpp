// The play screen's move history: the game in numbered pairs from its start position's move
// number, each move in French notation; the end of the game shown and its last move marked; the
// whole game scrolled with the wheel over the history.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/app.hpp"
#include "shell/screens/play_history.hpp"
#include "support/play_app.hpp"

using namespace shell;

namespace {

void play(PlaySession& s, const std::string& fen, const std::vector<const char*>& moves) {
    s.initial_fen = fen;
    s.game = GameLogic(fen);
    for (const char* m : moves) ASSERT_TRUE(s.game.push_move(m)) << m;
}

// "1. e4 e5", "1... e5", "2. Cf3"
std::vector<std::string> texts(const std::vector<HistoryLine>& lines) {
    std::vector<std::string> out;
    for (const HistoryLine& l : lines) {
        std::string text = l.number;
        if (!l.white.empty()) text += " " + l.white;
        if (!l.black.empty()) text += " " + l.black;
        out.push_back(text);
    }
    return out;
}

// Knights out and back: a game that goes on as long as wanted.
std::vector<const char*> shuffle(int half_moves) {
    const char* CYCLE[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
    std::vector<const char*> moves;
    for (int i = 0; i < half_moves; ++i) moves.push_back(CYCLE[i % 4]);
    return moves;
}

void wheel_at(PlayApp& t, int steps, SDL_Point at) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = steps;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    e.wheel.mouseX = at.x;
    e.wheel.mouseY = at.y;
    SDL_PushEvent(&e);
    t.frame();
}

const char* AFTER_E4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1";

}  // namespace

TEST(PlayHistory, MovesInNumberedPairsFromTheStartPositionsNumber) {
    struct Case {
        std::string fen;
        std::vector<const char*> moves;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {chess::STARTING_FEN, {}, {}},
        {chess::STARTING_FEN, {"e2e4"}, {"1. e4"}},
        {chess::STARTING_FEN,
         {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5", "g8f6", "e1g1"},
         {"1. e4 e5", "2. Cf3 Cc6", "3. Fb5 Cf6", "4. O-O"}},
        // Black to move first: the first line has Black's move alone.
        {AFTER_E4, {"e7e5"}, {"1... e5"}},
        {AFTER_E4, {"e7e5", "g1f3", "b8c6"}, {"1... e5", "2. Cf3 Cc6"}},
        // A position from the middle of a game keeps its move number.
        {"r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 12", {"f1c4", "g8f6"}, {"12. Fc4 Cf6"}},
        // A promotion that takes and checks, and a queen's move, from a set-up position.
        {"1r2k3/P7/8/8/8/8/8/3QK3 w - - 0 1", {"a7b8q", "e8e7", "d1d7"}, {"1. axb8=D+ Re7", "2. Dd7+"}},
    };
    PlayApp t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fen + " +" + std::to_string(c.moves.size()));
        play(t.state().play, c.fen, c.moves);
        EXPECT_EQ(texts(history_lines(t.app)), c.lines);
    }
    // 17 and 80 half-moves: every move is in the history, none dropped.
    for (int n : {17, 80}) {
        play(t.state().play, chess::STARTING_FEN, shuffle(n));
        const std::vector<HistoryLine> lines = history_lines(t.app);
        ASSERT_EQ(int(lines.size()), (n + 1) / 2);
        EXPECT_EQ(lines.back().number, std::to_string((n + 1) / 2) + ".");
        EXPECT_EQ(lines.back().black.empty(), n % 2 == 1);
    }
}

TEST(PlayHistory, TheEndIsShownTheLastMoveMarkedAndTheWheelScrollsTheWholeGame) {
    PlayApp t;
    play(t.state().play, chess::STARTING_FEN, shuffle(80));
    t.frame();
    const int rows = history_rows(t.app);
    ASSERT_GT(rows, 3);
    ASSERT_LT(rows, 40);
    EXPECT_EQ(history_first_line(t.app), 40 - rows) << "the end of the game";
    // The last move (Black's, line 40) is drawn in gold on its band, the others in grey.
    const SDL_Rect area = history_area(t.app);
    const int last_y = area.y + 22 * (rows - 1);
    auto gold_in = [&](int x0, int x1, int y) {
        int n = 0;
        for (int x = x0; x < x1; ++x)
            for (int yy = y; yy < y + 20; ++yy) n += t.pixel(x, yy) == (Rgb{255, 215, 0});
        return n;
    };
    const int b = t.state().BOARD_SIZE;
    EXPECT_GT(gold_in(b + 197, b + 260, last_y), 5);
    EXPECT_EQ(gold_in(b + 122, b + 190, last_y), 0);
    EXPECT_EQ(gold_in(b + 122, b + 260, last_y - 22), 0);

    // Up to the first line, not past it; the wheel elsewhere does nothing.
    const SDL_Point over{area.x + 40, area.y + 10};
    wheel_at(t, 5, over);
    EXPECT_EQ(history_first_line(t.app), 40 - rows - 5);
    wheel_at(t, 100, over);
    EXPECT_EQ(history_first_line(t.app), 0);
    t.draw();
    EXPECT_EQ(gold_in(b + 122, b + 260, area.y), 0);
    wheel_at(t, -3, SDL_Point{200, 200});
    EXPECT_EQ(history_first_line(t.app), 0);
    // And back down to the end; a new move shows the end again.
    wheel_at(t, -100, over);
    EXPECT_EQ(history_first_line(t.app), 40 - rows);
    wheel_at(t, 10, over);
    ASSERT_TRUE(t.state().play.game.push_move("g1f3"));
    t.frame();
    EXPECT_EQ(history_first_line(t.app), 41 - rows);
}
