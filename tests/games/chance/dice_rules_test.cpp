/*
 * Checks the arithmetic behind the two dice games without opening a table: the shared three-dice
 * helpers first, then the Sic Bo areas, then the Fish-Prawn-Crab faces. Two kinds of evidence are
 * used: single throws with hand-written winners, and sweeps through dice::forEachOutcome that add
 * up an area's return over all 216 throws. Ratios here include the stake, so 2 means the chip
 * comes back with one more, while the pay texts state the winnings alone and are one lower. The
 * tests share no state, so they can run in any order.
 */
#include "games/chance/dice_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <tuple>
#include <vector>

#include "games/chance/fishprawncrab_rules.h"
#include "games/chance/sicbo_rules.h"

namespace chipstack {
namespace {

using dice::Faces;

// The set removes repeated throws, so a size of 216 (6 x 6 x 6) proves the sweep visits each
// ordered throw. The totals map is what would reveal a repeated visit. Order counts: a total of 4
// comes up three times, as 1-1-2, 1-2-1 and 2-1-1.
TEST(DiceRules, OutcomesAreTheTwoHundredSixteenOrderedThrows) {
    std::set<Faces> seen;
    std::map<int, int> totals;
    dice::forEachOutcome([&](const Faces& f) {
        EXPECT_TRUE(dice::valid(f));
        seen.insert(f);
        ++totals[dice::total(f)];
    });
    EXPECT_EQ(seen.size(), 216u);
    const std::map<int, int> expected = {{3, 1},   {4, 3},   {5, 6},   {6, 10},  {7, 15},  {8, 21},
                                         {9, 25},  {10, 27}, {11, 27}, {12, 25}, {13, 21}, {14, 15},
                                         {15, 10}, {16, 6},  {17, 3},  {18, 1}};
    EXPECT_EQ(totals, expected);
    // One face below the range and one above it, each beside two good dice, so a single bad die
    // must be enough to reject the throw.
    EXPECT_FALSE(dice::valid({0, 1, 2}));
    EXPECT_FALSE(dice::valid({1, 7, 2}));
}

// The tables the screens light their winners from must agree with the area tests on every throw.
TEST(DiceRules, WinTablesAgreeWithTheAreaTestsOnEveryThrow) {
    int next = 0;
    dice::forEachOutcome([&](const Faces& f) {
        // The index of a throw is its position in the sweep. A table filled in sweep order can be
        // read by outcomeIndex only while the two agree, so changing one order means changing the
        // other.
        EXPECT_EQ(dice::outcomeIndex(f), next++);
        for (int i = 0; i < sicbo::kAreas; ++i)
            EXPECT_EQ((sicbo::winMask(f) >> i & 1) != 0, sicbo::wins(i, f)) << sicbo::areaName(i);
        // Bits above the last area must stay clear, or code walking the set bits would reach areas
        // that do not exist.
        EXPECT_EQ(sicbo::winMask(f) >> sicbo::kAreas, 0u);
        // Areas count from 0 and faces from 1, hence face i + 1 for area i.
        for (int i = 0; i < fishprawncrab::kAreas; ++i)
            EXPECT_EQ((fishprawncrab::winMask(f) >> i & 1) != 0, dice::checkDice(f, i + 1) > 0);
        EXPECT_EQ(fishprawncrab::winMask(f) >> fishprawncrab::kAreas, 0u);
    });
    EXPECT_THROW(dice::outcomeIndex({1, 0, 2}), std::out_of_range);
    EXPECT_THROW(dice::outcomeIndex({1, 7, 2}), std::out_of_range);
    // One area more than a mask can hold has to be refused at construction, before a bit could be
    // lost.
    EXPECT_THROW(dice::WinTable(dice::kMaxMaskAreas + 1, [](int, const Faces&) { return true; }),
                 std::invalid_argument);
}

// The result is a count from 0 to 3, not a yes or no; the pay ratios depend on how often a face
// shows.
TEST(DiceRules, CheckDiceCountsTheFace) {
    EXPECT_EQ(dice::checkDice({2, 2, 5}, 2), 2);
    EXPECT_EQ(dice::checkDice({2, 2, 5}, 5), 1);
    EXPECT_EQ(dice::checkDice({2, 2, 5}, 6), 0);
    EXPECT_EQ(dice::checkDice({4, 4, 4}, 4), 3);
}

// The history is a flat list of three numbers per throw and keeps its length. A push puts the new
// throw in front and the last three numbers fall off, here 6, 6, 6.
TEST(DiceRules, HistoryShiftsWholeThrowsAndDropsTheOldest) {
    std::vector<int> history = {1, 2, 3, 4, 5, 6, 6, 6, 6};
    dice::pushHistory(history, {2, 2, 5});
    EXPECT_EQ(history, (std::vector<int>{2, 2, 5, 1, 2, 3, 4, 5, 6}));
    // Fourteen games of the fish-prawn-crab table: after fourteen throws only they remain, newest first.
    std::vector<int> long_(42, 1);
    // The faces vary with g so that each row can be traced to its throw. The newest, g = 14, gives
    // 14 % 6 + 1 = 3 and 15 % 6 + 1 = 4, and must end in row 0; g = 1 gives 2 and 3 and ends in
    // row 13.
    for (int g = 1; g <= 14; ++g) dice::pushHistory(long_, {g % 6 + 1, (g + 1) % 6 + 1, 6});
    for (int row = 0; row < 14; ++row) {
        const int g = 14 - row;
        EXPECT_EQ(long_[3 * row], g % 6 + 1) << row;
        EXPECT_EQ(long_[3 * row + 1], (g + 1) % 6 + 1) << row;
    }
    // Four numbers are not a whole number of throws, so shifting by three would tear a throw
    // apart.
    std::vector<int> ragged(4);
    EXPECT_THROW(dice::pushHistory(ragged, {1, 1, 1}), std::invalid_argument);
}

TEST(DiceRules, ReturnsPrintToTwoDecimalsRoundedHalfUp) {
    // Units are out of 216: 181 / 216 is 83.796 percent and prints as 83.80, while 200 / 216 is
    // 92.593 and prints as 92.59.
    const std::pair<std::int64_t, std::string> cases[] = {{210, "97.22 %"},  {181, "83.80 %"},
                                                          {199, "92.13 %"},  {200, "92.59 %"},
                                                          {216, "100.00 %"}, {0, "0.00 %"}};
    for (const auto& [units, text] : cases) EXPECT_EQ(dice::percentText({units}), text) << units;
}

// --- Sic Bo ---------------------------------------------------------------------------------------------

std::map<int, int> sicboWinners(const Faces& f) {
    // Losing areas are left out of the map, so comparing it with an expected map catches an area
    // that wins wrongly as well as a winner that is missing or pays the wrong ratio.
    std::map<int, int> won;
    for (int i = 0; i < sicbo::kAreas; ++i)
        if (sicbo::wins(i, f)) won[i] = sicbo::returnRatio(i, f);
    return won;
}

TEST(SicboRules, ThrowsWinExactlyTheirAreasAtTheirRatios) {
    using sicbo::indexOf;
    using K = sicbo::Kind;
    // The triple 3-3-3 totals 9 yet wins neither Small nor Big, while Total 9 still pays on it. A
    // Double also wins on a triple of its face, and a Pair needs both of its faces among the dice.
    const std::pair<Faces, std::map<int, int>> cases[] = {
        {{2, 2, 5},
         {{indexOf(K::Small), 2},
          {indexOf(K::Double, 2), 12},
          {indexOf(K::Total, 9), 8},
          {indexOf(K::Pair, 2, 5), 7},
          {indexOf(K::Single, 2), 3},
          {indexOf(K::Single, 5), 2}}},
        {{3, 3, 3},
         {{indexOf(K::Double, 3), 12},
          {indexOf(K::Triple, 3), 181},
          {indexOf(K::AnyTriple), 32},
          {indexOf(K::Total, 9), 8},
          {indexOf(K::Single, 3), 13}}},
        {{1, 2, 3},
         {{indexOf(K::Small), 2},
          {indexOf(K::Total, 6), 19},
          {indexOf(K::Pair, 1, 2), 7},
          {indexOf(K::Pair, 1, 3), 7},
          {indexOf(K::Pair, 2, 3), 7},
          {indexOf(K::Single, 1), 2},
          {indexOf(K::Single, 2), 2},
          {indexOf(K::Single, 3), 2}}},
        // A total of 18 and 3 have no area; 6-6-6 still wins its triple.
        {{6, 6, 6},
         {{indexOf(K::Double, 6), 12},
          {indexOf(K::Triple, 6), 181},
          {indexOf(K::AnyTriple), 32},
          {indexOf(K::Single, 6), 13}}},
        {{5, 6, 6},
         {{indexOf(K::Big), 2},
          {indexOf(K::Double, 6), 12},
          {indexOf(K::Total, 17), 63},
          {indexOf(K::Pair, 5, 6), 7},
          {indexOf(K::Single, 5), 2},
          {indexOf(K::Single, 6), 3}}},
        {{4, 3, 4},  // order of the dice does not matter; 11 is big
         {{indexOf(K::Big), 2},
          {indexOf(K::Double, 4), 12},
          {indexOf(K::Total, 11), 7},
          {indexOf(K::Pair, 3, 4), 7},
          {indexOf(K::Single, 3), 2},
          {indexOf(K::Single, 4), 3}}},
    };
    for (const auto& [faces, expected] : cases)
        EXPECT_EQ(sicboWinners(faces), expected) << faces[0] << faces[1] << faces[2];
}

TEST(SicboRules, AreasMapOneToOneOntoTheirIndices) {
    // Going from index to area and back must return the same index, and the set refuses a second
    // area with the same kind and faces. Together they show that no two indices share an area.
    std::set<std::tuple<sicbo::Kind, int, int>> seen;
    for (int i = 0; i < sicbo::kAreas; ++i) {
        const sicbo::Area a = sicbo::area(i);
        EXPECT_EQ(sicbo::indexOf(a.kind, a.a, a.b), i);
        EXPECT_TRUE(seen.insert({a.kind, a.a, a.b}).second) << i;
    }
    // The fifteen pairs take indices 29 to 43, ordered by lower face and then higher, from 1-2 to
    // 5-6.
    EXPECT_EQ(sicbo::area(29).a, 1);
    EXPECT_EQ(sicbo::area(29).b, 2);
    EXPECT_EQ(sicbo::area(43).a, 5);
    EXPECT_EQ(sicbo::area(43).b, 6);
    // A pair may be named in either order. Two equal faces are no pair, and totals 3 and 18 have
    // no area, so these give -1 rather than an exception, unlike area() with a bad index.
    EXPECT_EQ(sicbo::indexOf(sicbo::Kind::Pair, 5, 2), sicbo::indexOf(sicbo::Kind::Pair, 2, 5));
    EXPECT_EQ(sicbo::indexOf(sicbo::Kind::Pair, 3, 3), -1);
    EXPECT_EQ(sicbo::indexOf(sicbo::Kind::Total, 3), -1);
    EXPECT_EQ(sicbo::indexOf(sicbo::Kind::Total, 18), -1);
    EXPECT_THROW(sicbo::area(50), std::out_of_range);
    EXPECT_THROW(sicbo::area(-1), std::out_of_range);

    // small, big, six doubles, six triples, any triple, totals 4..17, fifteen pairs, six singles
    std::vector<int> ratios = {2,  2,  12, 12, 12, 12, 12, 12, 181, 181, 181, 181, 181, 181, 32,
                               63, 32, 19, 13, 9,  8,  7,  7,  8,   9,   13,  19,  32,  63};
    // The list above holds 29 ratios; 15 pairs and 6 singles bring it to 50, in index order.
    // Singles start at 2, the ratio for a face that shows once.
    ratios.insert(ratios.end(), 15, 7);
    ratios.insert(ratios.end(), 6, 2);
    const auto initial = sicbo::initialWinRatio();
    EXPECT_EQ(std::vector<int>(initial.begin(), initial.end()), ratios);
}

TEST(SicboRules, SinglesPayByHowOftenTheirFaceShowsAndUnshownFacesKeepTheirRatio) {
    const int single4 = sicbo::indexOf(sicbo::Kind::Single, 4);
    const std::pair<Faces, int> cases[] = {{{4, 1, 2}, 2}, {{4, 4, 2}, 3}, {{4, 4, 4}, 13}, {{1, 2, 3}, 0}};
    for (const auto& [faces, ratio] : cases) EXPECT_EQ(sicbo::returnRatio(single4, faces), ratio);

    // setSingleRatios changes the array in place and the second call works on what the first left
    // behind. That is why face 4 must still stand at 13 after 1-1-2.
    auto winRatio = sicbo::initialWinRatio();
    sicbo::setSingleRatios(winRatio, {4, 4, 4});
    EXPECT_EQ(winRatio[static_cast<std::size_t>(single4)], 13);
    sicbo::setSingleRatios(winRatio, {1, 1, 2});
    EXPECT_EQ(winRatio[sicbo::kSingleFirst], 3);
    EXPECT_EQ(winRatio[sicbo::kSingleFirst + 1], 2);
    EXPECT_EQ(winRatio[static_cast<std::size_t>(single4)], 13) << "a face that did not show keeps its ratio";
    // Only the singles move.
    auto rest = winRatio, initial = sicbo::initialWinRatio();
    // Blanking from kSingleFirst to the end removes just the singles, because they are the last
    // areas.
    std::fill(rest.begin() + sicbo::kSingleFirst, rest.end(), 0);
    std::fill(initial.begin() + sicbo::kSingleFirst, initial.end(), 0);
    EXPECT_EQ(rest, initial);
}

TEST(SicboRules, HistoryMarkIsBigSmallOrDashForATriple) {
    // The cases sit close to the border: 4-3-3 totals 10 and is small, 5-5-1 totals 11 and is big.
    // A triple is a dash whatever its total.
    const std::pair<Faces, std::string_view> cases[] = {{{6, 5, 1}, "B"}, {{4, 4, 4}, "-"}, {{1, 1, 1}, "-"},
                                                        {{6, 6, 6}, "-"}, {{1, 2, 3}, "S"}, {{5, 5, 1}, "B"},
                                                        {{4, 3, 3}, "S"}, {{2, 2, 5}, "S"}};
    for (const auto& [faces, mark] : cases) EXPECT_EQ(sicbo::historyMark(faces), mark);
}

// Each area's return per unit over the 216 throws, as units out of 216.
TEST(SicboRules, ExactReturnOfEveryArea) {
    // Each figure is winning throws times ratio. A single gives 75 x 2 + 15 x 3 + 1 x 13 = 208. A
    // pair such as 1-2 has 24 throws with a different third face and 6 with one face repeated, so
    // 30 x 7 = 210.
    std::array<int, sicbo::kAreas> expected{};
    expected[sicbo::kSmall] = expected[sicbo::kBig] = 210;  // 105 winning throws at 2
    for (int k = 0; k < 6; ++k) {
        expected[static_cast<std::size_t>(sicbo::kDoubleFirst + k)] = 192;  // 16 at 12
        expected[static_cast<std::size_t>(sicbo::kTripleFirst + k)] = 181;  // 1 at 181
        expected[static_cast<std::size_t>(sicbo::kSingleFirst + k)] = 208;  // 75 at 2, 15 at 3, 1 at 13
    }
    expected[sicbo::kAnyTriple] = 192;  // 6 at 32
    // Totals 4 to 17 in order: total 4 has 3 throws at 63, making 189, and total 9 has 25 at 8,
    // making 200. The list is symmetric because a total t comes up as often as 21 - t.
    const std::array<int, 14> totals = {189, 192, 190, 195, 189, 200, 189, 189, 200, 189, 195, 190, 192, 189};
    std::copy(totals.begin(), totals.end(), expected.begin() + sicbo::kTotalFirst);
    std::fill(expected.begin() + sicbo::kPairFirst, expected.begin() + sicbo::kSingleFirst, 210);  // 30 at 7

    for (int i = 0; i < sicbo::kAreas; ++i)
        EXPECT_EQ(dice::exactReturn([i](const Faces& f) { return sicbo::returnRatio(i, f); }).units,
                  expected[static_cast<std::size_t>(i)])
            << sicbo::areaName(i);
    EXPECT_NEAR(
        dice::exactReturn([](const Faces& f) { return sicbo::returnRatio(sicbo::kBig, f); }).percent(), 97.22,
        0.005);
}

TEST(SicboRules, PayTableCoversEveryAreaWithItsReturn) {
    // Areas with the same odds share a row, so 13 rows stand for 50 areas; totals 4 and 17, for
    // example, are one row.
    const auto rows = sicbo::payTable();
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[0].pays, "1 WINS 1");
    EXPECT_EQ(dice::percentText(rows[0].exact), "97.22 %");
    EXPECT_EQ(rows[2].pays, "1 WINS 180");
    EXPECT_EQ(rows[4].bet, "Total 4 or 17");
    EXPECT_EQ(dice::percentText(rows[9].exact), "92.59 %");  // total 9 or 12
    EXPECT_EQ(dice::percentText(rows.back().exact), "96.30 %");
    const auto fpc = fishprawncrab::payTable();
    ASSERT_EQ(fpc.size(), 6u);
    EXPECT_EQ(fpc[0].bet, "Fish: on one / two / three dice");
    EXPECT_EQ(fpc[5].pays, "1 WINS 1 / 2 / 3");
    EXPECT_EQ(dice::percentText(fpc[5].exact), "92.13 %");
}

TEST(SicboRules, FeltTexts) {
    // The printed winnings are the ratio less the stake: 181 reads 180 and 63 reads 62.
    const std::pair<int, std::string> cases[] = {
        {sicbo::kSmall, "1 WINS 1"},      {sicbo::kTripleFirst, "1 WINS 180"},
        {sicbo::kAnyTriple, "1 WINS 31"}, {sicbo::kTotalFirst, "1 WINS 62"},
        {sicbo::kPairFirst, "1 WINS 6"},  {sicbo::kSingleFirst, "1 WINS 1 / 2 / 12"}};
    for (const auto& [index, text] : cases) EXPECT_EQ(sicbo::payoutText(index), text);
    // Offsets 0 to 4 are the pairs with a 1, then come 2-3, 2-4 and 2-5 at offset 7.
    EXPECT_EQ(sicbo::areaName(sicbo::kPairFirst + 7), "PAIR 2-5");
}

// --- Fish-Prawn-Crab ------------------------------------------------------------------------------------

TEST(FishPrawnCrabRules, AFaceReturnsTwoThreeOrFourByHowOftenItShows) {
    // A face that shows returns one more than its count, and one that does not returns 0, so 2-2-5
    // gives 3 at index 1 and 2 at index 4.
    const std::pair<Faces, std::array<int, 6>> cases[] = {
        {{2, 2, 5}, {0, 3, 0, 0, 2, 0}},
        {{6, 6, 6}, {0, 0, 0, 0, 0, 4}},
        {{1, 3, 4}, {2, 0, 2, 2, 0, 0}},
    };
    for (const auto& [faces, ratios] : cases) {
        EXPECT_EQ(fishprawncrab::winRatios(faces), ratios);
        for (int i = 0; i < fishprawncrab::kAreas; ++i)
            EXPECT_EQ(fishprawncrab::returnRatio(i, faces), ratios[static_cast<std::size_t>(i)]);
    }
    // Ten on every face: a stake of 60 returns 60, 50 or 40.
    const std::pair<Faces, int> all[] = {{{1, 2, 3}, 60}, {{1, 1, 3}, 50}, {{5, 5, 5}, 40}};
    for (const auto& [faces, back] : all) {
        // For 1-1-3 the ratios are 3 and 2, so ten on each face brings back 10 x 5 = 50.
        const auto r = fishprawncrab::winRatios(faces);
        EXPECT_EQ(10 * std::accumulate(r.begin(), r.end(), 0), back);
    }
    EXPECT_THROW(fishprawncrab::returnRatio(6, {1, 1, 1}), std::out_of_range);
}

TEST(FishPrawnCrabRules, EveryFaceReturns199In216AndHasItsFigure) {
    for (int i = 0; i < fishprawncrab::kAreas; ++i)
        EXPECT_EQ(dice::exactReturn([i](const Faces& f) { return fishprawncrab::returnRatio(i, f); }).units,
                  199);  // 75 throws at 2, 15 at 3, 1 at 4
    // Figure names are looked up by face, counting from 1, whereas returnRatio takes an area index
    // counting from 0.
    EXPECT_EQ(fishprawncrab::figureName(1), "FISH");
    EXPECT_EQ(fishprawncrab::figureName(2), "PRAWN");
    EXPECT_EQ(fishprawncrab::figureName(3), "CRAB");
    EXPECT_THROW(fishprawncrab::figureOf(7), std::out_of_range);
}

}  // namespace
}  // namespace chipstack
