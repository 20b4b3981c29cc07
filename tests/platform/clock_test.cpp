/*
 * Checks the conversion between date text and a count of seconds in both directions, the
 * arithmetic on that count, and the clock that supplies the present time. Values are built from
 * text and from civil fields and compared with each other, so a mistake in one conversion shows
 * against the other. The text carries no zone; only the last test depends on the system's local
 * time.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <ctime>

#include "platform/sdl/local_clock.h"

namespace chipstack {
namespace {

TEST(LocalDateTime, StoredFormRoundTrips) {
    struct Case {
        const char* text;
        int y, mo, d, h, mi, s;
    };
    // The rows sit on the edges of the calendar: leap days in 2024 and in 2000 (leap because 400
    // divides it), both sides of the start of 1970, and the years 1 and 9999.
    for (const Case c : {
             Case{"2026-12-23 07:50:01", 2026, 12, 23, 7, 50, 1},
             Case{"2024-02-29 23:59:59", 2024, 2, 29, 23, 59, 59},
             Case{"2000-02-29 00:00:00", 2000, 2, 29, 0, 0, 0},
             Case{"1970-01-01 00:00:00", 1970, 1, 1, 0, 0, 0},
             Case{"1969-12-31 23:59:59", 1969, 12, 31, 23, 59, 59},
             Case{"0001-01-01 00:00:00", 1, 1, 1, 0, 0, 0},
             Case{"9999-12-31 23:59:59", 9999, 12, 31, 23, 59, 59},
         }) {
        SCOPED_TRACE(c.text);
        const auto parsed = LocalDateTime::parse(c.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(*parsed, LocalDateTime::fromCivil(c.y, c.mo, c.d, c.h, c.mi, c.s));
        EXPECT_EQ(parsed->format(), c.text);
    }
    // Pins the zero point. The round trips alone would miss a shift shared by both conversions,
    // because it cancels out.
    EXPECT_EQ(LocalDateTime::fromCivil(1970, 1, 1).seconds, 0);
    EXPECT_EQ(LocalDateTime::fromCivil(1969, 12, 31, 23, 59, 59).seconds, -1);
}

TEST(LocalDateTime, RejectsEverythingButTheStoredForm) {
    // Some rows differ from the stored form in one detail only. "2026-1-23 07:50:01 " has the
    // right 19 characters, so a length check alone would let it through, and 1900 is not a leap
    // year because 100 divides it but 400 does not.
    for (const char* text : {
             "2026-02-30 10:00:00",
             "2025-02-29 00:00:00",
             "1900-02-29 00:00:00",
             "2026-04-31 00:00:00",
             "2026-13-01 00:00:00",
             "2026-00-10 00:00:00",
             "2026-12-00 00:00:00",
             "2026-12-23 24:00:00",
             "2026-12-23 07:60:00",
             "2026-12-23 07:50:60",
             "garbage",
             "",
             "12/23/2026 7:50:01 AM",
             "23.12.2026 07:50:01",
             "2026-12-23T07:50:01",
             "2026-12-23 07:50:01Z",
             " 2026-12-23 07:50:01",
             "2026-12-23 07:50",
             "2026-1-23 07:50:01 ",
             "+026-12-23 07:50:01",
             "2026-12-23 07:5a:01",
         }) {
        EXPECT_FALSE(LocalDateTime::parse(text)) << '"' << text << '"';
    }
}

TEST(LocalDateTime, ArithmeticCrossesMonthsAndLeapDays) {
    const auto start = *LocalDateTime::parse("2024-02-28 23:30:00");
    EXPECT_EQ(start.addDays(1).format(), "2024-02-29 23:30:00");
    EXPECT_EQ(start.addDays(2).format(), "2024-03-01 23:30:00");
    EXPECT_EQ(start.addHours(1).format(), "2024-02-29 00:30:00");
    // Going back 28 days from February 28 gives January 31, and 31 more give December 31: 59 in
    // all.
    EXPECT_EQ(start.addSeconds(-86400 * 59).format(), "2023-12-31 23:30:00");
    EXPECT_EQ(start.secondsUntil(start.addDays(1).addSeconds(5)), 86405);
    EXPECT_LT(start, start.addSeconds(1));
}

TEST(LocalClock, NowIsTheLocalWallClock) {
    // The clock is read before std::time, so the expected value can only be equal or a little
    // later; a second that ticks over in between gives 1, not a failure.
    const LocalDateTime now = LocalClock().now();
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    const auto expected = LocalDateTime::fromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                                   local.tm_hour, local.tm_min, local.tm_sec);
    EXPECT_LE(now.secondsUntil(expected), 5);
    EXPECT_GE(now.secondsUntil(expected), 0);
    EXPECT_TRUE(LocalDateTime::parse(now.format()));
}

}  // namespace
}  // namespace chipstack
