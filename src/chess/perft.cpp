/*
 * Counts move sequences by recursion, playing each move on a copy of the board so nothing has to
 * be undone.
 */
#include "chess/perft.hpp"

namespace chess {

uint64_t perft(const Board& b, int depth) {
    MoveList moves;
    b.generate_legal(moves);
    // The moves of the last ply are counted, not played.
    if (depth <= 1) return depth == 1 ? uint64_t(moves.size()) : 1;
    uint64_t nodes = 0;
    for (Move m : moves) {
        Board child = b;
        child.make(m);
        nodes += perft(child, depth - 1);
    }
    return nodes;
}

// Each count comes from perft one ply lower, so at depth 1 every root move counts as 1.
std::vector<std::pair<Move, uint64_t>> perft_divide(const Board& b, int depth) {
    std::vector<std::pair<Move, uint64_t>> out;
    MoveList moves;
    b.generate_legal(moves);
    for (Move m : moves) {
        Board child = b;
        child.make(m);
        out.emplace_back(m, perft(child, depth - 1));
    }
    return out;
}

}  // namespace chess
