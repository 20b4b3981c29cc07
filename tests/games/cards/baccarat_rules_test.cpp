/*
 * Checks the rules of a round by direct calls, without a screen or a shoe: hand totals and the
 * winner, the drawing of third cards, and the money returned for a list of chips. Cards go in as
 * point values, and the answers are compared with written-out tables.
 */
#include "games/cards/baccarat_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace chipstack::baccarat {
namespace {

TEST(BaccaratRules, TotalsAreTheLastDigitAndNaturalsAreEightOrNine) {
    EXPECT_EQ(handTotal(std::vector<int>{10, 10, 0}), 0);
    EXPECT_EQ(handTotal(std::vector<int>{7, 6, 0}), 3);
    EXPECT_EQ(handTotal(std::vector<int>{9, 9, 9}), 7);
    EXPECT_TRUE(isNatural(8, 0));
    EXPECT_TRUE(isNatural(2, 9));
    EXPECT_FALSE(isNatural(7, 7));
    // Stops at 7 because a total of 8 or 9 is a natural, which ends the round before a third card
    // is considered.
    for (int p = 0; p <= 7; ++p) EXPECT_EQ(playerDraws(p), p <= 5) << p;
    EXPECT_EQ(winner(5, 5), kTie);
    EXPECT_EQ(winner(3, 7), kBanker);
    EXPECT_EQ(winner(9, 0), kPlayer);
}

TEST(BaccaratRules, BankerDrawsUpToTheLimitOfItsRowAndStandsAboveIt) {
    struct Row {
        int playerThird;  // value of the Player's third card, 0 when the Player stood
        int drawsUpTo;    // highest Banker total that still draws
    };
    // Row {3, 4} reads: after a third card of 3, Banker totals 0 to 4 draw and 5 to 7 stand.
    const Row rows[] = {
        {0, 5}, {1, 3}, {2, 4}, {3, 4}, {4, 5}, {5, 5},
        {6, 6}, {7, 6}, {8, 2}, {9, 3}, {10, 3}};  // 10: a ten or court card keys the table as 0
    for (const Row& row : rows) {
        for (int b = 0; b <= 7; ++b)
            EXPECT_EQ(bankerDraws(b, row.playerThird), b <= row.drawsUpTo)
                << "banker " << b << ", player's third card " << row.playerThird;
    }
}

TEST(BaccaratRules, ReturnIsSummedThenTruncatedOnce) {
    struct Case {
        std::vector<PlacedChip> chips;
        int winningType;
        std::int64_t expected;
    };
    // A winning Banker chip returns 1.95 times its stake, so one 5 gives 9.75, cut to 9. Two give
    // 19.5, cut to 19; cutting each chip first would give 18.
    const Case cases[] = {
        {{{kBanker, 5}}, kBanker, 9},
        {{{kBanker, 5}, {kBanker, 5}}, kBanker, 19},
        {{{kBanker, 100}}, kBanker, 195},
        {{{kPlayer, 25}, {kBanker, 25}}, kPlayer, 50},
        {{{kTie, 10}, {kBanker, 10}, {kBanker, 10}, {kPlayer, 10}, {kPlayer, 10}, {kPlayer, 10}}, kTie, 140},
        {{{kTie, 100}, {kPlayer, 100}}, kBanker, 0},
        // Past 2^24 a float sum would drop the odd chips; the return stays exact.
        {{{kPlayer, 16777216}, {kPlayer, 1}}, kPlayer, 33554434},
        {{{kTie, 1000000}, {kTie, 1000000}, {kTie, 1000000}, {kTie, 1000000}, {kTie, 5}}, kTie, 36000045},
    };
    for (const Case& c : cases) EXPECT_EQ(totalReturn(c.chips, c.winningType), c.expected) << c.expected;
    EXPECT_TRUE(chipLoses(kTie, kBanker));
    // A tie hands Player and Banker stakes back, so neither chip counts as lost.
    EXPECT_FALSE(chipLoses(kPlayer, kTie));
    EXPECT_FALSE(chipLoses(kBanker, kBanker));
}

}  // namespace
}  // namespace chipstack::baccarat
