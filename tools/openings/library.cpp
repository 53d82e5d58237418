#include "openings/library.hpp"

#include <fstream>
#include <stdexcept>

#include "openings/checks.hpp"
#include "openings/families.hpp"
#include "openings/lesson.hpp"
#include "openings/source.hpp"
#include "openings/text.hpp"
#include "openings/translate.hpp"

namespace openings {

namespace fs = std::filesystem;

std::string folder_name(const std::vector<std::string>& family_parts) {
    std::string out;
    for (size_t i = 0; i < family_parts.size(); ++i) out += (i ? "__" : "") + name_form(family_parts[i]);
    return out;
}

std::string file_name(const std::vector<std::string>& family_parts, const std::vector<std::string>& parts) {
    std::string out = folder_name(family_parts);
    for (const std::string& p : parts) out += "__" + name_form(p);
    return out + ".json";
}

namespace {

void write_text(const fs::path& target, const std::string& content) {
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << content;
    out.close();
    if (!out) throw std::runtime_error("cannot write " + target.string());
}

}  // namespace

Library build_library(const fs::path& source_folder) {
    Library library;
    std::map<std::string, std::string> family_of_folder;  // folder → French family
    std::map<std::string, std::string> name_of_file;      // relative path → English name
    std::string faults;                                   // every fault found, one a line
    for (const SourceLine& line : read_source(source_folder)) {
        size_t colon = line.name.find(": ");
        std::string english_family = line.name.substr(0, colon);
        const Family* family = find_family(english_family);
        if (!family) {
            faults += "family missing from the family table: " + english_family + "\n";
            continue;
        }
        std::vector<std::string> english_parts;
        if (colon != std::string::npos) english_parts = split_parts(line.name.substr(colon + 2));

        FrenchName name = translate_name(*family, english_parts, library.untranslated);
        std::string folder = folder_name(name.family_parts);
        // Source families filed under one French family share its folder; two French names may not.
        auto [f, new_folder] = family_of_folder.emplace(folder, std::string(family->french));
        if (!new_folder && f->second != family->french)
            faults += "families " + f->second + " and " + std::string(family->french) + " share the folder " +
                      folder + "\n";
        std::string path = folder + "/" + file_name(name.family_parts, name.parts);
        auto [n, new_file] = name_of_file.emplace(path, line.name);
        if (!new_file) {
            faults += n->second + " and " + line.name + " share the file " + path + "\n";
            continue;
        }

        library.folders.insert(folder);
        library.family_names[folder] = family->french;
        for (const std::string& fault : title_faults(name.title)) library.title_faults.insert(name.title + ": " + fault);
        library.files[path] = make_lesson(name.title, line.eco, line.san).dump(2) + "\n";
    }
    if (!faults.empty()) throw std::runtime_error(faults);
    return library;
}

void write_library(const Library& library, const fs::path& folder) {
    std::error_code ec;
    for (const std::string& f : library.folders) {
        fs::create_directories(folder / fs::path(f), ec);
        if (ec)
            throw std::runtime_error("cannot make " + (folder / fs::path(f)).string() + ": " + ec.message());
    }
    for (const auto& [path, content] : library.files) write_text(folder / fs::path(path), content);
    std::string names;
    for (const auto& [family_folder, family_name] : library.family_names)
        names += family_folder + "\t" + family_name + "\n";
    write_text(folder / FAMILY_NAMES_FILE, names);

    // Files of earlier runs that the library no longer holds.
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_directory()) continue;
        std::string family = entry.path().filename().string();
        bool removed = false;
        for (const auto& file : fs::directory_iterator(entry.path())) {
            std::string relative = family + "/" + file.path().filename().string();
            if (file.is_regular_file() && file.path().extension() == ".json" &&
                !library.files.count(relative))
                removed = fs::remove(file.path()) || removed;
        }
        if (removed && fs::is_empty(entry.path())) fs::remove(entry.path());
    }
}

}  // namespace openings
