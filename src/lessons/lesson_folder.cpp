/*
 * Keeps one directory descriptor open for the object's lifetime and resolves entry names against
 * it, so listings and size lookups concern the folder first opened, even if its path is renamed
 * meanwhile.
 */
#include "lessons/lesson_folder.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

Folder::Folder(const std::filesystem::path& path)
    : _fd(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

Folder::~Folder() {
    if (_fd >= 0) close(_fd);
}

std::vector<FolderEntry> Folder::entries() const {
    std::vector<FolderEntry> out;
    if (_fd < 0) return out;
    // The stream takes its own descriptor, so that this one stays usable for stamp().
    int fd = dup(_fd);
    if (fd < 0) return out;
    DIR* dir = fdopendir(fd);
    // fdopendir takes over the descriptor only when it succeeds: on failure it must be closed
    // here, afterwards closedir does it.
    if (!dir) {
        close(fd);
        return out;
    }
    // A duplicated descriptor shares its read offset with _fd, so without this a second listing
    // would start where the previous one stopped.
    rewinddir(dir);
    while (const dirent* d = readdir(dir)) {
        if (std::strcmp(d->d_name, ".") == 0 || std::strcmp(d->d_name, "..") == 0) continue;
        FolderEntry entry{d->d_name};
        unsigned char type = d->d_type;
        entry.is_link = type == DT_LNK;
        // The type readdir reports usually spares a stat call. A link or an unreported type needs
        // one, and flag 0 makes it follow links to their target.
        if (type == DT_LNK || type == DT_UNKNOWN) {
            struct stat st;
            if (fstatat(_fd, d->d_name, &st, 0) != 0) {
                out.push_back(std::move(entry));  // a dangling link: neither file nor folder
                continue;
            }
            entry.is_folder = S_ISDIR(st.st_mode);
            entry.is_file = S_ISREG(st.st_mode);
        } else {
            entry.is_folder = type == DT_DIR;
            entry.is_file = type == DT_REG;
        }
        out.push_back(std::move(entry));
    }
    closedir(dir);
    return out;
}

std::optional<std::uint64_t> Folder::file_size(const std::string& name) const {
    struct stat st;
    if (_fd < 0 || fstatat(_fd, name.c_str(), &st, 0) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return std::uint64_t(st.st_size);
}
