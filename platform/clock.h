#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace chipstack {

// A local (wall-clock) date and time, as seconds since 1970-01-01 00:00:00 of the same local calendar.
// Zone-free on purpose: stored moments are local times and compare as such.
struct LocalDateTime {
    std::int64_t seconds = 0;
    friend auto operator<=>(const LocalDateTime&, const LocalDateTime&) = default;

    LocalDateTime addSeconds(std::int64_t s) const { return {seconds + s}; }
    LocalDateTime addHours(std::int64_t h) const { return {seconds + h * 3600}; }
    LocalDateTime addDays(std::int64_t d) const { return {seconds + d * 86400}; }
    std::int64_t secondsUntil(LocalDateTime later) const { return later.seconds - seconds; }

    static LocalDateTime fromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                   int second = 0);
    // The one stored form, locale-independent: "YYYY-MM-DD HH:MM:SS".
    std::string format() const;
    static std::optional<LocalDateTime> parse(std::string_view text);
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDateTime now() const = 0;
};

}  // namespace chipstack
