#pragma once

#include <string_view>

namespace chipstack {

// Plays sound clips by resource key. The master volume (0 or 1) applies to every source.
class Audio {
public:
    virtual ~Audio() = default;
    virtual void play(std::string_view clip) = 0;
    virtual void setMasterVolume(float volume) = 0;
    virtual float masterVolume() const = 0;
};

}  // namespace chipstack
