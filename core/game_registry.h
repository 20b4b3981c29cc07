#pragma once

// The games of the app, one row each. Every list that used to name the games by hand (screen templates,
// lobby tiles and handlers, tile art, single-game editions, screenshots) reads these rows instead.

#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/node.h"

namespace chipstack {

class App;

// Builds a screen's node tree and puts its controller on the root.
using ScreenBuilder = std::shared_ptr<Node> (*)(App& app);

struct GameRow {
    std::string_view id;            // short stable name: "baccarat", "slot", ...
    std::string_view lobbyButton;   // the lobby tile's node name: "btnBaccarat"
    std::string_view tileArt;       // the tile picture: "menu/game_baccarat"
    ScreenBuilder build = nullptr;  // null while the game is not built: its tile reads "coming soon"
    // Application identifiers of the single-game editions that open this game at once.
    std::vector<std::string_view> editions;
};

// What the top layer hands the App: the two screens that live for the whole run and the game rows.
struct ScreenSet {
    ScreenBuilder lobby = nullptr;
    ScreenBuilder store = nullptr;
    ScreenBuilder saveGuard = nullptr;   // the overlay that tells the player when chips cannot be saved
    ScreenBuilder rewards = nullptr;     // the reward panel over the lobby and every game
    ScreenBuilder statistics = nullptr;  // the statistics screen, opened from the lobby
    std::vector<GameRow> games;
};

// The row with that id, or null.
const GameRow* findGame(std::span<const GameRow> rows, std::string_view id);
// The row whose editions hold `identifier` exactly (case-sensitive), or null.
const GameRow* gameForEdition(std::span<const GameRow> rows, std::string_view identifier);

}  // namespace chipstack
