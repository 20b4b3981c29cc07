#pragma once

// The coach's template parts, with the node names table/coach_panel.h binds: the panel, its switch and
// the visit's line in the rules panel. Positions stay with each screen.

#include <functional>

#include "platform/node.h"

namespace chipstack::screenparts {

inline constexpr Size kCoachPanelSize{480, 400};

// The panel "coach" (hidden) centred on `pos`, the switch "btnCoach" at `switchPos` calling `onSwitch`, and
// "info/txtCoachVisit" under the rules panel's text: build it after the rules panel and what it adds.
// Without `onSwitch` the screen has a switch of its own. Returns the panel.
Node& coachPanel(Node& root, Vec3 pos, Vec3 switchPos, std::function<void(Node&)> onSwitch,
                 Size switchSize = {200, 80}, Size panelSize = kCoachPanelSize);

}  // namespace chipstack::screenparts
