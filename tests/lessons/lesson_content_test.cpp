// Replays every lesson shipped under data/lessons, the opening library included: each file loads,
// its position is playable, every expected move and every automatic reply is legal at its point,
// and a lesson whose last step announces mate really mates.
#include <gtest/gtest.h>

#include <filesystem>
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

// Plays the lesson just loaded through the runner, the first expected move of each step, and
// reports every fault with the lesson's name. Gives the position reached.
chess::Position replay(LessonManager& lessons, const std::string& name) {
    const LessonData& lesson = *lessons.current_lesson;
    chess::Position position = chess::Position::from_fen(lesson.at("fen").get<std::string>());
    const auto& steps = lesson.contains("steps") ? lesson["steps"] : nlohmann::json::array();
    EXPECT_TRUE(steps.is_array() && !steps.empty()) << name << ": no steps";
    if (!steps.is_array() || steps.empty()) return position;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& step = steps[i];
        SCOPED_TRACE(name + ", step " + std::to_string(i + 1));
        EXPECT_TRUE(step.contains("move") && !expected_texts(step).empty())
            << "a step without a move never ends";
        if (!step.contains("move")) return position;
        for (const auto& text : expected_texts(step))
            EXPECT_TRUE(position.parse_uci(text)) << text << " is not legal in " << position.fen();
        auto move = position.parse_uci(expected_texts(step).front());
        if (!move) return position;

        LessonCheck check = lessons.check_move(*move);
        EXPECT_TRUE(check.accepted) << check.text;
        EXPECT_FALSE(check.text.empty());
        position.push(*move);
        if (check.auto_move) {
            auto reply = position.parse_uci(*check.auto_move);
            EXPECT_TRUE(reply) << "reply " << *check.auto_move << " is not legal in " << position.fen();
            if (!reply) return position;
            position.push(*reply);
        }
    }
    EXPECT_TRUE(lessons.is_finished()) << name;
    if (announces_mate(steps.back())) {
        EXPECT_TRUE(position.is_checkmate())
            << name << ": the last step announces mate in " << position.fen();
    }
    return position;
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
    // Each step of our own lessons explains the right move and hints at it after a wrong one.
    for (const auto& names : {openings, others}) {
        for (const auto& name : names) {
            ASSERT_NE(lessons.load_lesson(name), nullptr) << name;
            for (const auto& step : lessons.current_lesson->at("steps")) {
                EXPECT_FALSE(lesson_text(step, "msg").empty()) << name;
                EXPECT_FALSE(lesson_text(step, "err").empty()) << name;
            }
        }
    }
}

// The mating patterns end in a real mate, and so does every draw of the back-rank lesson.
TEST(LessonContent, MatingLessonsMate) {
    for (const char* name : {"escalier.json", "baiser_mort.json"}) {
        LessonManager lessons(LESSONS);
        ASSERT_NE(lessons.load_lesson(name), nullptr);
        EXPECT_TRUE(replay(lessons, name).is_checkmate()) << name;
    }
    std::set<std::string> positions;
    for (unsigned seed = 0; seed < 300; ++seed) {
        LessonManager lessons(LESSONS, LessonManager::RandomEngine(seed));
        ASSERT_NE(lessons.load_lesson("mat_couloir.json"), nullptr);
        positions.insert(lesson_text(*lessons.current_lesson, "fen"));
        EXPECT_TRUE(replay(lessons, "mat_couloir.json").is_checkmate());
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
        chess::Position end = replay(lessons, "fourchette.json");
        EXPECT_EQ(end.pieces(chess::BLACK, chess::ROOK), 0u) << end.fen();
    }
    EXPECT_EQ(positions.size(), 8u);  // c7: four start squares; f7 and e7: two each
}
