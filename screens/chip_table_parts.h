#pragma once

// Template parts that every chip-betting table needs, built with the node names ChipTableScript binds:
// the selector chips, the stat panels, the no-chips alert and the rules panel. Positions stay with each
// screen; only the pieces and their bindings are shared.

#include <array>
#include <string>
#include <vector>

#include "platform/node.h"

namespace chipstack::tableparts {

// Six selector chips "selectChip0".."selectChip5" in a row centred on `centre`, bound to onChip.
void selectorChips(Node& root, const std::array<int, 6>& values, Vec3 centre, float spacing,
                   float size = 112);

// A dark panel with a gold caption over a value label named `labelName` (showing "0").
Node& statPanel(Node& root, std::string labelName, std::string caption, Vec3 pos, Size size);

// The modal no-chips panel "alert": a message and two buttons, "btnOK" (free chips: the store and a
// rewarded video) and "btnCancel" (the store).
Node& noChipsAlert(Node& root);

// One line of a pay table: the bet and what it pays.
struct PayLine {
    std::string bet;
    std::string pays;
};

// The rules panel "info": a full-screen button (a tap anywhere closes it) over a panel with a title, the
// pay table in two columns and notes beneath. Starts hidden with its image disabled.
Node& rulesPanel(Node& root, const std::string& title, const std::vector<PayLine>& payTable,
                 const std::vector<std::string>& notes, Size panelSize = {1240, 800});

}  // namespace chipstack::tableparts
