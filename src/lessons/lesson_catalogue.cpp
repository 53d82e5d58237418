// The opening library: one folder per family under "openings", one lesson file per line.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "lessons/lesson_file.hpp"
#include "lessons/lesson_folder.hpp"
#include "lessons/lesson_manager.hpp"
#include "lessons/opening_index.hpp"
#include "sys/file_io.hpp"
#include "sys/text_case.hpp"

namespace fs = std::filesystem;

namespace {

constexpr const char* OPENINGS_FOLDER = "openings";
// File times advance in clock ticks of a few milliseconds; a file older than this cannot change
// again without its time changing too.
constexpr std::int64_t SETTLE_TIME_NS = 2'000'000'000;
// How long a family listing trusts its files' stamps without looking at them again.
constexpr std::int64_t RECHECK_NS = 500'000'000;

bool is_json_name(const std::string& name) {
    return name.ends_with(".json");
}

// Names as plain byte strings: UTF-8 byte order is code point order.
void sort_by_name(std::vector<FolderEntry>& entries) {
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
}

// A family id is one folder name inside "openings".
bool is_family_id(const std::string& id) {
    return !id.empty() && id != "." && id != ".." && id.find('/') == std::string::npos;
}

}  // namespace

std::string opening_display_title(std::string_view folder_name) {
    std::string spaced(folder_name);
    std::replace(spaced.begin(), spaced.end(), '_', ' ');
    return utf8_title(spaced);
}

namespace {

// Lines "folder<TAB>name" or "folder<TAB>name<TAB>group"; a line without a folder and a name, or
// not in UTF-8, names nothing.
std::map<std::string, FamilyName> parse_family_names(std::string_view text) {
    std::map<std::string, FamilyName> names;
    for (size_t rank = 0; !text.empty(); ++rank) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        size_t tab = line.find('\t');
        if (tab == std::string_view::npos || tab == 0 || !is_valid_utf8(line)) continue;
        std::string_view name = line.substr(tab + 1), group;
        if (size_t second = name.find('\t'); second != std::string_view::npos) {
            group = name.substr(second + 1);
            name = name.substr(0, second);
        }
        if (name.empty()) continue;
        names.emplace(std::string(line.substr(0, tab)), FamilyName{std::string(name), std::string(group), rank});
    }
    return names;
}

}  // namespace

const std::map<std::string, FamilyName>& LessonManager::_family_names(const Folder& openings) const {
    _CachedFamilyNames& cache = _family_names_cache;
    std::optional<FileStamp> stamp = openings.stamp(FAMILY_NAMES_FILE);
    if (cache.settled && stamp == cache.stamp) return cache.names;
    cache.names.clear();
    std::string content, error;
    if (stamp && read_whole_file((lessons_dir / OPENINGS_FOLDER / FAMILY_NAMES_FILE).string(), content,
                                 error) == ReadStatus::OK)
        cache.names = parse_family_names(content);
    cache.stamp = stamp;
    cache.settled = !stamp || now_ns() - stamp->mtime_ns > SETTLE_TIME_NS;
    return cache.names;
}

std::string LessonManager::opening_family_title(const std::string& folder_name) const {
    const auto& names = _family_names(Folder(lessons_dir / OPENINGS_FOLDER));
    auto named = names.find(folder_name);
    return named != names.end() ? named->second.name : opening_display_title(folder_name);
}

