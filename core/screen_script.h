#pragma once

#include <cstdint>
#include <string_view>

#include "platform/node.h"

namespace chipstack {

class App;

// Base of every screen controller: the App it belongs to, the screen to return to and the store screen
// (both handed over by the lobby), and loud node binding.
class ScreenScript : public Controller {
public:
    explicit ScreenScript(App& app) : app_(app) {}

    Node* backCanvas = nullptr;  // the screen shown again when this one closes
    Node* iap = nullptr;         // the store screen

    App& app() const { return app_; }

    // Chips were credited to the stored balance by another part of the program (a purchase, a video, a
    // reward) while this screen lives, perhaps while it is on display: its balance labels catch up.
    virtual void onChipsCredited(std::int64_t amount) { (void)amount; }

protected:
    // The node at a slash path below this screen's root, or the first descendant of that name when the
    // text has no slash. A missing node is a template error: it throws, naming the screen and the node.
    Node& need(std::string_view path) const;
    Node& needLabel(std::string_view path) const;
    Node& needButton(std::string_view path) const;
    virtual std::string_view screenName() const = 0;

    // The store screen contract: open the store, returning to `self` when the player leaves it.
    void openStore();
    void showRewardedVideo();
    // Credits chips that no round of the screen on display paid (so none of its own steps shows them),
    // records them in the history as a credit from `source` ("timed reward", "video", "pack ...") in the
    // same save, and tells every live screen (onChipsCredited). Returns the stored balance.
    int creditChips(std::int64_t amount, std::string_view source);

private:
    App& app_;
};

}  // namespace chipstack
