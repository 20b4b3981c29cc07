#pragma once

// Template parts of the chip-betting tables, built with the node names ChipTableScript binds (the parts
// every game screen shares are in screens/game_screen_parts.h).

#include <array>
#include <string>

#include "platform/node.h"

namespace chipstack::tableparts {

// Six selector chips "selectChip0".."selectChip5" in a row centred on `centre`, bound to onChip.
void selectorChips(Node& root, const std::array<int, 6>& values, Vec3 centre, float spacing,
                   float size = 112);

// The controls the card tables put in the same places: Home, Rules, the balance and Shop along the top;
// the bet and win figures, the message line "txtAlert", the chip selector and Clear, Rebet and Deal
// along the bottom, the message line and the selector centred on `centreX`.
void cardTableControls(Node& root, float centreX, const std::array<int, 6>& selectorValues);

}  // namespace chipstack::tableparts
