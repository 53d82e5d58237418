// The settings screen: the engine's level with its rating estimate, the legal-move dots, the
// player's colour, and the button that starts a new game (set-up mode) or goes back to it.
#pragma once

#include <string>
#include <vector>

#include "shell/loop_state.hpp"

namespace shell {

struct App;
struct Screen;

const Screen& settings_screen();

// "menu" (the area x < 100, y < 40), "minus", "plus", "dots", "white", "black" and "launch".
std::vector<ButtonHit> settings_layout(const App& app);

// The line under the level: "Débutant (L'IA fait des erreurs)", "Moyen", "Niveau Facile", ...
std::string level_description(int level);

void draw_settings_screen(App& app);
void settings_click(App& app, int mx, int my);

}  // namespace shell
