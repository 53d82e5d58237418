/*
 * Maps squares to pixels of the pictured board and back: the origin of each square gives both its
 * centre and the point where its highlight is read.
 */
#include "support/board_shot.hpp"

#include "support/pixels.hpp"

namespace {

constexpr Rgb LAST_MOVE_LIGHT{245, 245, 140}, LAST_MOVE_DARK{195, 195, 80};

}  // namespace

chess::Square square_named(std::string_view name) {
    // "e2" gives file 4 and rank 1; the name needs two characters, in lower case.
    return chess::make_square(name[0] - 'a', name[1] - '1');
}

SDL_Point shot_square_origin(chess::Square s, chess::Color bottom) {
    const int col = chess::file_of(s), row = 7 - chess::rank_of(s);
    // For e2, White at the bottom gives (40 + 280, 50 + 420) = (320, 470), Black gives (250, 120).
    return bottom == chess::WHITE ? SDL_Point{SHOT_BOARD.x + col * SHOT_SQUARE, SHOT_BOARD.y + row * SHOT_SQUARE}
                                  : SDL_Point{SHOT_BOARD.x + (7 - col) * SHOT_SQUARE,
                                              SHOT_BOARD.y + (7 - row) * SHOT_SQUARE};
}

SDL_Point shot_square_centre(chess::Square s, chess::Color bottom) {
    const SDL_Point o = shot_square_origin(s, bottom);
    return {o.x + SHOT_SQUARE / 2, o.y + SHOT_SQUARE / 2};
}

std::set<chess::Square> highlighted_squares(SDL_Surface* shot, chess::Color bottom) {
    std::set<chess::Square> out;
    for (chess::Square s = 0; s < 64; ++s) {
        const SDL_Point o = shot_square_origin(s, bottom);
        const Rgb c = pixel_at(shot, o.x + 2, o.y + 2);
        if (c == LAST_MOVE_LIGHT || c == LAST_MOVE_DARK) out.insert(s);
    }
    return out;
}
