// The rules screen: a scrolling summary of the rules of chess.
#pragma once

#include <vector>

#include "shell/widgets/text_table.hpp"

namespace shell {

struct App;

// The rules summary, in order.
extern const std::vector<TextRow> CHESS_RULES;

struct Screen;

const Screen& rules_screen();

}  // namespace shell
