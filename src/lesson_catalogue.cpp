// The opening library: one folder per family under "openings", one lesson file per line.
#include <algorithm>
#include <chrono>
#include <utility>

#include "lesson_file.hpp"
#include "lesson_manager.hpp"
#include "text_case.hpp"

namespace fs = std::filesystem;

namespace {

constexpr const char* OPENINGS_FOLDER = "openings";
// File times advance in clock ticks of a few milliseconds; a file older than this cannot change
// again without its time changing too.
constexpr std::chrono::seconds SETTLE_TIME{2};

bool is_json_name(const std::string& name) { return name.ends_with(".json"); }

// The entries of a folder in the order the file system gives them; empty when it cannot be listed.
std::vector<fs::directory_entry> list_folder(const fs::path& folder) {
    std::vector<fs::directory_entry> entries;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) entries.push_back(*it);
    return entries;
}

std::string name_of(const fs::directory_entry& entry) { return entry.path().filename().string(); }

// Names as plain byte strings: UTF-8 byte order is code point order.
void sort_by_name(std::vector<fs::directory_entry>& entries) {
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path().filename().string() < b.path().filename().string(); });
}

// A family id is one folder name inside "openings".
bool is_family_id(const std::string& id) {
    return !id.empty() && id != "." && id != ".." && id.find('/') == std::string::npos;
}

// Appends every lesson file under `folder` to `out`: the folder's own files first, then each
// subfolder in turn. Folder symlinks are not followed, so a link cannot make the walk loop.
void walk_library(const fs::path& folder, const std::string& prefix, std::vector<OpeningEntry>& out) {
    std::vector<fs::directory_entry> subfolders;
    for (const auto& entry : list_folder(folder)) {
        std::error_code ec;
        std::string name = name_of(entry);
        if (entry.is_directory(ec)) {
            if (!entry.is_symlink(ec)) subfolders.push_back(entry);
        } else if (is_json_name(name)) {
            if (auto title = read_lesson_title(entry.path(), name)) out.push_back({std::move(*title), prefix + name});
        }
    }
    for (const auto& sub : subfolders) walk_library(sub.path(), prefix + name_of(sub) + "/", out);
}

}  // namespace

std::string opening_display_title(std::string_view folder_name) {
    std::string spaced(folder_name);
    std::replace(spaced.begin(), spaced.end(), '_', ' ');
    return utf8_title(spaced);
}

std::vector<OpeningCategory> LessonManager::get_opening_categories() const {
    auto entries = list_folder(lessons_dir / OPENINGS_FOLDER);
    sort_by_name(entries);
    std::vector<OpeningCategory> categories;
    for (const auto& entry : entries) {
        std::error_code ec;
        if (!entry.is_directory(ec)) continue;
        std::string id = name_of(entry);
        std::string title = opening_display_title(id);
        categories.push_back({std::move(id), std::move(title)});
    }
    return categories;
}

std::vector<OpeningEntry> LessonManager::get_openings_in_category(const std::string& cat_id) const {
    if (!is_family_id(cat_id)) return {};
    auto entries = list_folder(lessons_dir / OPENINGS_FOLDER / cat_id);
    sort_by_name(entries);

    // Files whose size and modification time are unchanged keep the title read last time.
    auto& known = _family_cache[cat_id];
    std::map<std::string, _CachedFile> seen;
    std::vector<OpeningEntry> openings;
    const auto now = fs::file_time_type::clock::now();
    for (const auto& entry : entries) {
        std::string name = name_of(entry);
        if (!is_json_name(name)) continue;
        std::error_code time_ec, size_ec;
        _CachedFile file{entry.last_write_time(time_ec), entry.file_size(size_ec), std::nullopt, false};
        if (time_ec || size_ec) continue;  // gone, or not a plain file
        auto it = known.find(name);
        if (it != known.end() && it->second.settled && it->second.mtime == file.mtime && it->second.size == file.size) {
            file.title = it->second.title;
            file.settled = true;
        } else {
            file.title = read_lesson_title(entry.path(), name);
            file.settled = now - file.mtime > SETTLE_TIME;
        }
        if (file.title) openings.push_back({*file.title, "openings/" + cat_id + "/" + name});
        seen.emplace(std::move(name), std::move(file));
    }
    known = std::move(seen);
    if (known.empty()) _family_cache.erase(cat_id);
    return openings;
}

const std::vector<OpeningEntry>& LessonManager::get_all_openings_flat() {
    static const std::vector<OpeningEntry> NONE;
    if (_all_openings_cache) return *_all_openings_cache;

    const fs::path root = lessons_dir / OPENINGS_FOLDER;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return NONE;  // looked for again at the next call

    std::vector<OpeningEntry> openings;
    walk_library(root, std::string(OPENINGS_FOLDER) + "/", openings);
    _all_openings_lower.clear();
    _all_openings_lower.reserve(openings.size());
    for (const auto& entry : openings) _all_openings_lower.push_back(utf8_lower(entry.title));
    _all_openings_cache = std::move(openings);
    return *_all_openings_cache;
}

std::vector<const OpeningEntry*> LessonManager::search_openings(std::string_view query) {
    const auto& openings = get_all_openings_flat();

    std::vector<std::string> tags;
    const std::string lowered = utf8_lower(query);
    constexpr std::string_view SPACES = " \t\n\r\f\v";
    for (std::size_t start = lowered.find_first_not_of(SPACES); start != std::string::npos;) {
        std::size_t end = lowered.find_first_of(SPACES, start);
        tags.push_back(lowered.substr(start, end - start));
        start = end == std::string::npos ? end : lowered.find_first_not_of(SPACES, end);
    }

    std::vector<const OpeningEntry*> matches;
    for (std::size_t i = 0; i < openings.size(); ++i) {
        const std::string& title = _all_openings_lower[i];
        bool all = std::all_of(tags.begin(), tags.end(),
                               [&](const std::string& tag) { return title.find(tag) != std::string::npos; });
        if (all) matches.push_back(&openings[i]);
    }
    return matches;
}
