/*
 * Plays the five-hand video poker screen through a headless app, from stake to payment, by
 * clicking buttons, pressing keys and advancing ticks. Machine opens the screen and drives a
 * round: cards are queued in the app's random source first, the Deal button then deals, and the
 * same button draws once the holds are chosen. The tests compare the game's state, the labels and
 * sprites on screen, and the balance in the preferences, which changes at once while its label may
 * still be counting. Hands are indexed from 0 in code, but ribbons and messages number them from
 * 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/headless_app.h"
#include "core/balance.h"
#include "core/pref_keys.h"
#include "games/cards/video_poker_cards.h"
#include "games/cards/video_poker_script.h"
#include "lobby/menu_script.h"
#include "platform/headless/headless_services.h"
#include "support/stacked_shoe.h"

namespace chipstack {
namespace {

using support::cardFromText;
using support::handFromText;

// Each card takes two characters and one separator, so the text needs exactly one space between
// cards: in "Ts Jh" the cards start at 0 and 3.
std::vector<int> cardsOf(const std::string& text) {
    std::vector<int> ids;
    for (std::size_t i = 0; i < text.size(); i += 3) ids.push_back(cardFromText(text.substr(i, 2)));
    return ids;
}

// A video poker screen opened from the lobby, past its creation step.
struct Machine {
    // The app owns the screen; game only points into it and is valid while that screen is open.
    HeadlessApp app;
    VideoPokerScript* game = nullptr;

    explicit Machine(HeadlessOptions options = {}) : app(std::move(options)) {
        app.start();
        // With an edition that starts on this game the screen is already there, and the lobby
        // button is not clicked.
        if (!app.screen<VideoPokerScript>()) app.click("btnVideoPoker");
        app.frames(1);
        // Fetched only after the frame that completes creation. It is null if the screen did not
        // open, which some tests check before using it.
        game = app.screen<VideoPokerScript>();
    }

    int stored() { return balance::read(app.prefs()); }
    // Writes the preferences directly and leaves the balance label alone, so call it before
    // dealing.
    void setBalance(int chips) {
        app.prefs().setInt(prefkeys::kBalance, chips);
        app.prefs().save();
    }
    // Deals `cards` (the five dealt, then hand 1's replacements for positions 0..4) and waits for the holds.
    void deal(const std::string& cards) {
        // The shoe has to be stacked before the click, because the deal takes its random numbers
        // from this queue.
        support::stackShoe(app.random(), cardsOf(cards));
        // ASSERT macros need a void function, and a failure leaves only this helper, not the
        // calling test.
        ASSERT_TRUE(app.click("btnDeal"));
        app.ticks(VideoPokerScript::kDealTicks + 1);
        ASSERT_EQ(game->state(), VideoPokerScript::STATE_HOLD_SELECT);
    }
    // Queues the reshuffles that give hands 2..5 these replacements (positions 5.. of each reshuffle).
    void stackDraws(const std::vector<std::string>& perHand) {
        // Works on a copy, so the game's own card order is not disturbed. Call this after deal,
        // when the list holds the dealt order, and before the draw.
        std::vector<int> list(game->shuffleCardList.begin(), game->shuffleCardList.end());
        for (const std::string& cards : perHand) {
            const auto fractions = support::swapFractions(list, 5, cardsOf(cards), VideoPokerScript::kSwaps);
            // Replays the swaps on the copy, because the next hand's reshuffle starts from the
            // order this one leaves. Fractions come in pairs; 0.5 picks 5 + int(23.5) = position
            // 28. The range is 5 to 51, so the five dealt cards never move.
            for (std::size_t i = 0; i < fractions.size(); i += 2)
                std::swap(list[5 + std::size_t(47 * fractions[i])],
                          list[5 + std::size_t(47 * fractions[i + 1])]);
            app.random().pushFractions(fractions);
        }
    }
    void drawAndPay() {
        ASSERT_TRUE(app.click("btnDeal"));
        // Stops on the first tick in the payment state, while the balance label may still be
        // counting; 200 ticks bound the wait if the state never comes.
        for (int i = 0; i < 200 && game->state() != VideoPokerScript::STATE_PAYMENT; ++i) app.ticks(1);
        ASSERT_EQ(game->state(), VideoPokerScript::STATE_PAYMENT);
    }
    std::string holds() const {
        std::string out;
        for (int i = 0; i < 5; ++i) out += game->isHeld(i) ? '1' : '0';
        return out;
    }
    videopoker::Hand handIds(int h) const {
        videopoker::Hand ids{};
        for (std::size_t i = 0; i < 5; ++i) ids[i] = dataOf(*game->hand(h)[i]).cardID;
        return ids;
    }
    bool faceUp(int h, int i) const { return !dataOf(*game->hand(h)[static_cast<std::size_t>(i)]).isCover; }
};

TEST(VideoPoker, BetOneWrapsBetMaxTopsAndThePayColumnFollowsTheStake) {
    Machine m;
    ASSERT_NE(m.game, nullptr);
    EXPECT_EQ(m.app.label("txtBet"), "50");
    EXPECT_EQ(m.app.label("txtNum1"), "2500");
    EXPECT_EQ(m.app.label("txtNum9"), "10");
    m.app.click("btnBetOne");
    EXPECT_EQ(m.app.label("txtBet"), "100");
    EXPECT_EQ(m.app.label("txtNum1"), "5000");
    EXPECT_EQ(m.app.label("txtColumn"), "BET 100");
    m.app.click("btnBetMax");
    EXPECT_EQ(m.app.label("txtBet"), "2500");
    // Fifty units times the 10 that jacks or better pays per unit.
    EXPECT_EQ(m.app.label("txtNum9"), "500");
    m.app.click("btnBetOne");
    EXPECT_EQ(m.app.label("txtBet"), "50") << "Bet Max then Bet One wraps to the lowest stake";
}

TEST(VideoPoker, ShortBalanceOpensTheAlertAndAWholeBalanceDeals) {
    Machine m;
    m.setBalance(40);
    m.app.click("btnDeal");
    EXPECT_TRUE(m.app.find("alert")) << "the no-chips alert is shown";
    EXPECT_EQ(m.game->state(), VideoPokerScript::STATE_BET);
    EXPECT_EQ(m.stored(), 40);

    Machine exact;
    exact.setBalance(50);
    // deal itself asserts that the hold state is reached, so a refused stake would fail here.
    exact.deal("2s 4h 6d 8c Ts 3s 5h 7d 9c Js");
    EXPECT_EQ(exact.stored(), 0) << "a stake equal to the balance is taken whole";
    EXPECT_EQ(exact.app.label("txtBalance"), "0");
}

TEST(VideoPoker, NoStakeIsTakenWhileTheChipsCannotBeSaved) {
    Machine m;
    // The cast is unchecked and relies on the headless app keeping its preferences in a
    // MemoryPrefs.
    auto& prefs = static_cast<MemoryPrefs&>(m.app.prefs());
    prefs.failSaves = true;
    // The failed write is a setting, not the chips, so the balance must still read the starting
    // 1000 below.
    m.app.prefs().setInt(prefkeys::kVideoPokerTrainer, 1);  // a write whose save fails
    m.app.prefs().save();
    m.app.ticks(1);
    m.app.click("btnDeal");
    EXPECT_EQ(m.game->state(), VideoPokerScript::STATE_BET);
    EXPECT_EQ(m.stored(), 1000);
    EXPECT_EQ(m.app.label("txtAlert"), "Your chips cannot be saved yet. Please wait.");
}

TEST(VideoPoker, TheStakeIsSavedAtDealAndTheWinAtPayment) {
    Machine m;
    m.app.click("btnBetOne");  // 100: two units
    m.deal("Js Jh 4c 7d 9s Qc 2d 5h 8s Kd");
    EXPECT_EQ(m.stored(), 900) << "taken when dealt";
    EXPECT_EQ(m.holds(), "11000") << "the hint keeps the jacks";
    // Hands 2 to 5 show only the held cards before the draw, here positions 0 and 1.
    for (int h = 1; h < 5; ++h)
        for (int i = 0; i < 5; ++i) EXPECT_EQ(m.faceUp(h, i), i < 2) << "hand " << h + 1 << " position " << i;
    ASSERT_TRUE(m.app.click("btnDeal"));
    EXPECT_EQ(m.game->state(), VideoPokerScript::STATE_DRAW);
    EXPECT_EQ(m.stored(), 900) << "nothing is paid before the hands are judged";
    // Three cards are replaced, so the wait is three card times plus the tick that pays.
    m.app.ticks(VideoPokerScript::kTicksPerDrawnCard * 3 + 1);
    ASSERT_EQ(m.game->state(), VideoPokerScript::STATE_PAYMENT);
    // Every hand keeps its jacks: at least 10 per unit each.
    EXPECT_GE(m.stored(), 900 + 5 * 10 * 2);
    EXPECT_EQ(m.app.label("txtWin"), std::to_string(m.stored() - 900));
    EXPECT_NE(m.app.label("txtBalance"), std::to_string(m.stored())) << "the label counts up";
}

TEST(VideoPoker, FiveHandsDrawTheirOwnCardsFromTheSame47) {
    Machine m;
    m.deal("As Kh 9d 5c 2s Qc 3d 4h 8s Td");
    // Hold nothing: every hand draws five.
    for (int i = 0; i < 5; ++i)
        if (m.game->isHeld(i)) m.app.pressShortcut(char('1' + i));
    ASSERT_EQ(m.holds(), "00000");
    // The same card may appear in several hands, such as 4h in hands 1 and 3, because each hand
    // draws from its own shuffle of the 47 undealt cards.
    m.stackDraws({"Ah Ad Ac 7s 7h", "2h 3h 4h 5h 6h", "Js Jh Jd Jc 6s", "Th Jc Qh Kd 9h"});
    m.drawAndPay();
    EXPECT_EQ(m.handIds(0), handFromText("Qc 3d 4h 8s Td"));
    EXPECT_EQ(m.handIds(1), handFromText("Ah Ad Ac 7s 7h"));
    EXPECT_EQ(m.handIds(2), handFromText("2h 3h 4h 5h 6h"));
    EXPECT_EQ(m.handIds(3), handFromText("Js Jh Jd Jc 6s"));
    EXPECT_EQ(m.handIds(4), handFromText("Th Jc Qh Kd 9h"));
    // Nothing, a full house, a straight flush, four of a kind, a straight: 90 + 500 + 250 + 40.
    EXPECT_EQ(m.game->currentWin, 880);
    EXPECT_EQ(m.app.sprite("ribbon1"), "common/ribbon_lose");
    EXPECT_EQ(m.app.sprite("ribbon3"), "common/ribbon_straight_flush");
    EXPECT_EQ(m.app.sprite("ribbon4"), "common/ribbon_4_of_a_king");
    // The rows of the hands won light up in the pay table; the others stay as they were.
    const Color unlit = m.game->payRows[0]->label->color;
    // Row index is the type minus 1: straight flush 1, four of a kind 2, full house 3, straight 5.
    // Row 0, the royal, was not won and supplies the unlit colour.
    for (int row : {1, 2, 3, 5}) EXPECT_NE(m.game->payRows[row]->label->color, unlit) << row;
    for (int row : {4, 6, 7, 8}) EXPECT_EQ(m.game->payRows[row]->label->color, unlit) << row;
}

TEST(VideoPoker, SeededHandsDrawOnlyUndealtCardsAndKeepTheHeldOnes) {
    // The fixed seed makes the unstacked draws of hands 2 to 5 repeatable.
    Machine m({.seed = 11});
    m.deal("Ks Kh 4c 7d 9s 2d 3d 5h 8s Qd");
    ASSERT_EQ(m.holds(), "11000");
    m.drawAndPay();
    const videopoker::Hand dealt = handFromText("Ks Kh 4c 7d 9s");
    std::vector<videopoker::Hand> hands;
    for (int h = 0; h < 5; ++h) {
        const auto ids = m.handIds(h);
        EXPECT_EQ(ids[0], dealt[0]);
        EXPECT_EQ(ids[1], dealt[1]);
        // Discarded cards count as dealt too, so a replacement may match none of the original
        // five.
        for (int i = 2; i < 5; ++i)
            EXPECT_EQ(std::count(dealt.begin(), dealt.end(), ids[static_cast<std::size_t>(i)]), 0)
                << "hand " << h + 1 << " drew a dealt card";
        hands.push_back(ids);
    }
    std::sort(hands.begin(), hands.end());
    // unique only drops equal neighbours, hence the sort; getting end back means there were no
    // duplicates. Two hands could match by chance, so this result belongs to the seed.
    EXPECT_EQ(std::unique(hands.begin(), hands.end()), hands.end()) << "each hand has its own draw";
}

TEST(VideoPoker, HoldingAllFiveDrawsNothingAndPaysOnTheNextTick) {
    Machine m;
    // The top stake needs 2500 chips, more than the starting 1000.
    m.setBalance(2500);
    m.app.click("btnBetMax");
    m.deal("Ts Js Qs Ks As 2d 3d 4h 8s Qd");
    ASSERT_EQ(m.holds(), "11111");
    ASSERT_TRUE(m.app.click("btnDeal"));
    EXPECT_EQ(m.game->state(), VideoPokerScript::STATE_DRAW);
    for (int h = 0; h < 5; ++h)
        for (Node* card : m.game->hand(h))
            EXPECT_TRUE(!card->animator || card->animator->playing.empty())
                << "no card turns in hand " << h + 1;
    m.app.ticks(1);
    EXPECT_EQ(m.game->state(), VideoPokerScript::STATE_PAYMENT);
    EXPECT_EQ(m.game->currentWin, 5 * 2500 * 50) << "five royals at fifty units";
    EXPECT_EQ(m.app.sprite("ribbon1"), "common/ribbon_straight_flush") << "a royal shows the straight flush";
}

TEST(VideoPoker, DealDuringTheCountUpCutsThePaymentShortAndDealsAgainAtTheSameStake) {
    Machine m;
    m.app.click("btnBetOne");
    m.deal("Ts Js Qs Ks As 2d 3d 4h 8s Qd");
    m.drawAndPay();
    // The store already holds the full win here: 1000 - 100 + 25000 = 25900.
    const int afterWin = m.stored();
    EXPECT_EQ(afterWin, 1000 - 100 + 5 * 2500 * 2);
    support::stackShoe(m.app.random(), cardsOf("2s 4h 6d 8c Ts"));
    ASSERT_TRUE(m.app.click("btnDeal"));
    EXPECT_EQ(m.game->state(), VideoPokerScript::STATE_DEAL);
    EXPECT_EQ(m.stored(), afterWin - 100);
    // An unfinished count would show some other number; the label must read 25900 - 100 = 25800.
    EXPECT_EQ(m.app.label("txtBalance"), std::to_string(afterWin - 100))
        << "the label jumped, then the stake left";
    EXPECT_EQ(m.app.label("txtBet"), "100");
}

TEST(VideoPoker, DigitKeysToggleHoldsAndEnterDealsAndDraws) {
    Machine m;
    support::stackShoe(m.app.random(), cardsOf("2s 4h 6d 8c Ts"));
    m.app.submit();  // the focus rests on Deal
    EXPECT_EQ(m.game->state(), VideoPokerScript::STATE_DEAL);
    EXPECT_FALSE(m.app.pressShortcut('1')) << "no holds before the cards have turned";
    m.app.ticks(VideoPokerScript::kDealTicks + 1);
    ASSERT_EQ(m.holds(), "00000");
    EXPECT_TRUE(m.app.pressShortcut('1'));
    EXPECT_TRUE(m.app.pressShortcut('5'));
    // Pressing 3 twice holds and releases the card, leaving only positions 0 and 4 held.
    EXPECT_TRUE(m.app.pressShortcut('3'));
    EXPECT_TRUE(m.app.pressShortcut('3'));
    EXPECT_EQ(m.holds(), "10001");
    // Hand 3 mirrors the holds: the held first card is face up and the released third is covered.
    EXPECT_TRUE(m.faceUp(2, 0));
    EXPECT_FALSE(m.faceUp(2, 2));
    m.app.submit();
    EXPECT_EQ(m.game->state(), VideoPokerScript::STATE_DRAW);
}

// Escape closes the rules panel and hands the keys back to Deal, so Enter deals as the panel says.
TEST(VideoPoker, EscapeFromTheRulesPanelLeavesEnterOnDeal) {
    Machine m;
    ASSERT_TRUE(m.app.click("btnInfo"));
    m.app.ticks(1);
    ASSERT_TRUE(m.game->info->activeSelf());
    // Back is held for one tick and then released, which makes a single key press.
    m.app.holdBack(true);
    m.app.ticks(1);
    m.app.holdBack(false);
    EXPECT_FALSE(m.game->info->activeSelf());
    EXPECT_EQ(m.app.scene().selected(), m.app.find("btnDeal"));
    m.app.submit();
    EXPECT_EQ(m.game->state(), VideoPokerScript::STATE_DEAL);
}

TEST(VideoPoker, TheTrainerIsRememberedAndPricesTheHolds) {
    {
        Machine m;
        EXPECT_FALSE(m.app.find("trainer")) << "off at first";
        m.app.click("btnTrainer");
        EXPECT_EQ(m.app.prefs().getInt(prefkeys::kVideoPokerTrainer), 1);
        m.deal("Ts Js Qs Ks As 2d 3d 4h 8s Qd");
        ASSERT_TRUE(m.game->analysis());
        EXPECT_EQ(m.app.label("txtTrainerHold"), "Your hold returns 2500.00 a hand");
        EXPECT_EQ(m.app.label("txtTrainerVerdict"), "Your hold is the best.");
        // Position 4 is the highest mask bit, so dropping it turns 11111 into 01111, the mask
        // priced below.
        m.app.pressShortcut('5');  // drop the ace: four to a royal
        const auto& a = *m.game->analysis();
        const double loss = a.lossPerHand(0b01111, 50);
        // At a stake of 50, one unit, the return per unit is already in chips, so the loss is the
        // royal's 2500 minus that return.
        EXPECT_NEAR(loss, 2500.0 - a.holds[0b01111].unitReturn(), 1e-9);
        char want[64];
        std::snprintf(want, sizeof want, "Costs %.2f chips a hand", loss);
        EXPECT_EQ(m.app.label("txtTrainerVerdict"), want);
    }
    {
        Machine m;  // switched on while holding: the figures are there at once
        m.deal("9h Th Jh 2c 2d");
        m.app.click("btnTrainer");
        ASSERT_TRUE(m.game->analysis());
        // rfind with start 0 matches only at the beginning, so this checks the prefix and leaves
        // the figure open.
        EXPECT_EQ(m.app.label("txtTrainerHold").rfind("Your hold returns ", 0), 0u);
        m.app.click("btnTrainer");  // off again, for the next screen below
    }
    // A stored 1 on a fresh screen: the trainer is on.
    HeadlessApp app;
    app.start();
    // Stored before the screen opens, so the setting and not a button click turns the trainer on.
    app.prefs().setInt(prefkeys::kVideoPokerTrainer, 1);
    app.click("btnVideoPoker");
    app.frames(1);
    EXPECT_TRUE(app.find("trainer"));
    EXPECT_EQ(app.find("btnTrainer")->findPath("txt")->label->text, "COACH ON");
}

TEST(VideoPoker, TheBackKeyDuringTheDealAsksAndLeavingLosesTheStake) {
    Machine m({.edition = "com.chipstack.videopoker"});
    ASSERT_NE(m.game, nullptr) << "the edition opens the machine at once";
    ASSERT_TRUE(m.app.click("btnDeal"));
    m.app.ticks(5);
    ASSERT_EQ(m.game->state(), VideoPokerScript::STATE_DEAL);
    m.app.holdBack(true);
    m.app.ticks(1);
    m.app.holdBack(false);
    ASSERT_NE(m.app.find("leaveQuestion"), nullptr) << "a round at stake asks first";
    // Time passes with the question open, and the round must not move on.
    m.app.ticks(200);
    EXPECT_EQ(m.game->state(), VideoPokerScript::STATE_DEAL) << "the deal waits for the answer";
    ASSERT_TRUE(m.app.click("btnLeave"));
    m.app.frames(1);
    // The screen is gone, so from here the checks go through the app and not through m.game.
    EXPECT_EQ(m.app.screen<VideoPokerScript>(), nullptr);
    // The 50 taken at the deal is not given back: 1000 - 50 = 950.
    EXPECT_EQ(m.stored(), 950);
    EXPECT_EQ(m.app.label("txtBalance"), "950");
}

}  // namespace
}  // namespace chipstack
