#include "openings/library.hpp"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <set>
#include <stdexcept>

#include "chess/french.hpp"
#include "chess/position.hpp"
#include "openings/checks.hpp"
#include "openings/descriptions.hpp"
#include "openings/families.hpp"
#include "openings/family_order.hpp"
#include "openings/gambit_notes.hpp"
#include "openings/honest_end.hpp"
#include "openings/lesson.hpp"
#include "openings/main_lines.hpp"
#include "openings/name_rules.hpp"
#include "openings/source.hpp"
#include "openings/text.hpp"
#include "openings/translate.hpp"
#include "sys/typography.hpp"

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

namespace {

struct Planned {
    const SourceLine* line;
    const Family* family;
    FrenchName name;
    std::vector<std::string> san;  // the line's moves, a main line's continuation included
};

// The moves `san[from..to)` in French, numbered: "5.Fd3 c5", "4...Fb7 5.Fd3".
std::string moves_label(const std::vector<std::string>& san, size_t from, size_t to) {
    chess::Position pos;
    std::string out;
    for (size_t i = 0; i < to; ++i) {
        auto move = pos.parse_san(san[i]);
        if (!move) throw std::runtime_error("illegal move " + san[i]);
        if (i >= from) {
            if (i > from) out += ' ';
            if (i % 2 == 0)
                out += std::to_string(i / 2 + 1) + ".";
            else if (i == from)
                out += std::to_string(i / 2 + 1) + "...";
            out += chess::to_french(pos, *move);
        }
        pos.push(*move);
    }
    return out;
}

// The first ply at which `line` leaves `base`, or none when `base` is where it starts.
std::optional<size_t> leaves(const std::vector<std::string>& line, const std::vector<std::string>& base) {
    for (size_t i = 0; i < base.size(); ++i)
        if (i >= line.size() || line[i] != base[i]) return i;
    return std::nullopt;
}

// Lines that would get one title are told apart by their moves. The first (the shortest, then the
// first in the source) keeps the title; each other one adds the moves where it leaves that first
// line ("Système de Londres : 1...d5"), or, when it only goes on further, its last two moves
// ("système Spassky, 5.Fd3 c5"), with more moves while two labels are alike. False when two lines
// cannot be told apart.
bool tell_apart(std::vector<Planned*>& group) {
    std::stable_sort(group.begin(), group.end(), [](const Planned* a, const Planned* b) {
        return a->line->san.size() < b->line->san.size();
    });
    const auto& base = group[0]->line->san;
    for (size_t extra = 0;; ++extra) {
        std::vector<std::string> labels;
        for (size_t i = 1; i < group.size(); ++i) {
            const auto& san = group[i]->line->san;
            size_t from, to;
            if (auto at = leaves(san, base)) {
                from = *at;
                to = std::min(san.size(), from + 1 + extra);
            } else {
                to = san.size();
                from = to > base.size() + 2 + extra ? to - 2 - extra : base.size();
            }
            labels.push_back(from < to ? moves_label(san, from, to) : "");
        }
        std::set<std::string> distinct(labels.begin(), labels.end());
        if (distinct.size() == labels.size() && !distinct.count("")) {
            for (size_t i = 1; i < group.size(); ++i) {
                group[i]->name.parts.push_back(labels[i - 1]);
                group[i]->name.title = make_title(group[i]->name.family_parts, group[i]->name.parts);
            }
            return true;
        }
        if (extra > 600) return false;  // longer than any line
    }
}

// Stockfish's judgements of the lines' final positions; none without the file.
line_eval::Rows read_evaluations(const fs::path& file) {
    if (file.empty()) return {};
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<std::string> problems;
    line_eval::Rows rows = line_eval::parse_rows(text.str(), problems);
    if (!problems.empty()) throw std::runtime_error(file.string() + ": " + problems.front());
    return rows;
}

// What the lesson of a line gets beyond its moves: its family's description on its card, the
// engine's judgement of its end (kept in the file, and said in words when the learner is behind),
// and the typographic apostrophe in every text the player reads.
void finish_lesson(nlohmann::ordered_json& lesson, const std::vector<std::string>& san, const std::string& folder,
                   const line_eval::Rows& evaluations, Library& library) {
    chess::Position final_position;
    for (const std::string& move : san) final_position.push(*final_position.parse_san(move));
    const chess::Color learner = chess::Position::from_fen(lesson.at("fen").get<std::string>()).turn();
    std::string description = lesson.at("description");
    auto& last_step = lesson.at("steps").back();
    if (final_position.is_checkmate()) {
        lesson["evaluation"] = MATED;  // decided by the rules: no engine is asked
    } else if (auto row = evaluations.find(final_position.fen()); row != evaluations.end()) {
        lesson["evaluation"] = evaluation_text(row->second);
        const HonestWord word = honest_word(final_position, learner, row->second, gambit_note_of(san));
        if (!word.last_step.empty()) {
            last_step["msg"] = last_step["msg"].get<std::string>() + " " + french_spacing(word.last_step);
            description += " " + french_spacing(word.card);
        }
    } else if (!evaluations.empty()) {
        library.unevaluated.insert(final_position.fen());
    }
    const std::string_view family = description_of(folder);
    if (!family.empty()) description += "\n\n" + french_spacing(family);
    lesson["description"] = description;
    lesson["title"] = typographic_apostrophes(lesson.at("title").get<std::string>());
    lesson["description"] = typographic_apostrophes(lesson.at("description").get<std::string>());
    for (auto& step : lesson.at("steps"))
        for (const char* key : {"msg", "err"})
            if (step.contains(key)) step[key] = typographic_apostrophes(step[key].get<std::string>());
}

}  // namespace

