// Hash keys of the repetition test. Internal to the library.
#pragma once

#include <cstdint>

namespace chess::zobrist {

struct Keys {
    uint64_t piece_square[16][64];  // by mailbox code (type | color << 3)
    uint64_t castling[16];
    uint64_t ep_file[8];
    uint64_t side;
};

extern const Keys KEYS;

}  // namespace chess::zobrist
