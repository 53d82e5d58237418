/*
 * Turns a folder of tab-separated tables into one list with a single line per distinct name.
 * read_source checks each row and passes its name through normalize_name and its moves through
 * pgn_moves before names are compared, so two spellings that differ only in the spacing of the
 * dots count as one. A row it cannot accept ends the whole reading with an exception, and no
 * partial list is returned.
 */
#include "openings/source.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace openings {

std::vector<std::string> pgn_moves(const std::string& pgn) {
    std::vector<std::string> moves;
    std::istringstream in(pgn);
    std::string token;
    while (in >> token) {
        size_t dot = token.find_last_of('.');
        // Only digits and dots may stand before the last dot: "12...Nf6" leaves "Nf6", and a bare
        // "1." leaves nothing.
        if (dot != std::string::npos && std::all_of(token.begin(), token.begin() + dot, [](char c) {
                return (c >= '0' && c <= '9') || c == '.';
            })) {
            token.erase(0, dot + 1);  // "1." or "1.e4"
            if (token.empty()) continue;
        }
        moves.push_back(token);
    }
    return moves;
}

std::string normalize_name(std::string name) {
    // Each replacement keeps the length but removes one space, so the loop ends.
    for (size_t pos; (pos = name.find(" .. ")) != std::string::npos;) name.replace(pos, 4, " ...");
    return name;
}

std::vector<SourceLine> read_source(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".tsv" && entry.is_regular_file()) files.push_back(entry.path());
    if (ec) throw std::runtime_error("cannot list " + folder.string() + ": " + ec.message());
    if (files.empty()) throw std::runtime_error("no .tsv file in " + folder.string());
    // Directory order is unspecified; sorting makes the order of names and the winner of a tie
    // repeatable.
    std::sort(files.begin(), files.end());

    std::vector<SourceLine> lines;
    std::map<std::string, size_t> by_name;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw std::runtime_error("cannot read " + file.string());
        std::string row;
        int number = 0;
        while (std::getline(in, row)) {
            ++number;
            if (!row.empty() && row.back() == '\r') row.pop_back();
            if (row.empty()) continue;
            if (number == 1) {
                if (row != "eco\tname\tpgn") throw std::runtime_error(file.string() + ": unexpected header");
                continue;
            }
            // With no first tab, b is npos as well, so one test below covers both missing tabs.
            size_t a = row.find('\t'), b = a == std::string::npos ? a : row.find('\t', a + 1);
            if (b == std::string::npos || row.find('\t', b + 1) != std::string::npos)
                throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": not three fields");
            SourceLine line{row.substr(0, a), normalize_name(row.substr(a + 1, b - a - 1)),
                            pgn_moves(row.substr(b + 1))};
            if (line.eco.empty() || line.name.empty() || line.san.empty())
                throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": empty field");
            // The map holds indices, which stay valid when the vector grows. A shorter line
            // replaces the stored one, eco included, at its old position.
            auto [it, added] = by_name.emplace(line.name, lines.size());
            if (added)
                lines.push_back(std::move(line));
            else if (line.san.size() < lines[it->second].san.size())
                lines[it->second] = std::move(line);
        }
    }
    return lines;
}

}  // namespace openings
