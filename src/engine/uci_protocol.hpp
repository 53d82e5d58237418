// The text of the UCI exchange: readers of the engine's lines and writers of our commands.
// Plain functions on strings, with no process behind them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chess/position.hpp"

namespace uci {

// A score as the engine reports it, from the point of view of the side to move.
struct Score {
    enum Kind { CENTIPAWNS, MATE };
    Kind kind = CENTIPAWNS;
    int value = 0;  // centipawns, or moves to mate (negative when the side to move is mated)

    bool operator==(const Score&) const = default;
};

// The words of a line, split on spaces and tabs.
std::vector<std::string_view> split_words(std::string_view line);

// True when the line holds exactly the one word `word` ("uciok", "readyok"), spaces aside.
bool is_word_line(std::string_view line, std::string_view word);

// The score of an "info" line ("info depth 12 score cp -35 ..." or "... score mate 3 ..."), or none
// when the line is not an info line, has no well-formed score, or belongs to another line of a
// multi-line search than line `rank` ("multipv 2" is the engine's second-best move; a line
// without "multipv" is its main line, rank 1). The free text after "string" is never read.
std::optional<Score> parse_info_score(std::string_view line, int rank = 1);

// The first move of line `rank` of an "info" line that has a score ("... score cp 20 ... pv e2e4
// e7e5"), or none when it has no score or no "pv", or belongs to another line. Unlike the
// "bestmove" of a search at a reduced skill level, the main line's is the move the engine found
// best.
std::optional<std::string> parse_info_pv_move(std::string_view line, int rank = 1);

// The move text of a "bestmove" line ("e2e4", "e7e8q", "(none)", "0000"), an empty text when the
// line names nothing, or none when the line is not a bestmove line.
std::optional<std::string> parse_bestmove(std::string_view line);

// True for the texts by which an engine names no move: "(none)" and "0000".
bool names_no_move(std::string_view move_text);

// "position fen <fen>" followed by " moves <m1> <m2> ..." when there are moves.
std::string position_command(std::string_view fen, const std::vector<chess::Move>& moves);

// The position command for `position`: the FEN of the first board of its move stack and the moves
// played on it, so that the engine sees repetitions. When earlier boards of the stack are not
// valid positions (see chess::Position::is_valid), the line starts at the first valid board after
// them; the current position must itself be valid.
std::string position_command(const chess::Position& position);

}  // namespace uci
