// The two tactic lessons drawn at random at each load: the back-rank mate and the knight fork.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "chess/position.hpp"
#include "lessons/fork_check.hpp"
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
    {"c7", {"a8", "e8d8", {"b5", "d5", "e6"}}},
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
        EXPECT_EQ(
            description.rfind(
                "Le Cavalier est redoutable. Une fourchette est une attaque double\u202F: une seule", 0),
            0u)
            << description;
        EXPECT_EQ(description.find(target), std::string::npos);
        EXPECT_EQ(description.find(start), std::string::npos);
        nlohmann::json first = {
            {"move", first_move},
            {"auto", row.auto_reply},
            {"msg", "FOURCHETTE\u202F! Le cavalier attaque à la fois le Roi et la Tour " + row.rook +
                        ". Échec\u202F!"},
            {"err",
             "Cherchez une case d’où votre Cavalier donnerait échec au Roi noir tout en attaquant sa Tour."},
            {"note", "gardée"},
        };
        EXPECT_EQ(steps[0], first);
        nlohmann::json second = {
            {"move", target + row.rook},
            {"auto", "e8e7"},
            {"msg", "Parfait\u202F! Le Roi a dû fuir, votre cavalier capture la Tour\u202F!"},
            {"err", "Le Roi noir a bougé. La Tour en " + row.rook +
                        " est maintenant sans défense\u202F: capturez-la\u202F!"},
        };
        EXPECT_EQ(steps[1], second);
        EXPECT_EQ(steps[2], file["steps"][2]);

        LessonCheck wrong = lessons.check_move(chess::Move(*chess::parse_square(start), chess::A1));
        EXPECT_EQ(
            wrong.text,
            "Cherchez une case d’où votre Cavalier donnerait échec au Roi noir tout en attaquant sa Tour.");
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
    for (int seed = 0; seed < DRAWS; ++seed) {
        LessonManager lessons(SHIPPED, LessonManager::RandomEngine(seed));
        const LessonData* lesson = lessons.load_lesson("fourchette.json");
        ASSERT_NE(lesson, nullptr);
        const std::string fen = lesson_text(*lesson, "fen");
        drawn.insert(fen);
        EXPECT_NE(std::find(positions.begin(), positions.end(), fen), positions.end()) << fen;

        auto position = chess::Position::from_fen(fen);
        const chess::Bitboard black_before = position.pieces(chess::BLACK);
        for (const auto& step : (*lesson)["steps"]) {
            for (const char* key : {"move", "auto"}) {
                if (!step.contains(key)) continue;
                auto move = position.parse_uci(step[key].get<std::string>());
                ASSERT_TRUE(move) << step[key];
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
