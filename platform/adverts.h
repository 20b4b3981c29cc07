#pragma once

// Rewarded video adverts from two services: a primary network whose loaded adverts the app holds, and a
// secondary video service that keeps a named placement loaded on its side. Every callback and event
// arrives on the main thread, never inside the call that caused it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace chipstack {

// An event with any number of handlers, run in the order they were added.
template <class... Args>
class AdEvent {
public:
    void add(std::function<void(Args...)> handler) { handlers_.push_back(std::move(handler)); }
    void clear() { handlers_.clear(); }
    void emit(Args... args) const {
        // A handler may add or clear handlers (a reload on close does): run over a copy.
        const auto handlers = handlers_;
        for (const auto& h : handlers) h(args...);
    }

private:
    std::vector<std::function<void(Args...)>> handlers_;
};

struct AdError {
    int code = 0;
    std::string message;
};

struct AdValue {
    std::int64_t value = 0;  // in millionths of the currency unit
    std::string currencyCode;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

struct AdRequest {
    std::vector<std::string> keywords;
};

// A loaded rewarded advert of the primary network.
class RewardedAdvert {
public:
    virtual ~RewardedAdvert() = default;
    virtual bool canShowAd() const = 0;
    // Plays the advert full screen; onReward runs when the player has earned the reward.
    virtual void show(std::function<void(const AdReward&)> onReward) = 0;
    // Releases the advert: it can no longer be shown and raises no more events.
    virtual void destroy() = 0;
    virtual std::string responseInfo() const = 0;

    AdEvent<AdValue> onAdPaid;
    AdEvent<> onAdImpressionRecorded;
    AdEvent<> onAdClicked;
    AdEvent<> onAdFullScreenContentOpened;
    AdEvent<> onAdFullScreenContentClosed;
    AdEvent<const AdError&> onAdFullScreenContentFailed;
};

class PrimaryAdNetwork {
public:
    virtual ~PrimaryAdNetwork() = default;
    virtual void setRaiseAdEventsOnMainThread(bool onMainThread) = 0;
    virtual void initialize(std::function<void()> onDone) = 0;
    // onDone gets an advert, or none and an error.
    using LoadDone = std::function<void(std::shared_ptr<RewardedAdvert>, std::optional<AdError>)>;
    virtual void loadRewarded(const std::string& unitId, const AdRequest& request, LoadDone onDone) = 0;
};

enum class VideoAdError {
    NotInitialized,
    InternalError,
    InvalidArgument,
    NoFill,
    Timeout,
    NotReady,
    VideoPlayerError
};
enum class ShowCompletionState { Skipped, Completed, Unknown };

class VideoAdListener {
public:
    virtual ~VideoAdListener() = default;
    virtual void onInitializationComplete() = 0;
    virtual void onInitializationFailed(VideoAdError error, const std::string& message) = 0;
    virtual void onAdLoaded(const std::string& placement) = 0;
    virtual void onAdFailedToLoad(const std::string& placement, VideoAdError error,
                                  const std::string& message) = 0;
    virtual void onShowFailure(const std::string& placement, VideoAdError error,
                               const std::string& message) = 0;
    virtual void onShowStart(const std::string& placement) = 0;
    virtual void onShowClick(const std::string& placement) = 0;
    virtual void onShowComplete(const std::string& placement, ShowCompletionState state) = 0;
};

class VideoAdService {
public:
    virtual ~VideoAdService() = default;
    virtual bool isInitialized() const = 0;
    virtual bool isSupported() const = 0;
    virtual void initialize(const std::string& gameId, bool testMode, VideoAdListener& listener) = 0;
    virtual void load(const std::string& placement, VideoAdListener& listener) = 0;
    virtual void show(const std::string& placement, VideoAdListener& listener) = 0;
    // The listener is going away: nothing more is delivered to it.
    virtual void detach(VideoAdListener& listener) = 0;
};

}  // namespace chipstack
