// The two tactic lessons drawn at random at each start: the back-rank mate and the knight fork.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "chess/position.hpp"
#include "lessons/fork_check.hpp"
#include "lessons/lesson_file.hpp"
#include "lessons/lesson_randomizers.hpp"
#include "lessons/lesson_runner.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path FIXTURES = fs::path(TAVLINOR_SOURCE_DIR) / "tests" / "fixtures" / "lessons" / "randomized";
const fs::path SHIPPED = fs::path(TAVLINOR_SOURCE_DIR) / "data" / "lessons";
constexpr int DRAWS = 300;

// The lesson `name` of `dir` as its file writes it.
Lesson read_lesson(const std::string& name, const fs::path& dir = FIXTURES) {
    std::optional<Lesson> lesson = load_lesson(dir, name);
    EXPECT_TRUE(lesson) << name;
    return lesson.value_or(Lesson{});
}

// The lesson a fresh source seeded with `seed` draws first for `file`.
Lesson drawn_with(const Lesson& file, unsigned seed) {
    LessonRandomEngine random(seed);
    return drawn_lesson(file, random);
}

LessonStep step(std::vector<std::string> moves, std::optional<std::string> reply,
                std::optional<std::string> message, std::optional<std::string> error) {
    LessonStep s;
    s.moves = std::move(moves);
    s.reply = std::move(reply);
    s.message = std::move(message);
    s.error = std::move(error);
    return s;
}

// The one square that holds a piece of this kind and colour.
chess::Square only_square(const chess::Position& position, chess::Color color, chess::PieceType type) {
    chess::Bitboard bb = position.pieces(color, type);
    EXPECT_EQ(chess::popcount(bb), 1) << position.fen();
    return bb ? chess::lsb(bb) : chess::NO_SQUARE;
}

struct ForkRow {
    std::string rook;
    std::string auto_reply;
    std::set<std::string> starts;
};

const std::map<std::string, ForkRow> FORK_ROWS = {
    {"c7", {"a8", "e8d8", {"b5", "d5", "e6"}}},
    {"f7", {"h8", "d8e8", {"e5", "g5"}}},
    {"e7", {"g8", "c8d8", {"d5", "f5"}}},
};

}  // namespace

// Every draw puts a white rook on files a to e, ranks 1 to 7, into the base position, and the
// first step expects the rook's climb to the eighth rank; the step's other keys stay as written.
TEST(RandomizedLessons, BackRankDrawsEverySquare) {
    const Lesson file = read_lesson("couloir_renamed.json");
    ASSERT_EQ(file.randomizer, Randomizer::BACK_RANK_MATE);
    ASSERT_TRUE(file.steps && file.steps->size() == 2);
    std::set<chess::Square> seen;
    for (int seed = 0; seed < DRAWS; ++seed) {
        const Lesson lesson = drawn_with(file, seed);

        auto position = chess::Position::from_fen(lesson.fen);
        chess::Square rook = only_square(position, chess::WHITE, chess::ROOK);
        ASSERT_NE(rook, chess::NO_SQUARE);
        EXPECT_LE(chess::file_of(rook), 4);
        EXPECT_LE(chess::rank_of(rook), 6);
        seen.insert(rook);
        position.remove_piece_at(rook);
        EXPECT_EQ(position.fen(), "6k1/5ppp/8/8/8/8/8/7K w - - 0 1");

        LessonStep expected_step = (*file.steps)[0];
        expected_step.moves = std::vector<std::string>{
            chess::square_name(rook) + chess::square_name(chess::make_square(chess::file_of(rook), 7))};
        ASSERT_TRUE(lesson.steps);
        EXPECT_EQ((*lesson.steps)[0], expected_step);
        EXPECT_EQ((*lesson.steps)[1], (*file.steps)[1]);
        Lesson rest = lesson;
        rest.fen = file.fen;
        rest.steps = file.steps;
        EXPECT_EQ(rest, file) << "the draw writes the position and the first move only";
    }
    EXPECT_EQ(seen.size(), 35u);
}

TEST(RandomizedLessons, BackRankAcceptsOnlyTheDrawnMove) {
    const Lesson file = read_lesson("couloir_renamed.json");
    for (int seed = 0; seed < DRAWS; ++seed) {
        LessonRunner runner(drawn_with(file, seed));
        if ((*runner.lesson().steps)[0].moves != std::vector<std::string>{"a1a8"}) continue;

        auto position = chess::Position::from_fen(runner.lesson().fen);
        LessonCheck wrong = runner.check_move(*position.parse_uci("a1a7"));
        EXPECT_FALSE(wrong.accepted);
        EXPECT_EQ(wrong.text, "Regardez la dernière rangée.");
        EXPECT_TRUE(runner.check_move(*position.parse_uci("a1a8")).accepted);
        return;
    }
    FAIL() << "no draw put the rook on a1";
}

