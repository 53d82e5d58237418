// The text of an evaluation, as the saved game keeps it and the coach reads it back.
#include "rating/evaluation.hpp"

#include <gtest/gtest.h>

TEST(EvaluationText, PawnsKeepTheirDecimalsWithoutTrailingZerosAndMatesTheirSide) {
    const std::pair<Evaluation, const char*> CASES[] = {
        {Evaluation{}, ""},    {0.0, "0.0"},          {3.0, "3.0"},
        {0.35, "0.35"},        {-1.2, "-1.2"},        {12.345678, "12.345678"},
        {-250.5, "-250.5"},    {Mate{true, 3}, "M3"}, {Mate{false, 2}, "M-2"},
        {Mate{true, 0}, "M0"},  // White has mated already
    };
    for (const auto& [evaluation, text] : CASES) EXPECT_EQ(evaluation_text(evaluation), text) << text;
}
