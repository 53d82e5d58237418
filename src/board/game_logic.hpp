// The position on the play screen with the moves played on it since it was set up.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chess/position.hpp"

class GameLogic {
  public:
    // No FEN or an empty one gives the standard starting position. An invalid FEN throws
    // chess::FenError and no holder is made.
    explicit GameLogic(std::string_view fen = {});

    std::optional<chess::Piece> get_piece_at(chess::Square square_index) const;
    bool is_legal(chess::Move move) const;
    // Plays a move given as UCI text when it reads as a legal move; otherwise gives false and
    // leaves the position as it was.
    bool push_move(std::string_view move_uci);
    std::string get_fen() const;
    bool is_game_over() const;
    std::vector<std::string> get_history() const;

    // Shared with the screens, the board view and the engine analyzer, which work on it directly.
    chess::Position board;
};
