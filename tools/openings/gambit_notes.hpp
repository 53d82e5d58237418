// What the material given in the library's gambits buys, said once for the move that offers it:
// the lead in development, the open line towards the king, the centre, the pressure it brings.
// Written by hand and checked on the board.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace openings {

// A line in English SAN from the start up to the move that gives the material, and one or two
// French sentences on what it buys (moves in French notation).
using GambitNote = std::pair<std::string_view, std::string_view>;

// The note of the longest key that is a prefix of `san` (whole moves), or an empty view.
std::string_view gambit_note_of(const std::vector<std::string>& san);

// All the notes, sorted by key (byte order), each key once.
std::span<const GambitNote> gambit_notes();

// The tables by first moves, each sorted by key.
std::span<const GambitNote> gambit_notes_open_games();  // 1.e4 e5
std::span<const GambitNote> gambit_notes_king_pawn();   // 1.e4, the other replies
std::span<const GambitNote> gambit_notes_queen_pawn();  // 1.d4
std::span<const GambitNote> gambit_notes_flank();       // the other first moves

}  // namespace openings
