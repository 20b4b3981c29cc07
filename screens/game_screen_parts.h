#pragma once

// Template parts of every game screen, built with the node names GameScreenScript binds and bound to
// its shared operations: the Home, Rules and Shop buttons, the stat panels, the no-chips alert and the
// rules panel. Positions stay with each screen; only the pieces and their bindings are shared.

#include <string>
#include <vector>

#include "platform/node.h"

namespace chipstack::screenparts {

// "btnHome", "btnInfo" and "btnShop", each a pill button with its caption.
Node& homeButton(Node& root, Vec3 pos, Size size);
Node& rulesButton(Node& root, Vec3 pos, Size size);
Node& shopButton(Node& root, Vec3 pos, Size size, std::string sprite = "common/btn_gold");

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

}  // namespace chipstack::screenparts
