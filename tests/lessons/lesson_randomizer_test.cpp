// The two tactic lessons drawn at random at each load: the back-rank mate and the knight fork.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "chess/position.hpp"
#include "lessons/lesson_manager.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path FIXTURES = fs::path(TAVLINOR_SOURCE_DIR) / "tests" / "fixtures" / "lessons" / "randomized";
const fs::path SHIPPED = fs::path(TAVLINOR_SOURCE_DIR) / "data" / "lessons";
constexpr int DRAWS = 300;

nlohmann::json read_fixture(const std::string& name) {
    std::ifstream in(FIXTURES / name);
    return nlohmann::json::parse(in);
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
    {"c7", {"a8", "e8d8", {"b5", "d5", "a6", "e6"}}},
    {"f7", {"h8", "d8e8", {"e5", "g5"}}},
    {"e7", {"g8", "c8d8", {"d5", "f5"}}},
};

}  // namespace

// Every draw puts a white rook on files a to e, ranks 1 to 7, into the base position, and the
// first step expects the rook's climb to the eighth rank; the step's other keys stay as written.
TEST(RandomizedLessons, BackRankDrawsEverySquare) {
    const auto file = read_fixture("couloir_renamed.json");
    std::set<chess::Square> seen;
    for (int seed = 0; seed < DRAWS; ++seed) {
        LessonManager lessons(FIXTURES, LessonManager::RandomEngine(seed));
        const LessonData* lesson = lessons.load_lesson("couloir_renamed.json");
        ASSERT_NE(lesson, nullptr);

        auto position = chess::Position::from_fen(lesson_text(*lesson, "fen"));
        chess::Square rook = only_square(position, chess::WHITE, chess::ROOK);
        ASSERT_NE(rook, chess::NO_SQUARE);
        EXPECT_LE(chess::file_of(rook), 4);
        EXPECT_LE(chess::rank_of(rook), 6);
        seen.insert(rook);
        position.remove_piece_at(rook);
        EXPECT_EQ(position.fen(), "6k1/5ppp/8/8/8/8/8/7K w - - 0 1");

        auto expected_step = file["steps"][0];
        expected_step["move"] =
            chess::square_name(rook) + chess::square_name(chess::make_square(chess::file_of(rook), 7));
        EXPECT_EQ((*lesson)["steps"][0], expected_step);
        EXPECT_EQ((*lesson)["steps"][1], file["steps"][1]);
        for (const char* key : {"title", "description", "category"}) EXPECT_EQ((*lesson)[key], file[key]);
    }
    EXPECT_EQ(seen.size(), 35u);
}

TEST(RandomizedLessons, BackRankAcceptsOnlyTheDrawnMove) {
    for (int seed = 0; seed < DRAWS; ++seed) {
        LessonManager lessons(FIXTURES, LessonManager::RandomEngine(seed));
        ASSERT_NE(lessons.load_lesson("couloir_renamed.json"), nullptr);
        if ((*lessons.current_lesson)["steps"][0]["move"] != "a1a8") continue;

        auto position = chess::Position::from_fen(lesson_text(*lessons.current_lesson, "fen"));
        LessonCheck wrong = lessons.check_move(*position.parse_uci("a1a7"));
        EXPECT_FALSE(wrong.accepted);
        EXPECT_EQ(wrong.text, "Regardez la dernière rangée.");
        EXPECT_TRUE(lessons.check_move(*position.parse_uci("a1a8")).accepted);
        return;
    }
    FAIL() << "no draw put the rook on a1";
}

