#pragma once

// Sandbox stand-ins for the services a phone platform supplies: purchases, two advert services and the
// in-app review. They behave like the real ones (asynchronous, answering on the main thread after a short
// delay, failing when a setting says so) and show their own overlays, so a player can use them. No money
// is charged and no real advert is shown, ever.
//
// The overlay is a screen of its own (drawing order 10) that the top layer builds and hands to attach();
// its controller drives the services' timers from the frame step, so every answer runs on the main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/adverts.h"
#include "platform/log.h"
#include "platform/node.h"
#include "platform/prefs.h"
#include "platform/purchases.h"
#include "platform/review.h"
#include "platform/seeded_random.h"

namespace chipstack {

struct SandboxSettings {
    bool purchasesUnavailable = false;  // initialisation reports failure
    bool declinePayments = false;       // Confirm ends in a declined payment
    double adLoadFailureChance = 0;     // each advert load fails with this chance (both services)
    bool primaryHasNoFill = false;      // every primary load fails, so videos come from the second service
    bool advertFailsToOpen = false;     // a primary advert fails to open when shown
    bool reviewFails = false;           // the review request reports an error
    int answerFrames = 30;              // a service's answer delay, in frames (0.5 s at 60 frames a second)
    int loadFrames = 90;                // an advert load
    int primaryAdvertFrames = 300;      // the primary advert's countdown to its reward (5 s)
    int videoFrames = 360;              // the secondary video's length (6 s)
    int videoSkipFrames = 150;          // when the secondary video may be skipped
    std::uint64_t seed = 1;
    // Crash-test hook: called with "recorded" once a completed purchase is durable but not yet credited.
    std::function<void(std::string_view point)> faultPoint;
};

// Frame-driven timers and the overlay's root.
class SandboxStage {
public:
    void attach(Node& root) { root_ = &root; }
    void detach() { root_ = nullptr; }
    Node* root() const { return root_; }
    // The node at a slash path below the overlay; a missing one is a template error and throws.
    Node& part(std::string_view path) const;
    // Shows or hides a panel of the overlay, keeping key focus sensible around it.
    void showPanel(std::string_view name, std::string_view focus);
    void hidePanel(std::string_view name);

    // Runs fn on the frame `frames` from now (at least the next one).
    void after(int frames, std::function<void()> fn);
    // Runs fn on every frame until it returns false.
    void everyFrame(std::function<bool()> fn);
    void frame();
    std::int64_t frameNumber() const { return frame_; }

private:
    struct Timer {
        std::int64_t due;
        std::uint64_t order;
        std::function<void()> fn;
    };
    void onBackKey();

    Node* root_ = nullptr;
    bool backWasHeld_ = false;
    std::int64_t frame_ = 0;
    std::uint64_t nextOrder_ = 0;
    std::vector<Timer> timers_;
    std::vector<std::function<bool()>> perFrame_;
    std::string focusBefore_;
};

// The controller of the overlay screen: forwards frames to the stage.
class SandboxStageController : public Controller {
public:
    explicit SandboxStageController(SandboxStage& stage) : stage_(stage) {}
    void onAttached() override { stage_.attach(node()); }
    void onFrame() override { stage_.frame(); }
    void onDestroy() override { stage_.detach(); }

private:
    SandboxStage& stage_;
};

// Purchases with a checkout panel. Completed transactions are written to the preference store (the same
// file as the balance) before they are delivered, and consumed in the same save as the listener's credit,
// so a purchase is credited exactly once even if the program dies in between: undelivered transactions
// are delivered again after the next start.
class SandboxPurchases : public PurchaseService, PurchaseController, PurchaseExtensions {
public:
    static constexpr std::string_view kPendingKey = "sandbox.purchases.pending";
    static constexpr std::string_view kCountKey = "sandbox.purchases.count";

    SandboxPurchases(SandboxStage& stage, Prefs& prefs, Log& log, const SandboxSettings& settings);

    void initialize(PurchaseListener& listener, std::vector<ProductDefinition> products) override;
    void detach(PurchaseListener& listener) override;

