#pragma once

// The coach's template parts, with the node names table/coach_panel.h binds: the panel, its switch and
// the visit's line in the rules panel. Positions stay with each screen.

#include <functional>

#include "platform/node.h"

namespace chipstack::screenparts {

inline constexpr Size kCoachPanelSize{480, 400};

// The panel "coach" (hidden) centred on `pos` and the switch "btnCoach" at `switchPos` calling `onSwitch`
// (without one the screen has a switch of its own): build them before the panels that open over the table.
// Returns the panel.
Node& coachPanel(Node& root, Vec3 pos, Vec3 switchPos, std::function<void(Node&)> onSwitch,
                 Size switchSize = {200, 80}, Size panelSize = kCoachPanelSize);
// The visit's line "info/txtCoachVisit" under the rules panel's text, or where that runs to the foot, beside
// the close hint: build it after the rules panel and what it adds.
void coachVisitLine(Node& root, bool besideClose = false);

}  // namespace chipstack::screenparts
