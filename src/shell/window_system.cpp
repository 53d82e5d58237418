#include "shell/window_system.hpp"

#include <cstdio>
#include <mutex>

#if TAVLINOR_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace shell {

namespace {

std::mutex before_exit_mutex;
std::function<void()> before_exit_hook;

#if TAVLINOR_HAVE_X11
// An error answers one request; the program goes on without it (a window that is gone, mostly).
int report_error(Display* display, XErrorEvent* error) {
    char text[256] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "Erreur du système de fenêtres (ignorée) : %s, requête %d\n", text,
                 int(error->request_code));
    return 0;
}

// The display is gone: Xlib ends the program when this returns, so the saves come first.
int connection_lost(Display*) {
    std::fprintf(stderr, "Erreur : la connexion au système de fenêtres est perdue.\n");
    std::lock_guard lock(before_exit_mutex);
    if (before_exit_hook) before_exit_hook();
    return 0;
}
#endif

}  // namespace

void guard_window_system(std::function<void()> before_exit) {
    {
        std::lock_guard lock(before_exit_mutex);
        before_exit_hook = std::move(before_exit);
    }
#if TAVLINOR_HAVE_X11
    XSetErrorHandler(report_error);
    XSetIOErrorHandler(connection_lost);
#endif
}

void unguard_window_system() {
    std::lock_guard lock(before_exit_mutex);
    before_exit_hook = nullptr;
}

}  // namespace shell
