#include "screens/game_screen_parts.h"

#include "core/game_screen.h"
#include "screens/widgets.h"

namespace chipstack::screenparts {

using namespace widgets;

Node& homeButton(Node& root, Vec3 pos, Size size) {
    return button(root, "btnHome", "common/btn_gray", "HOME", pos, size, call(root, &GameScreenScript::onBtnHome));
}

Node& rulesButton(Node& root, Vec3 pos, Size size) {
    return button(root, "btnInfo", "common/btn_blue", "RULES", pos, size, call(root, &GameScreenScript::onBtnInfo));
}

Node& shopButton(Node& root, Vec3 pos, Size size, std::string sprite) {
    return button(root, "btnShop", std::move(sprite), "SHOP", pos, size, call(root, &GameScreenScript::onShop));
}

Node& statPanel(Node& root, std::string labelName, std::string caption, Vec3 pos, Size size) {
    Node& panel = sprite(root, labelName + "Panel", "common/panel", pos, size);
    label(panel, "caption", std::move(caption), {0, size.height * 0.22f},
          {size.width - 24, size.height * 0.36f},
          {.fontSize = size.height * 0.24f, .color = kGold, .bold = true});
    label(panel, std::move(labelName), "0", {0, -size.height * 0.16f}, {size.width - 24, size.height * 0.5f},
          {.fontSize = size.height * 0.38f, .color = kCream, .bold = true, .shadow = true});
    return panel;
}

Node& noChipsAlert(Node& root) {
    Node& alert = modalPanel(root, "alert", {860, 440});
    label(alert, "title", "NOT ENOUGH CHIPS", {0, 140}, {760, 60},
          {.fontSize = 42, .color = kGold, .bold = true, .serif = true});
    label(alert, "txtMessage",
          "You don't have enough chips.\nWatch a video for free chips, or visit the shop.", {0, 30},
          {760, 130}, {.fontSize = 32});
    button(alert, "btnOK", "common/btn_green", "FREE CHIPS", {-170, -130}, {300, 92},
           call(root, &GameScreenScript::onNoCoinAlertOK));
    button(alert, "btnCancel", "common/btn_gold", "SHOP", {170, -130}, {300, 92},
           call(root, &GameScreenScript::onNoCoinAlertCancel));
    return alert;
}

Node& rulesPanel(Node& root, const std::string& title, const std::vector<PayLine>& payTable,
                 const std::vector<std::string>& notes, Size panelSize) {
    Node& info = sprite(root, "info", "common/dim", {}, {kCanvasWidth, kCanvasHeight}, true);
    info.image->color = {1, 1, 1, 0.7f};
    info.button = Button{.onClick = call(root, &GameScreenScript::onInfo)};
    solidPanel(info, panelSize);

    const float top = panelSize.height / 2;
    label(info, "title", title, {0, top - 70}, {panelSize.width - 80, 70},
          {.fontSize = 50, .color = kGold, .bold = true, .serif = true});
    // Two columns: the bet from the left margin, what it pays flush right.
    const float betX = -panelSize.width / 2 + 120 + 340, paysX = panelSize.width / 2 - 120 - 130;
    label(info, "headBet", "BET", {betX, top - 140}, {680, 40},
          {.fontSize = 26, .color = kGold, .align = TextAlign::Left, .bold = true});
    label(info, "headPays", "PAYS", {paysX, top - 140}, {260, 40},
          {.fontSize = 26, .color = kGold, .align = TextAlign::Right, .bold = true});
    constexpr float kRow = 46;
    float y = top - 190;
    for (std::size_t i = 0; i < payTable.size(); ++i, y -= kRow) {
        const std::string n = std::to_string(i);
        label(info, "bet" + n, payTable[i].bet, {betX, y}, {680, kRow},
              {.fontSize = 28, .align = TextAlign::Left});
        label(info, "pays" + n, payTable[i].pays, {paysX, y}, {260, kRow},
              {.fontSize = 28, .color = kGold, .align = TextAlign::Right, .bold = true});
    }
    y -= 16;
    for (std::size_t i = 0; i < notes.size(); ++i, y -= 40)
        label(info, "note" + std::to_string(i), notes[i], {0, y}, {panelSize.width - 120, 40},
              {.fontSize = 24, .color = {0.96f, 0.92f, 0.82f, 0.8f}});
    label(info, "close", "Tap anywhere to close", {0, -top + 64}, {600, 36},
          {.fontSize = 22, .color = {0.96f, 0.92f, 0.82f, 0.55f}});

    info.image->enabled = false;
    info.setActive(false);
    return info;
}

}  // namespace chipstack::screenparts
