#include "app/screenshot_scenarios.h"

#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

#include "games/cards/baccarat_script.h"
#include "games/dice/keno_rules.h"
#include "games/dice/keno_script.h"
#include "games/dice/fishprawncrab_script.h"
#include "games/cards/video_poker_script.h"
#include "games/dice/roulette_script.h"
#include "games/dice/sicbo_rules.h"
#include "games/dice/sicbo_script.h"
#include "app/headless_app.h"

namespace chipstack {
namespace {

// The roulette table with a few chips down: pointing at a bet node highlights it, a tap lays the chip.
void rouletteWithChips(HeadlessApp& app) {
    app.click("btnRoulette");
    app.frames(2);
    auto bet = [&app](const char* chip, std::string_view node) {
        app.click(chip);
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
    for (auto [chip, area, times] :
         {std::tuple{"selectChip2", "btnPlayer", 3}, std::tuple{"selectChip3", "btnBanker", 2},
          std::tuple{"selectChip1", "btnTie", 1}, std::tuple{"selectChip4", "btnPlayer", 1}}) {
        app.click(chip);
        for (int i = 0; i < times; ++i) app.click(area);
    }
}

// Keno opened on a chosen quick pick of ten, and a game played to its payment with five of them drawn.
void kenoWithMarks(HeadlessApp& app) {
    for (int n : {3, 14, 22, 27, 38, 45, 51, 56, 69, 77}) app.random().pushFraction(keno::fractionFor(n));
    app.click("btnKeno");
    app.frames(2);
}

void kenoPayment(HeadlessApp& app) {
    kenoWithMarks(app);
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
        Node* target = app.find("btn")->findPath("btn" + std::to_string(area));
        app.pointAt(target);
        app.clickNode(target);
    }
}

void sicboWithChips(HeadlessApp& app) {
    using namespace sicbo;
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
    app.ticks(VideoPokerScript::kDealTicks + 2);
    app.frames(2);
}

}  // namespace

std::vector<ScreenshotScenario> screenshotScenarios() {
    return {
        {"lobby", [](HeadlessApp& app) { app.frames(2); }},
        {"store",
         [](HeadlessApp& app) {
             app.click("btnShop");
             app.frames(2);
         }},
        {"roulette",
         [](HeadlessApp& app) {
             rouletteWithChips(app);
             app.pointAt(app.find("btn")->findPath("split_17_20"));
             app.frames(2);
         }},
        {"roulette-payment",
         [](HeadlessApp& app) {
             rouletteWithChips(app);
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
        {"keno", kenoWithMarks},
        {"keno-payment", kenoPayment},
        {"keno-rules",
         [](HeadlessApp& app) {
             kenoWithMarks(app);
             app.click("btnInfo");
             app.frames(2);
         }},
        {"sicbo",
         [](HeadlessApp& app) {
             sicboWithChips(app);
             app.pointAt(
                 app.find("btn")->findPath("btn" + std::to_string(sicbo::indexOf(sicbo::Kind::Total, 10))));
             app.ticks(2);
             app.frames(2);
         }},
        {"sicbo-payment",
         [](HeadlessApp& app) {
             sicboWithChips(app);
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
        {"sicbo-rules", [](HeadlessApp& app) { rulesOf(app, "btnSicbo"); }},
        {"fishprawncrab-rules", [](HeadlessApp& app) { rulesOf(app, "btnFishPrawnCrab"); }},
        {"videopoker", videoPokerHolding},
        {"videopoker-payment",
         [](HeadlessApp& app) {
             videoPokerHolding(app);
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
             app.holdBack(true);
             app.ticks(1);
             app.holdBack(false);
             app.frames(2);
         }},
        {"settings",
         [](HeadlessApp& app) {
             app.click("btnSettings");
             app.click("btnSpeed2");
             app.frames(2);
         }},
    };
}

}  // namespace chipstack
