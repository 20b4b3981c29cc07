/*
 * Plays whole Baccarat rounds through the headless app: chips are laid by clicks, the shoe is
 * stacked, the deal is started and the clock is stepped until payment. What the screen shows is
 * then compared with the rules: cards, totals, ribbons, history, balance and chip brightness. A
 * round needs that order, since the bet areas lock once dealing starts. The Table helper carries
 * the app and the game script through these steps, and the tests that count ticks step the clock
 * themselves.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/headless_app.h"
#include "games/cards/baccarat_script.h"
#include "platform/text.h"
#include "support/stacked_shoe.h"

namespace chipstack {
namespace {

using support::card;

// A Baccarat screen opened from the lobby, past its creation step.
struct Table {
    HeadlessApp app;
    BaccaratScript* game = nullptr;

    // An edition can open the game by itself, so the lobby tile is clicked only when no Baccarat
    // screen is up yet. The frame that follows lets the screen finish its creation before the
    // script is fetched.
    explicit Table(HeadlessOptions options = {}) : app(std::move(options)) {
        app.start();
        if (!app.screen<BaccaratScript>()) app.click("btnBaccarat");
        app.frames(1);
        game = app.screen<BaccaratScript>();
    }

    // Chips by selector index (0: 5, 1: 10, ...) on an area ("btnTie", "btnBanker", "btnPlayer").
    void bet(const std::string& area, int selector, int times = 1) {
        // The chip is picked once and then laid by each click on the area, so bet("btnPlayer", 1,
        // 3) stakes three 10s. A failed ASSERT leaves only this helper; the calling test records
        // the failure and runs on.
        ASSERT_TRUE(app.click("selectChip" + std::to_string(selector)));
        for (int i = 0; i < times; ++i) ASSERT_TRUE(app.click(area));
    }
    // Deals a shoe stacked with `cards` in dealing order: Player, Banker, Player, Banker, then third cards.
    void deal(const std::vector<int>& cards) {
        // The stacking has to come before the click, because the click starts the deal that uses
        // the shoe.
        support::stackShoe(app.random(), cards, kCountingSingleDeck);
        ASSERT_TRUE(app.click("btnDeal"));
    }
    void toPayment() {
        // Steps one tick at a time so the clock halts on the very tick payment begins, before the
        // payment stage can run out. The longest round needs 101 ticks for four cards and 51 for
        // each third card, 203 in all, so 400 is reached only by a round that is stuck.
        for (int i = 0; i < 400 && game->state() != BaccaratScript::STATE_PAYMENT; ++i) app.ticks(1);
        ASSERT_EQ(game->state(), BaccaratScript::STATE_PAYMENT);
    }
    // Counts by visibility: the image of a third card that was not drawn stays disabled.
    int dealt(const std::array<Node*, 3>& side) const {
        int n = 0;
        for (Node* c : side) n += c->image->enabled ? 1 : 0;
        return n;
    }
    // Joins the name of every lit marker, so two lit at once give a text such as "tieplayer" that
    // matches no expected winner, and none lit gives an empty text.
    std::string winnerShown() const {
        std::string out;
        for (auto [node, name] : {std::pair{game->tie, "tie"}, std::pair{game->banker, "banker"},
                                  std::pair{game->player, "player"}})
            if (node->image->enabled) out += name;
        return out;
    }
};

TEST(Baccarat, DrawingRulesDecideTheThirdCardsAndTheWinner) {
    struct Case {
        const char* what;
        std::vector<int> shoe;  // dealing order; a spare card last shows a wrong draw
        int playerCards, bankerCards;
        int playerTotal, bankerTotal;
        const char* winner;
        const char* playerRibbon;
        const char* bankerRibbon;
    };
    // The second argument of card() picks another suit, so equal ranks are still different cards.
    // Trace of "third card 8, banker 2 draws": Player 1+3 = 4 and Banker 1+1 = 2; Player draws the
    // 8 for 12, shown as 2; Banker draws the 5 for 7 and wins.
    const Case cases[] = {
        {"player natural 8 against 3",
         {card(8), card(1), card(13), card(2), card(5)},
         2,
         2,
         8,
         3,
         "player",
         "common/ribbon_win",
         "common/ribbon_lose"},
        {"banker natural 9 against 2",
         {card(1), card(9), card(1, 1), card(13, 1), card(5)},
         2,
         2,
         2,
         9,
         "banker",
         "common/ribbon_lose",
         "common/ribbon_win"},
        {"player 6 stands, banker 5 draws",
         {card(6), card(2), card(13), card(3), card(4), card(5)},
         2,
         3,
         6,
         9,
         "banker",
         "common/ribbon_lose",
         "common/ribbon_win"},
        {"player 7 and banker 6 stand",
         {card(7), card(6), card(10), card(12), card(5)},
         2,
         2,
         7,
         6,
         "player",
         "common/ribbon_win",
         "common/ribbon_lose"},
        {"third card 8, banker 3 stands",
         {card(2), card(1), card(3), card(2, 1), card(8), card(5)},
         3,
         2,
         3,
         3,
         "tie",
         "common/ribbon_draw",
         "common/ribbon_draw"},
        {"third card 8, banker 2 draws",
         {card(1), card(1, 1), card(3), card(1, 2), card(8), card(5)},
         3,
         3,
         2,
         7,
         "banker",
         "common/ribbon_lose",
         "common/ribbon_win"},
        {"third card king, banker 3 draws",
         {card(2), card(1), card(2, 1), card(2, 2), card(13), card(3)},
         3,
         3,
         4,
         6,
         "banker",
         "common/ribbon_lose",
         "common/ribbon_win"},
        {"third card king, banker 4 stands",
         {card(2), card(2, 1), card(3), card(2, 2), card(13), card(5)},
         3,
         2,
         5,
         4,
         "player",
         "common/ribbon_win",
         "common/ribbon_lose"},
        {"third card 6, banker 6 draws",
         {card(1), card(3), card(4), card(3, 1), card(6), card(2)},
         3,
         3,
         1,
         8,
         "banker",
         "common/ribbon_lose",
         "common/ribbon_win"},
        {"third card 2, banker 5 stands",
         {card(1), card(2), card(2, 1), card(3), card(2, 2), card(4)},
         3,
         2,
         5,
         5,
         "tie",
         "common/ribbon_draw",
         "common/ribbon_draw"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new table per case, so that no balance, chip or card carries over from the case
        // before.
        Table t;
        t.bet("btnPlayer", 1);
        t.deal(c.shoe);
        t.toPayment();
        // Card counts are checked as well as totals, because a wrongly drawn ten or court card
        // would leave the total unchanged.
        EXPECT_EQ(t.dealt(t.game->playerCard), c.playerCards);
        EXPECT_EQ(t.dealt(t.game->bankerCard), c.bankerCards);
        EXPECT_EQ(t.app.label("txtPlayerNum"), std::to_string(c.playerTotal));
        EXPECT_EQ(t.app.label("txtBankerNum"), std::to_string(c.bankerTotal));
        EXPECT_EQ(t.winnerShown(), c.winner);
        EXPECT_EQ(t.app.sprite("playerRibbon"), c.playerRibbon);
        EXPECT_EQ(t.app.sprite("bankerRibbon"), c.bankerRibbon);
    }
}

// Player 8+0 is a natural against Banker 1+2 = 3, so the round goes from the first deal straight
// to payment without passing through either third-card state.
TEST(Baccarat, NaturalPaysRightAfterTheFirstFourCardsHaveTurned) {
    Table t;
    t.bet("btnPlayer", 1);
    t.deal({card(8), card(1), card(13), card(2)});
    EXPECT_EQ(t.game->state(), BaccaratScript::STATE_GIVE_CARD_START);
    for (const char* area : {"btnTie", "btnBanker", "btnPlayer", "btnDeal", "btnShop"})
        EXPECT_FALSE(t.app.click(area)) << area << " is locked while cards are dealt";
    // Pins the exact length of the first deal: after 100 ticks it is still running, and tick 101
    // moves on to payment.
    t.app.ticks(100);
    EXPECT_EQ(t.game->state(), BaccaratScript::STATE_GIVE_CARD_START);
    EXPECT_FALSE(t.app.find("playerNum")) << "totals wait for the cards to turn";
    t.app.ticks(1);
    EXPECT_EQ(t.game->state(), BaccaratScript::STATE_PAYMENT);
    EXPECT_EQ(t.app.label("txtCurrentWin"), "20");
    // The 10 on Player left the balance at 990 and came back as 20.
    EXPECT_EQ(t.app.prefs().getInt("balance"), 1010);
}

TEST(Baccarat, ThirdCardsComeFiftyTicksApartAndTheTableReopensAfterPayment) {
    Table t;
    t.bet("btnBanker", 1);
    // Player 1+4 = 5 draws a 6; Banker 3+3 = 6 draws against a 6.
    t.deal({card(1), card(3), card(4), card(3, 1), card(6), card(2)});
    // The same 101 ticks as for a natural, but here the Player's third card comes next instead of
    // payment. The total is already 1+4+6 = 11, shown as 1.
    t.app.ticks(101);
    EXPECT_EQ(t.game->state(), BaccaratScript::STATE_GIVE_CARD_PLAYER);
    EXPECT_EQ(t.app.label("txtPlayerNum"), "1") << "the third card counts as soon as it is dealt";
    // Fifty ticks must leave the state alone and the next one must change it, so a wait that is
    // one tick too short or too long fails.
    t.app.ticks(50);
    EXPECT_EQ(t.game->state(), BaccaratScript::STATE_GIVE_CARD_PLAYER);
    t.app.ticks(1);
    EXPECT_EQ(t.game->state(), BaccaratScript::STATE_GIVE_CARD_BANKER);
    // Banker 6 draws because the Player's third card is a 6, and 3+3+2 makes 8.
    EXPECT_EQ(t.app.label("txtBankerNum"), "8");
    t.app.ticks(51);
    EXPECT_EQ(t.game->state(), BaccaratScript::STATE_PAYMENT);
    // The winning 10 on Banker returns 19.5, cut to 19.
    EXPECT_EQ(t.app.prefs().getInt("balance"), 1000 - 10 + 19);

    // The extra tick is the one that changes the state, as with the waits between cards.
    t.app.ticks(BaccaratScript::kPaymentTicks + 1);
    EXPECT_EQ(t.game->state(), BaccaratScript::STATE_BET);
    EXPECT_EQ(t.app.label("txtBalance"), "1009");
    EXPECT_EQ(t.app.label("txtLastWin"), "19");
    EXPECT_EQ(t.winnerShown(), "");
    // Cards are reused from round to round, so each must be hidden, turned to its back and
    // stripped of its number, or the next deal would start from old values.
    for (Node* c : t.game->playerCard) {
        EXPECT_FALSE(c->image->enabled);
        EXPECT_EQ(c->image->shownSprite(), "card_back");
        EXPECT_EQ(dataOf(*c).cardNum, 0);
    }
    EXPECT_FALSE(t.app.find("bankerRibbon")->image->enabled);
    EXPECT_TRUE(t.app.click("btnTie")) << "the bet areas open again";
}

TEST(Baccarat, PaymentReturnsWinnersAndTieStakesAndDimsOnlyLosers) {
    struct Bet {
        const char* area;
        int selector;  // 0: a 5, 1: a 10
        int times;
    };
    struct Case {
        const char* what;
        std::vector<Bet> bets;
        std::vector<int> shoe;
        int stake, win;
        std::vector<float> alphas;  // per chip, in the order laid
    };
    // Neither shoe needs a third card: 7 against 7 stands on both sides, and Banker's 9 against 3
    // is a natural.
    const std::vector<int> tie77 = {card(7), card(7, 1), card(13), card(12)};
    const std::vector<int> bankerNatural = {card(3), card(9), card(13), card(13, 1)};
    // In the tie case 60 is staked: the 10 on Tie returns 90 and the other five chips come back as
    // 50, making 140. No chip lost, so all keep full alpha.
    const Case cases[] = {
        {"tie",
         {{"btnTie", 1, 1}, {"btnBanker", 1, 2}, {"btnPlayer", 1, 3}},
         tie77,
         60,
         140,
         {1, 1, 1, 1, 1, 1}},
        {"one 5 on Banker", {{"btnBanker", 0, 1}}, bankerNatural, 5, 9, {1}},
        {"two 5s on Banker", {{"btnBanker", 0, 2}}, bankerNatural, 10, 19, {1, 1}},
        {"losers dimmed",
         {{"btnBanker", 0, 1}, {"btnPlayer", 1, 1}, {"btnTie", 1, 1}},
         bankerNatural,
         25,
         9,
         {1, 0.3f, 0.3f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table t;
        for (const Bet& b : c.bets) t.bet(b.area, b.selector, b.times);
        EXPECT_EQ(t.app.label("txtCurrentBet"), std::to_string(c.stake));
        t.deal(c.shoe);
        // The whole stake has left the saved balance once the deal starts; the win is added only
        // at payment.
        EXPECT_EQ(t.app.prefs().getInt("balance"), 1000 - c.stake);
        t.toPayment();
        EXPECT_EQ(t.app.label("txtCurrentWin"), std::to_string(c.win));
        EXPECT_EQ(t.app.prefs().getInt("balance"), 1000 - c.stake + c.win);
        std::vector<float> alphas;
        // The chip list can hold empty slots, which are skipped while the laying order is kept.
        for (Node* chip : t.game->chipList)
            if (chip) alphas.push_back(chip->image->color.a);
        // The alphas are compared exactly, so a loser must be set to 0.3f itself and not to a
        // value near it.
        EXPECT_EQ(alphas, c.alphas);
    }
}

TEST(Baccarat, HistoryShowsTheWinnersTotalInParenthesesAndScrollsTheSeededRoundsOut) {
    Table t;
    // Reads one side's twelve history cells, row 1 being the newest. The path names the row
    // because every row has its own txtNum.
    auto column = [&](const char* side) {
        std::vector<std::string> out;
        for (int i = 1; i <= 12; ++i)
            out.push_back(t.app.find("baccarat")->findPath(concat(side, i, "/txtNum"))->label->text);
        return out;
    };
    // Taken before the first round, since creation fills the rows at random and the shift by one
    // row can only be checked against a copy.
    const std::vector<std::string> seededB = column("B");
    t.bet("btnPlayer", 1);
    // Player A+2 = 3 draws a king and stays on 3; Banker's 7 stands.
    t.deal({card(1), card(7), card(2), card(13), card(13, 1)});
    t.toPayment();
    EXPECT_EQ(t.app.label("txtPlayerNum"), "3");
    EXPECT_EQ(t.app.label("txtBankerNum"), "7");
    EXPECT_EQ(column("P")[0], "3");
    EXPECT_EQ(column("B")[0], "(7)");
    // The newest made-up round has moved from row 1 to row 2.
    EXPECT_EQ(column("B")[1], seededB[0]);

    // 5-5: Player 5 draws a king, Banker 5 against a king stands.
    ASSERT_TRUE(t.app.click("btnRebet"));
    t.deal({card(2), card(2, 1), card(3), card(3, 1), card(13)});
    t.toPayment();
    EXPECT_EQ(column("P")[0], "(5)");
    EXPECT_EQ(column("B")[0], "(5)");
    EXPECT_EQ(column("P")[1], "3");
    EXPECT_EQ(column("B")[1], "(7)");

    // Ten more rounds: the twelve made-up rounds of creation are gone.
    for (int round = 0; round < 10; ++round) {
        ASSERT_TRUE(t.app.click("btnRebet"));
        const int p = round % 2 == 0 ? 9 : 8;  // naturals: no third card
        // Banker's ace and ten make 1 each time, while Player alternates between 9 and 8, so a row
        // that failed to move would stand out in Player's column.
        t.deal({card(p), card(1), card(13), card(10)});
        t.toPayment();
    }
    std::vector<std::string> expectedP, expectedB;
    // Counts down because the newest round is on top: round 9 gives "(8)" in row 1 and round 0
    // gives "(9)" in row 10. The tie and the first round fill rows 11 and 12.
    for (int round = 9; round >= 0; --round) {
        expectedP.push_back(round % 2 == 0 ? "(9)" : "(8)");
        expectedB.push_back("1");
    }
    for (auto [p, b] : {std::pair{"(5)", "(5)"}, std::pair{"3", "(7)"}}) {
        expectedP.push_back(p);
        expectedB.push_back(b);
    }
    EXPECT_EQ(column("P"), expectedP);
    EXPECT_EQ(column("B"), expectedB);
}

TEST(Baccarat, CreationSeedsTwelveRandomRoundsPlayerThenBanker) {
    HeadlessApp app;
    app.start();
    // Fractions for Player, then Banker, oldest round first.
    for (int round = 0; round < 12; ++round) app.random().pushFractions({(round % 10) / 10.0 + 0.05, 0.75});
    app.click("btnBaccarat");
    app.frames(1);
    // All 24 queued fractions, two for each of the twelve rounds, must have been used by creation.
    EXPECT_EQ(app.random().pendingFractions(), 0u);
    Node* screen = app.find("baccarat");
    // Newest first: round 11 had Player 1, Banker 7.
    EXPECT_EQ(screen->findPath("P1/txtNum")->label->text, "1");
    EXPECT_EQ(screen->findPath("B1/txtNum")->label->text, "(7)");
    // A round r lands in row 12 - r. Row 4 is round 8, whose fraction 0.85 gives 8; the added 0.05
    // keeps each fraction in the middle of its tenth, away from rounding at the edge.
    EXPECT_EQ(screen->findPath("P4/txtNum")->label->text, "(8)");
    EXPECT_EQ(screen->findPath("B4/txtNum")->label->text, "7");
    EXPECT_EQ(screen->findPath("P5/txtNum")->label->text, "(7)");
    EXPECT_EQ(screen->findPath("B5/txtNum")->label->text, "(7)") << "a 7-7 tie keeps both in parentheses";
    EXPECT_EQ(screen->findPath("P12/txtNum")->label->text, "0");
}

TEST(Baccarat, CardsTurnPlayerOnePlayerTwoBankerOneBankerTwoWithTheFlipSound) {
    Table t;
    t.bet("btnTie", 0);
    t.deal({card(7), card(7, 1), card(13), card(12)});
    // Cards are dealt alternately but turned side by side: both of Player's first, then both of
    // Banker's.
    const std::vector<Node*> inTurnOrder = {t.game->playerCard[0], t.game->playerCard[1],
                                            t.game->bankerCard[0], t.game->bankerCard[1]};
    std::vector<int> faces;  // how many of them show their face, frame by frame, when it changes
    // Returns how many cards from the front of the order show their face, and fails if a later
    // card is already turned while an earlier one is not.
    auto count = [&] {
        int n = 0;
        while (n < 4 && inTurnOrder[static_cast<std::size_t>(n)]->image->shownSprite() != "card_back") ++n;
        for (std::size_t i = static_cast<std::size_t>(n); i < 4; ++i)
            EXPECT_EQ(inTurnOrder[i]->image->shownSprite(), "card_back")
                << "card " << i << " turned too early";
        return n;
    };
    for (int f = 0; f < 60; ++f) {
        t.app.frames(1);
        // Notes the number only when it changes, so the list must be 0, 1, 2, 3, 4; two cards
        // turning in the same frame would leave a gap.
        if (faces.empty() || faces.back() != count()) faces.push_back(count());
    }
    EXPECT_EQ(faces, (std::vector<int>{0, 1, 2, 3, 4}));
    // The sprites also prove the dealing order: the first 7 went to Player, the second to Banker,
    // then the king to Player and the queen to Banker.
    EXPECT_EQ(t.app.sprite("playerCard0"), "card/card_7_4");
    EXPECT_EQ(t.app.sprite("bankerCard0"), "card/card_7_3");
    EXPECT_EQ(t.app.sprite("playerCard1"), "card/card_K_4");
    EXPECT_EQ(t.app.sprite("bankerCard1"), "card/card_Q_4");
    EXPECT_EQ(t.app.audio().count("sound/card_flip"), 4u);
}

TEST(Baccarat, PickedChipShowsOnTheThreeAreasAndTheEditionOpensTheGame) {
    // With this edition the game is up right after the start, so the helper finds the screen and
    // clicks no lobby tile.
    Table t({.edition = "com.chipstack.baccarat"});
    ASSERT_NE(t.game, nullptr);
    EXPECT_FALSE(t.app.app().lobby()->activeSelf());
    EXPECT_EQ(t.app.label("txtBalance"), "1000");
    for (const char* preview : {"previewTie", "previewBanker", "previewPlayer"})
        EXPECT_EQ(t.app.sprite(preview), "common/chip_5") << preview;
    ASSERT_TRUE(t.app.click("selectChip4"));
    for (const char* preview : {"previewTie", "previewBanker", "previewPlayer"})
        EXPECT_EQ(t.app.sprite(preview), "common/chip_500") << preview;
    // Picking a chip leaves the scene's selection on the Player area instead of moving it to the
    // chip.
    EXPECT_EQ(t.app.scene().selected(), t.app.find("btnPlayer"));

    ASSERT_TRUE(t.app.click("btnHome"));
    // The screen is looked for one frame after the click, when it must be gone and the lobby
    // active again.
    t.app.frames(1);
    EXPECT_EQ(t.app.screen<BaccaratScript>(), nullptr);
    EXPECT_TRUE(t.app.app().lobby()->activeSelf());
}

}  // namespace
}  // namespace chipstack
