#include "support/script.hpp"

#include "support/temp_cwd.hpp"

namespace fs = std::filesystem;

fs::path write_script(const fs::path& path, const std::string& text) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    write_file_bytes(path, text);
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    return path;
}
