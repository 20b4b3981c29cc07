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

// The card tables' title sits between HISTORY and the balance on the top bar, shrunk to fit that gap.
inline constexpr float kCardTitleX = -57;
inline constexpr float kCardTitleWidth = 470;

// "btnHistory", opening the recall panel of the last rounds (key H).
Node& historyButton(Node& root, Vec3 pos, Size size);

// The result banner "resultPanel" with its label "txtResult", hidden until a round is paid.
Node& resultBanner(Node& root, Vec3 pos, Size size, float fontSize = 44);

// A hand's name plate `name` (a dark pill with the label "txt"), hidden until a hand is named.
Node& handCaption(Node& root, std::string name, Vec3 pos, Size size = {420, 44});

// The bet areas' tooltip "tooltip" with its label "txtTooltip", hidden; build it last so it draws on top.
Node& tooltip(Node& root, Size size = {560, 56});

// A dark panel with a gold caption over a value label named `labelName` (showing "0").
Node& statPanel(Node& root, std::string labelName, std::string caption, Vec3 pos, Size size);

// The modal panels of every game screen: the recall panel "recall" (see core/recall.h), the no-chips panel
// "alert" (a message, "btnOK" for free chips, the store and a rewarded video, "btnCancel" for the store, and
// the close control "btnAlertClose"), and the question "leaveQuestion" ("btnStay", "btnLeave") asked before
// leaving a round at stake.
Node& noChipsAlert(Node& root);

// One line of a pay table: the bet, what it pays and, where the game states it, its long-run return.
struct PayLine {
    std::string bet;
    std::string pays;
    std::string returns = {};
};

// The rules panel "info": a full-screen button (a tap anywhere closes it) over a panel with a title, the
// pay table in two columns (three when a line states its return) and notes beneath. No table (for a screen
// that adds its own) gives no headings. Starts hidden with its image disabled. `betHeading` names the left
// column ("BET", or "HAND" where the pay table lists hands).
Node& rulesPanel(Node& root, const std::string& title, const std::vector<PayLine>& payTable,
                 const std::vector<std::string>& notes, Size panelSize = {1240, 800},
                 const std::string& betHeading = "BET");

// The lowest edge of the rules panel's own text (title, pay table, notes; not the close hint): a screen
// that adds a table of its own lays it out from here down, so it never runs into the notes.
float rulesTextBottom(const Node& info);

}  // namespace chipstack::screenparts
