/*
 * Appending looks at the file's last byte before opening it for writing, then writes the text and
 * reports the stream's state. Reading loads the whole file and has list_games split it.
 */
#include "coach/games_file.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <utility>

#include "sys/file_io.hpp"

namespace coach {

namespace {

// Whether the file exists with content that does not end in a line break.
bool ends_mid_line(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // The stream opens at the end, so tellg is the size: a missing or empty file needs no break.
    if (!in || in.tellg() <= 0) return false;
    in.seekg(-1, std::ios::end);
    char last = '\n';
    in.get(last);
    return last != '\n';
}

}  // namespace

bool append_game(const std::string& path, std::string_view pgn, std::string& error) {
    const bool needs_break = ends_mid_line(path);
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) {
        error = std::strerror(errno);
        return false;
    }
    if (needs_break) out << "\n\n";
    out.write(pgn.data(), std::streamsize(pgn.size()));
    // A full disk may only show once the buffer is written out, so this comes before the check.
    out.flush();
    if (!out) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

std::vector<PgnGame> read_games(const std::string& path, std::string& error) {
    std::string content;
    error.clear();
    if (read_whole_file(path, content, error) != ReadStatus::OK) return {};
    return list_games(content);
}

}  // namespace coach
