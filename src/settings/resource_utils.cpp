/*
 * Finds the folder holding the program's resources and builds paths inside it. The installed root
 * is worked out from the executable's real path and kept for the whole run; when there is none,
 * each call falls back to the current folder.
 */
#include "settings/resource_utils.hpp"

#include <system_error>

namespace fs = std::filesystem;

namespace {

bool holds_resources(const fs::path& folder) {
    // With an error code, a missing or unreadable folder just counts as absent instead of
    // throwing.
    std::error_code ec;
    return fs::is_directory(folder / "data" / "lessons", ec) && fs::is_directory(folder / "assets" / "pieces", ec);
}

// The installed resource folder of the running executable, looked up once.
const fs::path& running_resource_root() {
    static const fs::path root = [] {
        std::error_code ec;
        fs::path executable = fs::read_symlink("/proc/self/exe", ec);
        return ec ? fs::path() : installed_resource_root(executable);
    }();
    return root;
}

}  // namespace

fs::path installed_resource_root(const fs::path& executable) {
    if (executable.empty()) return {};
    const fs::path folder = executable.parent_path();
    // For /usr/local/bin/app this tries /usr/local/share/tavlinor, then /usr/local/bin.
    for (const fs::path& candidate : {folder.parent_path() / "share" / "tavlinor", folder}) {
        if (!holds_resources(candidate)) continue;
        std::error_code ec;
        return fs::absolute(candidate, ec);
    }
    return {};
}

std::string resource_path(std::string_view relative_path) {
    fs::path root = running_resource_root();
    if (root.empty()) {
        std::error_code ec;
        root = fs::current_path(ec);
        if (ec) root = ".";
    }
    return (root / fs::path(relative_path)).string();
}
