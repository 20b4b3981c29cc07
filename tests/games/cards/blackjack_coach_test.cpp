/*
 * Checks the coach's exact figures against slow, plain enumerations that walk through every order
 * of cards and settle with the table's own rules. Shoes are counts per card value, and each
 * recursive walk takes a card out, goes deeper and puts it back, so the counts are whole again on
 * return. The dealer's odds are checked first, then standing and doubling, then the best play
 * against basic strategy, and last insurance and the cost of a mistake.
 */
#include "games/cards/blackjack_coach.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "games/cards/blackjack_rules.h"
#include "games/cards/blackjack_strategy.h"
#include "table/coach_panel.h"

namespace chipstack::blackjack {
namespace {

// Card values 1 to 10 serve directly as indexes, with the ace at 1 and every ten or court card at
// 10.
constexpr std::size_t at(int v) {
    return static_cast<std::size_t>(v);
}

int countOf(const ShoeCounts& s) {
    int n = 0;
    for (int v = 1; v <= 10; ++v) n += s[at(v)];
    return n;
}

// The dealer's hand drawn card by card as the table draws it, totalled by the table's own handTotal.
void drawLikeTheTable(ShoeCounts& shoe, std::vector<int>& hand, double chance, DealerOdds& odds) {
    // Counted once before the loop: each pass restores the card it took, so the divisor holds for
    // all ten values.
    const int left = countOf(shoe);
    for (int v = 1; v <= 10; ++v) {
        if (shoe[at(v)] == 0) continue;
        // Chance of reaching this point times the share of this value among the cards left. With
        // an ace up in a fresh shoe, a ten has 64 / 207.
        const double p = chance * shoe[at(v)] / left;
        --shoe[at(v)];
        hand.push_back(v);
        const int total = handTotal(hand);
        // A two-card 21 is an outcome of its own and must be tested first, or it would be added to
        // the ordinary 21s. Standing totals 17 to 21 fill slots 0 to 4.
        if (hand.size() == 2 && total == 21)
            odds[kBlackjack] += p;
        else if (total > 21)
            odds[kBust] += p;
        else if (!dealerDraws(total))
            odds[static_cast<std::size_t>(total - 17)] += p;
        else
            drawLikeTheTable(shoe, hand, p, odds);
        hand.pop_back();
        ++shoe[at(v)];
    }
}

// Works on its own copy, so the caller's counts stay as they were. Each listed value must still be
// in the shoe, because nothing here stops a count from going below zero.
ShoeCounts without(ShoeCounts shoe, std::initializer_list<int> values) {
    for (int v : values) --shoe[at(v)];
    return shoe;
}

TEST(BlackjackCoach, DealerOddsOfAFreshShoeMatchADrawByDrawEnumeration) {
    for (int up = 1; up <= 10; ++up) {
        ShoeCounts shoe = without(fullShoe(4), {up});
        DealerOdds expected{};
        std::vector<int> hand{up};
        drawLikeTheTable(shoe, hand, 1.0, expected);
        const DealerOdds got = dealerOdds(shoe, up);
        double sum = 0;
        for (std::size_t o = 0; o < kOutcomes; ++o) {
            EXPECT_NEAR(got[o], expected[o], 1e-9) << "up " << up << " outcome " << o;
            sum += got[o];
        }
        // Every path ends in exactly one outcome, so the chances must add up to one.
        EXPECT_NEAR(sum, 1.0, 1e-12);
    }
    // A shoe far from fresh, where a value has run out.
    ShoeCounts odd = fullShoe(4);
    odd[at(kTen)] = 5;
    odd[at(5)] = 0;
    DealerOdds expected{};
    std::vector<int> hand{6};
    drawLikeTheTable(odd, hand, 1.0, expected);
    // The up card 6 is not taken out of these counts. Both sides are given the same shoe, so the
    // comparison still holds.
    const DealerOdds got = dealerOdds(odd, 6);
    for (std::size_t o = 0; o < kOutcomes; ++o) EXPECT_NEAR(got[o], expected[o], 1e-9);
}

// Standing and doubling against a brute-force round in the table's order (hole card first, then the
// player's card, then the dealer's), settled by settleHand and kept only where the dealer has no blackjack.
struct RoundSum {
    // value gathers chance times net result; weight gathers the chance of the hole cards that
    // leave the dealer without blackjack.
    double value = 0, weight = 0;
};

void dealerThenSettle(ShoeCounts& shoe, std::vector<int>& dealer, const Hand& player, double chance,
                      RoundSum& sum) {
    const int total = handTotal(dealer);
    // Once the player has busted the dealer draws no more, since the result is settled whatever
    // the dealer would get.
    if (total > 16 || player.total > 21) {
        const Dealer d{.total = total, .cards = static_cast<int>(dealer.size())};
        const Settlement s = settleHand(100, player, d);
        // Turns the money returned into a net result in stakes. A doubled win on 100 returns 400,
        // so 4 - 2 = +2; a doubled loss returns 0, so -2.
        sum.value += chance * (double(s.returned) / 100.0 - (player.doubled ? 2 : 1));
        return;
    }
    const int left = countOf(shoe);
    for (int v = 1; v <= 10; ++v) {
        if (shoe[at(v)] == 0) continue;
        const double p = chance * shoe[at(v)] / left;
        --shoe[at(v)];
        dealer.push_back(v);
        dealerThenSettle(shoe, dealer, player, p, sum);
        dealer.pop_back();
        ++shoe[at(v)];
    }
}

RoundSum bruteForce(ShoeCounts shoe, std::vector<int> cards, int up, bool doubled) {
    RoundSum sum;
    const int left = countOf(shoe);
    for (int hole = 1; hole <= 10; ++hole) {
        // Hole cards that give the dealer blackjack are skipped and left out of the weight as
        // well, because the player never gets to act against them.
        if (shoe[at(hole)] == 0 || dealerPeeksBlackjack(up, hole, true)) continue;
        const double ph = double(shoe[at(hole)]) / left;
        --shoe[at(hole)];
        sum.weight += ph;
        std::vector<int> dealer{up, hole};
        if (!doubled) {
            const Hand h{.total = handTotal(cards), .cards = static_cast<int>(cards.size())};
            dealerThenSettle(shoe, dealer, h, ph, sum);
        } else {
            // Counted again after the hole card has gone, since the player's card comes from one
            // card fewer.
            const int n = countOf(shoe);
            for (int v = 1; v <= 10; ++v) {
                if (shoe[at(v)] == 0) continue;
                const double pv = ph * shoe[at(v)] / n;
                --shoe[at(v)];
                cards.push_back(v);
                // Doubling takes exactly one card onto the first two, hence three cards.
                const Hand h{.total = handTotal(cards), .cards = 3, .doubled = true};
                dealerThenSettle(shoe, dealer, h, pv, sum);
                cards.pop_back();
                ++shoe[at(v)];
            }
        }
        ++shoe[at(hole)];
    }
    // Makes the figure conditional on no dealer blackjack. With a ten up and two aces among 17
    // cards, the weight is 15/17 and the sum is divided by it.
    sum.value /= sum.weight;
    return sum;
}

TEST(BlackjackCoach, StandAndDoubleMatchABruteForceRoundSettledByTheTable) {
    ShoeCounts small{};  // a late shoe: few cards and lopsided
    small[at(kAce)] = 2;
    small[at(2)] = 1;
    small[at(5)] = 3;
    small[at(6)] = 2;
    small[at(7)] = 1;
    small[at(9)] = 2;
    small[at(kTen)] = 6;
    struct Case {
        std::vector<int> cards;
        int up;
    };
    for (const Case& c : std::vector<Case>{{{10, 6}, 10}, {{5, 6}, kAce}, {{kAce, 7}, 9}, {{9, 9}, 6}}) {
        // The counts are taken as already lacking the hand and the up card. In a shoe of 17 each
        // draw shifts the odds strongly, so a coach that ignored removed cards would miss the
        // tolerance by far.
        const BlackjackSituation s{.cards = c.cards, .dealerUp = c.up, .unseen = small, .canDouble = true};
        const PlayValues v = playValues(s);
        EXPECT_NEAR(v.stand, bruteForce(small, c.cards, c.up, false).value, 1e-12)
            << c.cards[0] << c.cards[1];
        EXPECT_NEAR(v.dbl, bruteForce(small, c.cards, c.up, true).value, 1e-12) << c.cards[0] << c.cards[1];
    }
}

// On a fresh shoe the exact figures choose what the total-dependent basic strategy chooses for every first
// two cards against every up card, but for the one known composition-dependent play: ten-two against a
// four hits (by 0.002), where twelve made otherwise stands.
TEST(BlackjackCoach, AFreshShoeAgreesWithBasicStrategyWhereItDoesNotDependOnTheCards) {
    // Starting b at a takes each of the 55 pairs once, as the order of the two cards does not
    // matter.
    for (int a = 1; a <= 10; ++a)
        for (int b = a; b <= 10; ++b)
            for (int up = 1; up <= 10; ++up) {
                const std::vector<int> cards{a, b};
                // Ace and ten make 21, which ends the hand and leaves nothing to choose.
                if (handTotal(cards) == 21) continue;
                const BlackjackSituation s{.cards = cards,
                                           .dealerUp = up,
                                           .unseen = without(fullShoe(4), {a, b, up}),
                                           .canDouble = true,
                                           .canSplit = a == b};
                const Play basic = basicStrategy(cards, up, a == b, true);
                const Play best = playValues(s).best();
                if (a == 2 && b == 10 && up == 4) {
                    EXPECT_EQ(best, Play::Hit);
                    continue;
                }
                EXPECT_EQ(best, basic) << a << "," << b << " against " << up;
            }
}

TEST(BlackjackCoach, TheShoeDecidesSixteenAgainstATen) {
    const std::vector<int> sixteen{kTen, 6};
    const auto values = [&](ShoeCounts shoe) {
        return playValues({.cards = sixteen, .dealerUp = kTen, .unseen = shoe, .canDouble = true});
    };
    const PlayValues fresh = values(without(fullShoe(4), {kTen, 6, kTen}));
    EXPECT_EQ(fresh.best(), Play::Hit);
    // Every two to five gone: a hit rarely helps and the dealer's ten rarely stays under 17.
    ShoeCounts rich = without(fullShoe(4), {kTen, 6, kTen});
    // On sixteen only a card of 5 or less avoids a bust, so with these gone the ace is the only
    // one that helps.
    for (int v = 2; v <= 5; ++v) rich[at(v)] = 0;
    const PlayValues tenRich = values(rich);
    EXPECT_EQ(tenRich.best(), Play::Stand);
    EXPECT_GT(tenRich.stand - tenRich.hit, 0.05);
}

TEST(BlackjackCoach, InsuranceIsWorthTakingOnlyInAShoeRichInTens) {
    const std::vector<int> twenty{kTen, kTen};
    const BlackjackSituation freshSituation{.cards = twenty,
                                            .dealerUp = kAce,
                                            .unseen = without(fullShoe(4), {kTen, kTen, kAce}),
                                            .canDouble = true};
    const InsuranceValues fresh = insuranceValues(freshSituation);
    // Of 208 cards, three are seen and two of those are tens, leaving 62 tens in 205.
    EXPECT_NEAR(fresh.tenChance, 62.0 / 205.0, 1e-12);
    EXPECT_LT(fresh.take, fresh.decline);
    // Insurance costs half a stake and saves a whole one when the ten is there, so it gains p - (1
    // - p) / 2 = 1.5p - 0.5. That breaks even at one third; 62/205 is about 0.302 and loses.
    EXPECT_NEAR(fresh.take - fresh.decline, 1.5 * fresh.tenChance - 0.5, 1e-12);
    ShoeCounts late{};
    // 30 tens among 75 cards is a chance of 0.4, above the break-even third.
    late[at(kTen)] = 30;
    for (int v = 1; v <= 9; ++v) late[at(v)] = 5;
    BlackjackSituation lateSituation = freshSituation;
    lateSituation.unseen = late;
    const InsuranceValues rich = insuranceValues(lateSituation);
    EXPECT_GT(rich.take, rich.decline);
}

TEST(BlackjackCoach, AMistakeCostsTheDifferenceOfTheValuesTimesTheStake) {
    const std::vector<int> sixteen{kTen, 6};
    const PlayValues v = playValues({.cards = sixteen,
                                     .dealerUp = kTen,
                                     .unseen = without(fullShoe(4), {kTen, 6, kTen}),
                                     .canDouble = true});
    const std::vector<CoachChoice> choices{{"HIT", v.hit}, {"STAND", v.stand}, {"DOUBLE", v.dbl}};
    // Hitting is the best play here, so the other choices are measured from its value; the name
    // passed in has to match one of the listed choices.
    EXPECT_NEAR(mistakeCost(choices, "STAND", 40), (v.hit - v.stand) * 40, 1e-12);
    EXPECT_NEAR(mistakeCost(choices, "DOUBLE", 40), (v.hit - v.dbl) * 40, 1e-12);
    // Exact equality is right here: the best value minus itself is zero with no rounding.
    EXPECT_EQ(mistakeCost(choices, "HIT", 40), 0);
}

}  // namespace
}  // namespace chipstack::blackjack
