#include "shell/screens/play_screen.hpp"

#include "shell/app.hpp"
#include "shell/screen.hpp"
#include "shell/widgets/widgets.hpp"

namespace shell {

const Screen& play_screen() {
    static const Screen SCREEN{.draw = fill_background};
    return SCREEN;
}

}  // namespace shell
