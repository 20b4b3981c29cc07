#include "platform/draw_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas_mapping.h"
#include "platform/changed_areas.h"

namespace chipstack {
namespace {

DrawItem square(const char* key, float x, float y, float size = 20, const Node* source = nullptr) {
    DrawItem d;
    d.content = key;
    d.pixelWidth = d.pixelHeight = static_cast<int>(size);
    d.centerX = x;
    d.centerY = y;
    d.width = d.height = size;
    d.source = source;
    return d;
}

bool covers(const std::vector<PixelRect>& areas, float x, float y) {
    for (const auto& r : areas)
        if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return true;
    return false;
}

TEST(CanvasMapping, FitsTheCanvasLetterboxedAndMapsBothWays) {
    struct Case {
        int w, h;
        float scale, offsetX, offsetY;
    };
    const Case cases[] = {
        {1920, 1080, 1, 0, 0},
        {1280, 720, 2.0f / 3, 0, 0},
        {1000, 1000, 1000 / 1920.0f, 0, (1000 - 562.5f) / 2},  // bars above and below
        {2560, 1080, 1, 320, 0},                               // bars left and right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const CanvasMapping m = CanvasMapping::fit(c.w, c.h);
        EXPECT_FLOAT_EQ(m.scale, c.scale);
        EXPECT_NEAR(m.offsetX, c.offsetX, 1e-3);
        EXPECT_NEAR(m.offsetY, c.offsetY, 1e-3);
        // The canvas's top-left corner (-960, 540) and centre.
        const auto corner = m.toOutput(-960, 540);
        EXPECT_NEAR(corner.x, c.offsetX, 1e-3);
        EXPECT_NEAR(corner.y, c.offsetY, 1e-3);
        const auto centre = m.toOutput(0, 0);
        EXPECT_NEAR(centre.x, c.w / 2.0f, 1e-3);
        EXPECT_NEAR(centre.y, c.h / 2.0f, 1e-3);
        // y goes up on the canvas and down on the output.
        EXPECT_LT(m.toOutput(0, 100).y, centre.y);
        const auto back = m.toCanvas(m.toOutput(-321.5f, 123.25f).x, m.toOutput(-321.5f, 123.25f).y);
        EXPECT_NEAR(back.x, -321.5f, 1e-2);
        EXPECT_NEAR(back.y, 123.25f, 1e-2);
        const auto vp = m.viewport();
        EXPECT_NEAR(vp.w, 1920 * c.scale, 1);
        EXPECT_NEAR(vp.h, 1080 * c.scale, 1);
    }
}

TEST(ChangedAreas, CoverWhatMovedAppearedOrWentAndNothingElse) {
    const auto item = [](const char* key, float x, float y, float size = 20) {
        return square(key, x, y, size);
    };
    const DrawList before = {item("bg", 500, 500, 1000), item("a", 100, 100), item("b", 900, 100),
                             item("c", 100, 900), item("d", 900, 900)};
    EXPECT_TRUE(changedAreas(before, before).empty());

    DrawList moved = before;
    moved[1].centerX = 160;  // "a" moves right; "d" changes colour
    moved[4].r = 10;
    const auto areas = changedAreas(before, moved);
    EXPECT_EQ(areas.size(), 3u);           // "a" before and after, too far apart to join, and "d"
    EXPECT_TRUE(covers(areas, 100, 100));  // where it was
    EXPECT_TRUE(covers(areas, 160, 100));  // where it is
    EXPECT_TRUE(covers(areas, 900, 900));
    EXPECT_FALSE(covers(areas, 900, 100));  // untouched items between the changes
    EXPECT_FALSE(covers(areas, 500, 500));

    DrawList inserted = before;  // a new item in the middle of the list
    inserted.insert(inserted.begin() + 2, item("new", 500, 300));
    const auto grown = changedAreas(before, inserted);
    EXPECT_TRUE(covers(grown, 500, 300));
    EXPECT_FALSE(covers(grown, 100, 100));  // before the insertion: the same

    DrawList turned = before;
    turned[2].angle = 45;  // a turned item reaches its corners' circle
    EXPECT_TRUE(covers(changedAreas(before, turned), 900 + 13, 100));

    DrawList scattered = before;
    for (std::size_t i = 1; i < scattered.size(); ++i) scattered[i].g = 0;
    EXPECT_LE(changedAreas(before, scattered, 2).size(), 2u);  // joined down to the limit
    EXPECT_EQ(changedAreas(before, scattered, 4).size(), 4u);
}

// A table's running highlights: cells come and go in the middle of the list, between cells that stay.
TEST(ChangedAreas, FollowItemsByTheirNodeSoOnlyWhatToggledIsDrawnAgain) {
    Node nodes[6];
    auto row = [&](std::initializer_list<int> shown) {
        DrawList list{square("felt", 500, 500, 1000, &nodes[0])};
        for (int i : shown) list.push_back(square("cell", 100.0f + 150 * i, 100, 20, &nodes[i]));
        return list;
    };
    struct Case {
        const char* name;
        DrawList before, after;
        std::vector<int> drawn, kept;  // cells (by index) inside and outside the areas
    };
    DrawList overlapping = row({1, 2, 3, 4});
    overlapping[3].centerX = overlapping[2].centerX + 10;  // 3 lies half over 2
    DrawList reordered = overlapping;
    std::swap(reordered[2], reordered[3]);  // now 2 lies over 3, neither moved
    DrawList renamed = row({1, 2, 3, 4});
    renamed[2].content = "lit";
    const Case cases[] = {
        {"one goes, another comes", row({1, 2, 3, 5}), row({1, 3, 4, 5}), {2, 4}, {1, 3, 5}},
        {"one comes at the end", row({1, 2}), row({1, 2, 5}), {5}, {1, 2, 3}},
        {"changed in place", row({1, 2, 3, 4}), renamed, {2}, {1, 3, 4}},
        {"drawn in another order", overlapping, reordered, {2}, {1, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto areas = changedAreas(c.before, c.after);
        for (int i : c.drawn) EXPECT_TRUE(covers(areas, 100.0f + 150 * i, 100)) << "cell " << i;
        for (int i : c.kept) EXPECT_FALSE(covers(areas, 100.0f + 150 * i, 100)) << "cell " << i;
        EXPECT_FALSE(covers(areas, 500, 500)) << "the felt under them";
    }
    EXPECT_TRUE(changedAreas(row({1, 2}), row({1, 2})).empty());
}

TEST(ItemBounds, ATurnedRoundSpriteReachesOnlyItsCircle) {
    DrawItem wheel = square("wheel", 500, 500, 400);
    const PixelRect upright = itemBounds(wheel);
    wheel.angle = 30;
    const PixelRect turnedSquare = itemBounds(wheel);
    EXPECT_GT(turnedSquare.w, 400 * 1.4) << "a turned square reaches its corners";
    wheel.round = true;
    EXPECT_EQ(itemBounds(wheel), upright);
    EXPECT_LE(upright.w, 400 + 6);
    EXPECT_TRUE(covers({upright}, 500 - 200, 500) && covers({upright}, 500 + 199, 500 + 199));
}

// A node drawn at an even scale is painted at that size once it rests; one whose size moves from frame
// to frame, or that is squeezed one way only (a card's flip), stretches the texture of its own size.
TEST(TurnTracker, PaintsEvenlyScaledItemsAtTheirDrawnSizeOnlyOnceTheyRest) {
    Node node;
    struct Case {
        const char* name;
        float scaleX, scaleY;
        bool changesEveryFrame;
        int paintedWidth, paintedHeight;  // at rest, or on the last frame
    };
    const Case cases[] = {
        {"unscaled", 1, 1, false, 200, 100},
        {"a group shown smaller", 0.86f, 0.86f, false, 172, 86},
        {"shown larger", 1.25f, 1.25f, false, 250, 125},
        {"squeezed one way", 0.5f, 1, false, 200, 100},
        {"growing", 0.8f, 0.8f, true, 200, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TurnTracker tracker;
        DrawList list;
        for (int frame = 0; frame <= TurnTracker::kRestFrames; ++frame) {
            const float grow = c.changesEveryFrame ? 0.01f * static_cast<float>(frame) : 0;
            DrawItem item = square("chip", 300, 300, 0, &node);
            item.pixelWidth = 200;
            item.pixelHeight = 100;
            item.width = 200 * (c.scaleX + grow);
            item.height = 100 * (c.scaleY + grow);
            list = {item};
            tracker.mark(list);
        }
        EXPECT_EQ(list[0].pixelWidth, c.paintedWidth);
        EXPECT_EQ(list[0].pixelHeight, c.paintedHeight);
        EXPECT_FLOAT_EQ(list[0].paintScale, static_cast<float>(c.paintedHeight) / 100);
        EXPECT_EQ(drawnAtPaintedSize(list[0]), c.scaleX == c.scaleY && !c.changesEveryFrame);
    }
}

}  // namespace
}  // namespace chipstack
