/*
 * Replaces the folder and its catalogue together, so the two stay consistent.
 */
#include "support/lesson_folder.hpp"

#include <memory>

void use_lesson_folder(shell::App& app, const std::filesystem::path& dir) {
    app.lessons_dir = dir;
    app.catalogue = std::make_shared<const LessonCatalogue>(build_lesson_catalogue(dir));
}
