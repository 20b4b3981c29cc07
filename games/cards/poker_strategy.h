#pragma once

// When to raise at the poker tables, and the exact analysis behind Three Card Poker's rule.

#include <cstdint>
#include <span>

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

// Raise from queen-six-four up (the analysis's rule, kept as a hand so no play waits for it).
bool threeCardRaises(std::span<const int> cards);
// Caribbean Stud: raise with ace-king or better.
bool caribbeanRaises(std::span<const int> cards);

}  // namespace chipstack::poker
