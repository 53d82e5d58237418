// A fresh folder under the system's temporary folder, removed with everything in it at the end of
// its scope; and small files written into it (text files, executable scripts).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test_support {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(std::string_view name) const { return _path / name; }

    // Writes `text` to `name` (folders created as needed) and gives its path.
    std::filesystem::path write(std::string_view name, std::string_view text) const;
    // The same, made executable (a script starting with "#!").
    std::filesystem::path write_script(std::string_view name, std::string_view text) const;

private:
    std::filesystem::path _path;
};

// The whole content of a file, or an empty text when it cannot be read.
std::string read_file(const std::filesystem::path& path);

}  // namespace test_support