std::vector<OpeningCategory> LessonManager::get_opening_categories() const {
    Folder openings(lessons_dir / OPENINGS_FOLDER);
    auto entries = openings.entries();
    sort_by_name(entries);
    const auto& names = _family_names(openings);
    std::vector<std::pair<size_t, OpeningCategory>> ranked;  // unlisted families after the listed
    for (auto& entry : entries) {
        if (!entry.is_folder) continue;
        auto named = names.find(entry.name);
        if (named == names.end()) {
            std::string title = opening_display_title(entry.name);
            ranked.push_back({SIZE_MAX, {std::move(entry.name), std::move(title), ""}});
        } else {
            const FamilyName& family = named->second;
            ranked.push_back({family.rank, {std::move(entry.name), family.name, family.group}});
        }
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<OpeningCategory> categories;
    for (auto& [rank, category] : ranked) categories.push_back(std::move(category));
    return categories;
}

// The browser lists a family on every frame. The listing is kept: the folder is listed again
// when its own time changes (a file added, removed or renamed), and the files' stamps are
// compared at most every RECHECK_NS (a file rewritten in place), each changed file read again.
std::vector<OpeningEntry> LessonManager::get_openings_in_category(const std::string& cat_id) const {
    if (!is_family_id(cat_id)) return {};
    const fs::path path = lessons_dir / OPENINGS_FOLDER / cat_id;
    Folder folder(path);
    auto folder_stamp = folder.own_stamp();
    if (!folder_stamp) {
        _family_cache.erase(cat_id);
        return {};
    }
    const std::int64_t now = now_ns();
    _CachedFamily& family = _family_cache[cat_id];
    const bool same_listing = family.folder_settled && family.folder == *folder_stamp;
    if (same_listing && now - family.checked_ns < RECHECK_NS) return family.openings;

    if (!same_listing) {
        auto entries = folder.entries();
        sort_by_name(entries);
        family.names.clear();
        for (auto& entry : entries)
            if (entry.is_file && is_json_name(entry.name)) family.names.push_back(std::move(entry.name));
        family.folder = *folder_stamp;
        family.folder_settled = now - folder_stamp->mtime_ns > SETTLE_TIME_NS;
    }

    std::map<std::string, _CachedFile> files;
    family.openings.clear();
    for (const auto& name : family.names) {
        auto stamp = folder.stamp(name);
        if (!stamp) continue;  // gone since the listing
        _CachedFile file{*stamp, false, std::nullopt};
        auto known = family.files.find(name);
        if (known != family.files.end() && known->second.settled && known->second.stamp == file.stamp) {
            file = std::move(known->second);
        } else {
            file.title = read_lesson_title(path / name, name);
            file.settled = now - file.stamp.mtime_ns > SETTLE_TIME_NS;
        }
        if (file.title) family.openings.push_back({*file.title, "openings/" + cat_id + "/" + name});
        files.emplace(name, std::move(file));
    }
    family.files = std::move(files);
    family.checked_ns = now;
    return family.openings;
}

const std::vector<OpeningEntry>& LessonManager::get_all_openings_flat() {
    static const std::vector<OpeningEntry> NONE;
    if (_all_openings_cache) return *_all_openings_cache;

    const fs::path root = lessons_dir / OPENINGS_FOLDER;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return NONE;  // looked for again at the next call

    // The index spares reading every file; the walk checks it against the folder.
    std::vector<OpeningEntry> openings;
    for (WalkedLine& walked : walk_opening_library(root, read_opening_index(root))) {
        if (walked.line.title)
            openings.push_back(
                {std::move(*walked.line.title), std::string(OPENINGS_FOLDER) + "/" + walked.name});
    }
    _all_openings_folded.clear();
    _all_openings_folded.reserve(openings.size());
    for (const auto& entry : openings) _all_openings_folded.push_back(utf8_fold(entry.title));
    _all_openings_cache = std::move(openings);
    return *_all_openings_cache;
}

std::vector<const OpeningEntry*> LessonManager::search_openings(std::string_view query) {
    const auto& openings = get_all_openings_flat();

    std::vector<std::string> tags;
    const std::string lowered = utf8_fold(query);
    constexpr std::string_view SPACES = " \t\n\r\f\v";
    for (std::size_t start = lowered.find_first_not_of(SPACES); start != std::string::npos;) {
        std::size_t end = lowered.find_first_of(SPACES, start);
        tags.push_back(lowered.substr(start, end - start));
        start = end == std::string::npos ? end : lowered.find_first_not_of(SPACES, end);
    }

    std::vector<const OpeningEntry*> matches;
    for (std::size_t i = 0; i < openings.size(); ++i) {
        const std::string& title = _all_openings_folded[i];
        bool all = std::all_of(tags.begin(), tags.end(),
                               [&](const std::string& tag) { return title.find(tag) != std::string::npos; });
        if (all) matches.push_back(&openings[i]);
    }
    return matches;
}
