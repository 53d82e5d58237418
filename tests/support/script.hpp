// Small executable scripts written by tests: stand-ins for outside programs that misbehave.
#pragma once

#include <filesystem>
#include <string>

// Writes `text` (starting with "#!") to `path`, creating its folder, makes it executable and gives
// the path back.
std::filesystem::path write_script(const std::filesystem::path& path, const std::string& text);
