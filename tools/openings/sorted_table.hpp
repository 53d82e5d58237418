// The generator's hand-written tables are sorted by key so that a look-up can halve them; each
// checks that at compile time.
#pragma once

#include <cstddef>

namespace openings {

// True when the keys of `table` (as `key` reads them) rise strictly: sorted, each key once.
template <class Table, class Key>
constexpr bool sorted_and_unique(const Table& table, Key key) {
    for (std::size_t i = 1; i < std::size(table); ++i)
        if (!(key(table[i - 1]) < key(table[i]))) return false;
    return true;
}

}  // namespace openings
