#include "store/stored_moment.h"

#include <gtest/gtest.h>

#include "platform/file_log.h"
#include "platform/headless/headless_services.h"

namespace chipstack {
namespace {

const LocalDateTime kNow = LocalDateTime::fromCivil(2026, 12, 24, 8, 0, 0);

TEST(StoredMoment, DamagedTextCountsAsNowAndIsRewritten) {
    struct Case {
        const char* stored;  // nullptr: key missing
        bool damaged;
        LocalDateTime expected;
    };
    for (const Case c : {
             Case{"2026-12-25 08:00:00", false, kNow.addDays(1)},
             Case{"2020-01-01 00:00:00", false, LocalDateTime::fromCivil(2020, 1, 1)},
             Case{"12/25/2026 8:00:00 AM", true, kNow},  // a locale's general date form
             Case{"", true, kNow},
             Case{nullptr, true, kNow},
         }) {
        SCOPED_TRACE(c.stored ? c.stored : "<missing>");
        MemoryPrefs prefs;
        MemoryLog log;
        if (c.stored) prefs.setString("dailyReward", c.stored);
        // The wait is a full day, so the first case, exactly one day ahead, is still within the
        // limit and comes back unchanged.
        EXPECT_EQ(readStoredMoment(prefs, "dailyReward", kNow, log, 86400), c.expected);
        EXPECT_EQ(log.contains("\"dailyReward\" is not a date-time"), c.damaged);
        if (c.damaged) {
            EXPECT_EQ(prefs.getString("dailyReward"), "2026-12-24 08:00:00");
            EXPECT_EQ(prefs.saves, 1);
            EXPECT_FALSE(c.stored && *c.stored && log.contains(c.stored)) << "stored text must not be logged";
        } else {
            EXPECT_EQ(prefs.saves, 0);
        }
    }
}

// A moment further ahead than one wait (the clock was set back after a claim, or the text was damaged into
// a far year) holds the reward for at most one wait from now; the store is rewritten and it is logged.
TEST(StoredMoment, AMomentMoreThanOneWaitAheadIsCappedToNowPlusTheWait) {
    constexpr std::int64_t kWait = 180;
    struct Case {
        const char* stored;
        LocalDateTime expected;
        bool capped;
    };
    // The limit itself is allowed: 180 seconds ahead is kept without a save, while 181 is cut back
    // to 180 and written as 08:03:00.
    for (const Case c : {
             Case{"2026-12-24 08:03:00", kNow.addSeconds(kWait), false},  // exactly one wait ahead
             Case{"2026-12-24 08:02:59", kNow.addSeconds(kWait - 1), false},
             Case{"2026-12-24 08:03:01", kNow.addSeconds(kWait), true},
             Case{"2027-12-24 08:00:00", kNow.addSeconds(kWait), true},
             Case{"9999-12-31 23:59:59", kNow.addSeconds(kWait), true},
             Case{"2026-12-23 08:00:00", kNow.addDays(-1), false},  // passed: ready, left alone
         }) {
        SCOPED_TRACE(c.stored);
        MemoryPrefs prefs;
        MemoryLog log;
        prefs.setString("timeReward", c.stored);
        EXPECT_EQ(readStoredMoment(prefs, "timeReward", kNow, log, kWait), c.expected);
        EXPECT_EQ(prefs.getString("timeReward"), c.capped ? "2026-12-24 08:03:00" : c.stored);
        EXPECT_EQ(prefs.saves, c.capped ? 1 : 0);
        EXPECT_EQ(log.contains("[warning] stored moment \"timeReward\" lay more than 180 s ahead"), c.capped);
    }
}

// The timed text never turns minutes into hours, so 86399 seconds read 1439:59. The daily text
// counts a full minute only once it is exceeded: 60 seconds give 0:00 and 61 give 0:01, which is
// why a fresh claim of 86400 seconds reads 23:59 and not 24:00.
TEST(StoredMoment, CountdownsTruncateAndReadAsAClock) {
    struct Case {
        std::int64_t secondsLeft;
        std::int64_t wholeSeconds;
        const char* timed;
        const char* daily;
    };
    for (const Case c : {
             Case{86399, 86399, "1439:59", "23:59"},
             Case{86400, 86400, "1440:00", "23:59"},  // claimed this second
             Case{86401, 86401, "1440:01", "24:00"},
             Case{359, 359, "5:59", "0:05"},
             Case{180, 180, "3:00", "0:02"},
             Case{176, 176, "2:56", "0:02"},
             Case{61, 61, "1:01", "0:01"},
             Case{60, 60, "1:00", "0:00"},
             Case{5, 5, "0:05", "0:00"},
             Case{1, 1, "0:01", "0:00"},
             Case{3600 * 10 + 61, 36061, "601:01", "10:01"},
         }) {
        SCOPED_TRACE(c.secondsLeft);
        const LocalDateTime until = kNow.addSeconds(c.secondsLeft);
        EXPECT_EQ(wholeSecondsUntil(kNow, until), c.wholeSeconds);
        EXPECT_EQ(timedCountdownText(wholeSecondsUntil(kNow, until)), c.timed);
        EXPECT_EQ(dailyCountdownText(wholeMinutesUntil(kNow, until)), c.daily);
    }
    // A moment already passed must not show a negative time.
    EXPECT_EQ(timedCountdownText(-3), "0:00");
}

}  // namespace
}  // namespace chipstack
