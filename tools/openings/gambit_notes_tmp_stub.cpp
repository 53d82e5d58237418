/*
 * Answers each of the four gambit note queries with an empty span, so loops over them do nothing.
 */
#include "openings/gambit_notes.hpp"
namespace openings {
std::span<const GambitNote> gambit_notes_open_games() { return {}; }
std::span<const GambitNote> gambit_notes_king_pawn() { return {}; }
std::span<const GambitNote> gambit_notes_queen_pawn() { return {}; }
std::span<const GambitNote> gambit_notes_flank() { return {}; }
}
