#pragma once

// Three Card Poker: a pair bet and an ante; three cards each, the player's face up; the pair bet paid on
// the player's hand as soon as it shows; a raise of the ante's size or a fold; the dealer qualifies with
// queen high. The states and the round are PokerTableScript's.

#include "games/cards/poker_table_script.h"

namespace chipstack {

class ThreeCardPokerScript : public PokerTableScript {
public:
    static constexpr int kOpenTicks = 80;
    static PokerTableConfig pokerTable();

    explicit ThreeCardPokerScript(App& app) : PokerTableScript(app, pokerTable()) {}

    void onPair();
};

}  // namespace chipstack
