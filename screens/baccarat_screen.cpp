#include <tuple>
#include <utility>

#include "app/app.h"
#include "games/cards/baccarat_script.h"
#include "screens/screens.h"
#include "screens/widgets.h"
#include "table/custom_data.h"

namespace chipstack {

namespace {

using namespace widgets;

// The table is centred left of the history board.
constexpr float kTableX = -150;
constexpr float kCardsY = 262;
constexpr float kCardStep = 160;
constexpr float kPlayerX = kTableX - 410;  // middle card of each hand
constexpr float kBankerX = kTableX + 410;
constexpr Size kCardSize{150, 210};
constexpr int kSelectorValues[] = {5, 10, 25, 100, 500, 1000};

constexpr const char* kRulesDrawing =
    "Player and Banker get two cards each. Aces count 1, two to nine their pips, tens and picture cards 0; "
    "a hand counts the last digit of its sum. The hand closer to 9 wins.\n\n"
    "Natural: a two-card 8 or 9 on either side ends the round; nobody draws.\n\n"
    "Player draws a third card on 0-5 and stands on 6-7.\n\n"
    "Banker, when the Player stood: draws on 0-5, stands on 6-7.\n"
    "Banker, when the Player drew:";
constexpr const char* kBankerTable =
    "Banker total    draws when the Player's third card is\n"
    "     0-2             any card\n"
    "      3                 anything but 8\n"
    "      4                 2 to 7\n"
    "      5                 4 to 7\n"
    "      6                 6 or 7\n"
    "      7                 stands";
constexpr const char* kRulesPayouts =
    "PLAYER pays 1 to 1\nBANKER pays 0.95 to 1\nTIE pays 8 to 1\n\n"
    "On a tie, bets on Player and Banker are returned.";

// A caption over a value on a dark panel.
void statPanel(Node& parent, const char* panelName, const char* caption, const char* valueName, Vec3 pos,
               Size size) {
    Node& p = sprite(parent, panelName, "common/panel", pos, size);
    label(p, "caption", caption, {0, size.height * 0.22f}, {size.width - 20, 30},
          {.fontSize = 22, .color = kGold, .bold = true});
    label(p, valueName, "0", {0, -size.height * 0.16f}, {size.width - 24, 44},
          {.fontSize = 34, .color = kCream, .bold = true});
}

void hand(Node& r, App& app, const char* side, const char* title, float middleX) {
    label(r, std::string(side) + "Title", title, {middleX, kCardsY + 148}, {400, 54},
          {.fontSize = 44, .color = kGold, .bold = true, .serif = true, .shadow = true});
    for (int i = 0; i < 3; ++i) {
        const float x = middleX + (static_cast<float>(i) - 1) * kCardStep;
        sprite(r, std::string(side) + "Slot" + std::to_string(i), "baccarat/card_slot", {x, kCardsY},
               kCardSize);
        Node& card =
            sprite(r, std::string(side) + "Card" + std::to_string(i), "card_back", {x, kCardsY}, kCardSize);
        card.image->enabled = false;
        CustomData& data = card.setRecord<CustomData>(&app);
        data.isCover = true;
    }
}

// A bet area with its chip preview and its highlight; chips land on the area (children of BG, later).
void betArea(Node& bg, Node& root, const char* name, const char* art, const char* preview,
             const char* highlight, Vec3 pos, Size size, void (BaccaratScript::*onTap)()) {
    Node& area = pictureButton(bg, name, art, pos, size, call(root, onTap));
    // Stays clear of the area's lettering, at its left end.
    Node& chip = sprite(area, preview, "common/chip_5", {-size.width / 2 + 56, 0}, {64, 64});
    chip.image->color.a = 0.85f;
    Node& glow = sprite(bg, highlight, "baccarat/highlight", pos, {size.width + 36, size.height + 36});
    glow.image->enabled = false;
}

void rulesPanel(Node& r) {
    // The whole screen is the button: a tap anywhere closes it.
    Node& info = pictureButton(r, "info", "common/dim", {}, {kCanvasWidth, kCanvasHeight},
                               call(r, &BaccaratScript::onInfo));
    info.image->color = {1, 1, 1, 0.72f};
    info.image->enabled = false;
    info.button->colors.highlighted = info.button->colors.normal;
    info.button->colors.pressed = info.button->colors.normal;
    sprite(info, "panel", "common/panel", {0, 10}, {1500, 900});
    label(info, "title", "BACCARAT RULES", {0, 395}, {1000, 70},
          {.fontSize = 52, .color = kGold, .bold = true, .serif = true, .shadow = true});
    label(info, "drawing", kRulesDrawing, {-210, 90}, {960, 460}, {.fontSize = 28, .align = TextAlign::Left});
    label(info, "bankerTable", kBankerTable, {-210, -250}, {960, 240},
          {.fontSize = 27, .color = kGold, .align = TextAlign::Left});
    label(info, "payoutTitle", "PAYOUTS", {490, 250}, {420, 50},
          {.fontSize = 38, .color = kGold, .bold = true});
    label(info, "payouts", kRulesPayouts, {490, 60}, {420, 320}, {.fontSize = 30});
    label(info, "close", "Tap anywhere to close", {0, -415}, {800, 40},
          {.fontSize = 24, .color = {0.96f, 0.92f, 0.82f, 0.7f}});
    info.setActive(false);
}

}  // namespace

std::shared_ptr<Node> buildBaccaratScreen(App& app) {
    auto root = makeNode("baccarat", {}, {kCanvasWidth, kCanvasHeight});
    Node& r = *root;

    // The felt carries the bet areas and, later, the chips laid on them (same coordinate space).
    Node& bg = sprite(r, "BG", "common/felt", {}, {kCanvasWidth, kCanvasHeight}, true);
    label(bg, "tableTitle", "BACCARAT", {kTableX, 478}, {600, 70},
          {.fontSize = 58, .color = kGold, .bold = true, .serif = true, .shadow = true});
    betArea(bg, r, "btnTie", "baccarat/area_tie", "previewTie", "tie", {kTableX, -8}, {560, 130},
            &BaccaratScript::onTie);
    betArea(bg, r, "btnPlayer", "baccarat/area_player", "previewPlayer", "player", {kTableX - 300, -182},
            {560, 170}, &BaccaratScript::onPlayer);
    betArea(bg, r, "btnBanker", "baccarat/area_banker", "previewBanker", "banker", {kTableX + 300, -182},
            {560, 170}, &BaccaratScript::onBanker);

    hand(r, app, "player", "PLAYER", kPlayerX);
    hand(r, app, "banker", "BANKER", kBankerX);

    // Totals medallions between the hands.
    for (auto [name, txt, x] : {std::tuple{"playerNum", "txtPlayerNum", kTableX - 92},
                                std::tuple{"bankerNum", "txtBankerNum", kTableX + 92}}) {
        Node& medal = sprite(r, name, "baccarat/total_panel", {x, kCardsY}, {110, 110});
        label(medal, txt, "0", {0, 2}, {90, 80},
              {.fontSize = 56, .color = kGold, .bold = true, .shadow = true});
        medal.setActive(false);
    }
    for (auto [name, x] : {std::pair{"playerRibbon", kPlayerX}, std::pair{"bankerRibbon", kBankerX}}) {
        Node& ribbon = sprite(r, name, "common/ribbon_draw", {x, kCardsY - 128}, {360, 90});
        ribbon.image->enabled = false;
    }

    // History board: Banker column left, Player column right, newest on top.
    constexpr float kBoardX = 795, kBoardY = 70;
    sprite(r, "historyBoard", "baccarat/history_board", {kBoardX, kBoardY}, {300, 640});
    for (int i = 1; i <= BaccaratScript::kHistoryLength; ++i) {
        const float y = kBoardY + 232 - static_cast<float>(i - 1) * 45;
        for (auto [prefix, dx, color] :
             {std::tuple{"B", -68.0f, Color::rgb(0xff8a80)}, std::tuple{"P", 68.0f, Color::rgb(0x90caf9)}}) {
            Node& entry = r.addChild(makeNode(prefix + std::to_string(i), {kBoardX + dx, y}, {120, 42}));
            label(entry, "txtNum", "", {}, {120, 42}, {.fontSize = 32, .color = color, .bold = i == 1});
        }
    }

    // Top bar.
    button(r, "btnHome", "common/btn_gray", "HOME", {-835, 478}, {200, 80},
           call(r, &BaccaratScript::onBtnHome));
    button(r, "btnInfo", "common/btn_blue", "RULES", {-620, 478}, {200, 80},
           call(r, &BaccaratScript::onBtnInfo));
    statPanel(r, "balancePanel", "BALANCE", "txtBalance", {360, 478}, {340, 96});
    button(r, "btnShop", "common/btn_gold", "SHOP", {835, 478}, {200, 80}, call(r, &BaccaratScript::onShop));

    // Bottom: bet and win figures, the chip selector, the message line and the table buttons.
    statPanel(r, "betPanel", "BET", "txtCurrentBet", {-840, -365}, {200, 96});
    statPanel(r, "winPanel", "WIN", "txtCurrentWin", {-630, -365}, {200, 96});
    statPanel(r, "lastBetPanel", "LAST BET", "txtLastBet", {-840, -475}, {200, 96});
    statPanel(r, "lastWinPanel", "LAST WIN", "txtLastWin", {-630, -475}, {200, 96});

    label(r, "txtAlert", "", {kTableX, -300}, {900, 44}, {.fontSize = 32, .color = kCream, .shadow = true});
    for (int i = 0; i < 6; ++i) {
        const float x = kTableX - 10 + (static_cast<float>(i) - 2.5f) * 128;
        Node& chip = pictureButton(r, "selectChip" + std::to_string(i),
                                   "common/chip_" + std::to_string(kSelectorValues[i]), {x, -420}, {120, 120},
                                   callWithNode(r, &BaccaratScript::onChip));
        chip.setRecord<CustomData>(&app).count = kSelectorValues[i];
    }

    button(r, "btnClear", "common/btn_red", "CLEAR", {350, -365}, {210, 84},
           call(r, &BaccaratScript::onBtnClear));
    button(r, "btnRebet", "common/btn_blue", "REBET", {350, -470}, {210, 84},
           call(r, &BaccaratScript::onBtnRebet));
    button(r, "btnDeal", "common/btn_green", "DEAL", {690, -418}, {360, 150},
           call(r, &BaccaratScript::onBtnDeal), {.fontSize = 60, .bold = true});

    Node& alert = modalPanel(r, "alert", {900, 460});
    label(alert, "title", "NOT ENOUGH CHIPS", {0, 150}, {800, 60},
          {.fontSize = 44, .color = kGold, .bold = true, .serif = true});
    label(alert, "txt", "Your balance does not cover this chip.\nGet more chips in the shop.", {0, 40},
          {780, 130}, {.fontSize = 34});
    button(alert, "btnOK", "common/btn_green", "OK", {-160, -140}, {260, 90},
           call(r, &BaccaratScript::onNoCoinAlertOK));
    button(alert, "btnCancel", "common/btn_gray", "CANCEL", {160, -140}, {260, 90},
           call(r, &BaccaratScript::onNoCoinAlertCancel));

    rulesPanel(r);

    root->setController<BaccaratScript>(app);
    return root;
}

}  // namespace chipstack
