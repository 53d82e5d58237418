/*
 * Turns a tree of JSON lesson files into a flat list of sizes, titles and evaluations, and keeps
 * that list as tab-separated text. Reading parses the text into a map by relative name; the walk
 * looks each file up in such a map and opens it only when the name is absent or the size differs.
 * Writing runs the same walk with an empty map, so each entry comes fresh from its lesson, then
 * sorts and serialises the result. The writer and parse_line must agree on the line format.
 */
#include "lessons/opening_index.hpp"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "lessons/lesson_file.hpp"
#include "lessons/lesson_folder.hpp"
#include "sys/file_io.hpp"

namespace fs = std::filesystem;

namespace {

// Marks a file that holds no JSON object, in place of its title.
constexpr std::string_view NO_TITLE = "-";

// Appends to `out`. `prefix` is empty at the root and ends with "/" below it, so the names built
// here have the form of the index keys whatever separator the platform uses.
void walk(const fs::path& folder, const std::string& prefix, const OpeningIndex& known,
          std::vector<WalkedLine>& out) {
    Folder listing(folder);
    std::vector<std::string> subfolders;
    for (auto& entry : listing.entries()) {
        if (entry.is_folder) {
            if (!entry.is_link) subfolders.push_back(std::move(entry.name));
            continue;
        }
        if (!entry.is_file || !entry.name.ends_with(".json")) continue;
        const std::optional<std::uint64_t> size = listing.file_size(entry.name);
        if (!size) continue;  // gone since the listing
        std::string name = prefix + entry.name;
        auto indexed = known.find(name);
        // Size is the only test of freshness: an edit that keeps the byte count is served from the
        // index until that is written again.
        if (indexed != known.end() && indexed->second.size == *size) {
            out.push_back({std::move(name), indexed->second});
        } else {
            // A file without a readable header is still listed, with no title. The index then
            // records it as NO_TITLE, and later walks need not open it again.
            IndexedLine line{*size, std::nullopt, std::nullopt};
            if (auto header = read_lesson_header(folder / entry.name, entry.name)) {
                line.title = std::move(header->title);
                line.evaluation = std::move(header->evaluation);
            }
            out.push_back({std::move(name), std::move(line)});
        }
    }
    for (const auto& sub : subfolders) walk(folder / sub, prefix + sub + "/", known, out);
}

// One index line: name, size, title (as a JSON text, or NO_TITLE) and, for a line that has one,
// its evaluation (a JSON text), separated by tabs.
std::optional<std::pair<std::string, IndexedLine>> parse_line(std::string_view line) {
    // For `a/b.json`, a tab, `120`, a tab and a title, tab1 is 8 and tab2 is 12: the size is read
    // from 9 up to 12 and the title starts at 13. An empty name is refused.
    const std::size_t tab1 = line.find('\t');
    const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos || tab1 == 0) return std::nullopt;
    IndexedLine indexed;
    const char* size_end = line.data() + tab2;
    auto [end, ec] = std::from_chars(line.data() + tab1 + 1, size_end, indexed.size);
    // from_chars stops at the first non-digit without an error, so "12x" is refused only by the
    // comparison with size_end.
    if (ec != std::errc{} || end != size_end) return std::nullopt;
    std::string_view title = line.substr(tab2 + 1);
    // A tab inside a JSON string is written escaped, so a raw third tab can only start the
    // evaluation.
    if (const std::size_t tab3 = title.find('\t'); tab3 != std::string_view::npos) {
        auto text = nlohmann::json::parse(title.substr(tab3 + 1), nullptr, /*allow_exceptions=*/false);
        if (!text.is_string()) return std::nullopt;
        indexed.evaluation = text.get<std::string>();
        title = title.substr(0, tab3);
    }
    if (title != NO_TITLE) {
        auto text = nlohmann::json::parse(title, nullptr, /*allow_exceptions=*/false);
        if (!text.is_string()) return std::nullopt;
        indexed.title = text.get<std::string>();
    }
    return std::pair{std::string(line.substr(0, tab1)), std::move(indexed)};
}

}  // namespace

std::vector<WalkedLine> walk_opening_library(const fs::path& openings_dir, const OpeningIndex& known) {
    std::vector<WalkedLine> lines;
    walk(openings_dir, "", known, lines);
    return lines;
}

OpeningIndex read_opening_index(const fs::path& openings_dir) {
    std::string text, error;
    if (read_whole_file((openings_dir / OPENING_INDEX_FILE).string(), text, error) != ReadStatus::OK)
        return {};
    OpeningIndex index;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        auto entry = parse_line(std::string_view(text).substr(start, end - start));
        // One malformed line, even a blank one, discards the entries already read.
        if (!entry) return {};
        index.insert_or_assign(std::move(entry->first), std::move(entry->second));
        // Without a final line break, `end` is the text's size and this step goes past it, which
        // ends the loop.
        start = end + 1;
    }
    return index;
}

bool write_opening_index(const fs::path& openings_dir, std::string& error) {
    // Sorted by name, so that the same library always gives the same index.
    std::vector<WalkedLine> lines = walk_opening_library(openings_dir, {});
    std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    std::string text;
    for (const WalkedLine& walked : lines) {
        // A name with a tab or a line break cannot be written; its file is read at each start.
        if (walked.name.find_first_of("\t\n") != std::string::npos) continue;
        text += walked.name + '\t' + std::to_string(walked.line.size) + '\t';
        // dump() quotes the title and escapes tabs and line breaks, which keeps the entry on one
        // line; a title that is itself "-" gets quotes and stays distinct from NO_TITLE.
        text += walked.line.title ? nlohmann::json(*walked.line.title).dump() : std::string(NO_TITLE);
        if (walked.line.evaluation) text += '\t' + nlohmann::json(*walked.line.evaluation).dump();
        text += '\n';
    }
    return write_file_atomically((openings_dir / OPENING_INDEX_FILE).string(), text, error);
}
