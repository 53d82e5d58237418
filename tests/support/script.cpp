/*
 * Builds shell scripts that pose as a chess engine, and narrows the search path so that a program
 * looked up by name is found in one chosen folder.
 */
#include "support/script.hpp"

#include <stdlib.h>

#include "support/temp_cwd.hpp"

namespace fs = std::filesystem;

fs::path write_script(const fs::path& path, const std::string& text) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    write_file_bytes(path, text);
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    return path;
}

std::string uci_stand_in(std::string_view on_uci, std::string_view on_go, const std::string& log) {
    // The script sets its own PATH, as the inherited one may hold nothing but a test's folder
    // while a ScopedSearchPath lives.
    std::string script = "#!/bin/sh\nPATH=/usr/bin:/bin\nwhile read -r line; do\n";
    if (!log.empty()) script += "  echo \"$line\" >> '" + log + "'\n";
    script += "  case \"$line\" in\n";
    script += "    uci) " + std::string(on_uci) + " ;;\n";
    script += "    isready) echo readyok ;;\n";
    // The pattern takes "go" with whatever follows, such as "go depth 1".
    script += "    go*) " + std::string(on_go) + " ;;\n";
    script += "    quit) exit 0 ;;\n  esac\ndone\n";
    return script;
}

ScopedSearchPath::ScopedSearchPath(const fs::path& folder) : _old(getenv("PATH") ? getenv("PATH") : "") {
    setenv("PATH", folder.c_str(), 1);
}

ScopedSearchPath::~ScopedSearchPath() {
    setenv("PATH", _old.c_str(), 1);
}
