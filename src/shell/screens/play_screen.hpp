// The play screen.
#pragma once

namespace shell {

struct Screen;

const Screen& play_screen();

}  // namespace shell
