#include "board/board_view.hpp"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/pixels.hpp"
#include "support/temp_cwd.hpp"

namespace fs = std::filesystem;
using namespace chess;

namespace {

constexpr Rgb BACKGROUND{33, 37, 43};
constexpr Rgb LIGHT{240, 217, 181};
constexpr Rgb DARK{181, 136, 99};
constexpr Rgb LAST_LIGHT{245, 245, 140};
constexpr Rgb LAST_DARK{195, 195, 80};
constexpr Rgb SELECTED{130, 151, 105};
constexpr Rgb BLACK{0, 0, 0};
constexpr Rgb LABEL{180, 180, 180};
// What the window holds before the board is drawn, to tell the board's pixels from the rest.
constexpr Rgb OUTSIDE{1, 2, 3};

// The play screen's board origin.
constexpr int X = 10, Y = 50;

SDL_Color sdl(Rgb c) {
    return SDL_Color{Uint8(c.r), Uint8(c.g), Uint8(c.b), 255};
}

// A window-like surface (opaque 32-bit) of the default window size, filled with OUTSIDE.
gfx::SurfacePtr make_screen() {
    return make_canvas(900, 650, sdl(OUTSIDE));
}

gfx::SurfacePtr copy_of(SDL_Surface* s) {
    return gfx::SurfacePtr(SDL_ConvertSurface(s, s->format, 0));
}

bool same_pixels(SDL_Surface* a, SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
            if (!(pixel_at(a, x, y) == pixel_at(b, x, y))) return false;
    return true;
}

// The centre pixel of square `s` of a 590-pixel board at (10, 50): squares of 70 from (40, 50).
SDL_Point centre_590(Square s) {
    return {40 + file_of(s) * 70 + 35, 50 + (7 - rank_of(s)) * 70 + 35};
}

class BoardViewTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    }
    static void TearDownTestSuite() {
        TTF_Quit();
        SDL_Quit();
        FcFini();  // the font lookup's configuration, loaded once
    }

    // The image a piece is drawn with, checked to be loaded.
    static SDL_Surface* image(const BoardView& view, const char* name) {
        auto found = view.pieces_images.find(name);
        EXPECT_NE(found, view.pieces_images.end()) << name;
        return found == view.pieces_images.end() ? nullptr : found->second.get();
    }

    // A fresh frame: the labels outside the background blend over what is there.
    void clear() {
        SDL_FillRect(screen.get(), nullptr, SDL_MapRGB(screen->format, OUTSIDE.r, OUTSIDE.g, OUTSIDE.b));
    }

    gfx::SurfacePtr screen = make_screen();
};

TEST_F(BoardViewTest, GeometryFollowsTheBoardSize) {
    struct Case {
        int size, board_rect_size, square_size;
    };
    for (Case c : {Case{400, 370, 46}, Case{590, 560, 70}, Case{600, 570, 71}}) {
        BoardView view(screen.get(), c.size);
        EXPECT_EQ(view.size, c.size);
        EXPECT_EQ(view.board_rect_size, c.board_rect_size);
        EXPECT_EQ(view.square_size, c.square_size);
        EXPECT_EQ(view.pieces_images.size(), 12u);
        for (const auto& [name, img] : view.pieces_images) {
            EXPECT_EQ(img->w, c.square_size) << name;
            EXPECT_EQ(img->h, c.square_size) << name;
        }
    }
}

