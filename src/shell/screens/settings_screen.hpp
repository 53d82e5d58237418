// The settings screen.
#pragma once

namespace shell {

struct Screen;

const Screen& settings_screen();

}  // namespace shell
