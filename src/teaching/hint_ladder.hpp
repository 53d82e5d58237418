// The hint ladder of lessons and practice challenges: a wrong move is answered with more help each
// time on the same step, never with the answer at the first slip. First the step's own text, then
// the piece to move (highlighted on the board and named), then the move itself (the hint arrow
// and its French notation).
#pragma once

#include <optional>
#include <string>

#include "chess/position.hpp"

namespace teaching {

// The three rungs. NONE is a move that was accepted (or one that is not counted).
enum class Rung { NONE = 0, OWN_TEXT = 1, PIECE = 2, MOVE = 3 };

// Counts the wrong moves made on one step or challenge.
class HintLadder {
  public:
    // A wrong move: the rung it reaches (the third is the last and stays).
    Rung climb();
    // A new step or challenge: back to the bottom.
    void reset() { _wrong = 0; }
    int wrong_moves() const { return _wrong; }

  private:
    int _wrong = 0;
};

// "le Cavalier g1", "la Dame d1", "le pion e2": the piece standing on `square`, with its square.
// An empty text when the square is empty.
std::string piece_on(const chess::Position& pos, chess::Square square);

// The second rung's text: which piece is to move (it is highlighted on the board).
std::string piece_to_move_text(const chess::Position& pos, chess::Move expected);

// The third rung's text: "Le coup attendu était Cf3." and what to do next.
std::string expected_move_text(const chess::Position& pos, chess::Move expected);

// The text for a rung: `own_text` for the first, the two above for the others. `expected` must be
// legal in `pos` for the second and third; without it they fall back to `own_text`.
std::string rung_text(Rung rung, const std::string& own_text, const chess::Position& pos,
                      const std::optional<chess::Move>& expected);

}  // namespace teaching
