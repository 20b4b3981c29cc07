#pragma once

// Caribbean Stud: an ante; five cards each, the player's face up and the dealer's last; a raise of the
// ante's size or a fold; the dealer qualifies with ace-king; the raise is paid by the player's hand. The
// states and the round are PokerTableScript's.

#include "games/cards/poker_table_script.h"

namespace chipstack {

class CaribbeanScript : public PokerTableScript {
public:
    static constexpr int kOpenTicks = 150;
    static PokerTableConfig pokerTable();

    explicit CaribbeanScript(App& app) : PokerTableScript(app, pokerTable()) {}
};

}  // namespace chipstack
