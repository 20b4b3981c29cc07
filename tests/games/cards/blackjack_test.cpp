#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/headless_app.h"
#include "core/pref_keys.h"
#include "games/cards/blackjack_script.h"
#include "support/stacked_shoe.h"
#include "support/tooltip.h"
#include "table/cards.h"

namespace chipstack {
namespace {

using support::card;
using BJ = BlackjackScript;

constexpr int A = 1, J = 11, Q = 12, K = 13;

// A Blackjack screen opened from the lobby, its shoe stacked with `shoe` (dealing order: dealer's up card,
// the hole card, the player's two cards, then every card drawn after) when it shuffles on creation.
struct Table {
    HeadlessApp app;
    BJ* game = nullptr;

    explicit Table(const std::vector<int>& shoe, int balance = 1000) {
        app.start();
        app.prefs().setInt(prefkeys::kBalance, balance);
        support::stackShoe(app.random(), shoe, kFourDeckShoe);
        app.click("btnBlackjack");
        app.frames(1);
        game = app.screen<BJ>();
    }

    int stored() { return app.prefs().getInt(prefkeys::kBalance); }
    // Chips by selector index (0: 5, 1: 10, 2: 25, 3: 100, 4: 500, 5: 1000) on the bet.
    void bet(int selector, int times = 1) {
        ASSERT_TRUE(app.click("selectChip" + std::to_string(selector)));
        for (int i = 0; i < times; ++i) ASSERT_TRUE(app.click("btnBet"));
    }
    // Lays `amount` in the fewest chips of 100, 25, 10 and 5.
    void betAmount(int amount) {
        for (auto [selector, value] : {std::pair{3, 100}, {2, 25}, {1, 10}, {0, 5}}) {
            if (amount >= value) bet(selector, amount / value);
            amount %= value;
        }
    }
    // Ticks until the player is asked something or the round is paid.
    void untilAsked() {
        for (int i = 0; i < 600 && game->state() != BJ::STATE_PLAY && game->state() != BJ::STATE_INSURANCE &&
                        !game->inPayment();
             ++i)
            app.ticks(1);
    }
    bool shown(const char* button) {
        Node* n = app.find(button);
        return n && n->activeInHierarchy();
    }
    // Where the chips of a type lie, across (their mean x).
    float chipsX(int type) {
        float sum = 0;
        int n = 0;
        for (Node* chip : game->chipList)
            if (chip && dataOf(*chip).typeID == type) sum += chip->position.x, ++n;
        return n ? sum / static_cast<float>(n) : 0;
    }
    std::string total(int panel) {
        Node* n = game->countList[static_cast<std::size_t>(panel)];
        return n->activeInHierarchy() ? game->txtNumList[static_cast<std::size_t>(panel)]->label->text : "-";
    }
};

// Whole rounds driven by the keyboard: the stake laid, the keys pressed at each question in turn, and what
// the round returned.
TEST(Blackjack, RoundsArePlayedAndSettled) {
    struct Case {
        const char* what;
        int bet;
        std::vector<int> shoe;
        std::string keys;  // pressed one per question (insurance or play), in order
        int staked, returned;
        std::string dealerTotal, handTotal;
        std::string ribbon1, ribbon2;  // "win", "lose" or "draw"; ribbon2 "" when there was no split
        std::string headline;          // the result banner's account of the hands
        // The chips on the felt: the bet, its double, the split-off hand's stake, its double, insurance.
        std::array<int, 5> felt;
    };
    // clang-format off
    const Case cases[] = {
        {"ten up, ace in the hole: no play, the player loses", 100,
         {card(K), card(A), card(10), card(9)}, "", 100, 0, "21", "19", "lose", "", "19 v DEALER BLACKJACK", {100, 0, 0, 0, 0}},
        {"ten up, ace in the hole: a natural ties", 100,
         {card(Q), card(A, 1), card(A, 2), card(J)}, "", 100, 100, "21", "21",
         "draw", "", "BLACKJACK v DEALER BLACKJACK", {100, 0, 0, 0, 0}},
        {"ace up, insured 20 against a ten in the hole", 100,
         {card(A), card(K), card(10), card(Q)}, "y", 150, 150, "21", "20",
         "draw", "", "INSURANCE WINS (+100)\n20 v DEALER BLACKJACK", {100, 0, 0, 0, 50}},
        {"ace up, insured 15 against a ten in the hole", 15,
         {card(A), card(J), card(10), card(9)}, "y", 22, 22, "21", "19",
         "draw", "", "INSURANCE WINS (+15)\n19 v DEALER BLACKJACK", {15, 0, 0, 0, 7}},
        {"ace up, insurance refused, blackjack", 100,
         {card(A), card(10), card(10, 1), card(K)}, "n", 100, 0, "21", "20",
         "lose", "", "20 v DEALER BLACKJACK", {100, 0, 0, 0, 0}},
        {"a natural against an ace up: no question, blackjack ties", 100,
         {card(A), card(K), card(A, 1), card(10)}, "", 100, 100, "21", "21",
         "draw", "", "BLACKJACK v DEALER BLACKJACK", {100, 0, 0, 0, 0}},
        {"a natural against an ace up and soft 17", 100,
         {card(A), card(6), card(A, 1), card(K)}, "", 100, 250, "17", "21",
         "win", "", "BLACKJACK v DEALER 17", {100, 0, 0, 0, 0}},
        {"a natural against a three-card 21", 100,
         {card(5), card(6), card(A), card(K), card(10)}, "", 100, 250, "21", "21",
         "win", "", "BLACKJACK v DEALER 21", {100, 0, 0, 0, 0}},
        {"the dealer stands on soft 17", 100,
         {card(A), card(6), card(10), card(8), card(4)}, "ns", 100, 200, "17", "18",
         "win", "", "18 v DEALER 17", {100, 0, 0, 0, 0}},
        {"ace, five and a ten count 16", 100,
         {card(10), card(7), card(A), card(5), card(10, 1)}, "hs", 100, 0, "17", "16",
         "lose", "", "16 v DEALER 17", {100, 0, 0, 0, 0}},
        {"a bust loses though the dealer busts too", 100,
         {card(10), card(6), card(10, 1), card(6, 1), card(K), card(K, 1)}, "h", 100, 0, "26", "26",
         "lose", "", "BUST v DEALER BUST", {100, 0, 0, 0, 0}},
        {"15 doubled against a dealer bust", 15,
         {card(10), card(6), card(5), card(6, 1), card(10, 1), card(K)}, "d", 30, 60, "26", "21",
         "win", "", "21 v DEALER BUST", {15, 15, 0, 0, 0}},
        {"split aces take one card each; ace-ten pays 1 to 1", 100,
         {card(9), card(8), card(A), card(A, 1), card(10), card(5)}, "p", 200, 200, "17", "16",
         "lose", "win", "21 & 16 v DEALER 17", {100, 0, 100, 0, 0}},
        {"split aces' ace-ten ties the dealer's 21", 100,
         {card(10), card(6), card(A), card(A, 1), card(10, 1), card(9), card(5)}, "p", 200, 100, "21", "20",
         "lose", "draw", "21 & 20 v DEALER 21", {100, 0, 100, 0, 0}},
        {"after a split only the doubled hand's return doubles", 100,
         {card(10), card(7), card(8), card(8, 1), card(10, 1), card(3), card(9)}, "psd", 300, 600, "17", "20",
         "win", "win", "18 & 20 v DEALER 17", {100, 0, 100, 100, 0}},
        {"a two-card 21 after splitting tens pays 3 to 2", 100,
         {card(10), card(8), card(K), card(10, 1), card(A), card(9)}, "ps", 200, 450, "18", "19",
         "win", "win", "BLACKJACK & 19 v DEALER 18", {100, 0, 100, 0, 0}},
        {"ace up, insured 15, no blackjack: the insurance is lost", 15,
         {card(A), card(9), card(10), card(Q)}, "ys", 22, 15, "20", "20",
         "draw", "", "INSURANCE LOSES (-7)\n20 v DEALER 20", {15, 0, 0, 0, 7}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table t(c.shoe);
        ASSERT_NE(t.game, nullptr);
        t.betAmount(c.bet);
        ASSERT_TRUE(t.app.pressShortcut('\n'));
        std::size_t next = 0;
        for (t.untilAsked(); !t.game->inPayment(); t.untilAsked()) {
            ASSERT_LT(next, c.keys.size()) << "asked once more, in state " << t.game->state();
            ASSERT_TRUE(t.app.pressShortcut(c.keys[next])) << "key " << c.keys[next];
            ++next;
        }
        EXPECT_EQ(next, c.keys.size()) << "the round ended before every question";
        EXPECT_EQ(t.game->currentBet, c.staked);
        EXPECT_EQ(t.app.label("txtCurrentWin"), std::to_string(c.returned));
        EXPECT_EQ(t.stored(), 1000 - c.staked + c.returned);
        EXPECT_EQ(t.total(0), c.dealerTotal);
        EXPECT_EQ(t.total(1), c.handTotal);
        EXPECT_EQ(t.game->playerRibbon1->image->shownSprite(), "common/ribbon_" + c.ribbon1);
        EXPECT_TRUE(t.app.label("txtResult").starts_with(c.headline + "   ")) << t.app.label("txtResult");
        // Every stake lies on the felt as its own chips; the BET label is the stake on the hands alone.
        for (std::size_t type = 0; type < c.felt.size(); ++type)
            EXPECT_EQ(t.game->chipTotal(static_cast<int>(type) + 1), c.felt[type])
                << "chip type " << type + 1;
        EXPECT_EQ(t.app.label("txtCurrentBet"), std::to_string(c.staked - c.felt[4]));
        EXPECT_TRUE(t.game->playerRibbon1->image->enabled);
        EXPECT_EQ(t.game->playerRibbon2->image->enabled, !c.ribbon2.empty());
        if (!c.ribbon2.empty()) {
            EXPECT_EQ(t.game->playerRibbon2->image->shownSprite(), "common/ribbon_" + c.ribbon2);
        }
        // Every card has turned face up, the hole card too, and the play buttons are gone.
        t.app.frames(30);
        for (Node* n : t.game->cardList)
            if (n) {
                EXPECT_NE(n->image->shownSprite(), "card_back");
            }
        for (const char* b : {"btnHit", "btnStand", "btnDouble", "btnSplit"}) EXPECT_FALSE(t.shown(b)) << b;
    }
}

TEST(Blackjack, OptionsFollowTheHandAndTheSplitHandsMoveAcross) {
    Table t({card(9), card(8), card(K), card(10), card(10, 1), card(5), card(4)});
    t.bet(3);
    ASSERT_TRUE(t.app.click("btnDeal"));
    t.untilAsked();
    ASSERT_EQ(t.game->state(), BJ::STATE_PLAY);
    for (const char* b : {"btnHit", "btnStand", "btnDouble", "btnSplit"})
        EXPECT_TRUE(t.shown(b)) << b;  // K-10
    EXPECT_EQ(t.total(0), "9");
    EXPECT_EQ(t.total(1), "20");

    ASSERT_TRUE(t.app.click("btnSplit"));
    EXPECT_EQ(t.total(2), "10");  // the ten waits on the right, its stake under it
    EXPECT_NEAR(t.chipsX(blackjack::kSplitType), t.game->cardList[BJ::kWaitingRow]->parent()->position.x, 8);
    t.untilAsked();
    EXPECT_FALSE(t.shown("btnSplit"));  // K and 10 again, but one split is all
    EXPECT_TRUE(t.shown("btnDouble"));
    EXPECT_EQ(t.total(1), "20");

    ASSERT_TRUE(t.app.click("btnStand"));
    EXPECT_EQ(t.total(3), "20");  // the first hand is over, on the left
    EXPECT_EQ(t.total(2), "-");
    const float firstX = t.game->cardList[BJ::kFirstHandRow]->parent()->position.x;
    const float inPlayX = t.game->cardList[BJ::kHandRow]->parent()->position.x;
    EXPECT_FLOAT_EQ(inPlayX - firstX, BJ::kSplitShift);
    EXPECT_FLOAT_EQ(inPlayX, t.game->countList[1]->position.x);
    // Each hand's stake lies under its two cards.
    const float half = static_cast<float>(t.game->cardShiftX) / 2;
    EXPECT_NEAR(t.chipsX(blackjack::kBetType), firstX + half, 8);
    EXPECT_NEAR(t.chipsX(blackjack::kSplitType), inPlayX + half, 8);
    t.untilAsked();
    EXPECT_EQ(t.total(1), "15");
    ASSERT_TRUE(t.app.click("btnHit"));
    t.untilAsked();
    EXPECT_EQ(t.total(1), "19");
    EXPECT_FALSE(t.shown("btnDouble"));  // three cards
    EXPECT_FALSE(t.shown("btnSplit"));
    EXPECT_TRUE(t.shown("btnHit"));
    ASSERT_TRUE(t.app.click("btnStand"));
    t.untilAsked();
    ASSERT_TRUE(t.game->inPayment());
    EXPECT_EQ(t.app.label("txtCurrentWin"), "400");  // 20 and 19 against 17
}

TEST(Blackjack, DoubleSplitAndInsuranceWithoutTheChipsChangeNothing) {
    // 140 chips, 100 staked: 40 left covers neither half the stake nor the stake.
    Table t({card(A, 2), card(9), card(8), card(8, 1), card(10)}, 140);
    t.bet(3);
    ASSERT_TRUE(t.app.click("btnDeal"));
    t.untilAsked();
    ASSERT_EQ(t.game->state(), BJ::STATE_INSURANCE);
    EXPECT_EQ(t.app.label("txtAlert"), "Please select Yes or No.");
    // The question shows the dealer's own ace and what insurance would cost.
    EXPECT_EQ(t.game->insuranceCard->image->shownSprite(), cardSpriteKey(card(A, 2)));
    EXPECT_EQ(t.app.label("txtCost"), "Insurance costs 50. It pays 2 to 1.");
    ASSERT_TRUE(t.app.click("btnYes"));
    EXPECT_EQ(t.app.label("txtAlert"), "Not enough chips!");
    EXPECT_EQ(t.game->state(), BJ::STATE_INSURANCE);
    EXPECT_TRUE(t.shown("insurance"));
    EXPECT_EQ(t.stored(), 40);
    EXPECT_EQ(t.game->currentBet, 100);

    ASSERT_TRUE(t.app.click("btnNo"));
    EXPECT_EQ(t.app.label("txtAlert"), "");
    ASSERT_EQ(t.game->state(), BJ::STATE_PLAY);
    for (const char* b : {"btnDouble", "btnSplit"}) {
        ASSERT_TRUE(t.app.click(b));
        EXPECT_EQ(t.app.label("txtAlert"), "Not enough chips!") << b;
        EXPECT_EQ(t.game->state(), BJ::STATE_PLAY) << b;
        for (const char* shown : {"btnHit", "btnStand", "btnDouble", "btnSplit"}) EXPECT_TRUE(t.shown(shown));
        EXPECT_EQ(t.stored(), 40);
        EXPECT_EQ(t.game->currentBet, 100);
        EXPECT_EQ(t.game->cardsInRow(BJ::kHandRow), 2);
        // Still offered, but looking unaffordable.
        EXPECT_LT(t.app.find(b)->image->color.a, 0.5f) << b;
    }
    ASSERT_TRUE(t.app.click("btnStand"));
    EXPECT_EQ(t.app.label("txtAlert"), "");  // the refusal goes with the next action
    t.untilAsked();
    EXPECT_TRUE(t.game->inPayment());
    EXPECT_EQ(t.stored(), 40);  // 16 against 20
}

TEST(Blackjack, HandsAreNamedWhereTheTotalSaysTooLittle) {
    // Dealer ten and six; the player's ace and six are soft 17, a ten makes them a hard 17; the dealer
    // draws a ten and busts.
    Table t({card(10), card(6), card(A), card(6, 1), card(10, 1), card(10, 2)});
    t.bet(3);
    ASSERT_TRUE(t.app.click("btnDeal"));
    t.untilAsked();
    ASSERT_EQ(t.game->state(), BJ::STATE_PLAY);
    auto name = [&](int panel) {
        Node* plate = t.game->handNameList[static_cast<std::size_t>(panel)];
        return plate->activeInHierarchy() ? plate->findPath("txt")->label->text : "-";
    };
    EXPECT_EQ(name(1), "SOFT 17");
    EXPECT_EQ(t.app.find("btnDouble")->image->color.a, 1.0f);  // affordable: full colour
    ASSERT_TRUE(t.app.click("btnHit"));
    t.untilAsked();
    EXPECT_EQ(name(1), "-");  // a hard 17: the badge says it all
    ASSERT_TRUE(t.app.click("btnStand"));
    t.untilAsked();
    ASSERT_TRUE(t.game->inPayment());
    EXPECT_EQ(name(0), "BUST 26");
}

TEST(Blackjack, EveryStakeIsSavedWhenTakenAndTheReturnWhenPaid) {
    // Insured, split, the first hand doubled: 100 + 50 + 100 + 100 staked.
    Table t({card(A), card(9), card(8), card(8, 1), card(3), card(9, 1), card(10)});
    auto& prefs = dynamic_cast<MemoryPrefs&>(t.app.prefs());
    t.bet(3);
    struct Step {
        const char* button;
        int stored;
        bool saved;
    };
    int saves = prefs.saves;
    for (const Step& s : {Step{"btnDeal", 900, true}, Step{"btnYes", 850, true}, Step{"btnSplit", 750, true},
                          Step{"btnDouble", 650, true}, Step{"btnStand", 650, false}}) {
        t.untilAsked();
        ASSERT_TRUE(t.app.click(s.button)) << s.button;
        EXPECT_EQ(t.stored(), s.stored) << s.button;
        EXPECT_EQ(prefs.saves > saves, s.saved) << s.button;
        saves = prefs.saves;
    }
    t.untilAsked();
    ASSERT_TRUE(t.game->inPayment());
    // The dealer's 20: the insurance is lost, the doubled 20 ties (200), the 18 loses.
    EXPECT_EQ(t.app.label("txtCurrentWin"), "200");
    EXPECT_EQ(t.stored(), 850);
    EXPECT_GT(prefs.saves, saves);
    EXPECT_EQ(t.game->currentBet, 350);
}

// The back key mid-hand asks first; Stay goes on with the hand, Leave goes home with the stakes gone.
TEST(Blackjack, TheBackKeyMidHandAsksAndLeavingLosesTheStakes) {
    Table t({card(9), card(8), card(5), card(6)});
    t.bet(3, 2);
    ASSERT_TRUE(t.app.click("btnDeal"));
    t.untilAsked();
    ASSERT_EQ(t.game->state(), BJ::STATE_PLAY);
    auto back = [&] {
        t.app.holdBack(true);
        t.app.ticks(1);
        t.app.holdBack(false);
        t.app.ticks(1);
    };
    back();
    ASSERT_TRUE(t.shown("leaveQuestion"));
    EXPECT_FALSE(t.app.pressShortcut('h')) << "the question keeps the table from the keyboard";
    ASSERT_TRUE(t.app.click("btnStay"));
    EXPECT_EQ(t.game->state(), BJ::STATE_PLAY);
    EXPECT_EQ(t.game->cardsInRow(BJ::kHandRow), 2);

    ASSERT_TRUE(t.app.pressShortcut('d'));  // 11 doubled: 400 at stake
    back();
    ASSERT_TRUE(t.app.click("btnLeave"));
    t.app.frames(1);
    EXPECT_EQ(t.app.screen<BJ>(), nullptr);
    EXPECT_NE(t.app.find("btnBlackjack"), nullptr);
    EXPECT_EQ(t.stored(), 600);
}

// Stay hands the focus back to the control that had it before the question; one that the round has since
// locked is never focused.
TEST(Blackjack, StayGivesTheFocusBackAndNeverToALockedControl) {
    Table t({card(9), card(8), card(5), card(6)});
    t.bet(3);
    ASSERT_TRUE(t.app.click("btnDeal"));
    auto askAndStay = [&] {
        t.app.holdBack(true);
        t.app.ticks(1);
        t.app.holdBack(false);
        ASSERT_EQ(t.app.scene().selected(), t.app.find("btnStay"));
        ASSERT_TRUE(t.app.click("btnStay"));
    };
    // Mid-deal Deal is locked and nothing else takes a click.
    t.app.scene().select(t.game->btnDeal);
    askAndStay();
    EXPECT_EQ(t.app.scene().selected(), nullptr);
    t.untilAsked();
    ASSERT_EQ(t.game->state(), BJ::STATE_PLAY);
    t.app.scene().select(t.game->btnHit);
    askAndStay();
    EXPECT_EQ(t.app.scene().selected(), t.game->btnHit);
    ASSERT_TRUE(t.app.pressShortcut('s'));
    EXPECT_EQ(t.game->state(), BJ::STATE_DEALER_GIVE_CARD);
}

// The bet circle names its payouts while pointed at or focused; leaving it or dealing hides them.
TEST(Blackjack, TheBetCircleTellsItsPayouts) {
    Table t({card(9), card(8), card(5), card(6)});
    t.app.pointAt(t.game->btnBet);
    ASSERT_NE(t.app.find("tooltip"), nullptr);
    EXPECT_EQ(t.app.label("txtTooltip"), "Bet   pays 1 to 1, blackjack 3 to 2");
    EXPECT_TRUE(support::tooltipBeside(*t.app.find("tooltip"), *t.game->btnBet));
    t.app.pointAt(t.game->btnDeal);
    EXPECT_EQ(t.app.find("tooltip"), nullptr);
    t.bet(3);  // picking a chip sends the focus to the bet
    ASSERT_EQ(t.app.scene().selected(), t.game->btnBet);
    EXPECT_NE(t.app.find("tooltip"), nullptr);
    ASSERT_TRUE(t.app.click("btnDeal"));
    EXPECT_EQ(t.app.find("tooltip"), nullptr);
}

// Turbo takes four steps a tick: the same split round, paid the same, in a quarter of the ticks.
TEST(Blackjack, TurboPlaysTheSameRoundInAQuarterOfTheTicks) {
    auto play = [](int speed) {
        Table t({card(10), card(6), card(8), card(8, 1), card(3), card(9), card(10, 1), card(7)});
        t.app.app().setGameSpeed(speed);
        t.bet(3);
        EXPECT_TRUE(t.app.click("btnDeal"));
        int ticks = 0;
        for (const char key : std::string("pds")) {
            for (; t.game->state() != BJ::STATE_PLAY && ticks < 1000; ++ticks) t.app.ticks(1);
            EXPECT_TRUE(t.app.pressShortcut(key)) << key;
        }
        for (; !t.game->inPayment() && ticks < 1000; ++ticks) t.app.ticks(1);
        return std::pair{ticks, t.stored()};
    };
    const auto [normalTicks, normalBalance] = play(1);
    const auto [turboTicks, turboBalance] = play(4);
    EXPECT_EQ(normalBalance, 1000 - 300 + 400 + 200);  // a doubled 20 and an 18 against a dealer's 23
    EXPECT_EQ(turboBalance, normalBalance);
    EXPECT_NEAR(turboTicks, normalTicks / 4.0, 4) << normalTicks;
}

// Seeded rounds with every choice drawn at random: across reshuffles, splits, doubles and insurance the
// books balance after every payment and the totals shown are the cards' totals.
TEST(Blackjack, ManySeededRoundsKeepTheBooks) {
    HeadlessApp app({.seed = 2024});
    app.start();
    app.prefs().setInt(prefkeys::kBalance, 1000000);
    ASSERT_TRUE(app.click("btnBlackjack"));
    app.frames(1);
    auto* game = app.screen<BJ>();
    ASSERT_NE(game, nullptr);
    std::mt19937 choices(7);
    int reshuffles = 0, splits = 0, insured = 0;
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(app.click("selectChip" + std::to_string(choices() % 4)));
        ASSERT_TRUE(app.click("btnBet"));
        const int before = app.prefs().getInt(prefkeys::kBalance);
        const int dealtBefore = game->shoe.shuffleCardID;
        ASSERT_TRUE(app.click("btnDeal"));
        if (game->shoe.shuffleCardID < dealtBefore) ++reshuffles;
        for (int i = 0; i < 2000 && !game->inPayment(); ++i) {
            if (game->state() == BJ::STATE_INSURANCE) {
                const bool yes = choices() % 2 == 0;
                insured += yes ? 1 : 0;
                ASSERT_TRUE(app.click(yes ? "btnYes" : "btnNo"));
            } else if (game->state() == BJ::STATE_PLAY) {
                std::vector<const char*> shown;
                for (const char* b : {"btnHit", "btnStand", "btnDouble", "btnSplit"})
                    if (Node* n = app.find(b); n && n->activeInHierarchy()) shown.push_back(b);
                const char* pick = shown[choices() % shown.size()];
                splits += std::string(pick) == "btnSplit" ? 1 : 0;
                ASSERT_TRUE(app.click(pick));
            } else {
                app.ticks(1);
            }
        }
        ASSERT_TRUE(game->inPayment());
        const int paid = std::stoi(app.label("txtCurrentWin"));
        EXPECT_EQ(app.prefs().getInt(prefkeys::kBalance), before - game->currentBet + paid);
        int onFelt = 0;
        for (Node* chip : game->chipList) onFelt += chip ? dataOf(*chip).count : 0;
        EXPECT_EQ(onFelt, game->currentBet) << "every chip taken lies on the felt";
        for (int row : {BJ::kDealerRow, BJ::kHandRow, BJ::kFirstHandRow})
            if (game->cardsInRow(row) > 0) {
                const std::size_t panel = row == BJ::kDealerRow ? 0 : row == BJ::kHandRow ? 1 : 3;
                EXPECT_EQ(game->txtNumList[panel]->label->text, std::to_string(game->countCardNum(row)));
            }
        ASSERT_TRUE(app.click("btnClear"));  // the next betting state (Deal would repeat the round)
    }
    EXPECT_GT(reshuffles, 0);
    EXPECT_GT(splits, 0);
    EXPECT_GT(insured, 0);
}

TEST(Blackjack, TheShoeIsReshuffledAtADealOnceMoreThan120CardsAreOut) {
    struct Case {
        int dealt;
        int afterDeal;
    };
    for (const Case& c : {Case{120, 124}, Case{121, 4}}) {
        Table t({});
        t.game->shoe.shuffleCardID = c.dealt;
        t.bet(1);
        ASSERT_TRUE(t.app.click("btnDeal"));
        EXPECT_EQ(t.game->shoe.shuffleCardID, c.afterDeal) << c.dealt;
    }
}

// Below 10 nothing is dealt (CardTables.DealWithNothingDownBelowTenDealsNothing).
TEST(Blackjack, DealWithNoChipsBetsTen) {
    struct Case {
        int balance;
        int staked;
    };
    for (const Case& c : {Case{1000, 10}, Case{10, 10}}) {
        Table t({card(9), card(8), card(10), card(6)}, c.balance);
        ASSERT_TRUE(t.app.click("btnDeal"));
        EXPECT_EQ(t.game->startBet, c.staked) << c.balance;
        EXPECT_EQ(t.stored(), c.balance - c.staked) << c.balance;
        EXPECT_EQ(t.game->state(), BJ::STATE_PLAYER_GIVE_CARD);
        EXPECT_FALSE(t.game->arrow1->image->enabled);
    }
}

TEST(Blackjack, CardsTurnPlayerFirstThenDealerAndTheHoleCardStaysDown) {
    Table t({card(9), card(8), card(10), card(6)});
    t.bet(3);
    ASSERT_TRUE(t.app.click("btnDeal"));
    auto shows = [&](int slot) {
        return t.game->cardList[static_cast<std::size_t>(slot)]->image->shownSprite();
    };
    // A flip held k clip lengths (0.2 s each) shows its face at k + 0.5: the player's cards at 0.3 s and
    // 0.5 s, the dealer's up card at 0.7 s, the hole card's back at 0.9 s.
    t.app.frames(20);
    EXPECT_EQ(shows(BJ::kHandRow), "card/card_10_4");
    EXPECT_EQ(shows(BJ::kHandRow + 1), "card_back");
    EXPECT_EQ(shows(BJ::kDealerRow), "card_back");
    t.app.frames(30);
    EXPECT_EQ(shows(BJ::kHandRow + 1), "card/card_6_4");
    EXPECT_EQ(shows(BJ::kDealerRow), "card/card_9_4");
    EXPECT_EQ(shows(BJ::kDealerRow + 1), "card_back");
    t.untilAsked();
    EXPECT_EQ(t.total(0), "9");  // the hole card does not count while it lies face down
    ASSERT_TRUE(t.app.pressShortcut('s'));
    t.app.frames(12);
    EXPECT_EQ(shows(BJ::kDealerRow + 1), "card/card_8_4");
}

TEST(Blackjack, TheLobbyTileAndTheSingleGameEditionOpenTheTable) {
    HeadlessApp lobby;
    lobby.start();
    EXPECT_EQ(lobby.screen<BJ>(), nullptr);
    ASSERT_TRUE(lobby.click("btnBlackjack"));
    lobby.frames(1);
    EXPECT_NE(lobby.screen<BJ>(), nullptr);

    HeadlessApp edition({.edition = "com.chipstack.blackjack"});
    edition.start();
    edition.frames(1);
    EXPECT_NE(edition.screen<BJ>(), nullptr);
}

}  // namespace
}  // namespace chipstack
