/*
 * Keeps the settings as a JSON map in memory and mirrors it to one file. The constructor fills in
 * the defaults and `load` lays the file's keys over them; `update` changes the map, then calls
 * `save`. A save writes directly, or hands the finished text to a FileWriter once
 * `write_in_background` has been called. A failed load leaves a flag that makes the next save
 * rename the bad file before writing. The typed readers all look keys up through `_find` and check
 * the type themselves.
 */
#include "settings/settings_manager.hpp"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <limits>

#include "settings/data_folder.hpp"
#include "sys/file_io.hpp"
#include "sys/file_writer.hpp"

namespace {

// The console line stays what it always was; the window's is short.
void report_load_error(const std::string& error, sys::Diagnostics* diagnostics = nullptr) {
    const std::string console = "Erreur lors du chargement des paramètres : " + error;
    if (diagnostics) return diagnostics->report("Les réglages n’ont pas pu être lus\u202F: réglages par défaut.", console);
    std::cout << console << std::endl;
}

void report_save_error(const std::string& error, sys::Diagnostics* diagnostics = nullptr) {
    const std::string console = "Erreur lors de la sauvegarde des paramètres : " + error;
    if (diagnostics) return diagnostics->report("Les réglages n’ont pas pu être enregistrés.", console);
    std::cout << console << std::endl;
}

bool usable_window_side(int side) {
    return side >= SettingsManager::MIN_WINDOW_SIDE && side <= SettingsManager::MAX_WINDOW_SIDE;
}

// True when `text` is a settings file of this program: a JSON object holding at least one of the
// known keys (a settings.json of some other program is left alone).
bool is_program_settings(const std::string& text) {
    using Json = SettingsManager::Json;
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // fails the next test.
    const Json parsed = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object()) return false;
    const Json defaults = SettingsManager::default_settings();
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        if (parsed.contains(it.key())) return true;
    return false;
}

}  // namespace

SettingsManager::Json SettingsManager::default_settings() {
    // The JSON type keeps insertion order, so the order of these lines is the order of the keys in
    // the written file.
    Json defaults = Json::object();
    defaults["width"] = DEFAULT_WIDTH;
    defaults["height"] = DEFAULT_HEIGHT;
    defaults["x"] = 100;
    defaults["y"] = 100;
    defaults["difficulty"] = DEFAULT_DIFFICULTY;
    defaults["player_elo"] = DEFAULT_PLAYER_ELO;
    defaults["show_legal_moves"] = true;
    defaults["play_as_black"] = false;
    // Null stands for no game: `has_saved_game` wants a non-empty object.
    defaults["saved_game"] = nullptr;
    defaults["completed_lessons"] = Json::array();
    return defaults;
}

SettingsManager::SettingsManager(std::string filename, sys::Diagnostics* diagnostics)
    : filename(std::move(filename)), settings(default_settings()), _diagnostics(diagnostics) {
    // Runs once the members are set: a load error needs `_diagnostics`, and the merge needs the
    // defaults already in `settings`.
    load();
}

std::string SettingsManager::player_settings_file() {
    namespace fs = std::filesystem;
    const fs::path folder = data_folder();
    const std::string file = (folder / FILE_NAME).string();
    std::error_code ec;
    // A failure is not handled here, and `ec` is overwritten by the lookup below. That lookup does
    // not follow links, so even a dangling link counts as an existing file.
    fs::create_directories(folder, ec);
    // An existing file, or one that cannot be looked at, is the player's: nothing is copied over it.
    if (fs::symlink_status(file, ec).type() != fs::file_type::not_found) return file;

    // Only a plain file: opening a named pipe would wait for a writer.
    std::string content, error;
    if (!fs::is_regular_file(FILE_NAME, ec) || read_whole_file(FILE_NAME, content, error) != ReadStatus::OK ||
        !is_program_settings(content))
        return file;
    // The path is returned whether or not the copy succeeds.
    if (!write_file_atomically(file, content, error)) report_save_error(error);
    return file;
}

