/*
 * Keeps test files in a folder of their own without touching the working directory. Scripts take
 * the same path as text files and then get their execute permission.
 */
#include "support/temp_folder.hpp"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace test_support {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "tavlinor-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    _path = pattern;
}

TempFolder::~TempFolder() {
    // Errors land in `ec` and are dropped, as a destructor must not throw.
    std::error_code ec;
    fs::remove_all(_path, ec);
}

fs::path TempFolder::write(std::string_view name, std::string_view text) const {
    // `name` has to be relative: joining an absolute path would replace the folder.
    fs::path file = _path / name;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing here brings out write errors that would go unnoticed when the stream closes by
    // itself.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
    return file;
}

fs::path TempFolder::write_script(std::string_view name, std::string_view text) const {
    fs::path file = write(name, text);
    fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    return file;
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace test_support
