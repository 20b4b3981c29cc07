#include "games/cards/poker_strategy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "games/cards/caribbean_analysis.h"
#include "games/cards/holdem_analysis.h"
#include "games/cards/poker_rank.h"
#include "games/cards/three_card_analysis.h"
#include "support/card_text.h"

namespace chipstack::poker {
namespace {

std::array<int, 5> five(const std::string& text) {
    const std::vector<int> c = support::cards(text);
    return {c[0], c[1], c[2], c[3], c[4]};
}

TEST(PokerStrategy, ThreeCardRaiseRuleIsTheExactAnalysisOptimum) {
    const ThreeCardAnalysis a = analyseThreeCard();
    const std::array<int, 3> queenSixFour{11, 13 + 5, 26 + 3};
    EXPECT_EQ(a.raiseFromKey, handKey(queenSixFour, Variant::ThreeCard));
    EXPECT_GT(a.optimalReturn, a.alwaysRaiseReturn);
    // The rule the players use is that hand: Q-6-4 raises, Q-6-3 folds.
    EXPECT_TRUE(threeCardRaises(queenSixFour));
    EXPECT_FALSE(threeCardRaises(std::array{11, 13 + 5, 26 + 2}));
}

// The counts by inclusion and exclusion against a showdown with each of the 1,533,939 dealer hands: hands
// the ranking treats apart (a royal flush, ace-king, a hand that does not qualify, a pair that ties often)
// and a seeded few at random.
TEST(PokerStrategy, CaribbeanCountsAreThoseOfAShowdownWithEveryDealerHand) {
    const CaribbeanShowdowns showdowns;
    std::vector<std::array<int, 5>> hands = {five("As Ks Qs Js Ts"), five("Ah Kd 9c 5s 3d"),
                                             five("Qh Jc 8d 4s 2c"), five("2c 2d 5h 7s 9c")};
    std::mt19937_64 rng(5);
    std::array<int, 52> deck{};
    for (int i = 0; i < 52; ++i) deck[static_cast<std::size_t>(i)] = i;
    for (int n = 0; n < 2; ++n) {
        std::shuffle(deck.begin(), deck.end(), rng);
        hands.push_back({deck[0], deck[1], deck[2], deck[3], deck[4]});
    }
    for (const auto& h : hands) {
        const CaribbeanCounts fast = showdowns.counts(h), slow = caribbeanCountsByShowdown(h);
        EXPECT_EQ(fast, slow) << h[0] << " " << h[1] << " " << h[2];
        EXPECT_EQ(fast.notQualified + fast.won + fast.tied + fast.lost, 1533939);
    }
    // With an up card: an ace, a king in two suits, a middle card.
    for (const auto& h : hands)
        for (int up : {0, 51, 25, 6}) {
            if (std::find(h.begin(), h.end(), up) != h.end()) continue;
            const CaribbeanCounts fast = showdowns.counts(h, up), slow = caribbeanCountsByShowdown(h, up);
            EXPECT_EQ(fast, slow) << h[0] << " " << h[1] << " " << h[2] << " up " << up;
            EXPECT_EQ(fast.notQualified + fast.won + fast.tied + fast.lost, 163185);
        }
}

// The plain rule takes the analysis's choice on every class of hands that differ only by their suits (the
// hand whose suits' rank sets do not increase) with each of its 47 up cards, and on every hand with an
// ace and a king showing, which checks the renaming of the classes' choices onto all hands.
TEST(PokerStrategy, CaribbeanRaiseRuleIsTheExactAnalysisOptimum) {
    const CaribbeanAnalysis a = analyseCaribbean();
    ASSERT_EQ(a.raisesWith.size(), 2598960u);
    std::int64_t classes = 0, differ = 0, folds = 0;
    std::uint32_t i = 0;
    for (int e = 4; e < 52; ++e)
        for (int d = 3; d < e; ++d)
            for (int c = 2; c < d; ++c)
                for (int b = 1; b < c; ++b)
                    for (int x = 0; x < b; ++x, ++i) {
                        const std::array<int, 5> cards{x, b, c, d, e};
                        ASSERT_EQ(caribbeanHandIndex(cards), i);
                        const std::uint64_t own = 1ull << x | 1ull << b | 1ull << c | 1ull << d | 1ull << e;
                        EXPECT_EQ(a.raisesWith[i] & own, 0u);
                        for (int up = 0; up < 52; ++up)
                            folds += !(own >> up & 1u) && !(a.raisesWith[i] >> up & 1u);
                        std::array<unsigned, 4> suits{};
                        for (int card : cards) suits[static_cast<std::size_t>(card / 13)] |= 1u << card % 13;
                        const bool canonical = std::is_sorted(suits.begin(), suits.end(), std::greater<>());
                        classes += canonical;
                        for (int up = 0; up < 52; ++up) {
                            if (own >> up & 1u || !(canonical || up == 13 || up == 51)) continue;
                            differ +=
                                caribbeanRaises(cards, up) != static_cast<bool>(a.raisesWith[i] >> up & 1u);
                        }
                    }
    EXPECT_EQ(classes, 134459);
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(folds, a.foldingDeals);
    // The folds: 455 rank sets of no ace, no king and no qualifying hand, every suiting but a flush, with
    // each of the four aces and four kings.
    EXPECT_EQ(a.foldingDeals, 455 * 1020 * 8);
    EXPECT_FALSE(caribbeanRaises(five("Qh Jc 8d 4s 2c"), 0));
    EXPECT_TRUE(caribbeanRaises(five("Qh Jc 8d 4s 2c"), 11));
    EXPECT_TRUE(caribbeanRaises(five("Kh Jc 8d 4s 2c"), 0));
    EXPECT_TRUE(caribbeanRaises(five("2h 2c 8d 4s 3c"), 12));
    EXPECT_GT(a.closestRaise.margin, 0.038);
    EXPECT_LT(a.closestFold.margin, -0.054);
    // Blind to the up card every hand would raise, a raise of one ante coming back when the dealer does not
    // qualify.
    EXPECT_GT(a.closestBlindMargin, 0.28);
    EXPECT_NEAR(a.optimalReturn, 1.00731, 0.00001);
    EXPECT_NEAR(a.alwaysRaiseReturn, 1.00630, 0.00001);
}

// Hold'em: the sums by each set of four unseen cards against a showdown for each of the 1,070,190
// completions, as the table settles a round, for situations with a made hand, a draw and nothing.
TEST(PokerStrategy, HoldemChoiceIsThatOfAShowdownForEveryCompletion) {
    struct Case {
        const char* own;
        const char* flop;
    };
    for (const Case& c : {Case{"Ah Kh", "Qh 7h 2c"}, Case{"3c 8d", "Js 5h 2d"}}) {
        const std::vector<int> o = support::cards(c.own), f = support::cards(c.flop);
        const std::array<int, 2> own{o[0], o[1]};
        const std::array<int, 3> flop{f[0], f[1], f[2]};
        const RaiseChoice fast = holdemChoice(own, flop), slow = holdemChoiceByShowdown(own, flop);
        EXPECT_EQ(fast.raiseReturned, slow.raiseReturned) << c.own << " " << c.flop;
        EXPECT_EQ(fast.raiseStaked, slow.raiseStaked);
        EXPECT_EQ(fast.foldReturned, slow.foldReturned);
        EXPECT_EQ(fast.foldStaked, slow.foldStaked);
        EXPECT_EQ(fast.foldStaked, 1070190);
    }
}

TEST(PokerStrategy, HoldemRaisesAMadeHandAndFoldsNothing) {
    const auto raises = [](const char* own, const char* flop) {
        const std::vector<int> o = support::cards(own), f = support::cards(flop);
        return holdemRaises(std::array{o[0], o[1]}, std::array{f[0], f[1], f[2]});
    };
    EXPECT_TRUE(raises("Ah Ad", "Kc 7d 2s"));
    EXPECT_TRUE(raises("Ah Kh", "Qh 7h 2c"));
    EXPECT_FALSE(raises("3c 8d", "Js 5h 2d"));
}

}  // namespace
}  // namespace chipstack::poker
