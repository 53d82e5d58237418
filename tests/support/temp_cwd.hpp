// A fresh temporary folder that becomes the current working directory for the life of the object;
// the previous working directory is restored and the folder removed at the end.
#pragma once

#include <filesystem>
#include <set>
#include <string>

class TempCwd {
  public:
    // The folder is made under `base`, the system's temporary folder when empty.
    explicit TempCwd(const std::filesystem::path& base = {});
    ~TempCwd();
    TempCwd(const TempCwd&) = delete;
    TempCwd& operator=(const TempCwd&) = delete;

    const std::filesystem::path& path() const { return _path; }

  private:
    std::filesystem::path _previous;
    std::filesystem::path _path;
};

// The bytes of a file, or an empty text when it cannot be read.
std::string read_file_bytes(const std::filesystem::path& path);
// Writes `content` to `path`, replacing it.
void write_file_bytes(const std::filesystem::path& path, const std::string& content);
// The names of the entries of `folder`; empty when it is empty or missing.
std::set<std::string> names_in(const std::filesystem::path& folder);
