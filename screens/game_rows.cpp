// One row per game: its id, lobby tile, tile picture, screen builder and single-game editions. A new
// game adds its row here and its own files; nothing else lists the games.

#include "screens/screens.h"

namespace chipstack {

// Fills the set with the builder functions themselves and calls none of them, so no screen is
// built here. The set is returned by value and belongs to the caller.
ScreenSet makeScreenSet() {
    ScreenSet set;
    set.lobby = buildLobbyScreen;
    set.store = buildStoreScreen;
    set.saveGuard = buildSaveGuardScreen;
    set.rewards = buildTimeRewardScreen;
    set.statistics = buildStatisticsScreen;
    // Rows are filled by position and the first three fields are all text, so two swapped by
    // mistake would still compile. The last field is a list: Roulette leaves it empty, while Three
    // Card Poker and Fish-Prawn-Crab have two entries each. The Fish-Prawn-Crab id is also the
    // word its screen uses for its root node and its return figures, so a change there should
    // cover all three.
    set.games = {
        {"baccarat", "btnBaccarat", "menu/game_baccarat", buildBaccaratScreen, {"com.chipstack.baccarat"}},
        {"blackjack",
         "btnBlackjack",
         "menu/game_blackjack",
         buildBlackjackScreen,
         {"com.chipstack.blackjack"}},
        {"roulette", "btnRoulette", "menu/game_roulette", buildRouletteScreen, {}},
        {"threecard",
         "btnThreeCardPoker",
         "menu/game_threecard",
         buildThreeCardPokerScreen,
         {"com.chipstack.threecardpoker", "com.chipstack.threecardpoker.classic"}},
        {"caribbean",
         "btnCaribbean",
         "menu/game_caribbean",
         buildCaribbeanScreen,
         {"com.chipstack.caribbeanstud"}},
        {"holdem", "btnHoldem", "menu/game_holdem", buildHoldemScreen, {"com.chipstack.holdem"}},
        {"videopoker",
         "btnVideoPoker",
         "menu/game_videopoker",
         buildVideoPokerScreen,
         {"com.chipstack.videopoker"}},
        {"sicbo", "btnSicbo", "menu/game_sicbo", buildSicboScreen, {"com.chipstack.sicbo"}},
        {"fishprawncrab",
         "btnFishPrawnCrab",
         "menu/game_fishprawncrab",
         buildFishPrawnCrabScreen,
         {"com.chipstack.fishprawncrab.classic", "com.chipstack.fishprawncrab"}},
        {"keno", "btnKeno", "menu/game_keno", buildKenoScreen, {"com.chipstack.keno"}},
        {"slot", "btnSlot", "menu/game_slot", buildSlotMenuScreen, {"com.chipstack.slots"}},
    };
    return set;
}

}  // namespace chipstack
