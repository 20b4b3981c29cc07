/*
 * Records the pose of every visible node before a tick, compares after it, and keeps a from/to
 * pair for each node that moved by a small step. For each frame, at() turns the time since the
 * tick into a fraction, and poseOf() blends the pair by it. Call beforeTick(), the tick,
 * afterTick(), then at() before drawing.
 */
#include "platform/tick_motion.h"

#include <algorithm>
#include <cmath>

#include "platform/scene.h"
#include "platform/timing.h"

namespace chipstack {
namespace {

template <class F>
void forEachVisible(const Node& node, F&& f) {
    // An inactive or destroyed node hides its whole subtree. Parents come before their children.
    if (!node.activeSelf() || node.destroyed()) return;
    f(node);
    for (const auto& child : node.children()) forEachVisible(*child, f);
}

// The turn from a to b the short way round, in degrees.
float turnBetween(float a, float b) {
    // From 350 to 10 the difference is -340, whose remainder by 360 is 20: forward through zero.
    return std::remainder(b - a, 360.0f);
}

bool isStep(const LocalPose& a, const LocalPose& b) {
    return std::fabs(b.x - a.x) <= TickMotion::kMaxStep && std::fabs(b.y - a.y) <= TickMotion::kMaxStep &&
           std::fabs(turnBetween(a.rotation, b.rotation)) <= TickMotion::kMaxTurn &&
           std::fabs(b.scaleX - a.scaleX) <= TickMotion::kMaxScaleStep &&
           std::fabs(b.scaleY - a.scaleY) <= TickMotion::kMaxScaleStep;
}

}  // namespace

void TickMotion::beforeTick(const Scene& scene) {
    before_.clear();
    for (const Node* screen : scene.screensInDrawingOrder())
        forEachVisible(*screen, [&](const Node& n) { before_.emplace_back(&n, LocalPose::of(n)); });
}

void TickMotion::afterTick(const Scene& scene, std::int64_t tickMicros) {
    steps_.clear();
    beforeByNode_.clear();
    tickMicros_ = tickMicros;
    std::size_t next = 0;
    for (const Node* screen : scene.screensInDrawingOrder())
        forEachVisible(*screen, [&](const Node& n) {
            const LocalPose* was = nullptr;
            if (next < before_.size() && before_[next].first == &n) {
                was = &before_[next++].second;
            } else {
                // The lookup table is built only at the first mismatch, so a tick that leaves the
                // tree alone never pays for it.
                if (beforeByNode_.empty())
                    for (const auto& [node, pose] : before_) beforeByNode_.emplace(node, pose);
                const auto it = beforeByNode_.find(&n);
                if (it == beforeByNode_.end()) return;  // new in this tick: drawn as it stands
                was = &it->second;
            }
            const LocalPose now = LocalPose::of(n);
            if (!(now == *was) && isStep(*was, now)) steps_.emplace(&n, Step{*was, now});
        });
    before_.clear();
}

void TickMotion::at(std::int64_t frameMicros) {
    // With a tick of 20000 microseconds, a frame 5000 after it gives 0.25.
    fraction_ = std::clamp(float(frameMicros - tickMicros_) / float(timing::kTickMicros), 0.0f, 1.0f);
}

bool TickMotion::poseOf(const Node& node, LocalPose& out) const {
    if (fraction_ >= 1) return false;
    const auto it = steps_.find(&node);
    if (it == steps_.end()) return false;
    const LocalPose& a = it->second.from;
    const LocalPose& b = it->second.to;
    // Moved since the tick (a tap, a frame's animation): drawn as it stands.
    if (!(LocalPose::of(node) == b)) return false;
    const float t = fraction_;
    // Halfway from 350 to 10 the rotation is 350 + 20 * 0.5 = 360, not 180.
    out = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.rotation + turnBetween(a.rotation, b.rotation) * t,
           a.scaleX + (b.scaleX - a.scaleX) * t, a.scaleY + (b.scaleY - a.scaleY) * t};
    return true;
}

}  // namespace chipstack
