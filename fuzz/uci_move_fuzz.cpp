// Any text given as a UCI or SAN move, in a few positions with every kind of special move, is
// either a legal move of the position or refused.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "chess/position.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const chess::Position POSITIONS[] = {
        chess::Position(),
        chess::Position::from_fen("r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1"),
        chess::Position::from_fen("rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3"),
        chess::Position::from_fen("R6k/8/8/8/8/8/8/8 w - - 0 1"),
    };
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& pos : POSITIONS) {
        for (auto move : {pos.parse_uci(text), pos.parse_san(text)}) {
            if (!move) continue;
            if (!pos.is_legal(*move)) std::abort();
            chess::Position copy = pos;
            if (!copy.push(*move) || copy.pop() != *move) std::abort();
        }
    }
    return 0;
}
