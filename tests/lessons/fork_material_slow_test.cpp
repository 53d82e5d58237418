// The knight-fork lesson teaches forks that win material for good: after the fork, the king's step
// aside and the rook taken, the real Stockfish still sees White a rook up, the knight kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "chess/position.hpp"
#include "engine/uci_engine.hpp"
#include "lessons/lesson_manager.hpp"

namespace {

constexpr const char* STOCKFISH = "/usr/games/stockfish";

}  // namespace

TEST(ForkMaterial, TheLineAfterEveryForkKeepsTheRook) {
    const std::vector<std::string> positions = knight_fork_positions();
    ASSERT_FALSE(positions.empty());
    uci::UciEngine engine(STOCKFISH);
    for (const std::string& fen : positions) {
        SCOPED_TRACE(fen);
        // The lesson's own line for this position, as the randomiser writes it.
        const auto folder = std::filesystem::path(TAVLINOR_SOURCE_DIR) / "data" / "lessons";
        LessonData lesson;
        for (unsigned seed = 0; seed < 300 && lesson_text(lesson, "fen") != fen; ++seed) {
            LessonManager lessons(folder, LessonManager::RandomEngine(seed));
            if (const LessonData* drawn = lessons.load_lesson("fourchette.json")) lesson = *drawn;
        }
        ASSERT_EQ(lesson_text(lesson, "fen"), fen);
        auto position = chess::Position::from_fen(fen);
        std::vector<chess::Move> line;
        for (const auto& step : lesson["steps"]) {
            for (const char* key : {"move", "auto"}) {
                if (!step.contains(key)) continue;
                auto move = position.parse_uci(step[key].get<std::string>());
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
