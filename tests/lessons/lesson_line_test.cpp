// The line a lesson walks through, written out once it is played: from the lesson's position,
// each step's first expected move and its reply, numbered, in French notation.
#include "lessons/lesson_line.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A lesson on `fen` whose steps are the JSON text `steps`.
LessonData lesson(const char* fen, const char* steps) {
    LessonData data = nlohmann::json::parse(
        std::string(R"({"title": "Ligne", "description": "d", "steps": )") + steps + "}");
    data["fen"] = fen;
    return data;
}

}  // namespace

TEST(LessonLine, WritesTheStepsAndTheirRepliesWithMoveNumbers) {
    const char* AFTER_E4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1";
    const char* AFTER_NF3 = "rnbqkbnr/pppppppp/8/8/8/5N2/PPPPPPPP/RNBQKB1R b KQkq - 1 1";
    const char* MIDDLE = "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3";
    struct Case {
        const char* name;
        LessonData lesson;
        std::string line;
    };
    const Case CASES[] = {
        {"White's line from the start",
         lesson(chess::STARTING_FEN,
                R"([{"move": "e2e4", "auto": "e7e5"}, {"move": ["g1f3", "b1c3"], "auto": "b8c6"}])"),
         "1.e4 e5 2.Cf3 Cc6"},
        {"Black's line after 1.e4: the first move is written too",
         lesson(AFTER_E4, R"([{"move": "c7c5", "auto": "g1f3"}, {"move": "d7d6"}])"), "1.e4 c5 2.Cf3 d6"},
        {"after a knight's first move", lesson(AFTER_NF3, R"([{"move": "d7d5"}])"), "1.Cf3 d5"},
        {"from a later position", lesson(MIDDLE, R"([{"move": "f1b5", "auto": "a7a6"}])"), "3.Fb5 a6"},
        {"castling and a capture",
         lesson("r3k2r/8/8/8/8/8/1p6/R3K2R w KQkq - 0 20",
                R"([{"move": "e1g1", "auto": "b2a1q"}, {"move": "f1a1"}])"),
         "20.O-O bxa1=D 21.Txa1"},
        {"a reply that is not legal ends the line",
         lesson(chess::STARTING_FEN, R"([{"move": "e2e4", "auto": "e7e4"}])"), "1.e4"},
        {"a step without a move ends the line",
         lesson(chess::STARTING_FEN, R"([{"move": "d2d4"}, {"msg": "libre"}])"), "1.d4"},
        {"no steps", nlohmann::json::parse(R"({"fen": "8/8/8/8/8/8/8/K6k w - - 0 1"})"), ""},
        {"no playable position", lesson("pas une position", R"([{"move": "e2e4"}])"), ""},
    };
    for (const Case& c : CASES) EXPECT_EQ(complete_line(c.lesson), c.line) << c.name;
}

// The shipped Italian lesson, as a player finishes it.
TEST(LessonLine, TheItalianLesson) {
    LessonManager lessons(std::filesystem::path(TAVLINOR_SOURCE_DIR) / "data" / "lessons");
    const LessonData* italian = lessons.load_lesson("italienne.json");
    ASSERT_NE(italian, nullptr);
    const std::string line = complete_line(*italian);
    EXPECT_TRUE(line.starts_with("1.e4 e5 2.Cf3 Cc6 3.Fc4 Fc5")) << line;
    EXPECT_EQ(line.find(' ', line.rfind('.')), std::string::npos)
        << "it ends on the last step's move: " << line;
}
