/*
 * Turns reward times kept as text into usable moments and formats the time left until them.
 * readStoredMoment fetches the text, has resolveStoredMoment judge it without side effects, then
 * logs and writes back any correction. The counting functions feed the text functions: seconds
 * become minutes and seconds, minutes become hours and minutes.
 */
#include "store/stored_moment.h"

#include <algorithm>
#include <optional>

namespace chipstack {

StoredMoment resolveStoredMoment(std::string_view text, LocalDateTime now, std::int64_t longestWaitSeconds) {
    const std::optional<LocalDateTime> parsed = LocalDateTime::parse(text);
    if (!parsed) return {now, true, false};
    const LocalDateTime latest = now.addSeconds(longestWaitSeconds);
    // Strictly later, so a claim stored this second, exactly one wait ahead, passes unchanged.
    // With a wait of 180 s at 12:00:00, a stored 12:10:00 becomes 12:03:00. Past moments are
    // returned as they are.
    if (*parsed > latest) return {latest, false, true};
    return {*parsed, false, false};
}

LocalDateTime readStoredMoment(Prefs& prefs, std::string_view key, LocalDateTime now, Log& log,
                               std::int64_t longestWaitSeconds) {
    const std::string text = prefs.getString(key);
    const StoredMoment m = resolveStoredMoment(text, now, longestWaitSeconds);
    if (m.damaged) {
        // The text itself is not logged: it is short, but it came from outside the program.
        log.warn("stored moment \"" + std::string(key) + "\" is not a date-time; it is reset to now");
    } else if (m.capped) {
        // Parsed, so the moment is logged in the program's own form.
        log.warn("stored moment \"" + std::string(key) + "\" lay more than " +
                 std::to_string(longestWaitSeconds) + " s ahead (" + LocalDateTime::parse(text)->format() +
                 "); it is moved to " + m.moment.format());
    }
    // The correction must be stored. A capped moment is worked out from now, so without the write
    // each read would push it ahead again and the countdown would never run down.
    if (m.damaged || m.capped) {
        prefs.setString(key, m.moment.format());
        prefs.save();
    }
    return m.moment;
}

std::int64_t wholeSecondsUntil(LocalDateTime now, LocalDateTime until) {
    return now.secondsUntil(until);
}

std::int64_t wholeMinutesUntil(LocalDateTime now, LocalDateTime until) {
    const std::int64_t s = now.secondsUntil(until);
    // Taking one second off first puts a full minute in the minute below: 86400 s gives 1439
    // (23:59), 61 s gives 1 and 60 s gives 0.
    return s > 0 ? (s - 1) / 60 : 0;
}

namespace {

// "<major>:<minor>", the minor part in two digits.
std::string clockText(std::int64_t count, int per) {
    // Clamped before the division, since a negative count would leave a negative remainder. With
    // 60 per unit, 176 gives "2:56" and 5 gives "0:05".
    count = std::max<std::int64_t>(count, 0);
    const std::int64_t minor = count % per;
    return std::to_string(count / per) + (minor < 10 ? ":0" : ":") + std::to_string(minor);
}

}  // namespace

std::string timedCountdownText(std::int64_t wholeSeconds) {
    return clockText(wholeSeconds, 60);
}

std::string dailyCountdownText(std::int64_t wholeMinutes) {
    return clockText(wholeMinutes, 60);
}

}  // namespace chipstack
