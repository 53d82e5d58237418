// The hint ladder on the board: from its second rung the piece that is to move is ringed (the
// third rung's move is the hint arrow, drawn with the others).
#pragma once

namespace shell {

struct App;

// Rings the square of the piece to move when the ladder has reached its second rung.
void draw_ladder_piece(const App& app);

}  // namespace shell
