#pragma once

#include <cstdint>

// Every conversion between ticks, frames and seconds lives here.
namespace chipstack::timing {

inline constexpr int kTicksPerSecond = 50;
inline constexpr double kTickSeconds = 1.0 / kTicksPerSecond;
inline constexpr int kDefaultFrameRate = 60;

inline constexpr int kTickMicros = 1000000 / kTicksPerSecond;
// The length of one frame at `frameRate` frames a second (the default rate when it is not positive).
constexpr int framePeriodMicros(int frameRate) {
    return 1000000 / (frameRate > 0 ? frameRate : kDefaultFrameRate);
}

constexpr double ticksToSeconds(int ticks) {
    return ticks * kTickSeconds;
}
constexpr int secondsToTicks(double seconds) {
    return static_cast<int>(seconds * kTicksPerSecond + 0.5);
}
constexpr double frameSeconds(int frameRate) {
    return 1.0 / (frameRate > 0 ? frameRate : kDefaultFrameRate);
}

}  // namespace chipstack::timing
