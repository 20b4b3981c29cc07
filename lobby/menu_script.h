#pragma once

// The lobby. It lives for the whole run: shown at start, hidden while a game or the store is visible.
// Creation: balance ensured, label, sound restored, store screen created, identifier logged, and a
// single-game edition's game opened at once. The games it opens are the App's registry rows.

#include <string>
#include <string_view>

#include "core/screen_script.h"
#include "platform/scene.h"

namespace chipstack {

class MenuScript : public ScreenScript {
public:
    explicit MenuScript(App& app) : ScreenScript(app) {}

    // The store screen's template (set by the lobby's screen template); the store made from it lives
    // in `iap` after creation.
    Scene::Template iapTemplate;

    Node* btnSound = nullptr;
    Node* txtBalance = nullptr;
    Node* settings = nullptr;
    int gameCount = 0;

    void onAttached() override;
    void onShown() override;
    void onCreate() override;

    void onThreeCardPoker() { openGame("threecard"); }
    void onBaccarat() { openGame("baccarat"); }
    void onBlackjack() { openGame("blackjack"); }
    void onCaribbean() { openGame("caribbean"); }
    void onHoldem() { openGame("holdem"); }
    void onKeno() { openGame("keno"); }
    void onRoulette() { openGame("roulette"); }
    void onSicbo() { openGame("sicbo"); }
    void onSlot() { openGame("slot"); }
    void onVideoPoker() { openGame("videopoker"); }
    void onFishPrawnCrab() { openGame("fishprawncrab"); }

    // Creates the screen of the registry row `id`, hands it the lobby and the store, and hides the lobby.
    // Null (and the lobby stays) when the game is not built.
    Node* openGame(std::string_view id);

    void onShop();
    // The settings panel: the game speed (normal, fast, turbo) for every game, and the coach.
    void onSettings();
    // The reality check's interval: 0 (off), 30 or 60 minutes, stored under "realityCheck".
    void onRealityCheck(int minutes);
    // The statistics screen, returning here when the player leaves it.
    void onStatistics();
    void onSettingsClose();
    void onSpeed(int speed);
    // The coach at the skill tables, off or on (the same setting as each table's switch).
    void onCoach(bool on);
    // Lights the chosen speed and coach buttons.
    void setSpeedButtons();
    void onTick() override;
    void onSound();
    void setSound(int isEnable);
    void setCurrentBet();
    void onChipsCredited(std::int64_t) override { setCurrentBet(); }

protected:
    std::string_view screenName() const override { return "lobby"; }

private:
    std::string lastGame_;  // the id of the game opened last, whose tile takes the focus on return
};

}  // namespace chipstack
