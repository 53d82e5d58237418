// The rules screen: a scrolling summary of the rules of chess.
#pragma once

#include <vector>

#include "shell/text_table.hpp"

namespace shell {

struct App;

// The rules summary, in order.
extern const std::vector<TextRow> CHESS_RULES;

void draw_rules_screen(App& app);
void click_rules_screen(App& app, int mx, int my);

}  // namespace shell
