// The documentation screen: what the program is for and how it is built.
#pragma once

#include <vector>

#include "shell/widgets/text_table.hpp"

namespace shell {

struct App;

// The documentation rows, naming the language and compiler of this build, the SDL version in use
// and the chess rules library. Built once at start-up (the SDL version is read at run time).
std::vector<TextRow> build_tech_docs();

struct Screen;

const Screen& docs_screen();

}  // namespace shell
