// Stakes that fit the balance: the no-chips alert offers the largest stake the balance covers, and Deal on
// a table's last result plays the same bet again.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/headless_app.h"
#include "core/pref_keys.h"
#include "support/stacked_shoe.h"
#include "table/chip_table_script.h"

namespace chipstack {
namespace {

struct Game {
    HeadlessApp app;

    Game(int balance, const std::vector<std::string>& taps) {
        app.start();
        app.prefs().setInt(prefkeys::kBalance, balance);
        for (const std::string& tap : taps) {
            EXPECT_TRUE(app.click(tap)) << tap;
            app.frames(1);
        }
    }
    int balance() { return app.prefs().getInt(prefkeys::kBalance); }
    bool shown(const char* name) {
        Node* n = app.find(name);
        return n && n->activeInHierarchy();
    }
};

TEST(StakesThatFit, LowerTheBetSetsTheLargestStakeTheBalanceCoversAndTheNextDealTakesIt) {
    struct Case {
        const char* what;
        int balance;
        std::vector<std::string> open;  // taps to reach the game and set the stake asked for
        std::string ask;                // the tap that asks for more than the balance
        int lowered;                    // the stake "Lower the bet" sets (0: none is offered)
    };
    const std::vector<Case> cases = {
        {"Video Poker: Bet Max 2500 with 1590", 1590, {"btnVideoPoker", "btnBetMax"}, "btnDeal", 1550},
        {"the slot at level 5: Bet Max with 474, a spin of 250 fits",
         474,
         {"btnSlot", "btnLevel5", "btnBetMax"},
         "btnDeal",
         250},
        {"Blackjack: a chip of 1000 with 600, a chip of 500 fits",
         600,
         {"btnBlackjack", "selectChip5"},
         "btnBet",
         500},
        {"Keno: Bet Max on ten marks with 250, 20 a number fits",
         250,
         {"btnKeno", "btnBetMax"},
         "btnDeal",
         200},
        {"Video Poker with 30: no stake fits", 30, {"btnVideoPoker"}, "btnDeal", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game g(c.balance, c.open);
        ASSERT_TRUE(g.app.click(c.ask));
        ASSERT_TRUE(g.shown("alert"));
        g.app.ticks(1);
        EXPECT_EQ(g.balance(), c.balance);  // nothing is taken
        if (c.lowered == 0) {
            EXPECT_FALSE(g.shown("btnLower"));
            EXPECT_EQ(g.app.scene().selected(), g.app.find("btnCancel"));  // the shop, never the advert
            continue;
        }
        EXPECT_EQ(g.app.scene().selected(), g.app.find("btnLower"));
        const std::string message = g.app.label("txtMessage");
        EXPECT_NE(message.find("you have " + std::to_string(c.balance)), std::string::npos) << message;
        EXPECT_NE(message.find("Lower the bet to "), std::string::npos) << message;
        ASSERT_TRUE(g.app.click("btnLower"));
        EXPECT_FALSE(g.shown("alert"));
        ASSERT_TRUE(g.app.click("btnDeal"));
        EXPECT_EQ(g.balance(), c.balance - c.lowered);
    }
}

// Plays a table's round out: the first decision offered (No to insurance, Stand, Raise) each time.
void playOut(Game& g, ChipTableScript& table) {
    for (int i = 0; i < 3000 && !table.inPayment(); ++i) {
        for (const char* b : {"btnNo", "btnStand", "btnRaise"})
            if (g.shown(b)) g.app.click(b);
        g.app.ticks(1);
    }
    ASSERT_TRUE(table.inPayment());
}

TEST(StakesThatFit, DealOnTheLastResultPlaysTheSameBetAgainWhenItIsCovered) {
    struct Case {
        const char* tile;
        std::vector<std::string> bet;  // selector chip, then areas
        int lastBet;
    };
    const std::vector<Case> cases = {
        {"btnBlackjack", {"selectChip3", "btnBet", "selectChip2", "btnBet"}, 125},
        {"btnThreeCardPoker", {"selectChip3", "btnAnte", "selectChip2", "btnPair"}, 125},
        {"btnCaribbean", {"selectChip3", "btnAnte", "btnAnte"}, 200},
        {"btnHoldem", {"selectChip2", "btnAnte"}, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        Game g(100000, {c.tile});
        auto* table = g.app.screen<ChipTableScript>();
        ASSERT_NE(table, nullptr);
        for (const std::string& tap : c.bet) ASSERT_TRUE(g.app.click(tap));
        ASSERT_TRUE(g.app.click("btnDeal"));
        playOut(g, *table);
        const int before = g.balance();
        ASSERT_TRUE(g.app.click("btnDeal"));
        EXPECT_NE(table->state(), ChipTableScript::STATE_BET) << "dealt at once";
        EXPECT_EQ(table->currentBet, c.lastBet);
        EXPECT_EQ(g.balance(), before - c.lastBet);
    }

    // Too little left for the last bet: the betting state opens and says why; nothing is laid. The player's
    // 16 stands against the dealer's 19 and loses.
    Game poor(150, {});
    support::stackShoe(poor.app.random(),
                       {support::card(10), support::card(9), support::card(10, 1), support::card(6)},
                       kFourDeckShoe);
    ASSERT_TRUE(poor.app.click("btnBlackjack"));
    poor.app.frames(1);
    auto* table = poor.app.screen<ChipTableScript>();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(poor.app.click("selectChip3"));
    ASSERT_TRUE(poor.app.click("btnBet"));
    ASSERT_TRUE(poor.app.click("btnDeal"));  // 100 of 150
    playOut(poor, *table);
    ASSERT_EQ(poor.balance(), 50);
    ASSERT_TRUE(poor.app.click("btnDeal"));
    EXPECT_EQ(table->state(), ChipTableScript::STATE_BET);
    EXPECT_EQ(table->currentBet, 0);
    EXPECT_EQ(poor.app.label("txtAlert"), "The last bet of 100 is more than your chips. Place a bet.");

    // Chips bought in the shop make that refusal untrue: back at the table the betting prompt shows again.
    ASSERT_TRUE(poor.app.click("btnShop"));
    poor.app.frames(1);
    poor.app.prefs().setInt(prefkeys::kBalance, 1050);
    ASSERT_TRUE(poor.app.click("btnBack"));
    poor.app.frames(1);
    ASSERT_EQ(poor.app.screen<ChipTableScript>(), table);
    EXPECT_EQ(poor.app.label("txtAlert"), "Please place your bet.");
}

}  // namespace
}  // namespace chipstack
