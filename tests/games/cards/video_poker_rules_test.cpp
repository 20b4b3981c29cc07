/*
 * Checks the stake steps, the win amounts and the mapping from a hand to its pay table type. A win
 * is the type's pay per unit times the number of 50-chip units in the stake, and the expected
 * values follow from those two numbers.
 */
#include "games/cards/video_poker_rules.h"

#include <gtest/gtest.h>

#include "games/cards/video_poker_cards.h"

namespace chipstack::videopoker {
namespace {

TEST(VideoPokerRules, BetOneStepsUpAndWrapsFromTheTop) {
    const std::pair<int, int> steps[] = {{50, 100}, {100, 150}, {2450, 2500}, {2500, 50}};
    for (auto [from, to] : steps) EXPECT_EQ(betOne(from), to) << from;
    int bet = kMinBet;
    // From 50, 49 steps of 50 reach 2500 and the fiftieth wraps.
    for (int i = 0; i < 50; ++i) bet = betOne(bet);
    EXPECT_EQ(bet, kMinBet) << "fifty steps go round once";
    EXPECT_EQ(betOne(kMaxBet), kMinBet) << "Bet Max then Bet One";
}

TEST(VideoPokerRules, WinsArePayTimesUnits) {
    EXPECT_EQ(unitCount(50), 1);
    EXPECT_EQ(unitCount(2500), 50);
    EXPECT_EQ(handWin(9, 50), 10) << "jacks or better at the lowest stake";
    EXPECT_EQ(handWin(1, 2500), 2500 * 50) << "a royal at the top stake";
    EXPECT_EQ(handWin(2, 150), 1500);
    EXPECT_EQ(handWin(0, 2500), 0);
    EXPECT_EQ(handWin(10, 2500), 0) << "a type outside the table pays nothing";
    const auto column = payColumn(100);
    EXPECT_EQ(column.front(), 5000);
    EXPECT_EQ(column.back(), 20);
    // Type 0 is a losing hand and has no row, hence k + 1; a stake of 100 is two units.
    for (std::size_t k = 0; k < column.size(); ++k) EXPECT_EQ(column[k], winList[k + 1] * 2);
}

TEST(VideoPokerRules, HandsAreTypedByTheSharedJacksOrBetterRanking) {
    struct Case {
        const char* hand;
        int type, win;
    };
    // Only the mapping onto the pay table; the ranking's own tests cover the classification.
    const Case cases[] = {
        {"Ts Js Qs Ks As", 1, 2500}, {"Ah 2h 3h 4h 5h", 2, 500}, {"Ts Th 3c Kd 7s", 0, 0},
        {"As Ah 3c Kd 7s", 9, 10},   {"Qs Kh Ad 2c 3s", 0, 0},
    };
    // A stake of 50 is one unit, so each win equals the type's pay. A pair of tens is too low to
    // pay.
    for (const Case& c : cases) {
        const Hand hand = support::handFromText(c.hand);
        EXPECT_EQ(handType(hand), c.type) << c.hand;
        EXPECT_EQ(handWin(handType(hand), 50), c.win) << c.hand;
    }
}

}  // namespace
}  // namespace chipstack::videopoker
