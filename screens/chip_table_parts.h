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

}  // namespace chipstack::tableparts
