/*
 * Holds a compile-time table of opening lines with the moves that carry each one further, and
 * looks up a source line in it. build_library passes each line's source name and moves to
 * with_main_line and keeps the result as the moves its lesson teaches. A line is extended only
 * when both its name and its whole move list match an entry; otherwise its moves come back
 * unchanged. Nothing here checks that a continuation is legal: that shows only when the lesson is
 * built by replaying the moves. The table is constant, so the lookups share no changing state.
 */
#include "openings/main_lines.hpp"

#include <algorithm>
#include <array>
#include <sstream>

#include "openings/sorted_table.hpp"

namespace openings {
namespace {

// Each continuation is the usual way on, move by move, to the tenth move of the side that
// makes the line's last move; every move was checked with Stockfish (none loses more than about
// half a pawn against the engine's choice). Sorted by name (byte order).
constexpr std::array<MainLine, 39> MAIN_LINES = {{
    {"Caro-Kann Defense", "e4 c6", "d4 d5 Nc3 dxe4 Nxe4 Bf5 Ng3 Bg6 h4 h6 Nf3 Nd7 h5 Bh7 Bd3 Bxd3 Qxd3 e6"},
    {"Caro-Kann Defense: Advance Variation", "e4 c6 d4 d5 e5",
     "Bf5 Nf3 e6 Be2 c5 Be3 cxd4 Nxd4 Ne7 c4 Nbc6 Qa4 a6 Nc3"},
    {"Caro-Kann Defense: Classical Variation", "e4 c6 d4 d5 Nd2 dxe4 Nxe4 Bf5",
     "Ng3 Bg6 h4 h6 Nf3 Nd7 h5 Bh7 Bd3 Bxd3 Qxd3 e6"},
    {"Caro-Kann Defense: Exchange Variation", "e4 c6 d4 d5 exd5",
     "cxd5 Bd3 Nc6 c3 Nf6 Bf4 Bg4 Qb3 Qd7 Nd2 e6 Ngf3 Bd6 Bxd6"},
    {"English Opening", "c4", "e5 Nc3 Nf6 g3 d5 cxd5 Nxd5 Bg2 Nb6 Nf3 Nc6 O-O Be7 d3 O-O Be3 Be6 Rc1"},
    {"English Opening: King's English Variation", "c4 e5",
     "Nc3 Nf6 g3 d5 cxd5 Nxd5 Bg2 Nb6 Nf3 Nc6 O-O Be7 d3 O-O Be3 Be6 Rc1 f5"},
    {"English Opening: Symmetrical Variation", "c4 c5",
     "Nc3 Nc6 g3 g6 Bg2 Bg7 Nf3 Nf6 O-O O-O d4 cxd4 Nxd4 Nxd4 Qxd4 d6 Qd3 a6"},
    {"French Defense", "e4 e6", "d4 d5 Nc3 Nf6 Bg5 Be7 e5 Nfd7 Bxe7 Qxe7 f4 a6 Nf3 c5 Qd2 Nc6 dxc5 Qxc5"},
    {"French Defense: Advance Variation", "e4 e6 d4 d5 e5",
     "c5 c3 Nc6 Nf3 Qb6 a3 c4 Nbd2 Na5 Rb1 Bd7 Be2 Ne7 O-O"},
    {"French Defense: Exchange Variation", "e4 e6 d4 d5 exd5",
     "exd5 Bd3 Nc6 c3 Bd6 Nf3 Nge7 O-O Bg4 Re1 Qd7 Nbd2 O-O Nf1"},
    {"French Defense: Tarrasch Variation", "e4 e6 d4 d5 Nd2",
     "c5 exd5 exd5 Ngf3 Nc6 Bb5 Bd6 dxc5 Bxc5 O-O Nge7 Nb3 Bd6 Re1"},
    {"French Defense: Winawer Variation", "e4 e6 d4 d5 Nc3 Bb4",
     "e5 c5 a3 Bxc3+ bxc3 Ne7 Qg4 Qc7 Qxg7 Rg8 Qxh7 cxd4 Ne2 Nbc6"},
    {"Grünfeld Defense: Exchange Variation", "d4 Nf6 c4 g6 Nc3 d5 cxd5 Nxd5",
     "e4 Nxc3 bxc3 Bg7 Bc4 c5 Ne2 Nc6 Be3 O-O O-O Bg4"},
    {"Italian Game: Classical Variation", "e4 e5 Nf3 Nc6 Bc4 Bc5 c3",
     "Nf6 d3 d6 O-O a6 a4 O-O Re1 Ba7 h3 h6 Nbd2"},
    {"Italian Game: Giuoco Pianissimo", "e4 e5 Nf3 Nc6 Bc4 Bc5 d3",
     "Nf6 c3 d6 O-O a6 a4 O-O Re1 Ba7 h3 h6 Nbd2"},
    {"Italian Game: Giuoco Piano", "e4 e5 Nf3 Nc6 Bc4 Bc5",
     "c3 Nf6 d3 d6 O-O a6 a4 O-O Re1 Ba7 h3 h6 Nbd2 Re8"},
    {"Italian Game: Two Knights Defense", "e4 e5 Nf3 Nc6 Bc4 Nf6",
     "d3 Be7 O-O O-O Re1 d6 c3 Na5 Bb5 a6 Ba4 b5 Bc2 c5"},
    {"King's Indian Defense: Normal Variation", "d4 Nf6 c4 g6 Nc3 Bg7 e4",
     "d6 Nf3 O-O Be2 e5 O-O Nc6 d5 Ne7 Ne1 Nd7 Nd3"},
    {"King's Indian Defense: Sämisch Variation", "d4 Nf6 c4 g6 Nc3 Bg7 e4 d6 f3",
     "O-O Be3 c5 Nge2 Nc6 d5 Ne5 Ng3 e6 Be2"},
    {"London System", "d4 Nf6 Nf3 g6 Bf4", "Bg7 e3 O-O Be2 d6 h3 c5 c3 b6 O-O Bb7 Nbd2 Nbd7 a4"},
    {"Nimzo-Indian Defense: Classical Variation", "d4 Nf6 c4 e6 Nc3 Bb4 Qc2",
     "O-O a3 Bxc3+ Qxc3 b6 Bg5 Bb7 f3 h6 Bh4 d5 e3"},
    {"Nimzo-Indian Defense: Normal Variation", "d4 Nf6 c4 e6 Nc3 Bb4 e3 O-O",
     "Bd3 d5 Nf3 c5 O-O Nc6 a3 Bxc3 bxc3 dxc4 Bxc4 Qc7"},
    {"Pirc Defense: Austrian Attack", "e4 d6 d4 Nf6 Nc3 g6 f4",
     "Bg7 Nf3 O-O Bd3 Na6 O-O c5 d5 Rb8 Kh1 Nc7 a4"},
    {"Queen's Gambit", "d4 d5 c4", "e6 Nc3 Nf6 Bg5 Be7 e3 O-O Nf3 Nbd7 Rc1 c6 Bd3 dxc4 Bxc4 Nd5 Bxe7"},
    {"Queen's Gambit Accepted", "d4 d5 c4 dxc4",
     "Nf3 Nf6 e3 e6 Bxc4 c5 O-O a6 a4 Nc6 Qe2 cxd4 Rd1 Be7 exd4 O-O"},
    {"Queen's Gambit Declined: Normal Defense", "d4 d5 c4 e6 Nc3 Nf6",
     "Bg5 Be7 e3 O-O Nf3 Nbd7 Rc1 c6 Bd3 dxc4 Bxc4 Nd5 Bxe7 Qxe7"},
    {"Queen's Indian Defense", "d4 Nf6 c4 e6 Nf3 b6",
     "g3 Ba6 b3 Bb4+ Bd2 Be7 Bg2 c6 Bc3 d5 Ne5 Nfd7 Nxd7 Nxd7"},
    {"Queen's Indian Defense: Fianchetto Variation", "d4 Nf6 c4 e6 Nf3 b6 g3",
     "Ba6 b3 Bb4+ Bd2 Be7 Bg2 c6 Bc3 d5 Ne5 Nfd7 Nxd7"},
    {"Ruy Lopez: Berlin Defense", "e4 e5 Nf3 Nc6 Bb5 Nf6",
     "O-O Nxe4 d4 Nd6 Bxc6 dxc6 dxe5 Nf5 Qxd8+ Kxd8 Nc3 Ke8 h3 h5"},
    {"Ruy Lopez: Exchange Variation", "e4 e5 Nf3 Nc6 Bb5 a6 Bxc6",
     "dxc6 O-O f6 d4 exd4 Nxd4 c5 Nb3 Qxd1 Rxd1 Bg4 f3"},
    {"Scandinavian Defense: Main Line", "e4 d5 exd5 Qxd5 Nc3 Qa5",
     "d4 Nf6 Nf3 c6 Bc4 Bf5 Bd2 e6 Qe2 Bb4 O-O-O Nbd7 a3 Bxc3"},
    {"Scotch Game", "e4 e5 Nf3 Nc6 d4", "exd4 Nxd4 Nf6 Nxc6 bxc6 e5 Qe7 Qe2 Nd5 c4 Ba6 b3 g6 f4"},
    {"Semi-Slav Defense", "d4 d5 c4 c6 Nf3 Nf6 Nc3 e6", "e3 Nbd7 Bd3 dxc4 Bxc4 b5 Bd3 Bb7 O-O a6 e4 c5"},
    {"Sicilian Defense: Alapin Variation", "e4 c5 c3",
     "Nf6 e5 Nd5 d4 cxd4 Nf3 Nc6 Bc4 Nb6 Bb3 d5 exd6 Qxd6 O-O Be6 Na3"},
    {"Sicilian Defense: Classical Variation", "e4 c5 Nf3 d6 d4 cxd4 Nxd4 Nf6 Nc3 Nc6",
     "Bg5 e6 Qd2 a6 O-O-O Bd7 f4 b5 Bxf6 gxf6"},
    {"Sicilian Defense: Closed", "e4 c5 Nc3", "Nc6 g3 g6 Bg2 Bg7 d3 d6 f4 e6 Nf3 Nge7 O-O O-O Be3 Nd4 e5"},
    {"Sicilian Defense: Najdorf Variation", "e4 c5 Nf3 d6 d4 cxd4 Nxd4 Nf6 Nc3 a6",
     "Be3 e5 Nb3 Be6 f3 Be7 Qd2 O-O O-O-O Nbd7"},
    {"Sicilian Defense: Taimanov Variation", "e4 c5 Nf3 e6 d4 cxd4 Nxd4 Nc6",
     "Nc3 Qc7 Be3 a6 Qd2 Nf6 O-O-O Bb4 f3 Ne5 Nb3 b5"},
    {"Slav Defense", "d4 d5 c4 c6", "Nf3 Nf6 Nc3 dxc4 a4 Bf5 e3 e6 Bxc4 Bb4 O-O Nbd7 Qe2 Bg6 e4 O-O"},
}};

// The binary search in with_main_line relies on this order, so a misplaced or repeated entry stops
// the build instead of being missed at run time. A name that begins another comes first: "Queen's
// Gambit" stands before "Queen's Gambit Accepted".
static_assert(sorted_and_unique(MAIN_LINES, [](const auto& entry) { return entry.name; }), "MAIN_LINES must be sorted by name, each name once");

}  // namespace

// The span points into the constant table, so it copies nothing and stays valid for the whole run.
std::span<const MainLine> main_lines() {
    return MAIN_LINES;
}

// The name must be spelled as in the source: build_library passes line.name, not the form that
// in_one_place gives. The result starts as a copy of `san`, which each early return hands back
// untouched.
std::vector<std::string> with_main_line(std::string_view name, const std::vector<std::string>& san) {
    std::vector<std::string> out = san;
    // Finds the first entry whose name is not less than `name`, which need not be a match:
    // "Sicilian Defense" lands on "Sicilian Defense: Alapin Variation".
    auto it = std::lower_bound(MAIN_LINES.begin(), MAIN_LINES.end(), name,
                               [](const MainLine& entry, std::string_view n) { return entry.name < n; });
    // The end test must come first, since a name sorting after "Slav Defense" leaves no entry to
    // read.
    if (it == MAIN_LINES.end() || it->name != name) return out;
    // Joins the moves with single spaces, the form of the table's `moves`, so {"e4", "c6"} becomes
    // "e4 c6". An entry written with move numbers or double spaces would never match.
    std::string line;
    for (const std::string& move : san) line += (line.empty() ? "" : " ") + move;
    if (line != it->moves) return out;  // another line under that name: left as it is
    std::istringstream moves{std::string(it->continuation)};
    // Reading by whitespace ends after the last move and adds no empty one. "English Opening" has
    // 1 move and gains 18, ending on White's tenth at ply 19. An even number added keeps the same
    // side moving last, which is what make_lesson goes by to choose the player's side.
    for (std::string move; moves >> move;) out.push_back(move);
    return out;
}

}  // namespace openings
