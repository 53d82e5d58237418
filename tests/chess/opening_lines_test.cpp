// SAN on real data: every line of the opening collection beside the project reads move by move,
// replays, and writes back exactly the same SAN.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "chess/position.hpp"

namespace {

const std::filesystem::path SOURCE = std::filesystem::path(TAVLINOR_SOURCE_DIR) / ".." / "shared" / "data" / "openings";

TEST(OpeningLines, SanRoundTripsOnEveryLine) {
    if (!std::filesystem::exists(SOURCE)) GTEST_SKIP() << "no opening collection at " << SOURCE;
    int lines = 0, moves = 0;
    for (char letter = 'a'; letter <= 'e'; ++letter) {
        std::ifstream in(SOURCE / (std::string(1, letter) + ".tsv"));
        ASSERT_TRUE(in) << letter;
        std::string row;
        std::getline(in, row);  // header
        while (std::getline(in, row)) {
            auto tab = row.rfind('\t');
            ASSERT_NE(tab, std::string::npos) << row;
            std::istringstream pgn(row.substr(tab + 1));
            chess::Position pos;
            std::string token;
            while (pgn >> token) {
                if (token.back() == '.') continue;  // move number
                auto move = pos.parse_san(token);
                ASSERT_TRUE(move) << row << " at " << token;
                EXPECT_EQ(pos.san(*move), token) << row;
                ASSERT_TRUE(pos.push(*move));
                ++moves;
            }
            ++lines;
        }
    }
    EXPECT_GT(lines, 3000);
    EXPECT_GT(moves, lines);
}

}  // namespace
