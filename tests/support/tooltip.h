#pragma once

// Where a bet area's tooltip stands: whole on the canvas, clear of the area it names and of the table's
// header.

#include <gtest/gtest.h>

#include "platform/node.h"
#include "platform/types.h"

namespace chipstack::support {

inline ::testing::AssertionResult tooltipBeside(const Node& tip, const Node& area) {
    const auto t = tip.world(), a = area.world();
    const float tw = tip.size.width * t.scaleX / 2, th = tip.size.height * t.scaleY / 2;
    const float aw = area.size.width * a.scaleX / 2, ah = area.size.height * a.scaleY / 2;
    if (t.x - tw < -kCanvasWidth / 2 || t.x + tw > kCanvasWidth / 2 || t.y - th < -kCanvasHeight / 2 ||
        t.y + th > kCanvasHeight / 2)
        return ::testing::AssertionFailure()
               << "the tooltip at (" << t.x << ", " << t.y << ") leaves the canvas";
    if (t.x - tw < a.x + aw && a.x - aw < t.x + tw && t.y - th < a.y + ah && a.y - ah < t.y + th)
        return ::testing::AssertionFailure() << "the tooltip at (" << t.x << ", " << t.y << ") covers '"
                                             << area.name << "' at (" << a.x << ", " << a.y << ")";
    // Never over the table's header: its title, the balance and the round's figures.
    const Node* root = &area;
    while (root->parent()) root = root->parent();
    for (const char* name : {"title", "txtBalancePanel", "txtCurrentBetPanel", "txtCurrentWinPanel",
                             "txtLastBetPanel", "txtLastWinPanel"}) {
        const Node* h = root->findPath(name);
        if (!h) continue;
        const auto k = h->world();
        const float kw = h->size.width * k.scaleX / 2, kh = h->size.height * k.scaleY / 2;
        if (t.x - tw < k.x + kw && k.x - kw < t.x + tw && t.y - th < k.y + kh && k.y - kh < t.y + th)
            return ::testing::AssertionFailure()
                   << "the tooltip at (" << t.x << ", " << t.y << ") covers '" << name << "'";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace chipstack::support
