/*
 * Checks how the folder of lessons and pieces is found: beside an installed executable, or else in
 * the current folder. The first test goes through resource_path, the second gives made-up
 * executable paths to installed_resource_root. Both work in a temporary folder.
 */
#include "settings/resource_utils.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_cwd.hpp"

namespace fs = std::filesystem;

namespace {

TEST(ResourceUtilsTest, FromTheSourceTreeTheRootIsTheCurrentFolderAtEachCall) {
    TempCwd cwd;
    // The test program has no installed resources: the working directory is the root.
    EXPECT_EQ(fs::path(resource_path("data/lessons")), cwd.path() / "data/lessons");
    fs::create_directory("ailleurs");
    // Moving after a first call shows that the root is not remembered from one call to the next.
    fs::current_path("ailleurs");
    EXPECT_EQ(fs::path(resource_path("assets/pieces/wK.png")), cwd.path() / "ailleurs/assets/pieces/wK.png");
    EXPECT_TRUE(fs::path(resource_path("stockfish")).is_absolute());
}

TEST(ResourceUtilsTest, InstalledResourcesAreRecognisedBesideTheExecutable) {
    TempCwd cwd;
    // Made canonical so that a symbolic link in the temporary path cannot make equal folders
    // compare as different.
    const fs::path root = fs::canonical(cwd.path());
    auto make_resources = [](const fs::path& folder, bool lessons, bool pieces) {
        if (lessons) fs::create_directories(folder / "data/lessons");
        if (pieces) fs::create_directories(folder / "assets/pieces");
    };
    make_resources(root / "prefix/share/tavlinor", true, true);
    make_resources(root / "bundle", true, true);
    // Each half-filled folder lacks one of the two subfolders, and both are needed: the expected
    // root is then empty.
    make_resources(root / "half/share/tavlinor", true, false);
    make_resources(root / "half2", false, true);
    fs::create_directories(root / "build");

    struct Case {
        fs::path executable;
        fs::path expected;
    };
    const Case cases[] = {
        {root / "prefix/bin/tavlinor", root / "prefix/share/tavlinor"},
        {root / "bundle/tavlinor", root / "bundle"},
        {root / "half/bin/tavlinor", {}},
        {root / "half2/tavlinor", {}},
        {root / "build/tavlinor", {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(installed_resource_root(c.executable), c.expected) << c.executable;
    }
}

}  // namespace