TEST_F(BoardViewTest, SquaresBackgroundAndTheirEdges) {
    struct Case {
        int size, x, y;
        Rgb expected;
    };
    const Case cases[] = {
        // 590: squares of 70 from (40, 50) to (600, 610); the background is (10, 50, 590, 590).
        {590, 40, 50, LIGHT},         // a8, top-left pixel
        {590, 39, 50, BACKGROUND},    // label strip
        {590, 10, 50, BACKGROUND},    // the background's corner
        {590, 9, 100, OUTSIDE},       //
        {590, 40, 609, DARK},         // a1, bottom-left pixel
        {590, 109, 609, DARK},        // a1, bottom-right pixel
        {590, 110, 609, LIGHT},       // b1
        {590, 599, 609, LIGHT},       // h1, bottom-right pixel
        {590, 599, 610, BACKGROUND},  // below rank 1
        {590, 599, 639, BACKGROUND},  // the background's last row
        {590, 599, 640, OUTSIDE},     //
        {590, 600, 300, OUTSIDE},     // right of the h-file: the background ends there too
        {590, 599, 50, DARK},         // h8
        // 400: squares of 46 covering 368 pixels, 2 of background right of h, 32 below rank 1.
        {400, 40, 50, LIGHT},
        {400, 407, 417, LIGHT},  // h1, bottom-right pixel
        {400, 408, 417, BACKGROUND},
        {400, 409, 417, BACKGROUND},
        {400, 410, 417, OUTSIDE},
        {400, 407, 418, BACKGROUND},
        {400, 407, 449, BACKGROUND},
        {400, 407, 450, OUTSIDE},
        {400, 40 + 46, 417, LIGHT},  // b1
        {400, 40 + 45, 417, DARK},   // a1
    };
    for (int size : {590, 400}) {
        clear();
        BoardView view(screen.get(), size);
        view.draw_board(X, Y);
        for (const Case& c : cases) {
            if (c.size != size) continue;
            EXPECT_EQ(pixel_at(screen.get(), c.x, c.y), c.expected) << size << ": " << c.x << ", " << c.y;
        }
    }
}

TEST_F(BoardViewTest, CoordinateLabelsStandAtTheirOffsets) {
    BoardView view(screen.get(), 590);
    view.draw_board(X, Y);
    struct Case {
        const char* text;
        int x, y;       // where the label's image goes
        SDL_Rect area;  // where to look for it: nothing else but `blank` is drawn there
        Rgb blank;
    };
    const Case cases[] = {
        {"8", 20, 75, {10, 50, 30, 70}, BACKGROUND},    // left rank labels at x = 20
        {"8", 605, 75, {600, 50, 60, 70}, OUTSIDE},     // right ones at x = 605, outside the background
        {"1", 20, 565, {10, 540, 30, 70}, BACKGROUND},  //
        {"1", 605, 565, {600, 540, 60, 70}, OUTSIDE},   //
        {"a", 70, 615, {40, 610, 70, 30}, BACKGROUND},  // lower file labels at y = 615
        {"h", 560, 615, {530, 610, 70, 30}, BACKGROUND},
        {"a", 70, 30, {40, 0, 70, 50}, OUTSIDE},    // upper ones at y = 30: the squares cover their
        {"h", 560, 30, {530, 0, 70, 50}, OUTSIDE},  // part from y = 50 down
    };
    for (const Case& c : cases) {
        // The same text drawn alone over the blank colour gives where its ink must show.
        gfx::SurfacePtr alone(TTF_RenderUTF8_Blended(view.font.get(), c.text, SDL_Color{180, 180, 180, 255}));
        ASSERT_TRUE(alone);
        gfx::SurfacePtr patch = make_canvas(c.area.w, c.area.h, sdl(c.blank));
        SDL_Rect at{c.x - c.area.x, c.y - c.area.y, 0, 0};
        SDL_BlitSurface(alone.get(), nullptr, patch.get(), &at);
        SDL_Rect clipped = ink_box(patch.get(), SDL_Rect{0, 0, c.area.w, c.area.h}, sdl(c.blank));
        ASSERT_GT(clipped.w, 0) << c.text;
        clipped.x += c.area.x;
        clipped.y += c.area.y;

        SDL_Rect found = ink_box(screen.get(), c.area, sdl(c.blank));
        EXPECT_TRUE(SDL_RectEquals(&found, &clipped))
            << c.text << " at " << c.x << ", " << c.y << ": ink at (" << found.x << ", " << found.y << ", "
            << found.w << ", " << found.h << "), expected (" << clipped.x << ", " << clipped.y << ", "
            << clipped.w << ", " << clipped.h << ")";
        bool has_label_colour = false;
        for (int y = found.y; y < found.y + found.h; ++y)
            for (int x = found.x; x < found.x + found.w; ++x)
                has_label_colour |= pixel_at(screen.get(), x, y) == LABEL;
        EXPECT_TRUE(has_label_colour) << c.text << " at " << c.x << ", " << c.y;
    }
}

