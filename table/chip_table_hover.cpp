// The chip table's hover: a tooltip naming the bet area under the pointer and what it pays, placed so it
// never hides that area.

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "core/app.h"
#include "core/balance.h"
#include "platform/scene_walk.h"
#include "platform/text.h"
#include "table/chip_sprite.h"
#include "table/chip_table_script.h"

namespace chipstack {

CanvasBox canvasBox(const Node& node) {
    // World scale can be negative on a mirrored node, so its absolute value is used to keep the
    // box size positive.
    const auto w = node.world();
    return {w.x, w.y, node.size.width * std::fabs(w.scaleX), node.size.height * std::fabs(w.scaleY)};
}

namespace {

float overlap(const CanvasBox& a, const CanvasBox& b) {
    const float w =
        std::min(a.x + a.width / 2, b.x + b.width / 2) - std::max(a.x - a.width / 2, b.x - b.width / 2);
    const float h =
        std::min(a.y + a.height / 2, b.y + b.height / 2) - std::max(a.y - a.height / 2, b.y - b.height / 2);
    // Boxes that merely touch, or are apart on either axis, count as 0. Without the sign check,
    // two negative extents would multiply to a positive area.
    return w > 0 && h > 0 ? w * h : 0;
}

bool onCanvas(const CanvasBox& b) {
    return b.x - b.width / 2 >= -kCanvasWidth / 2 && b.x + b.width / 2 <= kCanvasWidth / 2 &&
           b.y - b.height / 2 >= -kCanvasHeight / 2 && b.y + b.height / 2 <= kCanvasHeight / 2;
}

}  // namespace

// Tries the four sides of the area, drops those off the canvas or over a keepClear box, and takes
// the one covering the least of other areas. The tip must fit within the canvas, or the clamps
// below get a lower bound above the upper one.
Vec3 tooltipSpot(const Node::WorldPlacement& area, Size areaSize, Size tipSize,
                 const TooltipSurroundings& around) {
    constexpr float kGap = 6;
    const float halfW = tipSize.width / 2, halfH = tipSize.height / 2;
    const CanvasBox self{area.x, area.y, areaSize.width * std::fabs(area.scaleX),
                         areaSize.height * std::fabs(area.scaleY)};
    const float clampedX = std::clamp(area.x, -kCanvasWidth / 2 + halfW, kCanvasWidth / 2 - halfW);
    const float clampedY = std::clamp(area.y, -kCanvasHeight / 2 + halfH, kCanvasHeight / 2 - halfH);
    // For an area at y = 100, 80 high, and a tip 40 high, above means 100 + 40 + 6 + 20 = 166.
    // Only the coordinate along the area's edge is clamped, so the gap is kept.
    const CanvasBox candidates[] = {
        {clampedX, area.y + self.height / 2 + kGap + halfH, tipSize.width, tipSize.height},  // above
        {clampedX, area.y - self.height / 2 - kGap - halfH, tipSize.width, tipSize.height},  // below
        {area.x + self.width / 2 + kGap + halfW, clampedY, tipSize.width, tipSize.height},   // right
        {area.x - self.width / 2 - kGap - halfW, clampedY, tipSize.width, tipSize.height},   // left
    };
    const CanvasBox* best = nullptr;
    float bestCover = 0;
    for (const CanvasBox& c : candidates) {
        if (!onCanvas(c) || overlap(c, self) > 0) continue;
        if (std::any_of(around.keepClear.begin(), around.keepClear.end(),
                        [&c](const CanvasBox& k) { return overlap(c, k) > 0; }))
            continue;
        float cover = 0;
        // The hovered area may be in this list too; it adds nothing, since candidates overlapping
        // it were dropped above.
        for (const CanvasBox& a : around.areas) cover += overlap(c, a);
        // The strict comparison lets the earlier candidate win a tie, so above is preferred, then
        // below, right and left.
        if (!best || cover < bestCover) {
            best = &c;
            bestCover = cover;
        }
    }
    if (best) return {best->x, best->y, 0};
    // No clear side (an area taller than the canvas): keep to the top of the canvas.
    return {clampedX, kCanvasHeight / 2 - halfH, 0};
}

TooltipSurroundings ChipTableScript::tooltipSurroundings() const {
    TooltipSurroundings around;
    // The header every table shows: its title, the balance and the round's figures.
    for (const char* name : {"title", "txtBalancePanel", "txtCurrentBetPanel", "txtCurrentWinPanel",
                             "txtLastBetPanel", "txtLastWinPanel"})
        if (const Node* n = node().findPath(name)) around.keepClear.push_back(canvasBox(*n));
    // Every other area with a tooltip of its own.
    scene_walk::forEachPreOrder(node(), [&](Node& n) {
        if (n.button && n.button->onHover && n.activeInHierarchy()) around.areas.push_back(canvasBox(n));
    });
    return around;
}

void ChipTableScript::onAreaHover(Node& area) {
    if (!tooltip) return;
    const std::string text = tooltipFor(area);
    if (text.empty()) return;
    // Remembers whose tooltip is showing, so that onAreaHoverEnd can tell a late end from a
    // current one.
    tooltipArea_ = &area;
    tooltip->findPath("txtTooltip")->label->text = text;
    tooltip->position = tooltipSpot(area.world(), area.size, tooltip->size, tooltipSurroundings());
    tooltip->setActive(true);
}

void ChipTableScript::onAreaHoverEnd(Node& area) {
    // If the pointer has already entered another area, the tooltip belongs to that one and must
    // stay. The areaHoverEnded hook runs either way.
    if (tooltip && tooltipArea_ == &area) {
        tooltip->setActive(false);
        tooltipArea_ = nullptr;
    }
    areaHoverEnded(area);
}

}  // namespace chipstack
