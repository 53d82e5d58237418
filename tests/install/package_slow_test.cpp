// The Debian package as CPack makes it from the build tree: its name, its Depends, its file list,
// lintian's verdict, and the program started from the package unpacked with dpkg -x.
#include <gtest/gtest.h>

#include <iostream>
#include <regex>
#include <set>
#include <sstream>

#include "support/installed_program.hpp"
#include "support/temp_cwd.hpp"
#include "support/x_session.hpp"
#include "sys/child_process.hpp"

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

sys::ChildResult run(const std::vector<std::string>& argv) {
    return sys::run_child_process(argv, sys::ChildRunOptions{seconds(600), 16 << 20});
}

std::string trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \n"), last = text.find_last_not_of(" \n");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// Builds the package from the build tree into a temporary folder.
class Package : public ::testing::Test {
  protected:
    void SetUp() override {
        sys::ChildResult r =
            run({"cpack", "--config", TAVLINOR_BINARY_DIR "/CPackConfig.cmake", "-B", out.path().string()});
        ASSERT_TRUE(r.succeeded()) << r.output << r.error;
        std::vector<fs::path> debs;
        for (const auto& e : fs::directory_iterator(out.path()))
            if (e.path().extension() == ".deb") debs.push_back(e.path());
        ASSERT_EQ(debs.size(), 1u) << r.output;
        deb = debs.front();
    }

    TempCwd out;
    fs::path deb;
};

// One test, so that the package is built once: its name, Depends and file list, lintian's verdict,
// then the program unpacked with dpkg -x and started from an empty folder.
TEST_F(Package, IsCleanAndItsUnpackedProgramRuns) {
    const std::string arch = trim(run({"dpkg", "--print-architecture"}).output);
    EXPECT_TRUE(std::regex_match(deb.filename().string(), std::regex("tavlinor_[0-9.]+_" + arch + "\\.deb")))
        << deb.filename();

    // Depends: the libraries the program links, found by dpkg-shlibdeps, and the engine and font it
    // runs with; no X11 tools (the program asks SDL where its window stands).
    sys::ChildResult depends = run({"dpkg-deb", "-f", deb.string(), "Depends"});
    ASSERT_TRUE(depends.succeeded()) << depends.output;
    std::set<std::string> packages;
    std::istringstream list(depends.output);
    for (std::string item; std::getline(list, item, ',');) {
        item = trim(item);
        packages.insert(item.substr(0, item.find(' ')));
    }
    for (const char* needed : {"stockfish", "fonts-dejavu-core", "libc6", "libstdc++6", "libsdl2-2.0-0",
                               "libsdl2-ttf-2.0-0", "libsdl2-image-2.0-0"})
        EXPECT_TRUE(packages.count(needed)) << needed << " missing from: " << depends.output;
    EXPECT_FALSE(packages.count("x11-utils")) << depends.output;

    // The file list: everything under /usr, owned by root.
    sys::ChildResult contents = run({"dpkg-deb", "-c", deb.string()});
    ASSERT_TRUE(contents.succeeded()) << contents.output;
    std::set<std::string> files;
    std::istringstream rows(contents.output);
    for (std::string row; std::getline(rows, row);) {
        EXPECT_NE(row.find(" root/root "), std::string::npos) << row;
        const size_t path = row.find(" ./");
        ASSERT_NE(path, std::string::npos) << row;
        const std::string name = row.substr(path + 3);
        EXPECT_EQ(name.rfind("usr/", 0), 0u) << row;
        if (row[0] == '-') files.insert(name);
    }
    const fs::path source = TAVLINOR_SOURCE_DIR;
    std::set<std::string> expected = {
        "usr/bin/tavlinor",
        "usr/share/applications/org.tavlinor.Tavlinor.desktop",
        "usr/share/metainfo/org.tavlinor.Tavlinor.metainfo.xml",
        "usr/share/man/man6/tavlinor.6.gz",
        "usr/share/man/fr/man6/tavlinor.6.gz",
        "usr/share/doc/tavlinor/copyright",
        "usr/share/doc/tavlinor/changelog.gz",
    };
    for (const char* size : {"48x48", "64x64", "128x128", "256x256"})
        expected.insert(std::string("usr/share/icons/hicolor/") + size + "/apps/tavlinor.png");
    for (const char* folder : {"data/lessons", "assets/pieces"})
        for (const auto& e : fs::recursive_directory_iterator(source / folder))
            if (e.is_regular_file())
                expected.insert("usr/share/tavlinor/" + fs::relative(e.path(), source).generic_string());
    EXPECT_EQ(files, expected);

    // lintian: no error. Its warnings and notes are shown, not judged.
    sys::ChildResult lintian = run({"lintian", "--tag-display-limit", "0", deb.string()});
    ASSERT_TRUE(lintian.started) << lintian.error;
    std::istringstream tags(lintian.output);
    for (std::string tag; std::getline(tags, tag);) EXPECT_NE(tag.rfind("E: ", 0), 0u) << tag;
    std::cout << "lintian:\n" << lintian.output << std::flush;

    XSession x;
    ASSERT_TRUE(x.ok()) << "Xvfb could not be started";
    TempCwd root, folder, data;
    sys::ChildResult unpacked = run({"dpkg", "-x", deb.string(), root.path().string()});
    ASSERT_TRUE(unpacked.succeeded()) << unpacked.output;
    const std::string entry =
        read_file_bytes(root.path() / "usr/share/applications/org.tavlinor.Tavlinor.desktop");
    EXPECT_NE(entry.find("\nExec=/usr/bin/tavlinor\n"), std::string::npos) << entry;
    ASSERT_NO_FATAL_FAILURE(
        start_a_free_game_and_close({"env", "PATH=/usr/bin:/bin", "TAVLINOR_DATA_DIR=" + data.path().string(),
                                     (root.path() / "usr" / "bin" / "tavlinor").string()},
                                    folder.path()));
    EXPECT_EQ(names_in(folder.path()), std::set<std::string>{});
    EXPECT_EQ(names_in(data.path()), std::set<std::string>{"settings.json"});
}

}  // namespace
