/*
 * Turns stored date-time texts into moments, writing the current time back over one that does not
 * parse, and measures the time left to them for the countdown labels.
 */
#include "store/stored_moment.h"

namespace chipstack {

StoredMoment resolveStoredMoment(std::string_view text, LocalDateTime now) {
    if (auto parsed = LocalDateTime::parse(text)) return {*parsed, false};
    return {now, true};
}

LocalDateTime readStoredMoment(Prefs& prefs, std::string_view key, LocalDateTime now, Log& log) {
    const std::string text = prefs.getString(key);
    const StoredMoment m = resolveStoredMoment(text, now);
    if (m.damaged) {
        // The text itself is not logged: it is short, but it came from outside the program.
        log.warn("stored moment \"" + std::string(key) + "\" is not a date-time; it is reset to now");
        prefs.setString(key, m.moment.format());
        prefs.save();
    }
    return m.moment;
}

std::int64_t wholeSecondsUntil(LocalDateTime now, LocalDateTime until) {
    return now.secondsUntil(until);
}

// Subtracting one second before dividing makes a full minute count as the one below: 60 s gives 59
// / 60 = 0, 61 s gives 1. A moment already reached gives 0.
std::int64_t wholeMinutesUntil(LocalDateTime now, LocalDateTime until) {
    const std::int64_t s = now.secondsUntil(until);
    return s > 0 ? (s - 1) / 60 : 0;
}

std::string dailyCountdownText(std::int64_t wholeMinutes) {
    return std::to_string(wholeMinutes / 60) + "h" + std::to_string(wholeMinutes % 60) + "m";
}

}  // namespace chipstack
