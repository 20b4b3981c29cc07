#include "lobby/menu_script.h"

#include <string>

#include "core/app.h"
#include "core/balance.h"
#include "core/pref_keys.h"
#include "core/game_registry.h"

namespace chipstack {

void MenuScript::onAttached() {
    btnSound = &needButton("btnSound");
    txtBalance = &needLabel("txtBalance");
}

void MenuScript::onShown() { setCurrentBet(); }

void MenuScript::onCreate() {
    balance::ensureExists(app().prefs());
    setCurrentBet();
    setSound(app().prefs().getInt(prefkeys::kSound, 1));
    iap = app().scene().instantiate(iapTemplate);
    app().log().info("application identifier: " + app().identifier());

    if (const GameRow* row = gameForEdition(app().games(), app().identifier())) openGame(row->id);
}

Node* MenuScript::openGame(std::string_view id) {
    const Scene::Template gameTemplate = app().gameTemplate(id);
    if (!gameTemplate) {
        app().log().warn("that game is not available in this build; staying in the lobby");
        return nullptr;
    }
    Node* screen = app().scene().instantiate(gameTemplate);
    if (auto* script = screen->controller<ScreenScript>()) {
        script->backCanvas = &node();
        script->iap = iap;
    }
    node().setActive(false);
    return screen;
}

void MenuScript::onShop() {
    openStore();
    node().setActive(false);
}

void MenuScript::onSound() { setSound(app().prefs().getInt(prefkeys::kSound, 0) == 1 ? 0 : 1); }

void MenuScript::setSound(int isEnable) {
    const bool on = isEnable == 1;
    btnSound->image->overrideSprite = on ? "menu/menu_sound_on" : "menu/menu_sound_off";
    app().prefs().setInt(prefkeys::kSound, on ? 1 : 0);
    app().audio().setMasterVolume(on ? 1.0f : 0.0f);
    app().prefs().save();
}

void MenuScript::setCurrentBet() { txtBalance->label->text = std::to_string(balance::read(app().prefs())); }

}  // namespace chipstack
