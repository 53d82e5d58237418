// The file of kept games, `parties.pgn`: each finished game appended to it, and its games listed.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "coach/pgn.hpp"
#include "sys/file_writer.hpp"

namespace coach {

inline constexpr const char* GAMES_FILE_NAME = "parties.pgn";

// Appends one game's PGN to `path`, creating the file when missing. A file left without its last
// line break (an interrupted write) gets one first, so the new game starts on a line of its own.
// False with the system's text of the error in `error` when the file cannot be written.
bool append_game(const std::string& path, std::string_view pgn, std::string& error);

// The games kept in `path`, oldest first; none when the file is missing or unreadable (`error` then
// says why, empty when the file is only missing).
std::vector<PgnGame> read_games(const std::string& path, std::string& error);

// Appends games to their files on a thread of its own, in the order handed over, so that a frame
// never waits for the disk. `flush` waits until every game handed over is written; the destructor
// flushes, so nothing handed over is lost at exit.
class GamesWriter {
  public:
    // `report` is called on the writer's thread with the system's text of each failed append.
    explicit GamesWriter(FileWriter::Report report)
        : _writer(append_game, std::move(report), FileWriter::Waiting::QUEUE) {}

    // Hands one game's PGN over to be appended to `path` (see append_game).
    void append(std::string path, std::string pgn) { _writer.write(std::move(path), std::move(pgn)); }
    // Waits until nothing handed over is left unwritten.
    void flush() { _writer.flush(); }

  private:
    FileWriter _writer;
};

}  // namespace coach
