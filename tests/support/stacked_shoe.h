#pragma once

// Stacking a shoe: the random fractions that make a swap shuffle leave chosen cards on top, so a test
// deals the hand it wants through the game's own shuffle.

#include <vector>

#include "platform/headless/headless_services.h"
#include "table/card_shoe.h"

namespace chipstack::support {

// The fractions for `swaps` swaps over `list`, drawn as positions first + floor((size - first) * f),
// that put `wanted` at positions first, first + 1, ... in that order. The first swaps bring each
// wanted card into place and the rest swap a position with itself. Asking for a card the list does
// not hold any more, or for more cards than there are swaps, throws.
std::vector<double> swapFractions(std::vector<int> list, int first, const std::vector<int>& wanted,
                                  int swaps);

// The fractions that make `shuffleCard` of a shoe of that shape deal `wantedFirstCards` first, in
// dealing order.
std::vector<double> stackedShoeFractions(const std::vector<int>& wantedFirstCards,
                                         ShoeConfig shape = kSingleDeck);

// Queues those fractions. Queue them right before the deal: anything else that draws fractions first
// (the history seeding on creation, for one) would eat them.
void stackShoe(ScriptedRandom& random, const std::vector<int>& wantedFirstCards,
               ShoeConfig shape = kSingleDeck);

// A card id of that value and suit index for tests that think in values (1 ace .. 10 ten, 11 J, 12 Q, 13 K).
constexpr int card(int rank, int suit = 0) {
    return suit * 13 + rank - 1;
}

}  // namespace chipstack::support
