/*
 * Plays clips through SDL_mixer, opening the device on first need and building a clip's chunk the
 * first time it is asked for. Control starts in play(), which checks the volume, opens the device,
 * takes the chunk from a map and hands it to a free channel. The device has to be open before a
 * chunk is built, because synthesised sound is requested at the rate the device reports. A failed
 * open or load is remembered, so it is not tried again.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

namespace chipstack {
namespace {

// Lowest byte first on any host, as RIFF requires: 44100 (0xAC44) in 4 bytes becomes 44 AC 00 00.
void putLE(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A mono 16-bit PCM WAV file in memory: SDL_mixer converts it to the device format on load.
std::vector<std::uint8_t> wavFile(const art::Sound& sound) {
    const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(sound.sampleRate);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size leaves out its own tag and length field, 8 of the 44 header bytes, hence 36.
    // One second at 44100 Hz has 88200 data bytes and stores 88236 here.
    putLE(out, 36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    putLE(out, 16, 4);  // format chunk size
    putLE(out, 1, 2);   // PCM
    putLE(out, 1, 2);   // mono
    putLE(out, rate, 4);
    putLE(out, rate * 2, 4);  // bytes per second
    putLE(out, 2, 2);         // bytes per frame
    putLE(out, 16, 2);        // bits per sample
    tag("data");
    putLE(out, dataBytes, 4);
    for (std::int16_t s : sound.samples) putLE(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

}  // namespace

void SdlAudio::FreeChunk::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

SdlAudio::SdlAudio(art::ArtLibrary& art, Log& log) : art_(art), log_(log) {}

bool SdlAudio::open() {
    if (tried_) return open_;
    // Set before the attempt, so a failure is final and play() doesn't repeat a slow open for each
    // clip.
    tried_ = true;
    std::string why;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
    } else {
        subsystem_ = true;
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            why = Mix_GetError();
        } else {
            open_ = true;
            Mix_AllocateChannels(kChannels);
            Uint16 format = 0;
            int channels = 0;
            // The device may run at another rate than the one asked for; load() passes the real
            // one to the synthesiser.
            Mix_QuerySpec(&frequency_, &format, &channels);
            // Applies a volume set while the device was closed, which setMasterVolume() could only
            // store.
            Mix_Volume(-1, volume_ > 0 ? MIX_MAX_VOLUME : 0);
        }
    }
    if (!open_) {
        log_.warn("audio unavailable: " + (why.empty() ? std::string("no audio device") : why) +
                  "; the game carries on silently");
        if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
    }
    return open_;
}

SdlAudio::~SdlAudio() {
    if (open_) {
        // Channels stop before their chunks are freed, and the chunks are freed while the mixer is
        // still open.
        Mix_HaltChannel(-1);
        chunks_.clear();
        Mix_CloseAudio();
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::play(std::string_view clip) {
    // open() is tested last, so a muted game or an empty key does not open the device.
    if (volume_ <= 0 || clip.empty() || !open()) return;
    Mix_Chunk* c = chunk(clip);
    if (!c) return;
    // Every channel busy: this clip is dropped, which is what a phone mixer does too.
    Mix_PlayChannel(-1, c, 0);
}

void SdlAudio::setMasterVolume(float volume) {
    // The volume works as a switch: 0.3 is stored as 1, zero or less as 0.
    volume_ = volume > 0 ? 1.0f : 0.0f;
    if (open_) Mix_Volume(-1, volume_ > 0 ? MIX_MAX_VOLUME : 0);
}

int SdlAudio::channelsPlaying() const {
    return open_ ? Mix_Playing(-1) : 0;
}

Mix_Chunk* SdlAudio::chunk(std::string_view key) {
    auto it = chunks_.find(key);
    if (it == chunks_.end()) it = chunks_.emplace(std::string(key), load(key)).first;
    return it->second.get();
}

SdlAudio::Chunk SdlAudio::load(std::string_view key) {
    const std::string name(key);
    std::error_code ec;
    const std::filesystem::path file = art_.assetsDir() / (name + ".wav");
    if (!art_.assetsDir().empty() && std::filesystem::is_regular_file(file, ec)) {
        if (Mix_Chunk* c = Mix_LoadWAV(file.c_str())) return Chunk(c);
        log_.warn("audio: " + file.string() + " is not a playable WAV (" + Mix_GetError() +
                  "); using the built-in " + name + " instead");
    }
    const std::optional<art::Sound> sound = art_.sound(key, frequency_);
    if (!sound || sound->samples.empty()) {
        log_.warn("audio: no sound for key '" + name + "'; it stays silent");
        return nullptr;
    }
    const std::vector<std::uint8_t> wav = wavFile(*sound);
    // SDL_mixer converts into memory of its own, so the WAV buffer may die on return. The final 1
    // makes it close the RWops, even when loading fails.
    Mix_Chunk* c = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!c)
        log_.warn("audio: cannot load the built-in " + name + " (" + Mix_GetError() + "); it stays silent");
    return Chunk(c);
}

}  // namespace chipstack
