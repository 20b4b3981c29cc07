/*
 * Hands out two repeating chip rewards, keeps their dock in a free place on the current screen and
 * sometimes asks for a review. Each reward is a moment in the preferences: before it checkRewards
 * shows a countdown, from then on it raises a ready flag, and the press handler tests that flag,
 * stores the next moment and credits the chips. onAttached has to fill the node pointers before a
 * frame or a press uses them. A daily claim can open the review panel, whose OK leads to the
 * review service or, if that fails, to the product page. Service callbacks hold alive_ weakly,
 * because they may arrive after this object is gone.
 */
#include "store/time_reward.h"

#include <algorithm>
#include <string_view>

#include "core/app.h"
#include "core/pref_keys.h"
#include "platform/text.h"
#include "store/ad_rate.h"
#include "store/stored_moment.h"

namespace chipstack {

void TimeReward::onAttached() {
    btnDailyReward = &needButton("btnDailyReward");
    btnTimeReward = &needButton("btnTimeReward");
    dailyRewardBG = &need("dailyRewardBG");
    timeRewardBG = &need("timeRewardBG");
    reviewPanel = &need("reviewPanel");
    txtDaily = &needLabel("txtDaily");
    txtTime = &needLabel("txtTime");
    rewardDock = &need("rewardDock");
}

void TimeReward::onCreate() {
    // The click sound, not playing on creation.
    soundClip = &node().addChild("soundClip");
    soundClip->sounds.push_back({"sound/place_chips", false});

    Prefs& prefs = app().prefs();
    const LocalDateTime now = app().clock().now();
    // Each date is written only when its key is missing, so a restart does not shorten or restart
    // a wait. The review date starts addReviewDay days ahead, while both rewards start at now and
    // are therefore ready at the first check.
    if (!prefs.hasKey(prefkeys::kReviewDate)) {
        prefs.setString(prefkeys::kReviewDate, now.addDays(addReviewDay).format());
        prefs.save();
    }
    if (!prefs.hasKey(prefkeys::kDailyReward)) {
        prefs.setString(prefkeys::kDailyReward, now.format());
        prefs.save();
    }
    if (!prefs.hasKey(prefkeys::kTimeReward)) {
        prefs.setString(prefkeys::kTimeReward, now.format());
        prefs.save();
    }
    node().sortingOrder = 1;

    std::weak_ptr<bool> alive = alive_;
    fetchAdRate(app().http(), prefs.getString(kAdRateHostKey), app().log(), [this, alive](double ratio) {
        if (!alive.expired()) app().adRatio = ratio;
    });
}

// Reads one stored moment, with the longest wait its key allows as the cap. The read can also
// write: a damaged or too distant value is replaced in the preferences.
LocalDateTime TimeReward::moment(std::string_view key) {
    // No write stores a moment further ahead than its wait (the review date's is a day), so one that is
    // came from a clock set back or damage.
    const std::int64_t longestWait = key == prefkeys::kTimeReward    ? timeRewardDelay
                                     : key == prefkeys::kDailyReward ? kDailyWaitSeconds
                                                                     : std::int64_t{addReviewDay} * 86400;
    return readStoredMoment(app().prefs(), key, app().clock().now(), app().log(), longestWait);
}

void TimeReward::onFrame() {
    placeDock();
    // The rewards are checked on one frame in 60, which is enough for a countdown in seconds and
    // spares the preference reads on the others. The press handlers therefore update their own
    // pictures and texts instead of waiting for the next check.
    if (gameCount++ % 60 == 0) checkRewards();
    pulse();
}

void TimeReward::placeDock() {
    // A screen whose controls fill the default corner marks a free place with an empty "rewardSpot"; a
    // modal panel of the screen below (rules, the no-chips alert, the leave question, the settings) is
    // not drawn over by the dock. One walk of the scene finds both, again only once nodes came, went, or
    // were shown or hidden: most frames change none of that.
    const Scene& scene = app().scene();
    // Both results are cleared before the walk, so a spot whose node has gone is not kept as a
    // dangling pointer. They stay valid until the structure version changes again.
    if (dockSearchedAt_ != scene.structureVersion()) {
        dockSearchedAt_ = scene.structureVersion();
        dockSpot_ = nullptr;
        modalOpen_ = false;
        // The predicate returns true only to end the walk early, once both a spot and a modal
        // panel are found. The first spot met wins.
        scene.findIf([this](const Node& n) {
            using namespace std::string_view_literals;
            const std::string_view name = n.name;
            const bool isSpot = !dockSpot_ && name == "rewardSpot"sv;
            const bool isModal = !modalOpen_ && (name == "info"sv || name == "alert"sv ||
                                                 name == "leaveQuestion"sv || name == "settings"sv);
            if (!isSpot && !isModal) return false;
            // Climbs to the root of the match and skips it if that root is this script's own node,
            // so the panel's own children neither place nor hide the dock.
            const Node* top = &n;
            while (top->parent()) top = top->parent();
            if (top == &node()) return false;
            if (isSpot) dockSpot_ = &n;
            if (isModal) modalOpen_ = true;
            return dockSpot_ && modalOpen_;
        });
    }
    const Node* spot = dockSpot_;
    const bool modalOpen = modalOpen_;
    Vec3 at = kDefaultSpot;
    bool stacked = false;
    float scale = 1;
    // Read again every frame even when the search is skipped, since a spot can move or change size
    // without changing the structure.
    if (spot) {
        const auto w = spot->world();
        at = {w.x, w.y, 0};
        // A spot taller than wide stacks the groups, and the width then limits the scale;
        // otherwise they sit side by side and the height limits it. The scale only shrinks: a spot
        // half as high as kGroupSize gives 0.5, a larger one stays at 1.
        stacked = spot->size.height > spot->size.width;
        scale = std::min(
            1.0f, stacked ? spot->size.width / kGroupSize.width : spot->size.height / kGroupSize.height);
    }
    rewardDock->position = at;
    rewardDock->scale = {scale, scale, 1};
    // Equal values mean the dock is in the wrong state, shown under a modal panel or hidden
    // without one. Switching only then avoids a needless structure change, which would cause
    // another walk of the scene.
    if (rewardDock->activeSelf() == modalOpen) rewardDock->setActive(!modalOpen);
    const auto& groups = rewardDock->children();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // Centres the row on the dock: two groups get offsets -0.5 and 0.5, three get -1, 0 and 1.
        // Stacking negates the offset, so the first group takes the highest y.
        const float offset = (static_cast<float>(i) - 0.5f * static_cast<float>(groups.size() - 1));
        groups[i]->position =
            stacked ? Vec3{0, -offset * kStackedGroupPitch, 0} : Vec3{offset * kGroupPitch, 0, 0};
    }
}