// Each row gives its own start squares (all of them, none other), texts and moves; in the c7
// row, where no square is safe, the knight starts on a square a black pawn attacks.
TEST(RandomizedLessons, ForkDrawsFollowTheirRow) {
    const Lesson file = read_lesson("fork_three_steps.json");
    ASSERT_TRUE(file.steps && file.steps->size() == 3);
    std::map<std::string, std::set<std::string>> seen;
    for (int seed = 0; seed < DRAWS; ++seed) {
        LessonRunner runner(drawn_with(file, seed));
        const Lesson& lesson = runner.lesson();
        ASSERT_TRUE(lesson.steps && lesson.steps->size() == 3);
        const std::vector<LessonStep>& steps = *lesson.steps;
        ASSERT_TRUE(steps[0].moves && steps[0].moves->size() == 1);
        const std::string first_move = steps[0].moves->front();
        const std::string start = first_move.substr(0, 2), target = first_move.substr(2, 2);
        ASSERT_TRUE(FORK_ROWS.count(target)) << first_move;
        const ForkRow& row = FORK_ROWS.at(target);
        SCOPED_TRACE(first_move);
        seen[target].insert(start);

        EXPECT_TRUE(row.starts.count(start));
        auto position = chess::Position::from_fen(lesson.fen);
        EXPECT_EQ(chess::square_name(only_square(position, chess::WHITE, chess::KNIGHT)), start);
        if (target == "c7") {
            EXPECT_TRUE(position.attackers(chess::BLACK, *chess::parse_square(start)) &
                        position.pieces(chess::BLACK, chess::PAWN));
        }

        // Nothing the player reads before a wrong move names the squares of the fork.
        const std::string& description = lesson.description;
        EXPECT_EQ(
            description.rfind(
                "Le Cavalier est redoutable. Une fourchette est une attaque double\u202F: une seule", 0),
            0u)
            << description;
        EXPECT_EQ(description.find(target), std::string::npos);
        EXPECT_EQ(description.find(start), std::string::npos);
        const LessonStep first = step(
            {first_move}, row.auto_reply,
            "FOURCHETTE\u202F! Le cavalier attaque à la fois le Roi et la Tour " + row.rook +
                ". Échec\u202F!",
            "Cherchez une case d’où votre Cavalier donnerait échec au Roi noir tout en attaquant sa Tour.");
        EXPECT_EQ(steps[0], first);
        // The reply the file gives the second step stays.
        const LessonStep second =
            step({target + row.rook}, "e8e7",
                 "Parfait\u202F! Le Roi a dû fuir, votre cavalier capture la Tour\u202F!",
                 "Le Roi noir a bougé. La Tour en " + row.rook +
                     " est maintenant sans défense\u202F: capturez-la\u202F!");
        EXPECT_EQ(steps[1], second);
        EXPECT_EQ(steps[2], (*file.steps)[2]);
        EXPECT_EQ(lesson.title, file.title);

        LessonCheck wrong = runner.check_move(chess::Move(*chess::parse_square(start), chess::A1));
        EXPECT_EQ(
            wrong.text,
            "Cherchez une case d’où votre Cavalier donnerait échec au Roi noir tout en attaquant sa Tour.");
        ASSERT_TRUE(wrong.expected);
        EXPECT_EQ(wrong.expected->uci(), first_move);
    }
    for (const auto& [target, row] : FORK_ROWS) EXPECT_EQ(seen[target], row.starts) << target;
}

// The choice goes by the file's "randomizer", not by its name; a lesson with too few steps keeps
// them as written.
TEST(RandomizedLessons, WhatEachFileGetsRedrawn) {
    struct Case {
        const char* file;
        bool new_fen;
        bool new_description;
    };
    const Case CASES[] = {
        {"mat_couloir.json", false, false},  // the back-rank file name with another title
        {"couloir_no_steps.json", true, false},
        {"fork_one_step.json", true, true},
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.file);
        const Lesson file = read_lesson(c.file);
        // Some draw gives another position than the one written in the file.
        bool fen_changed = false;
        for (int seed = 0; seed < 10; ++seed) {
            const Lesson lesson = drawn_with(file, seed);
            fen_changed = fen_changed || lesson.fen != file.fen;
            EXPECT_EQ(lesson.description != file.description, c.new_description);
            EXPECT_EQ(lesson.steps, file.steps);
        }
        EXPECT_EQ(fen_changed, c.new_fen);
    }
}