// Each row gives its own start squares (all of them, none other), texts and moves; in the c7
// row, where no square is safe, the knight starts on a square a black pawn attacks.
TEST(RandomizedLessons, ForkDrawsFollowTheirRow) {
    const auto file = read_fixture("fork_three_steps.json");
    std::map<std::string, std::set<std::string>> seen;
    for (int seed = 0; seed < DRAWS; ++seed) {
        LessonManager lessons(FIXTURES, LessonManager::RandomEngine(seed));
        const LessonData* lesson = lessons.load_lesson("fork_three_steps.json");
        ASSERT_NE(lesson, nullptr);
        const auto& steps = (*lesson)["steps"];
        const std::string first_move = steps[0]["move"];
        const std::string start = first_move.substr(0, 2), target = first_move.substr(2, 2);
        ASSERT_TRUE(FORK_ROWS.count(target)) << first_move;
        const ForkRow& row = FORK_ROWS.at(target);
        SCOPED_TRACE(first_move);
        seen[target].insert(start);

        EXPECT_TRUE(row.starts.count(start));
        auto position = chess::Position::from_fen(lesson_text(*lesson, "fen"));
        EXPECT_EQ(chess::square_name(only_square(position, chess::WHITE, chess::KNIGHT)), start);
        if (target == "c7") {
            EXPECT_TRUE(position.attackers(chess::BLACK, *chess::parse_square(start)) &
                        position.pieces(chess::BLACK, chess::PAWN));
        }

        // Nothing the player reads before a wrong move names the squares of the fork.
        const std::string description = lesson_text(*lesson, "description");
        EXPECT_EQ(description.rfind("Le Cavalier est redoutable. Une fourchette est une attaque double", 0), 0u)
            << description;
        EXPECT_EQ(description.find(target), std::string::npos);
        EXPECT_EQ(description.find(start), std::string::npos);
        nlohmann::json first = {
            {"move", first_move},
            {"auto", row.auto_reply},
            {"msg", "FOURCHETTE ! Le cavalier attaque à la fois le Roi et la Tour " + row.rook + ". Échec !"},
            {"err", "Cherchez une case d'où votre cavalier donnerait échec au Roi noir tout en attaquant sa Tour."},
            {"note", "gardée"},
        };
        EXPECT_EQ(steps[0], first);
        nlohmann::json second = {
            {"move", target + row.rook},
            {"auto", "e8e7"},
            {"msg", "Parfait ! Le Roi a dû fuir, votre cavalier capture la Tour !"},
            {"err", "Le Roi noir a bougé. La Tour en " + row.rook + " est maintenant sans défense : capturez-la !"},
        };
        EXPECT_EQ(steps[1], second);
        EXPECT_EQ(steps[2], file["steps"][2]);

        LessonCheck wrong = lessons.check_move(chess::Move(*chess::parse_square(start), chess::A1));
        EXPECT_EQ(wrong.text,
                  "Cherchez une case d'où votre cavalier donnerait échec au Roi noir tout en attaquant sa Tour.");
        ASSERT_TRUE(wrong.expected);
        EXPECT_EQ(wrong.expected->uci(), first_move);
    }
    for (const auto& [target, row] : FORK_ROWS) EXPECT_EQ(seen[target], row.starts) << target;
}

// The choice goes by the title inside the file; a lesson with too few steps keeps them as written.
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
        const auto file = read_fixture(c.file);
        // Some draw gives another position than the one written in the file.
        bool fen_changed = false;
        for (int seed = 0; seed < 10; ++seed) {
            LessonManager lessons(FIXTURES, LessonManager::RandomEngine(seed));
            const LessonData* lesson = lessons.load_lesson(c.file);
            ASSERT_NE(lesson, nullptr);
            fen_changed = fen_changed || (*lesson)["fen"] != file["fen"];
            EXPECT_EQ((*lesson)["description"] != file["description"], c.new_description);
            EXPECT_EQ(lesson->contains("steps") ? (*lesson)["steps"] : nullptr,
                      file.contains("steps") ? file["steps"] : nullptr);
        }
        EXPECT_EQ(fen_changed, c.new_fen);
    }
}

TEST(RandomizedLessons, RestartKeepsTheDrawAndEveryLoadDrawsAgain) {
    LessonManager lessons(SHIPPED);
    std::set<std::string> positions;
    for (int i = 0; i < 20; ++i) {
        ASSERT_NE(lessons.load_lesson("mat_couloir.json"), nullptr);
        const std::string fen = lesson_text(*lessons.current_lesson, "fen");
        positions.insert(fen);
        lessons.check_move(chess::Move(chess::A1, chess::A2));
        EXPECT_EQ(lesson_text(*lessons.restart_lesson(), "fen"), fen);
    }
    // Twenty loads on one square would happen once in 35^19.
    EXPECT_GT(positions.size(), 1u);
}

// Without an injected source the draws are seeded anew: two managers do not repeat each other.
TEST(RandomizedLessons, UnseededManagersDrawDifferently) {
    LessonManager first(SHIPPED), second(SHIPPED);
    std::vector<std::string> a, b;
    for (int i = 0; i < 10; ++i) {
        a.push_back(lesson_text(*first.load_lesson("mat_couloir.json"), "fen"));
        b.push_back(lesson_text(*second.load_lesson("mat_couloir.json"), "fen"));
    }
    EXPECT_NE(a, b);
}
