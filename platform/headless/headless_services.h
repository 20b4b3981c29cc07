#pragma once

// The headless backend's services: in-memory prefs, a settable clock, scripted random numbers,
// recorded sound, canned HTTP answers and a scriptable device.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/main_thread_queue.h"
#include "platform/prefs.h"
#include "platform/seeded_random.h"
#include "platform/services.h"

namespace chipstack {

class MemoryPrefs : public Prefs {
public:
    explicit MemoryPrefs(std::size_t keptPerGame = RoundBook::kKeptPerGame) : Prefs(keptPerGame) {}
    bool hasKey(std::string_view key) const override;
    int getInt(std::string_view key, int defaultValue = 0) const override;
    void setInt(std::string_view key, int value) override;
    std::string getString(std::string_view key, std::string_view defaultValue = "") const override;
    void setString(std::string_view key, std::string_view value) override;
    void deleteKey(std::string_view key) override;
    std::optional<RawPrefValue> raw(std::string_view key) const override;
    // A save counts, and fails (writes kept pending) while failSaves is set: a fault below the store.
    void save() override;
    bool saveFailing() const override { return failing_; }
    std::string saveFailure() const override { return failing_ ? failureReason : std::string(); }
    std::string location() const override { return "memory"; }
    std::vector<std::pair<std::string, std::string>> unsaved() const override;
    std::optional<int> savedInt(std::string_view key) const override;

    int saves = 0;
    bool failSaves = false;
    std::string failureReason = "the disk is full";

private:
    std::map<std::string, std::variant<int, std::string>, std::less<>> values_;
    std::map<std::string, std::string, std::less<>> pending_;  // key → value as text ("" deleted)
    std::map<std::string, int, std::less<>> savedInts_;        // the integers as the last good save left them
    bool failing_ = false;
};

class ManualClock : public Clock {
public:
    LocalDateTime now() const override { return now_; }
    void set(LocalDateTime t) { now_ = t; }
    void advanceSeconds(std::int64_t s) { now_ = now_.addSeconds(s); }

private:
    LocalDateTime now_ = LocalDateTime::fromCivil(2026, 12, 23, 12, 0, 0);
};

// Seeded random numbers, with queues of scripted values that are used first: a test picks a shoe,
// a pocket or dice faces by queueing the fractions and integers the game will draw.
class ScriptedRandom : public Random {
public:
    explicit ScriptedRandom(std::uint64_t seed) : seeded_(seed) {}

    void pushFraction(double f);
    void pushFractions(const std::vector<double>& fs);
    void pushInt(int v);
    void pushInts(const std::vector<int>& vs);
    std::size_t pendingFractions() const { return fractions_.size(); }
    std::size_t pendingInts() const { return ints_.size(); }

    // A scripted integer outside [lo, hi) is a test error and throws.
    int range(int lo, int hi) override;
    double fraction() override;

private:
    SeededRandom seeded_;
    std::deque<double> fractions_;
    std::deque<int> ints_;
};

class RecordingAudio : public Audio {
public:
    void play(std::string_view clip) override;
    void setMasterVolume(float volume) override { volume_ = volume; }
    float masterVolume() const override { return volume_; }

    // Every clip in order while recording; a long run that reads none turns recording off and only
    // counts, so memory stays flat.
    std::vector<std::string> played;
    bool recording = true;
    std::uint64_t plays = 0;
    std::size_t count(std::string_view clip) const;

private:
    float volume_ = 1;
};

// Answers GETs from a table of canned responses on the next frame; unknown addresses fail.
class CannedHttp : public Http {
public:
    explicit CannedHttp(MainThreadQueue& queue) : queue_(queue) {}
    void get(const std::string& url, std::function<void(const HttpResponse&)> onDone) override;
    void answer(const std::string& url, HttpResponse response) { answers_[url] = std::move(response); }
    std::vector<std::string> requested;

private:
    MainThreadQueue& queue_;
    std::map<std::string, HttpResponse> answers_;
};

class HeadlessSystem : public System {
public:
    explicit HeadlessSystem(std::function<void(int)> onFrameRate) : onFrameRate_(std::move(onFrameRate)) {}
    void setSleepTimeout(int timeout) override { sleepTimeout = timeout; }
    void setTargetFrameRate(int fps) override;
    int targetFrameRate() const override { return frameRate_; }
    std::string platformName() const override { return "Headless"; }
    bool openUrl(const std::string& url) override;
    void initializeServices(const std::string& environment, std::function<void(bool)> onDone) override;

    int sleepTimeout = 0;
    std::vector<std::string> openedUrls;
    bool servicesFail = false;
    std::vector<std::string> servicesEnvironments;

private:
    std::function<void(int)> onFrameRate_;
    int frameRate_ = 60;
};

}  // namespace chipstack
