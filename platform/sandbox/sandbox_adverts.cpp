/*
 * Plays the sandbox's adverts and review sheet on the shared overlay, and wires the sandbox
 * services together. Both advert services go through playAdvert, which takes one advert at a time
 * and advances it from the stage's frame step, while their load, initialisation and failure
 * answers come from stage timers. A primary advert is an object that carries its own events. The
 * video service instead keeps sets of loaded placements and live listeners, and checks that a
 * listener is still live before each call to it. Delays and lifetimes are counted in frames, so
 * they advance only as the stage does.
 */
#include <cmath>
#include <string>

#include "platform/sandbox/sandbox.h"

namespace chipstack {
namespace {

constexpr int kFramesPerSecond = 60;
// 216,000 frames, compared with the stage's frame number rather than a clock.
constexpr std::int64_t kAdvertLifetimeFrames = 60LL * 60 * kFramesPerSecond;  // an hour, as real ones expire

// The house advert shown by both services: three headlines over the game tiles drifting past.
constexpr const char* kHeadlines[] = {
    "Eleven casino games on one chip balance",
    "Roulette, Baccarat, Keno, Video Poker and more",
    "Free chips every three minutes and every day",
};

// One showing of the overlay, with callbacks that may be left empty. closableAt matters only when
// skippable is set; otherwise the close control waits until the advert has played through.
struct AdvertPlay {
    int length = 0;      // frames until the advert has played through
    int closableAt = 0;  // frames until the close (or skip) control appears
    bool skippable = false;
    std::function<void()> onTap;
    std::function<void()> onPlayedThrough;
    std::function<void(bool playedThrough)> onClosed;
};

// Plays the overlay advert; one at a time. Returns false when the overlay is missing or busy.
bool playAdvert(SandboxStage& stage, AdvertPlay play) {
    // Checked before any part() call, since part() needs an attached overlay and throws when a
    // node is missing.
    if (!stage.root()) return false;
    Node& overlay = stage.part("sandboxAdvert");
    // The panel's own active flag marks the overlay as busy, so a primary advert and a video block
    // each other although their services share no other state.
    if (overlay.activeSelf()) return false;
    struct State {
        int frame = 0;
        bool playedThrough = false;
        bool closed = false;
    };
    // Shared by the button handlers and the frame step, which all outlive this call.
    auto state = std::make_shared<State>();
    // Both close and skip end here. The closed flag makes a second click do nothing, and
    // playedThrough tells the owner which kind of ending it was.
    auto close = [&stage, state, onClosed = play.onClosed](Node&) {
        if (state->closed) return;
        state->closed = true;
        stage.hidePanel("sandboxAdvert");
        if (onClosed) onClosed(state->playedThrough);
    };
    Node& closeBtn = stage.part("btnAdvertClose");
    Node& skipBtn = stage.part("btnAdvertSkip");
    closeBtn.button->onClick = close;
    skipBtn.button->onClick = close;
    // The panel is reused, and the previous advert may have left a control visible.
    closeBtn.setActive(false);
    skipBtn.setActive(false);
    stage.part("advertTap").button->onClick = [state, onTap = play.onTap](Node&) {
        if (!state->closed && onTap) onTap();
    };
    stage.part("txtAdvertKind").label->text =
        play.skippable ? "SANDBOX VIDEO - no real adverts" : "SANDBOX REWARDED ADVERT - no real adverts";
    stage.showPanel("sandboxAdvert", "advertTap");

    // Returning false ends the stepping, either after a close or once the overlay is detached; the
    // root test must precede the part() calls.
    stage.everyFrame([&stage, state, play] {
        if (state->closed || !stage.root()) return false;
        // The first step is frame 1. The headline index is f / 120 modulo 3, so frame 120 brings
        // the second headline and frame 360 the first again.
        const int f = ++state->frame;
        // The house advert: headline every two seconds, tiles drifting and a chip turning.
        stage.part("txtAdvertHeadline").label->text = kHeadlines[(f / (2 * kFramesPerSecond)) % 3];
        Node& tiles = stage.part("advertTiles");
        // Drifts 1.5 units a frame from -165 towards 165 and wraps every 220 frames: frame 110
        // gives 0, frame 220 gives -165 again.
        tiles.position.x = static_cast<float>(std::fmod(f * 1.5, 330.0)) - 165;
        stage.part("advertChip").rotation = static_cast<float>(f * 3 % 360);
        const float pulse = 1 + 0.06f * static_cast<float>(std::sin(f * 0.12));
        stage.part("advertChip").scale = {pulse, pulse, 1};

        const int left = std::max(0, play.length - f);
        // Rounds up so the text never reads 0 while frames remain: 241 left shows 5, 240 shows 4
        // and 1 shows 1.
        const int leftSeconds = (left + kFramesPerSecond - 1) / kFramesPerSecond;
        Node& countdown = stage.part("txtAdvertCountdown");
        if (left > 0)
            countdown.label->text = play.skippable ? "Video ends in " + std::to_string(leftSeconds)
                                                   : "Reward in " + std::to_string(leftSeconds);
        else
            countdown.label->text = play.skippable ? "Video complete" : "Reward earned";
        // Happens once, on the frame where f reaches length. It runs before the close control is
        // revealed below, so a rewarded advert pays out before that control appears.
        if (left == 0 && !state->playedThrough) {
            state->playedThrough = true;
            if (play.onPlayedThrough) play.onPlayedThrough();
        }
        // With the default video settings, skip shows from frame 150 and is swapped for close at
        // frame 360.
        if (state->playedThrough) {
            stage.part("btnAdvertSkip").setActive(false);
            stage.part("btnAdvertClose").setActive(true);
        } else if (play.skippable && f >= play.closableAt) {
            stage.part("btnAdvertSkip").setActive(true);
        }
        return true;
    });
    return true;
}

}  // namespace

// ---- primary network ----

class SandboxPrimaryAds::Advert : public RewardedAdvert, public std::enable_shared_from_this<Advert> {
public:
    Advert(SandboxStage& stage, const SandboxSettings& settings, std::string info, std::int64_t expiresAt)
        : stage_(stage), settings_(settings), info_(std::move(info)), expiresAt_(expiresAt) {}

