#pragma once

// The screen templates of the app. Each builder makes a screen's node tree and puts its controller on
// the root; makeScreenSet hands them to the App with one registry row per game.

#include <memory>
#include <vector>

#include "core/game_registry.h"
#include "platform/node.h"

namespace chipstack {

class App;

// The lobby, the store and one row per game, in the lobby's tile order.
ScreenSet makeScreenSet();

std::shared_ptr<Node> buildLobbyScreen(App& app);
std::shared_ptr<Node> buildStatisticsScreen(App& app);

// Where the lobby puts `count` game tiles: rows of at most six, the fuller rows first, each row centred;
// past two rows the tiles shrink so the grid keeps the space two rows take.
struct TilePlace {
    float x = 0, y = 0, width = 0, height = 0;
};
std::vector<TilePlace> lobbyTileGrid(int count);
std::shared_ptr<Node> buildStoreScreen(App& app);
std::shared_ptr<Node> buildSaveGuardScreen(App& app);
std::shared_ptr<Node> buildTimeRewardScreen(App& app);  // the reward panel
std::shared_ptr<Node> buildRouletteScreen(App& app);
std::shared_ptr<Node> buildBaccaratScreen(App& app);
std::shared_ptr<Node> buildSlotMenuScreen(App& app);
std::shared_ptr<Node> buildSlotScreen(App& app);
std::shared_ptr<Node> buildThreeCardPokerScreen(App& app);
std::shared_ptr<Node> buildCaribbeanScreen(App& app);
std::shared_ptr<Node> buildHoldemScreen(App& app);
std::shared_ptr<Node> buildBlackjackScreen(App& app);
std::shared_ptr<Node> buildKenoScreen(App& app);
std::shared_ptr<Node> buildSicboScreen(App& app);
std::shared_ptr<Node> buildFishPrawnCrabScreen(App& app);
std::shared_ptr<Node> buildVideoPokerScreen(App& app);

}  // namespace chipstack
