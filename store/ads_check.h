#pragma once

// Keeps a primary advert loading while the store is hidden: every 1802 frames (first on the 1802nd
// frame after the node is made) it asks the store to load one if none is held or the held one has
// expired. The node is a screen of its own, so it stays active while the store is hidden.

#include <memory>

#include "platform/node.h"

namespace chipstack {

class IAPScript;

class AdsCheck : public Controller {
public:
    static constexpr int kPeriodFrames = 1802;

    AdsCheck(IAPScript& store, std::weak_ptr<bool> storeAlive)
        : iap(&store), storeAlive_(std::move(storeAlive)) {}

    IAPScript* iap;
    int gameCount = 0;

    void onFrame() override;

private:
    std::weak_ptr<bool> storeAlive_;
};

}  // namespace chipstack
