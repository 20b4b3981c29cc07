/*
 * In-memory platform services that a caller can script beforehand and inspect afterwards.
 * Preferences keep their current values apart from the changes awaiting a save, and a successful
 * save moves those changes into a record of saved integers. Random draws use up queued values
 * first and fall back to a seeded generator once the queue is empty. HTTP requests are answered
 * from a table through a task queue, while sound, links and service start-up are mainly recorded.
 */
#include "platform/headless/headless_services.h"

#include <algorithm>
#include <stdexcept>

#include "platform/text.h"

namespace chipstack {

bool MemoryPrefs::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

// A value stored as text is not converted: after setString("n", "5"), getInt("n", 1) returns 1.
int MemoryPrefs::getInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

void MemoryPrefs::setInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), value);
    pending_.insert_or_assign(std::string(key), std::to_string(value));
}

std::string MemoryPrefs::getString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

void MemoryPrefs::setString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
    // The quotes keep the text "5" distinct from the integer 5 in what unsaved() lists.
    pending_.insert_or_assign(std::string(key), concat("\"", value, "\""));
}

void MemoryPrefs::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    // Noted even when the key was absent, because save() visits only pending keys and must reach
    // this one to drop its saved integer.
    pending_.insert_or_assign(std::string(key), "(deleted)");
}

std::optional<RawPrefValue> MemoryPrefs::raw(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (const int* v = std::get_if<int>(&it->second))
        return RawPrefValue{.kind = RawPrefValue::Kind::Integer, .integer = *v};
    return RawPrefValue{.kind = RawPrefValue::Kind::Text, .text = std::get<std::string>(it->second)};
}

void MemoryPrefs::save() {
    ++saves;
    // A save with nothing pending succeeds even while failSaves is set. A failed one leaves
    // pending_ intact, so a later save still covers those changes.
    failing_ = failSaves && !pending_.empty();
    if (failing_) return;
    for (const auto& [key, text] : pending_) {
        // pending_ supplies just the key; the value is looked up afresh. A key that held 5 at the
        // last save and now holds text, or is gone, loses its saved integer.
        const auto it = values_.find(key);
        const int* value = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
        if (value)
            savedInts_.insert_or_assign(key, *value);
        else if (const auto s = savedInts_.find(key); s != savedInts_.end())
            savedInts_.erase(s);
    }
    pending_.clear();
}

std::optional<int> MemoryPrefs::savedInt(std::string_view key) const {
    const auto it = savedInts_.find(key);
    if (it == savedInts_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::pair<std::string, std::string>> MemoryPrefs::unsaved() const {
    return {pending_.begin(), pending_.end()};
}

void ScriptedRandom::pushFraction(double f) {
    // Written as a negation so that NaN, which fails both comparisons, is rejected too.
    if (!(f >= 0 && f < 1)) throw std::invalid_argument("scripted fraction outside [0, 1)");
    fractions_.push_back(f);
}

void ScriptedRandom::pushFractions(const std::vector<double>& fs) {
    for (double f : fs) pushFraction(f);
}

void ScriptedRandom::pushInt(int v) {
    ints_.push_back(v);
}

void ScriptedRandom::pushInts(const std::vector<int>& vs) {
    for (int v : vs) pushInt(v);
}

int ScriptedRandom::range(int lo, int hi) {
    if (ints_.empty()) return seeded_.range(lo, hi);
    const int v = ints_.front();
    ints_.pop_front();
    // For range(0, 6) a scripted 5 passes and 6 throws, already taken off the queue. When hi <= lo
    // the value is returned unchecked.
    if (hi > lo && (v < lo || v >= hi))
        throw std::logic_error("scripted integer " + std::to_string(v) + " outside [" + std::to_string(lo) +
                               ", " + std::to_string(hi) + ")");
    return v;
}

double ScriptedRandom::fraction() {
    if (fractions_.empty()) return seeded_.fraction();
    const double f = fractions_.front();
    fractions_.pop_front();
    return f;
}

void RecordingAudio::play(std::string_view clip) {
    // Counted even when recording is off, so plays can exceed the number of clips count() can
    // find.
    ++plays;
    if (recording) played.emplace_back(clip);
}

std::size_t RecordingAudio::count(std::string_view clip) const {
    return static_cast<std::size_t>(std::count(played.begin(), played.end(), clip));
}

void CannedHttp::get(const std::string& url, std::function<void(const HttpResponse&)> onDone) {
    requested.push_back(url);
    HttpResponse response;
    if (auto it = answers_.find(url); it != answers_.end())
        response = it->second;
    else
        response.error = "no canned answer";
    // The answer is copied into the task, so changing the table after the request does not alter
    // it.
    queue_.post([onDone = std::move(onDone), response] {
        if (onDone) onDone(response);
    });
}

void HeadlessSystem::setTargetFrameRate(int fps) {
    frameRate_ = fps;
    if (onFrameRate_) onFrameRate_(fps);
}

bool HeadlessSystem::openUrl(const std::string& url) {
    openedUrls.push_back(url);
    return true;
}

void HeadlessSystem::initializeServices(const std::string& environment, std::function<void(bool)> onDone) {
    servicesEnvironments.push_back(environment);
    // Nothing to wait for: the continuation runs at once.
    if (onDone) onDone(!servicesFail);
}

}  // namespace chipstack
