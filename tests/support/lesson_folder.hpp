// Points the program at another lesson folder, as start-up points it at the shipped one.
#pragma once

#include <filesystem>

#include "shell/app.hpp"

// Lessons are loaded from `dir` from now on, and the browser lists the catalogue built from it.
void use_lesson_folder(shell::App& app, const std::filesystem::path& dir);
