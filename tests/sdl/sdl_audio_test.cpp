/*
 * Runs SdlAudio on SDL's dummy driver, so the tests need no sound hardware. The fixture fills a
 * temporary asset directory with one playable clip and one broken file, then lends its art library
 * and in-memory log to the SdlAudio that each test builds. Results are read from the number of
 * sounding channels and from how often a message was logged.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "platform/file_log.h"
#include "platform/temp_dir.h"

namespace chipstack {
namespace {

// Sets an environment variable for the test's lifetime.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied before the overwrite, since setting the variable may invalidate the pointer SDL
        // returned.
        if (const char* old = SDL_getenv(name)) old_ = old;
        SDL_setenv(name, value, 1);
    }
    // A variable that was unset is removed again, not left empty. Nested guards unwind in reverse,
    // so an inner one brings back the outer one's value.
    ~ScopedEnv() {
        if (old_)
            SDL_setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Two seconds of a quiet tone as a 16-bit mono WAV: long enough to still be sounding when checked.
void writeTone(const std::filesystem::path& file) {
    const int rate = 22050, frames = rate * 2;
    std::ofstream out(file, std::ios::binary);
    // Writes the low byte first, as WAV requires: le(22050, 4) gives 22 56 00 00 in hex.
    auto le = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    out << "RIFF";
    // The RIFF size leaves out its own eight leading bytes: 36 of header plus 88200 of samples.
    le(36 + frames * 2, 4);
    out << "WAVEfmt ";
    le(16, 4);
    le(1, 2);
    le(1, 2);
    le(rate, 4);
    le(rate * 2, 4);
    le(2, 2);
    le(16, 2);
    out << "data";
    le(frames * 2, 4);
    // A square wave of 50 frames a period, 441 Hz at this rate. The cast keeps the two's
    // complement bits of -500.
    for (int i = 0; i < frames; ++i) le(static_cast<std::uint16_t>((i % 50 < 25) ? 500 : -500), 2);
}

class SdlAudioTest : public ::testing::Test {
protected:
    SdlAudioTest() {
        std::filesystem::create_directories(assets.path() / "sound");
        writeTone(assets.path() / "sound/tone.wav");
        std::ofstream(assets.path() / "sound/click.wav") << "not a wave file";
    }

    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    test::TempDir assets;
    MemoryLog log;
    // Must follow assets and log, which its initialiser uses.
    art::ArtLibrary art{assets.path(), log};
};

TEST_F(SdlAudioTest, PlaysClipsAndStaysQuietAtVolumeZero) {
    SdlAudio audio(art, log);
    audio.setMasterVolume(0);  // before the device opens: applies once it does
    ASSERT_TRUE(audio.open()) << "the dummy driver should open";
    audio.play("sound/tone");
    EXPECT_EQ(audio.channelsPlaying(), 0);
    EXPECT_EQ(audio.masterVolume(), 0.0f);

    audio.setMasterVolume(1);
    audio.play("sound/tone");
    EXPECT_EQ(audio.channelsPlaying(), 1);
    audio.play("sound/tone");
    EXPECT_EQ(audio.channelsPlaying(), 2);  // each play takes a free channel
    EXPECT_FALSE(log.contains("[warning]"));
}

TEST_F(SdlAudioTest, ABrokenOverrideFallsBackToTheBuiltInSoundAndAnUnknownKeyWarnsOnce) {
    SdlAudio audio(art, log);
    audio.play("sound/click");  // opens the device; the override file is not a WAV
    ASSERT_TRUE(audio.available());
    EXPECT_EQ(log.count("not a playable WAV"), 1u);
    EXPECT_FALSE(log.contains("stays silent"));
    audio.play("sound/click");
    EXPECT_EQ(log.count("not a playable WAV"), 1u);  // loaded once, kept

    audio.play("sound/no_such_clip");
    audio.play("sound/no_such_clip");
    EXPECT_EQ(log.count("no sound for key 'sound/no_such_clip'"), 1u);
}

TEST_F(SdlAudioTest, WithoutAnAudioDeviceTheGameCarriesOnSilentlyAndSaysSoOnce) {
    // Declared before audio, so the bad driver name outlasts it.
    ScopedEnv missing("SDL_AUDIODRIVER", "no-such-driver");
    SdlAudio audio(art, log);
    EXPECT_FALSE(audio.open());
    audio.play("sound/tone");
    audio.play("sound/click");
    audio.setMasterVolume(0);
    EXPECT_FALSE(audio.available());
    EXPECT_EQ(audio.channelsPlaying(), 0);
    EXPECT_EQ(log.count("audio unavailable"), 1u);
    EXPECT_EQ(log.count("the game carries on silently"), 1u);
}

}  // namespace
}  // namespace chipstack
