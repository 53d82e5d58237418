// Listing a folder of the lesson library with as few system calls as the catalogue can afford:
// the browser lists a family of several hundred files on every frame.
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

// The size and modification time of a file, in nanoseconds since the epoch.
struct FileStamp {
    std::int64_t mtime_ns = 0;
    std::uint64_t size = 0;
    bool operator==(const FileStamp&) const = default;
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
    // The stamp of the plain file `name` in this folder (links followed), or none.
    std::optional<FileStamp> stamp(const std::string& name) const;
    // The folder's own stamp: its time changes whenever an entry is added, removed or renamed.
    std::optional<FileStamp> own_stamp() const;

  private:
    int _fd = -1;
};

// Nanoseconds since the epoch, on the clock that file times use.
std::int64_t now_ns();
