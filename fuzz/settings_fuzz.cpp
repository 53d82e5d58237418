// Any bytes as settings.json. The store loads them or keeps its defaults, every typed reader
// answers, and a save writes a file that a new store reads back to the same settings.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz_folder.hpp"
#include "settings/settings_manager.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The store reports a file that fails to load on standard output, once per input.
    if (!std::freopen("/dev/null", "w", stdout)) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzFolder folder;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::error_code ec;
    std::filesystem::remove(folder.path / "settings.json.invalid", ec);
    const std::string file = folder.write("settings.json", text).string();

    SettingsManager store(file);
    static const SettingsManager::Json KNOWN = SettingsManager::default_settings();
    for (const auto& [key, value] : KNOWN.items()) {
        (void)store.get_int(key, 0);
        (void)store.get_bool(key, false);
        (void)store.get_string(key, "");
        (void)store.get_string_list(key);
    }
    const auto [width, height] = store.window_size();
    if (width < SettingsManager::MIN_WINDOW_SIDE || width > SettingsManager::MAX_WINDOW_SIDE ||
        height < SettingsManager::MIN_WINDOW_SIDE || height > SettingsManager::MAX_WINDOW_SIDE)
        std::abort();
    if (store.saved_game_fen() && !store.has_saved_game()) std::abort();

    if (!store.save()) std::abort();
    const SettingsManager again(file);
    if (again.settings != store.settings) std::abort();
    return 0;
}