TEST_F(BoardViewTest, LastMoveAndSelectionColours) {
    BoardView view(screen.get(), 590);
    struct Case {
        const char* name;
        std::optional<Square> selected;
        std::optional<Move> last;
        std::vector<std::pair<Square, Rgb>> expected;
    };
    const Case cases[] = {
        {"nothing",
         std::nullopt,
         std::nullopt,
         {{A1, DARK}, {H1, LIGHT}, {A8, LIGHT}, {H8, DARK}, {G1, DARK}}},
        {"a1 selected", A1, std::nullopt, {{A1, SELECTED}, {B1, LIGHT}, {A2, LIGHT}}},
        {"g1f3 played",
         std::nullopt,
         Move(G1, F3),
         {{G1, LAST_DARK}, {F3, LAST_LIGHT}, {F1, LIGHT}, {E2, LIGHT}}},
        {"f3 selected after g1f3", F3, Move(G1, F3), {{F3, SELECTED}, {G1, LAST_DARK}}},
        {"e2e4 played, e4 selected", E4, Move(E2, E4), {{E4, SELECTED}, {E2, LAST_LIGHT}, {E3, DARK}}},
    };
    for (const Case& c : cases) {
        view.draw_board(X, Y, c.selected, {}, c.last);
        for (auto [square, colour] : c.expected) {
            // The whole square: its two opposite corners and its centre.
            SDL_Point mid = centre_590(square);
            for (SDL_Point p : {mid, SDL_Point{mid.x - 35, mid.y - 35}, SDL_Point{mid.x + 34, mid.y + 34}})
                EXPECT_EQ(pixel_at(screen.get(), p.x, p.y), colour) << c.name << ", " << square_name(square);
        }
    }
}

TEST_F(BoardViewTest, LegalMoveDots) {
    Position start;
    std::vector<Move> pawn_moves;
    for (Move m : start.legal_moves())
        if (m.from() == E2) pawn_moves.push_back(m);
    ASSERT_EQ(pawn_moves.size(), 2u);

    // 590: dots of radius 11, drawn solid black over the square's colour.
    BoardView view(screen.get(), 590);
    view.draw_board(X, Y, E2, pawn_moves);
    for (Square s : {E3, E4}) {
        SDL_Point c = centre_590(s);
        Rgb square_colour = s == E3 ? DARK : LIGHT;
        EXPECT_EQ(pixel_at(screen.get(), c.x, c.y), BLACK) << square_name(s);
        EXPECT_EQ(pixel_at(screen.get(), c.x + 11, c.y), BLACK) << square_name(s);
        EXPECT_EQ(pixel_at(screen.get(), c.x, c.y - 11), BLACK) << square_name(s);
        EXPECT_EQ(pixel_at(screen.get(), c.x + 12, c.y), square_colour) << square_name(s);
        EXPECT_EQ(pixel_at(screen.get(), c.x, c.y + 12), square_colour) << square_name(s);
    }
    // Nowhere else: the black pixels of the board are exactly those two dots.
    int black = 0;
    for (int y = 50; y < 610; ++y)
        for (int x = 40; x < 600; ++x) black += pixel_at(screen.get(), x, y) == BLACK;
    view.draw_board(X, Y, E2, {pawn_moves[0]});
    int one_dot = 0;
    for (int y = 50; y < 610; ++y)
        for (int x = 40; x < 600; ++x) one_dot += pixel_at(screen.get(), x, y) == BLACK;
    EXPECT_GT(one_dot, 300);  // about π·11²
    EXPECT_EQ(black, 2 * one_dot);

    // The four promotions of one pawn give one dot, the same as a single move to that square.
    Position promo = Position::from_fen("7k/4P3/8/8/8/8/8/K7 w - - 0 1");
    std::vector<Move> promotions;
    for (Move m : promo.legal_moves())
        if (m.from() == E7) promotions.push_back(m);
    ASSERT_EQ(promotions.size(), 4u);
    clear();
    view.draw_board(X, Y, E7, promotions);
    gfx::SurfacePtr four = copy_of(screen.get());
    clear();
    view.draw_board(X, Y, E7, {promotions[0]});
    EXPECT_TRUE(same_pixels(four.get(), screen.get()));
    EXPECT_EQ(pixel_at(screen.get(), centre_590(E8).x, centre_590(E8).y), BLACK);

    // No moves, no dot.
    view.draw_board(X, Y, E2, {});
    for (int y = 50; y < 610; ++y)
        for (int x = 40; x < 600; ++x) ASSERT_NE(pixel_at(screen.get(), x, y), BLACK) << x << ", " << y;

    // 400: radius 46 div 6 = 7, around the centre (40 + 4·46 + 23, 50 + 4·46 + 23) of e4.
    BoardView small(screen.get(), 400);
    small.draw_board(X, Y, E2, pawn_moves);
    const int cx = 40 + 4 * 46 + 23, cy = 50 + 4 * 46 + 23;
    EXPECT_EQ(pixel_at(screen.get(), cx + 7, cy), BLACK);
    EXPECT_EQ(pixel_at(screen.get(), cx + 8, cy), LIGHT);
}

