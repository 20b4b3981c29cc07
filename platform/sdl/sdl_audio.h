#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "art/art.h"
#include "platform/audio.h"
#include "platform/log.h"

struct Mix_Chunk;

namespace chipstack {

// Sound through SDL_mixer. A clip comes from <assets>/<key>.wav when that file loads, else from the
// synthesiser; each is loaded once and kept. When no audio device can be opened the game carries on
// silently, and says so once on the log. Main thread only.
//
// The device is opened by open(), or by the first play(): opening it can take a tenth of a second, so
// the desktop does it after the first frame is on screen.
class SdlAudio : public Audio {
public:
    static constexpr int kChannels = 16;

    // The art library must outlive this object. Does not open the device yet.
    SdlAudio(art::ArtLibrary& art, Log& log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the audio device once; later calls do nothing. False when there is no sound.
    bool open();

    void play(std::string_view clip) override;
    void setMasterVolume(float volume) override;
    float masterVolume() const override { return volume_; }

    bool available() const { return open_; }
    // Mixer channels sounding now.
    int channelsPlaying() const;

private:
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, FreeChunk>;

    Mix_Chunk* chunk(std::string_view key);
    Chunk load(std::string_view key);

    art::ArtLibrary& art_;
    Log& log_;
    bool tried_ = false;
    bool subsystem_ = false;
    bool open_ = false;
    int frequency_ = 44100;
    float volume_ = 1;
    std::map<std::string, Chunk, std::less<>> chunks_;  // null for a key with no clip, so it warns once
};

}  // namespace chipstack
