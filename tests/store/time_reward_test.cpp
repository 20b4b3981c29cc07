/*
 * Drives the reward panel through its buttons and labels under a clock that the tests set by hand.
 * At start the panel reads its saved moments, and each reward is either ready, with its amount
 * shown, or counts down. A claim credits the balance, saves the next moment and dims the button;
 * the daily claim can also bring up the review prompt. Tests therefore put their prefs in place
 * before start(), and after moving the clock they run some frames so the panel can catch up.
 */
#include "store/time_reward.h"

#include <gtest/gtest.h>

#include "app/headless_app.h"
#include "core/pref_keys.h"
#include "platform/temp_dir.h"

namespace chipstack {
namespace {

// The app, whose reward panel lies over the lobby, at a set moment.
struct RewardRig {
    explicit RewardRig(HeadlessOptions options = {},
                       LocalDateTime now = LocalDateTime::fromCivil(2026, 12, 23, 12))
        : app(std::move(options)) {
        // The clock is set before the app starts, because the saved moments are compared with the
        // time at start. Starting is left to start(), so that a test can still change the prefs
        // first.
        app.clock().set(now);
    }
    TimeReward& start() {
        app.start();
        app.frames(1);
        return *app.screen<TimeReward>();
    }
    HeadlessApp app;
};

TEST(TimeReward, FirstStartHasBothRewardsReadyAndPulsing) {
    RewardRig rig;
    TimeReward& panel = rig.start();
    EXPECT_EQ(rig.app.label("txtTime"), "+50");
    EXPECT_EQ(rig.app.label("txtDaily"), "+200");
    EXPECT_TRUE(panel.isTimeReward && panel.isDailyReward);
    // With nothing saved, the missing moment counts as now, which makes the reward ready. The
    // review date is set a day later, so the first day brings no prompt.
    EXPECT_EQ(rig.app.prefs().getString(prefkeys::kTimeReward), "2026-12-23 12:00:00");
    EXPECT_EQ(rig.app.prefs().getString(prefkeys::kReviewDate), "2026-12-24 12:00:00");
    ASSERT_TRUE(rig.app.find("timeRewardBG") && rig.app.find("dailyRewardBG"));
    // One pulse from clear to opaque and back is about 102 frames.
    float lo = 2, hi = -1;
    // Records the lowest and highest alpha over a whole pulse. The starting values lie outside the
    // range of an alpha, so the first frame replaces both.
    for (int i = 0; i < 102; ++i) {
        rig.app.frames(1);
        const float a = rig.app.find("timeRewardBG")->image->color.a;
        lo = std::min(lo, a);
        hi = std::max(hi, a);
    }
    EXPECT_LE(lo, 0.02f);
    EXPECT_GE(hi, 1.0f);
    // Equal alpha on the same frame shows that the two highlights pulse in step.
    EXPECT_EQ(rig.app.find("dailyRewardBG")->image->color.a, rig.app.find("timeRewardBG")->image->color.a);
}

TEST(TimeReward, ClaimsCreditTheLabelAndTheStoreAndCountDown) {
    RewardRig rig;
    TimeReward& panel = rig.start();
    const int before = rig.app.prefs().getInt("balance");
    ASSERT_EQ(rig.app.label("txtBalance"), std::to_string(before));

    ASSERT_TRUE(rig.app.click("btnTimeReward"));
    EXPECT_EQ(rig.app.prefs().getInt("balance"), before + 50);
    EXPECT_EQ(rig.app.label("txtBalance"), std::to_string(before + 50));
    EXPECT_EQ(rig.app.label("txtTime"), "3:00");
    EXPECT_EQ(rig.app.sprite("btnTimeReward"), "common/btn_reward_time_dim") << "its own clock, dimmed";
    EXPECT_EQ(rig.app.audio().count("sound/place_chips"), 1u);
    EXPECT_FALSE(rig.app.find("timeRewardBG")) << "the highlight goes at the claim";
    // Whether the press still lands on the waiting button is left open. This fails only if it
    // lands and changes the balance, and the next line checks the balance in either case.
    EXPECT_FALSE(rig.app.click("btnTimeReward") && rig.app.prefs().getInt("balance") != before + 50);
    EXPECT_EQ(rig.app.prefs().getInt("balance"), before + 50) << "a second press while waiting does nothing";

    ASSERT_TRUE(rig.app.click("btnDailyReward"));
    EXPECT_EQ(rig.app.label("txtDaily"), "23:59");
    EXPECT_EQ(rig.app.sprite("btnDailyReward"), "common/btn_reward_daily_dim") << "its own gift, dimmed";
    EXPECT_EQ(rig.app.prefs().getInt("balance"), before + 250);
    EXPECT_EQ(rig.app.label("txtBalance"), std::to_string(before + 250));

    // The clock has not moved, so the label must stay at 3:00 however many frames run: the
    // countdown follows the clock and not the frames.
    rig.app.frames(60);
    EXPECT_EQ(rig.app.label("txtTime"), "3:00");
    EXPECT_FALSE(rig.app.find("timeRewardBG"));
    rig.app.clock().advanceSeconds(179);
    rig.app.frames(60);
    EXPECT_EQ(rig.app.label("txtTime"), "0:01");
    rig.app.clock().advanceSeconds(1);
    rig.app.frames(60);
    EXPECT_EQ(rig.app.label("txtTime"), "+50");
    EXPECT_EQ(rig.app.sprite("btnTimeReward"), "common/btn_reward_time") << "ready: bright again";
    EXPECT_TRUE(panel.isTimeReward);
    EXPECT_TRUE(rig.app.find("timeRewardBG"));
    // The clock has moved 180 seconds since the claims, and this step leaves 301 of the day's
    // 86400, which read 0:05 on the daily label.
    rig.app.clock().advanceSeconds(24 * 3600 - 180 - 301);
    rig.app.frames(60);
    EXPECT_EQ(rig.app.label("txtDaily"), "0:05");
}

TEST(TimeReward, AClaimedRewardSurvivesARestart) {
    test::TempDir dir;
    const auto start = LocalDateTime::fromCivil(2026, 12, 23, 12);
    {
        RewardRig rig({.dataDir = dir.path()}, start);
        rig.start();
        rig.app.click("btnTimeReward");
        rig.app.click("btnDailyReward");
    }
    // The first app is gone by now, so its state can only come from the files. After 100 seconds
    // the timed reward has 80 left, shown as 1:20, and the daily one 86300, shown as 23:58.
    RewardRig rig({.dataDir = dir.path()}, start.addSeconds(100));
    TimeReward& panel = rig.start();
    EXPECT_EQ(rig.app.label("txtTime"), "1:20");
    EXPECT_EQ(rig.app.label("txtDaily"), "23:58");
    EXPECT_EQ(rig.app.sprite("btnDailyReward"), "common/btn_reward_daily_dim") << "still waiting, still dim";
    EXPECT_FALSE(panel.isTimeReward || panel.isDailyReward);
    // 1000 at the start plus 50 and 200 from the two claims, with nothing credited a second time.
    EXPECT_EQ(rig.app.prefs().getInt("balance"), 1250);
}

TEST(TimeReward, AnUnreadableMomentMakesTheRewardReadyAndIsRewritten) {
    RewardRig rig;
    rig.app.prefs().setString(prefkeys::kTimeReward, "23/12/2026 13:00:00");
    // A readable moment exactly one wait ahead, which must be kept while the damaged one beside it
    // is replaced.
    rig.app.prefs().setString(prefkeys::kDailyReward, "2026-12-24 12:00:00");
    rig.start();
    EXPECT_EQ(rig.app.label("txtTime"), "+50");
    EXPECT_EQ(rig.app.label("txtDaily"), "23:59");
    EXPECT_EQ(rig.app.prefs().getString(prefkeys::kTimeReward), "2026-12-23 12:00:00");
    EXPECT_TRUE(rig.app.log().contains("[warning] stored moment \"timeReward\" is not a date-time"));
}

// Far-future moments (a clock set forward for a claim and back again, a damaged year) lock each reward
// for one wait at most; the countdowns fit their plates.
TEST(TimeReward, MomentsFarAheadAreCappedToOneWait) {
    for (const char* far : {"2027-06-01 12:00:00", "9999-12-31 23:59:59"}) {
        SCOPED_TRACE(far);
        RewardRig rig;
        rig.app.prefs().setString(prefkeys::kTimeReward, far);
        rig.app.prefs().setString(prefkeys::kDailyReward, far);
        TimeReward& panel = rig.start();
        EXPECT_EQ(rig.app.label("txtTime"), "3:00");
        EXPECT_EQ(rig.app.label("txtDaily"), "23:59");
        // Each moment is cut to its own wait counted from noon: 180 seconds for the timed reward
        // and one day for the daily one.
        EXPECT_EQ(rig.app.prefs().getString(prefkeys::kTimeReward), "2026-12-23 12:03:00");
        EXPECT_EQ(rig.app.prefs().getString(prefkeys::kDailyReward), "2026-12-24 12:00:00");
        EXPECT_TRUE(rig.app.log().contains("stored moment \"dailyReward\" lay more than 86400 s ahead"));
        // A day and a little later both are ready.
        rig.app.clock().set(LocalDateTime::fromCivil(2026, 12, 24, 12, 0, 1));
        rig.app.frames(60);
        EXPECT_TRUE(panel.isTimeReward && panel.isDailyReward);
        EXPECT_EQ(rig.app.label("txtDaily"), "+200");
    }
}

// The review prompt shows at a daily claim once the stored review date has passed, while "isReviewed" is 0.
TEST(TimeReward, ReviewPromptFollowsTheReviewDate) {
    struct Case {
        const char* name;
        int isReviewed;
        std::int64_t claimAfterSeconds;  // from first start
        bool prompt;
    };
    for (const Case c : {
             Case{"first day", 0, 0, false},
             Case{"review date passed", 0, 24 * 3600, true},
             Case{"already reviewed", 1, 24 * 3600, false},
         }) {
        SCOPED_TRACE(c.name);
        RewardRig rig;
        rig.app.prefs().setInt(prefkeys::kIsReviewed, c.isReviewed);
        rig.start();
        // A day after the first start is exactly the saved review date, so reaching that moment is
        // already enough for the prompt.
        rig.app.clock().advanceSeconds(c.claimAfterSeconds);
        rig.app.frames(60);
        ASSERT_TRUE(rig.app.click("btnDailyReward"));
        EXPECT_EQ(rig.app.find("reviewPanel") != nullptr, c.prompt);
        if (c.prompt) {
            // Showing the prompt moves the date a day on from the claim, whatever the player
            // answers.
            EXPECT_EQ(rig.app.prefs().getString(prefkeys::kReviewDate),
                      rig.app.clock().now().addDays(1).format());
        }
    }
}

// OK stores the answer and runs the review service's request and launch; a failure in the service opens
// the product page instead.
TEST(TimeReward, ReviewOkRequestsAReviewOrFallsBackToTheProductPage) {
    for (const bool serviceFails : {false, true}) {
        SCOPED_TRACE(serviceFails);
        RewardRig rig({.sandbox = {.reviewFails = serviceFails}});
        rig.app.prefs().setString(TimeReward::kProductPageHostKey, "apps.example.test");
        rig.start();
        rig.app.clock().advanceSeconds(24 * 3600);
        rig.app.frames(60);
        rig.app.click("btnDailyReward");
        ASSERT_TRUE(rig.app.click("btnReviewCancel"));
        // Cancel leaves the flag at 0, so the prompt can come back. The further day below makes
        // the daily reward ready again and also reaches the new review date.
        EXPECT_EQ(rig.app.prefs().getInt(prefkeys::kIsReviewed), 0);

        rig.app.clock().advanceSeconds(24 * 3600);
        rig.app.frames(60);
        rig.app.click("btnDailyReward");
        ASSERT_TRUE(rig.app.click("btnReviewOK"));
        EXPECT_FALSE(rig.app.find("reviewPanel"));
        EXPECT_EQ(rig.app.prefs().getInt(prefkeys::kIsReviewed), 1);
        rig.app.frames(31);
        if (serviceFails) {
            EXPECT_EQ(rig.app.services().system.openedUrls,
                      std::vector<std::string>{
                          "https://apps.example.test/store/apps/details?id=com.chipstack.casino"});
            // The product page takes the place of the review dialog, so there is nothing to submit
            // in this case.
            continue;
        }
        rig.app.frames(30);
        ASSERT_TRUE(rig.app.click("btnReviewSubmit"));
        rig.app.frames(2);
        EXPECT_TRUE(rig.app.log().contains("Review launched successfully"));
        // The page is only the fallback and must not open when the service has worked.
        EXPECT_TRUE(rig.app.services().system.openedUrls.empty());
    }
}

}  // namespace
}  // namespace chipstack
