#include "platform/loop.h"

#include <algorithm>

namespace chipstack {

void Loop::setFrameRate(int fps) {
    frameRate_ = fps > 0 ? fps : 60;
    nextFrame_ = std::min(nextFrame_, now_ + timing::framePeriodMicros(frameRate_));
}

void Loop::advance(std::int64_t microseconds) {
    const std::int64_t until = now_ + std::max<std::int64_t>(0, microseconds);
    while (std::min(nextTick_, nextFrame_) <= until) {
        if (nextTick_ <= nextFrame_) {
            now_ = nextTick_;
            nextTick_ += kTickMicros;
            runTick();
        } else {
            now_ = nextFrame_;
            nextFrame_ += timing::framePeriodMicros(frameRate_);
            runFrame();
        }
    }
    now_ = until;
}

std::int64_t Loop::untilNextEvent() const {
    return std::max<std::int64_t>(0, std::min(nextTick_, nextFrame_) - now_);
}

void Loop::runTick() {
    ++ticks_;
    scene_.runPendingCreation();
    if (beforeTick) beforeTick();
    scene_.tick();
    scene_.flushDestroyed();
    if (afterTick) afterTick();
}

void Loop::runFrame() {
    ++frames_;
    if (beforeFrame) beforeFrame();
    scene_.runPendingCreation();
    scene_.frame(1.0 / frameRate_);
    scene_.flushDestroyed();
    if (afterFrame) afterFrame();
}

}  // namespace chipstack
