/*
 * Checks the table's Blackjack rules by direct calls, without a screen: hand totals, when the
 * dealer draws, what follows each card given to the player, when splitting and doubling are
 * allowed, and the money returned. Most tests run a list of named cases, so a failure says which
 * rule broke. Settlement works on summaries of the hands instead of cards, which is why the number
 * of cards and the split and double flags must be given along with the total.
 */
#include "games/cards/blackjack_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace chipstack::blackjack {
namespace {

TEST(BlackjackRules, OneAceCountsElevenWhileTheHandStaysAtOrBelow21) {
    struct Case {
        std::vector<int> cards;  // 0: a card that is not counted (face down or missing)
        int total;
        bool soft;
    };
    // An ace counts 1, and 10 is added once if the hand stays within 21. {1, 1, 9} is 11 and
    // becomes a soft 21; {1, 1, 10} is 12, where 22 would be too much, so it stays a hard 12. A
    // bust keeps its real total, as 22 shows.
    const Case cases[] = {
        {{}, 0, false},        {{1}, 11, true},         {{1, 10}, 21, true},
        {{1, 5}, 16, true},    {{1, 5, 10}, 16, false},                        // the ace falls back to 1
        {{1, 6}, 17, true},    {{1, 1}, 12, true},                             // only one ace counts 11
        {{1, 1, 9}, 21, true}, {{1, 1, 10}, 12, false}, {{10, 0}, 10, false},  // the hole card is not counted
        {{0, 1}, 11, true},    {{10, 6, 6}, 22, false}, {{5, 1, 0, 0}, 16, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(handTotal(c.cards), c.total) << ::testing::PrintToString(c.cards);
        EXPECT_EQ(isSoft(c.cards), c.soft) << ::testing::PrintToString(c.cards);
    }
}

TEST(BlackjackRules, DealerDrawsToSixteenAndStandsOnEverySeventeen) {
    // Ends at 26, the highest total a dealer can reach: a ten drawn on sixteen.
    for (int total = 2; total <= 26; ++total) EXPECT_EQ(dealerDraws(total), total <= 16) << total;
    // Ace and six already count 17, so the dealer stands on a soft 17 as on a hard one.
    const std::vector<int> soft17 = {1, 6};
    EXPECT_FALSE(dealerDraws(handTotal(soft17)));
}

TEST(BlackjackRules, WhatFollowsACardGivenToThePlayer) {
    struct Case {
        const char* what;
        // Flags a case does not set are false: no insurance answer yet, no split aces, no double.
        PlayerView view;
        Next next;
    };
    // The order of the checks matters. A hand of 20 against an ace is first asked about insurance
    // whatever the hole card is; once answered, a ten in the hole leads to the dealer's turn and a
    // nine lets the player decide. With a ten up there is no question, so an ace in the hole ends
    // play at once.
    const Case cases[] = {
        {"ten up, ace in the hole: no play",
         {.handTotal = 20, .dealerUp = 10, .dealerHole = 1},
         Next::DealerTurn},
        {"ten up, ace in the hole, against a natural",
         {.handTotal = 21, .dealerUp = 10, .dealerHole = 1},
         Next::DealerTurn},
        {"ace up, question unanswered",
         {.handTotal = 20, .dealerUp = 1, .dealerHole = 10},
         Next::OfferInsurance},
        {"ace up, no ten in the hole",
         {.handTotal = 12, .dealerUp = 1, .dealerHole = 6},
         Next::OfferInsurance},
        {"ace up against a player's 21: no question",
         {.handTotal = 21, .dealerUp = 1, .dealerHole = 6},
         Next::DealerTurn},
        {"ace up, ten in the hole, answered",
         {.handTotal = 20, .dealerUp = 1, .dealerHole = 10, .insuranceAnswered = true},
         Next::DealerTurn},
        {"ace up, no blackjack, answered",
         {.handTotal = 20, .dealerUp = 1, .dealerHole = 9, .insuranceAnswered = true},
         Next::PlayerDecides},
        {"21 ends the hand", {.handTotal = 21, .dealerUp = 9, .dealerHole = 10}, Next::HandOver},
        {"a bust ends the hand", {.handTotal = 23, .dealerUp = 9, .dealerHole = 10}, Next::HandOver},
        {"split aces get one card",
         {.handTotal = 13, .dealerUp = 9, .dealerHole = 10, .splitAces = true},
         Next::HandOver},
        {"a doubled hand gets one card",
         {.handTotal = 13, .dealerUp = 9, .dealerHole = 10, .doubled = true},
         Next::HandOver},
        {"ten up, no ace in the hole",
         {.handTotal = 20, .dealerUp = 10, .dealerHole = 10},
         Next::PlayerDecides},
    };
    for (const Case& c : cases) EXPECT_EQ(afterPlayerCard(c.view), c.next) << c.what;
}

TEST(BlackjackRules, EqualValuesSplitOnceAndTwoCardsDouble) {
    // The arguments are the two card values, the number of cards in the hand and whether it has
    // been split before. Values are compared, not ranks, so a king pairs with a ten.
    EXPECT_TRUE(canSplit(10, 10, 2, false));  // king and ten
    EXPECT_TRUE(canSplit(1, 1, 2, false));
    EXPECT_FALSE(canSplit(9, 10, 2, false));
    EXPECT_FALSE(canSplit(8, 8, 2, true));  // never a second split
    EXPECT_FALSE(canSplit(8, 8, 3, false));
    EXPECT_TRUE(canDouble(2));
    EXPECT_FALSE(canDouble(3));
    // A hand with a single card, as after a split, has to get its second card before it can
    // double.
    EXPECT_FALSE(canDouble(1));
}

TEST(BlackjackRules, InsuranceCostsHalfTheStakeAndTheInsuredBetIsTheStakeAndAHalf) {
    EXPECT_EQ(insuranceCost(100), 50);
    EXPECT_EQ(insuredBet(100), 150);
    // Half of an odd stake is rounded down: 15 costs 7, and the insured bet is 15 + 7 = 22.
    EXPECT_EQ(insuranceCost(15), 7);
    EXPECT_EQ(insuredBet(15), 22);
    EXPECT_EQ(insuranceCost(0), 0);
}

TEST(BlackjackRules, SettlementOfOneHand) {
    struct Case {
        const char* what;
        std::int64_t stake;
        Hand hand;
        Dealer dealer;
        bool insured;
        int ribbon;
        // The full amount handed back, stake included: at a stake of 100, a plain win is 200, a
        // tie 100 and a loss 0.
        std::int64_t returned;
    };
    const Dealer dealerBlackjack{.total = 21, .cards = 2};
    // Same total and card count as the dealer above; the extra flag marks the ace-up blackjack
    // that the insured cases are settled against.
    const Dealer aceUpBlackjack{.total = 21, .cards = 2, .aceUpTenInHole = true};
    const Dealer threeCard21{.total = 21, .cards = 3};
    const Dealer bust{.total = 24, .cards = 3};
    const Dealer eighteen{.total = 18, .cards = 2};
    const Hand natural{.total = 21, .cards = 2};
    // An insured 100 against that blackjack gets 100 + 50 back and shows a draw. If the dealer has
    // none, the hand is settled as if never insured. A natural returns two and a half stakes, so
    // 15 gives 37.5, cut to 37. For a doubled hand the stake is the amount before doubling: 15
    // becomes 30 and a win returns 60. The last case returns five billion, which needs 64-bit
    // amounts.
    const Case cases[] = {
        {"insured 100 against the dealer's blackjack",
         100,
         {.total = 20, .cards = 2},
         aceUpBlackjack,
         true,
         kRibbonDraw,
         150},
        {"insured 15 against the dealer's blackjack",
         15,
         {.total = 20, .cards = 2},
         aceUpBlackjack,
         true,
         kRibbonDraw,
         22},
        {"insured, but the dealer has none", 100, {.total = 20, .cards = 2}, eighteen, true, kRibbonWin, 200},
        {"not insured against the dealer's blackjack",
         100,
         {.total = 20, .cards = 2},
         aceUpBlackjack,
         false,
         kRibbonLose,
         0},
        {"a natural ties the dealer's blackjack", 100, natural, dealerBlackjack, false, kRibbonDraw, 100},
        {"a natural against an ace up and no blackjack",
         100,
         natural,
         {.total = 17, .cards = 2},
         false,
         kRibbonWin,
         250},
        {"a natural against a three-card 21", 100, natural, threeCard21, false, kRibbonWin, 250},
        {"a natural of 15 pays 37", 15, natural, eighteen, false, kRibbonWin, 37},
        {"a three-card 21 ties a three-card 21",
         100,
         {.total = 21, .cards = 3},
         threeCard21,
         false,
         kRibbonDraw,
         100},
        {"split aces' ace-ten ties a dealer's 21",
         100,
         {.total = 21, .cards = 2, .splitAces = true},
         threeCard21,
         false,
         kRibbonDraw,
         100},
        {"split aces' ace-ten pays 1 to 1",
         100,
         {.total = 21, .cards = 2, .splitAces = true},
         eighteen,
         false,
         kRibbonWin,
         200},
        {"a bust loses even against a dealer bust",
         100,
         {.total = 22, .cards = 3},
         bust,
         false,
         kRibbonLose,
         0},
        {"a doubled 15 against a dealer bust",
         15,
         {.total = 12, .cards = 3, .doubled = true},
         bust,
         false,
         kRibbonWin,
         60},
        {"a doubled tie returns both stakes",
         50,
         {.total = 18, .cards = 3, .doubled = true},
         eighteen,
         false,
         kRibbonDraw,
         100},
        {"a doubled loss", 50, {.total = 17, .cards = 3, .doubled = true}, eighteen, false, kRibbonLose, 0},
        {"the dealer higher", 100, {.total = 17, .cards = 2}, eighteen, false, kRibbonLose, 0},
        {"the hand higher", 100, {.total = 19, .cards = 3}, eighteen, false, kRibbonWin, 200},
        {"a stake of nothing", 0, {.total = 19, .cards = 2}, eighteen, false, kRibbonWin, 0},
        {"past 32 bits", 2000000000, natural, eighteen, false, kRibbonWin, 5000000000},
    };
    for (const Case& c : cases) {
        const Settlement s = settleHand(c.stake, c.hand, c.dealer, c.insured);
        // The ribbon is checked apart from the money, because a stake of nothing returns 0 on a
        // win just as a loss does.
        EXPECT_EQ(s.ribbon, c.ribbon) << c.what;
        EXPECT_EQ(s.returned, c.returned) << c.what;
    }
    EXPECT_TRUE(isNatural(natural));
    // Split aces that catch a ten have two cards and 21 but are no natural, so they pay 1 to 1 and
    // only tie a dealer's 21.
    EXPECT_FALSE(isNatural({.total = 21, .cards = 2, .splitAces = true}));
    EXPECT_TRUE(isBlackjack(dealerBlackjack));
    // Only a two-card 21 is blackjack, which is why a natural beats the dealer's three-card 21
    // instead of tying it.
    EXPECT_FALSE(isBlackjack(threeCard21));
}

}  // namespace
}  // namespace chipstack::blackjack
