#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/adverts.h"
#include "platform/purchases.h"
#include "platform/review.h"

namespace chipstack {

// App-wide device settings and facts a phone platform supplies.
class System {
public:
    virtual ~System() = default;
    virtual void setSleepTimeout(int timeout) = 0;  // -1: never sleep
    virtual void setTargetFrameRate(int fps) = 0;
    virtual int targetFrameRate() const = 0;
    virtual std::string platformName() const = 0;  // e.g. "LinuxPlayer"
    virtual bool openUrl(const std::string& url) = 0;
    // The platform's shared services; onDone(ok) arrives later on the main thread.
    virtual void initializeServices(const std::string& environment, std::function<void(bool ok)> onDone) = 0;
};

// What the platform offers beyond scene, prefs, clock, random, http and audio.
struct PlatformServices {
    System* system = nullptr;
    PurchaseService* purchases = nullptr;
    PrimaryAdNetwork* primaryAds = nullptr;
    VideoAdService* videoAds = nullptr;
    ReviewService* review = nullptr;
};

}  // namespace chipstack
