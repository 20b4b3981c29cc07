/*
 * Checks the keno arithmetic on its own, with no screen behind it. Chance enters quickPick and
 * shuffleBallNum as a callable that returns fractions, so a test can script them and know which
 * numbers come out. fractionFor and fractionsForDraw turn wanted numbers into such scripts and are
 * themselves checked here. Odds and returns are compared with figures reached by a separate route.
 */
#include "games/chance/keno_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <numeric>

namespace chipstack::keno {
namespace {

// A fraction source that hands out a fixed list, then zeros, and counts what it was asked for.
struct Fractions {
    std::deque<double> queue;
    int drawn = 0;
    // The returned callable holds a pointer to this object, so the Fractions must outlive it and
    // must not be moved.
    std::function<double()> source() {
        return [this] {
            ++drawn;
            // A zero stands for number 1 and for position 0, so a shuffle that runs past its
            // script keeps swapping position 0 with itself.
            if (queue.empty()) return 0.0;
            const double u = queue.front();
            queue.pop_front();
            return u;
        };
    }
};

TEST(KenoRules, GamesPayTheTableMultipleTimesTheStakePerNumber) {
    struct Case {
        // betCount is the stake on one number, not the total: three marks at 50 pay 160 times 50 =
        // 8000.
        int marks, hits, betCount, won;
    };
    const Case cases[] = {
        {1, 1, 10, 300},        {1, 0, 10, 0},        {2, 2, 10, 900}, {3, 3, 50, 8000}, {5, 4, 10, 1500},
        {8, 8, 10, 75000},      {9, 9, 100, 1200000}, {10, 0, 10, 0},  {10, 1, 10, 0},   {10, 2, 10, 50},
        {10, 10, 100, 1800000}, {2, 3, 10, 0},  // more hits than marks: no such cell
        {0, 0, 10, 0},          {11, 1, 10, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(win(c.marks, c.hits, c.betCount), c.won) << c.marks << " marks, " << c.hits << " hits";
    for (int m = 1; m <= kMaxMarks; ++m)
        for (int h = m + 1; h <= kMaxMarks; ++h) EXPECT_EQ(payment(m, h), 0) << m << "/" << h;
    EXPECT_EQ(totalStake(10, 100), 1000);
}

TEST(KenoRules, BetOneStepsUpAndWrapsFromTheTop) {
    const std::pair<int, int> steps[] = {{10, 20}, {50, 60}, {90, 100}, {100, 10}};
    for (auto [from, to] : steps) EXPECT_EQ(nextBetCount(from), to) << from;
    int bet = kMinBet;
    for (int i = 0; i < 10; ++i) bet = nextBetCount(bet);
    EXPECT_EQ(bet, kMinBet) << "ten presses go all the way round";
}

// Entries count from the bottom row, so an entry is 10 minus the hits. The columns are hits, win
// and stake per number; with three marks at 20, one hit pays 10 times 20 = 200.
TEST(KenoRules, PayTableRowsFillFromTheTopDownToTheMarkCount) {
    const auto three = tableRows(3, 20);
    EXPECT_EQ(three[9], (TableRow{"1", "200", "20"})) << "one hit is the top row";
    EXPECT_EQ(three[8], (TableRow{"2", "400", "20"}));
    EXPECT_EQ(three[7], (TableRow{"3", "3200", "20"}));
    for (int e = 0; e <= 6; ++e) EXPECT_EQ(three[static_cast<std::size_t>(e)], TableRow{}) << e;

    const auto ten = tableRows(10, 10);
    EXPECT_EQ(ten[9], (TableRow{"1", "0", "10"})) << "a row that pays nothing shows 0";
    EXPECT_EQ(ten[0], (TableRow{"10", "180000", "10"})) << "ten hits is the bottom row";
    for (const TableRow& row : tableRows(0, 10)) EXPECT_EQ(row, TableRow{});
    EXPECT_EQ(rowEntryForHits(1), 9);
    EXPECT_EQ(rowEntryForHits(10), 0);
}

// The newest mark enters at entry 0 and the others move down one. pushMark returns the number that
// falls off entry 9, or 0 if that entry was empty.
TEST(KenoRules, AnEleventhMarkPushesOutEntryNine) {
    MarkHistory byHand{};
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(pushMark(byHand, n * 7), 0);
    EXPECT_EQ(byHand, (MarkHistory{70, 63, 56, 49, 42, 35, 28, 21, 14, 7}));
    EXPECT_EQ(pushMark(byHand, 80), 7) << "by hand, entry 9 is the oldest mark";
    EXPECT_EQ(byHand.front(), 80);
    EXPECT_EQ(countMarks(byHand), 10);

    // quickPick fills from entry 0 in drawing order, the reverse of marking by hand, so here the
    // push drops the newest number.
    Fractions f;
    for (int n : {5, 9, 13, 17, 21, 25, 29, 33, 37, 41}) f.queue.push_back(fractionFor(n));
    MarkHistory quick = quickPick(f.source());
    EXPECT_EQ(pushMark(quick, 1), 41) << "after a quick pick, entry 9 is the last number drawn";
}

TEST(KenoRules, UnmarkingClosesTheGapAndKeepsTheOrder) {
    MarkHistory h = {6, 5, 4, 3, 2, 1, 0, 0, 0, 0};
    removeMark(h, 4);
    EXPECT_EQ(h, (MarkHistory{6, 5, 3, 2, 1, 0, 0, 0, 0, 0}));
    removeMark(h, 6);
    EXPECT_EQ(h, (MarkHistory{5, 3, 2, 1, 0, 0, 0, 0, 0, 0}));
    removeMark(h, 77);  // not marked: nothing moves
    EXPECT_EQ(h, (MarkHistory{5, 3, 2, 1, 0, 0, 0, 0, 0, 0}));
    // A full history has no 0 at its end to move up, so the freed last entry must be set to 0.
    MarkHistory full = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    removeMark(full, 1);
    EXPECT_EQ(full, (MarkHistory{10, 9, 8, 7, 6, 5, 4, 3, 2, 0}));
    EXPECT_EQ(countMarks(full), 9);
}

TEST(KenoRules, QuickPickDrawsTenDifferentNumbersInDrawingOrder) {
    Fractions f;
    // 12 twice and 80 twice: each repeat is drawn again into the same entry.
    for (int n : {12, 12, 1, 80, 80, 40, 41, 2, 3, 4, 5, 6}) f.queue.push_back(fractionFor(n));
    EXPECT_EQ(quickPick(f.source()), (MarkHistory{12, 1, 80, 40, 41, 2, 3, 4, 5, 6}));
    EXPECT_EQ(f.drawn, 12);

    // The number is the whole part of u times 80, plus 1: 0.0125 gives 2 and 0.5 gives 41. A
    // fraction of 1.0 would give 81 and is held at 80.
    const std::pair<double, int> edges[] = {{0.0, 1}, {0.0125, 2}, {0.5, 41}, {0.9999999, 80}, {1.0, 80}};
    for (auto [u, n] : edges) EXPECT_EQ(numberFromFraction(u), n) << u;
}

TEST(KenoRules, TheDrawSwapsPositionsOfTwoFractionsTwoThousandTimes) {
    Fractions f;
    // The first swap exchanges positions 0 and 79, the second 1 and 2; every later one swaps 0 with 0.
    f.queue = {0.0, 0.9999, fractionFor(2), fractionFor(3)};
    // Position i starts with ball i + 1. No swap touches position 40, so it still holds 41.
    const auto balls = shuffleBallNum(f.source());
    EXPECT_EQ(f.drawn, 2 * kShuffleSwaps);
    EXPECT_EQ(balls[0], 80);
    EXPECT_EQ(balls[1], 3);
    EXPECT_EQ(balls[2], 2);
    EXPECT_EQ(balls[79], 1);
    EXPECT_EQ(balls[40], 41);

    std::uint64_t state = 12345;  // a quick deterministic source is enough to see a permutation
    auto lcg = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The shift keeps the top 53 bits and the divisor is 2 to the 53rd, so the fraction is
        // exact and stays below 1.
        return static_cast<double>(state >> 11) / 9007199254740992.0;
    };
    auto sorted = shuffleBallNum(lcg);
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < kNumbers; ++i) EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i + 1);
}

TEST(KenoRules, ScriptedFractionsDrawTheWantedBalls) {
    const std::vector<int> wanted = {80, 1,  2,  40, 17, 33, 64, 5,  79, 3,
                                     11, 12, 13, 14, 15, 16, 70, 71, 72, 20};
    Fractions f;
    for (double u : fractionsForDraw(wanted)) f.queue.push_back(u);
    const auto balls = shuffleBallNum(f.source());
    EXPECT_TRUE(f.queue.empty()) << "exactly one game's worth of fractions";
    EXPECT_TRUE(std::equal(wanted.begin(), wanted.end(), balls.begin()));
    for (int n : {1, 41, 80}) EXPECT_EQ(numberFromFraction(fractionFor(n)), n);
}

TEST(KenoRules, HitOddsAreHypergeometric) {
    EXPECT_EQ(allDraws(), 3535316142212174320ULL);
    // The same odds counted from the other side: which of the m marks fall among the 20 drawn.
    auto fromMarks = [](int m, int h) {
        auto c = [](int n, int k) {
            double r = 1;
            // Multiplying before dividing keeps r whole at each step: c(4, 2) goes to 3, then to 3
            // times 4 / 2 = 6.
            for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
            return r;
        };
        return c(kDrawn, h) * c(kNumbers - kDrawn, m - h) / c(kNumbers, m);
    };
    for (int m = 1; m <= kMaxMarks; ++m) {
        std::uint64_t all = 0;
        for (int h = 0; h <= m; ++h) {
            all += hitWays(m, h);
            EXPECT_NEAR(hitProbability(m, h), fromMarks(m, h), 1e-12) << m << "/" << h;
        }
        EXPECT_EQ(all, allDraws()) << "every draw has some hit count, for " << m << " marks";
        EXPECT_EQ(hitWays(m, m + 1), 0u);
    }
    EXPECT_DOUBLE_EQ(hitProbability(1, 1), 0.25);
}

TEST(KenoRules, ReturnOfEachMarkCount) {
    // Expected win over total stake, worked out by hand from the odds of each hit count.
    const double expected[] = {7.5,
                               (1200.0 * 10 + 190 * 90) / 3160 / 2,
                               3.10126582278481,
                               2.344712249775541,
                               1.877473792030754,
                               1.5631077782976516,
                               1.3450277057871995,
                               1.1613568507750924,
                               1.0381532538199782,
                               0.9453969708397526};
    // For two marks, 1200 of 3160 pairs hit once and 190 hit twice; the mean win per chip is
    // halved because two numbers are staked, which gives about 4.604.
    for (int m = 1; m <= kMaxMarks; ++m) EXPECT_NEAR(returnRatio(m), expected[m - 1], 1e-12) << m << " marks";
    // Without marks there is no stake to divide by, so the ratio is defined as 0.
    EXPECT_EQ(returnRatio(0), 0);
}

}  // namespace
}  // namespace chipstack::keno
