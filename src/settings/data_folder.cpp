/*
 * Picks the folder for the player's files from environment values. `data_folder` reads the
 * environment and hands plain values to `data_folder_for`, which applies the order of precedence
 * without touching the environment itself.
 */
#include "settings/data_folder.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool is_set(const char* value) {
    return value && *value;
}

fs::path absolute_or_as_is(const fs::path& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    return ec ? path : absolute;
}

// The home folder of the user running the program, or an empty text.
std::string home_from_password_database() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system sets no fixed limit, hence the fallback size.
    std::vector<char> buffer(size > 0 ? std::size_t(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry is not an error for getpwuid_r: it returns 0 and leaves `found`
    // null.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return "";
    // `pw_dir` points into `buffer`, so the text is copied out before the buffer goes.
    return found->pw_dir;
}

}  // namespace

fs::path data_folder_for(const char* data_dir, const char* xdg_data_home, const char* home) {
    if (is_set(data_dir)) return absolute_or_as_is(data_dir);
    if (is_set(xdg_data_home) && fs::path(xdg_data_home).is_absolute())
        return fs::path(xdg_data_home) / "tavlinor";
    if (is_set(home)) return absolute_or_as_is(fs::path(home) / ".local" / "share" / "tavlinor");
    std::error_code ec;
    fs::path current = fs::current_path(ec);
    return ec ? fs::path(".") : current;
}

fs::path data_folder() {
    const char* home = std::getenv("HOME");
    std::string home_text = is_set(home) ? std::string(home) : home_from_password_database();
    return data_folder_for(std::getenv(DATA_DIR_VARIABLE), std::getenv("XDG_DATA_HOME"), home_text.c_str());
}