// Both rewards follow the same pattern. While waiting, the countdown is rewritten at each check;
// the change to ready runs once, because the flag then keeps the branch from repeating. A moment
// equal to now already counts as ready.
void TimeReward::checkRewards() {
    const LocalDateTime now = app().clock().now();
    const LocalDateTime timeAt = moment(prefkeys::kTimeReward);
    if (now < timeAt) {
        txtTime->label->text = timedCountdownText(wholeSecondsUntil(now, timeAt));
        btnTimeReward->image->overrideSprite = kTimeDim;  // also after a restart in the wait
        if (timeRewardBG->activeSelf()) timeRewardBG->setActive(false);
    } else if (!isTimeReward) {
        isTimeReward = true;
        btnTimeReward->image->overrideSprite.clear();  // ready: its own picture, bright again
        timeRewardBG->setActive(true);
        txtTime->label->text = concat("+", timeRewardCoin);
    }
    const LocalDateTime dailyAt = moment(prefkeys::kDailyReward);
    if (now < dailyAt) {
        setDailyText();
        btnDailyReward->image->overrideSprite = kDailyDim;
        if (dailyRewardBG->activeSelf()) dailyRewardBG->setActive(false);
    } else if (!isDailyReward) {
        isDailyReward = true;
        btnDailyReward->image->overrideSprite.clear();
        dailyRewardBG->setActive(true);
        txtDaily->label->text = concat("+", dailyRewardCoin);
    }
}

// Moves the opacity up and down by 0.02 a frame, turning when it passes 1 or reaches 0, so one
// sweep takes about 50 frames. Both highlights share the value and glow in step.
void TimeReward::pulse() {
    if (fadeIn) {
        alphaCount += 0.02f;
        if (alphaCount > 1) fadeIn = false;
    } else {
        alphaCount -= 0.02f;
        if (alphaCount <= 0) fadeIn = true;
    }
    // The pulse advances every frame, but the highlights take its opacity on every kPulseDrawPeriod-th
    // frame only: a soft glow looks the same at 20 steps a second, and every change costs a redraw.
    if (gameCount % kPulseDrawPeriod != 0) return;
    for (Node* bg : {timeRewardBG, dailyRewardBG})
        if (bg->activeSelf() && bg->image) bg->image->color.a = alphaCount;
}

// Takes the time left from the stored moment, not from a parameter, so a new moment has to be
// stored before this is called.
void TimeReward::setDailyText() {
    const LocalDateTime now = app().clock().now();
    txtDaily->label->text = dailyCountdownText(wholeMinutesUntil(now, moment(prefkeys::kDailyReward)));
}

