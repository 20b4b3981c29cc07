#include "table/coach_panel.h"

#include <gtest/gtest.h>

namespace chipstack {
namespace {

TEST(CoachPanel, RanksBestFirstAndPricesOnlyRealMistakes) {
    const std::vector<CoachChoice> choices{{"STAND", -0.54}, {"HIT", -0.50}, {"DOUBLE", -0.5003}};
    const auto ranked = bestFirst(choices);
    EXPECT_EQ(ranked.front().name, "HIT");
    EXPECT_EQ(ranked.back().name, "STAND");
    EXPECT_NEAR(mistakeCost(choices, "STAND", 50), 0.04 * 50, 1e-9);
    EXPECT_EQ(mistakeCost(choices, "DOUBLE", 50), 0);  // within the tolerance
    EXPECT_EQ(mistakeCost(choices, "HIT", 50), 0);
    EXPECT_EQ(mistakeCost(choices, "SPLIT", 50), 0);
}

}  // namespace
}  // namespace chipstack
