// The settings screen: the engine's level with its rating estimate, the legal-move dots, the
// player's colour, and the button that starts a new game (set-up mode) or goes back to it.
#pragma once

#include <string>
#include <vector>

#include "shell/loop_state.hpp"

namespace shell {

struct App;
struct ScreenHandlers;

const ScreenHandlers& settings_screen();

// MENU (the area x < 100, y < 40), LEVEL_DOWN, LEVEL_UP, TOGGLE_DOTS, PLAY_WHITE, PLAY_BLACK and
// LAUNCH.
std::vector<ButtonHit> settings_layout(const App& app);

// The line under the level: "Débutant (L'IA fait des erreurs)", "Moyen", "Niveau facile", ...
std::string level_description(int level);

void draw_settings_screen(const App& app);
void settings_click(App& app, int mx, int my);

}  // namespace shell
