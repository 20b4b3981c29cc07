#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace chipstack {

// A stored moment as the reward panel reads it. A text that is not in the stored date-time form (a file
// from another version, a hand edit) counts as `now`, so the reward it guards becomes ready rather than
// lost. A moment more than `longestWaitSeconds` ahead of now (no claim sets one: the clock was set back
// after a claim, or the year was damaged) counts as now plus that wait, so the reward is never locked for
// longer than one wait. The caller rewrites either.
struct StoredMoment {
    LocalDateTime moment;
    bool damaged = false;
    bool capped = false;
};
StoredMoment resolveStoredMoment(std::string_view text, LocalDateTime now, std::int64_t longestWaitSeconds);

// Reads the moment under `key`; a damaged or capped one is logged, replaced and saved.
LocalDateTime readStoredMoment(Prefs& prefs, std::string_view key, LocalDateTime now, Log& log,
                               std::int64_t longestWaitSeconds);

// Whole seconds and whole minutes from `now` until `until`, truncated towards zero. The clock reads whole
// seconds, so S seconds left stands for a moment just under S: a countdown started this second shows
// 23h59m, not 24h0m.
std::int64_t wholeSecondsUntil(LocalDateTime now, LocalDateTime until);
std::int64_t wholeMinutesUntil(LocalDateTime now, LocalDateTime until);

// The countdowns as a clock reads: the timed reward in minutes and seconds ("2:56", "0:05"), the daily
// one in hours and minutes ("23:59", "0:05"). Negative counts read as zero.
std::string timedCountdownText(std::int64_t wholeSeconds);
std::string dailyCountdownText(std::int64_t wholeMinutes);

}  // namespace chipstack
