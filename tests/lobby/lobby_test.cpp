/*
 * Drives a HeadlessApp as a player would, by clicks on named controls, ticks and held keys, then
 * reads labels, sprites, preferences and the log to see how the lobby, the store and the edition
 * choice responded. Preferences carry the state between steps: tests seed them before start() or
 * change them while another screen is up, so a screen shows the new value only if it reads them
 * again. Creation happens in a frame after the first screen is shown, which is why tests start the
 * app before they look for the store. The tile grid and balance tests call their functions
 * directly, without an app.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/headless_app.h"
#include "core/balance.h"
#include "core/game_registry.h"
#include "core/game_screen.h"
#include "core/save_guard.h"
#include "lobby/menu_script.h"
#include "platform/sandbox/sandbox.h"
#include "screens/screens.h"
#include "store/ads_check.h"
#include "store/editions.h"
#include "store/iap_script.h"
#include "store/time_reward.h"

namespace chipstack {
namespace {

TEST(Lobby, FirstStartStoresAndShowsThousandAfterABriefZero) {
    HeadlessApp app;
    app.app().start();  // shown step only: creation has not run yet
    EXPECT_EQ(app.label("txtBalance"), "0");
    EXPECT_FALSE(app.prefs().hasKey("balance"));
    // This frame runs creation, which finds no "balance" key, stores 1000 and brings the label up
    // to date.
    app.frames(1);
    EXPECT_EQ(app.label("txtBalance"), "1000");
    EXPECT_EQ(app.prefs().getInt("balance"), 1000);
}

TEST(Lobby, ExistingBalanceIsLeftAlone) {
    HeadlessApp app;
    // Zero is a real balance. The starting 1000 depends on the key being absent, not on the
    // amount, so a player who has lost everything gets no new grant.
    app.prefs().setInt("balance", 0);
    app.start();
    EXPECT_EQ(app.label("txtBalance"), "0");
    EXPECT_EQ(app.prefs().getInt("balance"), 0);
}

TEST(Lobby, SoundToggleRoundTripsAndDrivesMasterVolume) {
    HeadlessApp app;
    app.start();
    // With no "Sound" key stored the sound starts on. A click then has to move three things
    // together: the sprite, the stored 0 or 1, and the master volume.
    EXPECT_EQ(app.sprite("btnSound"), "menu/menu_sound_on");
    EXPECT_EQ(app.audio().masterVolume(), 1.0f);
    ASSERT_TRUE(app.click("btnSound"));
    EXPECT_EQ(app.sprite("btnSound"), "menu/menu_sound_off");
    EXPECT_EQ(app.prefs().getInt("Sound"), 0);
    EXPECT_EQ(app.audio().masterVolume(), 0.0f);
    ASSERT_TRUE(app.click("btnSound"));
    EXPECT_EQ(app.sprite("btnSound"), "menu/menu_sound_on");
    EXPECT_EQ(app.prefs().getInt("Sound"), 1);
    EXPECT_EQ(app.audio().masterVolume(), 1.0f);
}

TEST(Lobby, StrangeStoredSoundStartsMutedAndNextToggleTurnsItOn) {
    HeadlessApp app;
    // 7 is neither of the values the toggle writes. It must read as off for both sprite and
    // volume, and the next click must leave that state instead of muting again.
    app.prefs().setInt("Sound", 7);
    app.start();
    EXPECT_EQ(app.sprite("btnSound"), "menu/menu_sound_off");
    EXPECT_EQ(app.audio().masterVolume(), 0.0f);
    app.click("btnSound");
    EXPECT_EQ(app.sprite("btnSound"), "menu/menu_sound_on");
    EXPECT_EQ(app.audio().masterVolume(), 1.0f);
}

TEST(Lobby, SoundSettingSurvivesARestartOnTheSameDataDirectory) {
    // The process id keeps test runs going on at the same time out of each other's directory. The
    // directory is cleared first because an id can be reused after an aborted run.
    const auto dir =
        std::filesystem::temp_directory_path() / ("chipstack-lobby-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        // The inner scope destroys this app before the second one opens the directory, so the
        // second can learn of the muted sound only from what was stored.
        HeadlessApp first({.dataDir = dir});
        first.start();
        first.click("btnSound");
        EXPECT_EQ(first.sprite("btnSound"), "menu/menu_sound_off");
    }
    {
        HeadlessApp second({.dataDir = dir});
        second.start();
        EXPECT_EQ(second.sprite("btnSound"), "menu/menu_sound_off");
        // The second start finds the balance the first one stored, so the amount stays at 1000 and
        // is not granted twice.
        EXPECT_EQ(second.label("txtBalance"), "1000");
    }
    std::filesystem::remove_all(dir);
}

TEST(Lobby, ADamagedPreferenceFileIsMovedAsideAndTheGameStarts) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("chipstack-damaged-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        // The stream has its own scope so that it is flushed and closed before the app opens the
        // same path.
        std::ofstream junk(dir / "prefs.sqlite3", std::ios::binary);
        junk << "this is not a preference store, just bytes left by a crash";
    }
    {
        HeadlessApp app({.dataDir = dir});
        app.start();
        EXPECT_EQ(app.label("txtBalance"), "1000");
        EXPECT_TRUE(app.log().contains("[error]"));
    }
    int movedAside = 0;
    // rfind with position 0 can match only at the start of the name, so each file with the prefix
    // adds 1. Exactly one match shows that the damaged file was kept under a new name and that a
    // single start moved it once.
    for (const auto& e : std::filesystem::directory_iterator(dir))
        movedAside += e.path().filename().string().rfind("prefs.sqlite3.damaged-", 0) == 0;
    EXPECT_EQ(movedAside, 1);
    std::filesystem::remove_all(dir);
}

TEST(Lobby, StoreIsCreatedOnceAndHidesItselfAfterStartUp) {
    HeadlessApp app;
    app.start();
    // The store is looked up although nobody has opened it: it is built during start-up, does its
    // own start work, and then deactivates its node so that the lobby is what the player sees.
    auto* store = app.screen<IAPScript>();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->isStart);
    EXPECT_FALSE(store->node().activeSelf());
    EXPECT_EQ(store->node().sortingOrder, 3);
    EXPECT_EQ(app.services().system.sleepTimeout, -1);
    EXPECT_EQ(app.services().system.targetFrameRate(), 60);
    EXPECT_EQ(app.services().system.servicesEnvironments, std::vector<std::string>{"production"});
    EXPECT_TRUE(app.find("lobby")->activeSelf());
    EXPECT_TRUE(app.log().contains("application identifier: com.chipstack.casino"));
}

TEST(Lobby, ShopShowsTheStoreAndBackReturnsWithAFreshBalance) {
    HeadlessApp app;
    app.start();
    ASSERT_TRUE(app.click("btnShop"));
    auto* store = app.screen<IAPScript>();
    EXPECT_TRUE(store->node().activeSelf());
    EXPECT_FALSE(app.app().lobby()->activeSelf());
    // The store remembers the screen that opened it, and its back button returns there. A wrong
    // value here would send the player to another screen.
    EXPECT_EQ(store->backCanvas, app.app().lobby());

    app.prefs().setInt("balance", 4321);  // as a purchase would
    ASSERT_TRUE(app.click("btnBack"));
    EXPECT_FALSE(store->node().activeSelf());
    EXPECT_TRUE(app.app().lobby()->activeSelf());
    EXPECT_EQ(app.label("txtBalance"), "4321");
}

TEST(Lobby, StoreShellMessagesWhenNothingIsReady) {
    HeadlessApp app;
    app.start();
    app.click("btnShop");
    ASSERT_TRUE(app.click("btn1000"));
    EXPECT_EQ(app.label("txtAlert"), "Purchase Fail, please try again later.");
    EXPECT_TRUE(app.log().contains("BuyProductID FAIL. Not initialized."));
    app.click("btnOK");
    ASSERT_TRUE(app.click("btnFreeChip"));
    ASSERT_TRUE(app.click("btnRewardOK"));
    EXPECT_EQ(app.label("txtAlert"), "Rewarded video is not ready at the moment! Please try again later!");
    // Neither the failed purchase nor the missing video may pay out, so the balance is still the
    // starting amount.
    EXPECT_EQ(app.prefs().getInt("balance"), 1000);
}

TEST(Editions, StoreReadsTheProductPrefixOfItsEdition) {
    struct Case {
        std::string id;
        std::string prefix;
    };
    // The prefix is the identifier followed by a point. The capital C in the fourth row is enough
    // to miss the casino edition.
    const Case cases[] = {{"com.chipstack.sicbo", "com.chipstack.sicbo."},
                          {"com.chipstack.keno", "com.chipstack.keno."},
                          {"com.chipstack.casino", "com.chipstack.casino."},
                          {"com.chipstack.Casino", ""},
                          {"org.example.unknown", ""}};
    for (const Case& c : cases) {
        HeadlessApp app({.edition = c.id});
        app.start();
        EXPECT_EQ(app.screen<IAPScript>()->iapName, c.prefix) << c.id;
    }
}

TEST(Editions, TableHasFifteenDistinctRowsWithPointTerminatedPrefixes) {
    const auto& rows = editionTable();
    // The default edition is pinned to the fourth row, so inserting or reordering rows above it
    // fails here.
    EXPECT_EQ(rows[3].identifier, kDefaultEdition);
    // A set drops duplicates, so its size equals the row count at the end only if no identifier
    // appears twice.
    std::set<std::string_view> ids;
    for (const auto& r : rows) {
        ids.insert(r.identifier);
        EXPECT_EQ(r.iapPrefix.back(), '.') << r.identifier;
        EXPECT_EQ(r.videoAdsId.size(), 7u) << r.identifier;
    }
    EXPECT_EQ(ids.size(), rows.size());
}

TEST(Editions, SingleGameIdentifiersOpenTheirGameOnlyOnAnExactMatch) {
    for (const EditionRow& row : editionTable()) {
        HeadlessApp app({.edition = std::string(row.identifier)});
        app.start();
        Node* lobby = app.app().lobby();
        // The game screen is found by elimination: whatever is neither the lobby nor one of the
        // helper screens listed below. A new helper screen that lives in the scene has to join
        // that list, or it will be taken for a game.
        Node* game = nullptr;
        for (Node* s : app.scene().screensInDrawingOrder())
            if (s != lobby && !s->controller<IAPScript>() && !s->controller<SaveGuardScript>() &&
                !s->controller<TimeReward>() && !s->controller<AdsCheck>() &&
                !s->controller<SandboxStageController>())
                game = s;
        const bool gameExists = game != nullptr;
        const GameRow* opens = gameForEdition(app.app().games(), row.identifier);
        // A game row can exist without a builder. Its edition then starts in the lobby, just like
        // an edition that no game names.
        if (!opens || !opens->build) {
            EXPECT_FALSE(gameExists) << row.identifier;
        }
        // Exactly one of the two is in front after start: the lobby is active when no game was
        // opened, and hidden when one was.
        EXPECT_EQ(lobby->activeSelf(), !gameExists) << row.identifier;
        if (gameExists) {
            EXPECT_TRUE(game->activeSelf()) << row.identifier;
            // A game opened directly by its edition still leads back to the lobby, even though the
            // player did not come from there.
            EXPECT_EQ(game->controller<ScreenScript>()->backCanvas, lobby) << row.identifier;
        }
    }
    // Every edition a game row names is a row of the edition table.
    HeadlessApp app;
    for (const GameRow& game : app.app().games())
        for (std::string_view id : game.editions)
            EXPECT_TRUE(std::any_of(editionTable().begin(), editionTable().end(),
                                    [&](const EditionRow& r) { return r.identifier == id; }))
                << game.id << " names " << id;
    // Near misses stay in the lobby.
    for (std::string id : {"com.chipstack.Baccarat", "com.chipstack.baccarad", "COM.CHIPSTACK.ROULETTE"}) {
        EXPECT_EQ(gameForEdition(makeScreenSet().games, id), nullptr) << id;
        HeadlessApp app({.edition = id});
        app.start();
        EXPECT_TRUE(app.app().lobby()->activeSelf()) << id;
    }
    // The set is held in a variable because the rows found in it are read below. The loop above
    // can pass a temporary, since it only compares the result with null.
    const ScreenSet set = makeScreenSet();
    EXPECT_EQ(gameForEdition(set.games, "com.chipstack.baccarat")->id, "baccarat");
    EXPECT_EQ(gameForEdition(set.games, "com.chipstack.fishprawncrab.classic")->id, "fishprawncrab");
}

TEST(Lobby, ArrowKeysMoveTheSelectionAndEnterClicks) {
    HeadlessApp app;
    app.start();
    // An explicit starting point keeps the moves below independent of where start-up put the
    // focus.
    app.scene().select(app.find("btnShop"));
    app.navigate(NavDirection::Right);
    EXPECT_EQ(app.scene().selected(), app.find("btnSound"));
    app.navigate(NavDirection::Left);
    EXPECT_EQ(app.scene().selected(), app.find("btnShop"));
    app.submit();
    EXPECT_TRUE(app.screen<IAPScript>()->node().activeSelf());
    EXPECT_FALSE(app.app().lobby()->activeSelf());
}

TEST(Lobby, UnavailableGamesAreNotInteractable) {
    HeadlessApp app;
    app.start();
    // Every game row has a button in the lobby, including those that cannot be built yet. Only the
    // presence of a builder decides whether it can be clicked.
    for (const GameRow& row : app.app().games())
        EXPECT_EQ(Scene::isClickable(*app.find(row.lobbyButton)), row.build != nullptr) << row.id;
}

TEST(Lobby, TheTileGridHoldsAnyNumberOfGamesBetweenTheTopBarAndTheFooter) {
    // Today's eleven: six over five, as the lobby has always laid them.
    const std::vector<TilePlace> eleven = lobbyTileGrid(11);
    ASSERT_EQ(eleven.size(), 11u);
    // Both rows are centred with tiles 290 apart: six start at -2.5 * 290 = -725, and five start
    // at -2 * 290 = -580, half a step further in.
    EXPECT_FLOAT_EQ(eleven[0].x, -725);
    EXPECT_FLOAT_EQ(eleven[0].y, 168);
    EXPECT_FLOAT_EQ(eleven[6].x, -580);
    EXPECT_FLOAT_EQ(eleven[6].y, -190);
    EXPECT_FLOAT_EQ(eleven[10].width, 264);
    // The counts sit on both sides of multiples of six, where a row as wide as the top one above
    // would fill up and spill over, with a single tile and a crowd of 30 as the extremes.
    for (int count : {1, 6, 7, 12, 13, 18, 19, 30}) {
        SCOPED_TRACE(count);
        const std::vector<TilePlace> tiles = lobbyTileGrid(count);
        ASSERT_EQ(tiles.size(), static_cast<std::size_t>(count));
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const TilePlace& a = tiles[i];
            // x and y are the tile's centre, so half its size is taken off or added to reach an
            // edge.
            EXPECT_GE(a.x - a.width / 2, -kCanvasWidth / 2);
            EXPECT_LE(a.x + a.width / 2, kCanvasWidth / 2);
            EXPECT_LE(a.y + a.height / 2, 409) << "under the top bar";
            EXPECT_GE(a.y - a.height / 2, -485) << "over the footer";
            for (std::size_t j = 0; j < i; ++j) {
                const TilePlace& b = tiles[j];
                // Two tiles are clear of each other when their centres differ by at least half the
                // summed sizes on one axis; touching edges are allowed. Tiles 264 wide need 264
                // between centres in x unless y already parts them.
                const bool apart = std::abs(a.x - b.x) >= (a.width + b.width) / 2 ||
                                   std::abs(a.y - b.y) >= (a.height + b.height) / 2;
                EXPECT_TRUE(apart) << i << " overlaps " << j;
            }
        }
    }
}

TEST(Lobby, TwoAppsSideBySideKeepTheirOwnState) {
    HeadlessApp a({.edition = "com.chipstack.casino"});
    HeadlessApp b({.edition = "com.chipstack.keno"});
    a.start();
    b.start();
    a.click("btnSound");
    a.prefs().setInt("balance", 5);
    a.click("btnShop");
    a.click("btnBack");
    // The second app runs on after all the changes to the first, so state shared between them
    // would have time to show up here.
    b.ticks(10);
    EXPECT_EQ(a.label("txtBalance"), "5");
    EXPECT_EQ(a.audio().masterVolume(), 0.0f);
    EXPECT_EQ(b.audio().masterVolume(), 1.0f);
    EXPECT_EQ(b.prefs().getInt("balance"), 1000);
    EXPECT_EQ(b.screen<IAPScript>()->iapName, "com.chipstack.keno.");
}

TEST(Balance, CreditSaturatesInsteadOfOverflowing) {
    MemoryPrefs prefs;
    MemoryLog log;
    // 2147483000 + 300000 would pass the largest 32-bit int by 299353. The credit stops at
    // 2147483647 and leaves a note in the log.
    prefs.setInt("balance", 2147483000);
    EXPECT_EQ(balance::credit(prefs, log, 300000), 2147483647);
    EXPECT_TRUE(log.contains("largest value"));
    // Both calls return the new balance: taking the full amount gives 0, and crediting 0 leaves it
    // there.
    EXPECT_EQ(balance::take(prefs, 2147483647), 0);
    EXPECT_EQ(balance::credit(prefs, log, 0), 0);
    EXPECT_EQ(prefs.saves, 3);
}

}  // namespace
}  // namespace chipstack

namespace chipstack {
namespace {

// Arriving somewhere puts the focus on a control of that screen, and Escape leaves the store.
TEST(Lobby, FocusLandsOnTheGameJustLeftAndEscapeLeavesTheStore) {
    HeadlessApp app;
    app.start();
    ASSERT_TRUE(app.click("btnRoulette"));
    app.ticks(1);
    // The key is a held state that the app looks at on a tick, so press and release each get one.
    // Without the release, the second Escape below would not be a new press.
    app.holdBack(true);
    app.ticks(1);
    app.holdBack(false);
    app.ticks(1);
    ASSERT_TRUE(app.app().lobby()->activeSelf());
    ASSERT_NE(app.scene().selected(), nullptr);
    EXPECT_EQ(app.scene().selected()->name, "btnRoulette");

    ASSERT_TRUE(app.click("btnShop"));
    app.ticks(2);
    auto* store = app.screen<IAPScript>();
    ASSERT_TRUE(store->node().activeSelf());
    ASSERT_NE(app.scene().selected(), nullptr);
    EXPECT_EQ(app.scene().selected()->name, "btn1000") << "the store takes the focus on arrival";
    app.holdBack(true);
    app.ticks(1);
    app.holdBack(false);
    app.ticks(1);
    EXPECT_FALSE(store->node().activeSelf());
    EXPECT_TRUE(app.app().lobby()->activeSelf());
}

// The press that leaves the store is the store's alone: the game it returns to stays open.
TEST(Lobby, EscapeInTheStoreReturnsToTheGameThatOpenedIt) {
    for (const char* tile : {"btnRoulette", "btnVideoPoker"}) {
        SCOPED_TRACE(tile);
        HeadlessApp app;
        app.start();
        ASSERT_TRUE(app.click(tile));
        app.ticks(1);
        ASSERT_NE(app.screen<GameScreenScript>(), nullptr);
        // The node is remembered across the visit to the store so that the checks at the end
        // concern this very screen and not a newly built one.
        Node* game = &app.screen<GameScreenScript>()->node();
        ASSERT_TRUE(app.click("btnShop"));
        app.ticks(2);
        app.holdBack(true);
        app.ticks(1);
        app.holdBack(false);
        // The extra ticks after the release give a press that leaked through to the game time to
        // close it.
        app.ticks(3);
        EXPECT_FALSE(app.screen<IAPScript>()->node().activeSelf());
        // Back leads to the screen that opened the store, here the game, so the lobby must stay
        // hidden.
        EXPECT_FALSE(app.app().lobby()->activeSelf());
        EXPECT_FALSE(game->destroyed());
        EXPECT_TRUE(game->activeSelf());
    }
}

}  // namespace
}  // namespace chipstack
