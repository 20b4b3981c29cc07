#pragma once

// The poker tables' raise decisions: the rules the tables and the simulator play, and the pieces the exact
// analyses (three_card_analysis.h, caribbean_analysis.h, holdem_analysis.h) share.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "games/cards/poker_table_rules.h"

namespace chipstack::poker {

// What a situation returns raised and folded, summed over the deals that can follow it (multiples of the
// ante, stakes included), and what each stakes.
struct RaiseChoice {
    std::int64_t raiseReturned = 0, raiseStaked = 0;
    std::int64_t foldReturned = 0, foldStaked = 0;
    // Raising is never worse than folding (an equal expectation raises).
    bool raises() const { return raiseReturned - raiseStaked >= foldReturned - foldStaked; }
};

// Raise from queen-six-four up (the analysis's rule, kept as a hand so no play waits for it).
bool threeCardRaises(std::span<const int> cards);
// Caribbean Stud, given the dealer's up card: raise, except with an ace or a king showing on a hand that
// does not qualify and holds neither an ace nor a king (the analysis's rule, kept as a plain function so
// no play waits for it).
bool caribbeanRaises(std::span<const int> cards, int dealerUpCard);

// Shared by the analyses.
// The cards of the deck outside `held`, ascending.
std::vector<int> cardsOutside(std::initializer_list<std::span<const int>> held);
// What a raised round returns in antes (the ante's and the raise's stakes included) for a showdown's result
// with the player's hand type: the pays read nothing else of it.
std::int64_t raisedReturn(const TableRules& rules, int playerType, int result, bool dealerQualifies);
// What a folded round returns of its ante.
std::int64_t foldedReturn(const TableRules& rules);

}  // namespace chipstack::poker
