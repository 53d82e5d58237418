// Listing a folder of the lesson library with as few system calls as the catalogue can afford:
// its build lists every family of the opening library, thousands of files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct FolderEntry {
    std::string name;
    bool is_folder = false;  // a folder, or a link to one
    bool is_file = false;    // a plain file, or a link to one
    bool is_link = false;
};

// An open folder; every call fails softly (empty list, none) when it could not be opened.
class Folder {
  public:
    explicit Folder(const std::filesystem::path& path);
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    bool is_open() const { return _fd >= 0; }
    // The entries in the order the file system gives them, without "." and "..".
    std::vector<FolderEntry> entries() const;
    // The size of the plain file `name` in this folder (links followed), or none.
    std::optional<std::uint64_t> file_size(const std::string& name) const;

  private:
    int _fd = -1;
};
