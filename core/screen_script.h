#pragma once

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

private:
    App& app_;
};

}  // namespace chipstack
