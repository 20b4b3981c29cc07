/*
 * Checks the random source that seeded replays depend on. Equal seeds must give equal streams, and
 * large samples must stay in bounds and spread evenly. One test repeats the mapping of range()
 * beside a bare std::mt19937_64 with the same seed, so a change in how many draws a call takes, or
 * in how a draw becomes a value, breaks the comparison.
 */
#include "platform/seeded_random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <iterator>
#include <map>
#include <random>
#include <utility>

namespace chipstack {
namespace {

TEST(SeededRandom, SameSeedGivesSameSequence) {
    SeededRandom a(7), b(7), other(8);
    EXPECT_EQ(a.seed(), 7u);
    int differences = 0;
    for (int i = 0; i < 200; ++i) {
        const double f = a.fraction();
        EXPECT_EQ(f, b.fraction());
        const int r = a.range(0, 1000);
        EXPECT_EQ(r, b.range(0, 1000));
        differences += other.fraction() != f;
        // Drawn and dropped to keep other at the same call position as a and b, so the fractions
        // differ by seed alone.
        other.range(0, 1000);
    }
    EXPECT_GT(differences, 190);

    // An unseeded one tells its seed, so a run can be replayed.
    SeededRandom fresh;
    SeededRandom replay(fresh.seed());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(fresh.range(0, 1 << 30), replay.range(0, 1 << 30));
}

TEST(SeededRandom, FractionStaysInUnitInterval) {
    SeededRandom random(1);
    double sum = 0;
    const int n = 200000;
    for (int i = 0; i < n; ++i) {
        const double f = random.fraction();
        ASSERT_GE(f, 0.0);
        ASSERT_LT(f, 1.0);
        sum += f;
    }
    EXPECT_NEAR(sum / n, 0.5, 0.01);
}

TEST(SeededRandom, RangeIsHalfOpenAndCoversEveryValue) {
    SeededRandom random(3);
    struct Case {
        int lo, hi;
    };
    for (const Case c : {Case{0, 1}, Case{-3, 3}, Case{0, 37}, Case{10, 12}, Case{INT_MIN, INT_MIN + 2}}) {
        SCOPED_TRACE(std::to_string(c.lo) + ".." + std::to_string(c.hi));
        std::map<int, int> seen;
        // Scaling by the width makes 400 the expected count of each value, e.g. 14800 draws for
        // 0..37. A count deviates by about 20 at most, so the tolerance of 100 is wide.
        const int draws = 400 * (c.hi - c.lo);
        for (int i = 0; i < draws; ++i) {
            const int r = random.range(c.lo, c.hi);
            ASSERT_GE(r, c.lo);
            ASSERT_LT(r, c.hi);
            ++seen[r];
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.hi - c.lo));
        for (const auto& [value, count] : seen) EXPECT_NEAR(count, 400, 100) << value;
    }
    for (int i = 0; i < 1000; ++i) {
        const int r = random.range(INT_MIN, INT_MAX);
        ASSERT_LT(r, INT_MAX);
    }
}

// The mapping of draws to a range is part of every seeded replay: it must stay the plain rejection and
// remainder of the engine's draws, whatever spans are interleaved.
TEST(SeededRandom, RangeIsTheRemainderOfTheAcceptedDraw) {
    SeededRandom random(9);
    std::mt19937_64 engine(9);
    const std::pair<int, int> ranges[] = {{1, 7},       {1, 3},       {0, 1},
                                          {0, 2},       {-5, 32},     {0, 52},
                                          {0, 1 << 30}, {0, INT_MAX}, {INT_MIN, INT_MAX},
                                          {1, 7},       {3, 1000003}, {0, 6}};
    for (int i = 0; i < 20000; ++i) {
        // 7 shares no factor with the 12 ranges, so the index reaches them all (0, 7, 2, 9, 4,
        // ...) and mixes wide spans with narrow ones.
        const auto [lo, hi] = ranges[static_cast<std::size_t>(i) * 7 % std::size(ranges)];
        const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
        // In unsigned arithmetic (0 - span) % span is 2^64 mod span. Repeating draws below it
        // leaves a whole number of spans, so no remainder is favoured: for span 6 it is 4, and
        // draws 0 to 3 are repeated. Span 1 rejects nothing but still uses up a draw.
        std::uint64_t x;
        do x = engine();
        while (x < (0 - span) % span);
        ASSERT_EQ(random.range(lo, hi), static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(x % span))
            << lo << ".." << hi << " draw " << i;
    }
}

TEST(SeededRandom, EmptyRangeGivesLow) {
    SeededRandom random(4);
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(5, 3), 5);
    EXPECT_EQ(random.range(INT_MAX, INT_MIN), INT_MAX);
}

}  // namespace
}  // namespace chipstack
