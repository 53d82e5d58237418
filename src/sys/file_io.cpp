/*
 * Reads and replaces whole files with direct system calls, turning errno into a message that names
 * the path. A replacement follows a fixed order: temporary file, old permissions, content, fsync,
 * close, rename, then fsync of the folder. A step that fails before the rename is done skips the
 * later ones and leads to the removal of the temporary.
 */
#include "sys/file_io.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

std::string system_error_text(const std::string& path, int code) {
    return path + " : " + std::strerror(code);
}

// Creates a new file beside `path` whose name no other file has; -1 on failure (errno set).
int create_temporary(const std::string& path, std::string& temporary) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // For "a.txt" in process 812 with the counter at 0 this gives "a.txt.tmp.812.0". The
        // counter moves on at each attempt, so a name left over from an earlier run is passed by.
        temporary = path + ".tmp." + std::to_string(getpid()) + "." + std::to_string(counter++);
        // O_EXCL refuses an existing file with EEXIST, the one error that another name can cure;
        // other errors return at once.
        int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool write_all(int fd, std::string_view content) {
    while (!content.empty()) {
        ssize_t n = write(fd, content.data(), content.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take only a part: after 4096 of 10000 bytes the loop goes on with the other
        // 5904.
        content.remove_prefix(std::size_t(n));
    }
    return true;
}

// Makes the rename itself durable; a failure here does not undo the replacement.
void flush_folder_of(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare name such as "a.txt" has an empty parent, which stands for the current folder.
    int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

ReadStatus read_whole_file(const std::string& path, std::string& content, std::string& error) {
    content.clear();
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadStatus::MISSING;
        error = system_error_text(path, errno);
        return ReadStatus::FAILED;
    }
    char buffer[8192];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            // The text is made before close, which may change errno. `content` keeps the bytes
            // read so far, so a caller must not take it for the whole file.
            error = system_error_text(path, errno);
            close(fd);
            return ReadStatus::FAILED;
        }
        if (n == 0) break;
        content.append(buffer, std::size_t(n));
    }
    close(fd);
    return ReadStatus::OK;
}

bool write_file_atomically(const std::string& path, std::string_view content, std::string& error) {
    std::string temporary;
    int fd = create_temporary(path, temporary);
    if (fd < 0) {
        error = system_error_text(path, errno);
        return false;
    }
    struct stat old_file;
    bool ok = true;
    if (stat(path.c_str(), &old_file) == 0 && S_ISREG(old_file.st_mode)) {
        // The 0666 given to open was reduced by the umask; fchmod is not, so the old mode is
        // restored exactly.
        ok = fchmod(fd, old_file.st_mode & 07777) == 0;
    }
    ok = ok && write_all(fd, content) && fsync(fd) == 0;
    // Kept at once, because close and unlink may overwrite errno before the message is built.
    int saved_errno = errno;
    // Closes after a failure too, so that the descriptor is not leaked; an error of close counts
    // only when nothing failed earlier, which keeps the first cause in the message.
    if (close(fd) != 0 && ok) {
        ok = false;
        saved_errno = errno;
    }
    if (ok && rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        saved_errno = errno;
    }
    if (!ok) {
        unlink(temporary.c_str());
        error = system_error_text(path, saved_errno);
        return false;
    }
    flush_folder_of(path);
    return true;
}
