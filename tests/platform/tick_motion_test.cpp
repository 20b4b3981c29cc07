/*
 * Checks how a wheel is drawn on frames that fall between two simulation ticks, and how long a
 * drawn item counts as turning. The fixture records poses before and after one tick, moves the
 * motion to a frame time and reads the result from the draw list. Times are in microseconds after
 * that tick, and the cases imply a tick length of 20000.
 */
#include "platform/tick_motion.h"

#include <gtest/gtest.h>

#include "platform/draw_list.h"
#include "platform/file_log.h"
#include "platform/headless/headless_services.h"
#include "platform/scene.h"

namespace chipstack {
namespace {

// A wheel on a screen and its one tick: where a frame between that tick and the next draws it.
class TickMotionTest : public ::testing::Test {
protected:
    TickMotionTest() {
        // The root has no image, so the draw list holds two items: the wheel, then the dot placed
        // 100 units to its right.
        Node& root = *scene.addScreen(makeNode("root", {}, {kCanvasWidth, kCanvasHeight}));
        wheel = &root.addChild(makeNode("wheel", {0, 0}, {400, 400}));
        wheel->image = Image{.sprite = "common/white"};
        dot = &wheel->addChild(makeNode("dot", {100, 0}, {20, 20}));
        dot->image = Image{.sprite = "common/white"};
    }

    // One tick at t = 0 that turns the wheel from `from` to `to` degrees and moves it right by `dx`.
    void tick(float from, float to, float dx = 0) {
        // The starting pose must be in place before beforeTick and the new one before afterTick,
        // as the motion between them is what gets spread over the following frames.
        wheel->rotation = from;
        motion.beforeTick(scene);
        wheel->rotation = to;
        wheel->position.x += dx;
        motion.afterTick(scene, 0);
    }

    // Draw items carry the angle with the opposite sign to a node's rotation, so it is flipped
    // back to compare with the values set on the wheel. -999 means the wheel was not drawn.
    float drawnAngle(std::int64_t frameMicros) {
        motion.at(frameMicros);
        DrawList list;
        buildDrawList(scene, CanvasMapping::fit(1920, 1080), list, &motion);
        for (const DrawItem& item : list)
            if (item.source == wheel) return -item.angle;
        return -999;
    }

    MemoryLog log;
    RecordingAudio audio;
    Scene scene{audio, log};
    TickMotion motion;
    Node* wheel = nullptr;
    Node* dot = nullptr;
};

TEST_F(TickMotionTest, AFrameBetweenTicksDrawsTheTurnByTheTimeSinceTheTick) {
    struct Case {
        const char* name;
        float from, to;
        std::int64_t frameMicros;
        float drawn;
    };
    // From 358 to 2 is a turn of +4, and 5000 is a quarter of a tick, hence 359. From 10 to 200 is
    // too far for a step, so the new angle is drawn at once.
    const Case cases[] = {
        {"at the tick: where the tick found it", 10, 14, 0, 10},
        {"halfway to the next tick", 10, 14, 10000, 12},
        {"across 360 the short way", 358, 2, 5000, 359},
        {"a tick later: as it stands", 10, 14, 20000, 14},
        {"a jump is not a step", 10, 200, 10000, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tick(c.from, c.to);
        // The remainder folds full circles away, so -1 and 359 count as the same angle.
        EXPECT_NEAR(std::remainder(drawnAngle(c.frameMicros) - c.drawn, 360.0f), 0, 1e-3);
    }
}

TEST_F(TickMotionTest, ChildrenFollowTheirParentsDrawnPoseAndATapAfterTheTickWins) {
    tick(0, 90, 40);
    motion.at(10000);  // halfway: 45 degrees, 20 units right
    DrawList list;
    buildDrawList(scene, CanvasMapping::fit(1920, 1080), list, &motion);
    ASSERT_EQ(list.size(), 2u);
    const CanvasMapping m = CanvasMapping::fit(1920, 1080);
    // Halfway, the dot is swung by 45 degrees around a centre that has moved 20, which puts it at
    // about (90.7, 70.7) on the canvas.
    const auto expected = m.toOutput(20 + 100 * std::cos(float(M_PI) / 4), 100 * std::sin(float(M_PI) / 4));
    EXPECT_NEAR(list[1].centerX, expected.x, 1e-2);
    EXPECT_NEAR(list[1].centerY, expected.y, 1e-2);

    wheel->rotation = 30;  // set between ticks (a tap): drawn at once
    EXPECT_FLOAT_EQ(drawnAngle(10000), 30);
    // Without motion to draw, the list is the one built without poses.
    tick(5, 5);
    motion.at(10000);
    DrawList still;
    buildDrawList(scene, m, still, &motion);
    EXPECT_EQ(still, buildDrawList(scene, m));
}

TEST(TurnTracker, AnItemTurnsWhileItsAngleChangesAndRestsAFewFramesAfter) {
    Node node;
    DrawItem wheel;
    wheel.source = &node;
    wheel.angle = 30;
    TurnTracker tracker;
    DrawList frame{wheel};
    tracker.mark(frame);
    EXPECT_FALSE(frame[0].turning) << "first seen: at rest";
    for (int i = 0; i < 3; ++i) {
        frame[0].angle += 4;
        tracker.mark(frame);
        EXPECT_TRUE(frame[0].turning);
    }
    // Frames with an unchanged angle keep the mark until the one numbered kRestFrames, which the
    // call after this loop supplies.
    for (int i = 1; i < TurnTracker::kRestFrames; ++i) {
        tracker.mark(frame);
        EXPECT_TRUE(frame[0].turning) << "still turning " << i << " frames after the last turn";
    }
    tracker.mark(frame);
    EXPECT_FALSE(frame[0].turning);
    // The angle goes from 42 to 0, a change that would otherwise mark the item as turning.
    frame[0].angle = 0;  // upright is never turned
    tracker.mark(frame);
    EXPECT_FALSE(frame[0].turning);
}

}  // namespace
}  // namespace chipstack
