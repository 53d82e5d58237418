// The notes on what the library's gambits buy: the lookup by the longest key, the keys as lines
// that can be played, the notes as French text, and the library's gambits all covered.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "chess/position.hpp"
#include "openings/gambit_notes.hpp"

namespace fs = std::filesystem;
using openings::gambit_note_of;
using openings::gambit_notes;

namespace {

const fs::path LIBRARY = fs::path(TAVLINOR_SOURCE_DIR) / "data" / "lessons" / "openings";

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::string_view note_of_key(std::string_view key) {
    for (const auto& [k, note] : gambit_notes())
        if (k == key) return note;
    return {};
}

struct LookupCase {
    const char* line;
    const char* key;  // the key whose note is expected, empty for none
};

TEST(GambitNotes, TheLongestKeyThatStartsTheLineGivesItsNote) {
    const std::vector<LookupCase> cases = {
        {"e4 e5 f4", "e4 e5 f4"},
        {"e4 e5 f4 exf4 Nf3 d6", "e4 e5 f4"},
        // A second sacrifice inside a gambit has a note of its own.
        {"e4 e5 f4 exf4 Nf3 g5 Bc4 g4 O-O gxf3 Qxf3", "e4 e5 f4 exf4 Nf3 g5 Bc4 g4 O-O"},
        {"e4 e5 f4 exf4 Nf3 g5 Bc4 g4 O-O gxf3 Qxf3 Qf6 e5 Qxe5", "e4 e5 f4 exf4 Nf3 g5 Bc4 g4 O-O gxf3 Qxf3 Qf6 e5"},
        {"e4 e5 Nf3 Nc6 Bc4 Bc5 b4 Bxb4 c3 Ba5 d4 b5 Bxb5", "e4 e5 Nf3 Nc6 Bc4 Bc5 b4 Bxb4 c3 Ba5 d4 b5"},
        // A neighbouring key is not a prefix: the line falls back to the shorter one.
        {"d4 c5 dxc5 e6", "d4 c5"},
        {"d4 c5 dxc5 b6 cxb6", "d4 c5 dxc5 b6"},
        {"e4 e5", ""},
        {"e4 e5 Nf3 Nc6 Bb5 a6", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string_view expected = note_of_key(c.key);
        if (*c.key) {
            ASSERT_FALSE(expected.empty()) << "no key " << c.key;
        }
        EXPECT_EQ(gambit_note_of(words(c.line)), expected);
    }
}

TEST(GambitNotes, KeysAreSortedOnceAndArePlayableLinesWrittenAsTheProgramWritesThem) {
    const auto table = gambit_notes();
    ASSERT_FALSE(table.empty());
    for (size_t i = 1; i < table.size(); ++i)
        EXPECT_LT(table[i - 1].first, table[i].first) << "order or duplicate at " << table[i].first;
    for (const auto& [key, note] : table) {
        SCOPED_TRACE(std::string(key));
        chess::Position position;
        for (const std::string& san : words(std::string(key))) {
            auto move = position.parse_san(san);
            ASSERT_TRUE(move) << "illegal move " << san;
            EXPECT_EQ(position.san(*move), san);
            position.push(*move);
        }
    }
}

TEST(GambitNotes, NotesAreFrenchSentencesWithMovesInFrenchNotation) {
    // A move with an English piece letter: Nf3, Bxc4, ...Qh4+ (R is a king in French, a rook in
    // English: left out).
    const std::regex english_move(R"((^|[ (])(\.\.\.)?[KQBN][a-h1-8]?x?[a-h][1-8])");
    for (const auto& [key, view] : gambit_notes()) {
        const std::string note(view);
        SCOPED_TRACE(std::string(key));
        ASSERT_FALSE(note.empty());
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(note.front()))) << note;
        EXPECT_EQ(note.back(), '.') << note;
        EXPECT_EQ(note.find('\''), std::string::npos) << "straight apostrophe: " << note;
        EXPECT_EQ(note.find("  "), std::string::npos) << note;
        EXPECT_FALSE(std::regex_search(note, english_move)) << note;
    }
}

// The line of a lesson in SAN from the starting position. The lessons start there or after one
// move of White, found by trying White's first moves.
std::vector<std::string> line_of(const nlohmann::json& lesson) {
    chess::Position position;
    std::vector<std::string> san;
    const std::string fen = lesson["fen"].get<std::string>();
    if (position.fen() != fen) {
        for (chess::Move first : position.legal_moves()) {
            chess::Position next = position;
            next.push(first);
            if (next.fen() == fen) {
                san.push_back(position.san(first));
                position = next;
                break;
            }
        }
        if (san.empty()) return {};
    }
    for (const auto& step : lesson["steps"])
        for (const char* key : {"move", "auto"})
            if (step.contains(key)) {
                auto move = position.parse_uci(step[key].get<std::string>());
                if (!move) return {};
                san.push_back(position.san(*move));
                position.push(*move);
            }
    return san;
}

TEST(GambitNotes, EveryGambitOfTheLibraryHasANoteAndEveryNoteALine) {
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> without_note;
    size_t gambits = 0;
    for (const auto& entry : fs::recursive_directory_iterator(LIBRARY)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const nlohmann::json lesson = nlohmann::json::parse(in);
        std::vector<std::string> line = line_of(lesson);
        ASSERT_FALSE(line.empty()) << entry.path() << " cannot be replayed from the start";
        std::string title = lesson["title"].get<std::string>();
        std::transform(title.begin(), title.end(), title.begin(), [](unsigned char c) { return std::tolower(c); });
        if (title.find("gambit") != std::string::npos) {
            ++gambits;
            if (gambit_note_of(line).empty()) without_note.push_back(lesson["title"].get<std::string>());
        }
        lines.push_back(std::move(line));
    }
    EXPECT_GT(gambits, 0u);
    EXPECT_TRUE(without_note.empty()) << without_note.size() << " gambits without a note, the first "
                                      << without_note.front();

    for (const auto& [key, note] : gambit_notes()) {
        const std::vector<std::string> moves = words(std::string(key));
        const bool used = std::any_of(lines.begin(), lines.end(), [&](const std::vector<std::string>& line) {
            return line.size() >= moves.size() && std::equal(moves.begin(), moves.end(), line.begin());
        });
        EXPECT_TRUE(used) << "no line of the library starts with " << key;
    }
}

}  // namespace
