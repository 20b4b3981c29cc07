#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/headless_app.h"
#include "core/app.h"
#include "core/pref_keys.h"
#include "games/chance/slot_script.h"
#include "lobby/menu_script.h"

namespace chipstack {
namespace {

using Reels = std::array<std::array<int, 6>, slot::kReels>;  // positions 1..6 of each reel

// Reel 1 all 6s, reel 2 all 5s: no line can show.
constexpr Reels kLosing = {
    {{6, 6, 6, 6, 6, 6}, {5, 5, 5, 5, 5, 5}, {6, 6, 6, 6, 6, 6}, {6, 6, 6, 6, 6, 6}, {6, 6, 6, 6, 6, 6}}};
// Five of symbol 1 on line 1 (position 3); nothing else.
constexpr Reels kFiveSevens = {
    {{6, 4, 1, 3, 2, 5}, {5, 3, 1, 4, 6, 2}, {4, 2, 1, 6, 5, 3}, {3, 6, 1, 5, 4, 2}, {2, 5, 1, 3, 6, 4}}};

// A slot machine entered from the lobby through the chooser.
struct Machine {
    explicit Machine(int level = 1, int balance = 1000) {
        app.prefs().setInt("balance", balance);
        app.start();
        EXPECT_TRUE(app.click("btnSlot"));
        app.ticks(1);
        EXPECT_NE(app.screen<SlotMenuScript>(), nullptr);
        EXPECT_TRUE(app.click("btnLevel" + std::to_string(level)));
        app.ticks(1);
        game = app.screen<SlotScript>();
        EXPECT_NE(game, nullptr);
    }

    void queue(const Reels& reels) {
        constexpr double kFraction[] = {0, 0.97, 0.9, 0.8, 0.6, 0.3, 0.1};  // draws each symbol
        for (const auto& reel : reels)
            for (int symbol : reel) app.random().pushFraction(kFraction[symbol]);
    }
    void queue(const Reels& reels, int times) {
        for (int i = 0; i < times; ++i) queue(reels);
    }
    // Spin and play the round out to the next betting state.
    void spinRound() {
        ASSERT_TRUE(app.click("btnDeal"));
        app.ticks(SlotScript::kSpinTicks + SlotScript::kWinDelay + 2);
    }
    int balance() { return app.prefs().getInt("balance", 0); }
    bool lit(const std::string& name) { return game->node().findDescendant(name)->activeSelf(); }

