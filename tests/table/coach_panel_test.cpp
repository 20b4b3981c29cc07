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

// The sentences the coach says, word for word: after a mistake, beside a rule of thumb that differs, and
// nothing where the choice was within the tolerance.
TEST(CoachPanel, SaysWhatAMistakeCostAndWhereTheRuleDiffers) {
    const std::vector<CoachChoice> blackjack{{"HIT", -0.50, "hitting"}, {"STAND", -0.54, "standing"}};
    EXPECT_EQ(mistakeText(blackjack, "STAND", 52.5),
              "Standing cost 2.1 chips: hitting returns 0.04 more a chip");
    EXPECT_EQ(mistakeText(blackjack, "HIT", 52.5), "");
    const std::vector<CoachChoice> close{{"HIT", -0.500, "hitting"}, {"STAND", -0.512, "standing"}};
    EXPECT_EQ(ruleLine(close, "Basic strategy", "STAND"), "Basic strategy: stand. This shoe: hit, +0.012");
    EXPECT_EQ(ruleLine(close, "Basic strategy", "HIT"), "");
    const std::vector<CoachChoice> holds{{"J\u2666 Q\u2660", -0.505}, {"draw five", -0.66}};
    EXPECT_EQ(ruleLine(holds, "The hint", "draw five", "Exact"),
              "The hint: draw five. Exact: J\u2666 Q\u2660, +0.155");
    EXPECT_EQ(mistakeText(holds, "draw five", 0.5),
              "Draw five cost 0.08 chips: J\u2666 Q\u2660 returns 0.155 more a chip");
}

}  // namespace
}  // namespace chipstack
