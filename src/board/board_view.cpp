/*
 * Draws the board onto an SDL surface that it does not free, and turns window points back into
 * squares. update_size derives the geometry and then loads the images to fit it; the drawing
 * methods only read that state. _cell_of, with _square_in_cell built on it, holds the orientation,
 * so labels, squares, pieces, the sliding piece and the pointer test all turn together. In a frame
 * draw_board comes first, because its background covers what was there, then draw_pieces, and a
 * sliding or dragged piece last so that it lies on top.
 */
#include "board/board_view.hpp"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "board/piece_images.hpp"
#include "gfx/draw.hpp"
#include "settings/resource_utils.hpp"

namespace {

constexpr SDL_Color BACKGROUND{33, 37, 43, 255};
constexpr SDL_Color LABEL{180, 180, 180, 255};
constexpr SDL_Color LAST_MOVE_LIGHT{245, 245, 140, 255};
constexpr SDL_Color LAST_MOVE_DARK{195, 195, 80, 255};
constexpr SDL_Color SELECTED{130, 151, 105, 255};
// The dots are written straight into the surface, not blended, so they show solid black.
constexpr SDL_Color DOT{0, 0, 0, 255};
constexpr int FONT_SIZE = 24;

constexpr const char* RANK_LABELS[8] = {"8", "7", "6", "5", "4", "3", "2", "1"};
constexpr const char* FILE_LABELS[8] = {"a", "b", "c", "d", "e", "f", "g", "h"};

// Division rounding toward minus infinity, for a positive divisor.
constexpr int floor_div(int a, int b) {
    // Plain division would turn -1 / 71 into 0, and a point just left of the board would count as
    // column 0; here it gives -((1 + 70) / 71) = -1.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// "wP", "bK", ...
std::string asset_name(chess::Piece piece) {
    // Indexed by piece type, with the blank filling index 0, so the order must follow the
    // numbering of the types: pawn 1 to king 6.
    constexpr char LETTERS[] = " PNBRQK";
    return std::string(1, piece.color == chess::WHITE ? 'w' : 'b') + LETTERS[piece.type];
}

}  // namespace

// The parameter hides the member `size`, which stays 0 until update_size stores the value.
BoardView::BoardView(SDL_Surface* screen, int size) : screen(screen), font(gfx::get_default_font(FONT_SIZE)) {
    update_size(size);
}

void BoardView::update_size(int new_size) {
    size = new_size;
    // A size of 600 leaves 570 pixels and squares of 570 / 8 = 71; the 2 pixels left over stay
    // background.
    board_rect_size = size - margin;
    square_size = board_rect_size / 8;
    // Must come last: the choice of folder and the scaling both read square_size.
    load_assets();
}

void BoardView::load_assets() {
    // Cleared first: an image that can no longer be read must not stay at its old size.
    pieces_images.clear();
    const std::filesystem::path pieces = resource_path("assets/pieces");
    const std::filesystem::path drawn = piece_folder_for(pieces, square_size);
    for (const char* name : ASSET_NAMES) {
        const std::string file = std::string(name) + ".png";
        // The image drawn for squares of about this size, else the large one.
        std::filesystem::path path = drawn / file;
        std::error_code ec;
        // With an error code the test gives false instead of throwing, so an unreadable path falls
        // back to the large image like a missing one.
        if (!std::filesystem::is_regular_file(path, ec)) path = pieces / file;
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        gfx::SurfacePtr image(IMG_Load(path.c_str()));
        if (!image) continue;
        gfx::SurfacePtr scaled = gfx::scale_smooth(image.get(), square_size, square_size);
        if (!scaled) continue;
        // Run-length encoded, the transparent part of each square costs nothing to blit.
        SDL_SetSurfaceRLE(scaled.get(), 1);
        // The map owns the surface. A piece skipped above has no entry, which the drawing methods
        // take as nothing to draw.
        pieces_images[name] = std::move(scaled);
    }
}

void BoardView::update_screen(SDL_Surface* new_screen) {
    // The images and labels are kept, since neither is made from the target surface.
    screen = new_screen;
}

SDL_Point BoardView::_cell_of(chess::Square s) const {
    const int col = chess::file_of(s), row = 7 - chess::rank_of(s);
    // e2 (file 4, rank 1) is in column 4, row 6 with White at the bottom, and in column 3, row 1
    // with Black there.
    return bottom == chess::WHITE ? SDL_Point{col, row} : SDL_Point{7 - col, 7 - row};
}

chess::Square BoardView::_square_in_cell(int col, int row) const {
    // Turning the board over is its own inverse.
    const SDL_Point cell = _cell_of(chess::Square((7 - row) * 8 + col));
    // The cell is first read as if White were at the bottom, then turned by _cell_of and read that
    // way again. With Black at the bottom, cell (0, 0) goes from a8 to cell (7, 7), which is h1.
    return chess::Square((7 - cell.y) * 8 + cell.x);
}

SDL_Point BoardView::_square_origin(int x, int y, chess::Square s) const {
    const SDL_Point cell = _cell_of(s);
    // The margin is added across only: the squares start at the very top of the area, and the
    // lower file labels use the strip left below them.
    return {x + margin + cell.x * square_size, y + cell.y * square_size};
}

// Each label is rendered once into the board's text cache (blended images carry their alpha) and
// drawn twice.
void BoardView::_draw_labels(int x, int y) const {
    if (!font) return;
    for (int i = 0; i < 8; ++i) {
        const int rank_y = y + i * square_size + square_size / 2 - 10;
        // The fixed offsets here and below roughly centre one character of FONT_SIZE, so they go
        // with that size. At size 600 the right-hand ranks start at x + 605 and the upper files at
        // y - 20, both outside the area draw_board fills.
        const int file_x = x + i * square_size + margin + square_size / 2 - 5;
        // The labels name what the i-th row and column show, whichever side is at the bottom.
        const chess::Square corner = _square_in_cell(i, i);
        SDL_Surface* rank = _labels.get_text_surface(RANK_LABELS[7 - chess::rank_of(corner)], font.get(), LABEL);
        SDL_Surface* file = _labels.get_text_surface(FILE_LABELS[chess::file_of(corner)], font.get(), LABEL);
        gfx::blit(screen, rank, x + margin / 2 - 5, rank_y);
        gfx::blit(screen, rank, x + board_rect_size + margin + 5, rank_y);
        gfx::blit(screen, file, file_x, y + board_rect_size + 5);
        gfx::blit(screen, file, file_x, y - 20);
    }
}

void BoardView::draw_board(int x, int y, std::optional<chess::Square> selected_square,
                           const std::vector<chess::Move>& legal_moves,
                           std::optional<chess::Move> last_move) const {
    if (!screen) return;
    gfx::fill_rect(screen, SDL_Rect{x, y, size, size}, BACKGROUND);
    _draw_labels(x, y);

    // Marking squares instead of drawing per move gives one dot where several moves share a
    // destination, as the four promotions of a pawn do.
    bool is_destination[64] = {};
    for (chess::Move m : legal_moves) is_destination[m.to()] = true;

    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 8; ++col) {
            const chess::Square s = _square_in_cell(col, row);
            // Holds for both sides: turning the board changes row + col into 14 - (row + col),
            // which has the same parity.
            const bool light = (row + col) % 2 == 0;
            SDL_Color color = colors[(row + col) % 2];
            if (last_move && (s == last_move->from() || s == last_move->to()))
                color = light ? LAST_MOVE_LIGHT : LAST_MOVE_DARK;
            // Tested after the last move, so the selection colour wins on a square that is both.
            if (selected_square && *selected_square == s) color = SELECTED;
            const SDL_Point origin = _square_origin(x, y, s);
            gfx::fill_rect(screen, SDL_Rect{origin.x, origin.y, square_size, square_size}, color);
            if (is_destination[s])
                gfx::fill_circle(screen, origin.x + square_size / 2, origin.y + square_size / 2,
                                 square_size / 6, DOT);
        }
    }
}

