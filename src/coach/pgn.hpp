// The games kept as PGN: one game written with the seven tag roster, the moves in standard SAN and
// the coach's notes (verdict marks as NAGs, the verdict and its reason, the evaluation and the
// engine's choice in comments); and the program's own file read back: the list of its games from
// their tags alone, and one game in full.
//
// Comments carry "[%eval 0.35]" (pawns from White's side, "#3" / "#-2" for mates), "[%best e2e4]"
// (the engine's choice where the player was to move, in UCI) and "[%second -0.80]" (there, the
// evaluation after the engine's second-best move, written as "%eval"). A comment before the first
// move holds the evaluation of the start.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "coach/game_record.hpp"

namespace coach {

inline constexpr const char* PLAYER_NAME = "Joueur";

// "Stockfish niveau 5".
std::string engine_name(int level);

// The game as PGN: tags (Event, Site, Date, Round, White, Black, Result, then Time when known, and
// SetUp and FEN when the game did not start from the standard position), an empty line, the
// movetext wrapped at 79 columns ending with the result ("*" for anything but "1-0", "0-1",
// "1/2-1/2"), and an empty line.
std::string write_pgn(const GameRecord& game, const std::vector<std::optional<MoveReview>>& reviews);

// One game of a PGN text, as listed: its tags and its own text.
struct PgnGame {
    std::map<std::string, std::string> tags;
    std::string text;  // the whole game, tags and movetext, for read_game

    std::string tag(const std::string& name) const;
};

// The games of a PGN text in file order, from their tag pairs alone (the moves are not read).
std::vector<PgnGame> list_games(std::string_view text);

// One game in full: the start, the moves (read as SAN in the position where each stands; the
// game stops at the first one that is not legal there), the evaluations and choices of the
// comments, the player's colour (the side named "Joueur"; White when neither is), the level (from
// "Stockfish niveau N"), date, time and result ("*" unless the tag holds one). Variations are skipped. None without any tag pair
// or with a start position that is not a readable FEN.
std::optional<GameRecord> read_game(std::string_view text);

}  // namespace coach
