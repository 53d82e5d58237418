// Replays every lesson shipped under data/lessons, the opening library included: each file loads,
// its position is playable, every expected move and every automatic reply is legal at its point,
// and a lesson whose last step announces mate really mates.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "chess/position.hpp"
#include "lessons/lesson_manager.hpp"
#include "sys/text_case.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path LESSONS = fs::path(TAVLINOR_SOURCE_DIR) / "data" / "lessons";

std::vector<std::string> shipped_lessons() {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(LESSONS))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            names.push_back(entry.path().lexically_relative(LESSONS).generic_string());
    return names;
}

std::vector<std::string> expected_texts(const LessonStep& step) {
    const auto& move = step.at("move");
    if (move.is_string()) return {move.get<std::string>()};
    return move.get<std::vector<std::string>>();
}

bool announces_mate(const LessonStep& step) {
    return utf8_lower(lesson_text(step, "msg")).find("échec et mat") != std::string::npos;
}

// What playing a lesson along every choice that its steps accept gives.
struct Replay {
    std::vector<chess::Position> ends;               // the position at the end of each path
    std::vector<std::set<chess::PieceType>> movers;  // per step, the pieces that make its moves
    std::vector<std::set<std::string>> played;       // per step, the expected texts met as legal
};

// Plays step `i` and the following ones from `position` through the runner, once for each of
// the step's expected moves that is legal there, and reports every fault with the lesson's name.
void walk(LessonManager& lessons, const nlohmann::json& steps, std::size_t i, const chess::Position& position,
          const std::string& name, Replay& out) {
    if (i == steps.size()) {
        EXPECT_TRUE(lessons.is_finished()) << name;
        out.ends.push_back(position);
        return;
    }
    const auto& step = steps[i];
    SCOPED_TRACE(name + ", step " + std::to_string(i + 1));
    EXPECT_TRUE(step.contains("move") && !expected_texts(step).empty()) << "a step without a move never ends";
    if (!step.contains("move")) return;
    bool any = false;
    for (const auto& text : expected_texts(step)) {
        auto move = position.parse_uci(text);
        if (!move) continue;
        any = true;
        out.played[i].insert(text);
        out.movers[i].insert(position.piece_at(move->from())->type);
        lessons.current_step_idx = i;
        LessonCheck check = lessons.check_move(*move);
        EXPECT_TRUE(check.accepted) << check.text;
        EXPECT_FALSE(check.text.empty());
        chess::Position next = position;
        next.push(*move);
        if (check.auto_move) {
            auto reply = next.parse_uci(*check.auto_move);
            EXPECT_TRUE(reply) << "reply " << *check.auto_move << " is not legal in " << next.fen();
            if (!reply) continue;
            next.push(*reply);
        }
        walk(lessons, steps, i + 1, next, name, out);
    }
    EXPECT_TRUE(any) << "no expected move is legal in " << position.fen();
}

// Plays the lesson held by the runner along every path its steps accept: each expected move must
// be legal on some path, every path must finish the lesson, and a lesson whose last step
// announces mate must mate on every path.
Replay replay(LessonManager& lessons, const std::string& name) {
    const LessonData lesson = *lessons.current_lesson;
    chess::Position position = chess::Position::from_fen(lesson.at("fen").get<std::string>());
    const auto& steps = lesson.contains("steps") ? lesson["steps"] : nlohmann::json::array();
    Replay out;
    EXPECT_TRUE(steps.is_array() && !steps.empty()) << name << ": no steps";
    if (!steps.is_array() || steps.empty()) return out;
    out.movers.resize(steps.size());
    out.played.resize(steps.size());
    walk(lessons, steps, 0, position, name, out);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!steps[i].contains("move")) continue;
        for (const auto& text : expected_texts(steps[i]))
            EXPECT_TRUE(out.played[i].count(text))
                << name << ", step " << i + 1 << ": " << text << " is legal on no path";
    }
    if (announces_mate(steps.back())) {
        for (const auto& end : out.ends)
            EXPECT_TRUE(end.is_checkmate()) << name << ": the last step announces mate in " << end.fen();
    }
    return out;
}

// The pieces that a text names: "Roi", "Dame", "Tour", "Fou", "Cavalier", "pion", in any case,
// singular or plural, as whole words.
std::set<chess::PieceType> pieces_named(const std::string& text) {
    static const std::pair<std::string_view, chess::PieceType> WORDS[] = {
        {"roi", chess::KING},   {"dame", chess::QUEEN},      {"tour", chess::ROOK},
        {"fou", chess::BISHOP}, {"cavalier", chess::KNIGHT}, {"pion", chess::PAWN},
    };
    const std::string lower = utf8_lower(text);
    auto is_letter = [](unsigned char c) { return c >= 0x80 || std::isalpha(c); };
    std::set<chess::PieceType> named;
    for (std::size_t start = 0; start < lower.size();) {
        while (start < lower.size() && !is_letter(lower[start])) ++start;
        std::size_t end = start;
        while (end < lower.size() && is_letter(lower[end])) ++end;
        std::string word = lower.substr(start, end - start);
        if (word.size() > 1 && word.back() == 's') word.pop_back();
        for (const auto& [name, type] : WORDS)
            if (word == name) named.insert(type);
        start = end;
    }
    return named;
}

}  // namespace

