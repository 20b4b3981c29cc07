#pragma once

// Casino Hold'em's exact decision for one flop: every turn, river and dealer pair, summed as the table
// would pay them.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "games/cards/poker_strategy.h"

namespace chipstack::poker {

// Casino Hold'em's optimal raise for one situation (the player's two cards and the flop): every one of the
// C(47,2) * C(45,2) = 1,070,190 ways the turn, the river and the dealer's two cards can fall, played as the
// table plays them (each side's best five ranked as handKey ranks bestHoldemFive's, paid by anteReturn
// and raiseReturn). The player's best five is ranked once per turn and river (1081), the dealer's once per
// set of four unseen cards (178,365): the dealer plays his best five of the flop and those four, whichever
// two are the turn and river, so each serves six completions. The sets are walked adding a card at a
// time (CardSet), so each dealer's rank costs one card and one lookup.
RaiseChoice holdemChoice(std::span<const int, 2> own, std::span<const int, 3> flop);
// The same sums by a showdown for each completion, as the table settles a round: for checks.
RaiseChoice holdemChoiceByShowdown(std::span<const int, 2> own, std::span<const int, 3> flop);
// Raise when the raise's expected return is not below the fold's.
bool holdemRaises(std::span<const int, 2> own, std::span<const int, 3> flop);

}  // namespace chipstack::poker
