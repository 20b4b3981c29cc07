/*
 * Plays the roulette screen through a headless app: enter from the lobby, lay chips, spin, get
 * paid, and return to betting or leave. RouletteTable holds the app and wraps those steps, and a
 * pushed random value decides where the ball lands. Money is seen in two places: the "balance"
 * preference, which laid chips leave untouched until the spin starts, and txtBalance, which
 * already subtracts them and after a win counts up over later ticks. Most checks therefore depend
 * on which state the round is in and how many ticks have run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "app/headless_app.h"
#include "games/chance/roulette_script.h"
#include "lobby/menu_script.h"
#include "store/iap_script.h"

namespace chipstack {
namespace {

namespace rr = roulette;

// Turns a number into its index on the wheel, which is what the spin draws and wheelRotationFor
// takes. A number that is not on the wheel would give the list's size, one past the last pocket.
int pocketOf(int number) {
    return static_cast<int>(std::find(rr::resultList.begin(), rr::resultList.end(), number) -
                            rr::resultList.begin());
}

// Angles compared as directions.
float normalized(float degrees) {
    // fmod keeps the sign of its first argument, so a negative remainder is lifted by one turn:
    // -219 becomes 141, and -569.27 leaves -209.27, which becomes 150.73.
    const float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360 : d;
}

// A roulette screen entered from the lobby with a chosen balance.
struct RouletteTable {
    explicit RouletteTable(int balance = 1000) {
        // The balance goes in before the app starts, so the lobby and the game both open with it.
        app.prefs().setInt("balance", balance);
        app.start();
        EXPECT_TRUE(app.click("btnRoulette"));
        app.ticks(1);  // creation step
        game = app.screen<RouletteScript>();
        // A constructor cannot use the ASSERT macros, because they return from the function on
        // failure; the checks here record a failure and carry on.
        EXPECT_NE(game, nullptr);
    }

    Node& bet(std::string_view name) {
        Node* n = game->node().findPath("btn/" + std::string(name));
        // Throwing on a misspelt bet name ends the test with that name, and lets the helper return
        // a reference.
        if (!n) throw std::logic_error("no bet node " + std::string(name));
        return *n;
    }
    // Picks the selector chip of that value (giving the last selector the value when it is not offered).
    void pick(int value) {
        // Looks for the value among the selectors before changing one. An ASSERT in this or the
        // other helpers leaves only the helper, so the calling test still goes on after a failure.
        for (std::size_t i = 0; i < game->selectChipList.size(); ++i)
            if (dataOf(*game->selectChipList[i]).count == value) {
                ASSERT_TRUE(app.clickNode(game->selectChipList[i]));
                return;
            }
        // The last selector keeps the new value for the rest of this table's life, so a later pick
        // of the same value finds it in the loop above.
        dataOf(*game->selectChipList[5]).count = value;
        ASSERT_TRUE(app.clickNode(game->selectChipList[5]));
    }
    // The pointer comes to rest on the bet node, then taps it.
    void place(std::string_view name, int value) {
        pick(value);
        Node& n = bet(name);
        // The hover has to come before the tap, because a tap is booked on the highlighted bet
        // when there is one, whatever node it was handed.
        app.pointAt(&n);
        ASSERT_TRUE(app.clickNode(&n));
    }
    // Spins onto the pocket holding `number` and runs the spin to its payment.
    void spinTo(int number) {
        // Push the pocket after the chips are laid: laying a chip draws random numbers for its
        // offset and would use the value up. It must also precede the button, since the spin draws
        // its result from it.
        app.random().pushInt(pocketOf(number));
        ASSERT_TRUE(app.click("btnDeal"));
        ASSERT_EQ(game->state(), RouletteScript::STATE_SPIN);
        // The spin lasts kSpinTicks, and one more tick carries the round into payment.
        app.ticks(RouletteScript::kSpinTicks + 1);
        ASSERT_EQ(game->state(), RouletteScript::STATE_PAYMENT);
    }
    // Reads the stored money, not the label. Laid chips do not lower it until the spin starts, and
    // a win is in it as soon as payment begins.
    int balance() { return app.prefs().getInt("balance"); }
    // Skips empty slots in chipList and keeps the order of laying, so index 0 is the oldest chip
    // on the table.
    std::vector<Node*> chips() {
        std::vector<Node*> out;
        for (Node* c : game->chipList)
            if (c) out.push_back(c);
        return out;
    }
    // Collects area indexes, so numbers 0 to 36 and the outside areas from 37 to 48 share one set.
    // activeSelf looks at the overlay's own switch, whatever its parents do.
    std::set<int> litOverlays() {
        std::set<int> lit;
        for (int i = 0; i < rr::kAreas; ++i)
            if (game->showArea[static_cast<std::size_t>(i)]->activeSelf()) lit.insert(i);
        return lit;
    }

    HeadlessApp app;
    // Points at the screen inside the app and does not own it. Once the player has left the table,
    // tests ask the app for the screen instead of using this pointer.
    RouletteScript* game = nullptr;
};

TEST(Roulette, EachKindOfBetReturnsItsRatioWithTheStake) {
    struct Case {
        const char* node;
        int result;
        // The amount includes the stake: 10 on a single number returns 10 * 36 = 360, so the
        // balance goes 1000 - 10 + 360 = 1350.
        int returned;  // for a chip of 10
    };
    const Case cases[] = {
        {"btn17", 17, 360},
        {"btn17", 18, 0},
        {"split_17_20", 20, 180},
        {"split_16_17", 17, 180},
        {"split_0_2", 0, 180},
        {"street_31_32_33", 32, 120},
        {"trio_0_1_2", 0, 120},
        {"trio_0_2_3", 3, 120},
        {"corner_25_26_28_29", 29, 90},
        {"sixline_1_2_3_4_5_6", 6, 60},
        {"sixline_1_2_3_4_5_6", 7, 0},
        {"btn37", 34, 30},  // column 1
        {"btn39", 34, 0},   // column 3
        {"btn41", 13, 30},  // second dozen
        {"btn45", 1, 20},   // red
        {"btn46", 1, 0},    // black
        {"btn48", 19, 20},  // 19-36
        {"btn43", 0, 0},    // zero loses every outside bet
        {"btn44", 0, 0},
    };
    for (const Case& c : cases) {
        // A new table for each case keeps balance, highlight and bet log from carrying over into
        // the next one.
        RouletteTable t;
        t.place(c.node, 10);
        ASSERT_EQ(t.chips().size(), 1u) << c.node;
        t.spinTo(c.result);
        EXPECT_EQ(t.balance(), 1000 - 10 + c.returned) << c.node << " on " << c.result;
        EXPECT_EQ(t.app.label("txtCurrentWin"), std::to_string(c.returned)) << c.node;
        // Payment shows the outcome on the chip too: a winner stays opaque, a loser fades to 0.3.
        EXPECT_FLOAT_EQ(t.chips()[0]->image->color.a, c.returned > 0 ? 1.0f : 0.3f) << c.node;
    }
}

TEST(Roulette, SingleNumberOfTenOnTheWinnerEndsThreeHundredFiftyUpAndTheLabelCountsUp) {
    RouletteTable t;
    t.place("btn17", 10);
    EXPECT_EQ(t.app.label("txtBalance"), "990");
    EXPECT_EQ(t.app.label("txtAlert"), "Press Spin to start.");
    t.spinTo(17);
    EXPECT_EQ(t.balance(), 1350);
    EXPECT_EQ(t.app.label("txtBalance"), "990");  // counted up on the following ticks
    // 120 ticks are enough for the label to climb from 990 to 1350, and then it has to stop on the
    // stored balance.
    t.app.ticks(120);
    EXPECT_EQ(t.app.label("txtBalance"), "1350");
    EXPECT_GT(t.app.audio().count("sound/place_chips"), 1u);
    EXPECT_EQ(t.app.audio().count("sound/roulette"), 1u);
    EXPECT_EQ(t.app.audio().count("sound/win"), 1u);
    // The first figure is what came back, the one in brackets is the round's net: 360 returned
    // less the 10 staked.
    EXPECT_EQ(t.app.label("txtResult"), "17 BLACK   YOU WIN 360 (+350)");
    EXPECT_EQ(t.app.label("txtAlert"), "Press Spin for the next round.");
    // In payment this button only opens the next betting state; spinTo presses it again to spin.
    t.app.click("btnDeal");
    t.place("btn17", 10);
    t.spinTo(18);
    EXPECT_EQ(t.app.audio().count("sound/win"), 1u) << "a lost round plays no win chime";
    EXPECT_EQ(t.app.label("txtResult"), "18 RED   NO WIN (-10)");
}

TEST(Roulette, ZeroPaysOnlyTheBetsWhoseListsHoldZeroAndLightsOnlyItsOwnOverlay) {
    RouletteTable t(5000);
    // Thirteen bets of 10 cost 130, and three of them hold zero. The others include inside bets
    // next to zero and outside bets of different shapes.
    for (const char* node : {"btn0", "split_0_1", "trio_0_2_3", "btn1", "split_1_2", "btn37", "btn40",
                             "btn43", "btn44", "btn45", "btn46", "btn47", "btn48"})
        t.place(node, 10);
    t.spinTo(0);
    EXPECT_EQ(t.app.label("txtCurrentWin"), "660");  // 360 + 180 + 120
    // The stake of the losing bets stays lost: 5000 - 130 + 660 = 5530.
    EXPECT_EQ(t.balance(), 5000 - 130 + 660);
    EXPECT_EQ(t.litOverlays(), std::set<int>{0});
    int bright = 0;
    for (Node* c : t.chips()) bright += c->image->color.a == 1.0f;
    EXPECT_EQ(bright, 3);
}

TEST(Roulette, TwoChipsOnOneNodeArePaidEachByItself) {
    RouletteTable t;
    t.place("btn17", 10);
    t.place("btn17", 5);
    ASSERT_EQ(t.chips().size(), 2u);
    EXPECT_EQ(dataOf(*t.chips()[0]).count, 10);
    EXPECT_EQ(dataOf(*t.chips()[1]).count, 5);
    t.spinTo(17);
    // Each chip is multiplied on its own: 10 * 36 + 5 * 36 = 360 + 180 = 540.
    EXPECT_EQ(t.app.label("txtCurrentWin"), "540");
}

TEST(Roulette, ChipsCopyTheirBetAndStackOnItsPosition) {
    RouletteTable t;
    // Laying a chip draws random numbers for a small offset, so pushing them first makes its
    // position predictable.
    t.app.random().pushInts({-10, 9});
    t.place("corner_25_26_28_29", 25);
    CustomData& chip = dataOf(*t.chips()[0]);
    EXPECT_EQ(chip.ratio, 9);
    // A chip's list has a fixed length of 19 with -1 after the last number, unlike the bet node's
    // list, which is just as long as the bet. Four numbers give the ratio 36 / 4 = 9.
    EXPECT_EQ(chip.typeList.size(), 19u);
    EXPECT_EQ((std::vector<int>(chip.typeList.begin(), chip.typeList.begin() + 5)),
              (std::vector<int>{25, 26, 28, 29, -1}));
    const Node& spot = t.bet("corner_25_26_28_29");
    // Chip and bet share a parent, so their positions are in the same coordinates and can be
    // compared directly.
    EXPECT_EQ(t.chips()[0]->parent(), spot.parent());
    EXPECT_FLOAT_EQ(t.chips()[0]->position.x, spot.position.x - 3);
    EXPECT_FLOAT_EQ(t.chips()[0]->position.y, spot.position.y + 1);
    EXPECT_EQ(t.chips()[0]->image->sprite, "common/chip_25_table");
}

// Chips on one area stack, the newest on top, and only the top chip carries the tag with the total.
TEST(Roulette, AStackOfChipsOnOneAreaShowsItsTotalOnTheTopChip) {
    RouletteTable t;
    t.place("btn0", 500);
    t.place("btn0", 300);
    t.place("btn0", 100);
    t.place("btn17", 25);
    const auto chips = t.chips();
    ASSERT_EQ(chips.size(), 4u);
    EXPECT_LT(chips[0]->position.y, chips[1]->position.y);
    EXPECT_LT(chips[1]->position.y, chips[2]->position.y);
    // Lower chips must hide their tags, or several totals would show in one stack. The top tag
    // sums the whole area, 500 + 300 + 100 = 900, and the chip on 17 starts a total of its own.
    for (int i : {0, 1}) EXPECT_FALSE(chips[static_cast<std::size_t>(i)]->findPath("tag")->activeSelf());
    EXPECT_TRUE(chips[2]->findPath("tag")->activeSelf());
    EXPECT_EQ(chips[2]->findPath("tag")->label->text, "900");
    EXPECT_EQ(chips[3]->findPath("tag")->label->text, "25");
    ASSERT_TRUE(t.app.click("btnUndo"));  // the 25, then the 100: the stack comes back down to 800
    ASSERT_TRUE(t.app.click("btnUndo"));
    ASSERT_EQ(t.chips().size(), 2u);
    // Removing the top chip has to switch the tag on again on the one beneath it, with the sum
    // worked out anew: 900 - 100 = 800.
    EXPECT_TRUE(t.chips()[1]->findPath("tag")->activeSelf());
    EXPECT_EQ(t.chips()[1]->findPath("tag")->label->text, "800");
}

TEST(Roulette, HighlightShowsTheCoveredNumbersAndTheNextTapLandsOnIt) {
    RouletteTable t;
    t.app.pointAt(&t.bet("split_17_20"));
    EXPECT_EQ(t.litOverlays(), (std::set<int>{17, 20}));
    t.app.pointAt(&t.bet("btn45"));
    // Red lights its 18 numbers and its own area 45, 19 overlays in all.
    EXPECT_EQ(t.litOverlays().size(), 19u);
    EXPECT_TRUE(t.litOverlays().count(45));
    // A tap handed another node still lands on the highlighted one.
    t.game->onBet(t.bet("btn2"));
    ASSERT_EQ(t.chips().size(), 1u);
    // Ratio 2 proves the chip went to red; a chip on the number 2 would carry 36.
    EXPECT_EQ(dataOf(*t.chips()[0]).ratio, 2);
    // Key focus highlights as the pointer does.
    t.app.scene().select(&t.bet("street_4_5_6"));
    EXPECT_EQ(t.litOverlays(), (std::set<int>{4, 5, 6}));
}

TEST(Roulette, AHighlightFromAnEarlierRoundDoesNotSteerTheNextRoundsChips) {
    RouletteTable t;
    t.place("btn17", 10);
    // The earlier hover on btn17 is still the last one made when the new round opens, so the
    // screen itself has to drop that highlight.
    t.spinTo(3);
    ASSERT_TRUE(t.app.click("btnDeal"));
    // The pointer already rests on 5 (no new hover): the tap must land there, not on last round's 17.
    ASSERT_TRUE(t.app.clickNode(&t.bet("btn5")));
    ASSERT_EQ(t.chips().size(), 1u);
    // The first entry of a single-number list is the number, so this tells 5 from 17.
    EXPECT_EQ(dataOf(*t.chips()[0]).typeList[0], 5);
}

TEST(Roulette, AffordabilityIsTestedAgainstThePickedChip) {
    RouletteTable t(600);
    t.place("btn1", 100);
    // The 100 on 1 loses to 2, which leaves 500 and a log that holds one chip of 100.
    t.spinTo(2);
    ASSERT_EQ(t.balance(), 500);
    ASSERT_TRUE(t.app.click("btnClear"));  // the next betting state, where chips can be picked
    t.pick(1000);
    // The logged chip of 100 would fit into 500, but the picked 1000 does not, so the whole rebet
    // is refused and the alert opens before anything is laid.
    ASSERT_TRUE(t.app.click("btnRebet"));
    EXPECT_TRUE(t.game->alert->activeSelf());
    EXPECT_TRUE(t.chips().empty());
    EXPECT_EQ(t.game->currentBet, 0);
    EXPECT_EQ(t.game->state(), RouletteScript::STATE_BET);

    // Back on a small chip: chips go down until the rest cannot cover the picked one.
    ASSERT_TRUE(t.app.click("btnCancel"));
    t.app.click("btnBack");  // leave the store again
    ASSERT_TRUE(t.game->node().activeSelf());
    // The fifth chip is laid with exactly 100 left, so an equal amount still counts as enough, and
    // reaching zero does not open the alert by itself.
    for (int i = 0; i < 5; ++i) t.place("btn5", 100);
    EXPECT_EQ(t.game->currentBet, 500);
    EXPECT_FALSE(t.game->alert->activeSelf());
    // With 500 of 500 already on the table even a chip of 1 is refused, and the current bet stays
    // as it was.
    t.place("btn5", 1);
    EXPECT_TRUE(t.game->alert->activeSelf());
    EXPECT_EQ(t.game->currentBet, 500);
}

TEST(Roulette, RebetLaysTheLeadingEntriesThatFitAndStopsAtTheFirstThatDoesNot) {
    RouletteTable t;
    t.place("btn1", 100);
    t.place("btn2", 500);
    t.place("btn3", 10);
    t.spinTo(4);
    // The picked chip is still the 10, so 550 passes the first test and the log is laid in order:
    // 100 fits and leaves 450, then 500 does not. The last 10 would fit but comes after the stop.
    t.app.prefs().setInt("balance", 550);
    ASSERT_TRUE(t.app.click("btnRebet"));
    ASSERT_EQ(t.chips().size(), 1u);
    EXPECT_EQ(dataOf(*t.chips()[0]).count, 100);
    EXPECT_EQ(t.app.label("txtBalance"), "450");
    EXPECT_EQ(t.app.label("txtAlert"), "Rebet 100 of 610: not enough chips.");
    // Focus moves to the spin button even after a partial rebet, so the laid chips can be played
    // at once.
    EXPECT_EQ(t.app.scene().selected(), t.game->btnDeal);
    // What was laid is now the most recent bet: the entries after the stop are gone from the log.
    t.app.prefs().setInt("balance", 1000);
    ASSERT_TRUE(t.app.click("btnRebet"));
    // With enough money for the old log there is still one chip: the log was cut to what was laid,
    // and a rebet replaces the chips on the table instead of adding to them.
    EXPECT_EQ(t.chips().size(), 1u);
    EXPECT_EQ(t.game->rebetCount, 1);
}

TEST(Roulette, UndoTakesBackTheLastChipAndOnOneChipEmptiesTheTable) {
    RouletteTable t;
    t.place("btn1", 10);
    t.place("btn2", 25);
    ASSERT_TRUE(t.app.click("btnUndo"));
    ASSERT_EQ(t.chips().size(), 1u);
    EXPECT_EQ(dataOf(*t.chips()[0]).count, 10);
    ASSERT_TRUE(t.app.click("btnUndo"));
    EXPECT_TRUE(t.chips().empty());
    EXPECT_EQ(t.app.label("txtCurrentBet"), "0");
    // The button stays clickable on an empty table, so its handler has to cope with having no chip
    // to remove.
    EXPECT_TRUE(t.app.click("btnUndo"));  // nothing left to take back
    t.place("btn7", 5);
    // The chip on 7 is the first on an emptied table and starts the log afresh, so the bets on 1
    // and 2 cannot return with the rebet below.
    EXPECT_EQ(t.game->rebetCount, 1);
    ASSERT_TRUE(t.app.click("btnRebet"));
    ASSERT_EQ(t.chips().size(), 1u);
    EXPECT_EQ(dataOf(*t.chips()[0]).count, 5);
}

TEST(Roulette, ClearKeepsTheLogSoRebetLaysTheClearedChipsAgain) {
    RouletteTable t;
    t.place("btn1", 10);
    t.place("split_1_4", 5);
    ASSERT_TRUE(t.app.click("btnClear"));
    EXPECT_TRUE(t.chips().empty());
    // Clearing also drops the highlight left by the last placed bet, so no area stays lit without
    // a chip or a hover.
    EXPECT_TRUE(t.litOverlays().empty());
    ASSERT_TRUE(t.app.click("btnRebet"));
    EXPECT_EQ(t.chips().size(), 2u);
    ASSERT_TRUE(t.app.click("btnClear"));
    t.place("btn9", 1);  // a new chip on an empty table starts a new log
    EXPECT_EQ(t.game->rebetCount, 1);
}

TEST(Roulette, AnyTableButtonInPaymentOpensTheBettingStateWithTheFinishedRoundAsLast) {
    for (const char* button : {"btnDeal", "btnClear", "btnRebet", "btnUndo"}) {
        RouletteTable t;
        t.place("btn17", 10);
        t.spinTo(17);
        EXPECT_FALSE(Scene::isClickable(*t.game->btnShop)) << "the shop waits for the next round";
        // One press does two things here: it closes the finished round, moving its bet and win
        // into the "last" labels, and then the button's own action runs on the new table.
        ASSERT_TRUE(t.app.click(button)) << button;
        EXPECT_EQ(t.game->state(), RouletteScript::STATE_BET) << button;
        EXPECT_EQ(t.app.label("txtLastBet"), "10") << button;
        EXPECT_EQ(t.app.label("txtLastWin"), "360") << button;
        EXPECT_EQ(t.app.label("txtCurrentWin"), "0") << button;
        // Only the rebet has something to lay, since the log survives the round; clear and undo
        // meet an empty table and the spin button does not start a spin.
        EXPECT_EQ(t.chips().size(), std::string(button) == "btnRebet" ? 1u : 0u) << button;
        // Holds for the rebet too, although a chip of 10 is down: the stored balance drops when
        // the spin starts, not when a chip is laid.
        EXPECT_EQ(t.balance(), 1350) << button;
        EXPECT_TRUE(Scene::isClickable(*t.game->btnShop)) << button;
    }
}

TEST(Roulette, PaymentEndsByItselfAfterSixHundredTicks) {
    RouletteTable t;
    t.place("btn17", 10);
    t.spinTo(17);
    // spinTo has already run the tick that entered payment, so these 600 are counted from there.
    // Checking both sides of the limit pins the length of the state exactly.
    t.app.ticks(600);
    EXPECT_EQ(t.game->state(), RouletteScript::STATE_PAYMENT);
    t.app.ticks(1);
    EXPECT_EQ(t.game->state(), RouletteScript::STATE_BET);
    EXPECT_EQ(t.app.label("txtAlert"), "Please place your bet.");
    EXPECT_EQ(t.app.label("txtBalance"), "1350");
}

TEST(Roulette, SpinLocksTheControlsAndEmptySpinOnlyAsksForABet) {
    RouletteTable t;
    // With no chip down the button leaves the round in the betting state and changes only the
    // message.
    ASSERT_TRUE(t.app.click("btnDeal"));
    EXPECT_EQ(t.app.label("txtAlert"), "Please place your bet first.");
    EXPECT_EQ(t.game->state(), RouletteScript::STATE_BET);

    t.place("btn17", 10);
    t.app.random().pushInt(0);
    ASSERT_TRUE(t.app.click("btnDeal"));
    // The stake leaves the stored balance at this moment. The label had subtracted it when the
    // chip was laid and so stays at 990.
    EXPECT_EQ(t.balance(), 990);
    EXPECT_EQ(t.app.label("txtBalance"), "990");
    EXPECT_EQ(t.app.label("txtAlert"), "");
    for (Node* b : {t.game->btnClear, t.game->btnRebet, t.game->btnDeal, t.game->btnUndo, t.game->btnHome,
                    t.game->btnInfo, t.game->btnShop})
        EXPECT_FALSE(Scene::isClickable(*b)) << b->name;
    // activeInHierarchy also counts a hidden parent, so the selectors may be switched off singly
    // or as a group.
    EXPECT_FALSE(t.game->selectChipList[0]->activeInHierarchy());
    EXPECT_FALSE(t.game->betArea[17]->activeSelf());
    // Inside bets stay tappable but take nothing mid-spin.
    EXPECT_TRUE(t.app.clickNode(&t.bet("split_17_20")));
    EXPECT_EQ(t.chips().size(), 1u);
}

// The back key mid-spin asks first; Stay lets the spin finish and pay, Leave goes home with the stake gone.
TEST(Roulette, BackKeyMidSpinAsksAndStayPaysWhileLeaveLosesTheStake) {
    {
        RouletteTable t;
        t.place("btn17", 10);
        t.app.random().pushInt(pocketOf(17));
        t.app.click("btnDeal");
        t.app.ticks(50);
        t.app.holdBack(true);
        t.app.ticks(3);  // held: one press
        t.app.holdBack(false);
        ASSERT_NE(t.app.find("leaveQuestion"), nullptr);
        EXPECT_EQ(t.app.scene().selected(), t.app.find("btnStay")) << "Stay is the default";
        // A spin needs 181 ticks, so 50 plus 200 would have ended it if the question did not hold
        // the round.
        t.app.ticks(200);
        EXPECT_EQ(t.game->state(), RouletteScript::STATE_SPIN) << "the round waits for the answer";
        ASSERT_TRUE(t.app.click("btnStay"));
        // Together with the 50 ticks before the question this passes 181, so the spin resumes
        // where it stopped and does not start over.
        t.app.ticks(140);
        EXPECT_EQ(t.game->state(), RouletteScript::STATE_PAYMENT);
        EXPECT_EQ(t.balance(), 1350);
    }
    RouletteTable t;
    t.place("btn17", 10);
    t.app.random().pushInt(pocketOf(17));
    t.app.click("btnDeal");
    t.app.ticks(50);
    t.app.holdBack(true);
    t.app.ticks(1);
    t.app.holdBack(false);
    ASSERT_TRUE(t.app.click("btnLeave"));
    EXPECT_EQ(t.app.screen<RouletteScript>(), nullptr);
    EXPECT_TRUE(t.app.app().lobby()->activeSelf());
    // The game screen is gone, so this label is the lobby's, and it shows the balance without the
    // stake.
    EXPECT_EQ(t.app.label("txtBalance"), "990");
    // 300 ticks are longer than a whole spin: the abandoned round on 17 would have won and must
    // not pay afterwards.
    t.app.ticks(300);
    EXPECT_EQ(t.balance(), 990);
}

// Escape closes the topmost panel first and stays in the game; with nothing open and no round at stake it
// leaves at once.
TEST(Roulette, EscapeClosesTheRulesAndTheAlertBeforeItLeaves) {
    RouletteTable t(5);
    // One full press: down for a tick, then up for a tick, so that the next call counts as a new
    // press and not as the key still held.
    auto press = [&] {
        t.app.holdBack(true);
        t.app.ticks(1);
        t.app.holdBack(false);
        t.app.ticks(1);
    };
    ASSERT_TRUE(t.app.click("btnInfo"));
    press();
    EXPECT_FALSE(t.game->info->activeSelf());
    t.place("btn3", 500);  // more than the balance: the alert
    ASSERT_TRUE(t.game->alert->activeSelf());
    ASSERT_TRUE(t.app.click("btnAlertClose"));
    EXPECT_FALSE(t.game->alert->activeSelf());
    // The alert is opened a second time so that the key closes it now, after its own close button
    // did so above.
    t.place("btn3", 500);
    press();
    EXPECT_FALSE(t.game->alert->activeSelf());
    EXPECT_NE(t.app.screen<RouletteScript>(), nullptr);
    // Nothing is open and the refused chip was not laid, so no question is asked and one press
    // leads to the lobby.
    press();
    EXPECT_EQ(t.app.screen<RouletteScript>(), nullptr);
    EXPECT_TRUE(t.app.app().lobby()->activeSelf());
}

// Turbo runs four steps a tick: the same pocket and payment in a quarter of the ticks.
TEST(Roulette, TurboFinishesTheSameRoundInAQuarterOfTheTicks) {
    auto play = [](int speed) {
        // The same seed gives both runs the same draws, so a differing pocket would mean that the
        // speed changes how many random numbers are used before the result.
        HeadlessApp app({.seed = 99});
        app.prefs().setInt("balance", 1000);
        app.prefs().setInt("speed", speed);
        app.start();
        EXPECT_TRUE(app.click("btnRoulette"));
        app.ticks(1);
        auto* game = app.screen<RouletteScript>();
        app.clickNode(game->node().findPath("btn/btn17"));
        app.clickNode(game->node().findPath("btn/btn8"));
        app.click("btnDeal");
        int ticks = 0;
        // The cap turns a round that does not end into a failed comparison instead of an endless
        // loop.
        while (game->state() != RouletteScript::STATE_PAYMENT && ticks < 1000) {
            app.ticks(1);
            ++ticks;
        }
        return std::tuple{ticks, game->result, app.prefs().getInt("balance")};
    };
    const auto [normalTicks, normalPocket, normalBalance] = play(1);
    const auto [turboTicks, turboPocket, turboBalance] = play(4);
    EXPECT_EQ(normalTicks, 181);
    // The round needs 181 steps at four a tick; adding 3 before dividing rounds up, giving 46
    // ticks, the last one used only in part.
    EXPECT_EQ(turboTicks, (181 + 3) / 4);
    EXPECT_EQ(turboPocket, normalPocket);
    EXPECT_EQ(turboBalance, normalBalance);
}

// Selector chips worth more than the balance left are dimmed, and picking one still opens the alert.
TEST(Roulette, AChipThatCannotBeAffordedIsDimmedAndStillOpensTheAlert) {
    RouletteTable t(60);
    EXPECT_LT(t.game->selectChipList[4]->image->color.a, 1.0f);  // 100
    EXPECT_EQ(t.game->selectChipList[3]->image->color.a, 1.0f);  // 25
    t.place("btn3", 25);
    t.place("btn3", 25);
    // Dimming follows the money not yet on the table: 60 - 25 - 25 = 10, less than the 25 that was
    // affordable at the start.
    EXPECT_LT(t.game->selectChipList[3]->image->color.a, 1.0f) << "10 left";
    t.place("btn3", 100);
    EXPECT_TRUE(t.game->alert->activeSelf());
}

TEST(Roulette, TheBallRestsOnTheNewestHistoryNumberAfterEachSpin) {
    RouletteTable t(5000);
    for (int number : {17, 0, 26, 32}) {
        // A spin without a chip does not start, so the smallest bet is laid just to get the wheel
        // moving.
        t.place("btn1", 1);
        t.app.random().pushInt(pocketOf(number));
        ASSERT_TRUE(t.app.click("btnDeal"));
        t.app.ticks(30);
        // Wheel and ball both turn, so the pocket under the ball comes from the difference of
        // their angles. At 30 ticks it must not be the final one yet.
        EXPECT_NE(rr::pocketUnderBall(t.game->wheel->rotation - t.game->ball->rotation), pocketOf(number));
        t.app.ticks(RouletteScript::kSpinTicks + 1 - 30);
        ASSERT_EQ(t.game->state(), RouletteScript::STATE_PAYMENT);
        // The wheel may have made whole turns on the way, so the two angles are compared as
        // directions, within a small rounding margin.
        EXPECT_NEAR(normalized(t.game->wheel->rotation), normalized(rr::wheelRotationFor(pocketOf(number))),
                    1e-3);
        EXPECT_EQ(normalized(t.game->ball->rotation), 0);
        // With the ball back at zero the wheel's angle alone names the pocket, and resultList
        // turns that pocket into a number.
        EXPECT_EQ(rr::resultList[static_cast<std::size_t>(rr::pocketUnderBall(t.game->wheel->rotation))],
                  number);
        EXPECT_EQ(t.game->historyList[0], number);
        EXPECT_EQ(t.app.sprite("num0"), "roulette/roulette_record_" + std::to_string(number));
        EXPECT_TRUE(t.litOverlays().count(number));
        ASSERT_TRUE(t.app.click("btnDeal"));  // next round
    }
    // Each spin puts its number in front and moves the others back by one: after 17, 0, 26 and 32
    // the first is at index 3.
    EXPECT_EQ(t.app.sprite("num3"), "roulette/roulette_record_17");
}

TEST(Roulette, ANewScreenShowsTenRandomHistoryPicturesWithTheWheelOnTheNewest) {
    HeadlessApp app;
    app.start();
    const std::vector<int> history = {26, 3, 0, 36, 5, 5, 12, 1, 19, 33};
    // Pushed before the screen is made, because the history is drawn during its creation. These
    // are numbers, not pockets, and the repeated 5 shows that duplicates are allowed.
    app.random().pushInts(history);
    app.click("btnRoulette");
    app.ticks(1);
    auto* game = app.screen<RouletteScript>();
    ASSERT_NE(game, nullptr);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(app.sprite("num" + std::to_string(i)),
                  "roulette/roulette_record_" + std::to_string(history[static_cast<std::size_t>(i)]));
    // The newest entry is 26, so the wheel must rest at the angle of its pocket, not of index 26.
    EXPECT_FLOAT_EQ(game->wheel->rotation, rr::wheelRotationFor(pocketOf(26)));
    EXPECT_EQ(game->ball->rotation, 0);
    // No spin has been played yet, so the result is -1, which is no pocket index; the random
    // history does not count as a result.
    EXPECT_EQ(game->result, -1);
    EXPECT_EQ(app.scene().selected(), game->btnDeal);
    EXPECT_EQ(app.label("txtBalance"), "1000");
}

TEST(Roulette, AChipValueWithNoPictureIsPlacedAndCountedWithNoImage) {
    RouletteTable t(10000);
    t.place("btn17", 5000);
    ASSERT_EQ(t.chips().size(), 1u);
    EXPECT_EQ(t.chips()[0]->image->shownSprite(), "");
    EXPECT_EQ(t.app.label("txtCurrentBet"), "5000");
    EXPECT_EQ(t.app.label("txtBalance"), "5000");
    t.spinTo(17);
    // The payout rests on the chip's value, not on its picture: 10000 - 5000 + 180000 = 185000.
    EXPECT_EQ(t.balance(), 10000 - 5000 + 5000 * 36);
}

TEST(Roulette, AlertRulesAndShopFollowTheStoreContract) {
    RouletteTable t(5);
    t.place("btn17", 10);
    ASSERT_TRUE(t.game->alert->activeSelf());
    // The panel sets its default focus on a tick, so the focus is read after one.
    t.app.ticks(1);
    // A chip of 5 still fits the 5 left: the default is to lower the bet, never the advert.
    EXPECT_EQ(t.app.scene().selected(), t.app.find("btnLower"));
    ASSERT_TRUE(t.app.click("btnOK"));
    auto* store = t.app.screen<IAPScript>();
    EXPECT_TRUE(store->node().activeSelf());
    // The game is switched off but not destroyed while the store is open, so the table's pointer
    // stays valid for the return.
    EXPECT_FALSE(t.game->node().activeSelf());
    EXPECT_EQ(t.app.label("txtAlert"), "Rewarded video is not ready at the moment! Please try again later!");
    // Node names repeat between screens: this btnOK closes the store's message, while the one
    // above was the alert's.
    t.app.click("btnOK");
    // The balance changes while the game is hidden, so the game has to read it again when it is
    // shown, or the label would keep the old amount.
    t.app.prefs().setInt("balance", 2000);  // as a purchase would
    ASSERT_TRUE(t.app.click("btnBack"));
    EXPECT_TRUE(t.game->node().activeSelf());
    EXPECT_EQ(t.app.label("txtBalance"), "2000");

    ASSERT_TRUE(t.app.click("btnInfo"));
    EXPECT_TRUE(t.game->info->activeSelf());
    t.app.ticks(1);
    // The rules panel is its own button: it takes the focus and a click on it closes it, after
    // which the focus returns to the button that opened it.
    EXPECT_EQ(t.app.scene().selected(), t.game->info);
    ASSERT_TRUE(t.app.click("info"));
    EXPECT_FALSE(t.game->info->activeSelf());
    EXPECT_EQ(t.app.scene().selected(), t.game->btnInfo);

    ASSERT_TRUE(t.app.click("btnHome"));
    t.app.ticks(1);
    EXPECT_EQ(t.app.screen<RouletteScript>(), nullptr);
    EXPECT_TRUE(t.app.app().lobby()->activeSelf());
}

// The template: the 49 areas and every inside bet, each a direct child of "btn" with the right list.
TEST(RouletteScreen, EveryBetNodeCoversTheRightNumbersAndSitsWhereItsNumbersMeet) {
    HeadlessApp app;
    app.start();
    // The template is instantiated directly, without the lobby or a tick, so the nodes are checked
    // as built, before any round has touched them.
    Node* screen = app.scene().instantiate(app.app().gameTemplate("roulette"));
    auto* game = screen->controller<RouletteScript>();
    ASSERT_NE(game, nullptr);
    Node& btn = *screen->findPath("btn");
    // The 49 areas come first in betNodes, then the inside bets: 60 + 12 + 2 + 22 + 11 = 107. The
    // loop further down relies on that order when it starts at kAreas.
    ASSERT_EQ(game->betNodes.size(), 49u + 107u);

    for (int area = 0; area < rr::kAreas; ++area) {
        Node& n = *game->betArea[static_cast<std::size_t>(area)];
        EXPECT_EQ(n.parent(), &btn);
        EXPECT_EQ(dataOf(n).typeList, rr::areaList(area)) << area;
        const Node& overlay = *game->showArea[static_cast<std::size_t>(area)];
        // The overlay has to cover its bet area exactly, or the highlight would light the wrong
        // cell.
        EXPECT_EQ(overlay.position, n.position) << area;
        EXPECT_EQ(overlay.size, n.size) << area;
    }
    auto centre = [&](int number) { return game->betArea[static_cast<std::size_t>(number)]->position; };

    std::map<std::string, int> kinds;
    std::set<std::vector<int>> lists;
    for (std::size_t id = rr::kAreas; id < game->betNodes.size(); ++id) {
        Node& n = *game->betNodes[id];
        EXPECT_EQ(n.parent(), &btn);
        // Both handlers are needed: the hover sets the highlight and the click lays the chip.
        ASSERT_TRUE(n.button && n.button->onClick && n.button->onHover) << n.name;
        const std::vector<int>& v = dataOf(n).typeList;
        EXPECT_TRUE(lists.insert(v).second) << n.name << " repeats a bet";
        // Positions are averages of floats, so they are compared with a small tolerance.
        const auto near = [&](float a, float b) { return std::fabs(a - b) < 0.01f; };
        // The list's length selects the shape, and the numbers are then tested against the layout,
        // where a street is three numbers in a row and the next street starts 3 higher.
        switch (v.size()) {
            case 2:
                if (v[0] == 0) {
                    EXPECT_TRUE(v[1] >= 1 && v[1] <= 3) << n.name;
                    // A split with zero lines up with the other number's height, not with the
                    // midpoint of the two centres as the other splits do.
                    EXPECT_TRUE(near(n.position.y, centre(v[1]).y)) << n.name;
                } else {
                    // Neighbours differ by 3 across streets, as 17 and 20, or by 1 within a
                    // street, as 16 and 17. A multiple of 3 ends its street, so 3 and 4 do not
                    // pass.
                    EXPECT_TRUE(v[1] == v[0] + 3 || (v[1] == v[0] + 1 && v[0] % 3 != 0)) << n.name;
                    EXPECT_TRUE(near(n.position.x, (centre(v[0]).x + centre(v[1]).x) / 2)) << n.name;
                    EXPECT_TRUE(near(n.position.y, (centre(v[0]).y + centre(v[1]).y) / 2)) << n.name;
                }
                ++kinds["split"];
                break;
            case 3:
                if (v[0] == 0) {
                    EXPECT_TRUE(v == (std::vector<int>{0, 1, 2}) || v == (std::vector<int>{0, 2, 3}))
                        << n.name;
                    ++kinds["trio"];
                } else {
                    EXPECT_TRUE(v[0] % 3 == 1 && v[1] == v[0] + 1 && v[2] == v[0] + 2) << n.name;
                    EXPECT_TRUE(near(n.position.x, centre(v[0]).x)) << n.name;
                    ++kinds["street"];
                }
                break;
            case 4: {
                // The lowest number must not end its street, or the block would wrap: 25, 26, 28,
                // 29 is valid, 27, 28, 30, 31 is not.
                EXPECT_TRUE(v[0] % 3 != 0 && v[1] == v[0] + 1 && v[2] == v[0] + 3 && v[3] == v[0] + 4)
                    << n.name;
                float x = 0, y = 0;
                // A quarter of each centre adds up to the point where the four cells meet.
                for (int k : v) x += centre(k).x / 4, y += centre(k).y / 4;
                EXPECT_TRUE(near(n.position.x, x) && near(n.position.y, y)) << n.name;
                ++kinds["corner"];
                break;
            }
            case 6:
                // Two whole streets next to each other, such as 1 to 6. The node lies halfway
                // between the streets, on the x axis.
                EXPECT_TRUE(v[0] % 3 == 1 && v[5] == v[0] + 5) << n.name;
                EXPECT_TRUE(near(n.position.x, (centre(v[0]).x + centre(v[5]).x) / 2)) << n.name;
                ++kinds["sixline"];
                break;
            default:
                ADD_FAILURE() << n.name << " covers " << v.size() << " numbers";
        }
    }
    EXPECT_EQ(kinds, (std::map<std::string, int>{
                         {"split", 60}, {"street", 12}, {"trio", 2}, {"corner", 22}, {"sixline", 11}}));
}

}  // namespace
}  // namespace chipstack

namespace chipstack {
namespace {

// Hover and focus tell the truth: a tooltip with the bet's name and payout, gone with the highlight when
// the pointer or the focus moves on.
TEST(Roulette, ATooltipNamesTheBetAndItsPayoutAndLeavesWithTheHighlight) {
    RouletteTable t;
    t.app.pointAt(&t.bet("split_17_20"));
    // The tooltip quotes winnings without the stake, one less than the ratio: a split returns 18
    // for 1 and so pays 17 to 1, red returns 2 and pays 1 to 1.
    EXPECT_EQ(t.app.label("txtTooltip"), "Split 17-20   pays 17 to 1");
    const std::pair<const char*, const char*> cases[] = {
        {"btn0", "Straight 0   pays 35 to 1"},
        {"btn45", "Red   pays 1 to 1"},
        {"btn41", "2nd 12   pays 2 to 1"},
        {"corner_25_26_28_29", "Corner 25-26-28-29   pays 8 to 1"},
        {"trio_0_1_2", "Trio 0-1-2   pays 11 to 1"},
    };
    for (const auto& [bet, text] : cases) {
        // Selecting replaces the bet shown before, although the pointer still rests on the split.
        t.app.scene().select(&t.bet(bet));
        EXPECT_EQ(t.app.label("txtTooltip"), text) << bet;
    }
    // Pointer and focus can each highlight a bet, so both are moved away before the table is
    // expected to be dark.
    t.app.pointAt(t.game->btnDeal);
    t.app.scene().select(t.game->btnDeal);
    EXPECT_EQ(t.app.find("tooltip"), nullptr);
    EXPECT_TRUE(t.litOverlays().empty()) << "no stale lit area while SPIN has the focus";
    // The remembered bet has to go as well, since it would otherwise draw the next tap to itself.
    EXPECT_EQ(t.game->lastSelectObject, nullptr);
}

}  // namespace
}  // namespace chipstack
