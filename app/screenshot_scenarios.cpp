#include "app/screenshot_scenarios.h"

#include <tuple>

#include "games/cards/baccarat_script.h"
#include "games/dice/roulette_script.h"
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
    };
}

}  // namespace chipstack
