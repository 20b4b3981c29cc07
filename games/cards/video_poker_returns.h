#pragma once

// The machine's exact return over every deal of a fresh deck, for the hold hint and for the best hold:
// each deal's 32 holds are summed over all their draws at once, from the summed wins of the hands that
// contain each set of up to five cards.

#include <array>
#include <cstdint>
#include <functional>

#include "games/cards/video_poker_hints.h"

namespace chipstack::videopoker {

__extension__ typedef __int128 Int128;  // sums over 2.6 million deals on one common denominator

struct DealReturns {
    // Totals in units of 1 / (lcm × deals) of a unit's win per hand: exact.
    Int128 hintTotal = 0, bestTotal = 0;
    std::int64_t lcm = 1;  // a common multiple of every hold's draw count
    std::int64_t deals = 0;
    std::int64_t hintIsBest = 0;  // deals where the hint's hold is a best hold
    std::array<std::int64_t, 6> hintKept{};

    // Per unit of stake over the five hands (a unit is kBetStep chips), as a share of the stake.
    double hintReturn() const;
    double bestReturn() const;
};

// The summed wins of each hold (bit i keeps position i) over all its draws, for one deal.
using HoldTotals = std::array<std::int64_t, 32>;

// Goes through every deal once (in a fixed order), calling `eachDeal` with it and its hold totals when
// given.
DealReturns exactDealReturns(const std::function<void(const Hand&, const HoldTotals&)>& eachDeal = {});

}  // namespace chipstack::videopoker
