/*
 * Binds template nodes by name or path and connects a screen to the store and the stored balance.
 * needLabel() and needButton() go through need(), so a missing node is reported before a missing
 * part. The store calls depend on iap being set and do nothing while it is null. creditChips()
 * pays first and then tells the screens, so they can already read the new balance.
 */
#include "core/screen_script.h"

#include <stdexcept>
#include <string>

#include "core/app.h"
#include "core/balance.h"
#include "core/store_screen.h"

namespace chipstack {

Node& ScreenScript::need(std::string_view path) const {
    Node* n = path.find('/') == std::string_view::npos ? node().findDescendant(path) : node().findPath(path);
    if (!n)
        throw std::logic_error(std::string(screenName()) + ": the screen template has no node '" +
                               std::string(path) + "'");
    return *n;
}

Node& ScreenScript::needLabel(std::string_view path) const {
    Node& n = need(path);
    if (!n.label)
        throw std::logic_error(std::string(screenName()) + ": node '" + std::string(path) + "' has no label");
    return n;
}

Node& ScreenScript::needButton(std::string_view path) const {
    Node& n = need(path);
    if (!n.button)
        throw std::logic_error(std::string(screenName()) + ": node '" + std::string(path) +
                               "' has no button");
    return n;
}

void ScreenScript::openStore() {
    if (!iap) return;
    // Set before the store is activated, so the store already knows which screen to return to.
    if (auto* store = iap->controller<ScreenScript>()) store->backCanvas = &node();
    iap->setActive(true);
}

int ScreenScript::creditChips(std::int64_t amount, std::string_view source) {
    const int before = balance::read(app().prefs());
    const int after = balance::pay(app().prefs(), app().log(), amount,
                                   {.game = std::string(kCreditGame),
                                    .edition = app().identifier(),
                                    .time = app().clock().now(),
                                    .outcome = std::string(source)});
    // Screens are told the actual change of the stored balance, not `amount`, so their labels stay
    // in step with it even if the two differ.
    for (Node* screen : app().scene().screensInDrawingOrder())
        if (auto* script = screen->controller<ScreenScript>())
            script->onChipsCredited(static_cast<std::int64_t>(after) - before);
    return after;
}

void ScreenScript::showRewardedVideo() {
    if (!iap) return;
    if (auto* store = iap->controller<StoreScreen>()) store->ShowRewardedVideo();
}

}  // namespace chipstack
