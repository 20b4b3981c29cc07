#pragma once

#include "platform/scene.h"

namespace chipstack {

class App;

// The screen templates of the app: each builds its node tree and its controller.
// An empty template means the screen does not exist yet (its lobby entry is not interactable).
struct ScreenTemplates {
    Scene::Template lobby;
    Scene::Template store;
    Scene::Template baccarat;
    Scene::Template blackjack;
    Scene::Template caribbean;
    Scene::Template holdem;
    Scene::Template threeCardPoker;
    Scene::Template videoPoker;
    Scene::Template roulette;
    Scene::Template sicbo;
    Scene::Template fishPrawnCrab;
    Scene::Template keno;
    Scene::Template slotMenu;
};

ScreenTemplates makeScreenTemplates(App& app);

std::shared_ptr<Node> buildLobbyScreen(App& app);
std::shared_ptr<Node> buildStoreScreen(App& app);
std::shared_ptr<Node> buildRouletteScreen(App& app);
std::shared_ptr<Node> buildBaccaratScreen(App& app);
std::shared_ptr<Node> buildBlackjackScreen(App& app);

}  // namespace chipstack
