/*
 * Builds the coach's panel with its switch, and adds the coach's line to a rules panel that
 * already exists. The two functions share no state and find nodes by name, so the order of
 * building matters: the rules panel and its text come before the visit's line.
 */
#include "screens/coach_parts.h"

#include <string>
#include <utility>

#include "screens/game_screen_parts.h"
#include "screens/widgets.h"
#include "table/coach_panel.h"

namespace chipstack::screenparts {

using namespace widgets;

Node& coachPanel(Node& r, Vec3 pos, Vec3 switchPos, std::function<void(Node&)> onSwitch, Size switchSize,
                 Size s) {
    Node& coach = r.addChild(makeNode("coach", pos, s));
    sprite(coach, "panel", "common/coach_panel", {}, s);
    // For the default width of 480, left is -212 and inner is 424, which leaves a margin of 28 on
    // both sides.
    const float left = -s.width / 2 + 28, inner = s.width - 56;
    label(coach, "txtTitle", "COACH", {0, s.height / 2 - 34}, {inner, 40},
          {.fontSize = 28, .color = kGold, .bold = true, .serif = true});
    for (int i = 0; i < CoachPanel::kLines; ++i) {
        const float y = s.height / 2 - 84 - 40 * static_cast<float>(i);
        // A choice's name may run under its value's column: the panel also says whole lines there.
        label(coach, "txtChoice" + std::to_string(i), "", {left + inner * 0.5f, y}, {inner, 36},
              {.fontSize = 25, .align = TextAlign::Left, .bold = true});
        // Centred at 80% of the inner width and 40% wide, the box ends exactly at the right
        // margin.
        label(coach, "txtValue" + std::to_string(i), "", {left + inner * 0.8f, y}, {inner * 0.4f, 36},
              {.fontSize = 25, .align = TextAlign::Right, .bold = true});
    }
    // Follows the last choice line, so a larger kLines pushes the basic and verdict texts down.
    // The summary is tied to the bottom edge instead, so more lines need a taller panel.
    const float below = s.height / 2 - 84 - 40 * (CoachPanel::kLines - 1) - 56;
    label(coach, "txtBasic", "", {0, below}, {inner, 30}, {.fontSize = 19, .color = kGold});
    label(coach, "txtVerdict", "", {0, below - 52}, {inner, 66}, {.fontSize = 19, .bold = true});
    label(coach, "txtSummary", "", {0, -s.height / 2 + 30}, {inner - 60, 40},
          {.fontSize = 17, .color = {0.96f, 0.92f, 0.82f, 0.75f}, .oneLine = true});
    coach.setActive(false);

    // An empty onSwitch builds no button. The switch is a child of the root, not of the panel, so
    // hiding the panel leaves it in view.
    if (onSwitch)
        button(r, "btnCoach", "common/btn_blue", "COACH OFF", switchPos, switchSize, std::move(onSwitch),
               {.fontSize = 23, .bold = true});
    return coach;
}

void coachVisitLine(Node& r, bool besideClose) {
    Node* info = r.findPath("info");
    if (!info) throw std::logic_error("coach panel: build the rules panel first");
    const Node* close = info->findPath("close");
    // Without a "close" node the request is dropped and the line goes under the text.
    if (besideClose && close) {
        const Node* panel = info->findPath("panel");  // the rules panel itself; "info" covers the screen
        const float left = -(panel ? panel->size.width : info->size.width) / 2 + 110;
        label(*info, "txtCoachVisit", "", {left + 190, close->position.y}, {380, 52},
              {.fontSize = 17, .color = kGold, .align = TextAlign::Left});
        return;
    }
    // Measured before the label is added, since the new label would count as text too. Its centre
    // 21 below and its height of 30 leave a gap of 6.
    const float bottom = rulesTextBottom(*info);
    label(*info, "txtCoachVisit", "", {0, bottom - 21}, {1000, 30}, {.fontSize = 21, .color = kGold});
}

}  // namespace chipstack::screenparts
