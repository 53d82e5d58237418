// The settings store: everything that outlives a run (window size, engine level, display and colour
// choices, the player's rating, an interrupted game, the completed lessons) kept in one JSON file.
//
// The file is loaded once by the constructor and rewritten after every `update`. Saving goes through a
// temporary file in the same folder that is flushed to disk and renamed over the old one, so a crash or
// a full disk leaves either the old file or the new one, never a partial one. A file that fails to load
// is set aside once as `<filename>.invalid` by the next save instead of being overwritten.
//
// The program's own store lives in the player's data folder (data_folder.hpp, player_settings_file).
//
// Values are read through the typed readers below: a value of the wrong type (hand-edited file) counts
// as absent and gives the reader's default; none of them throws.
#pragma once

#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>

#include "sys/diagnostics.hpp"
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class FileWriter;

class SettingsManager {
public:
    using Json = nlohmann::ordered_json;

    static constexpr int DEFAULT_WIDTH = 900;
    static constexpr int DEFAULT_HEIGHT = 650;
    static constexpr int DEFAULT_DIFFICULTY = 10;
    static constexpr int DEFAULT_PLAYER_ELO = 1200;
    // A stored window side outside this range cannot open a usable window: the default size is used.
    static constexpr int MIN_WINDOW_SIDE = 1;
    static constexpr int MAX_WINDOW_SIDE = 16384;

    // The ten known keys with their defaults, in their fixed order.
    static Json default_settings();

    // The name of the settings file in the player's data folder.
    static constexpr const char* FILE_NAME = "settings.json";

    // Fills `settings` with the defaults, then merges the file (`load`). Errors are reported to
    // `diagnostics` when given (a short French line for the window, the system's text with it on
    // the console), else printed as one line on the console.
    explicit SettingsManager(std::string filename = FILE_NAME, sys::Diagnostics* diagnostics = nullptr);

    // The path of the player's settings file, made ready for the store: the data folder
    // (data_folder()) is created when missing; when it holds no settings file while the current
    // folder holds one of this program (a JSON object with at least one of the known keys), left
    // there by an earlier version that kept its settings in the folder it was started from, that
    // file is copied over, once, and left where it is. A copy that fails prints the save error line;
    // a folder that cannot be created is reported by the saves that then fail.
    static std::string player_settings_file();

    // Merges the file into the map; prints the load error line on failure. Called by the constructor.
    void load();
    // Writes the whole map to the file; prints the save error line and returns false on failure.
    // In the background (`write_in_background`), the text is handed to the writer's thread and the
    // error line is printed from there: true then says only that the text was handed over.
    bool save();
    // From now on, saves are written by a thread of their own (the window never waits for the disk).
    void write_in_background();
    // Waits until every save handed to the background writer is on disk.
    void flush();
    // Merges the pairs into the map, then saves once (also when nothing changed):
    //   settings.update({{"player_elo", 1250}, {"saved_game", nullptr}});
    bool update(std::initializer_list<std::pair<std::string, Json>> values);
    bool update(const std::string& key, Json value);

    // Typed readers: the stored value when it has the right type (and, for integers, fits an int),
    // otherwise `fallback`.
    int get_int(std::string_view key, int fallback) const;
    bool get_bool(std::string_view key, bool fallback) const;
    std::string get_string(std::string_view key, std::string_view fallback) const;
    // The text elements of an array (others skipped); empty when the value is not an array.
    std::vector<std::string> get_string_list(std::string_view key) const;

    // The stored "width" and "height", or 900 x 650 when either is not a usable window side.
    std::pair<int, int> window_size() const;
    // True when "saved_game" is a non-empty object (the home menu offers to resume it).
    bool has_saved_game() const;
    // The saved game's "fen" when it is a text; none when there is no saved game or no text "fen"
    // (the caller then starts from the standard position).
    std::optional<std::string> saved_game_fen() const;

    // The path of the settings file; a relative one resolves against the current folder at each open.
    std::string filename;
    // The settings map, in order of first insertion. Read it freely (prefer the typed readers);
    // change it only through `update`, so that the file always matches it.
    Json settings;

private:
    void _report_load_error(const std::string& error) const;
    void _report_save_error(const std::string& error) const;
    sys::Diagnostics* _diagnostics = nullptr;

    const Json* _find(std::string_view key) const;
    bool _set_aside_invalid_file(std::string& error);

    // The file failed to load: the next save moves it to `<filename>.invalid` first.
    bool _set_aside_pending = false;
    // Shared by copies, which write the same file; the last owner's destruction flushes it.
    std::shared_ptr<FileWriter> _writer;
};
