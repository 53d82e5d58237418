// The resource locator: where the read-only files that come with the program (piece images, lesson
// files, the engine executable) are found.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Joins `relative_path` ("/" separators) to the resource root and returns the absolute path.
//
// The resource root is the installed resource folder when the running executable has one, otherwise
// the current working directory in absolute form, taken anew at each call (running from the source
// tree). Never fails. The settings file does not go through it.
std::string resource_path(std::string_view relative_path);

// The installed resource folder for an executable at `executable`, or an empty path when it has none.
// A folder counts when it holds both "data/lessons" and "assets/pieces"; the candidates are, in turn,
// `<executable's folder>/../share/tavlinor` (an installation under a prefix such as /usr/local) and
// the executable's own folder (a self-contained folder holding the program beside its resources).
std::filesystem::path installed_resource_root(const std::filesystem::path& executable);
