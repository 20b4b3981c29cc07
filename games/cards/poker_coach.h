#pragma once

// The coach's exact figures for the poker tables' raise-or-fold decision: the expected return of raising
// and of folding this hand over every dealer hand the unseen cards can make (Caribbean Stud's holding the
// card he shows; Casino Hold'em's with every turn and river as well). The pair bet is settled on the
// player's cards alone, so it is no part of the decision.

#include <span>

#include "games/cards/caribbean_analysis.h"
#include "games/cards/poker_strategy.h"

namespace chipstack::poker {

// Net expected returns in antes (-1 loses the ante).
struct RaiseValues {
    double raise = 0, fold = 0;
};
RaiseValues raiseValues(const RaiseChoice& choice);

// The dealer's hands of the 49 cards the player does not hold, each met once.
RaiseChoice threeCardChoice(std::span<const int, 3> player);
// The dealer's hands of the 47 unseen cards and the up card, each met once.
RaiseChoice caribbeanChoiceShowing(std::span<const int, 5> player, int dealerUpCard);

RaiseValues threeCardValues(std::span<const int, 3> player);
RaiseValues caribbeanValues(std::span<const int, 5> player, int dealerUpCard);
RaiseValues holdemValues(std::span<const int, 2> own, std::span<const int, 3> flop);

}  // namespace chipstack::poker
