#pragma once

// Casino Hold'em: an ante; two cards each, the player's face up; five board cards, the last two face
// down; a raise of twice the ante or a fold; each side plays its best five of seven; the dealer
// qualifies with a pair of fours; the ante is paid by the player's hand. The states and the round are
// PokerTableScript's.

#include "games/cards/poker_table_script.h"

namespace chipstack {

class HoldemScript : public PokerTableScript {
public:
    static constexpr int kOpenTicks = 110;
    static PokerTableConfig pokerTable();

    explicit HoldemScript(App& app) : PokerTableScript(app, pokerTable()) {}
};

}  // namespace chipstack
