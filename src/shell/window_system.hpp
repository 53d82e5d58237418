// What the program does when the window system fails it.
//
// Xlib's own handlers end the process on the spot, on any error: a request that crosses the
// window's destruction (SDL's wake-up message, sent from another thread to the window the loop
// waits on) would then skip every save still to come. The handlers installed here print a line and
// let the program go on; a lost connection must still end it, as Xlib requires, but only once the
// saves on their way are on disk.
#pragma once

#include <functional>

namespace shell {

// Installs the handlers. Call it before SDL_Init: SDL then passes the errors it does not handle
// itself on to them. `before_exit` runs when the connection to the display is lost, just before the
// program ends (on whichever thread met the loss). Without X11 support it does nothing.
void guard_window_system(std::function<void()> before_exit);

// Stops calling `before_exit` (what it used is about to go).
void unguard_window_system();

}  // namespace shell
