#pragma once

// Three Card Poker's exact analysis: every hand against every dealer hand, and the raise rule it
// gives. Run by the return table and the tools, never by a table in play.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "games/cards/poker_strategy.h"

namespace chipstack::poker {

// Three Card Poker's exact analysis: for every three-card hand, the expected return of raising (ante and
// raise) against every dealer hand of the other 49 cards, beside the fold's loss of the ante. The result
// is the lowest hand (by handKey) from which raising is never worse than folding; with the table's rules
// it is queen-six-four.
struct ThreeCardAnalysis {
    std::uint32_t raiseFromKey = 0;
    // Returns per unit staked over all deals: the pair bet, and ante-and-raise played by the rule above
    // and by always raising.
    double pairReturn = 0;
    double optimalReturn = 0;
    double alwaysRaiseReturn = 0;
};
ThreeCardAnalysis analyseThreeCard();

}  // namespace chipstack::poker
