// Tavlinor: one window that teaches chess. Starts up, runs the frame loop until the player quits,
// and always runs the shutdown steps, whatever ends the loop.
#include "shell/app.hpp"
#include "shell/lifecycle.hpp"
#include "shell/router.hpp"

int main() {
    shell::App app;
    return shell::run_program(app, shell::run_frame);
}
