#include "games/cards/holdem_script.h"

namespace chipstack {

PokerTableConfig HoldemScript::pokerTable() {
    using enum CardRow;
    return {
        .screenName = "holdem",
        .rules = &poker::kCasinoHoldemRules,
        .playerCards = 2,
        .bankerCards = 2,
        .boardCards = 5,
        // Read player, dealer, player, dealer, then the board; the last two board cards show their backs.
        .deal = {{Player, 0, 0},
                 {Banker, 0, 2, true},
                 {Player, 1, 1},
                 {Banker, 1, 3, true},
                 {Board, 0, 4},
                 {Board, 1, 5},
                 {Board, 2, 6},
                 {Board, 3, 7, true},
                 {Board, 4, 8, true}},
        // Read dealer, board, dealer, board.
        .bankerTurn = {{Banker, 0, 0}, {Board, 3, 2}, {Banker, 1, 1}, {Board, 4, 3}},
        .openTicks = kOpenTicks,
        .playerRibbonAtOpen = false,
        .bankerRibbonAfterFold = false,
        .anteTooltip = "Ante   pays up to 100 to 1",
    };
}

}  // namespace chipstack