// One source draws anew at each start: twenty starts on one square would happen once in 35^19.
// The same seed draws the same lessons in the same order, which the program's TAVLINOR_SEED and the
// tests rely on.
TEST(RandomizedLessons, EachStartDrawsAgainAndASeedRepeatsItsDraws) {
    const Lesson file = read_lesson("mat_couloir.json", SHIPPED);
    LessonRandomEngine random(11), same(11);
    std::vector<std::string> positions, again;
    for (int i = 0; i < 20; ++i) {
        positions.push_back(drawn_lesson(file, random).fen);
        again.push_back(drawn_lesson(file, same).fen);
    }
    EXPECT_GT(std::set<std::string>(positions.begin(), positions.end()).size(), 1u);
    EXPECT_EQ(positions, again);
}

// Without a seed the draws are seeded anew: two sources do not repeat each other.
TEST(RandomizedLessons, UnseededSourcesDrawDifferently) {
    const Lesson file = read_lesson("mat_couloir.json", SHIPPED);
    LessonRandomEngine first = lesson_random_engine(), second = lesson_random_engine();
    std::vector<std::string> a, b;
    for (int i = 0; i < 10; ++i) {
        a.push_back(drawn_lesson(file, first).fen);
        b.push_back(drawn_lesson(file, second).fen);
    }
    EXPECT_NE(a, b);
}

// The knight that has taken its prize must get away with it: shut in a corner with the black king
// walking over, it is lost; with a way out, it is not.
TEST(ForkCheck, AKnightShutInACornerIsLost) {
    struct Case {
        const char* fen;  // Black to move, right after the capture
        const char* knight;
        bool gets_away;
    };
    const Case CASES[] = {
        // The rows the lesson once drew: a8 with a pawn on a7 covering b6, h8 behind h7 and the
        // king stepping to f8, g8 with the pawn g7 covering f6 and h6.
        {"N2k4/pp3ppp/2p5/8/8/8/PPP2PPP/7K b - - 0 2", "a8", false},
        {"4k1nN/ppp3pp/8/8/8/8/PPP2PPP/K7 b - - 0 2", "h8", false},
        {"3k2N1/ppp2ppp/8/8/8/8/PPP2PPP/7K b - - 0 2", "g8", false},
        // The rows it draws now: b6, g6 and f6 or h6 are free.
        {"N2k4/1p3ppp/p1p5/8/8/8/PPP2PPP/7K b - - 0 2", "a8", true},
        {"4k2N/ppp3p1/8/8/8/8/PPP2PPP/K7 b - - 0 2", "h8", true},
        {"3k2N1/ppp2p1p/8/8/8/8/PPP2PPP/7K b - - 0 2", "g8", true},
        // Taken at once, and no knight at all on the square.
        {"3k4/4N3/8/8/8/8/PPP2PPP/7K b - - 0 2", "e7", false},
        {"3k4/8/8/8/8/8/PPP2PPP/7K b - - 0 2", "e7", false},
    };
    for (const Case& c : CASES) {
        EXPECT_EQ(knight_gets_away(chess::Position::from_fen(c.fen), *chess::parse_square(c.knight)),
                  c.gets_away)
            << c.fen;
    }
}

// Every position the lesson can draw is one of the positions it checked, and its line (fork, the
// king's step aside, the rook taken) leaves the knight able to get away.
TEST(RandomizedLessons, EveryForkDrawWinsTheRookForGood) {
    const std::vector<std::string> positions = knight_fork_positions();
    EXPECT_EQ(positions.size(), 7u);  // c7: b5, d5, e6; f7: e5, g5; e7: d5, f5
    std::set<std::string> drawn;
    const Lesson file = read_lesson("fourchette.json", SHIPPED);
    ASSERT_TRUE(file.steps);
    for (int seed = 0; seed < DRAWS; ++seed) {
        const Lesson lesson = drawn_with(file, seed);
        const std::string& fen = lesson.fen;
        drawn.insert(fen);
        EXPECT_NE(std::find(positions.begin(), positions.end(), fen), positions.end()) << fen;

        auto position = chess::Position::from_fen(fen);
        const chess::Bitboard black_before = position.pieces(chess::BLACK);
        for (const LessonStep& step : *lesson.steps) {
            ASSERT_TRUE(step.moves && !step.moves->empty());
            std::vector<std::string> texts = {step.moves->front()};
            if (step.reply) texts.push_back(*step.reply);
            for (const std::string& text : texts) {
                auto move = position.parse_uci(text);
                ASSERT_TRUE(move) << text;
                position.push(*move);
            }
        }
        const chess::Square knight = only_square(position, chess::WHITE, chess::KNIGHT);
        EXPECT_EQ(position.pieces(chess::BLACK, chess::ROOK), 0u) << position.fen();
        EXPECT_LT(chess::popcount(position.pieces(chess::BLACK)), chess::popcount(black_before));
        EXPECT_TRUE(knight_gets_away(position, knight)) << position.fen();
    }
    EXPECT_EQ(drawn, std::set<std::string>(positions.begin(), positions.end()));
}