TEST_F(BoardViewTest, PiecesAreCopiedOntoTheirSquares) {
    BoardView view(screen.get(), 590);
    Position start;
    view.draw_board(X, Y);
    gfx::SurfacePtr board_only = copy_of(screen.get());

    // Expected: each image copied with its alpha at its square's corner, nothing for e2.
    gfx::SurfacePtr expected = copy_of(board_only.get());
    for (Square s = 0; s < 64; ++s) {
        std::optional<Piece> p = start.piece_at(s);
        if (!p || s == E2) continue;
        std::string name = std::string(p->color == WHITE ? "w" : "b") + char(std::toupper(p->symbol()));
        SDL_Rect at{40 + file_of(s) * 70, 50 + (7 - rank_of(s)) * 70, 70, 70};
        ASSERT_EQ(SDL_BlitSurface(image(view, name.c_str()), nullptr, expected.get(), &at), 0);
    }
    view.draw_pieces(X, Y, start, E2);
    EXPECT_TRUE(same_pixels(expected.get(), screen.get()));

    // The images have a transparent surround: the square's colour shows in a1's corner, and the
    // rook's own dark outline shows in its middle.
    EXPECT_EQ(pixel_at(screen.get(), 40, 609), DARK);
    SDL_Rect a1{40, 540, 70, 70};
    SDL_Rect rook = ink_box(screen.get(), a1, sdl(DARK));
    EXPECT_GT(rook.w, 35);
    EXPECT_GT(rook.h, 35);

    // An image that is not loaded: those pieces are left out, the others drawn.
    view.pieces_images.erase("wN");
    view.draw_board(X, Y);
    view.draw_pieces(X, Y, start);
    SDL_Rect b1{110, 540, 70, 70}, g1{460, 540, 70, 70}, b8{110, 50, 70, 70};
    EXPECT_EQ(ink_box(screen.get(), b1, sdl(LIGHT)).w, 0);
    EXPECT_EQ(ink_box(screen.get(), g1, sdl(DARK)).w, 0);
    EXPECT_GT(ink_box(screen.get(), b8, sdl(DARK)).w, 0);
}

TEST_F(BoardViewTest, PiecesAre46PixelsWideAfterAResizeTo400) {
    BoardView view(screen.get(), 590);
    ASSERT_EQ(image(view, "wR")->w, 70);
    view.update_size(400);
    EXPECT_EQ(view.square_size, 46);
    ASSERT_EQ(view.pieces_images.size(), 12u);
    Position start;
    view.draw_board(X, Y);
    gfx::SurfacePtr expected = copy_of(screen.get());
    const SDL_Rect a1{40, 50 + 7 * 46, 46, 46};
    SDL_Rect at = a1;
    SDL_BlitSurface(image(view, "wR"), nullptr, expected.get(), &at);
    view.draw_pieces(X, Y, start);
    for (int y = a1.y; y < a1.y + a1.h; ++y)
        for (int x = a1.x; x < a1.x + a1.w; ++x)
            ASSERT_EQ(pixel_at(screen.get(), x, y), pixel_at(expected.get(), x, y)) << x << ", " << y;
    SDL_Rect rook = ink_box(screen.get(), a1, sdl(DARK));
    EXPECT_GT(rook.w, 23);
}

