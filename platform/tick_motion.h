#pragma once

// Even motion between fixed ticks: things moved by the 50 Hz tick are drawn where they stand between
// the last two ticks, following elapsed time, so a 60 Hz display shows evenly spaced positions. Only the
// drawing is interpolated; the nodes, the ticks and the game's rules do not change.

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/node.h"

namespace chipstack {

class Scene;

// A node's own placement: what the tick moves.
struct LocalPose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;

    static LocalPose of(const Node& node) {
        return {node.position.x, node.position.y, node.rotation, node.scale.x, node.scale.y};
    }
    friend bool operator==(const LocalPose&, const LocalPose&) = default;
};

// Where a node is drawn in a frame, when not where it stands.
class PoseSource {
public:
    virtual ~PoseSource() = default;
    // The pose to draw into `out`; false to draw the node as it is. Takes live nodes only.
    virtual bool poseOf(const Node& node, LocalPose& out) const = 0;
    virtual bool empty() const = 0;
};

class TickMotion : public PoseSource {
public:
    // Steps larger than these are jumps (a wheel set to its start, a chip laid), drawn at once.
    static constexpr float kMaxStep = 200;  // canvas units
    static constexpr float kMaxTurn = 90;   // degrees
    static constexpr float kMaxScaleStep = 0.5f;

    // Around every tick, with the loop's time of the tick in microseconds.
    void beforeTick(const Scene& scene);
    void afterTick(const Scene& scene, std::int64_t tickMicros);
    // The poses of the frame drawn at `frameMicros`: each moved node `fraction` of the way from where the
    // last tick found it to where it left it, the fraction being the time since that tick over a tick.
    void at(std::int64_t frameMicros);

    bool poseOf(const Node& node, LocalPose& out) const override;
    bool empty() const override { return steps_.empty() || fraction_ >= 1; }

private:
    struct Step {
        LocalPose from, to;
    };
    // Every visible node's pose before the tick, in tree order: the tick's walk after it meets the same
    // nodes in the same order unless the tree changed, and then looks them up.
    std::vector<std::pair<const Node*, LocalPose>> before_;
    std::unordered_map<const Node*, LocalPose> beforeByNode_;
    // The nodes the last tick moved, only ever looked up by a live node: one destroyed since is never
    // touched.
    std::unordered_map<const Node*, Step> steps_;
    std::int64_t tickMicros_ = 0;
    float fraction_ = 1;
};

}  // namespace chipstack
