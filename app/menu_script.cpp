/*
 * Runs the lobby: it restores the balance and sound setting, creates the store screen and opens
 * games from their templates. The lobby node is hidden, not destroyed, when a game or the store
 * takes over, and a game is handed both that node and the store.
 */
#include "app/menu_script.h"

#include <string>

#include "app/app.h"
#include "app/balance.h"
#include "app/pref_keys.h"
#include "store/editions.h"

namespace chipstack {

void MenuScript::onAttached() {
    btnSound = &needButton("btnSound");
    txtBalance = &needLabel("txtBalance");
}

// The balance may have changed while the lobby was hidden, so the label is read again.
void MenuScript::onShown() { setCurrentBet(); }

void MenuScript::onCreate() {
    balance::ensureExists(app().prefs());
    setCurrentBet();
    // With nothing stored the sound is on; setSound then writes the value, so onSound finds one
    // later.
    setSound(app().prefs().getInt(prefkeys::kSound, 1));
    // Must come before the switch, because enterGame copies iap into the game it opens.
    iap = app().scene().instantiate(iapTemplate);
    app().log().info("application identifier: " + app().identifier());

    switch (singleGameFor(app().identifier())) {
        case EditionGame::SicBo: onSicbo(); break;
        case EditionGame::FishPrawnCrab: onFishPrawnCrab(); break;
        case EditionGame::ThreeCardPoker: onThreeCardPoker(); break;
        case EditionGame::Baccarat: onBaccarat(); break;
        case EditionGame::Blackjack: onBlackjack(); break;
        case EditionGame::Caribbean: onCaribbean(); break;
        case EditionGame::Holdem: onHoldem(); break;
        case EditionGame::Keno: onKeno(); break;
        case EditionGame::Slot: onSlot(); break;
        case EditionGame::VideoPoker: onVideoPoker(); break;
        case EditionGame::None: break;
    }
}

Node* MenuScript::enterGame(const Scene::Template& gameTemplate) {
    if (!gameTemplate) {
        app().log().warn("that game is not available in this build; staying in the lobby");
        return nullptr;
    }
    Node* screen = app().scene().instantiate(gameTemplate);
    if (auto* script = screen->controller<ScreenScript>()) {
        script->backCanvas = &node();
        script->iap = iap;
    }
    // Reached only when a screen was created, so the lobby is not hidden with nothing in its
    // place.
    node().setActive(false);
    return screen;
}

void MenuScript::onShop() {
    openStore();
    node().setActive(false);
}

void MenuScript::onSound() { setSound(app().prefs().getInt(prefkeys::kSound, 0) == 1 ? 0 : 1); }

void MenuScript::setSound(int isEnable) {
    // Any value but 1 counts as off, and the stored value becomes 0 or 1.
    const bool on = isEnable == 1;
    btnSound->image->overrideSprite = on ? "menu/menu_sound_on" : "menu/menu_sound_off";
    app().prefs().setInt(prefkeys::kSound, on ? 1 : 0);
    app().audio().setMasterVolume(on ? 1.0f : 0.0f);
    app().prefs().save();
}

void MenuScript::setCurrentBet() { txtBalance->label->text = std::to_string(balance::read(app().prefs())); }

}  // namespace chipstack
