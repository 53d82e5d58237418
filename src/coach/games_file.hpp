// The file of kept games, `parties.pgn`: each finished game appended to it, and its games listed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "coach/pgn.hpp"

namespace coach {

inline constexpr const char* GAMES_FILE_NAME = "parties.pgn";

// Appends one game's PGN to `path`, creating the file when missing. A file left without its last
// line break (an interrupted write) gets one first, so the new game starts on a line of its own.
// False with the system's text of the error in `error` when the file cannot be written.
bool append_game(const std::string& path, std::string_view pgn, std::string& error);

// The games kept in `path`, oldest first; none when the file is missing or unreadable (`error` then
// says why, empty when the file is only missing).
std::vector<PgnGame> read_games(const std::string& path, std::string& error);

}  // namespace coach