TEST_F(BoardViewTest, SlidingPiece) {
    BoardView view(screen.get(), 590);
    view.draw_board(X, Y);
    gfx::SurfacePtr board_only = copy_of(screen.get());

    // Draws the image `name` at (x, y) over the plain board and checks the view drew the same.
    auto expect_drawn_at = [&](const char* name, int x, int y, const char* what) {
        gfx::SurfacePtr expected = copy_of(board_only.get());
        SDL_Rect at{x, y, 70, 70};
        SDL_BlitSurface(image(view, name), nullptr, expected.get(), &at);
        EXPECT_TRUE(same_pixels(expected.get(), screen.get()))
            << what << ": " << name << " at " << x << ", " << y;
    };

    // A promotion on e8: the queen slides from e7 (320, 120) to e8 (320, 50).
    Position promo = Position::from_fen("k7/4P3/8/8/8/8/8/K7 w - - 0 1");
    Move e8q(E7, E8, QUEEN);
    ASSERT_TRUE(promo.push(e8q));
    struct Step {
        double progress;
        int y;
    };
    for (Step s : {Step{0.0, 120}, Step{0.5, 85}, Step{0.33, 96}, Step{0.96, 52}, Step{1.0, 50}}) {
        SDL_BlitSurface(board_only.get(), nullptr, screen.get(), nullptr);
        view.draw_animated_piece(X, Y, promo, e8q, s.progress);
        expect_drawn_at("wQ", 320, s.y, ("progress " + std::to_string(s.progress)).c_str());
    }

    // Both coordinates move: a knight from g8 (460, 50) to f6 (390, 190), a quarter of the way:
    // 460 − 17.5 and 50 + 35, fractions dropped.
    Position knight;
    Move g8f6(G8, F6);
    ASSERT_TRUE(knight.push(Move(E2, E4)));
    ASSERT_TRUE(knight.push(g8f6));
    SDL_BlitSurface(board_only.get(), nullptr, screen.get(), nullptr);
    view.draw_animated_piece(X, Y, knight, g8f6, 0.25);
    expect_drawn_at("bN", 442, 85, "knight");

    // Castling slides the king alone.
    Position castle = Position::from_fen("4k3/8/8/8/8/8/8/4K2R w K - 0 1");
    Move oo(E1, G1);
    ASSERT_TRUE(castle.push(oo));
    SDL_BlitSurface(board_only.get(), nullptr, screen.get(), nullptr);
    view.draw_animated_piece(X, Y, castle, oo, 0.5);
    expect_drawn_at("wK", 40 + 5 * 70, 540, "castling");

    // Nothing on the to-square, or no image for the piece there: nothing drawn.
    SDL_BlitSurface(board_only.get(), nullptr, screen.get(), nullptr);
    view.draw_animated_piece(X, Y, Position(), Move(E2, E4), 0.5);
    EXPECT_TRUE(same_pixels(board_only.get(), screen.get()));
    view.pieces_images.erase("wQ");
    view.draw_animated_piece(X, Y, promo, e8q, 0.5);
    EXPECT_TRUE(same_pixels(board_only.get(), screen.get()));
}

TEST_F(BoardViewTest, HitTestCoversExactlyTheSquares) {
    BoardView view(screen.get(), 590);
    struct Case {
        int px, py;
        std::optional<Square> expected;
    };
    const Case cases[] = {
        {40, 50, A8},
        {39, 50, std::nullopt},    // first pixel of the a-file, one left of it
        {35, 300, std::nullopt},   // 5 pixels left of the a-file: not file a
        {-40, 300, std::nullopt},  // left of the window
        {40, 609, A1},
        {40, 610, std::nullopt},  // last row of rank 1, one below it
        {40, 49, std::nullopt},   // one above rank 8
        {599, 609, H1},
        {600, 609, std::nullopt},  // last column of the h-file, one right of it
        {109, 300, A5},
        {110, 300, B5},  // y 300 is row 3 from the top
        {320, 85, E8},
        {320, 120, E7},
        {15, 615, std::nullopt},  // the label strip below and left of the squares
    };
    for (const Case& c : cases)
        EXPECT_EQ(view.square_at(c.px, c.py, X, Y), c.expected) << c.px << ", " << c.py;

    // Another origin and size: a 400 board at (0, 0) has squares of 46 from (30, 0).
    view.update_size(400);
    EXPECT_EQ(view.square_at(30, 0, 0, 0), A8);
    EXPECT_EQ(view.square_at(29, 0, 0, 0), std::nullopt);
    EXPECT_EQ(view.square_at(30 + 367, 367, 0, 0), H1);
    EXPECT_EQ(view.square_at(30 + 368, 367, 0, 0), std::nullopt);
}

