// The chessboard of the play screen: background, coordinates, squares with their highlights,
// legal-move dots, the pieces of a position and one sliding piece; and the pointer-to-square test.
// The board is seen from White's side (rank 1 at the bottom, file a on the left) or turned over,
// from Black's side; every drawing and the pointer test follow the side set.
#pragma once

#include <SDL2/SDL.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "chess/position.hpp"
#include "gfx/font.hpp"
#include "gfx/surface.hpp"
#include "gfx/text.hpp"

class BoardView {
  public:
    // The twelve image names in loading order: colour ("w", "b") and piece letter.
    static constexpr std::array<const char*, 12> ASSET_NAMES = {"wP", "wN", "wB", "wR", "wQ", "wK",
                                                                "bP", "bN", "bB", "bR", "bQ", "bK"};

    // `screen` is the drawing target (the window surface); `size` the side of the whole board
    // area in pixels. TTF must be initialised: the coordinates font is opened here.
    explicit BoardView(SDL_Surface* screen, int size = 600);

    // New board size: recomputes the geometry and reloads the images at the new square size.
    void update_size(int new_size);
    // (Re)loads the twelve piece images from assets/pieces, each from the folder drawn for the
    // nearest square size not below square_size when it holds it, scaled smoothly to square_size.
    // A missing or undecodable file leaves that piece undrawn, silently.
    void load_assets();
    // New drawing target, after the window surface was created anew.
    void update_screen(SDL_Surface* new_screen);

    // The side whose pieces stand at the bottom: White (rank 1 at the bottom, file a on the left)
    // or Black (rank 8 at the bottom, file h on the left).
    void set_bottom(chess::Color side) { bottom = side; }

    // Background, the sixteen coordinate labels and the 64 squares with the last-move and
    // selection colours and one dot on each destination of `legal_moves`. (x, y) is the top-left
    // corner of the board area.
    void draw_board(int x, int y, std::optional<chess::Square> selected_square = std::nullopt,
                    const std::vector<chess::Move>& legal_moves = {},
                    std::optional<chess::Move> last_move = std::nullopt) const;
    // Every piece of `board` except the one on `skip_square`.
    void draw_pieces(int x, int y, const chess::Position& board,
                     std::optional<chess::Square> skip_square = std::nullopt) const;
    // The piece now standing on the to-square of `move` (already played on `board`), at the
    // fraction `progress` of the way from the from-square to the to-square.
    void draw_animated_piece(int x, int y, const chess::Position& board, chess::Move move,
                             double progress) const;

    // A piece centred on the window point (cx, cy): the piece a player drags.
    void draw_piece_centred(chess::Piece piece, int cx, int cy) const;
    // The centre of square `s` for a board drawn at (x, y).
    SDL_Point square_centre(int x, int y, chess::Square s) const;

    // The square under the pointer for a board drawn at (x_offset, y_offset), or none.
    std::optional<chess::Square> get_square_under_mouse(int x_offset, int y_offset) const;
    // The square under the window point (px, py) for a board drawn at (x_offset, y_offset): only the
    // drawn squares count, the label strips and everything else give none.
    std::optional<chess::Square> square_at(int px, int py, int x_offset, int y_offset) const;

    SDL_Surface* screen;
    int margin = 30;  // the strip left of the squares holding the rank labels
    std::array<SDL_Color, 2> colors = {SDL_Color{240, 217, 181, 255}, SDL_Color{181, 136, 99, 255}};
    std::map<std::string, gfx::SurfacePtr> pieces_images;
    gfx::FontPtr font;
    int size = 0;
    int board_rect_size = 0;
    int square_size = 0;
    chess::Color bottom = chess::WHITE;

  private:
    // The one mapping between squares and the screen: the cell (column from the left, row from
    // the top) that shows square `s`, and the square a cell shows.
    SDL_Point _cell_of(chess::Square s) const;
    chess::Square _square_in_cell(int col, int row) const;
    // The top-left corner of square `s` for a board drawn at (x, y).
    SDL_Point _square_origin(int x, int y, chess::Square s) const;
    void _draw_labels(int x, int y) const;
    SDL_Surface* _image_for(const chess::Position& board, chess::Square s) const;

    // The sixteen coordinate labels, rendered once in `font`; declared after it, so emptied first.
    mutable gfx::TextCache _labels;
};
