/*
 * Folds three rounds into one total whose biggest win is net of stakes: 20 - 15 = 5, 0 - 100 =
 * -100, 180 - 5 = 175.
 */
#include "history/round_record.h"

#include <gtest/gtest.h>

namespace chipstack::history {
namespace {

TEST(RoundRecord, FoldingKeepsEveryTotalAndTheBiggestNetWin) {
    GameTotals t;
    foldInto(t, {.stakes = {{"red", 10}, {"zero", 5}}, .returned = 20});
    foldInto(t, {.stakes = {{"red", 100}}, .returned = 0});
    foldInto(t, {.stakes = {{"zero", 5}}, .returned = 180});
    EXPECT_EQ(t, (GameTotals{.rounds = 3, .staked = 120, .returned = 200, .biggestWin = 175}));
}

}  // namespace
}  // namespace chipstack::history
