// The knight-fork lesson teaches forks that win material for good: after the fork, the king's step
// aside and the rook taken, the real Stockfish still sees White a rook up, the knight kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "chess/position.hpp"
#include "engine/uci_engine.hpp"
#include "lessons/lesson_file.hpp"
#include "lessons/lesson_randomizers.hpp"

namespace {

constexpr const char* STOCKFISH = "/usr/games/stockfish";

}  // namespace

TEST(ForkMaterial, TheLineAfterEveryForkKeepsTheRook) {
    const std::vector<std::string> positions = knight_fork_positions();
    ASSERT_FALSE(positions.empty());
    const std::optional<Lesson> file =
        load_lesson(std::filesystem::path(TAVLINOR_SOURCE_DIR) / "data" / "lessons", "fourchette.json");
    ASSERT_TRUE(file);
    uci::UciEngine engine(STOCKFISH);
    for (const std::string& fen : positions) {
        SCOPED_TRACE(fen);
        // The lesson's own line for this position, as the randomiser writes it.
        Lesson lesson;
        for (unsigned seed = 0; seed < 300 && lesson.fen != fen; ++seed) {
            LessonRandomEngine random(seed);
            lesson = drawn_lesson(*file, random);
        }
        ASSERT_EQ(lesson.fen, fen);
        ASSERT_TRUE(lesson.steps);
        auto position = chess::Position::from_fen(fen);
        std::vector<chess::Move> line;
        for (const LessonStep& step : *lesson.steps) {
            ASSERT_TRUE(step.moves && !step.moves->empty());
            std::vector<std::string> texts = {step.moves->front()};
            if (step.reply) texts.push_back(*step.reply);
            for (const std::string& text : texts) {
                auto move = position.parse_uci(text);
                ASSERT_TRUE(move);
                position.push(*move);
                line.push_back(*move);
            }
        }
        ASSERT_EQ(position.turn(), chess::BLACK);
        uci::SearchResult result = engine.search(uci::position_command(fen, line), 1500);
        ASSERT_TRUE(result.score.has_value());
        // Black to move: a trapped knight would leave White about a pawn or two up, never four.
        EXPECT_EQ(result.score->kind, uci::Score::CENTIPAWNS);
        EXPECT_LT(result.score->value, -350) << "Black's score after " << position.fen();
    }
    engine.quit();
}