void SettingsManager::load() {
    std::string content;
    std::string error;
    ReadStatus status = read_whole_file(filename, content, error);
    // No file is the normal state of a first run: the defaults stand, nothing is reported and
    // nothing is set aside.
    if (status == ReadStatus::MISSING) return;
    if (status == ReadStatus::OK) {
        try {
            // The whole text is parsed before any key is merged, so a malformed file leaves the
            // defaults untouched.
            Json parsed = Json::parse(content);
            if (parsed.is_object()) {
                // Each value replaces the default outright, and unknown keys are kept and written
                // back. A file holding only {"width": 1200} gives 1200 with the default height of
                // 650.
                for (auto& [key, value] : parsed.items()) settings[key] = std::move(value);
                return;
            }
            error = std::string("le contenu n'est pas un objet JSON mais ") + parsed.type_name();
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    // Reached by a failed read, malformed text, or valid JSON that is not an object, such as an
    // array.
    _report_load_error(error);
    _set_aside_pending = true;
}

bool SettingsManager::_set_aside_invalid_file(std::string& error) {
    const std::string aside = filename + ".invalid";
    // ENOENT counts as success: the bad file is already gone, so there is nothing left to
    // preserve. An earlier `.invalid` file is replaced by the rename.
    if (std::rename(filename.c_str(), aside.c_str()) != 0 && errno != ENOENT) {
        error = filename + " -> " + aside + " : " + std::strerror(errno);
        return false;
    }
    _set_aside_pending = false;
    return true;
}

bool SettingsManager::save() {
    std::string error;
    try {
        // The rename must come before any write, or the player's unreadable file would be lost.
        // When it fails the save is given up and the flag stays set, so the next save tries again.
        if (_set_aside_pending && !_set_aside_invalid_file(error)) {
            _report_save_error(error);
            return false;
        }
        // Pure ASCII with \u escapes; a text that is not UTF-8 has its bad bytes replaced rather than
        // making every later save fail.
        std::string text = settings.dump(4, ' ', true, Json::error_handler_t::replace);
        if (_writer) {
            // Absolute now: the current folder may change before the writer's turn comes.
            _writer->write(std::filesystem::absolute(filename).string(), std::move(text));
            return true;
        }
        // A false result leaves its reason in `error` and falls through to the same report as an
        // exception.
        if (write_file_atomically(filename, text, error)) return true;
    } catch (const std::exception& e) {
        error = e.what();
    }
    _report_save_error(error);
    return false;
}

void SettingsManager::_report_load_error(const std::string& error) const {
    report_load_error(error, _diagnostics);
}

void SettingsManager::_report_save_error(const std::string& error) const {
    report_save_error(error, _diagnostics);
}

void SettingsManager::write_in_background() {
    // A second call keeps the existing writer. The callback captures the diagnostics pointer
    // rather than `this`, so it does not depend on this object's lifetime, but the Diagnostics
    // object must outlive the writer.
    if (!_writer)
        _writer = std::make_shared<FileWriter>(
            write_file_atomically,
            [diagnostics = _diagnostics](const std::string& error) { report_save_error(error, diagnostics); },
            FileWriter::Waiting::NEWEST_ONLY);
}

void SettingsManager::flush() {
    // Without a writer there is nothing to wait for, since `save` has then done its write before
    // returning.
    if (_writer) _writer->flush();
}

bool SettingsManager::update(std::initializer_list<std::pair<std::string, Json>> values) {
    // All pairs go into the map before the single save. If that save fails, the map still holds
    // the new values.
    for (const auto& [key, value] : values) settings[key] = value;
    return save();
}

bool SettingsManager::update(const std::string& key, Json value) {
    settings[key] = std::move(value);
    return save();
}

// The pointer leads into the map itself. Adding a key can move the stored members, so use it
// before the next change to `settings`.
const SettingsManager::Json* SettingsManager::_find(std::string_view key) const {
    if (!settings.is_object()) return nullptr;
    auto it = settings.find(key);
    return it == settings.end() ? nullptr : &*it;
}

int SettingsManager::get_int(std::string_view key, int fallback) const {
    const Json* value = _find(key);
    if (!value) return fallback;
    // Tested first because `is_number_integer` is also true for unsigned values. A stored
    // 3000000000 gives the fallback here instead of wrapping to a negative int.
    if (value->is_number_unsigned()) {
        auto n = value->get<std::uint64_t>();
        return n <= std::uint64_t(std::numeric_limits<int>::max()) ? int(n) : fallback;
    }
    if (value->is_number_integer()) {
        auto n = value->get<std::int64_t>();
        bool fits = n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
        return fits ? int(n) : fallback;
    }
    // Fractions, texts, booleans and null end here; even 900.0 is stored as a floating-point
    // number and gives the fallback.
    return fallback;
}

bool SettingsManager::get_bool(std::string_view key, bool fallback) const {
    const Json* value = _find(key);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

std::string SettingsManager::get_string(std::string_view key, std::string_view fallback) const {
    const Json* value = _find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

std::vector<std::string> SettingsManager::get_string_list(std::string_view key) const {
    std::vector<std::string> list;
    const Json* value = _find(key);
    if (!value || !value->is_array()) return list;
    for (const auto& element : *value) {
        // ["a", 3, "b"] gives "a" and "b".
        if (element.is_string()) list.push_back(element.get<std::string>());
    }
    return list;
}

std::pair<int, int> SettingsManager::window_size() const {
    // The fallback 0 lies below MIN_WINDOW_SIDE, so a missing side fails the range test like a bad
    // one.
    int width = get_int("width", 0);
    int height = get_int("height", 0);
    // The sides are accepted or replaced together: 1200 by 0 gives 900 by 650, not 1200 by 650.
    if (usable_window_side(width) && usable_window_side(height)) return {width, height};
    return {DEFAULT_WIDTH, DEFAULT_HEIGHT};
}

bool SettingsManager::has_saved_game() const {
    const Json* value = _find("saved_game");
    return value && value->is_object() && !value->empty();
}

std::optional<std::string> SettingsManager::saved_game_fen() const {
    if (!has_saved_game()) return std::nullopt;
    // `has_saved_game` has just found this key, so the pointer is not null.
    const Json& game = *_find("saved_game");
    auto fen = game.find("fen");
    if (fen == game.end() || !fen->is_string()) return std::nullopt;
    return fen->get<std::string>();
}
