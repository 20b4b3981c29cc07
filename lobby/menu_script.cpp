/*
 * Runs the lobby: its balance and sound, its settings panel, and the way into games, store and
 * statistics. Opening a game or the statistics creates the screen, gives it the lobby as
 * backCanvas and then hides the lobby; when the lobby is shown again, onShown rereads the balance
 * and puts the key focus right. The settings handlers store the choice first, have setSpeedButtons
 * light the buttons from the stored state, and then set the focus.
 */
#include "lobby/menu_script.h"

#include <string>

#include "core/app.h"
#include "core/balance.h"
#include "core/coach_setting.h"
#include "core/game_registry.h"
#include "core/pref_keys.h"

namespace chipstack {

// These pointers are used unchecked later, so this has to run before onCreate and onShown.
void MenuScript::onAttached() {
    btnSound = &needButton("btnSound");
    txtBalance = &needLabel("txtBalance");
    settings = &need("settings");
    for (int speed : App::kSpeeds) needButton("settings/btnSpeed" + std::to_string(speed));
    for (const char* b : {"settings/btnCoachOff", "settings/btnCoachOn"}) needButton(b);
}

void MenuScript::onShown() {
    setCurrentBet();
    // Arriving (at start, or back from a game or the store) puts the key focus on the tile of the game
    // just left, else the first one.
    const Node* selected = app().scene().selected();
    // Climbing to the root tells whether the selected node belongs to the lobby or to another
    // screen. A selection that is in the lobby and active is left alone.
    const Node* top = selected;
    while (top && top->parent()) top = top->parent();
    if (!selected || top != &node() || !selected->activeInHierarchy()) {
        // An id that matches no row gives null, as does a run with no game opened yet, and the
        // first tile is taken.
        const GameRow* left = lastGame_.empty() ? nullptr : findGame(app().games(), lastGame_);
        if (left)
            app().scene().selectByName(left->lobbyButton);
        else if (!app().games().empty())
            app().scene().selectByName(app().games().front().lobbyButton);
    }
}

void MenuScript::onSettings() {
    setSpeedButtons();
    settings->setActive(true);
    app().scene().selectByName("btnSpeed" + std::to_string(app().gameSpeed()));
}

void MenuScript::onSettingsClose() {
    settings->setActive(false);
    app().scene().selectByName("btnSettings");
}

void MenuScript::onSpeed(int speed) {
    app().setGameSpeed(speed);
    setSpeedButtons();
    // The speed is read back from the app instead of using the argument, so focus and lit button
    // both follow the value the app holds.
    app().scene().selectByName("btnSpeed" + std::to_string(app().gameSpeed()));
}

void MenuScript::setSpeedButtons() {
    for (int speed : App::kSpeeds) {
        Node& b = need("settings/btnSpeed" + std::to_string(speed));
        b.image->overrideSprite = speed == app().gameSpeed() ? "common/btn_gold" : "common/btn_gray";
    }
    const bool coachOn = coach::isOn(app().prefs());
    need("settings/btnCoachOn").image->overrideSprite = coachOn ? "common/btn_gold" : "common/btn_gray";
    need("settings/btnCoachOff").image->overrideSprite = coachOn ? "common/btn_gray" : "common/btn_gold";
    // A stored value other than 30 or 60, say 45, lights the 0 button, so one of the three choices
    // is lit in any case. These buttons may be missing from the template.
    const int every = app().prefs().getInt(prefkeys::kRealityCheck, 0);
    for (int minutes : {0, 30, 60})
        if (Node* b = node().findPath("settings/btnReality" + std::to_string(minutes)))
            b->image->overrideSprite = minutes == every || (minutes == 0 && every != 30 && every != 60)
                                           ? "common/btn_gold"
                                           : "common/btn_gray";
}

void MenuScript::onCoach(bool on) {
    coach::setOn(app().prefs(), on);
    setSpeedButtons();
    app().scene().selectByName(on ? "btnCoachOn" : "btnCoachOff");
}

void MenuScript::onRealityCheck(int minutes) {
    app().prefs().setInt(prefkeys::kRealityCheck, minutes);
    app().prefs().save();
    // Moves the starting moment to now, even when the same interval is chosen again.
    app().realityCheckFrom = app().clock().now();
    setSpeedButtons();
    app().scene().selectByName("btnReality" + std::to_string(minutes));
}

// The lobby does not leave on the back key; it only closes its settings panel.
void MenuScript::onTick() {
    // takeCancelPress() stands first so that it is called on each tick, panel open or not; the
    // other way round, a press made with the panel closed could be left over to close it later.
    if (takeCancelPress() && settings->activeSelf()) onSettingsClose();
}

void MenuScript::onCreate() {
    // The balance has to exist before setCurrentBet reads it.
    balance::ensureExists(app().prefs(), app().log());
    setCurrentBet();
    // With no stored setting the sound starts on, and setSound writes that value back.
    setSound(app().prefs().getInt(prefkeys::kSound, 1));
    // The store is created before the edition check below, since openGame hands iap to the game's
    // screen.
    iap = app().scene().instantiate(iapTemplate);
    app().log().info("application identifier: " + app().identifier());

    // Comes last because openGame hides the lobby, which should be fully set up by then.
    if (const GameRow* row = gameForEdition(app().games(), app().identifier())) openGame(row->id);
}

Node* MenuScript::openGame(std::string_view id) {
    const Scene::Template gameTemplate = app().gameTemplate(id);
    // Returning before anything is changed leaves the lobby visible and lastGame_ as it was.
    if (!gameTemplate) {
        app().log().warn("that game is not available in this build; staying in the lobby");
        return nullptr;
    }
    lastGame_ = std::string(id);
    Node* screen = app().scene().instantiate(gameTemplate);
    if (auto* script = screen->controller<ScreenScript>()) {
        script->backCanvas = &node();
        script->iap = iap;
    }
    node().setActive(false);
    return screen;
}

void MenuScript::onStatistics() {
    const Scene::Template statistics = app().statisticsTemplate();
    // Without a template the button does nothing. lastGame_ is not touched, so a look at the
    // statistics does not change which game counts as the last one.
    if (!statistics) return;
    Node* screen = app().scene().instantiate(statistics);
    if (auto* script = screen->controller<ScreenScript>()) script->backCanvas = &node();
    node().setActive(false);
}

void MenuScript::onShop() {
    openStore();
    node().setActive(false);
}

void MenuScript::onSound() {
    // The default of 0 differs from the 1 in onCreate, but by now setSound has stored a value
    // there.
    setSound(app().prefs().getInt(prefkeys::kSound, 0) == 1 ? 0 : 1);
}

void MenuScript::setSound(int isEnable) {
    // Only 1 means on; any other number mutes and is stored as 0.
    const bool on = isEnable == 1;
    btnSound->image->overrideSprite = on ? "menu/menu_sound_on" : "menu/menu_sound_off";
    app().prefs().setInt(prefkeys::kSound, on ? 1 : 0);
    app().audio().setMasterVolume(on ? 1.0f : 0.0f);
    app().prefs().save();
}

void MenuScript::setCurrentBet() {
    // The label holds a copy of the balance, so whatever changes the chips has to lead here again,
    // as onChipsCredited does.
    txtBalance->label->text = std::to_string(balance::read(app().prefs()));
}

}  // namespace chipstack
