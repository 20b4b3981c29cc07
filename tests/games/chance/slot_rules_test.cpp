#include "games/chance/slot_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <deque>
#include <string>

namespace chipstack::slot {
namespace {

// Strips from the three rows a player sees: rows[0] is position 1 (the top row), reels left to right.
Strips stripsOf(const std::array<std::array<int, kReels>, 3>& rows) {
    Strips s{};
    for (int reel = 0; reel < kReels; ++reel)
        for (int pos = 1; pos <= 3; ++pos) {
            s[std::size_t(reel)][std::size_t(pos)] = rows[std::size_t(pos - 1)][std::size_t(reel)];
            s[std::size_t(reel)][std::size_t(pos + 6)] = s[std::size_t(reel)][std::size_t(pos)];
        }
    return s;
}

// Fractions handed out in order; running dry is a test fault.
struct Queue {
    std::deque<double> values;
    Fraction source() {
        return [this] {
            EXPECT_FALSE(values.empty()) << "more fractions drawn than queued";
            if (values.empty()) return 0.0;
            const double v = values.front();
            values.pop_front();
            return v;
        };
    }
    // One draw of 30 fractions: every cell of a reel gets the same fraction.
    void draw(std::array<double, kReels> perReel) {
        for (double f : perReel) values.insert(values.end(), 6, f);
    }
};
// Reel 1 all 6s, reel 2 all 5s: no line can match on reels 1..3.
constexpr std::array<double, kReels> kLosing = {0.1, 0.3, 0.1, 0.1, 0.1};
constexpr std::array<double, kReels> kAllSixes = {0.1, 0.1, 0.1, 0.1, 0.1};

TEST(SlotRules, SymbolWeightsSplitAtTheirBounds) {
    const std::pair<double, int> cases[] = {{0.0, 6},  {0.2499, 6}, {0.25, 5}, {0.4999, 5},
                                            {0.5, 4},  {0.6999, 4}, {0.7, 3},  {0.8499, 3},
                                            {0.85, 2}, {0.9499, 2}, {0.95, 1}, {0.999999, 1}};
    for (auto [u, symbol] : cases) EXPECT_EQ(getItemID(u), symbol) << u;
}

TEST(SlotRules, StripsDrawSixPositionsPerReelInOrderAndRepeatTheFirstThree) {
    Queue q;
    for (int reel = 0; reel < kReels; ++reel)
        q.values.insert(q.values.end(), {0.96, 0.9, 0.8, 0.6, 0.4, 0.1});
    const Strips s = genItemID(q.source());
    EXPECT_TRUE(q.values.empty());
    for (const auto& reel : s) {
        const std::array<int, kStripLength> expected = {0, 1, 2, 3, 4, 5, 6, 1, 2, 3};
        EXPECT_EQ(reel, expected);
    }
}

TEST(SlotRules, LinesPayTheirRunsFromReelOne) {
    struct Case {
        std::string what;
        std::array<std::array<int, kReels>, 3> rows;
        int betCount, lineCount, win;
        std::array<bool, kLines> lit;
    };
    const Case cases[] = {
        {"five of symbol 1 on line 1",
         {{{6, 5, 4, 3, 2}, {2, 3, 4, 5, 6}, {1, 1, 1, 1, 1}}},
         10,
         5,
         3000,
         {true, false, false, false, false}},
        {"three of symbol 6 on line 2",
         {{{1, 2, 3, 4, 5}, {6, 6, 6, 5, 4}, {5, 4, 3, 2, 1}}},
         10,
         5,
         10,
         {false, true, false, false, false}},
        {"reel 5 matching without reel 4 is a run of 3",
         {{{2, 2, 2, 3, 2}, {4, 5, 6, 5, 4}, {5, 4, 3, 4, 5}}},
         10,
         5,
         200,
         {false, false, true, false, false}},
        {"four in a row",
         {{{3, 3, 3, 3, 1}, {4, 5, 6, 5, 4}, {5, 4, 4, 4, 5}}},
         10,
         5,
         200,
         {false, false, true, false, false}},
        {"lines 4 and 5 both win",
         {{{5, 1, 5, 2, 2}, {6, 5, 6, 5, 6}, {5, 4, 5, 3, 5}}},
         10,
         5,
         100 + 50,
         {false, false, false, true, true}},
        {"two lines pay both, at 20 per line",
         {{{4, 4, 4, 4, 4}, {6, 6, 6, 1, 2}, {1, 2, 3, 4, 5}}},
         20,
         5,
         20 + 400,
         {false, true, true, false, false}},
        {"lines beyond lineCount do not count",
         {{{4, 4, 4, 4, 4}, {6, 6, 6, 1, 2}, {1, 2, 3, 4, 5}}},
         20,
         2,
         20,
         {false, true, false, false, false}},
        {"level 3 minimum: 30 per line",
         {{{6, 6, 6, 6, 6}, {1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}}},
         30,
         5,
         150,
         {false, false, true, false, false}},
        {"no line", {{{1, 2, 3, 4, 5}, {2, 3, 4, 5, 6}, {4, 5, 6, 1, 2}}}, 10, 5, 0, {}},
    };
    for (const auto& c : cases) {
        const Strips s = stripsOf(c.rows);
        const Payout p = payLines(s, c.betCount, c.lineCount);
        EXPECT_EQ(p.currentWin, c.win) << c.what;
        EXPECT_EQ(p.lit, c.lit) << c.what;
        EXPECT_EQ(anyLineShown(s), payLines(s, c.betCount, kLines).currentWin > 0) << c.what;
    }
    // The reel-5 case is a run of exactly 3, the next case's a run of 4.
    EXPECT_EQ(evaluateLine(stripsOf(cases[2].rows), 2).run, 3);
    EXPECT_EQ(evaluateLine(stripsOf(cases[3].rows), 2).run, 4);
}

TEST(SlotRules, BetStepsByTheLevelAndWrapsAtTheMaximum) {
    EXPECT_EQ(nextBet(10, 1), 20);
    EXPECT_EQ(nextBet(490, 1), 500);
    EXPECT_EQ(nextBet(maxBet(1), 1), 10);
    EXPECT_EQ(minBet(3), 30);
    EXPECT_EQ(nextBet(30, 3), 60);
    EXPECT_EQ(nextBet(maxBet(3), 3), 30);
    EXPECT_EQ(5 * maxBet(1), 2500);
}

TEST(SlotRules, DrawRetriesWhileTheReturnIsLowAndStopsAtTheFirstLine) {
    {  // At a ratio of 1 (a fresh run) a losing machine gives 8 draws, the last one staying.
        Queue q;
        for (int i = 0; i < 8; ++i) q.draw(kLosing);
        const Draw d = drawWithRetries(1.0, q.source());
        EXPECT_EQ(d.draws, 8);
        EXPECT_TRUE(q.values.empty());
        EXPECT_FALSE(anyLineShown(d.strips));
    }
    {  // Below 0.98: 20.
        Queue q;
        for (int i = 0; i < 20; ++i) q.draw(kLosing);
        EXPECT_EQ(drawWithRetries(0.979, q.source()).draws, 20);
        EXPECT_TRUE(q.values.empty());
    }
    {  // The third draw shows a line: the draw stops there.
        Queue q;
        q.draw(kLosing);
        q.draw(kLosing);
        q.draw(kAllSixes);
        q.draw(kLosing);
        const Draw d = drawWithRetries(0.5, q.source());
        EXPECT_EQ(d.draws, 3);
        EXPECT_EQ(q.values.size(), 30u);
        EXPECT_EQ(payLines(d.strips, 10, 5).currentWin, 5 * 50);
    }
    EXPECT_EQ(drawTries(0.98), 8);
}

TEST(SlotRules, RunningFiguresResetOnTheFiftySecondSpin) {
    RunningFigures f;
    EXPECT_EQ(drawTries(f.playRatio), 8);
    recordSpin(f, 50, 0);
    EXPECT_EQ(f.playRatio, 0);
    EXPECT_EQ(drawTries(f.playRatio), 20);
    recordSpin(f, 50, 100);
    EXPECT_DOUBLE_EQ(f.playRatio, 1.0);
    recordSpin(f, 100, 49 * 2);  // 198 / 200
    EXPECT_EQ(drawTries(f.playRatio), 8);
    for (int spin = 4; spin <= 51; ++spin) recordSpin(f, 50, 0);
    EXPECT_EQ(f.playCount, 51);
    EXPECT_EQ(f.playTotalBet, 200 + 48 * 50);
    EXPECT_EQ(drawTries(f.playRatio), 20);
    recordSpin(f, 50, 0);  // the 52nd
    EXPECT_EQ(f.playCount, 0);
    EXPECT_EQ(f.playTotalBet, 0);
    EXPECT_EQ(f.playProfit, 0);
    EXPECT_EQ(f.playRatio, 1);
    EXPECT_EQ(drawTries(f.playRatio), 8);
}

TEST(SlotRules, ExactReturnAgreesWithTheLinesTakenOneByOne) {
    const Distribution draw = drawDistribution();
    double total = 0;
    for (auto [value, p] : draw) {
        EXPECT_EQ(value % 10, 0);
        total += p;
    }
    EXPECT_NEAR(total, 1, 1e-12);
    // Each line reads five distinct cells, so its expected pay is a plain product; the lines add up.
    const std::array<double, kSymbols + 1> w = {0, 0.05, 0.10, 0.15, 0.20, 0.25, 0.25};
    double perLine = 0;
    for (int s = 1; s <= kSymbols; ++s) {
        const auto& pay = payoutList[std::size_t(s)];
        const double x = w[std::size_t(s)];
        perLine +=
            std::pow(x, 3) * (1 - x) * pay[0] + std::pow(x, 4) * (1 - x) * pay[1] + std::pow(x, 5) * pay[2];
    }
    EXPECT_NEAR(plainReturn(draw), kLines * perLine / 50, 1e-12);
    // A single line shows with 0.04375; five overlapping lines with a little less than five times that.
    EXPECT_GT(1 - draw.at(0), 0.04375 * 3);
    EXPECT_LT(1 - draw.at(0), 0.04375 * 5);

    // Retries only move the losing mass onto the wins in proportion.
    const Distribution eight = spinDistribution(draw, 8);
    EXPECT_NEAR(eight.at(0), std::pow(draw.at(0), 8), 1e-12);
    EXPECT_NEAR(eight.at(3000) / eight.at(10), draw.at(3000) / draw.at(10), 1e-9);
    EXPECT_DOUBLE_EQ(plainReturn(spinDistribution(draw, 1)), plainReturn(draw));

    // The steered return lies between always 8 and always 20 draws; the rules panel quotes it.
    const double longRun = longRunReturn(draw);
    EXPECT_GT(longRun, plainReturn(eight));
    EXPECT_LT(longRun, plainReturn(spinDistribution(draw, 20)));
    EXPECT_NEAR(longRun, 0.967061, 5e-7);
    char quoted[16];
    std::snprintf(quoted, sizeof quoted, "%.1f%%", longRun * 100);
    EXPECT_EQ(quoted, kLongRunReturnText);
}

TEST(SlotRules, LongRunReturnFollowsTheRunningRatio) {
    // A machine whose draws either pay exactly the stake (value 50) or nothing: a run that never falls
    // below the stake's return needs no retries, so one certain win per draw returns exactly 1.
    EXPECT_NEAR(longRunReturn({{50, 1.0}}), 1.0, 1e-12);
    EXPECT_NEAR(longRunReturn({{0, 1.0}}), 0.0, 1e-12);
    // Half the draws win the stake: the first spin of a run has 8 draws; every later spin has 20 after a
    // loss and 8 while the ratio is at least 0.98.
    const double p8 = 1 - std::pow(0.5, 8), p20 = 1 - std::pow(0.5, 20);
    const double r = longRunReturn({{0, 0.5}, {50, 0.5}});
    EXPECT_GT(r, p8);
    EXPECT_LT(r, p20);
}

}  // namespace
}  // namespace chipstack::slot
