// The texts of the committed opening library that were written or judged outside the generator's
// own rules: the families' descriptions, and Stockfish's word on every line's end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "chess/french.hpp"
#include "chess/position.hpp"
#include "openings/descriptions.hpp"
#include "openings/honest_end.hpp"
#include "openings/library.hpp"

namespace fs = std::filesystem;
using namespace openings;

namespace {

const fs::path LIBRARY = fs::path(TAVLINOR_SOURCE_DIR) / "data" / "lessons" / "openings";

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The legal move of `pos` written `text` in French notation (annotations "+", "#", "!", "?" aside).
std::optional<chess::Move> french_move(const chess::Position& pos, std::string text) {
    while (!text.empty() && std::string_view("+#!?").find(text.back()) != std::string_view::npos) text.pop_back();
    for (chess::Move m : pos.legal_moves()) {
        std::string f = chess::to_french(pos, m);
        while (!f.empty() && (f.back() == '+' || f.back() == '#')) f.pop_back();
        if (f == text) return m;
    }
    return std::nullopt;
}

// Every sequence of numbered moves that starts at move 1 ("1.e4 e5 2.Cf3 Cc6 3.Fc4 ?") is played
// from the start; the first move that is not legal where it comes is given, or an empty text.
std::string illegal_move_in(const std::string& text) {
    // A move in French notation, and a run of numbered moves from move 1 with their marks.
#define MOVE R"((?:O-O(?:-O)?|[RDTFC][a-h]?[1-8]?x?[a-h][1-8]|[a-h](?:x[a-h])?[1-8](?:=[DTFC])?)[+#]?)"
    static const std::regex SEQUENCE("(^|[^0-9.])(1\\." MOVE "(?: (?:[0-9]+\\.(?:\\.\\.)?)?" MOVE "| [!?]+)*)");
#undef MOVE
    for (std::sregex_iterator it(text.begin(), text.end(), SEQUENCE), end; it != end; ++it) {
        chess::Position pos;
        std::istringstream tokens((*it)[2].str());
        for (std::string token; tokens >> token;) {
            if (token.find_first_not_of("!?") == std::string::npos) continue;
            size_t dot = token.find_last_of('.');
            if (dot != std::string::npos) token = token.substr(dot + 1);
            auto move = french_move(pos, token);
            if (!move) return (*it)[2].str() + " (" + token + ")";
            pos.push(*move);
        }
    }
    return {};
}

// Sentences end with ".", "!" or "?" before a space and a capital, or at the end.
int sentences(const std::string& text) {
    static const std::regex END(R"([.!?](\u202F?)(\s+(?=[A-ZÀÂÇÉÈÊÎÔ«])|$))");
    return int(std::distance(std::sregex_iterator(text.begin(), text.end(), END), std::sregex_iterator()));
}

std::vector<std::string> family_folders() {
    std::vector<std::string> folders;
    for (const auto& entry : fs::directory_iterator(LIBRARY))
        if (entry.is_directory()) folders.push_back(entry.path().filename().string());
    return folders;
}

}  // namespace

// The checks themselves find what they are there for.
TEST(OpeningTexts, TheChecksFindTheirFaults) {
    EXPECT_EQ(illegal_move_in("Après 1.e4 e5 2.Cf3 Cc6 3.Fc4 Cd4 ? 4.Cxe5 ? Dg5 !, les Noirs gagnent."), "");
    EXPECT_NE(illegal_move_in("Après 1.e4 e5 2.Cf3 Cc6 3.Fb4, rien."), "");
    EXPECT_EQ(illegal_move_in("le coup 3...Cf6 seul n’est pas rejoué"), "");
    EXPECT_EQ(illegal_move_in("après 1.d4 Cf6 2.Cf3 Ce4 3.Dd3 Cc5 ? 4.dxc5 et le Cavalier est perdu."), "");
    EXPECT_EQ(illegal_move_in("1.f3 e5 2.g4 ?? Dh4#. Puis 1.e4 ou 1.d4 par le Cavalier."), "");
    EXPECT_NE(illegal_move_in("1.f3 e5 2.g4 ?? Dh5#."), "");
    EXPECT_EQ(sentences("Une phrase. Une autre ! Et 1.e4 e5 2.Cf3 en fin."), 3);
    EXPECT_EQ(sentences("Le plan : ...d5, puis ...c5. Fin."), 2);
}

// Every family has its description, written by hand: three to six sentences, typographic
// apostrophes, and every sequence of moves it gives from move 1 legal.
TEST(OpeningTexts, EveryFamilyHasItsDescription) {
    std::set<std::string> described;
    for (auto table : {descriptions_king_pawn(), descriptions_others()})
        for (const FamilyDescription& d : table) {
            const std::string text(d.text);
            EXPECT_TRUE(described.insert(std::string(d.folder)).second) << d.folder << " twice";
            EXPECT_GE(sentences(text), 3) << d.folder << ": " << text;
            EXPECT_LE(sentences(text), 6) << d.folder << ": " << text;
            EXPECT_EQ(text.find('\''), std::string::npos) << d.folder;
            EXPECT_EQ(text.back(), '.') << d.folder;
            EXPECT_EQ(illegal_move_in(text), "") << d.folder;
        }
    for (const std::string& folder : family_folders()) EXPECT_TRUE(described.count(folder)) << folder;
}

// Every line keeps Stockfish's judgement of its final position (depth 18 or more); a line that
// leaves the learner a pawn or more behind says so in its last step and on its card, as a gambit's
// price or as a dubious line with its refutation.
TEST(OpeningTexts, EveryLineSaysHonestlyHowItEnds) {
    size_t lines = 0, behind = 0;
    for (const auto& entry : fs::recursive_directory_iterator(LIBRARY)) {
        if (entry.path().extension() != ".json") continue;
        ++lines;
        const auto lesson = nlohmann::json::parse(read_file(entry.path()));
        const std::string name = entry.path().filename().string();
        ASSERT_TRUE(lesson.contains("evaluation")) << name;
        if (lesson.at("evaluation") == MATED) {
            // The learner's last move mates: the lesson says so.
            EXPECT_NE(lesson.at("steps").back().at("msg").get<std::string>().find("mat"), std::string::npos) << name;
            continue;
        }
        std::istringstream evaluation(lesson.at("evaluation").get<std::string>());
        int depth = 0, value = 0;
        std::string kind;
        evaluation >> depth >> kind >> value;
        EXPECT_GE(depth, 18) << name;
        ASSERT_TRUE(kind == "cp" || kind == "mate") << name;
        const chess::Color learner = chess::Position::from_fen(lesson.at("fen").get<std::string>()).turn();
        line_eval::Row row{"", depth, {kind == "mate", value}, {}};
        if (learner_score(row, learner) > BEHIND_CP) continue;
        ++behind;
        const std::string last = lesson.at("steps").back().at("msg");
        const std::string card = lesson.at("description");
        for (const std::string& text : {last, card})
            EXPECT_TRUE(text.find("Ligne douteuse") != std::string::npos ||
                        text.find("Ce gambit a son prix") != std::string::npos)
                << name << ": " << text;
    }
    EXPECT_GT(lines, 3000u);
    EXPECT_GT(behind, 0u);
}
