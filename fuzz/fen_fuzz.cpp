// Any text given as a FEN either reads as a position or is refused with FenError; a position read
// must generate moves, write its FEN back, and read that FEN again to the same position.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "chess/position.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto pos = chess::Position::try_from_fen(text);
    if (!pos) return 0;
    auto moves = pos->legal_moves();
    for (chess::Move m : moves) {
        (void)pos->san(m);
        chess::Position copy = *pos;
        if (!copy.push(m)) std::abort();
        (void)copy.outcome();
    }
    (void)pos->is_valid();
    (void)pos->outcome();
    auto again = chess::Position::try_from_fen(pos->fen());
    if (!again || again->fen() != pos->fen()) std::abort();
    return 0;
}
