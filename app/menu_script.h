#pragma once

// The lobby. It lives for the whole run: shown at start, hidden while a game or the store is visible.
// Creation: balance ensured, label, sound restored, store screen created, identifier logged, and a
// single-game edition's game opened at once.

#include "app/screen_script.h"
#include "platform/scene.h"

namespace chipstack {

class MenuScript : public ScreenScript {
public:
    explicit MenuScript(App& app) : ScreenScript(app) {}

    // Templates of the screens the lobby opens (set by the lobby's screen template).
    Scene::Template iapTemplate;
    Scene::Template threeCardPokerCanvas, baccaratCanvas, blackjackCanvas, caribbeanCanvas, holdemCanvas,
        kenoCanvas, rouletteCanvas, sicboCanvas, slotMenuCanvas, videoPokerCanvas, fishPrawnCrabCanvas;

    Node* btnSound = nullptr;
    Node* txtBalance = nullptr;
    int gameCount = 0;

    void onAttached() override;
    void onShown() override;
    void onCreate() override;

    void onThreeCardPoker() { enterGame(threeCardPokerCanvas); }
    void onBaccarat() { enterGame(baccaratCanvas); }
    void onBlackjack() { enterGame(blackjackCanvas); }
    void onCaribbean() { enterGame(caribbeanCanvas); }
    void onHoldem() { enterGame(holdemCanvas); }
    void onKeno() { enterGame(kenoCanvas); }
    void onRoulette() { enterGame(rouletteCanvas); }
    void onSicbo() { enterGame(sicboCanvas); }
    void onSlot() { enterGame(slotMenuCanvas); }
    void onVideoPoker() { enterGame(videoPokerCanvas); }
    void onFishPrawnCrab() { enterGame(fishPrawnCrabCanvas); }

    void onShop();
    void onSound();
    void setSound(int isEnable);
    void setCurrentBet();

protected:
    std::string_view screenName() const override { return "lobby"; }

private:
    // Creates the game's screen, hands it the lobby and the store, and hides the lobby.
    Node* enterGame(const Scene::Template& gameTemplate);
};

}  // namespace chipstack
