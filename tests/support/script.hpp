// Small executable scripts written by tests: stand-ins for outside programs that misbehave.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Writes `text` (starting with "#!") to `path`, creating its folder, makes it executable and gives
// the path back.
std::filesystem::path write_script(const std::filesystem::path& path, const std::string& text);

// A UCI engine stand-in in shell: it answers "isready" with "readyok", ends on "quit", and runs
// `on_uci` on "uci" and `on_go` on "go ..."; with a `log` file it appends every command to it.
std::string uci_stand_in(std::string_view on_uci, std::string_view on_go, const std::string& log = "");

// What a well-behaved stand-in does on "uci" and on "go".
inline constexpr const char* GOOD_HANDSHAKE = "echo 'id name stand-in'; echo uciok";
inline constexpr const char* GOOD_SEARCH = "echo 'info depth 1 score cp 35'; echo 'bestmove e2e4'";

// Sets PATH to one folder for the life of the object.
class ScopedSearchPath {
  public:
    explicit ScopedSearchPath(const std::filesystem::path& folder);
    ~ScopedSearchPath();
    ScopedSearchPath(const ScopedSearchPath&) = delete;
    ScopedSearchPath& operator=(const ScopedSearchPath&) = delete;

  private:
    std::string _old;
};
