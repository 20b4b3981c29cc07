#include "games/cards/poker_strategy.h"

#include <gtest/gtest.h>

#include <array>

#include "games/cards/poker_rank.h"

namespace chipstack::poker {
namespace {

TEST(PokerStrategy, ThreeCardRaiseRuleIsTheExactAnalysisOptimum) {
    const ThreeCardAnalysis a = analyseThreeCard();
    const std::array<int, 3> queenSixFour{11, 13 + 5, 26 + 3};
    EXPECT_EQ(a.raiseFromKey, handKey(queenSixFour, Variant::ThreeCard));
    EXPECT_GT(a.optimalReturn, a.alwaysRaiseReturn);
    // The rule the players use is that hand: Q-6-4 raises, Q-6-3 folds.
    EXPECT_TRUE(threeCardRaises(queenSixFour));
    EXPECT_FALSE(threeCardRaises(std::array{11, 13 + 5, 26 + 2}));
}

}  // namespace
}  // namespace chipstack::poker