void TimeReward::onBtnTimeReward() {
    // The flag, not the clock, decides whether a press pays. It is cleared below, so a second
    // press during the wait does nothing until checkRewards raises it again.
    if (!isTimeReward) return;
    soundClip->playSound();
    // The next wait counts from the press, not from when the reward became ready, so unclaimed
    // rewards do not pile up.
    app().prefs().setString(prefkeys::kTimeReward, app().clock().now().addSeconds(timeRewardDelay).format());
    app().prefs().save();
    btnTimeReward->image->overrideSprite = kTimeDim;
    txtTime->label->text = timedCountdownText(timeRewardDelay);
    addCoin(timeRewardCoin, "timed reward");
    isTimeReward = false;
    timeRewardBG->setActive(false);  // waiting at once: the highlight goes with the ready state
}

void TimeReward::onBtnDailyReward() {
    if (!isDailyReward) return;
    soundClip->playSound();
    Prefs& prefs = app().prefs();
    const LocalDateTime now = app().clock().now();
    prefs.setString(prefkeys::kDailyReward, now.addSeconds(kDailyWaitSeconds).format());
    prefs.save();
    btnDailyReward->image->overrideSprite = kDailyDim;
    // Comes after the new moment is stored, because the text is read back from it. A wait of 86400
    // s shows "23:59" if the clock has not moved on.
    setDailyText();
    addCoin(dailyRewardCoin, "daily reward");
    isDailyReward = false;
    dailyRewardBG->setActive(false);

    const LocalDateTime reviewAt = moment(prefkeys::kReviewDate);
    // The review question follows a daily claim only, and only when it has not been accepted
    // before and its date has come.
    if (prefs.getInt(prefkeys::kIsReviewed, 0) != 0) return;
    if (now < reviewAt) return;
    reviewPanel->setActive(true);
    app().scene().selectByName("btnReviewOK");
    // The date moves on as soon as the question appears, so Cancel needs no bookkeeping: it only
    // closes the panel, and the question can return after addReviewDay days.
    prefs.setString(prefkeys::kReviewDate, now.addDays(addReviewDay).format());
    prefs.save();
}

void TimeReward::addCoin(int amount, std::string_view source) {
    creditChips(amount, source);  // the balance labels on display take the chips at once
}

void TimeReward::onBtnReviewOK() {
    reviewPanel->setActive(false);
    // Marked before the request is made, so the question counts as answered whichever way the
    // review flow ends.
    app().prefs().setInt(prefkeys::kIsReviewed, 1);
    requestReview();
}

void TimeReward::onBtnReviewCancel() {
    reviewPanel->setActive(false);
}

// First of two asynchronous steps: obtain a ticket, then launch the review with it. Without a
// service, or after an error in either step, the product page is opened instead.
void TimeReward::requestReview() {
    ReviewService* review = app().platform().review;
    if (!review) return openProductPage();
    std::weak_ptr<bool> alive = alive_;
    review->requestReviewFlow([this, alive](std::optional<ReviewTicket> ticket, const std::string& error) {
        if (alive.expired()) return;
        // An answer without a ticket counts as a failure even when the error text is empty, so the
        // dereference below always has a value.
        if (!error.empty() || !ticket) {
            app().log().warn("review request failed: " + error);
            return openProductPage();
        }
        reviewTicket_ = std::move(ticket);
        launchReview(*reviewTicket_);
    });
}

// Called once requestReview has found the service and received a ticket. The ticket is taken by
// value, so this copy does not depend on reviewTicket_, which the callback clears on success and
// failure alike.
void TimeReward::launchReview(ReviewTicket ticket) {
    std::weak_ptr<bool> alive = alive_;
    app().platform().review->launchReviewFlow(ticket, [this, alive](const std::string& error) {
        if (alive.expired()) return;
        reviewTicket_.reset();
        if (!error.empty()) {
            app().log().warn("review launch failed: " + error);
            return openProductPage();
        }
        app().log().info("Review launched successfully");
    });
}

// Builds the address from a host kept in the preferences and the app's identifier. An empty or
// invalid host gives an empty string, which openProductPage takes as nothing to open.
std::string TimeReward::productPageUrl() const {
    const std::string host = app().prefs().getString(kProductPageHostKey);
    if (host.empty() || !validHost(host)) return {};
    return "https://" + host + "/store/apps/details?id=" + app().identifier();
}

void TimeReward::openProductPage() {
    const std::string url = productPageUrl();
    if (url.empty()) {
        app().log().info("product page: no host configured; nothing opened");
        return;
    }
    System* system = app().system();
    // The null test comes first, so a missing system service and a refused address end in the same
    // warning.
    if (!system || !system->openUrl(url)) app().log().warn("product page could not be opened");
}

}  // namespace chipstack
