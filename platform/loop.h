#pragma once

#include <cstdint>
#include <functional>

#include "platform/scene.h"
#include "platform/timing.h"

namespace chipstack {

// Runs the fixed 50 Hz tick and the per-frame update in time order on a virtual timeline, so the
// desktop (real time) and the headless backend (manual time) share one schedule.
class Loop {
public:
    explicit Loop(Scene& scene) : scene_(scene) {}

    // Called at the start of every frame, before the scene's frame step (drains main-thread work).
    std::function<void()> beforeFrame;
    // Called after every frame step (the desktop renders here).
    std::function<void()> afterFrame;
    // Called around every tick step, just before and just after it (the desktop follows what it moves).
    std::function<void()> beforeTick, afterTick;

    void setFrameRate(int fps);
    // Without frames only the ticks run (a simulation nobody watches); frames are on by default.
    void setFramesEnabled(bool on);
    bool framesEnabled() const { return framesEnabled_; }
    int frameRate() const { return frameRate_; }

    // Runs every tick and frame due up to now + microseconds.
    void advance(std::int64_t microseconds);
    // Microseconds from now to the next tick or frame.
    std::int64_t untilNextEvent() const;

    std::int64_t now() const { return now_; }
    std::int64_t tickCount() const { return ticks_; }
    std::int64_t frameCount() const { return frames_; }

    static constexpr std::int64_t kTickMicros = timing::kTickMicros;

private:
    void runTick();
    void runFrame();

    Scene& scene_;
    int frameRate_ = timing::kDefaultFrameRate;
    bool framesEnabled_ = true;
    std::int64_t now_ = 0;
    std::int64_t nextTick_ = kTickMicros;
    std::int64_t nextFrame_ = timing::framePeriodMicros(timing::kDefaultFrameRate);
    std::int64_t ticks_ = 0;
    std::int64_t frames_ = 0;
};

}  // namespace chipstack