// Gives null for an empty square or a piece without an image. The surface still belongs to
// pieces_images, so the pointer must not be kept across load_assets.
SDL_Surface* BoardView::_image_for(const chess::Position& board, chess::Square s) const {
    std::optional<chess::Piece> piece = board.piece_at(s);
    if (!piece) return nullptr;
    auto found = pieces_images.find(asset_name(*piece));
    return found == pieces_images.end() ? nullptr : found->second.get();
}

void BoardView::draw_pieces(int x, int y, const chess::Position& board,
                            std::optional<chess::Square> skip_square) const {
    if (!screen) return;
    for (chess::Square s = 0; s < 64; ++s) {
        // Leaves out the piece that is drawn elsewhere, sliding or dragged, which would otherwise
        // appear twice.
        if (skip_square && *skip_square == s) continue;
        if (SDL_Surface* image = _image_for(board, s)) {
            const SDL_Point at = _square_origin(x, y, s);
            gfx::blit(screen, image, at.x, at.y);
        }
    }
}

void BoardView::draw_animated_piece(int x, int y, const chess::Position& board, chess::Move move,
                                    double progress) const {
    if (!screen) return;
    // Read from the to-square because the move is already played, so a promoting pawn slides as
    // its new piece.
    SDL_Surface* image = _image_for(board, move.to());
    if (!image) return;
    const SDL_Point start = _square_origin(x, y, move.from());
    const SDL_Point end = _square_origin(x, y, move.to());
    // Progress is not clamped: 0 is the from-square, 1 the to-square, and values beyond overshoot.
    // Halfway through e2-e4 with squares of 71, the piece is 71 of the 142 pixels along.
    const double cx = start.x + (end.x - start.x) * progress;
    const double cy = start.y + (end.y - start.y) * progress;
    gfx::blit(screen, image, int(std::trunc(cx)), int(std::trunc(cy)));
}

void BoardView::draw_piece_centred(chess::Piece piece, int cx, int cy) const {
    auto found = pieces_images.find(asset_name(piece));
    if (!screen || found == pieces_images.end()) return;
    SDL_Surface* image = found->second.get();
    // Uses the image's own dimensions, so the drag point stays at its middle at every board size.
    gfx::blit(screen, image, cx - image->w / 2, cy - image->h / 2);
}

SDL_Point BoardView::square_centre(int x, int y, chess::Square s) const {
    const SDL_Point origin = _square_origin(x, y, s);
    return {origin.x + square_size / 2, origin.y + square_size / 2};
}

std::optional<chess::Square> BoardView::get_square_under_mouse(int x_offset, int y_offset) const {
    int px = 0, py = 0;
    // SDL gives the pointer position as of the last events processed, relative to the focused
    // window.
    SDL_GetMouseState(&px, &py);
    return square_at(px, py, x_offset, y_offset);
}

std::optional<chess::Square> BoardView::square_at(int px, int py, int x_offset, int y_offset) const {
    // A board side under 38 gives squares of 0 or less, by which the divisions below cannot be
    // made.
    if (square_size <= 0) return std::nullopt;
    // With a margin of 30 and squares of 71, offset 29 gives column -1 and is refused, 30 to 100
    // give column 0, and 598 gives column 8, refused too.
    const int col = floor_div(px - x_offset - margin, square_size);
    const int row = floor_div(py - y_offset, square_size);
    if (col < 0 || col >= 8 || row < 0 || row >= 8) return std::nullopt;
    return _square_in_cell(col, row);
}
