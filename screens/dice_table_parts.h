#pragma once

// Template parts of the dice tables (Sic Bo, Fish-Prawn-Crab), built with the node names DiceTableScript
// binds: the painted areas with their overlays, chip previews and tap spots, the dish with its dice and
// cover, the history strip, and the table's controls in the place both screens share.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "games/chance/dice_rules.h"
#include "platform/node.h"
#include "screens/game_screen_parts.h"

namespace chipstack::dicetableparts {

// One bet area: where it lies, the picture painted under it and, from its centre, the spot where its
// stack of chips stands (on a part of the picture that a stack may cover).
struct AreaRect {
    Vec3 centre;
    Size size;
    std::string art;
    Vec3 stack;
};

// In drawing order: the painted areas "cells/cell<i>", the overlays "show/btn<i>", the chip previews
// "preview/btnChip<i>" (on the stack spots) and the tap spots "btn/btn<i>" (bound to onBet, taking the focus
// when tapped or pointed at); chips are laid under "btn", over all of them.
void betAreas(Node& root, const std::vector<AreaRect>& rects);

// The dish, three dice "dice1".."dice3" on it (images off until a throw) and the glass "cover".
void dish(Node& root, const std::string& dishArt, Vec3 centre, float size, const std::string& dieArt,
          float dieSize);

// The history strip: `games` slots, newest first from the top; each slot holds its three dice
// "d<3g+1>".."d<3g+3>" and, with marks, a label "txtH<g+1>".
struct HistoryStrip {
    Vec3 centre;
    Size size;
    int games = 0;
    float dieSize = 0;
    int columns = 1;  // the games run down the first column, then the next
    bool marks = false;
    std::string dieArt;
    std::string caption;
};
void history(Node& root, const HistoryStrip& strip);

// A dice game's pay table as the rules panel's lines, each with its return from the table of figures
// (`betName` names a line's first area as the table keys it).
std::vector<screenparts::PayLine> payLines(const std::vector<dice::PayRow>& rows, std::string_view game,
                                           const std::function<std::string(int)>& betName);

// The title, stat panels, message line, selector chips, Spin, Undo, Clear and Rebet, Home, Rules and Shop,
// the areas' tooltip (wide enough for the longest), the no-chips alert and the rules panel with its pay
// table.
void controls(Node& root, const std::string& title, const std::vector<screenparts::PayLine>& payTable,
              const std::vector<std::string>& notes, Size rulesSize, Size tooltipSize);

}  // namespace chipstack::dicetableparts
