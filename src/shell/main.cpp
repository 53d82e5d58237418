// Tavlinor: one window that teaches chess. Starts up, runs the frame loop until the player quits,
// and always runs the shutdown steps, whatever ends the loop.
#include "shell/app.hpp"
#include "shell/lifecycle.hpp"
#include "shell/router.hpp"

int main() {
    shell::App app;
    int status = 0;
    try {
        if (shell::startup(app)) {
            shell::run_loop(app);
        } else {
            status = 1;
        }
    } catch (...) {
        status = 1;
    }
    shell::shutdown(app);
    return status;
}
