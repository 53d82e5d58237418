// The player's data folder: where the program keeps what it writes for the player (settings.json, and
// any later file beside it), the same folder whichever folder the program is started from.
#pragma once

#include <filesystem>

// The environment variable that names another data folder (tests, players who keep their files
// elsewhere).
inline constexpr const char* DATA_DIR_VARIABLE = "TAVLINOR_DATA_DIR";

// The rule on the values of TAVLINOR_DATA_DIR, XDG_DATA_HOME and HOME (null when unset):
//   - `data_dir` when it is not empty, made absolute against the current folder;
//   - else `xdg_data_home`/tavlinor when `xdg_data_home` is an absolute path (an empty or relative
//     one is ignored, as the XDG base directory rules say);
//   - else `home`/.local/share/tavlinor when `home` is not empty;
//   - else the current folder, for want of anything better.
std::filesystem::path data_folder_for(const char* data_dir, const char* xdg_data_home, const char* home);

// The data folder for this process's environment; without HOME, the home folder is taken from the
// password database. The folder may not exist yet: SettingsManager::player_settings_file creates it
// at start-up.
std::filesystem::path data_folder();
