/*
 * Sums a round's stakes over its bet areas and adds rounds to running totals.
 */
#include "history/round_record.h"

#include <algorithm>

namespace chipstack::history {

std::int64_t RoundRecord::staked() const {
    std::int64_t sum = 0;
    for (const auto& [area, amount] : stakes) sum += amount;
    return sum;
}

void foldInto(GameTotals& totals, const RoundRecord& round) {
    const std::int64_t staked = round.staked();
    totals.rounds += 1;
    totals.staked += staked;
    totals.returned += round.returned;
    // Wins are net: 50 staked and 150 returned counts as 100, and a losing round cannot lower the
    // mark.
    totals.biggestWin = std::max(totals.biggestWin, round.returned - staked);
}

}  // namespace chipstack::history
