/*
 * Plays the three poker tables through the headless app the way a player would, from lobby tile to
 * payment, and checks what is shown against what is stored. Table opens the game, lays chips,
 * stacks the cards and advances ticks; playRounds runs rows of worked rounds through it. A round
 * has a fixed order: bet, then deal, then wait for the raise or fold decision, then click it, then
 * wait for payment, because each click needs the state before it. The stored balance, labels, chip
 * nodes and card nodes are the evidence, and cases get a fresh app so that no money or cards carry
 * over. The last tests open tables by edition, and include blackjack where the automatic bet is
 * concerned.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/headless_app.h"
#include "games/cards/caribbean_script.h"
#include "games/cards/holdem_script.h"
#include "games/cards/three_card_poker_script.h"
#include "platform/headless/headless_services.h"
#include "support/card_text.h"
#include "support/stacked_shoe.h"
#include "support/tooltip.h"

namespace chipstack {
namespace {

using support::cards;
using S = PokerTableScript;

// Cards for the nodes whose dealt ids never show (the dealer's hidden cards are dealt again after the
// decision): any cards the hand does not use.
std::vector<int> spares(const std::vector<int>& used, std::size_t n) {
    // Walks down from id 51 and skips the used ids, so the result is the same on each run: with 51
    // and 49 used and n = 2 it gives 50 and 48. It returns fewer than n if the ids run out.
    std::vector<int> out;
    for (int id = 51; id >= 0 && out.size() < n; --id)
        if (std::find(used.begin(), used.end(), id) == used.end()) out.push_back(id);
    return out;
}

// A poker table opened from its lobby tile, with the balance set first.
struct Table {
    // Holds the app that the game pointer below points into, so that pointer is of use only while
    // the table's screen is open. A test that leaves the table asks app.screen again instead.
    HeadlessApp app;
    PokerTableScript* game = nullptr;

    // The balance is written after start and before the tile is clicked, so the table already
    // opens with it. The frame after the click lets the new screen come up before it is looked up.
    // The checks are EXPECT because gtest's fatal assertions cannot be used in a constructor.
    explicit Table(const char* tile, int balance = 1000) {
        app.start();
        app.prefs().setInt("balance", balance);
        EXPECT_TRUE(app.click(tile));
        app.frames(1);
        game = app.screen<PokerTableScript>();
        EXPECT_NE(game, nullptr);
    }

    // Reads the stored preference, not a label, so a balance check also proves that the money was
    // written there.
    int balance() { return app.prefs().getInt("balance"); }
    // Enter as the desktop window passes it on: the button whose shortcut it is, else the focused control.
    bool enter() {
        // True means that a button took Enter as its shortcut. False does not mean that nothing
        // happened: the key has then gone to the focused control, which is how the rules panel
        // gets closed below.
        if (app.pressShortcut('\n')) return true;
        app.submit();
        return false;
    }
    std::string label(const char* name) { return app.label(name); }
    // Folds visibility and sprite into one string, so a table row can expect a hidden ribbon in
    // the same field as a named one.
    std::string ribbon(Node* r) const { return r->image->enabled ? r->image->overrideSprite : "(hidden)"; }

    // Chips by selector index (0: 5, 1: 10, 2: 25, 3: 100, 4: 500, 5: 1000).
    void bet(const char* area, int selector, int times = 1) {
        // The chip is selected once and each click on the area then lays one more of it:
        // bet("btnPair", 2, 2) lays two chips of 25, a pair bet of 50.
        ASSERT_TRUE(app.click("selectChip" + std::to_string(selector)));
        for (int i = 0; i < times; ++i) ASSERT_TRUE(app.click(area));
    }
    // Deals so that the player holds `player` and the dealer shows `dealer` (for Hold'em with `board`).
    void deal(const std::string& player, const std::string& dealer, const std::string& board = "") {
        // The number of player cards tells the games apart: three, five, or two for Hold'em. The
        // board stays empty for the first two.
        const auto p = cards(player), d = cards(dealer), b = cards(board);
        std::vector<int> used = p;
        used.insert(used.end(), d.begin(), d.end());
        used.insert(used.end(), b.begin(), b.end());
        // All the named cards are in the used list by now, so no filler can repeat one of them.
        // Five fillers cover each branch below, where x[3] is the last one taken.
        const auto x = spares(used, 5);
        std::vector<int> shoe;
        if (p.size() == 3) {  // player, dealer x3; the dealer's cards after the decision
            shoe = {p[0], x[0], p[1], x[1], p[2], x[2], d[0], d[1], d[2]};
        } else if (p.size() == 5) {  // player, dealer x5 (the dealer's fifth stays); then its first four
            shoe = {p[0], x[0], p[1], x[1], p[2], x[2], p[3], x[3], p[4], d[4], d[0], d[1], d[2], d[3]};
        } else {  // player, dealer x2, three board cards, two dealt unseen; dealer, board, dealer, board
            // For "Ah 3h" against "5d Kc" on "2h 7h Jh 5c 9s" the order is Ah, x, 3h, x, 2h, 7h,
            // Jh, x, x, 5d, 5c, Kc, 9s. The last four are drawn after the decision and alternate
            // between dealer and board, so swapping them would change both hands.
            shoe = {p[0], x[0], p[1], x[1], b[0], b[1], b[2], x[2], x[3], d[0], b[3], d[1], b[4]};
        }
        // The shoe has to be stacked before the click, because Deal starts the drawing.
        support::stackShoe(app.random(), shoe);
        ASSERT_TRUE(app.click("btnDeal"));
    }
    // Advances one tick at a time and stops on the first tick that shows the state, or at once if
    // the table is already there. The limit of 400 turns a table that never gets there into a
    // failure instead of an endless loop.
    void until(int state) {
        for (int i = 0; i < 400 && game->state() != state; ++i) app.ticks(1);
        ASSERT_EQ(game->state(), state);
    }
    std::vector<Node*> chips(int typeID) {
        std::vector<Node*> out;
        // The list can hold null entries, which are passed over. The type is the bet area the chip
        // lies on, such as poker::kAnteArea.
        for (Node* chip : game->chipList)
            if (chip && dataOf(*chip).typeID == typeID) out.push_back(chip);
        return out;
    }
    // A lost bet's chips are faded, not removed, so half opacity is the line between lost and live
    // chips.
    static bool dimmed(const Node* chip) { return chip->image->color.a < 0.5f; }
};

// The amounts are whole returns, stakes included, and win contains pairWin. In the first three
// card row 500 is 100 for the pair bet, 200 for the ante and 200 for the raise, on 250 staked.
struct RoundCase {
    const char* what;
    const char* player;
    const char* dealer;
    const char* board;
    int anteChips, pairChips;  // of 100 and of 25
    bool raise;
    int pairWin;  // shown once the player's cards are ranked (three cards)
    int win;      // the round's whole return
    const char* playerRibbon;
    const char* dealerRibbon;
};

// Opens a new table for each row, so each starts from a balance of 1000 and with no chips down.
void playRounds(const char* tile, const std::vector<RoundCase>& cases) {
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.what);
        Table t(tile);
        t.bet("btnAnte", 3, c.anteChips);
        if (c.pairChips) t.bet("btnPair", 2, c.pairChips);
        // One ante chip and two pair chips make 100 + 50 = 150, which leaves 850 once Deal has
        // taken the stake.
        const int stake = 100 * c.anteChips + 25 * c.pairChips;
        t.deal(c.player, c.dealer, c.board);
        EXPECT_EQ(t.balance(), 1000 - stake);  // the stake is saved when taken
        t.until(S::STATE_RAISE_FOLD);
        // While the decision is open just the pair bet has been settled, so this label shows its
        // win alone, and 0 where no pair bet was laid.
        EXPECT_EQ(t.label("txtCurrentWin"), std::to_string(c.pairWin));
        // The raise is a multiple of the ante set by the rules: one ante at three card poker and
        // Caribbean stud, two at Hold'em, so an ante of 100 needs 200 more there.
        const int raise = 100 * c.anteChips * t.game->rules().raiseAntes;
        if (c.raise) {
            ASSERT_TRUE(t.app.click("btnRaise"));
            // The pair bet's win is on the label but not yet in the balance: in the first three
            // card row this is 1000 - 150 - 100 = 750, with no trace of the 100 already shown.
            EXPECT_EQ(t.balance(), 1000 - stake - raise);
            // With few chips down, the raise copies the ante chip by chip, so one ante chip gives
            // two raise chips at Hold'em. Near the table's chip limit this count no longer holds,
            // and the limit test compares sums instead.
            EXPECT_EQ(t.chips(poker::kRaiseArea).size(),
                      static_cast<std::size_t>(c.anteChips * t.game->rules().raiseAntes));
        } else {
            ASSERT_TRUE(t.app.click("btnFold"));
        }
        t.until(S::STATE_PAYMENT);
        EXPECT_EQ(t.label("txtCurrentWin"), std::to_string(c.win));
        // The first three card row ends at 1000 - 150 - 100 + 500 = 1250. Its fold row stakes no
        // raise and ends at 1000 - 150 + 100 = 950.
        EXPECT_EQ(t.balance(), 1000 - stake - (c.raise ? raise : 0) + c.win);  // the return saved when paid
        EXPECT_EQ(t.ribbon(t.game->playerRibbon), c.playerRibbon);
        EXPECT_EQ(t.ribbon(t.game->bankerRibbon), c.dealerRibbon);
        // Ante and raise come back with more than their stake on a win, just their stake on a tie.
        const int mainWin = c.win - c.pairWin, mainStake = 100 * c.anteChips + (c.raise ? raise : 0);
        // The ante chips fade just when ante and raise bring back nothing. The pair win is taken
        // out first, or a fold that keeps it would look like a main bet that paid.
        for (Node* chip : t.chips(poker::kAnteArea)) EXPECT_EQ(Table::dimmed(chip), mainWin == 0);
        // A tie tells the two checks apart: at Hold'em 300 comes back on 300 staked, so the chips
        // are not dimmed and yet the ante is not lit.
        EXPECT_EQ(t.game->ante->image->enabled, mainWin > mainStake);
    }
}

// These are the sprite names that ribbon() returns. The rules tests use some of the same names,
// such as kFlush and kNotQualified, for hand type numbers in the poker namespace, so the two must
// not be mixed.
constexpr const char* kPair = "common/ribbon_1_pair";
constexpr const char* kTwoPairs = "common/ribbon_2_pairs";
constexpr const char* kHigh = "common/ribbon_high_card";
constexpr const char* kNotQualified = "common/ribbon_not_qualified";
constexpr const char* kStraightFlush = "common/ribbon_straight_flush";
constexpr const char* kFlush = "common/ribbon_flush";
constexpr const char* kStraight = "common/ribbon_straight";
constexpr const char* kLose = "common/ribbon_lose";

// The rows cover a win on all bets, a dealer who does not qualify with and without a pair bet, a
// loss by the last card and a fold. In the fold row the 100 returned is the pair bet's alone.
TEST(ThreeCardPoker, WorkedRounds) {
    playRounds("btnThreeCardPoker",
               {
                   {"pair of fives against a pair of threes: 100 + 200 + 200", "5h 5c Kd", "3s 3d 9c", "", 1,
                    2, true, 100, 500, kPair, kPair},
                   {"the dealer's J-9-4 does not qualify: 100 + 200 + 100", "5h 5c Kd", "Js 9d 4c", "", 1, 2,
                    true, 100, 400, kPair, kNotQualified},
                   {"Q-7-2 against J-9-4: ante 2 times, the play bet back", "Qh 7c 2d", "Js 9d 4c", "", 1, 0,
                    true, 0, 300, kHigh, kNotQualified},
                   {"Q-7-2 against Q-7-3: the threes decide", "Qh 7c 2d", "Qs 7d 3c", "", 1, 0, true, 0, 0,
                    kHigh, kHigh},
                   {"a fold keeps the pair bet's win, and the dealer's ribbon shows", "5h 5c Kd", "Js 9d 4c",
                    "", 1, 2, false, 100, 100, kPair, kNotQualified},
               });
}

// Selector 1 is the 10 chip, so ante and raise are 10 each. The straight flush brings the ante
// back seven times and the raise twice, 70 + 20, and no pair bet adds to it.
TEST(ThreeCardPoker, StraightFlushWithAnteTenReturnsSeventyAndTwenty) {
    Table t("btnThreeCardPoker");
    t.bet("btnAnte", 1);
    t.deal("9h Th Jh", "Ks 8d 4c");
    t.until(S::STATE_RAISE_FOLD);
    ASSERT_TRUE(t.app.click("btnRaise"));
    t.until(S::STATE_PAYMENT);
    EXPECT_EQ(t.label("txtCurrentWin"), "90");
    EXPECT_EQ(t.ribbon(t.game->playerRibbon), kStraightFlush);
}

// Without an ante there is nothing to raise, so the table must pass from the player's cards to the
// dealer's with no decision between.
TEST(ThreeCardPoker, OnlyAPairBetTurnsTheDealerWithoutAsking) {
    Table t("btnThreeCardPoker");
    t.bet("btnPair", 2, 2);
    t.deal("7h 7c 7d", "Ks 8d 4c");
    // Pins the exact tick of the change: after kOpenTicks the state still holds, and one more tick
    // moves it on. Waiting with until() would hide a round that turns too early or too late.
    t.app.ticks(ThreeCardPokerScript::kOpenTicks);
    EXPECT_EQ(t.game->state(), S::STATE_PLAYER_OPEN);
    t.app.ticks(1);
    EXPECT_EQ(t.game->state(), S::STATE_BANKER_OPEN);
    // Had the table offered a decision on the way, the Raise button would be showing here.
    EXPECT_FALSE(t.game->btnRaise->activeInHierarchy());
    EXPECT_TRUE(t.game->pair->image->enabled);
    t.app.ticks(S::kBankerOpenTicks + 1);
    EXPECT_EQ(t.game->state(), S::STATE_PAYMENT);
    EXPECT_EQ(t.label("txtCurrentWin"), "1550");  // 50 at 31 times; nothing else is settled
    // The balance ends at 2500. The stake is taken at the deal and the 1550 already contains it,
    // so it must not be returned a second time.
    EXPECT_EQ(t.balance(), 1000 - 50 + 1550);
    EXPECT_EQ(t.ribbon(t.game->bankerRibbon), kHigh);
}

// The loss and the fold both return 0 and differ in the balance: the loss also costs the raise of
// 100, the fold just the ante. Both hands keep their ribbons after a fold here, unlike at Hold'em.
TEST(CaribbeanStud, WorkedRounds) {
    playRounds("btnCaribbean",
               {
                   {"two pairs against a pair of sixes: 200 + 300", "Kh Kc 4d 4s 9c", "6s 6d 2c Jh 8d", "", 1,
                    0, true, 0, 500, kTwoPairs, kPair},
                   {"K-Q-9-5-3 does not qualify: ante 2 times, raise back, even for Q-J-8-4-2",
                    "Qh Jc 8d 4s 2c", "Ks Qd 9c 5h 3d", "", 1, 0, true, 0, 300, kHigh, kNotQualified},
                   {"A-K-9 beats A-K-7 at the third card; the raise pays 2", "Ah Kc 9d 3s 2c",
                    "As Kd 7c 4h 2d", "", 1, 0, true, 0, 400, kHigh, kHigh},
                   {"below ace-king against a qualifying dealer loses", "Qh Jc 8d 4s 2c", "6s 6d 2h Js 8h",
                    "", 1, 0, true, 0, 0, kHigh, kPair},
                   {"fold: the ante lost, the dealer's hand still shown", "Kh Kc 4d 4s 9c", "6s 6d 2c Jh 8d",
                    "", 1, 0, false, 0, 0, kTwoPairs, kPair},
               });
}

// The banner gives the whole return and then the net: an ante of 100 and a raise of 100 that bring
// 400 read "400 (+200)". After a fold it names the net win that a raise would have made: the
// Hold'em flush would have returned 700 on 300 staked, so it says 400.
TEST(PokerTables, RibbonsNameTheHandsAndTheBannerSaysWhatDecided) {
    struct Case {
        const char* tile;
        const char* player;
        const char* dealer;
        const char* board;
        bool raise;
        const char* playerName;
        const char* dealerName;
        const char* banner;
    };
    const std::vector<Case> cases = {
        {"btnThreeCardPoker", "8h 8c Qd", "8s 8d 9c", "", true, "PAIR OF EIGHTS  8-8-Q",
         "PAIR OF EIGHTS  8-8-9", "PAIRS OF EIGHTS, QUEEN KICKER   YOU WIN 400 (+200)"},
        {"btnThreeCardPoker", "Kh 9c 4d", "Ks 9d 4c", "", true, "KING HIGH  K-9-4", "KING HIGH  K-9-4",
         "TIE: BOTH HOLD KING HIGH   PUSH: 200 BACK"},
        {"btnThreeCardPoker", "Qh 7c 2d", "Js 9d 4c", "", false, "QUEEN HIGH  Q-7-2", "JACK HIGH  J-9-4",
         "FOLDED: YOU WOULD HAVE WON 100   NO WIN (-100)"},
        {"btnCaribbean", "Ah Kc 9d 3s 2c", "As Kd 7c 4h 2d", "", true, "ACE-KING  A-K-9-3-2",
         "ACE-KING  A-K-7-4-2", "BOTH ACE-KING, NINE KICKER   YOU WIN 400 (+200)"},
        {"btnCaribbean", "Ah 9h 7h 4h 2h", "As 9s 7s 4s 2s", "", true, "FLUSH, ACE HIGH  A-9-7-4-2",
         "FLUSH, ACE HIGH  A-9-7-4-2", "TIE: BOTH HOLD FLUSH, ACE HIGH   PUSH: 200 BACK"},
        {"btnCaribbean", "Kh Kc 4d 4s 9c", "6s 6d 2c Jh 8d", "", false, "KINGS AND FOURS  K-K-4-4-9",
         "PAIR OF SIXES  6-6-J-8-2", "FOLDED: YOU WOULD HAVE WON 300   NO WIN (-100)"},
        {"btnHoldem", "Ks 4h", "Qs Jd", "7c 7d 7h 2s 3d", true, "THREE SEVENS  7-7-7-K-4",
         "THREE SEVENS  7-7-7-Q-J", "THREE SEVENS EACH, KING KICKER   YOU WIN 600 (+300)"},
        {"btnHoldem", "2h 2d", "3d Ac", "5h 6c 7d 8c 9s", true, "STRAIGHT, NINE HIGH  9-8-7-6-5",
         "STRAIGHT, NINE HIGH  9-8-7-6-5", "TIE: BOTH HOLD STRAIGHT, NINE HIGH   PUSH: 300 BACK"},
        {"btnHoldem", "Ah 3h", "5d Kc", "2h 7h Jh 5c 9s", false, "FLUSH, ACE HIGH  A-J-7-3-2",
         "PAIR OF FIVES  5-5-K-J-9", "FOLDED: YOU WOULD HAVE WON 400   NO WIN (-100)"},
    };
    // Reads a caption only while its plate is active, so a right text on a plate that is not
    // showing fails the comparison.
    auto text = [](Node* plate) {
        return plate->activeSelf() ? plate->findPath("txt")->label->text : "(hidden)";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tile) + " " + c.player + " v " + c.dealer);
        Table t(c.tile);
        t.bet("btnAnte", 3);
        t.deal(c.player, c.dealer, c.board);
        t.until(S::STATE_RAISE_FOLD);
        ASSERT_TRUE(t.app.click(c.raise ? "btnRaise" : "btnFold"));
        t.until(S::STATE_PAYMENT);
        EXPECT_EQ(text(t.game->playerCaption), c.playerName);
        EXPECT_EQ(text(t.game->bankerCaption), c.dealerName);
        EXPECT_EQ(t.game->txtResult->label->text, c.banner);
    }
}

// The decision is where the player needs this text, so it is checked before Raise or Fold is
// clicked. The pair note says that the 100 is paid at the end, in line with playRounds, where the
// balance gets it at payment.
TEST(PokerTables, TheHandIsNamedWhenTheDecisionOpensAndAPairBetWinSaysWhenItIsPaid) {
    Table three("btnThreeCardPoker");
    three.bet("btnAnte", 3);
    three.bet("btnPair", 2, 2);
    three.deal("5h 5c Kd", "3s 3d 9c");
    three.until(S::STATE_RAISE_FOLD);
    EXPECT_EQ(three.game->playerCaption->findPath("txt")->label->text, "PAIR OF FIVES  5-5-K");
    EXPECT_EQ(three.game->pairNote->findPath("txt")->label->text, "PAIR PLUS WINS 100: PAID AT THE END");
    EXPECT_EQ(three.label("txtAlert"), "Please select Raise or Fold.");

    // At Hold'em the hand so far is the own two and the flop; the board's last two are still face down.
    Table holdem("btnHoldem");
    holdem.bet("btnAnte", 3);
    holdem.deal("5d Kh", "4d 4c", "5c 7c Jd 2h 9s");
    holdem.until(S::STATE_RAISE_FOLD);
    // The five cards known so far are 5d, Kh, 5c, 7c and Jd. With the covered 9s counted the last
    // kicker would be 9 instead of 7, so this text also shows that the hidden cards do not leak
    // into the caption.
    EXPECT_EQ(holdem.game->playerCaption->findPath("txt")->label->text, "PAIR OF FIVES  5-5-K-J-7");
    // The ribbon stays off because the hand can still change with the last two board cards.
    EXPECT_FALSE(holdem.game->playerRibbon->image->enabled);
}

// Ante and raise are 10 each: the ante pays 20, and the royal flush brings the raise back 201
// times, 2010, together 2030.
TEST(CaribbeanStud, RoyalFlushWithAnteTenReturnsTwentyAndTwoThousandTen) {
    Table t("btnCaribbean");
    t.bet("btnAnte", 1);
    t.deal("Th Jh Qh Kh Ah", "6s 6d 2c Jc 8d");
    t.until(S::STATE_RAISE_FOLD);
    // Only the dealer's last card shows while the player decides.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(dataOf(*t.game->bankerCard[i]).isCover, i < 4) << i;
    ASSERT_TRUE(t.app.click("btnRaise"));
    t.until(S::STATE_PAYMENT);
    EXPECT_EQ(t.label("txtCurrentWin"), "2030");
    // The four covered cards are dealt again after the decision, and by payment all five must lie
    // face up.
    for (Node* card : t.game->bankerCard) EXPECT_FALSE(dataOf(*card).isCover);
}

// The raise is 200 here, so a tie returns 300 and a dealer who does not qualify gives 200 + 200.
// The pair of twos shows a pair ribbon although the rules settle it as not qualified: the ribbon
// names the hand held, not the type used for payment.
TEST(CasinoHoldem, WorkedRounds) {
    playRounds("btnHoldem", {
                                {"a flush against a pair of fives: 300 + 400", "Ah 3h", "5d Kc",
                                 "2h 7h Jh 5c 9s", 1, 0, true, 0, 700, kFlush, kPair},
                                {"a pair of threes does not qualify: ante 2 times, raise back", "8h 6h",
                                 "3d 3c", "2h 7c Jd 5c 9s", 1, 0, true, 0, 400, kStraight, kNotQualified},
                                {"both play the board: a tie returns ante and raise", "2h 2d", "3d Ac",
                                 "5h 6c 7d 8c 9s", 1, 0, true, 0, 300, kStraight, kStraight},
                                {"a pair of twos is below qualifying, yet still a pair to the player",
                                 "2d Kh", "4d 4c", "2h 7c Jd 5c 9s", 1, 0, true, 0, 0, kPair, kPair},
                                {"fold: a lost ribbon for the player, none for the dealer", "Ah 3h", "5d Kc",
                                 "2h 7h Jh 5c 9s", 1, 0, false, 0, 0, kLose, "(hidden)"},
                            });
}

// A fold ends the betting but not the deal: the cards that were still covered are turned as after
// a raise.
TEST(CasinoHoldem, TheDealersCardsAndTheLastTwoBoardCardsTurnAfterAFold) {
    Table t("btnHoldem");
    t.bet("btnAnte", 3);
    t.deal("Ah 3h", "5d Kc", "2h 7h Jh 5c 9s");
    t.until(S::STATE_RAISE_FOLD);
    // The flop is in slots 0 to 2, and slots 3 and 4 are still covered.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(dataOf(*t.game->middleCard[i]).isCover, i >= 3) << i;
    ASSERT_TRUE(t.app.click("btnFold"));
    t.until(S::STATE_PAYMENT);
    // The dealer's two cards and the last two board cards are drawn after the decision, so
    // comparing ids slot by slot proves that each reached its own place. An uncovered card alone
    // would not show that.
    const auto board = cards("2h 7h Jh 5c 9s"), dealer = cards("5d Kc");
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(dataOf(*t.game->middleCard[i]).isCover);
        EXPECT_EQ(dataOf(*t.game->middleCard[i]).cardID, board[i]);
    }
    for (int i = 0; i < 2; ++i) EXPECT_EQ(dataOf(*t.game->bankerCard[i]).cardID, dealer[i]);
}

// At the showdown each side's own cards outside the five it shows are shaded, and the board cards that
// neither side plays; the next round clears the shade. One row per hand type, and a tie.
TEST(CasinoHoldem, EachSidesCardsOutsideItsFiveAreShaded) {
    struct Case {
        const char* what;
        const char* player;
        const char* dealer;
        const char* board;
        const char* shaded;
    };
    // In the row with four eights the player plays 8-8-8-8-K and the dealer 8-8-8-K-Q. That leaves
    // the 2h and the Jd out of their own hands and the 3d out of both, while the king stays bright
    // because it is played.
    const Case cases[] = {
        {"royal flush against a pair of nines", "Jh Th", "9s 9d", "Ah Kh Qh 2c 7d", "2c 7d"},
        {"straight flush against a pair of kings", "6c 5c", "Ks 3h", "9c 8c 7c Kd 2s", "3h 2s"},
        {"four of a kind against three", "8c 2h", "Qs Jd", "8h 8d 8s Kc 3d", "2h Jd 3d"},
        {"full house against two pairs", "Ks 2d", "9c 4s", "Kh Kd 5s 5c 9h", "2d 4s"},
        {"flush against a pair of fives", "Ah 3h", "5d 4c", "2h 7h Jh 5c 9s", "4c"},
        {"a flush where every card plays", "Ah 3h", "5d Kc", "2h 7h Jh 5c 9s", ""},
        {"straight against the board's twos", "6s 5h", "Kc 3d", "9d 8s 7h 2c 2d", "3d"},
        {"three of a kind against two pairs", "Qh 9d", "Ac 4d", "Qs Qd 7c 4h 2s", "2s"},
        {"two pairs against two pairs", "6c Kd", "As 3c", "Jh Jc 6d 3s 2h", "2h"},
        {"a pair of tens against ace high", "Ts 4c", "Ks 7d", "Th 8c 5d 3s 2h", "3s 2h"},
        {"no pair: the player's ace plays", "Ac 3s", "Kd 5c", "Qd 9c 7s 4h 2d", "3s 2d"},
        {"a pair of threes is below fours but still shown", "3h 8d", "Ad 7c", "Kh Ts 6c 3d 2c", "2c"},
        {"a tie on the board's straight", "2c 3d", "4s 5h", "9h Td Jc Qs Kh", "2c 3d 4s 5h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table t("btnHoldem");
        t.bet("btnAnte", 3);
        t.deal(c.player, c.dealer, c.board);
        t.until(S::STATE_RAISE_FOLD);
        ASSERT_TRUE(t.app.click("btnRaise"));
        t.until(S::STATE_PAYMENT);
        // This is a copy, so adding the dealer's and board cards leaves the game's own list as it
        // was. The node pointers are used again after the round is cleared.
        std::vector<Node*> all = t.game->playerCard;
        all.insert(all.end(), t.game->bankerCard.begin(), t.game->bankerCard.end());
        all.insert(all.end(), t.game->middleCard.begin(), t.game->middleCard.end());
        std::vector<int> shaded;
        for (Node* card : all)
            if (card->image->color != Color{}) shaded.push_back(dataOf(*card).cardID);
        std::vector<int> expected = cards(c.shaded);
        // The nodes come in the order player, dealer, board and the row lists its cards in its own
        // order, so both are sorted and compared as sets.
        std::sort(shaded.begin(), shaded.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shaded, expected);
        ASSERT_TRUE(t.enter());  // the next betting state
        for (Node* card : all) EXPECT_EQ(card->image->color, Color{});
    }
}

// A raise on a table near its 2000 chips: 1,200 ante chips of 5 (one Rebet) leave no room for a copy of
// each, so the raise lies as fewer chips of its whole sum; on a table full to 2000 the table's chips are
// laid again as fewer chips first (a lost pair bet stays dimmed). The raise is paid in full.
TEST(PokerTables, ARaiseAtTheTablesLimitIsLaidAndPaidInFull) {
    // The chip counts are laid by one Rebet and returned is the whole payment. For the Hold'em row
    // the ante is 6000 and the raise 12000, paid at 3 and 2 times: 18000 + 24000.
    struct Case {
        const char* tile;
        const char* player;
        const char* dealer;
        const char* board;
        int anteChips, pairChips;  // of 5, from one Rebet
        int returned;
    };
    const Case cases[] = {
        {"btnThreeCardPoker", "5h 5c Kd", "3s 3d 9c", "", 1200, 0, 12000 + 12000},         // ante 2, raise 2
        {"btnThreeCardPoker", "Qh 7c 2d", "Js 9d 4c", "", 1000, 1000, 10000 + 5000},       // a full table
        {"btnCaribbean", "2h 5h 9h Jh Kh", "6s 6d 2c Jc 8d", "", 1200, 0, 12000 + 36000},  // a flush: raise 6
        {"btnCaribbean", "Qh Jc 8d 4s 2c", "Ks Qd 9c 5h 3d", "", 1200, 0, 12000 + 6000},   // no qualifier
        {"btnCaribbean", "2h 5h 9h Jh Kh", "6s 6d 2c Jc 8d", "", 2000, 0, 20000 + 60000},  // a full table
        {"btnHoldem", "Ah 3h", "5d Kc", "2h 7h Jh 5c 9s", 1200, 0, 18000 + 24000},         // a flush: ante 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tile) + " " + c.player + " " + std::to_string(c.anteChips));
        // The balance has to cover ante, pair bet and raise together. The dearest row, the full
        // Caribbean table, stakes 10000 + 10000.
        Table t(c.tile, 40000);
        // Fills the remembered bet directly, so that one click can lay a thousand chips or more.
        // The two lists run in parallel: entry i has its area in one and its value in the other.
        t.game->rebetCount = c.anteChips + c.pairChips;
        for (int i = 0; i < t.game->rebetCount; ++i) {
            t.game->rebetTypeList[static_cast<std::size_t>(i)] =
                i < c.anteChips ? poker::kAnteArea : poker::kPairBetArea;
            // The 5 is the chip's value, not a number of chips: 1200 entries of 5 make the ante of
            // 6000 checked below.
            t.game->rebetCountList[static_cast<std::size_t>(i)] = 5;
        }
        ASSERT_TRUE(t.app.click("btnRebet"));
        const int ante = 5 * c.anteChips, pair = 5 * c.pairChips;
        ASSERT_EQ(t.game->chipTotal(poker::kAnteArea), ante);
        t.deal(c.player, c.dealer, c.board);
        t.until(S::STATE_RAISE_FOLD);
        ASSERT_TRUE(t.app.click("btnRaise"));
        const int raise = ante * t.game->rules().raiseAntes;
        EXPECT_EQ(t.balance(), 40000 - ante - pair - raise);
        // The raise may lie as larger chips than the ante, so sums are compared here and not chip
        // counts.
        EXPECT_EQ(t.game->chipTotal(poker::kRaiseArea), raise) << "the whole raise lies on the table";
        // Laying the chips again as fewer pieces must not change what is staked on an area,
        // neither here nor on the pair bet.
        EXPECT_EQ(t.game->chipTotal(poker::kAnteArea), ante);
        EXPECT_EQ(t.game->chipTotal(poker::kPairBetArea), pair);
        // Runs just in the row with a pair bet, where queen high has already lost it. Chips that
        // were laid again have to come back dimmed too.
        for (Node* chip : t.chips(poker::kPairBetArea))
            EXPECT_TRUE(Table::dimmed(chip)) << "the lost pair bet";
        t.until(S::STATE_PAYMENT);
        EXPECT_EQ(t.label("txtCurrentWin"), std::to_string(c.returned));
        // In the first row 6000 + 6000 is staked and 24000 returned, so the balance ends at 52000.
        EXPECT_EQ(t.balance(), 40000 - ante - pair - raise + c.returned);
    }
}

// The raise takes what it needs from the stored balance: exactly enough leaves 0; less refuses with the
// message and keeps the decision open, where a fold still ends the round.
// Each bet circle names its payouts beside it, clear of the header and of the other circles.
TEST(PokerTables, BetCircleTooltipsCoverNoOtherCircle) {
    for (const char* tile : {"btnThreeCardPoker", "btnCaribbean", "btnHoldem"}) {
        SCOPED_TRACE(tile);
        Table t(tile);
        std::vector<Node*> circles;
        // A table need not have all three circles, so null nodes are left out.
        for (Node* n : {t.game->btnAnte, t.game->btnPair, t.game->raise})
            if (n) circles.push_back(n);
        for (Node* area : circles) {
            // A circle without a hover handler has no tooltip to test, but it stays in the list as
            // one that the others' tooltips must not cover.
            if (!area->button || !area->button->onHover) continue;
            t.app.pointAt(area);
            const Node* tip = t.app.find("tooltip");
            ASSERT_NE(tip, nullptr) << area->name;
            EXPECT_TRUE(support::tooltipBeside(*tip, *area));
            for (Node* other : circles)
                if (other != area) {
                    EXPECT_TRUE(support::tooltipBeside(*tip, *other)) << area->name;
                }
        }
        // Pointing at Deal, outside the circles, has to take the last tooltip away.
        t.app.pointAt(t.game->btnDeal);
        EXPECT_EQ(t.app.find("tooltip"), nullptr);
    }
}

TEST(PokerTables, RaiseNeedsTheWholeRaiseInTheBalance) {
    struct Case {
        const char* tile;
        const char* player;
        const char* dealer;
        const char* board;
        int balance;  // before the ante of 100
        bool affordable;
    };
    // The ante of 100 goes first, so 200 leaves exactly the 100 that a three card raise costs and
    // 199 falls one short. Hold'em needs 300 for the same ante, because its raise is 200.
    const Case cases[] = {
        {"btnThreeCardPoker", "5h 5c Kd", "3s 3d 9c", "", 200, true},
        {"btnThreeCardPoker", "5h 5c Kd", "3s 3d 9c", "", 199, false},
        {"btnCaribbean", "Kh Kc 4d 4s 9c", "6s 6d 2c Jh 8d", "", 200, true},
        {"btnHoldem", "Ah 3h", "5d Kc", "2h 7h Jh 5c 9s", 300, true},
        {"btnHoldem", "Ah 3h", "5d Kc", "2h 7h Jh 5c 9s", 250, false},  // 150 left for a raise of 200
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tile) + " with " + std::to_string(c.balance));
        Table t(c.tile, c.balance);
        t.bet("btnAnte", 3);
        t.deal(c.player, c.dealer, c.board);
        t.until(S::STATE_RAISE_FOLD);
        ASSERT_TRUE(t.app.click("btnRaise"));
        if (c.affordable) {
            // An affordable raise is done once the money is taken and the dealer's turn has begun,
            // so these rows stop here without waiting for payment.
            EXPECT_EQ(t.balance(), 0);
            EXPECT_EQ(t.game->state(), S::STATE_BANKER_OPEN);
            continue;
        }
        EXPECT_EQ(t.label("txtAlert"), "You don't have enoguh chips to raise.");
        // A refused raise must change nothing: the state, the balance and the empty raise area are
        // all as before the click, and Fold is still offered.
        EXPECT_EQ(t.game->state(), S::STATE_RAISE_FOLD);
        EXPECT_EQ(t.balance(), c.balance - 100);
        EXPECT_TRUE(t.game->btnFold->activeInHierarchy());
        EXPECT_TRUE(t.chips(poker::kRaiseArea).empty());
        ASSERT_TRUE(t.app.click("btnFold"));
        t.until(S::STATE_PAYMENT);
        // The fold loses the ante and there is no pair bet to pay, so the balance stays at its
        // value after the deal.
        EXPECT_EQ(t.balance(), c.balance - 100);
    }
}

// A raise is a stake like any other: while the chips cannot be saved it is refused and the decision
// waits; once a save works the same raise is taken.
TEST(PokerTables, NoRaiseIsTakenWhileTheChipsCannotBeSaved) {
    Table t("btnThreeCardPoker");
    // The cast gives access to failSaves, which belongs to the headless app's in-memory
    // preferences.
    auto& prefs = static_cast<MemoryPrefs&>(t.app.prefs());
    t.bet("btnAnte", 3);
    t.deal("5h 5c Kd", "3s 3d 9c");
    t.until(S::STATE_RAISE_FOLD);
    prefs.failSaves = true;
    // Changes a key other than the balance, so the 900 expected below still reflects the ante
    // alone.
    prefs.setInt("sound", 1);
    prefs.save();  // a failing save, as the save guard meets it
    ASSERT_TRUE(t.app.click("btnRaise"));
    EXPECT_EQ(t.label("txtAlert"), "Your chips cannot be saved yet. Please wait.");
    EXPECT_EQ(t.game->state(), S::STATE_RAISE_FOLD);
    EXPECT_EQ(t.balance(), 900);
    EXPECT_TRUE(t.chips(poker::kRaiseArea).empty());
    // Saving has to work again before the ticks run, or the retry within them would fail as well
    // and the second raise would be refused.
    prefs.failSaves = false;
    t.app.ticks(300);  // the guard's retry succeeds
    ASSERT_TRUE(t.app.click("btnRaise"));
    EXPECT_EQ(t.balance(), 800);
    EXPECT_EQ(t.game->state(), S::STATE_BANKER_OPEN);
}

// With an automatic ante of 10, the raise leaves 980 at three card poker and Caribbean stud and
// 970 at Hold'em. Leaving afterwards must neither refund the stakes nor take more.
TEST(PokerTables, DealWithNoChipsAntesTenAndLeavingMidHandKeepsTheStakes) {
    for (const char* tile : {"btnThreeCardPoker", "btnCaribbean", "btnHoldem"}) {
        SCOPED_TRACE(tile);
        Table t(tile);
        ASSERT_TRUE(t.app.click("btnDeal"));
        EXPECT_EQ(t.game->anteBet, 10);
        EXPECT_EQ(t.balance(), 990);
        t.until(S::STATE_RAISE_FOLD);
        ASSERT_TRUE(t.app.click("btnRaise"));
        const int left = 990 - 10 * t.game->rules().raiseAntes;
        EXPECT_EQ(t.balance(), left);
        // Back is held across one tick so that the table sees the press, then let go before the
        // question is answered.
        t.app.holdBack(true);
        t.app.ticks(1);
        t.app.holdBack(false);
        ASSERT_TRUE(t.app.click("btnLeave"));  // a round at stake asks before it is left
        t.app.frames(1);
        // The table's screen is gone from here on, so the test reads just the stored balance and
        // no longer touches t.game.
        EXPECT_EQ(t.app.screen<PokerTableScript>(), nullptr);
        EXPECT_EQ(t.balance(), left);
    }
}

TEST(PokerTables, KeysRaiseFoldAndDealButNotThroughTheRulesPanel) {
    for (const char* tile : {"btnThreeCardPoker", "btnCaribbean", "btnHoldem"}) {
        SCOPED_TRACE(tile);
        Table t(tile);
        // Checks that the raise key is refused before any cards are dealt, so a stray press cannot
        // place a stake.
        EXPECT_FALSE(t.app.pressShortcut('r'));  // no decision open
        ASSERT_TRUE(t.app.click("btnInfo"));
        t.app.ticks(1);
        EXPECT_FALSE(t.enter());  // the panel covers Deal: Enter closes the panel instead
        EXPECT_EQ(t.game->state(), ChipTableScript::STATE_BET);
        EXPECT_FALSE(t.game->info->activeInHierarchy());
        // The same key now reaches Deal, as the panel is closed. Nothing has been bet, so the
        // round starts with the automatic ante.
        EXPECT_TRUE(t.enter());
        EXPECT_EQ(t.game->state(), S::STATE_PLAYER_OPEN);
        t.until(S::STATE_RAISE_FOLD);
        EXPECT_TRUE(t.app.pressShortcut('r'));
        EXPECT_EQ(t.game->state(), S::STATE_BANKER_OPEN);
        t.until(S::STATE_PAYMENT);
        // The second round comes from Enter on the result, without a new bet, and gives the fold
        // key an open decision to act on.
        EXPECT_TRUE(t.enter());  // on the result, Enter repeats the round
        EXPECT_EQ(t.game->state(), S::STATE_PLAYER_OPEN);
        t.until(S::STATE_RAISE_FOLD);
        EXPECT_TRUE(t.app.pressShortcut('f'));
        EXPECT_TRUE(t.game->isFold);
    }
}

// These editions skip the lobby: the table must be up after start and one frame, with no tile
// clicked. Two editions share the three card table.
TEST(PokerTables, SingleGameEditionsOpenTheirTable) {
    const std::pair<const char*, std::string_view> editions[] = {
        {"com.chipstack.threecardpoker", "threecard"},
        {"com.chipstack.threecardpoker.classic", "threecard"},
        {"com.chipstack.caribbeanstud", "caribbean"},
        {"com.chipstack.holdem", "holdem"},
    };
    for (auto [edition, screen] : editions) {
        HeadlessApp app({.edition = edition});
        app.start();
        app.frames(1);
        auto* game = app.screen<PokerTableScript>();
        ASSERT_NE(game, nullptr) << edition;
        EXPECT_EQ(game->pokerConfig().screenName, screen) << edition;
    }
}

// Below the automatic 10 and with nothing down, Deal deals nothing at every table with an automatic bet:
// with the 5 chip affordable it asks for a bet, with nothing affordable it opens the no-chips alert.
TEST(CardTables, DealWithNothingDownBelowTenDealsNothing) {
    // Uses HeadlessApp directly because Table looks for a PokerTableScript, while ChipTableScript
    // also fits the blackjack table. The balances 4 and 5 lie on either side of the smallest chip,
    // and 9 is the last below the automatic bet.
    for (const char* tile : {"btnThreeCardPoker", "btnCaribbean", "btnHoldem", "btnBlackjack"})
        for (int balance : {0, 4, 5, 9}) {
            SCOPED_TRACE(std::string(tile) + " with " + std::to_string(balance));
            HeadlessApp app;
            app.start();
            app.prefs().setInt("balance", balance);
            ASSERT_TRUE(app.click(tile));
            app.frames(1);
            ASSERT_TRUE(app.click("btnDeal"));
            auto* game = app.screen<ChipTableScript>();
            ASSERT_NE(game, nullptr);
            EXPECT_EQ(game->alert->activeInHierarchy(), balance < 5);
            if (balance >= 5) {
                EXPECT_EQ(app.label("txtAlert"), "Please place your bet first.");
            }
            // Gives a round that was started by mistake time to show itself before the state and
            // the balance are checked.
            app.ticks(200);
            EXPECT_EQ(game->state(), ChipTableScript::STATE_BET) << "no round was dealt";
            EXPECT_EQ(app.prefs().getInt("balance"), balance);
        }
}

}  // namespace
}  // namespace chipstack
