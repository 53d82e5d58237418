// The documentation screen: what the program is for and how it is built.
#pragma once

#include <vector>

#include "shell/text_table.hpp"

namespace shell {

struct App;

// The documentation rows, naming the language and compiler of this build, the SDL version in use
// and the chess rules library. Built once at start-up (the SDL version is read at run time).
std::vector<TextRow> build_tech_docs();

void draw_docs_screen(App& app);
void click_docs_screen(App& app, int mx, int my);

}  // namespace shell
