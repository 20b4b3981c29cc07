// The chip table's hover: a tooltip naming the bet area under the pointer and what it pays, placed so it
// never hides that area.

#include <algorithm>
#include <set>
#include <stdexcept>

#include "core/app.h"
#include "core/balance.h"
#include "platform/text.h"
#include "table/chip_sprite.h"
#include "table/chip_table_script.h"

namespace chipstack {

Vec3 tooltipSpot(const Node::WorldPlacement& area, Size areaSize, Size tipSize) {
    constexpr float kGap = 6;
    const float halfW = tipSize.width / 2, halfH = tipSize.height / 2;
    const float top = kCanvasHeight / 2, areaHalfH = areaSize.height * area.scaleY / 2;
    // Above the area; below it where the canvas ends first (the top row of a felt), so it never hides
    // the area it names. An area taller than the canvas leaves no clear side: then it keeps to the top.
    float y = area.y + areaHalfH + kGap + halfH;
    if (y + halfH > top) {
        const float below = area.y - areaHalfH - kGap - halfH;
        y = below - halfH >= -top ? below : top - halfH;
    }
    return {std::clamp(area.x, -kCanvasWidth / 2 + halfW, kCanvasWidth / 2 - halfW), y, 0};
}

void ChipTableScript::onAreaHover(Node& area) {
    if (!tooltip) return;
    const std::string text = tooltipFor(area);
    if (text.empty()) return;
    tooltipArea_ = &area;
    tooltip->findPath("txtTooltip")->label->text = text;
    tooltip->position = tooltipSpot(area.world(), area.size, tooltip->size);
    tooltip->setActive(true);
}

void ChipTableScript::onAreaHoverEnd(Node& area) {
    if (tooltip && tooltipArea_ == &area) {
        tooltip->setActive(false);
        tooltipArea_ = nullptr;
    }
    areaHoverEnded(area);
}

}  // namespace chipstack