TEST_F(BoardViewTest, TurnedForBlackEverythingFollowsTheOneMapping) {
    BoardView view(screen.get(), 590);
    view.set_bottom(chess::BLACK);
    // Rank 1 at the top, file h on the left.
    const struct {
        int px, py;
        Square expected;
    } hits[] = {{40, 50, H1}, {599, 609, A8}, {320, 85, D1}, {110, 300, G4}, {109, 300, H4}};
    for (const auto& h : hits) EXPECT_EQ(view.square_at(h.px, h.py, X, Y), h.expected) << h.px << ", " << h.py;
    // Every square's centre hits that square, and a square keeps its colour: a1 dark, h1 light.
    for (chess::Color side : {chess::WHITE, chess::BLACK}) {
        view.set_bottom(side);
        for (Square s = 0; s < 64; ++s) {
            const SDL_Point c = view.square_centre(X, Y, s);
            EXPECT_EQ(view.square_at(c.x, c.y, X, Y), s) << int(s);
        }
        clear();
        view.draw_board(X, Y);
        const SDL_Point a1 = view.square_centre(X, Y, A1), h1 = view.square_centre(X, Y, H1);
        EXPECT_EQ(pixel_at(screen.get(), a1.x, a1.y), (Rgb{181, 136, 99}));
        EXPECT_EQ(pixel_at(screen.get(), h1.x, h1.y), (Rgb{240, 217, 181}));
    }
    // The labels name the turned rows and columns: "1" at the top left, "h" at the bottom left.
    view.set_bottom(chess::BLACK);
    clear();
    view.draw_board(X, Y);
    auto drawn_alone = [&](const char* text, int x, int y, SDL_Rect area) {
        gfx::SurfacePtr alone(TTF_RenderUTF8_Blended(view.font.get(), text, SDL_Color{180, 180, 180, 255}));
        gfx::SurfacePtr patch = make_canvas(area.w, area.h, sdl(BACKGROUND));
        SDL_Rect at{x - area.x, y - area.y, 0, 0};
        SDL_BlitSurface(alone.get(), nullptr, patch.get(), &at);
        SDL_Rect expected = ink_box(patch.get(), SDL_Rect{0, 0, area.w, area.h}, sdl(BACKGROUND));
        expected.x += area.x;
        expected.y += area.y;
        SDL_Rect found = ink_box(screen.get(), area, sdl(BACKGROUND));
        return SDL_RectEquals(&found, &expected) == SDL_TRUE;
    };
    EXPECT_TRUE(drawn_alone("1", 20, 75, {10, 50, 30, 70}));
    EXPECT_TRUE(drawn_alone("8", 20, 565, {10, 540, 30, 70}));
    EXPECT_TRUE(drawn_alone("h", 70, 615, {40, 610, 70, 30}));
    EXPECT_TRUE(drawn_alone("a", 560, 615, {530, 610, 70, 30}));
    // A slide starts on its square as the board shows it.
    chess::Position board = chess::Position::from_fen("4k3/8/8/8/8/8/8/R3K3 w - - 0 1");
    board.push(*board.parse_uci("a1a8"));
    clear();
    view.draw_board(X, Y);
    view.draw_animated_piece(X, Y, board, *chess::Position::from_fen("4k3/8/8/8/8/8/8/R3K3 w - - 0 1").parse_uci("a1a8"), 0.0);
    const SDL_Point a1 = view.square_centre(X, Y, A1);
    EXPECT_NE(pixel_at(screen.get(), a1.x, a1.y), (Rgb{181, 136, 99})) << "the rook is drawn on a1, top right";
}

