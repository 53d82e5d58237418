// The line a lesson walks through, written out once it is played: from the lesson's position,
// each step's first expected move and its reply, numbered, in French notation.
#include "lessons/lesson_line.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "chess/position.hpp"
#include "lessons/lesson_file.hpp"

namespace {

// One step: the moves it accepts, and its reply when it has one.
LessonStep step(std::vector<std::string> moves, std::optional<std::string> reply = std::nullopt) {
    LessonStep s;
    // Assigning the vector always engages `moves`, even when it is empty, so `step({})` holds an
    // empty list, whereas `free_step()` holds none at all. The table below tests both.
    s.moves = std::move(moves);
    s.reply = std::move(reply);
    return s;
}

// A step that names no move.
LessonStep free_step() {
    LessonStep s;
    s.message = "libre";
    return s;
}

// `steps` stays optional so that a case can tell a lesson without steps (`std::nullopt`) from one
// whose list is empty. `fen` is stored unparsed, which lets a case pass text that is no position.
Lesson lesson(const char* fen, std::optional<std::vector<LessonStep>> steps) {
    Lesson out;
    out.title = "Ligne";
    out.description = "d";
    out.fen = fen;
    out.steps = std::move(steps);
    return out;
}

}  // namespace

TEST(LessonLine, WritesTheStepsAndTheirRepliesWithMoveNumbers) {
    const char* AFTER_E4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1";
    const char* AFTER_NF3 = "rnbqkbnr/pppppppp/8/8/8/5N2/PPPPPPPP/RNBQKB1R b KQkq - 1 1";
    // White is to move and the last field is 3, so the first step is numbered 3: f1b5 with its
    // reply a7a6 gives "3.Fb5 a6".
    const char* MIDDLE = "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3";
    struct Case {
        const char* name;
        Lesson lesson;
        std::string line;
    };
    // Each move is named from the position left by those before it. In the castling case e1g1
    // brings the rook to f1, the b2 pawn takes on a1 and promotes, and f1a1 then recaptures as
    // "21.Txa1".
    const Case CASES[] = {
        {"White's line from the start",
         lesson(chess::STARTING_FEN, {{step({"e2e4"}, "e7e5"), step({"g1f3", "b1c3"}, "b8c6")}}),
         "1.e4 e5 2.Cf3 Cc6"},
        {"Black's line after 1.e4: the first move is written too",
         lesson(AFTER_E4, {{step({"c7c5"}, "g1f3"), step({"d7d6"})}}), "1.e4 c5 2.Cf3 d6"},
        {"after a knight's first move", lesson(AFTER_NF3, {{step({"d7d5"})}}), "1.Cf3 d5"},
        {"from a later position", lesson(MIDDLE, {{step({"f1b5"}, "a7a6")}}), "3.Fb5 a6"},
        {"castling and a capture",
         lesson("r3k2r/8/8/8/8/8/1p6/R3K2R w KQkq - 0 20", {{step({"e1g1"}, "b2a1q"), step({"f1a1"})}}),
         "20.O-O bxa1=D 21.Txa1"},
        {"a reply that is not legal ends the line", lesson(chess::STARTING_FEN, {{step({"e2e4"}, "e7e4")}}),
         "1.e4"},
        {"a step without a move ends the line", lesson(chess::STARTING_FEN, {{step({"d2d4"}), free_step()}}),
         "1.d4"},
        {"a step whose list of moves is empty ends the line",
         lesson(chess::STARTING_FEN, {{step({"d2d4"}), step({})}}), "1.d4"},
        {"no steps", lesson("8/8/8/8/8/8/8/K6k w - - 0 1", std::nullopt), ""},
        {"an empty list of steps", lesson("8/8/8/8/8/8/8/K6k w - - 0 1", std::vector<LessonStep>{}), ""},
        {"no playable position", lesson("pas une position", {{step({"e2e4"})}}), ""},
    };
    for (const Case& c : CASES) EXPECT_EQ(complete_line(c.lesson), c.line) << c.name;
}

// The shipped Italian lesson, as a player finishes it.
TEST(LessonLine, TheItalianLesson) {
    const std::optional<Lesson> italian =
        load_lesson(std::filesystem::path(TAVLINOR_SOURCE_DIR) / "data" / "lessons", "italienne.json");
    // Stops the test here when the file did not load, since the next line dereferences the
    // optional.
    ASSERT_TRUE(italian);
    const std::string line = complete_line(*italian);
    EXPECT_TRUE(line.starts_with("1.e4 e5 2.Cf3 Cc6 3.Fc4 Fc5")) << line;
    // The last dot belongs to the last move number. A space after it would mean a Black move
    // follows, as in "1.e4 e5"; "1.e4" has none.
    EXPECT_EQ(line.find(' ', line.rfind('.')), std::string::npos)
        << "it ends on the last step's move: " << line;
}
