/*
 * Describes the three-card table as data for the shared controller and puts pair-bet chips on
 * their area. Fields left out, such as boardCards, keep their defaults.
 */
#include "games/cards/three_card_poker_script.h"

namespace chipstack {

PokerTableConfig ThreeCardPokerScript::pokerTable() {
    using enum CardRow;
    // The third value of a step is its flip order: the dealer's first card is second from the shoe
    // but fourth to turn, at order 3.
    return {
        .screenName = "threecard",
        .rules = &poker::kThreeCardPokerRules,
        .playerCards = 3,
        .bankerCards = 3,
        // Read player, dealer, player, ...; the player's cards turn first, then the dealer's backs.
        .deal = {{Player, 0, 0},
                 {Banker, 0, 3, true},
                 {Player, 1, 1},
                 {Banker, 1, 4, true},
                 {Player, 2, 2},
                 {Banker, 2, 5, true}},
        .bankerTurn = {{Banker, 0, 0}, {Banker, 1, 1}, {Banker, 2, 2}},
        .openTicks = kOpenTicks,
        .anteTooltip = "Ante   pays up to 6 to 1",
        .pairTooltip = "Pair Plus   pays up to 40 to 1",
    };
}

void ThreeCardPokerScript::onPair() {
    addChip(poker::kPairBetArea, selectedCount);
}

}  // namespace chipstack