TEST_F(BoardViewTest, HitTestReadsThePointer) {
    SDL_Window* window = SDL_CreateWindow("board", 0, 0, 900, 650, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    BoardView view(SDL_GetWindowSurface(window), 590);
    struct Case {
        int px, py;
        std::optional<Square> expected;
    };
    for (Case c : {Case{40, 609, A1}, Case{599, 50, H8}, Case{35, 300, std::nullopt}, Case{320, 330, E4}}) {
        SDL_WarpMouseInWindow(window, c.px, c.py);
        SDL_PumpEvents();
        int px = -1, py = -1;
        SDL_GetMouseState(&px, &py);
        ASSERT_EQ(px, c.px);
        ASSERT_EQ(py, c.py);
        EXPECT_EQ(view.get_square_under_mouse(X, Y), c.expected) << c.px << ", " << c.py;
    }
    SDL_DestroyWindow(window);
}

TEST_F(BoardViewTest, ImagesAreReadFromTheResourceRoot) {
    const fs::path pieces = fs::path(TAVLINOR_SOURCE_DIR) / "assets" / "pieces";
    TempCwd cwd;
    fs::create_directories("assets/pieces");
    fs::copy_file(pieces / "wK.png", "assets/pieces/wK.png");
    fs::copy_file(pieces / "bK.png", "assets/pieces/bK.png");
    write_file_bytes("assets/pieces/bQ.png", "not an image");  // unreadable: skipped like a missing one
    fs::create_directories("assets/pieces/wQ.png");            // a folder by that name: skipped too

    BoardView view(screen.get(), 590);
    ASSERT_EQ(view.pieces_images.size(), 2u);
    EXPECT_EQ(image(view, "wK")->w, 70);
    EXPECT_EQ(image(view, "bK")->w, 70);

    // A resize reads the folder again: an image gone since is no longer drawn.
    fs::remove("assets/pieces/bK.png");
    view.update_size(400);
    ASSERT_EQ(view.pieces_images.size(), 1u);
    EXPECT_EQ(image(view, "wK")->w, 46);

    Position kings = Position::from_fen("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
    view.draw_board(X, Y);
    view.draw_pieces(X, Y, kings);
    SDL_Rect e1{40 + 4 * 46, 50 + 7 * 46, 46, 46}, e8{40 + 4 * 46, 50, 46, 46};
    EXPECT_GT(ink_box(screen.get(), e1, sdl(DARK)).w, 0);
    EXPECT_EQ(ink_box(screen.get(), e8, sdl(LIGHT)).w, 0);

    // No folder at all: an empty table, and drawing still works.
    fs::remove_all("assets");
    view.update_size(590);
    EXPECT_TRUE(view.pieces_images.empty());
    view.draw_pieces(X, Y, kings);
}

// Each image comes from the folder drawn for the smallest square side not below the board's, and
// from the large images where that folder lacks it or no folder is large enough.
TEST_F(BoardViewTest, ImagesDrawnForTheSquareSizeComeFirst) {
    TempCwd cwd;
    constexpr SDL_Color LARGE{0, 0, 255, 255}, AT_50{255, 0, 0, 255}, AT_80{0, 255, 0, 255};
    struct File {
        const char* path;
        int side;
        SDL_Color colour;
    };
    for (File f : {File{"wK.png", 256, LARGE}, File{"bK.png", 256, LARGE}, File{"50/wK.png", 50, AT_50},
                   File{"50/bK.png", 50, AT_50}, File{"80/wK.png", 80, AT_80}}) {
        const fs::path file = fs::path("assets/pieces") / f.path;
        fs::create_directories(file.parent_path());
        gfx::SurfacePtr plain = make_canvas(f.side, f.side, f.colour);
        ASSERT_EQ(IMG_SavePNG(plain.get(), file.c_str()), 0) << IMG_GetError();
    }
    struct Case {
        int size, square;
        SDL_Color white_king, black_king;
    };
    BoardView view(screen.get(), 590);
    for (Case c : {Case{400, 46, AT_50, AT_50}, Case{440, 51, AT_80, LARGE}, Case{750, 90, LARGE, LARGE}}) {
        view.update_size(c.size);
        ASSERT_EQ(view.square_size, c.square);
        ASSERT_EQ(view.pieces_images.size(), 2u) << c.size;
        EXPECT_EQ(pixel_at(image(view, "wK"), c.square / 2, c.square / 2), to_rgb(c.white_king)) << c.size;
        EXPECT_EQ(pixel_at(image(view, "bK"), c.square / 2, c.square / 2), to_rgb(c.black_king)) << c.size;
    }
}

TEST_F(BoardViewTest, NoScreenDrawsNothingAndDoesNotCrash) {
    BoardView view(nullptr, 590);
    view.draw_board(X, Y, E2, {Move(E2, E4)}, Move(G1, F3));
    view.draw_pieces(X, Y, Position());
    view.draw_animated_piece(X, Y, Position(), Move(E1, E1), 0.5);
    view.update_screen(screen.get());
    view.draw_board(X, Y);
    EXPECT_EQ(pixel_at(screen.get(), 40, 50), LIGHT);
}

}  // namespace
