/*
 * Advances a virtual clock by jumping from one due event to the next, with ticks and frames each
 * keeping their own next due time. Each step runs pending creation before the scene's work and
 * flushes destroyed nodes after it, with optional hooks around.
 */
#include "platform/loop.h"

#include <algorithm>
#include <limits>

namespace chipstack {

void Loop::setFrameRate(int fps) {
    frameRate_ = fps > 0 ? fps : 60;
    // A faster rate pulls the waiting frame closer; a slower one takes effect after it.
    if (framesEnabled_) nextFrame_ = std::min(nextFrame_, now_ + timing::framePeriodMicros(frameRate_));
}

void Loop::setFramesEnabled(bool on) {
    if (on == framesEnabled_) return;
    framesEnabled_ = on;
    // Off, no frame is ever due; on again, the next one comes a frame period from now.
    nextFrame_ = on ? now_ + timing::framePeriodMicros(frameRate_) : std::numeric_limits<std::int64_t>::max();
}

void Loop::advance(std::int64_t microseconds) {
    const std::int64_t until = now_ + std::max<std::int64_t>(0, microseconds);
    while (std::min(nextTick_, nextFrame_) <= until) {
        // On a tie the tick runs first, so the frame sees its result.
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
    // From 0, advance(50000) runs ticks at 20000 and 40000 and stops at 50000.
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
