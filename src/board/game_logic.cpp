/*
 * Wraps one chess::Position for the play screen, passing questions and moves on to it; as `board`
 * is public, moves played on it directly also show in the history and the FEN.
 */
#include "board/game_logic.hpp"

GameLogic::GameLogic(std::string_view fen)
    : board(fen.empty() ? chess::Position() : chess::Position::from_fen(fen)) {}

std::optional<chess::Piece> GameLogic::get_piece_at(chess::Square square_index) const {
    return board.piece_at(square_index);
}

bool GameLogic::is_legal(chess::Move move) const {
    return board.is_legal(move);
}

bool GameLogic::push_move(std::string_view move_uci) {
    auto move = board.parse_uci(move_uci);
    // Text that does not parse stops here, before push can touch the board.
    return move && board.push(*move);
}

std::string GameLogic::get_fen() const {
    return board.fen();
}

bool GameLogic::is_game_over() const {
    return board.is_game_over();
}

std::vector<std::string> GameLogic::get_history() const {
    std::vector<std::string> history;
    for (chess::Move m : board.move_stack()) history.push_back(m.uci());
    return history;
}
