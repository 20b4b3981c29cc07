#pragma once

// What every screen may ask of the store screen that the lobby creates once and hands over as `iap`:
// its return screen (the ScreenScript's backCanvas), being shown, and a rewarded video.

namespace chipstack {

class StoreScreen {
public:
    virtual ~StoreScreen() = default;
    // Asks for a rewarded video that credits free chips.
    virtual void ShowRewardedVideo() = 0;
};

}  // namespace chipstack