    // An advert is good for one showing, and is already expired on the frame equal to expiresAt_.
    bool canShowAd() const override { return !shown_ && !destroyed_ && stage_.frameNumber() < expiresAt_; }
    std::string responseInfo() const override { return info_; }

    // Does not stop an advert that is on screen: the overlay plays on, and the reward callback,
    // held by the play and not by these events, still runs.
    void destroy() override {
        destroyed_ = true;
        onAdPaid.clear();
        onAdImpressionRecorded.clear();
        onAdClicked.clear();
        onAdFullScreenContentOpened.clear();
        onAdFullScreenContentClosed.clear();
        onAdFullScreenContentFailed.clear();
    }

    void show(std::function<void(const AdReward&)> onReward) override {
        auto self = shared_from_this();  // the app may forget the advert while it plays
        // Reports the failure after the answer delay, not inside show(), and drops it if the
        // advert has been destroyed by then.
        auto failOpen = [self](std::string text) {
            self->stage_.after(self->settings_.answerFrames, [self, text] {
                if (!self->destroyed_) self->onAdFullScreenContentFailed.emit(AdError{1, text});
            });
        };
        if (!canShowAd()) return failOpen("The ad has already been shown or has expired.");
        // Set before the remaining failure cases, so an advert that fails to open, or finds the
        // overlay busy, cannot be shown again; another must be loaded.
        shown_ = true;
        if (settings_.advertFailsToOpen) return failOpen("Sandbox setting: adverts fail to open.");
        AdvertPlay play;
        play.length = settings_.primaryAdvertFrames;
        play.closableAt = play.length;
        play.onTap = [self] { self->onAdClicked.emit(); };
        play.onPlayedThrough = [self, onReward = std::move(onReward)] {
            if (onReward) onReward(AdReward{"chips", 1});
        };
        play.onClosed = [self](bool) { self->onAdFullScreenContentClosed.emit(); };
        if (!playAdvert(stage_, std::move(play))) return failOpen("Another advert is showing.");
        onAdFullScreenContentOpened.emit();
        onAdImpressionRecorded.emit();
        // Sandbox adverts earn nothing; the value is reported as zero in the ISO code for testing.
        onAdPaid.emit(AdValue{0, "XTS"});
    }

private:
    SandboxStage& stage_;
    const SandboxSettings& settings_;
    std::string info_;
    std::int64_t expiresAt_;
    bool shown_ = false;
    bool destroyed_ = false;
};

SandboxPrimaryAds::SandboxPrimaryAds(SandboxStage& stage, const SandboxSettings& settings,
                                     SeededRandom& random)
    : stage_(stage), settings_(settings), random_(random) {}

void SandboxPrimaryAds::initialize(std::function<void()> onDone) {
    stage_.after(settings_.answerFrames, [this, onDone = std::move(onDone)] {
        initialized_ = true;
        if (onDone) onDone();
    });
}

void SandboxPrimaryAds::loadRewarded(const std::string& unitId, const AdRequest&, LoadDone onDone) {
    // Decided at the request, not at the answer. A random number is drawn only when the chance is
    // above zero and no-fill is not forced; with a chance of 0.25, a draw of 0.1 fails.
    const bool fails = settings_.primaryHasNoFill || (settings_.adLoadFailureChance > 0 &&
                                                      random_.fraction() < settings_.adLoadFailureChance);
    stage_.after(settings_.loadFrames, [this, unitId, fails, onDone = std::move(onDone)] {
        if (!onDone) return;
        // Tested before the no-fill result, so an empty unit ID gets error 2 even when the load
        // was also due to fail.
        if (unitId.empty()) return onDone(nullptr, AdError{2, "Invalid request: the ad unit ID is empty."});
        if (fails) return onDone(nullptr, AdError{3, "No fill: the sandbox had no advert this time."});
        ++served_;
        const std::string info =
            "SandboxResponse{network: house, unit: " + unitId + ", advert: " + std::to_string(served_) + "}";
        // The lifetime starts at delivery: an advert delivered on frame 1,000 expires on frame
        // 217,000.
        onDone(
            std::make_shared<Advert>(stage_, settings_, info, stage_.frameNumber() + kAdvertLifetimeFrames),
            std::nullopt);
    });
}

// ---- secondary video service ----

SandboxVideoAds::SandboxVideoAds(SandboxStage& stage, const SandboxSettings& settings, SeededRandom& random)
    : stage_(stage), settings_(settings), random_(random) {}

void SandboxVideoAds::initialize(const std::string& gameId, bool, VideoAdListener& listener) {
    live_.insert(&listener);
    // A call made while another is pending registers its listener but gets no answer of its own.
    if (initializing_) return;
    initializing_ = true;
    // Kept as a pointer so that the timer can look it up in live_ first; after detach() the answer
    // is dropped without touching the listener.
    VideoAdListener* l = &listener;
    stage_.after(settings_.answerFrames, [this, l, gameId] {
        initializing_ = false;
        if (gameId.empty()) {
            if (alive(l)) l->onInitializationFailed(VideoAdError::InvalidArgument, "The game ID is empty.");
            return;
        }
        initialized_ = true;
        if (alive(l)) l->onInitializationComplete();
    });
}

void SandboxVideoAds::load(const std::string& placement, VideoAdListener& listener) {
    live_.insert(&listener);
    VideoAdListener* l = &listener;
    if (!initialized_) {
        stage_.after(settings_.answerFrames, [this, l, placement] {
            if (alive(l)) l->onAdFailedToLoad(placement, VideoAdError::NotInitialized, "Not initialized.");
        });
        return;
    }
    if (loaded_.count(placement)) {
        stage_.after(settings_.answerFrames, [this, l, placement] {
            // Checked again because a show during the delay may have used up the placement; then
            // nothing is reported.
            if (alive(l) && loaded_.count(placement)) l->onAdLoaded(placement);
        });
        return;
    }
    if (!loading_.insert(placement).second) return;  // one load per placement at a time
    const bool fails =
        settings_.adLoadFailureChance > 0 && random_.fraction() < settings_.adLoadFailureChance;
    stage_.after(settings_.loadFrames, [this, l, placement, fails] {
        // Cleared before the listener is told, so it can ask for the same placement again from its
        // failure callback.
        loading_.erase(placement);
        if (fails) {
            if (alive(l)) l->onAdFailedToLoad(placement, VideoAdError::NoFill, "No fill for this placement.");
            return;
        }
        loaded_.insert(placement);
        if (alive(l)) l->onAdLoaded(placement);
    });
}

void SandboxVideoAds::show(const std::string& placement, VideoAdListener& listener) {
    live_.insert(&listener);
    VideoAdListener* l = &listener;
    auto fail = [this, l, placement](VideoAdError e, std::string text) {
        stage_.after(settings_.answerFrames, [this, l, placement, e, text] {
            if (alive(l)) l->onShowFailure(placement, e, text);
        });
    };
    if (!initialized_) return fail(VideoAdError::NotInitialized, "Not initialized.");
    if (!loaded_.count(placement)) return fail(VideoAdError::NotReady, "The placement is not loaded.");
    AdvertPlay play;
    play.length = settings_.videoFrames;
    play.closableAt = settings_.videoSkipFrames;
    play.skippable = true;
    play.onTap = [this, l, placement] {
        if (alive(l)) l->onShowClick(placement);
    };
    play.onClosed = [this, l, placement](bool playedThrough) {
        showing_ = false;
        if (alive(l))
            l->onShowComplete(placement,
                              playedThrough ? ShowCompletionState::Completed : ShowCompletionState::Skipped);
    };
    // A video also fails here when a primary advert holds the overlay. The placement is erased
    // only after a successful start, so a busy failure leaves it loaded for another try.
    if (showing_ || !playAdvert(stage_, std::move(play)))
        return fail(VideoAdError::VideoPlayerError, "Busy.");
    showing_ = true;
    loaded_.erase(placement);
    stage_.after(1, [this, l, placement] {
        if (alive(l)) l->onShowStart(placement);
    });
}

// ---- review ----

void SandboxReview::requestReviewFlow(
    std::function<void(std::optional<ReviewTicket>, const std::string&)> onDone) {
    stage_.after(settings_.answerFrames, [this, onDone = std::move(onDone)] {
        if (!onDone) return;
        // Read when the answer is due, so a setting changed during the delay still counts.
        if (settings_.reviewFails)
            return onDone(std::nullopt, "Sandbox setting: the review service is unavailable.");
        onDone(ReviewTicket{"sandbox-review-" + std::to_string(++tickets_)}, "");
    });
}

void SandboxReview::launchReviewFlow(const ReviewTicket& ticket,
                                     std::function<void(const std::string&)> onDone) {
    // Held by shared pointer because the handlers of both buttons and the later timers refer to
    // the same callback.
    auto done = std::make_shared<std::function<void(const std::string&)>>(std::move(onDone));
    if (ticket.id.empty() || !stage_.root()) {
        stage_.after(settings_.answerFrames, [done] {
            if (*done) (*done)("No review flow to launch.");
        });
        return;
    }
    // Like a real flow, the answer says only that the sheet has closed, not what the player did.
    auto finish = [this, done](Node&) {
        stage_.hidePanel("sandboxReview");
        stage_.after(1, [done] {
            if (*done) (*done)("");
        });
    };
    stage_.part("btnReviewSubmit").button->onClick = finish;
    stage_.part("btnReviewNotNow").button->onClick = finish;
    // The buttons are bound above, before the sheet can appear.
    stage_.after(settings_.answerFrames, [this] { stage_.showPanel("sandboxReview", "btnReviewSubmit"); });
}

// Members are built in declaration order, so random_ must read the seed from settings_, as the
// parameter has already been moved from. The services keep references to settings_, so later
// changes through settings() reach them, except the seed, which is used only here. Both advert
// services draw from the same random_, so the order of their loads affects which ones fail.
SandboxServices::SandboxServices(Prefs& prefs, Log& log, SandboxSettings settings)
    : settings_(std::move(settings)),
      random_(settings_.seed),
      purchases_(stage_, prefs, log, settings_),
      primaryAds_(stage_, settings_, random_),
      videoAds_(stage_, settings_, random_),
      review_(stage_, settings_) {}

}  // namespace chipstack