std::string family_names_file(const Library& library) {
    std::string names;
    for (const FamilyGroup& group : family_groups())
        for (std::string_view folder : group.folders) {
            auto name = library.family_names.find(std::string(folder));
            if (name != library.family_names.end())
                names += name->first + "\t" + typographic_apostrophes(name->second) + "\t" +
                         std::string(group.title) + "\n";
        }
    return names;
}

Library build_library(const fs::path& source_folder, const fs::path& evaluations_file) {
    Library library;
    const line_eval::Rows evaluations = read_evaluations(evaluations_file);
    std::string faults;  // every fault found, one a line
    const std::vector<SourceLine> source = read_source(source_folder);
    std::vector<Planned> planned;
    planned.reserve(source.size());
    for (const SourceLine& line : source) {
        const std::string name = in_one_place(line.name);
        size_t colon = name.find(": ");
        std::string english_family = name.substr(0, colon);
        const Family* family = find_family(english_family);
        if (!family) {
            faults += "family missing from the family table: " + english_family + "\n";
            continue;
        }
        std::vector<std::string> english_parts;
        if (colon != std::string::npos) english_parts = kept_parts(english_family, split_parts(name.substr(colon + 2)));
        planned.push_back({&line, family, translate_name(*family, english_parts, library.untranslated),
                           with_main_line(line.name, line.san)});
    }

    // Lines that would share a file.
    std::map<std::string, std::vector<Planned*>> by_path;
    for (Planned& p : planned)
        by_path[folder_name(p.name.family_parts) + "/" + file_name(p.name.family_parts, p.name.parts)]
            .push_back(&p);
    for (auto& [path, group] : by_path) {
        if (group.size() < 2 || tell_apart(group)) continue;
        faults += group[0]->line->name + " and " + group[1]->line->name + " share the file " + path + "\n";
    }

    // Two lessons of the same moves would teach one line twice under two names.
    std::map<std::vector<std::string>, const Planned*> by_moves;
    for (const Planned& p : planned) {
        auto [other, added] = by_moves.emplace(p.san, &p);
        if (!added) faults += other->second->line->name + " and " + p.line->name + " teach the same moves\n";
    }

    std::map<std::string, std::string> family_of_folder;  // folder → French family
    std::map<std::string, std::string> name_of_file;      // relative path → English name
    for (const Planned& p : planned) {
        const FrenchName& name = p.name;
        std::string folder = folder_name(name.family_parts);
        // Source families filed under one French family share its folder; two French names may not.
        auto [f, new_folder] = family_of_folder.emplace(folder, std::string(p.family->french));
        if (!new_folder && f->second != p.family->french)
            faults += "families " + f->second + " and " + std::string(p.family->french) +
                      " share the folder " + folder + "\n";
        std::string path = folder + "/" + file_name(name.family_parts, name.parts);
        auto [n, new_file] = name_of_file.emplace(path, p.line->name);
        if (!new_file) {
            faults += n->second + " and " + p.line->name + " share the file " + path + "\n";
            continue;
        }
        library.folders.insert(folder);
        library.family_names[folder] = p.family->french;
        for (const std::string& fault : title_faults(name.title))
            library.title_faults.insert(name.title + ": " + fault);
        nlohmann::ordered_json lesson = make_lesson(name.title, p.line->eco, p.san);
        finish_lesson(lesson, p.san, folder, evaluations, library);
        library.files[path] = lesson.dump(2) + "\n";
    }
    // Every family has its place in the browser's list, once.
    std::map<std::string, int> placed;
    for (const FamilyGroup& group : family_groups())
        for (std::string_view folder : group.folders) ++placed[std::string(folder)];
    for (const auto& [folder, name] : library.family_names)
        if (placed[folder] != 1) faults += "family " + folder + " is not placed once in the family order\n";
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
    write_text(folder / FAMILY_NAMES_FILE, family_names_file(library));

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
