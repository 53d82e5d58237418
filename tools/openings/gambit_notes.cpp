/*
 * Joins the four tables of gambit notes into one sorted list and finds in it the note that fits a
 * given line of moves. The list is built on the first request and shared by all later ones. The
 * lookup joins the moves with single spaces, the form the keys have, and drops moves from the end
 * until a key matches. Its binary search depends on the list being sorted by the same byte order
 * that the search compares with.
 */
#include "openings/gambit_notes.hpp"

#include <algorithm>

namespace openings {

// Returns a view of a list that lives as long as the program, so callers may keep the span. A new
// table of notes takes part in the lookup only once it is added to the loop below.
std::span<const GambitNote> gambit_notes() {
    // A function-local static is built once, on the first call, and the language makes concurrent
    // first calls wait for it. Being const afterwards, the vector never reallocates, which keeps
    // the spans already given out valid.
    static const std::vector<GambitNote> all = [] {
        std::vector<GambitNote> merged;
        for (auto table : {gambit_notes_open_games(), gambit_notes_king_pawn(), gambit_notes_queen_pawn(),
                           gambit_notes_flank()})
            merged.insert(merged.end(), table.begin(), table.end());
        // Sorted tables laid end to end are not sorted as a whole: the flank table alone runs from
        // "Na3" to "h4", and keys starting with "d4" or "e4" belong in its middle. Pairs compare
        // by key first and by note only when the keys are equal.
        std::sort(merged.begin(), merged.end());
        return merged;
    }();
    // Only the pairs of views were merged, so the texts themselves still belong to the tables.
    return all;
}

// Tries the whole line, then the line without its last move, and so on down to the first move
// alone. For Nc3 d5 e4 dxe4 d3 exd3, the six-move key is absent, and the five-move key "Nc3 d5 e4
// dxe4 d3" gives the note. Matching goes by move order, not by position, and the moves must be
// spelled exactly as in the keys. An empty line skips the loop and gets an empty view.
std::string_view gambit_note_of(const std::vector<std::string>& san) {
    const auto table = gambit_notes();
    // The longest key first: a line's later gambit says more than the one it starts with.
    for (size_t n = san.size(); n > 0; --n) {
        // The key is rebuilt from the first n moves on each pass. Joining whole moves and then
        // testing for equality keeps a key from matching part of a move.
        std::string key;
        for (size_t i = 0; i < n; ++i) key += (i ? " " : "") + san[i];
        // The comparison looks at the key alone and must agree with the order used by the sort
        // above; with a different order the binary search could miss keys that are present.
        auto it = std::lower_bound(table.begin(), table.end(), key,
                                   [](const GambitNote& entry, const std::string& k) { return entry.first < k; });
        // The search stops at the first key not less than the wanted one, which may be a different
        // key or the end of the table, so the end is tested before the entry is read. The returned
        // text belongs to the table and does not depend on `san` or the local key.
        if (it != table.end() && it->first == key) return it->second;
    }
    // Reached when not even the first move is a key by itself; callers tell this case by the empty
    // view.
    return {};
}

}  // namespace openings
