#include "art/dice_felt.h"

#include <gtest/gtest.h>

#include "games/chance/sicbo_rules.h"

namespace chipstack {
namespace {

// The felt is painted apart from the rules; what it prints must be what the table pays.
TEST(DiceFelt, EveryAreaPrintsThePayoutTheTablePays) {
    for (int i = 0; i < sicbo::kAreas; ++i) EXPECT_EQ(art::sicbofelt::payout(i), sicbo::payoutText(i)) << i;
}

}  // namespace
}  // namespace chipstack