    HeadlessApp app;
    SlotScript* game = nullptr;
};

TEST(Slot, ChooserStoresTheLevelAndTheMachineReturnsToTheLobby) {
    Machine m(3);
    EXPECT_EQ(m.app.prefs().getInt(std::string(prefkeys::kSlotLevel), 0), 3);
    EXPECT_EQ(m.game->level, 3);
    EXPECT_EQ(m.app.screen<SlotMenuScript>(), nullptr);  // the chooser closed itself
    EXPECT_EQ(m.app.sprite("item1").rfind("slot_machine/slot_lv3_", 0), 0u);
    EXPECT_EQ(m.game->infoList[0]->image->sprite, "slot_machine/slot_lv3_1");
    EXPECT_EQ(m.app.label("txtBalance"), "1000");
    ASSERT_TRUE(m.app.click("btnHome"));
    m.app.ticks(1);
    EXPECT_EQ(m.app.screen<SlotScript>(), nullptr);
    EXPECT_EQ(m.app.screen<SlotMenuScript>(), nullptr);
    EXPECT_TRUE(m.app.app().lobby()->activeSelf());
}

TEST(Slot, NothingLiesOverTheMachinesButtons) {
    Machine m;
    m.app.frames(2);  // the free-chip buttons take their place
    std::vector<Node*> buttons;
    std::function<void(Node&)> walk = [&](Node& n) {
        if (!n.activeSelf()) return;
        if (n.button && Scene::isClickable(n)) buttons.push_back(&n);
        for (const auto& c : n.children()) walk(*c);
    };
    walk(m.game->node());
    ASSERT_GE(buttons.size(), 7u);
    for (Node* b : buttons) {
        const auto w = b->world();
        for (auto [fx, fy] :
             {std::pair{0.0f, 0.0f}, {-0.4f, -0.4f}, {0.4f, -0.4f}, {-0.4f, 0.4f}, {0.4f, 0.4f}})
            EXPECT_EQ(m.app.scene().buttonAt(w.x + fx * b->size.width, w.y + fy * b->size.height), b)
                << b->name << " at " << fx << ", " << fy;
    }
}

TEST(Slot, TheSlotsEditionOpensTheChooserAndItsBackKeyReturnsToTheLobby) {
    HeadlessApp app({.edition = "com.chipstack.slots"});
    app.start();
    app.ticks(1);
    ASSERT_NE(app.screen<SlotMenuScript>(), nullptr);
    EXPECT_EQ(app.label("txtBalance"), "1000");
    app.holdBack(true);
    app.ticks(1);
    app.holdBack(false);
    app.ticks(1);
    EXPECT_EQ(app.screen<SlotMenuScript>(), nullptr);
    EXPECT_TRUE(app.app().lobby()->activeSelf());
}

// A press of the back key, released before the next tick.
void pressBack(HeadlessApp& app) {
    app.holdBack(true);
    app.ticks(1);
    app.holdBack(false);
    app.ticks(1);
}

// The chooser opened by the lobby's tile stays open, whatever was done with the back key before.
TEST(Slot, TheTileOpensTheChooserAfterTheBackKeyAnywhere) {
    struct Case {
        const char* what;
        const char* edition;
        std::function<void(HeadlessApp&)> before;  // from the lobby, back in the lobby
    };
    const auto escapeInGame = [](const char* tile, bool rulesFirst) {
        return [=](HeadlessApp& app) {
            ASSERT_TRUE(app.click(tile));
            app.ticks(1);
            if (rulesFirst) {
                ASSERT_TRUE(app.click("btnInfo"));
                pressBack(app);  // closes the rules panel
                ASSERT_FALSE(app.app().lobby()->activeSelf());
            }
            pressBack(app);  // leaves the game
        };
    };
    for (const Case& c : {
             Case{"in the lobby", "com.chipstack.casino", [](HeadlessApp& app) { pressBack(app); }},
             Case{"leaving a game", "com.chipstack.casino", escapeInGame("btnRoulette", false)},
             Case{"in a rules panel", "com.chipstack.casino", escapeInGame("btnKeno", true)},
             Case{"in the chooser", "com.chipstack.casino", escapeInGame("btnSlot", false)},
             Case{"in the slots edition's chooser", "com.chipstack.slots",
                  [](HeadlessApp& app) { pressBack(app); }},
         }) {
        SCOPED_TRACE(c.what);
        HeadlessApp app({.edition = c.edition});
        app.start();
        app.ticks(1);
        c.before(app);
        // (In a lambda, so a failed case returns from it and the next case still runs.)
        [&] {
            ASSERT_TRUE(app.app().lobby()->activeSelf());
            for (int visit = 0; visit < 2; ++visit) {
                ASSERT_TRUE(app.click("btnSlot"));
                app.ticks(3);
                ASSERT_NE(app.screen<SlotMenuScript>(), nullptr) << "visit " << visit;
                EXPECT_FALSE(app.app().lobby()->activeSelf());
                pressBack(app);
                ASSERT_EQ(app.screen<SlotMenuScript>(), nullptr);
                ASSERT_TRUE(app.app().lobby()->activeSelf());
            }
            // A level still opens the machine.
            ASSERT_TRUE(app.click("btnSlot"));
            app.ticks(1);
            ASSERT_TRUE(app.click("btnLevel2"));
            app.ticks(3);
            EXPECT_NE(app.screen<SlotScript>(), nullptr);
        }();
    }
}

TEST(Slot, StakeIsSavedAtSpinAndTheWinAtPayment) {
    Machine m;
    m.queue(kFiveSevens);
    ASSERT_TRUE(m.app.click("btnDeal"));
    EXPECT_EQ(m.game->state(), SlotScript::STATE_SPIN);
    EXPECT_EQ(m.balance(), 950);
    EXPECT_EQ(m.app.label("txtBalance"), "950");
    EXPECT_FALSE(m.app.click("btnDeal"));  // not interactable while the reels turn
    EXPECT_FALSE(m.app.click("btnBet"));
    m.app.ticks(SlotScript::kSpinTicks);
    EXPECT_EQ(m.balance(), 950);  // paid on the first tick past the turn
    m.app.ticks(1);
    EXPECT_EQ(m.game->state(), SlotScript::STATE_PAYMENT);
    EXPECT_EQ(m.game->currentWin, 3000);
    EXPECT_EQ(m.balance(), 3950);
    EXPECT_EQ(m.app.label("txtWin"), "3000");
    EXPECT_TRUE(m.lit("winLine0"));
    for (int i = 1; i < 5; ++i) EXPECT_FALSE(m.lit("winLine" + std::to_string(i))) << i;
    Node* line1 = m.game->winLine[0];
    for (int reel = 0; reel < 5; ++reel)
        EXPECT_TRUE(line1->findPath("path/frame" + std::to_string(reel))->activeSelf());
    // The balance counts up to the stored value; the win delay is 60 ticks.
    m.app.ticks(5);
    const int shown = std::stoi(m.app.label("txtBalance"));
    EXPECT_GT(shown, 950);
    EXPECT_LT(shown, 3950);
    EXPECT_EQ(m.app.label("txtCredit"), m.app.label("txtBalance"));
    m.app.ticks(SlotScript::kWinDelay - 5);
    EXPECT_EQ(m.game->state(), SlotScript::STATE_PAYMENT);
    m.app.ticks(1);
    EXPECT_EQ(m.game->state(), SlotScript::STATE_BET);
    EXPECT_EQ(m.app.label("txtBalance"), "3950");
    EXPECT_EQ(m.app.label("txtAlert"), "Please press Spin to start.");
}

TEST(Slot, LinesFourAndFiveLightMarkersOnBothSides) {
    Machine m;
    // Symbol 4 runs 3-2-1 and 1-2-3 across the first three reels: lines 4 and 5 both win 50 per 10.
    m.queue({{{4, 5, 4, 6, 6, 6},
              {6, 4, 6, 5, 5, 5},
              {4, 5, 4, 6, 6, 6},
              {6, 6, 6, 5, 5, 5},
              {5, 5, 5, 6, 6, 6}}});
    ASSERT_TRUE(m.app.click("btnDeal"));
    m.app.ticks(SlotScript::kSpinTicks + 1);
    EXPECT_EQ(m.game->currentWin, 2 * 50);
    EXPECT_EQ(m.balance(), 1050);
    for (const char* on : {"winLine3", "winLineRight3", "winLine4", "winLineRight4"})
        EXPECT_TRUE(m.lit(on)) << on;
    for (const char* off : {"winLine0", "winLine1", "winLine2"}) EXPECT_FALSE(m.lit(off)) << off;
    // A run of three frames the first three reels only.
    EXPECT_TRUE(m.game->winLine[3]->findPath("path/frame2")->activeSelf());
    EXPECT_FALSE(m.game->winLine[3]->findPath("path/frame3")->activeSelf());
    // A loss then waits only 20 ticks, and the next spin hides the markers.
    m.app.ticks(SlotScript::kWinDelay + 1);
    m.queue(kLosing, 20);
    ASSERT_TRUE(m.app.click("btnDeal"));
    EXPECT_FALSE(m.lit("winLine3"));
    EXPECT_FALSE(m.lit("winLineRight4"));
    m.app.ticks(SlotScript::kSpinTicks + 1);
    EXPECT_EQ(m.game->currentWin, 0);
    m.app.ticks(SlotScript::kLoseDelay);
    EXPECT_EQ(m.game->state(), SlotScript::STATE_PAYMENT);
    m.app.ticks(1);
    EXPECT_EQ(m.game->state(), SlotScript::STATE_BET);
}

TEST(Slot, BetStepsByTheLevelAndWraps) {
    Machine m;
    EXPECT_EQ(m.game->betCount, 10);
    ASSERT_TRUE(m.app.click("btnBet"));
    EXPECT_EQ(m.app.label("txtBet"), "20");
    EXPECT_EQ(m.app.label("txtTotal"), "100");
    ASSERT_TRUE(m.app.click("btnBetMax"));
    EXPECT_EQ(m.app.label("txtTotal"), "2500");
    ASSERT_TRUE(m.app.click("btnBet"));
    EXPECT_EQ(m.game->betCount, 10);

    Machine three(3);
    EXPECT_EQ(three.game->betCount, 30);
    EXPECT_EQ(three.app.label("txtTotal"), "150");
    ASSERT_TRUE(three.app.click("btnBet"));
    EXPECT_EQ(three.game->betCount, 60);
}

TEST(Slot, RetriesFollowTheRunningReturnAndResetOnTheFiftySecondSpin) {
    Machine m(1, 100000);
    m.queue(kLosing, 8);
    m.spinRound();
    EXPECT_EQ(m.game->lastDraws, 8);  // a fresh run starts at a ratio of 1
    EXPECT_EQ(m.game->figures.playRatio, 0);
    for (int spin = 2; spin <= 51; ++spin) {
        m.queue(kLosing, 20);
        m.spinRound();
        ASSERT_EQ(m.game->lastDraws, 20) << spin;
    }
    EXPECT_EQ(m.game->figures.playCount, 51);
    m.queue(kLosing, 20);
    m.spinRound();  // the 52nd
    EXPECT_EQ(m.game->lastDraws, 20);
    EXPECT_EQ(m.game->figures.playCount, 0);
    EXPECT_EQ(m.game->figures.playRatio, 1);
    m.queue(kLosing, 8);
    m.queue(kFiveSevens);  // a ninth draw would win: the 53rd spin must stop at 8
    m.spinRound();
    EXPECT_EQ(m.game->lastDraws, 8);
    EXPECT_EQ(m.game->currentWin, 0);
    EXPECT_EQ(m.balance(), 100000 - 53 * 50);
}

TEST(Slot, AutoSpinsAfterEachPaymentUntilTurnedOffOrOutOfChips) {
    Machine m(1, 120);
    // On during a spin: the machine spins again once the payment is over.
    m.queue(kLosing, 8);
    ASSERT_TRUE(m.app.click("btnDeal"));
    ASSERT_TRUE(m.app.click("btnAuto"));
    EXPECT_EQ(m.app.sprite("btnAuto"), SlotScript::kAutoOn);
    m.queue(kLosing, 20);
    m.app.ticks(SlotScript::kSpinTicks + 1 + SlotScript::kLoseDelay + 1);
    EXPECT_EQ(m.game->state(), SlotScript::STATE_SPIN);
    EXPECT_EQ(m.balance(), 20);
    // Out of chips: the alert opens and the machine waits in the betting state, auto still on.
    m.app.ticks(SlotScript::kSpinTicks + 1 + SlotScript::kLoseDelay + 1);
    EXPECT_EQ(m.game->state(), SlotScript::STATE_BET);
    EXPECT_TRUE(m.game->isAuto);
    EXPECT_NE(m.app.find("alert"), nullptr);
    EXPECT_EQ(m.balance(), 20);
    ASSERT_TRUE(m.app.click("btnAuto"));
    EXPECT_EQ(m.app.sprite("btnAuto"), SlotScript::kAutoOff);

    // On in the betting state: it spins at once.
    Machine n;
    n.queue(kLosing, 8);
    ASSERT_TRUE(n.app.pressShortcut('a'));
    EXPECT_EQ(n.game->state(), SlotScript::STATE_SPIN);
    EXPECT_EQ(n.balance(), 950);
    // Off during a spin: the spin finishes and the machine waits.
    ASSERT_TRUE(n.app.pressShortcut('a'));
    n.app.ticks(SlotScript::kSpinTicks + SlotScript::kWinDelay + 2);
    EXPECT_EQ(n.game->state(), SlotScript::STATE_BET);
    EXPECT_EQ(n.balance(), 950);
}

TEST(Slot, KeysBetSpinAndToggleAuto) {
    Machine m;
    ASSERT_TRUE(m.app.pressShortcut('b'));
    EXPECT_EQ(m.game->betCount, 20);
    ASSERT_TRUE(m.app.pressShortcut('m'));
    EXPECT_EQ(m.game->betCount, 500);
    ASSERT_TRUE(m.app.pressShortcut('b'));
    EXPECT_EQ(m.game->betCount, 10);
    // After a bet the focus still rests on Spin, so Space spins; Enter spins wherever the focus is.
    m.app.submit();
    EXPECT_EQ(m.game->state(), SlotScript::STATE_SPIN);
    m.app.ticks(SlotScript::kSpinTicks + SlotScript::kWinDelay + 2);
    m.app.navigate(NavDirection::Up);
    ASSERT_TRUE(m.app.pressShortcut('\n'));
    EXPECT_EQ(m.game->state(), SlotScript::STATE_SPIN);
    EXPECT_FALSE(m.app.pressShortcut('b'));  // locked while the reels turn
    // A panel over the machine takes its keys.
    m.app.ticks(SlotScript::kSpinTicks + SlotScript::kWinDelay + 2);
    ASSERT_TRUE(m.app.click("btnInfo"));
    EXPECT_FALSE(m.app.pressShortcut('m'));
    EXPECT_EQ(m.game->betCount, 10);
}

TEST(Slot, TheBackKeyMidSpinAsksAndLeavingLosesTheStake) {
    Machine m;
    m.queue(kFiveSevens);
    ASSERT_TRUE(m.app.click("btnDeal"));
    m.app.ticks(30);
    auto back = [&m] {
        m.app.holdBack(true);
        m.app.ticks(1);
        m.app.holdBack(false);
        m.app.ticks(1);
    };
    // Staying: the spin waits for the answer, then pays as drawn.
    back();
    ASSERT_NE(m.app.find("leaveQuestion"), nullptr);
    m.app.ticks(200);
    EXPECT_EQ(m.game->state(), SlotScript::STATE_SPIN);
    ASSERT_TRUE(m.app.click("btnStay"));
    m.app.ticks(SlotScript::kSpinTicks);
    EXPECT_EQ(m.balance(), 3950);

    // Leaving mid-spin: nothing is paid.
    m.app.ticks(SlotScript::kWinDelay + 1);
    m.queue(kFiveSevens);
    ASSERT_TRUE(m.app.click("btnDeal"));
    m.app.ticks(30);
    back();
    ASSERT_TRUE(m.app.click("btnLeave"));
    m.app.ticks(200);
    EXPECT_EQ(m.app.screen<SlotScript>(), nullptr);
    EXPECT_TRUE(m.app.app().lobby()->activeSelf());
    EXPECT_EQ(m.balance(), 3900);
}

TEST(Slot, NoStakeWhileChipsCannotBeSaved) {
    Machine m;
    auto* prefs = dynamic_cast<MemoryPrefs*>(&m.app.prefs());
    ASSERT_NE(prefs, nullptr);
    prefs->failSaves = true;
    m.app.prefs().setInt("probe", 1);
    m.app.prefs().save();
    ASSERT_TRUE(m.app.click("btnDeal"));
    EXPECT_EQ(m.game->state(), SlotScript::STATE_BET);
    EXPECT_EQ(m.app.label("txtAlert"), "Your chips cannot be saved yet. Please wait.");
    EXPECT_EQ(m.balance(), 1000);
}

TEST(Slot, NotEnoughChipsOpensTheAlertAndTakesNothing) {
    Machine m(2, 150);
    ASSERT_TRUE(m.app.click("btnBet"));  // a spin of 200
    ASSERT_TRUE(m.app.click("btnDeal"));
    EXPECT_EQ(m.game->state(), SlotScript::STATE_BET);
    EXPECT_NE(m.app.find("alert"), nullptr);
    EXPECT_EQ(m.balance(), 150);
    // The alert's Shop opens the store; coming back, the labels show the stored balance and Enter spins.
    ASSERT_TRUE(m.app.click("btnCancel"));
    m.app.frames(2);
    EXPECT_FALSE(m.game->node().activeSelf());
    m.app.prefs().setInt("balance", 500);
    ASSERT_TRUE(m.app.click("btnBack"));
    m.app.frames(2);
    EXPECT_TRUE(m.game->node().activeSelf());
    EXPECT_EQ(m.app.label("txtCredit"), "500");
    m.app.submit();
    EXPECT_EQ(m.game->state(), SlotScript::STATE_SPIN);
    EXPECT_EQ(m.balance(), 300);
}

// A level whose least spin is above the balance wears a lock with its price, and opening it says why
// instead of opening a machine that cannot spin; the badges follow the balance.
TEST(Slot, TheChooserLocksTheLevelsTheBalanceCannotSpin) {
    HeadlessApp app;
    app.prefs().setInt("balance", 160);
    app.start();
    ASSERT_TRUE(app.click("btnSlot"));
    app.ticks(1);
    auto* chooser = app.screen<SlotMenuScript>();
    ASSERT_NE(chooser, nullptr);
    auto lock = [&](int level) { return app.find("btnLevel" + std::to_string(level))->findPath("lock"); };
    for (int level = 1; level <= slot::kLevels; ++level) {
        EXPECT_EQ(lock(level)->activeSelf(), level >= 4) << level;
        EXPECT_EQ(lock(level)->findPath("txtLock")->label->text, "needs " + std::to_string(50 * level));
    }
    ASSERT_TRUE(app.click("btnLevel5"));
    app.ticks(1);
    EXPECT_EQ(app.screen<SlotMenuScript>(), chooser) << "the chooser stays";
    EXPECT_EQ(app.screen<SlotScript>(), nullptr);
    EXPECT_EQ(app.prefs().getInt(std::string(prefkeys::kSlotLevel), 0), 0);
    EXPECT_EQ(app.label("txtAlert"),
              "Level 5 needs 250 chips a spin. Pick a lower level, or get free chips in the lobby.");

    app.prefs().setInt("balance", 200);  // a reward claimed on the chooser
    app.ticks(1);
    EXPECT_FALSE(lock(4)->activeSelf());
    EXPECT_TRUE(lock(5)->activeSelf());
    ASSERT_TRUE(app.click("btnLevel4"));
    app.ticks(1);
    ASSERT_NE(app.screen<SlotScript>(), nullptr) << "a spin of 200 is affordable";
    EXPECT_EQ(app.prefs().getInt(std::string(prefkeys::kSlotLevel), 0), 4);
}

// With no level affordable, the chooser does not send the player to a lower level that is locked too.
TEST(Slot, ALockedLevelPointsLowerOnlyWhenALowerLevelIsOpen) {
    struct Case {
        int balance, level;
        const char* said;
    };
    for (const Case& c : {
             Case{120, 3,
                  "Level 3 needs 150 chips a spin. Pick a lower level, or get free chips in the lobby."},
             Case{7, 4, "Level 4 needs 200 chips a spin. Get free chips in the lobby."},
             Case{49, 1, "Level 1 needs 50 chips a spin. Get free chips in the lobby."},
         }) {
        SCOPED_TRACE(c.said);
        HeadlessApp app;
        app.prefs().setInt("balance", c.balance);
        app.start();
        ASSERT_TRUE(app.click("btnSlot"));
        app.ticks(1);
        ASSERT_TRUE(app.click("btnLevel" + std::to_string(c.level)));
        app.ticks(1);
        EXPECT_EQ(app.screen<SlotScript>(), nullptr);
        EXPECT_EQ(app.label("txtAlert"), c.said);
    }
}

TEST(Slot, ReelsStopLeftToRightWithinTheTurnAndRestOnPositionsOneToThree) {
    Machine m;
    m.queue(kFiveSevens);
    const auto soundsBefore =
        std::count(m.app.audio().played.begin(), m.app.audio().played.end(), "sound/place_chips");
    ASSERT_TRUE(m.app.click("btnDeal"));
    auto turning = [&](int reel) {
        const Node& n = *m.game->rollList[std::size_t(reel)];
        return n.animator && !n.animator->playing.empty();
    };
    m.app.ticks(30);
    for (int r = 0; r < 5; ++r) EXPECT_TRUE(turning(r)) << r;
    m.app.ticks(32);  // 1.24 s: the first two reels have settled, the last three still turn
    EXPECT_FALSE(turning(0));
    EXPECT_FALSE(turning(1));
    EXPECT_TRUE(turning(2));
    EXPECT_TRUE(turning(4));
    m.app.ticks(SlotScript::kSpinTicks - 62);
    EXPECT_EQ(m.game->state(), SlotScript::STATE_SPIN);
    for (int r = 0; r < 5; ++r) {
        EXPECT_FALSE(turning(r)) << r;
        const Node& reel = *m.game->rollList[std::size_t(r)];
        for (int p = 1; p <= 9; ++p) {
            const Node& item = *reel.findPath("item" + std::to_string(p));
            EXPECT_EQ(item.activeSelf(), p <= 3) << r << " item" << p;
            if (p <= 3) {
                EXPECT_FLOAT_EQ(item.position.y, reel.size.height / 3 * float(2 - p)) << r << " item" << p;
                EXPECT_EQ(item.image->shownSprite(),
                          SlotScript::symbolSprite(1, m.game->itemtList[std::size_t(r)][std::size_t(p)]));
            }
        }
    }
    EXPECT_EQ(m.app.sprite("item3"), "slot_machine/slot_lv1_1");
    // Each reel clicks as it settles.
    EXPECT_EQ(std::count(m.app.audio().played.begin(), m.app.audio().played.end(), "sound/place_chips") -
                  soundsBefore,
              5);
}

TEST(Slot, AtEverySpeedTheReelsSettleBeforeThePayment) {
    for (int speed : App::kSpeeds) {
        Machine m;
        m.app.app().setGameSpeed(speed);
        m.queue(kFiveSevens);
        ASSERT_TRUE(m.app.click("btnDeal"));
        const int ticks = (SlotScript::kSpinTicks + speed) / speed;
        m.app.ticks(ticks - 1);
        EXPECT_EQ(m.game->state(), SlotScript::STATE_SPIN) << speed;
        for (const Node* reel : m.game->rollList)
            EXPECT_TRUE(!reel->animator || reel->animator->playing.empty()) << speed << " " << reel->name;
        m.app.ticks(1);
        EXPECT_EQ(m.game->state(), SlotScript::STATE_PAYMENT) << speed;
        EXPECT_EQ(m.balance(), 3950) << speed;
    }
}

TEST(Slot, TheTurningStripShowsItsPositionsInOrderWithoutGaps) {
    Machine m;
    const AnimationClip* clip = m.app.scene().clip("slotAnim");
    ASSERT_NE(clip, nullptr);
    Node& reel = *m.game->rollList[0];
    const float cell = reel.size.height / 3;
    // Each strip position shows its own symbol; positions 7..9 repeat 1..3.
    for (int p = 1; p <= 9; ++p)
        reel.findPath("item" + std::to_string(p))->image->sprite = std::to_string((p - 1) % 6);
    for (int step = 0; step <= 400; ++step) {
        clip->sample(reel, step / 400.0);
        std::vector<const Node*> shown;
        for (const auto& child : reel.children())
            if (child->name.starts_with("item") && child->activeSelf()) shown.push_back(child.get());
        std::sort(shown.begin(), shown.end(),
                  [](const Node* a, const Node* b) { return a->position.y > b->position.y; });
        ASSERT_GE(shown.size(), 3u) << step;
        // The window (three rows about the reel's centre) is covered, top to bottom, by consecutive
        // positions.
        EXPECT_GE(shown.front()->position.y, cell - 1e-3f) << step;
        EXPECT_LE(shown.back()->position.y, -cell + 1e-3f) << step;
        for (std::size_t k = 1; k < shown.size(); ++k) {
            EXPECT_NEAR(shown[k - 1]->position.y - shown[k]->position.y, cell, 1e-3) << step;
            const int above = std::stoi(shown[k - 1]->image->sprite),
                      below = std::stoi(shown[k]->image->sprite);
            EXPECT_EQ(below, (above + 1) % 6) << step;
        }
    }
}

}  // namespace
}  // namespace chipstack
