#include "games/cards/caribbean_script.h"

namespace chipstack {

PokerTableConfig CaribbeanScript::pokerTable() {
    using enum CardRow;
    PokerTableConfig c{
        .screenName = "caribbean",
        .rules = &poker::kCaribbeanStudRules,
        .playerCards = 5,
        .bankerCards = 5,
        .openTicks = kOpenTicks,
        .anteTooltip = "Ante   pays 1 to 1",
    };
    // Read player, dealer, player, ...; the player's five turn first, then the dealer's, whose last shows
    // its face.
    for (int i = 0; i < 5; ++i) {
        c.deal.push_back({Player, i, i});
        c.deal.push_back({Banker, i, 5 + i, i < 4});
    }
    for (int i = 0; i < 4; ++i) c.bankerTurn.push_back({Banker, i, i});
    return c;
}

}  // namespace chipstack
