#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace chipstack {

// App-wide device settings and facts a phone platform supplies.
class System {
public:
    virtual ~System() = default;
    virtual void setSleepTimeout(int timeout) = 0;   // -1: never sleep
    virtual void setTargetFrameRate(int fps) = 0;
    virtual int targetFrameRate() const = 0;
    virtual std::string platformName() const = 0;    // e.g. "LinuxPlayer"
    virtual bool openUrl(const std::string& url) = 0;
    // The platform's shared services; onDone(ok) arrives later on the main thread.
    virtual void initializeServices(const std::string& environment, std::function<void(bool ok)> onDone) = 0;
};

// Consumable in-app purchases. Every callback arrives on the main thread.
struct ProductInfo {
    std::string id;
    bool availableToPurchase = false;
};

class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;
    virtual void onInitialized() = 0;
    virtual void onInitializeFailed(const std::string& reason) = 0;
    // Returns true when the purchase is complete (consumed).
    virtual bool processPurchase(const std::string& productId) = 0;
    virtual void onPurchaseFailed(const std::string& productId, const std::string& reason) = 0;
};

class Purchases {
public:
    virtual ~Purchases() = default;
    virtual void initialize(const std::vector<std::string>& consumableIds, PurchaseListener* listener) = 0;
    virtual const ProductInfo* product(std::string_view id) const = 0;
    virtual void purchase(const std::string& id) = 0;
    virtual void detach(PurchaseListener* listener) = 0;
};

// A rewarded video advert service. Every callback arrives on the main thread.
class RewardedAds {
public:
    virtual ~RewardedAds() = default;
    struct Listener {
        std::function<void(bool loaded)> onLoad;
        std::function<void()> onRewarded;
        std::function<void()> onClosed;
    };
    virtual void initialize(const std::string& accountId) = 0;
    virtual void load(const std::string& unitId, Listener listener) = 0;
    virtual bool isReady() const = 0;
    virtual void show(Listener listener) = 0;
};

class Review {
public:
    virtual ~Review() = default;
    // onDone(ok) arrives later on the main thread.
    virtual void request(std::function<void(bool ok)> onDone) = 0;
};

// What the platform offers beyond scene, prefs, clock, random, http and audio.
struct PlatformServices {
    System* system = nullptr;
    Purchases* purchases = nullptr;
    RewardedAds* primaryAds = nullptr;
    RewardedAds* secondaryAds = nullptr;
    Review* review = nullptr;
};

}  // namespace chipstack
