#include "games/cards/video_poker_trainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <random>
#include <vector>

#include "games/cards/poker_rank.h"
#include "games/cards/video_poker_cards.h"

namespace chipstack::videopoker {
namespace {

using support::handFromText;

class VideoPokerTrainer : public ::testing::Test {
protected:
    static const HandTypeTable& table() {
        static const HandTypeTable kTable;  // immutable once built; building it once keeps the suite quick
        return kTable;
    }
};

std::int64_t choose(int n, int k) {
    std::int64_t r = 1;
    for (int i = 0; i < k; ++i) r = r * (n - i) / (i + 1);
    return r;
}

unsigned maskOf(const char* digits) {
    unsigned m = 0;
    for (int i = 0; i < 5; ++i)
        if (digits[i] == '1') m |= 1u << i;
    return m;
}

TEST_F(VideoPokerTrainer, EveryHoldCoversAllItsDraws) {
    const HoldAnalysis a = analyseHolds(table(), handFromText("2s 7h 9d Jc Kh"));
    std::int64_t all = 0;
    for (unsigned m = 0; m < 32; ++m) {
        EXPECT_EQ(a.holds[m].mask, m);
        EXPECT_EQ(a.holds[m].draws, choose(47, 5 - std::popcount(m))) << m;
        all += a.holds[m].draws;
    }
    EXPECT_EQ(all, 2598960) << "each five-card hand is one hold and one draw";
}

TEST_F(VideoPokerTrainer, ReturnsDerivedByHand) {
    // A dealt royal: kept whole it returns 2500 per unit in every hand, and nothing beats it.
    const HoldAnalysis royal = analyseHolds(table(), handFromText("Ts Js Qs Ks As"));
    EXPECT_EQ(royal.best, 31u);
    EXPECT_DOUBLE_EQ(royal.bestHold().unitReturn(), 2500.0);
    EXPECT_DOUBLE_EQ(royal.lossPerHand(31, 2500), 0.0);

    // Four kings: any fifth card keeps the 250, so keeping four ties keeping five; the trainer names the
    // hold with fewer cards.
    const HoldAnalysis quads = analyseHolds(table(), handFromText("Kd Ks 2h Kh Kc"));
    EXPECT_DOUBLE_EQ(quads.holds[31].unitReturn(), 250.0);
    EXPECT_DOUBLE_EQ(quads.holds[maskOf("11011")].unitReturn(), 250.0);
    EXPECT_EQ(quads.best, maskOf("11011"));

    // Four hearts to a flush with no straight flush draw: 9 hearts flush (60), 3 jacks pair up (10).
    const HoldAnalysis flush = analyseHolds(table(), handFromText("2h 5h 8h Jh Ks"));
    const HoldValue& four = flush.holds[maskOf("11110")];
    EXPECT_EQ(four.hands[poker::kFlush], 9);
    EXPECT_EQ(four.hands[poker::kOnePair], 3);
    EXPECT_EQ(four.totalWin(), 9 * 60 + 3 * 10);
    EXPECT_DOUBLE_EQ(four.unitReturn(), 570.0 / 47.0);
    // At 4 units, the loss of drawing five against the best hold is in chips per hand.
    EXPECT_NEAR(flush.lossPerHand(0, 200), (flush.bestHold().unitReturn() - flush.holds[0].unitReturn()) * 4,
                1e-9);
}

TEST_F(VideoPokerTrainer, TablesAgreeWithTheRankingOnEveryDraw) {
    // The fast path against the shared ranking itself, draw by draw, on holds of two or more cards.
    for (const char* text : {"2s 7h 9d Jc Kh", "Ah Kh Qh 3h 3c", "5c 6d 7c 8c 9s", "Td Tc Th 2s 2d"}) {
        const Hand dealt = handFromText(text);
        const HoldAnalysis a = analyseHolds(table(), dealt);
        std::vector<int> unseen;
        for (int id = 0; id < 52; ++id)
            if (std::find(dealt.begin(), dealt.end(), id) == dealt.end()) unseen.push_back(id);
        for (unsigned m = 0; m < 32; ++m) {
            const int draw = 5 - std::popcount(m);
            if (draw > 3) continue;
            std::array<std::int64_t, kTypeCount> want{};
            std::vector<int> pick(static_cast<std::size_t>(draw));
            // Every draw of `draw` cards from the 47, in index order.
            std::function<void(int, int)> walk = [&](int from, int depth) {
                if (depth == draw) {
                    Hand hand{};
                    int n = 0;
                    for (int i = 0; i < 5; ++i)
                        if (m >> i & 1u) hand[n++] = dealt[i];
                    for (int p : pick) hand[n++] = unseen[p];
                    ++want[handType(hand)];
                    return;
                }
                for (int i = from; i < 47; ++i) {
                    pick[depth] = i;
                    walk(i + 1, depth + 1);
                }
            };
            walk(0, 0);
            EXPECT_EQ(a.holds[m].hands, want) << text << " hold " << m;
        }
    }
}

TEST_F(VideoPokerTrainer, CountsByRankDrawnMatchTheCardByCardCount) {
    // analyseHolds counts draws by the ranks drawn; the sliced analyser goes through every hand of the
    // deck. Deals with flush, straight and pair draws in every suit, and a spread of random ones.
    std::vector<Hand> deals;
    for (const char* text :
         {"2s 7h 9d Jc Kh", "Ah Kh Qh 3h 3c", "5c 6d 7c 8c 9s", "Td Tc Th 2s 2d", "As 2s 3s 4s 5s",
          "9h Th Jh Qh Kh", "2c 3c 4c 5c 7c", "Ad Ac Ah As Kd", "Jd Qd Kd Ad 2c", "4h 5h 6h 7d 8h"})
        deals.push_back(handFromText(text));
    std::mt19937 rng(27);
    std::array<int, 52> deck{};
    for (int i = 0; i < 52; ++i) deck[static_cast<std::size_t>(i)] = i;
    for (int n = 0; n < 40; ++n) {
        std::shuffle(deck.begin(), deck.end(), rng);
        deals.push_back({deck[0], deck[1], deck[2], deck[3], deck[4]});
    }
    for (const Hand& dealt : deals) {
        const HoldAnalysis fast = analyseHolds(table(), dealt);
        HoldAnalyser byCards(table(), dealt);
        byCards.step(HoldAnalyser::kLowestCards);
        const HoldAnalysis slow = byCards.result();
        ASSERT_EQ(fast.best, slow.best);
        for (unsigned m = 0; m < 32; ++m) ASSERT_EQ(fast.holds[m].hands, slow.holds[m].hands) << m;
    }
}

TEST_F(VideoPokerTrainer, SlicesAddUpToTheWholeAnalysis) {
    const Hand dealt = handFromText("9h Th Jh 2c 2d");
    const HoldAnalysis whole = analyseHolds(table(), dealt);
    HoldAnalyser sliced(table(), dealt);
    EXPECT_THROW(sliced.result(), std::logic_error);
    int slices = 0;
    while (!sliced.step(5)) ++slices;
    EXPECT_EQ(slices, 9) << "48 lowest cards in slices of 5";
    const HoldAnalysis parts = sliced.result();
    EXPECT_EQ(parts.best, whole.best);
    for (unsigned m = 0; m < 32; ++m) EXPECT_EQ(parts.holds[m].hands, whole.holds[m].hands) << m;
}

TEST_F(VideoPokerTrainer, ADealtCardTwiceIsRefused) {
    EXPECT_THROW(analyseHolds(table(), handFromText("2s 2s 9d Jc Kh")), std::invalid_argument);
    EXPECT_THROW(analyseHolds(table(), Hand{0, 1, 2, 3, 52}), std::invalid_argument);
}

}  // namespace
}  // namespace chipstack::videopoker
