/*
 * Gives a test its own working directory and small helpers to read, write and list files. The
 * working directory belongs to the whole process, so objects that overlap must end in the reverse
 * order of their creation.
 */
#include "support/temp_cwd.hpp"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

TempCwd::TempCwd(const fs::path& base) : _previous(fs::current_path()) {
    std::string pattern =
        ((base.empty() ? fs::temp_directory_path() : base) / "tavlinor-test-XXXXXX").string();
    // mkdtemp replaces the six X's inside `pattern` itself, so afterwards the string holds the
    // real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    _path = pattern;
    fs::current_path(_path);
}

TempCwd::~TempCwd() {
    std::error_code ec;
    // The error code overloads keep the destructor from throwing.
    fs::current_path(_previous, ec);
    // Undo any permission a test removed, so that everything can be deleted.
    fs::permissions(_path, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(_path, ec);
}

std::string read_file_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_file_bytes(const fs::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

std::set<std::string> names_in(const fs::path& folder) {
    std::set<std::string> out;
    std::error_code ec;
    // With an error code, a folder that cannot be opened gives an end iterator, so the loop is
    // skipped.
    for (const auto& e : fs::directory_iterator(folder, ec)) out.insert(e.path().filename().string());
    return out;
}
