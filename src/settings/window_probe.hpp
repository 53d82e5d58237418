// The window-position probe: runs the X11 tool `xwininfo` on a window and reads its screen position.
#pragma once

#include <optional>

struct WindowPos {
    int x = 0;
    int y = 0;
    bool operator==(const WindowPos&) const = default;
};

// How long `xwininfo` may take before it is ended and the probe counts as failed.
inline constexpr int WINDOW_PROBE_TIMEOUT_MS = 2000;

// Runs `xwininfo -id <window_id>` (found on PATH, no shell) and returns the "Absolute upper-left X/Y"
// it reports. None when either line is missing (nothing printed), or when the tool cannot be started,
// ends with a non-zero status, does not end in time or writes text that is not UTF-8 (then the line
// "Erreur lors de la récupération de la position de la fenêtre : {e}" is printed).
std::optional<WindowPos> probe_window_pos(unsigned long window_id);
