#pragma once

// The reward panel: an overlay over the lobby and every game with two free-chip buttons. The timed reward
// gives 50 chips every 180 s, the daily reward 200 every 24 h; the moments from which each can be claimed
// are stored, so the waits run across restarts.
//
// Each reward is Waiting (flag false, highlight hidden, label counting down) or Ready (flag true,
// highlight pulsing, label "+50" / "+200"). A 60-frame check moves Waiting to Ready once the stored moment
// has passed; a claim moves Ready to Waiting at once. A daily claim may show the review prompt: only while
// "isReviewed" is 0 and only once the stored review date has passed, so a new player is not asked on the
// first day.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/pref_keys.h"
#include "core/screen_script.h"
#include "platform/clock.h"
#include "platform/review.h"

namespace chipstack {

class TimeReward : public ScreenScript {
public:
    explicit TimeReward(App& app) : ScreenScript(app) {}

    static constexpr int timeRewardDelay = 180;
    static constexpr int timeRewardCoin = 50;
    static constexpr int dailyRewardCoin = 200;
    static constexpr int addReviewDay = 1;
    // Each button keeps its own picture while it waits, dimmed.
    static constexpr const char* kTimeDim = "common/btn_reward_time_dim";
    static constexpr const char* kDailyDim = "common/btn_reward_daily_dim";
    static constexpr int kDailyWaitSeconds = 24 * 3600;
    // Stored settings: the ad-rate page's host and the product page's host (both may be empty).
    static constexpr std::string_view kAdRateHostKey = prefkeys::kAdRateHost;
    static constexpr std::string_view kProductPageHostKey = prefkeys::kProductPageHost;

    // Where the reward buttons sit when the shown screen marks no "rewardSpot" of its own: the bottom
    // right corner, laid out side by side.
    static constexpr Vec3 kDefaultSpot{800, -446, 0};
    static constexpr float kGroupPitch = 132;         // side by side
    static constexpr float kStackedGroupPitch = 160;  // one above the other
    static constexpr Size kGroupSize{124, 150};
    static constexpr int kPulseDrawPeriod = 3;  // frames between opacity updates of the highlights  // one
                                                // button with its label; a smaller spot shrinks both

    int gameCount = 0;
    Node* rewardDock = nullptr;
    Node* btnDailyReward = nullptr;
    Node* btnTimeReward = nullptr;
    Node* dailyRewardBG = nullptr;
    Node* timeRewardBG = nullptr;
    Node* reviewPanel = nullptr;
    Node* txtDaily = nullptr;
    Node* txtTime = nullptr;
    Node* soundClip = nullptr;
    float alphaCount = 0;
    bool fadeIn = false;
    bool isDailyReward = false;
    bool isTimeReward = false;

    void onAttached() override;
    void onCreate() override;
    void onFrame() override;

    void onBtnTimeReward();
    void onBtnDailyReward();
    void onBtnReviewOK();
    void onBtnReviewCancel();

    // The product page of this app; empty when no host is configured.
    std::string productPageUrl() const;

protected:
    std::string_view screenName() const override { return "time reward"; }

private:
    void checkRewards();
    void placeDock();
    void pulse();
    void setDailyText();
    void addCoin(int amount, std::string_view source);
    void requestReview();
    void launchReview(ReviewTicket ticket);
    void openProductPage();
    LocalDateTime moment(std::string_view key);

    // What placeDock found, as of this structure version of the scene.
    std::uint64_t dockSearchedAt_ = 0;
    const Node* dockSpot_ = nullptr;
    bool modalOpen_ = false;
    std::optional<ReviewTicket> reviewTicket_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace chipstack
