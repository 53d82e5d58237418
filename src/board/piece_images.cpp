/*
 * Picks the image folder for a square size by scanning the subfolders once, in whatever order the
 * system lists them.
 */
#include "board/piece_images.hpp"

#include <charconv>
#include <string>

std::filesystem::path piece_folder_for(const std::filesystem::path& pieces, int square_size) {
    namespace fs = std::filesystem;
    std::error_code ec;
    int best = 0;
    fs::path folder = pieces;
    for (fs::directory_iterator it(pieces, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code type_ec;
        if (!it->is_directory(type_ec)) continue;
        // Only folders named by a side in digits count.
        const std::string name = it->path().filename().string();
        int side = 0;
        const auto [rest, error] = std::from_chars(name.data(), name.data() + name.size(), side);
        // The whole name must be digits: "80px" leaves a rest and is refused.
        if (error != std::errc() || rest != name.data() + name.size() || side < square_size) continue;
        // A best of 0 means none found yet. For squares of 71, folders 64, 80 and 96 give 80.
        if (best == 0 || side < best) best = side, folder = it->path();
    }
    return folder;
}