TEST(LessonContent, EveryShippedLessonLoadsAndReplays) {
    LessonManager lessons(LESSONS, LessonManager::RandomEngine(1));
    auto names = shipped_lessons();
    ASSERT_FALSE(names.empty());
    for (const auto& name : names) {
        const LessonData* lesson = lessons.load_lesson(name);
        ASSERT_NE(lesson, nullptr) << name << " does not load";
        EXPECT_FALSE(lesson_text(*lesson, "title").empty()) << name;
        EXPECT_FALSE(lesson_text(*lesson, "description").empty()) << name;
        replay(lessons, name);
    }
}

TEST(LessonContent, TheFifteenTopLevelLessonsAreThere) {
    const std::set<std::string> openings = {"caro_kann.json",   "espagnole.json", "francaise.json",
                                            "gambit_dame.json", "italienne.json", "sicilienne.json"};
    const std::set<std::string> others = {"baiser_mort.json", "cavalier.json", "dame.json",
                                          "escalier.json",    "fou.json",      "fourchette.json",
                                          "mat_couloir.json", "roi.json",      "tour.json"};
    LessonManager lessons(LESSONS);
    for (const auto& name : openings) {
        ASSERT_NE(lessons.load_lesson(name), nullptr) << name;
        EXPECT_TRUE(is_opening_lesson(*lessons.current_lesson)) << name;
    }
    for (const auto& name : others) {
        ASSERT_NE(lessons.load_lesson(name), nullptr) << name;
        EXPECT_FALSE(is_opening_lesson(*lessons.current_lesson)) << name;
    }
    // Each step of our own lessons, as its file writes it, explains the right move and hints at
    // it after a wrong one, and the hint names a piece that makes one of the expected moves.
    for (const auto& names : {openings, others}) {
        for (const auto& name : names) {
            std::ifstream in(LESSONS / name);
            lessons.current_lesson = nlohmann::json::parse(in);
            lessons.current_step_idx = 0;
            const auto steps = lessons.current_lesson->at("steps");
            Replay played = replay(lessons, name);
            for (std::size_t i = 0; i < steps.size(); ++i) {
                EXPECT_FALSE(lesson_text(steps[i], "msg").empty()) << name;
                const std::string hint = lesson_text(steps[i], "err");
                EXPECT_FALSE(hint.empty()) << name;
                std::set<chess::PieceType> both;
                for (chess::PieceType type : pieces_named(hint))
                    if (played.movers[i].count(type)) both.insert(type);
                EXPECT_FALSE(both.empty()) << name << ", step " << i + 1 << ": the hint names no piece that "
                                           << "makes an expected move: " << hint;
            }
        }
    }
}

TEST(LessonContent, HintsAreReadForThePiecesTheyName) {
    EXPECT_EQ(pieces_named("Votre Fou est attaqué par le Cavalier g3."),
              (std::set<chess::PieceType>{chess::BISHOP, chess::KNIGHT}));
    EXPECT_EQ(pieces_named("Avec les TOURS, ou un pion ; le Roi."),
              (std::set<chess::PieceType>{chess::ROOK, chess::PAWN, chess::KING}));
    EXPECT_TRUE(pieces_named("Retournez au fourreau, damier, touriste, roide, pionnier.").empty());
}

// The mating patterns end in a real mate, and so does every draw of the back-rank lesson.
TEST(LessonContent, MatingLessonsMate) {
    for (const char* name : {"escalier.json", "baiser_mort.json"}) {
        LessonManager lessons(LESSONS);
        ASSERT_NE(lessons.load_lesson(name), nullptr);
        Replay played = replay(lessons, name);
        EXPECT_FALSE(played.ends.empty()) << name;
        for (const auto& end : played.ends) EXPECT_TRUE(end.is_checkmate()) << name;
    }
    std::set<std::string> positions;
    for (unsigned seed = 0; seed < 300; ++seed) {
        LessonManager lessons(LESSONS, LessonManager::RandomEngine(seed));
        ASSERT_NE(lessons.load_lesson("mat_couloir.json"), nullptr);
        positions.insert(lesson_text(*lessons.current_lesson, "fen"));
        Replay played = replay(lessons, "mat_couloir.json");
        ASSERT_EQ(played.ends.size(), 1u);
        EXPECT_TRUE(played.ends[0].is_checkmate());
    }
    EXPECT_EQ(positions.size(), 35u);
}

// Every draw of the knight fork replays: the fork, the king's step aside, the rook taken.
TEST(LessonContent, EveryForkDrawReplays) {
    std::set<std::string> positions;
    for (unsigned seed = 0; seed < 300; ++seed) {
        LessonManager lessons(LESSONS, LessonManager::RandomEngine(seed));
        ASSERT_NE(lessons.load_lesson("fourchette.json"), nullptr);
        positions.insert(lesson_text(*lessons.current_lesson, "fen"));
        Replay played = replay(lessons, "fourchette.json");
        ASSERT_EQ(played.ends.size(), 1u);
        EXPECT_EQ(played.ends[0].pieces(chess::BLACK, chess::ROOK), 0u) << played.ends[0].fen();
    }
    EXPECT_EQ(positions.size(), 7u);  // c7: three start squares; f7 and e7: two each
}
