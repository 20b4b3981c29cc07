/*
 * Supplies the named pictures of the screenshot mode, each with a function that plays a
 * HeadlessApp from the lobby into the state to be drawn, and a few with sandbox settings. The
 * helpers open a table, lay its bets and play on to a given state. Where a picture needs a certain
 * outcome, random numbers are queued or cards are moved in the shoe before the game draws them, so
 * the order of pushes and clicks matters. Waits for a state go one tick at a time under a ceiling,
 * so a state that never comes ends the wait and does not hang the run.
 */
#include "app/screenshot_scenarios.h"

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

#include "app/headless_app.h"
#include "core/pref_keys.h"
#include "games/cards/baccarat_script.h"
#include "games/cards/blackjack_script.h"
#include "games/cards/poker_table_script.h"
#include "games/cards/video_poker_script.h"
#include "games/chance/fishprawncrab_script.h"
#include "games/chance/keno_rules.h"
#include "games/chance/keno_script.h"
#include "games/chance/roulette_script.h"
#include "games/chance/sicbo_rules.h"
#include "games/chance/sicbo_script.h"
#include "games/chance/slot_script.h"

namespace chipstack {
namespace {

// The roulette table with a few chips down: pointing at a bet node highlights it, a tap lays the chip.
void rouletteWithChips(HeadlessApp& app) {
    app.click("btnRoulette");
    // Gives the table's screen time to be created before its nodes are looked up. The other
    // helpers wait in the same way after a lobby button.
    app.frames(2);
    auto bet = [&app](const char* chip, std::string_view node) {
        app.click(chip);
        // The bet spots lie under the node "btn" and are found by their path from it, so the table
        // must be open before bet is called.
        Node* target = app.find("btn")->findPath(node);
        app.pointAt(target);
        app.clickNode(target);
    };
    bet("selectChip3", "btn17");
    bet("selectChip3", "split_17_20");
    bet("selectChip2", "corner_25_26_28_29");
    bet("selectChip4", "btn45");
    bet("selectChip2", "btn41");
    bet("selectChip1", "street_31_32_33");
    bet("selectChip2", "btn0");
}

// The baccarat table with chips on all three areas.
void baccaratWithChips(HeadlessApp& app) {
    app.click("btnBaccarat");
    app.frames(2);
    // Each row is a chip, an area and a number of taps. Player appears twice so that its stack
    // mixes two kinds of chip: three of selectChip2 and one of selectChip4.
    for (auto [chip, area, times] :
         {std::tuple{"selectChip2", "btnPlayer", 3}, std::tuple{"selectChip3", "btnBanker", 2},
          std::tuple{"selectChip1", "btnTie", 1}, std::tuple{"selectChip4", "btnPlayer", 1}}) {
        app.click(chip);
        for (int i = 0; i < times; ++i) app.click(area);
    }
}

// The slot machine of a level, opened through the lobby tile and the chooser.
void slotMachine(HeadlessApp& app, int level) {
    app.click("btnSlot");
    app.frames(2);
    // The chooser is a screen of its own between the lobby and the machine, which is why there are
    // two waits. The level is only part of the button's name, so it must be one the chooser has.
    app.click("btnLevel" + std::to_string(level));
    app.frames(2);
}

// Fractions that draw the symbols of each reel's positions 1..6, reel by reel.
void queueStrips(HeadlessApp& app, const std::array<std::array<int, 6>, 5>& reels) {
    // Entry 0 is a filler that lets symbol n read kFraction[n]. A reel {5, 3, 1, 4, 6, 2} queues
    // 0.3, 0.8, 0.97, 0.6, 0.1, 0.9. Five reels make thirty fractions, which must be queued just
    // before the spin so that nothing else draws them.
    constexpr double kFraction[] = {0, 0.97, 0.9, 0.8, 0.6, 0.3, 0.1};  // by symbol
    for (const auto& reel : reels)
        for (int symbol : reel) app.random().pushFraction(kFraction[symbol]);
}

// A poker table from the lobby button `tile` with chips on its spots, dealt up to the raise-or-fold
// decision; with `raise`, raised and played out to the payment.
void pokerRound(HeadlessApp& app, const char* tile, bool withPair, bool raise) {
    app.click(tile);
    app.frames(2);
    app.click("selectChip3");
    app.click("btnAnte");
    // Only three card poker is opened with the pair bet; the other two tables pass false. The two
    // taps lay two chips of the same kind.
    if (withPair) {
        app.click("selectChip2");
        app.click("btnPair");
        app.click("btnPair");
    }
    app.click("btnDeal");
    auto* game = app.screen<PokerTableScript>();
    // Stepping by single ticks stops on the very tick the state is reached, so the waits that
    // follow count from a known point. If the table did not open, game is null and no tick is
    // spent.
    auto until = [&](int state) {
        for (int i = 0; i < 400 && game && game->state() != state; ++i) app.ticks(1);
    };
    until(PokerTableScript::STATE_RAISE_FOLD);
    if (raise) {
        app.click("btnRaise");
        until(PokerTableScript::STATE_PAYMENT);
        // Goes on into the payment, so that the picture shows it under way and not at its first
        // tick.
        app.ticks(40);
    }
    app.frames(2);
}

// The blackjack table with the next cards of its shoe chosen (rank 1 ace .. 13 king, suit index), a bet of
// 100 and 25 dealt, and the deal played up to the player's first decision.
BlackjackScript* blackjackDealt(HeadlessApp& app, std::initializer_list<std::pair<int, int>> cards) {
    app.click("btnBlackjack");
    app.frames(2);
    auto* game = app.screen<BlackjackScript>();
    if (!game) return nullptr;
    auto& list = game->shoe.shuffleCardList;
    // shuffleCardID is the index of the next card to be dealt, so the cards from here on are the
    // ones still to come.
    auto at = list.begin() + game->shoe.shuffleCardID;
    for (auto [rank, suit] : cards) {
        // A card's number is suit * 13 + rank - 1: the six of suit 0 is 5, the ten of suit 1 is
        // 22, the ace of suit 3 is 39. Swapping keeps the shoe's contents whole, where overwriting
        // would double one card and lose another. The search starts at the current place, so cards
        // already set stay put; the caller must list cards that are still undealt.
        std::iter_swap(at, std::find(at, list.end(), suit * 13 + rank - 1));
        ++at;
    }
    app.click("selectChip3");
    app.click("btnBet");
    app.click("selectChip2");
    app.click("btnBet");
    app.click("btnDeal");
    // Ends when the dealing is over, whatever state comes next, so the same helper serves hands
    // that open with the insurance question.
    for (int i = 0; i < 200 && game->state() == BlackjackScript::STATE_PLAYER_GIVE_CARD; ++i) app.ticks(1);
    return game;
}

// Plays until the player decides again, or the round is paid.
void blackjackUntilDecision(HeadlessApp& app, BlackjackScript& game) {
    // A call made while the player can already decide waits only the fifteen ticks at the end, so
    // press the button first and call this after it.
    for (int i = 0; i < 400 && game.state() != BlackjackScript::STATE_PLAY &&
                    game.state() != BlackjackScript::STATE_PAYMENT;
         ++i)
        app.ticks(1);
    app.ticks(15);
}

// A pair of eights against a six: split, the first hand stands on 18, the second on 8 and 3 is in play.
BlackjackScript* blackjackSplit(HeadlessApp& app) {
    // The cards are listed in dealing order: the dealer's 6 and 10, the player's 8 and 8, then the
    // draws. The 10 makes the first hand 18 and the 3 makes the second 11. What follows depends on
    // the caller: a double takes the 9 for 20, and the dealer goes from 16 to 19 with the last 3.
    BlackjackScript* game =
        blackjackDealt(app, {{6, 0}, {10, 1}, {8, 2}, {8, 3}, {10, 0}, {3, 1}, {9, 2}, {3, 3}});
    if (!game) return nullptr;
    app.click("btnSplit");
    blackjackUntilDecision(app, *game);
    app.click("btnStand");
    blackjackUntilDecision(app, *game);
    return game;
}

// Keno opened on a chosen quick pick of ten, and a game played to its payment with five of them drawn.
void kenoWithMarks(HeadlessApp& app) {
    // Queued before the lobby button is pressed, because the quick pick is drawn as the table
    // opens; pushed later, these would be used by the next draw instead.
    for (int n : {3, 14, 22, 27, 38, 45, 51, 56, 69, 77}) app.random().pushFraction(keno::fractionFor(n));
    app.click("btnKeno");
    app.frames(2);
}

void kenoPayment(HeadlessApp& app) {
    kenoWithMarks(app);
    // Queued after the table has opened, so the quick pick has already taken its ten fractions. Of
    // these twenty numbers 14, 27, 45, 56 and 77 are marked, which gives the five hits.
    app.random().pushFractions(keno::fractionsForDraw(
        {41, 14, 8, 63, 27, 30, 1, 56, 72, 19, 45, 35, 60, 11, 66, 77, 5, 48, 24, 79}));
    app.click("btnDeal");
    auto* game = app.screen<KenoScript>();
    for (int i = 0; i < 400 && game && game->state() != KenoScript::STATE_PAYMENT; ++i) app.ticks(1);
    app.ticks(40);
}

// A dice table with chips on several areas: each chip is picked, the area pointed at, then tapped.
void diceTableWithChips(HeadlessApp& app, const char* lobbyButton,
                        std::initializer_list<std::pair<const char*, int>> bets) {
    app.click(lobbyButton);
    app.frames(2);
    for (auto [chip, area] : bets) {
        app.click(chip);
        // Areas are numbered, and the number is part of the node's name: area 10 is "btn10" under
        // "btn". A pair lays one chip, so listing an area twice stacks two.
        Node* target = app.find("btn")->findPath("btn" + std::to_string(area));
        app.pointAt(target);
        app.clickNode(target);
    }
}

void sicboWithChips(HeadlessApp& app) {
    using namespace sicbo;
    // The areas are named by bet and not by number: indexOf turns a kind and its faces or total
    // into the area's index, so this list holds if the numbering changes.
    diceTableWithChips(app, "btnSicbo",
                       {{"selectChip4", kSmall},
                        {"selectChip3", kBig},
                        {"selectChip2", indexOf(Kind::Total, 9)},
                        {"selectChip2", indexOf(Kind::Double, 2)},
                        {"selectChip1", indexOf(Kind::Pair, 2, 5)},
                        {"selectChip3", indexOf(Kind::Single, 5)},
                        {"selectChip1", kAnyTriple},
                        {"selectChip2", indexOf(Kind::Total, 14)}});
}

void fishPrawnCrabWithChips(HeadlessApp& app) {
    // Area 0 is listed twice to show a stack, and areas 1 and 4 stay empty.
    diceTableWithChips(
        app, "btnFishPrawnCrab",
        {{"selectChip3", 0}, {"selectChip3", 0}, {"selectChip2", 2}, {"selectChip4", 3}, {"selectChip1", 5}});
}

// A game's rules panel, opened from its table.
void rulesOf(HeadlessApp& app, const char* lobbyButton) {
    app.click(lobbyButton);
    app.frames(2);
    app.click("btnInfo");
    app.frames(2);
}

// Spins, lets the dice tumble and settles them on `faces`, then shows the lit payment a moment later.
void throwDice(HeadlessApp& app, dice::Faces faces, bool variants) {
    app.click("btnDeal");
    app.ticks(DiceTableScript::kSpinTicks);
    // The faces are queued only after the spin's ticks, so that draws made while the dice tumble
    // do not use them up. With variants a second number follows each face: {2, 2, 5} queues 2, 1,
    // 2, 1, 5, 1. A wrong flag would shift the later dice onto the wrong numbers.
    for (int f : faces) {
        app.random().pushInt(f);
        if (variants) app.random().pushInt(1);
    }
    app.ticks(20);
    app.frames(2);
}

// Video poker at a stake of 150, dealt and showing the hint's holds with the trainer on.
void videoPokerHolding(HeadlessApp& app) {
    app.click("btnVideoPoker");
    app.frames(2);
    app.click("btnTrainer");
    app.click("btnBetOne");
    app.click("btnBetOne");
    app.click("btnDeal");
    // Two ticks past the deal, so that the hand lies complete and the hint's holds are on it.
    app.ticks(VideoPokerScript::kDealTicks + 2);
    app.frames(2);
}

// After `setup` has laid the table's bets, plays `rounds` rounds with the plainest choices (stand, raise,
// no insurance, the deal as held), then opens the recall panel; `detail` opens its newest round larger.
void recallAfterRounds(HeadlessApp& app, const std::function<void(HeadlessApp&)>& setup, int rounds,
                       bool detail = false) {
    setup(app);
    // Counted after setup and as a difference, so rounds already kept from other games do not
    // shorten this run. The history must have room to grow by the number asked for; where it does
    // not, the loop runs to its ceiling of 60000 ticks.
    const std::size_t before = app.prefs().rounds().allKept().size();
    for (int t = 0; t < 60000 && app.prefs().rounds().allKept().size() < before + std::size_t(rounds); ++t) {
        // Tried on each tick: a click on a button that is absent or disabled only returns false,
        // so one loop can play every table without knowing which game it is.
        for (const char* decision : {"btnNo", "btnStand", "btnRaise"}) app.click(decision);
        // Deal is pressed at ticks 0, 25, 50 and Rebet at 12, 37, 62. The first Deal plays the
        // bets that setup laid, and each Rebet then has time to put them back before the next
        // Deal.
        if (t % 25 == 0) app.click("btnDeal");
        if (t % 25 == 12) app.click("btnRebet");
        app.ticks(1);
    }
    // Lets the last round settle before the panel opens over it. The panel stays open on return,
    // so a caller that plays on must close it first.
    app.ticks(5);
    app.click("btnHistory");
    if (detail) app.click("round0");
    app.frames(2);
}

// A few hundred rounds of several games at turbo speed, each left by Home, and the lobby shown again.
void severalGamesPlayed(HeadlessApp& app) {
    app.app().setGameSpeed(4);
    app.prefs().setInt(prefkeys::kBalance, 30000);  // enough for every round below
    app.prefs().save();
    auto play = [&app](const std::function<void(HeadlessApp&)>& setup, int rounds) {
        recallAfterRounds(app, setup, rounds);
        // The recall panel lies over the table, so it goes first; Home is then tried once a tick
        // until it answers.
        app.click("btnRecallClose");
        // A round begun meanwhile is played out first (Home is locked while it runs).
        for (int t = 0; t < 5000 && app.find("btnLobbyMarker") == nullptr && !app.click("btnHome"); ++t) {
            // Keeps a round moving that waits for the button, since Home stays locked until that
            // round is over.
            if (t % 25 == 0) app.click("btnDeal");
            app.ticks(1);
        }
        // Leaving may ask for confirmation. Unanswered, the question would keep the lobby from the
        // next call of play.
        if (app.find("leaveQuestion") && app.find("btnLeave")) app.click("btnLeave");
        app.frames(2);
    };
    // Six games and 440 rounds in all: 120, 80, 90, 50, 60 and 40. Each call starts from the
    // lobby, which the one before it has to reach.
    play(rouletteWithChips, 120);
    play(kenoWithMarks, 80);
    play([](HeadlessApp& a) { slotMachine(a, 1); }, 90);
    play(baccaratWithChips, 50);
    play(sicboWithChips, 60);
    play(
        [](HeadlessApp& a) {
            a.click("btnVideoPoker");
            a.frames(2);
        },
        40);
}

// Lays a single chip and does not deal; the first Deal comes from recallAfterRounds, which takes
// this as its setup.
void chipsOn(HeadlessApp& app, const char* tile, const char* chip, const char* area) {
    app.click(tile);
    app.frames(2);
    app.click(chip);
    app.click(area);
}

}  // namespace

// The functions capture nothing, so an entry depends only on the app it is given and can be moved
// or drawn alone. The name ends up in the picture's file name, so it must be unique. A third
// member, where present, changes the sandbox services for that picture.
std::vector<ScreenshotScenario> screenshotScenarios() {
    return {
        {"lobby", [](HeadlessApp& app) { app.frames(2); }},
        {"store",
         [](HeadlessApp& app) {
             app.click("btnShop");
             app.frames(2);
         }},
        // The store and the sandbox services: checkout, the free-chip question, both adverts, rewards,
        // review.
        {"store-checkout",
         [](HeadlessApp& app) {
             app.click("btnShop");
             // Leaves the store time to become ready before a purchase is pressed; the plain store
             // picture needs no such wait.
             app.frames(130);
             app.click("btn5600");
             app.frames(31);
         }},
        {"store-free-chips",
         [](HeadlessApp& app) {
             app.click("btnShop");
             app.frames(130);
             app.click("btnFreeChip");
             app.frames(2);
         }},
        {"advert",
         [](HeadlessApp& app) {
             app.click("btnShop");
             app.frames(130);
             app.click("btnFreeChip");
             app.click("btnRewardOK");
             app.frames(100);
         }},
        {"advert-video",
         [](HeadlessApp& app) {
             // Set before the reward is accepted, because the kind of advert is chosen then: a
             // ratio of 0 with 0.5 queued brings the video, where the picture before this one
             // leaves the choice alone.
             app.app().adRatio = 0;
             app.random().pushFraction(0.5);
             app.click("btnShop");
             app.frames(130);
             app.click("btnFreeChip");
             app.click("btnRewardOK");
             app.frames(200);
         }},
        {"advert-failed",
         [](HeadlessApp& app) {
             app.click("btnShop");
             app.frames(130);
             app.click("btnFreeChip");
             app.click("btnRewardOK");
             app.frames(40);
         },
         {.advertFailsToOpen = true}},
        {"store-checkout-cancelled",
         [](HeadlessApp& app) {
             app.click("btnShop");
             app.frames(130);
             app.click("btn5600");
             app.frames(31);
             app.click("btnCheckoutCancel");
             app.frames(31);
         }},
        {"rewards", [](HeadlessApp& app) { app.frames(40); }},
        // Both rewards claimed a few seconds ago: their own pictures dimmed, the clocks counting.
        {"rewards-waiting",
         [](HeadlessApp& app) {
             app.frames(2);
             app.click("btnTimeReward");
             app.click("btnDailyReward");
             // Claiming rewards can bring up the review question, which would cover the clocks; if
             // it is not there, the click does nothing.
             app.click("btnReviewCancel");
             // The clock is moved by hand, since frames() advances only the loop. The frames after
             // it give the countdowns a chance to be redrawn.
             app.clock().advanceSeconds(4);
             app.frames(61);
         }},
        {"review",
         [](HeadlessApp& app) {
             app.clock().advanceSeconds(24 * 3600);
             app.frames(61);
             app.click("btnTimeReward");
             app.click("btnDailyReward");
             app.frames(2);
         }},
        {"roulette",
         [](HeadlessApp& app) {
             rouletteWithChips(app);
             // Laying the last chip left the pointer on btn0; moving it here puts the highlight on
             // the split.
             app.pointAt(app.find("btn")->findPath("split_17_20"));
             app.frames(2);
         }},
        {"roulette-payment",
         [](HeadlessApp& app) {
             rouletteWithChips(app);
             // Queued before Deal, since the spin draws it. Both the chip on btn17 and the one on
             // split_17_20 cover the number, so the payment shows more than one win.
             app.random().pushInt(15);  // the pocket of 17
             app.click("btnDeal");
             app.ticks(RouletteScript::kSpinTicks + 30);
             app.frames(2);
         }},
        {"baccarat",
         [](HeadlessApp& app) {
             baccaratWithChips(app);
             app.frames(2);
         }},
        {"baccarat-payment",
         [](HeadlessApp& app) {
             baccaratWithChips(app);
             app.click("btnDeal");
             auto* game = app.screen<BaccaratScript>();
             for (int i = 0; i < 400 && game && game->state() != BaccaratScript::STATE_PAYMENT; ++i)
                 app.ticks(1);
             app.ticks(40);
         }},
        {"threecard", [](HeadlessApp& app) { pokerRound(app, "btnThreeCardPoker", true, false); }},
        {"threecard-payment", [](HeadlessApp& app) { pokerRound(app, "btnThreeCardPoker", true, true); }},
        {"caribbean", [](HeadlessApp& app) { pokerRound(app, "btnCaribbean", false, false); }},
        {"caribbean-payment", [](HeadlessApp& app) { pokerRound(app, "btnCaribbean", false, true); }},
        {"holdem", [](HeadlessApp& app) { pokerRound(app, "btnHoldem", false, false); }},
        {"holdem-payment", [](HeadlessApp& app) { pokerRound(app, "btnHoldem", false, true); }},
        {"threecard-coach",
         [](HeadlessApp& app) {
             // Despite its name, this setting turns the coach on at the poker tables and at
             // blackjack too. It is written before the table opens, so the first decision is
             // already coached.
             app.prefs().setInt(prefkeys::kVideoPokerTrainer, 1);
             pokerRound(app, "btnThreeCardPoker", true, false);
         }},
        {"caribbean-coach",
         [](HeadlessApp& app) {
             app.prefs().setInt(prefkeys::kVideoPokerTrainer, 1);
             pokerRound(app, "btnCaribbean", false, false);
         }},
        {"holdem-coach",
         [](HeadlessApp& app) {
             app.prefs().setInt(prefkeys::kVideoPokerTrainer, 1);
             pokerRound(app, "btnHoldem", false, false);
         }},
        {"holdem-coach-mistake",
         [](HeadlessApp& app) {
             // The same deal folded: a mistake, and its cost, after the choice.
             app.prefs().setInt(prefkeys::kVideoPokerTrainer, 1);
             pokerRound(app, "btnHoldem", false, false);
             app.click("btnFold");
             // Waits out the end of the folded round, so the verdict is on screen and not just the
             // press of the button.
             app.ticks(120);
             app.frames(2);
         }},
        {"threecard-rules", [](HeadlessApp& app) { rulesOf(app, "btnThreeCardPoker"); }},
        {"caribbean-rules", [](HeadlessApp& app) { rulesOf(app, "btnCaribbean"); }},
        {"holdem-rules", [](HeadlessApp& app) { rulesOf(app, "btnHoldem"); }},
        {"blackjack",
         [](HeadlessApp& app) {
             // The dealer holds 6 and a queen, the player two eights, so the first decision offers
             // a split besides the usual choices.
             blackjackDealt(app, {{6, 0}, {12, 1}, {8, 2}, {8, 1}});
             app.ticks(15);
         }},
        {"blackjack-split", [](HeadlessApp& app) { blackjackSplit(app); }},
        // Both split hands settled: the result line names both against the dealer on one line.
        {"blackjack-split-payment",
         [](HeadlessApp& app) {
             if (BlackjackScript* game = blackjackSplit(app)) {
                 // Stands on the second hand's 11. The dealer then takes the 9 queued for a double
                 // and goes over with 25, so 18 and 11 both win.
                 app.click("btnStand");
                 for (int i = 0; i < 600 && game->state() != BlackjackScript::STATE_PAYMENT; ++i)
                     app.ticks(1);
                 app.ticks(40);
             }
             app.frames(2);
         }},
        {"blackjack-insurance",
         [](HeadlessApp& app) {
             // The dealer's ace brings the insurance question, and nothing answers it, so it is
             // still open when the picture is drawn.
             blackjackDealt(app, {{1, 3}, {9, 0}, {13, 2}, {9, 1}});
             app.ticks(15);
         }},
        {"blackjack-payment",
         [](HeadlessApp& app) {
             // The split hand in play doubles on 11 and makes 20; the dealer draws to 19.
             if (BlackjackScript* game = blackjackSplit(app)) {
                 app.click("btnDouble");
                 blackjackUntilDecision(app, *game);
                 app.ticks(60);
             }
         }},
        {"blackjack-coach",
         [](HeadlessApp& app) {
             // Sixteen against a ten with the coach on; the player stands, which costs, and hits next.
             app.prefs().setInt(prefkeys::kVideoPokerTrainer, 1);
             if (BlackjackScript* game = blackjackDealt(app, {{10, 0}, {7, 1}, {10, 2}, {6, 1}, {2, 3}})) {
                 app.ticks(15);
                 (void)game;
             }
         }},
        {"blackjack-coach-mistake",
         [](HeadlessApp& app) {
             app.prefs().setInt(prefkeys::kVideoPokerTrainer, 1);
             if (BlackjackScript* game =
                     blackjackDealt(app, {{6, 0}, {10, 1}, {8, 2}, {8, 3}, {10, 0}, {3, 1}})) {
                 // A pair of eights is 16, and the hit draws the queued 10 for 26: the hand breaks
                 // against a six.
                 app.click("btnHit");
                 blackjackUntilDecision(app, *game);
             }
         }},
        {"blackjack-coach-insurance",
         [](HeadlessApp& app) {
             app.prefs().setInt(prefkeys::kVideoPokerTrainer, 1);
             blackjackDealt(app, {{1, 3}, {9, 0}, {13, 2}, {9, 1}});
             app.ticks(15);
         }},
        {"blackjack-insured-payment",
         [](HeadlessApp& app) {
             // Insured 20 against the dealer's ace; no blackjack, so the insurance is lost.
             if (BlackjackScript* game = blackjackDealt(app, {{1, 1}, {8, 0}, {13, 2}, {12, 1}})) {
                 app.ticks(15);
                 // The ace with the 8 gives the dealer 19, so the main bet wins with 20 while the
                 // insurance is lost.
                 app.click("btnYes");
                 blackjackUntilDecision(app, *game);
                 app.click("btnStand");
                 blackjackUntilDecision(app, *game);
                 app.ticks(60);
             }
         }},
        {"caribbean-raise-at-limit",
         [](HeadlessApp& app) {
             // 1,200 ante chips of 5 from one Rebet: the raise lies as six chips of 1000.
             app.prefs().setInt("balance", 20000);
             app.click("btnCaribbean");
             app.frames(2);
             auto* game = app.screen<PokerTableScript>();
             if (!game) return;
             // Fills the table's memory of the last bet directly, in place of 1200 taps. The count
             // must match the entries written below; each stands for one chip of 5 on the ante,
             // 6000 in all, which leaves 14000 of the 20000 for the raise.
             game->rebetCount = 1200;
             for (std::size_t i = 0; i < 1200; ++i) {
                 game->rebetTypeList[i] = poker::kAnteArea;
                 game->rebetCountList[i] = 5;
             }
             app.click("btnRebet");
             app.click("btnDeal");
             for (int i = 0; i < 400 && game->state() != PokerTableScript::STATE_RAISE_FOLD; ++i)
                 app.ticks(1);
             app.click("btnRaise");
             for (int i = 0; i < 400 && game->state() != PokerTableScript::STATE_PAYMENT; ++i) app.ticks(1);
             app.ticks(40);
             app.frames(2);
         }},
        {"blackjack-rules",
         [](HeadlessApp& app) {
             app.click("btnBlackjack");
             app.frames(2);
             app.click("btnInfo");
             app.frames(2);
         }},
        {"keno", kenoWithMarks},
        {"keno-payment", kenoPayment},
        // A board number clicked during the result display: betting opens with it marked, the eleventh
        // mark replacing the oldest and saying so.
        {"keno-eleventh-mark",
         [](HeadlessApp& app) {
             kenoPayment(app);
             // 60 was drawn but is not among the ten marks, so marking it makes eleven. A number
             // already marked would not show the replacement.
             if (auto* game = app.screen<KenoScript>()) app.clickNode(&game->pickOf(60));
             app.frames(2);
         }},
        {"keno-rules",
         [](HeadlessApp& app) {
             kenoWithMarks(app);
             app.click("btnInfo");
             app.frames(2);
         }},
        {"sicbo",
         [](HeadlessApp& app) {
             sicboWithChips(app);
             // Total 10 carries no chip, so the picture shows the highlight of an empty area
             // beside the stacks.
             app.pointAt(
                 app.find("btn")->findPath("btn" + std::to_string(sicbo::indexOf(sicbo::Kind::Total, 10))));
             app.ticks(2);
             app.frames(2);
         }},
        {"sicbo-payment",
         [](HeadlessApp& app) {
             sicboWithChips(app);
             // The dice add up to 9, so Small, Total 9, Double 2, Pair 2-5 and Single 5 win, while
             // Big, Any Triple and Total 14 lose: the picture has both kinds of area.
             throwDice(app, {2, 2, 5}, true);
         }},
        {"fishprawncrab",
         [](HeadlessApp& app) {
             fishPrawnCrabWithChips(app);
             app.pointAt(app.find("btn")->findPath("btn4"));
             app.ticks(2);
             app.frames(2);
         }},
        {"fishprawncrab-payment",
         [](HeadlessApp& app) {
             fishPrawnCrabWithChips(app);
             throwDice(app, {1, 3, 1}, false);
         }},
        // The widest result: three long names and a five-figure win, still on one line.
        {"fishprawncrab-long-banner",
         [](HeadlessApp& app) {
             app.prefs().setInt("balance", 90000);
             diceTableWithChips(
                 app, "btnFishPrawnCrab",
                 {{"selectChip5", 3}, {"selectChip5", 3}, {"selectChip5", 4}, {"selectChip5", 3}});
             throwDice(app, {4, 5, 4}, false);
         }},
        {"sicbo-rules", [](HeadlessApp& app) { rulesOf(app, "btnSicbo"); }},
        {"fishprawncrab-rules", [](HeadlessApp& app) { rulesOf(app, "btnFishPrawnCrab"); }},
        {"videopoker", videoPokerHolding},
        {"videopoker-payment",
         [](HeadlessApp& app) {
             videoPokerHolding(app);
             // The second press of the same button is the draw: it replaces the cards not held and
             // leads to the payment.
             app.click("btnDeal");
             auto* game = app.screen<VideoPokerScript>();
             for (int i = 0; i < 200 && game && game->state() != VideoPokerScript::STATE_PAYMENT; ++i)
                 app.ticks(1);
             app.ticks(20);
             app.frames(2);
         }},
        {"videopoker-practice",
         [](HeadlessApp& app) {
             // Practice: nothing is held for the player, who keeps one card; the coach judges at the draw.
             app.prefs().setInt(prefkeys::kCoachPractice, 1);
             videoPokerHolding(app);
             app.click("hold4");
             app.ticks(20);
             app.click("btnDeal");
             auto* game = app.screen<VideoPokerScript>();
             for (int i = 0; i < 200 && game && game->state() != VideoPokerScript::STATE_PAYMENT; ++i)
                 app.ticks(1);
             app.ticks(20);
             app.frames(2);
         }},
        {"videopoker-rules",
         [](HeadlessApp& app) {
             app.click("btnVideoPoker");
             app.frames(2);
             app.click("btnInfo");
             app.frames(2);
         }},
        {"roulette-rules",
         [](HeadlessApp& app) {
             app.click("btnRoulette");
             app.frames(2);
             app.click("btnInfo");
             app.frames(2);
         }},
        {"slots-levels",
         [](HeadlessApp& app) {
             app.click("btnSlot");
             app.frames(2);
         }},
        // With 160 chips the two dearest levels wear their price, and opening one says why it stays shut.
        {"slots-levels-locked",
         [](HeadlessApp& app) {
             // Written while the lobby is still shown, so the chooser opens with this balance and
             // prices its levels by it.
             app.prefs().setInt("balance", 160);
             app.click("btnSlot");
             app.frames(2);
             app.click("btnLevel5");
             app.frames(2);
         }},
        {"slots", [](HeadlessApp& app) { slotMachine(app, 1); }},
        {"slots-win",
         [](HeadlessApp& app) {
             // The machine is opened first and the symbols queued after, so the spin is the next
             // thing to draw. Read across the reels, the third positions are 1, 1, 1, 6, 4, where
             // the run of symbol 1 ends at three; the second positions are 3, 3, 3, 3, 5, a run of
             // four. The first positions, 5, 6, 4, 2, 6, match nothing from the left.
             slotMachine(app, 2);
             // Three of symbol 1 on line 1 and four of symbol 3 on line 2.
             queueStrips(app, {{{5, 3, 1, 4, 6, 2},
                                {6, 3, 1, 5, 4, 2},
                                {4, 3, 1, 6, 5, 2},
                                {2, 3, 6, 4, 5, 1},
                                {6, 5, 4, 3, 2, 1}}});
             app.click("btnDeal");
             app.ticks(SlotScript::kSpinTicks + 12);
             app.frames(2);
         }},
        {"slots-rules",
         [](HeadlessApp& app) {
             slotMachine(app, 3);
             app.click("btnInfo");
             app.frames(2);
         }},
        {"baccarat-rules",
         [](HeadlessApp& app) {
             app.click("btnBaccarat");
             app.frames(2);
             app.click("btnInfo");
             app.frames(2);
         }},
        {"roulette-stacks",
         [](HeadlessApp& app) {
             rouletteWithChips(app);
             // Zero already has one chip from rouletteWithChips, so these four make a stack of
             // five.
             Node* zero = app.find("btn")->findPath("btn0");
             for (const char* chip : {"selectChip5", "selectChip4", "selectChip4", "selectChip3"}) {
                 app.click(chip);
                 app.pointAt(zero);
                 app.clickNode(zero);
             }
             app.pointAt(zero);
             app.frames(2);
         }},
        {"leave-question",
         [](HeadlessApp& app) {
             rouletteWithChips(app);
             app.click("btnDeal");
             app.ticks(60);
             // One press of Back: held over a single tick, so the game sees it, then released so
             // that it does not count again. It comes 60 ticks after Deal, with a round under way,
             // which is when leaving has to be confirmed.
             app.holdBack(true);
             app.ticks(1);
             app.holdBack(false);
             app.frames(2);
         }},
        {"videopoker-lower-bet",
         [](HeadlessApp& app) {
             // Bet Max asks for 2500 of 1590: the alert offers the largest stake that fits.
             app.prefs().setInt("balance", 1590);
             app.click("btnVideoPoker");
             app.frames(2);
             app.click("btnBetMax");
             app.click("btnDeal");
             app.ticks(1);
             app.frames(2);
         }},
        {"slots-lower-bet",
         [](HeadlessApp& app) {
             // Enough to open level 5, which stays shut at 160, but less than the stake that Bet
             // Max sets there.
             app.prefs().setInt("balance", 474);
             slotMachine(app, 5);
             app.click("btnBetMax");
             app.click("btnDeal");
             app.ticks(1);
             app.frames(2);
         }},
        {"threecard-fold",
         [](HeadlessApp& app) {
             pokerRound(app, "btnThreeCardPoker", true, false);
             app.click("btnFold");
             auto* game = app.screen<PokerTableScript>();
             for (int i = 0; i < 400 && game && !game->inPayment(); ++i) app.ticks(1);
             app.ticks(40);
             app.frames(2);
         }},
        {"threecard-pair",
         [](HeadlessApp& app) {
             // Rounds folded until a pair bet wins at the decision: its win shows, paid at the end.
             pokerRound(app, "btnThreeCardPoker", true, false);
             auto* game = app.screen<PokerTableScript>();
             // Each turn starts at the decision, where a won pair bet already shows in the label;
             // a text of "0" means none, so the hand is folded, paid and dealt again. If no pair
             // comes in 60 rounds, the last deal is drawn as it stands.
             for (int round = 0; round < 60 && game && game->txtCurrentWin->label->text == "0"; ++round) {
                 app.click("btnFold");
                 for (int i = 0; i < 400 && !game->inPayment(); ++i) app.ticks(1);
                 app.click("btnDeal");  // the same bet again
                 for (int i = 0; i < 400 && game->state() != PokerTableScript::STATE_RAISE_FOLD; ++i)
                     app.ticks(1);
             }
             app.frames(2);
         }},
        {"blackjack-short",
         [](HeadlessApp& app) {
             // 125 staked of 200: Double and Split cannot be paid, and say so when pressed.
             app.prefs().setInt("balance", 200);
             // Staking 125 of 200 leaves 75, and a double or a split needs another 125.
             blackjackDealt(app, {{6, 0}, {12, 1}, {8, 2}, {8, 1}});
             app.ticks(15);
             app.click("btnDouble");
             app.frames(2);
         }},
        {"settings",
         [](HeadlessApp& app) {
             app.click("btnSettings");
             app.click("btnSpeed2");
             app.frames(2);
         }},
        {"baccarat-history", [](HeadlessApp& app) { recallAfterRounds(app, baccaratWithChips, 14); }},
        {"blackjack-history",
         [](HeadlessApp& app) {
             recallAfterRounds(
                 app, [](HeadlessApp& a) { chipsOn(a, "btnBlackjack", "selectChip3", "btnBet"); }, 12);
         }},
        {"threecard-history",
         [](HeadlessApp& app) {
             recallAfterRounds(
                 app, [](HeadlessApp& a) { chipsOn(a, "btnThreeCardPoker", "selectChip3", "btnAnte"); }, 9);
         }},
        {"caribbean-history",
         [](HeadlessApp& app) {
             recallAfterRounds(
                 app, [](HeadlessApp& a) { chipsOn(a, "btnCaribbean", "selectChip3", "btnAnte"); }, 9);
         }},
        {"holdem-history",
         [](HeadlessApp& app) {
             recallAfterRounds(
                 app, [](HeadlessApp& a) { chipsOn(a, "btnHoldem", "selectChip3", "btnAnte"); }, 9);
         }},
        {"holdem-history-round",
         [](HeadlessApp& app) {
             recallAfterRounds(
                 app, [](HeadlessApp& a) { chipsOn(a, "btnHoldem", "selectChip3", "btnAnte"); }, 3, true);
         }},
        {"videopoker-history",
         [](HeadlessApp& app) {
             recallAfterRounds(
                 app,
                 [](HeadlessApp& a) {
                     // Opening the table is the whole setup: no chip has to be laid, and
                     // recallAfterRounds presses Deal.
                     a.click("btnVideoPoker");
                     a.frames(2);
                 },
                 8);
         }},
        {"videopoker-history-round",
         [](HeadlessApp& app) {
             recallAfterRounds(
                 app,
                 [](HeadlessApp& a) {
                     a.click("btnVideoPoker");
                     a.frames(2);
                 },
                 2, true);
         }},
        {"roulette-history", [](HeadlessApp& app) { recallAfterRounds(app, rouletteWithChips, 20); }},
        {"sicbo-history", [](HeadlessApp& app) { recallAfterRounds(app, sicboWithChips, 12); }},
        {"fishprawncrab-history",
         [](HeadlessApp& app) { recallAfterRounds(app, fishPrawnCrabWithChips, 12); }},
        {"keno-history", [](HeadlessApp& app) { recallAfterRounds(app, kenoWithMarks, 16); }},
        {"keno-history-round", [](HeadlessApp& app) { recallAfterRounds(app, kenoWithMarks, 2, true); }},
        {"statistics",
         [](HeadlessApp& app) {
             severalGamesPlayed(app);
             app.click("btnStatistics");
             app.frames(2);
         }},
        {"reality-check",
         [](HeadlessApp& app) {
             app.prefs().setInt(prefkeys::kRealityCheck, 30);
             // Both times start from the clock's present value, so the time counted is only what
             // is added below.
             app.app().realityCheckFrom = app.app().visitStartTime = app.clock().now();
             recallAfterRounds(app, rouletteWithChips, 2);
             app.click("btnRecallClose");
             // Jumps 2820 seconds ahead, well past the 30 set above. One more round is then
             // played, with an empty setup because the table is still open with its bets to
             // repeat, so that the check falls due at the end of a round.
             app.clock().advanceSeconds(47 * 60);
             recallAfterRounds(
                 app, [](HeadlessApp&) {}, 1);
             app.click("btnRecallClose");
             app.frames(2);
         }},
        {"statistics-empty",
         [](HeadlessApp& app) {
             app.click("btnStatistics");
             app.frames(2);
         }},
        {"slots-history",
         [](HeadlessApp& app) {
             recallAfterRounds(
                 app, [](HeadlessApp& a) { slotMachine(a, 2); }, 12);
         }},
    };
}

}  // namespace chipstack