    const Product* productWithId(std::string_view id) const override;
    void initiatePurchase(const Product& product) override;
    void restoreTransactions(std::function<void(bool)> onDone) override;

    // The transactions completed but not yet consumed, oldest first: (transaction ID, product ID).
    std::vector<std::pair<std::string, std::string>> pending() const;

private:
    void bindCheckout();
    void openCheckout(const Product& product);
    void closeCheckout();
    void confirm();
    void cancel();
    void complete(const std::string& productId);
    void deliverPending();
    void deliver(const std::string& transactionId, const std::string& productId);
    void writePending(const std::vector<std::pair<std::string, std::string>>& entries);

    SandboxStage& stage_;
    Prefs& prefs_;
    Log& log_;
    const SandboxSettings& settings_;
    PurchaseListener* listener_ = nullptr;
    std::vector<Product> products_;
    bool ready_ = false;
    std::optional<std::string> inCheckout_;  // product ID between initiatePurchase and its outcome
    bool confirming_ = false;
};

class SandboxPrimaryAds : public PrimaryAdNetwork {
public:
    SandboxPrimaryAds(SandboxStage& stage, const SandboxSettings& settings, SeededRandom& random);
    void setRaiseAdEventsOnMainThread(bool onMainThread) override { mainThread_ = onMainThread; }
    void initialize(std::function<void()> onDone) override;
    void loadRewarded(const std::string& unitId, const AdRequest& request, LoadDone onDone) override;

    class Advert;

private:
    SandboxStage& stage_;
    const SandboxSettings& settings_;
    SeededRandom& random_;
    bool mainThread_ = false;
    bool initialized_ = false;
    std::uint64_t served_ = 0;
};

class SandboxVideoAds : public VideoAdService {
public:
    SandboxVideoAds(SandboxStage& stage, const SandboxSettings& settings, SeededRandom& random);
    bool isInitialized() const override { return initialized_; }
    bool isSupported() const override { return true; }
    void initialize(const std::string& gameId, bool testMode, VideoAdListener& listener) override;
    void load(const std::string& placement, VideoAdListener& listener) override;
    void show(const std::string& placement, VideoAdListener& listener) override;
    void detach(VideoAdListener& listener) override { live_.erase(&listener); }

private:
    bool alive(VideoAdListener* l) const { return live_.count(l) != 0; }

    SandboxStage& stage_;
    const SandboxSettings& settings_;
    SeededRandom& random_;
    std::set<VideoAdListener*> live_;
    bool initialized_ = false;
    bool initializing_ = false;
    std::set<std::string> loaded_;
    std::set<std::string> loading_;
    bool showing_ = false;
};

class SandboxReview : public ReviewService {
public:
    SandboxReview(SandboxStage& stage, const SandboxSettings& settings)
        : stage_(stage), settings_(settings) {}
    void requestReviewFlow(
        std::function<void(std::optional<ReviewTicket>, const std::string&)> onDone) override;
    void launchReviewFlow(const ReviewTicket& ticket,
                          std::function<void(const std::string&)> onDone) override;

private:
    SandboxStage& stage_;
    const SandboxSettings& settings_;
    std::uint64_t tickets_ = 0;
};

// All four, sharing one stage and one random source of their own (so they never take numbers a game
// expects).
class SandboxServices {
public:
    SandboxServices(Prefs& prefs, Log& log, SandboxSettings settings);

    SandboxSettings& settings() { return settings_; }
    SandboxStage& stage() { return stage_; }
    SandboxPurchases& purchases() { return purchases_; }
    SandboxPrimaryAds& primaryAds() { return primaryAds_; }
    SandboxVideoAds& videoAds() { return videoAds_; }
    SandboxReview& review() { return review_; }

private:
    SandboxSettings settings_;
    SeededRandom random_;
    SandboxStage stage_;
    SandboxPurchases purchases_;
    SandboxPrimaryAds primaryAds_;
    SandboxVideoAds videoAds_;
    SandboxReview review_;
};

}  // namespace chipstack
