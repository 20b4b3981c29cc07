/*
 * Lays out the store: the balance, a grid of chip packs, the free chips button, and two popups
 * that start hidden. It holds no buying logic; each button is bound to a method of IAPScript,
 * which is looked up on the root at the moment of the click. That is why the buttons can be made
 * first and the controller attached at the end.
 */
#include "core/app.h"
#include "screens/screens.h"
#include "screens/widgets.h"
#include "store/iap_script.h"

namespace chipstack {

std::shared_ptr<Node> buildStoreScreen(App& app) {
    using namespace widgets;
    auto root = makeNode("store", {}, {kCanvasWidth, kCanvasHeight});
    Node& r = *root;
    sprite(r, "BG", "menu/menu_bg", {}, {kCanvasWidth, kCanvasHeight}, true);
    sprite(r, "header", "store/header", {0, 440}, {820, 110});
    // The balance, kept true by the store while it is open.
    Node& balance = sprite(r, "balancePanel", "menu/balance_panel", {700, 440}, {400, 80});
    label(balance, "txtBalance", "0", {30, 0}, {300, 64},
          {.fontSize = 40, .color = kGold, .align = TextAlign::Center, .bold = true, .shadow = true});

    struct Pack {
        const char* name;
        const char* art;
        // The handler takes no argument, so nothing here tells it which pack was clicked: each
        // pack needs a method of its own, and the pairing in the table below must be right.
        void (IAPScript::*buy)();
    };
    // The order sets the place in the grid: the first four entries form the upper row, the rest
    // the lower one.
    static constexpr Pack kPacks[] = {
        {"btn1000", "store/pack_1000", &IAPScript::onBtn1000},
        {"btn2200", "store/pack_2200", &IAPScript::onBtn2200},
        {"btn5600", "store/pack_5600", &IAPScript::onBtn5600},
        {"btn12000", "store/pack_12000", &IAPScript::onBtn12000},
        {"btn25000", "store/pack_25000", &IAPScript::onBtn25000},
        {"btn50000", "store/pack_50000", &IAPScript::onBtn50000},
        {"btn100000", "store/pack_100000", &IAPScript::onBtn100000},
        {"btn300000", "store/pack_300000", &IAPScript::onBtn300000},
    };
    constexpr float kW = 340, kH = 268, kGap = 34;
    for (std::size_t i = 0; i < std::size(kPacks); ++i) {
        // Centres four columns 374 apart, then shifts them 130 left to make room for the free
        // chips. The centres run from -691 to 431, so the last pack ends at 601 and the free chips
        // picture begins at 620.
        const float x = (static_cast<float>(i % 4) - 1.5f) * (kW + kGap) - 130;
        // There are two rows only. A ninth pack would get the same x and y as the fifth and cover
        // it.
        const float y = i < 4 ? 185 : -115;
        pictureButton(r, kPacks[i].name, kPacks[i].art, {x, y}, {kW, kH}, call(r, kPacks[i].buy));
    }
    pictureButton(r, "btnFreeChip", "store/free_chips", {770, 35}, {300, 236},
                  call(r, &IAPScript::onBtnFreeChip));
    button(r, "btnBack", "common/btn_red", "BACK", {-760, -440}, {260, 90}, call(r, &IAPScript::onBtnBack));
    label(r, "note", "No real money and no real adverts: a sandbox store. Chips have no cash value.",
          {160, -440}, {1100, 40}, {.fontSize = 24, .color = {0.96f, 0.92f, 0.82f, 0.65f}});

    Node& alert = modalPanel(r, "alert", {900, 460});
    label(alert, "txtAlert", "", {0, 60}, {780, 200}, {.fontSize = 38});
    label(alert, "txtAlertDetail", "", {0, -30}, {780, 44},
          {.fontSize = 28, .color = {0.96f, 0.92f, 0.82f, 0.8f}});
    button(alert, "btnOK", "common/btn_green", "OK", {0, -140}, {260, 90}, call(r, &IAPScript::onBtnOK));

    // The 300 in the question is plain text, not tied to any amount in the code here.
    Node& reward = modalPanel(r, "rewardAlert", {900, 460});
    label(reward, "txtRewardAlert", "Do you want to watch Rewarded Video to get 300 chips?", {0, 60},
          {780, 200}, {.fontSize = 38});
    button(reward, "btnRewardOK", "common/btn_green", "WATCH", {-160, -140}, {260, 90},
           call(r, &IAPScript::onBtnRewardOK));
    button(reward, "btnRewardCancel", "common/btn_gray", "CANCEL", {160, -140}, {260, 90},
           call(r, &IAPScript::onBtnRewardCancel));

    root->setController<IAPScript>(app);
    return root;
}

}  // namespace chipstack
