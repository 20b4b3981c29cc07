/*
 * Checks the roulette rules as plain data and functions, with no screen running. Several tests
 * hold one table against another, so a wrong number list or area constant tends to fail in more
 * than one place. The tests share no state and can run in any order. Outside areas are walked from
 * kColumn1 up to kAreas, which makes the order of those constants part of what is tested.
 */
#include "games/chance/roulette_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

namespace chipstack::roulette {
namespace {

TEST(RouletteRules, WheelHoldsEachNumberOnceAndColoursSplitEighteenEighteen) {
    // A sorted copy that equals 0 to 36 slot by slot leaves no room for a duplicate or a gap,
    // while resultList itself keeps its wheel order.
    std::array<int, kPockets> sorted = resultList;
    std::sort(sorted.begin(), sorted.end());
    for (int n = 0; n < kPockets; ++n) EXPECT_EQ(sorted[static_cast<std::size_t>(n)], n);

    const auto black = makeBlackList();
    EXPECT_FALSE(black[0]);
    EXPECT_FALSE(isRed(0));
    EXPECT_EQ(std::count(black.begin(), black.end(), true), 18);
    // Neighbours on the wheel alternate colours, zero aside.
    for (std::size_t i = 0; i + 1 < resultList.size(); ++i) {
        const int a = resultList[i], b = resultList[i + 1];
        if (a != 0 && b != 0) {
            EXPECT_NE(isBlack(a), isBlack(b)) << a << " next to " << b;
        }
    }
}

TEST(RouletteRules, ReferenceRowsAndOutsideListsEndWithTheirArea) {
    const auto rows = makeTypeList();
    const std::array<int, kListLength> red = {1,  3,  5,  7,  9,  12, 14, 16, 18, 19,
                                              21, 23, 25, 27, 30, 32, 34, 36, 45};
    EXPECT_EQ(rows[13], red);
    EXPECT_EQ(rows[2][0], 0);
    EXPECT_EQ(rows[2][3], -1);
    EXPECT_EQ(rows[4][5], 6);
    for (int area = kColumn1; area < kAreas; ++area) {
        const auto list = outsideList(area);
        EXPECT_EQ(list.back(), area);
        // The area's own id takes one entry: 12 numbers plus the id give 13 for columns and
        // dozens, 18 plus the id give 19 for the rest.
        EXPECT_EQ(list.size(), area <= kDozen3 ? 13u : 19u) << area;
        EXPECT_EQ(ratioForLength(list.size()), area <= kDozen3 ? 3 : 2) << area;
        // Outside rows start at index 5, so area 45 reads row 45 - 37 + 5 = 13, the red row above.
        // Only the list's own length is compared, which leaves the row's padding out.
        const auto& row = rows[static_cast<std::size_t>(area - kColumn1 + 5)];
        EXPECT_TRUE(std::equal(list.begin(), list.end(), row.begin())) << area;
    }
    EXPECT_EQ(outsideList(kColumn1)[1], 4);
    EXPECT_EQ(outsideList(kDozen2).front(), 13);
    EXPECT_EQ(outsideList(kHigh).front(), 19);
    EXPECT_THROW(outsideList(36), std::invalid_argument);
}

TEST(RouletteRules, RatioComesFromTheListLength) {
    // Inside lengths pay 36 / length, while 13 and 19 count the area id too and so pay 3 and 2. A
    // length that matches no bet gives 0.
    const std::pair<std::size_t, int> cases[] = {{0, 0}, {1, 36}, {2, 18}, {3, 12}, {4, 9},  {5, 0},
                                                 {6, 6}, {7, 0},  {12, 0}, {13, 3}, {19, 2}, {20, 0}};
    for (auto [length, ratio] : cases) EXPECT_EQ(ratioForLength(length), ratio) << length;
}

TEST(RouletteRules, InsideBetsAreEveryAdjacentGroupOfTheTable) {
    std::map<InsideKind, int> counts;
    std::set<std::vector<int>> seen;
    for (const InsideBet& b : insideBets()) {
        ++counts[b.kind];
        // The insert fails on a repeated list; since the numbers are also sorted, the same group
        // in another order would show up as well.
        EXPECT_TRUE(seen.insert(b.numbers).second) << "duplicate bet";
        EXPECT_TRUE(std::is_sorted(b.numbers.begin(), b.numbers.end()));
    }
    EXPECT_EQ(counts[InsideKind::Split], 60);
    EXPECT_EQ(counts[InsideKind::Street], 12);
    EXPECT_EQ(counts[InsideKind::Trio], 2);
    EXPECT_EQ(counts[InsideKind::Corner], 22);
    EXPECT_EQ(counts[InsideKind::SixLine], 11);
    for (const auto& zeroSplit : {std::vector{0, 1}, std::vector{0, 2}, std::vector{0, 3}})
        EXPECT_TRUE(seen.count(zeroSplit));
    EXPECT_TRUE(seen.count({0, 1, 2}));
    EXPECT_TRUE(seen.count({0, 2, 3}));
    EXPECT_FALSE(seen.count({3, 4})) << "3 and 4 are not neighbours on the layout";
    EXPECT_FALSE(seen.count({3, 4, 6, 7}));
    EXPECT_TRUE(seen.count({32, 33, 35, 36}));
}

TEST(RouletteRules, WinOverlaysLightTheNumberAndItsOutsideAreas) {
    const std::pair<int, std::vector<int>> cases[] = {
        {0, {0}},
        {1, {1, kColumn1, kDozen1, kLow, kOdd, kRed}},
        {17, {17, kColumn2, kDozen2, kLow, kOdd, kBlack}},
        {24, {24, kColumn3, kDozen2, kHigh, kEven, kBlack}},
        {36, {36, kColumn3, kDozen3, kHigh, kEven, kRed}},
    };
    for (const auto& [n, lit] : cases) EXPECT_EQ(winOverlays(n), lit) << n;
    // The lit outside areas are exactly those whose lists hold the number.
    for (int n = 1; n <= 36; ++n)
        for (int area = kColumn1; area < kAreas; ++area) {
            const auto lit = winOverlays(n);
            // Comparing with exactly one also catches an area listed twice. For 17, kColumn2 must
            // be both lit and winning, and kColumn1 neither.
            EXPECT_EQ(std::count(lit.begin(), lit.end(), area) == 1, checkWin(outsideList(area), n))
                << n << "/" << area;
        }
}

TEST(RouletteRules, WheelAngleRestsEachPocketUnderTheBallAfterAnyWholeSpin) {
    EXPECT_FLOAT_EQ(wheelRotationFor(0), -219.0f);
    // One pocket spans 360 / 37 = 9.72973 degrees, so pocket 36 lies at about -569.27, beyond a
    // full turn.
    EXPECT_NEAR(wheelRotationFor(36), -(36 * 9.72973f + 219), 1e-4);
    for (int pocket = 0; pocket < kPockets; ++pocket) {
        EXPECT_EQ(pocketUnderBall(wheelRotationFor(pocket)), pocket);
        EXPECT_EQ(pocketUnderBall(wheelRotationFor(pocket) - 720), pocket);
        EXPECT_EQ(pocketUnderBall(wheelRotationFor(pocket) + 360), pocket);
    }
}

}  // namespace
}  // namespace chipstack::roulette
