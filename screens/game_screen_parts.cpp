/*
 * Builds the buttons, figures and panels that the game screens share, and binds their clicks to
 * GameScreenScript through the screen's root. Several parts start hidden and are left for the
 * controller to fill and show, which it does by node name, so names here are part of the contract.
 * Children are drawn in the order they are added, so panels that open over the table are built
 * after it. The rules panel stacks its text downwards, and rulesTextBottom measures the result for
 * anything placed beneath.
 */
#include "screens/game_screen_parts.h"

#include <algorithm>

#include "core/game_screen.h"
#include "screens/widgets.h"

namespace chipstack::screenparts {

using namespace widgets;

// The handler is tied to root, not to the button. A screen may set its controller after building
// its parts, as Fish-Prawn-Crab does, so nothing here may use the controller while building.
Node& homeButton(Node& root, Vec3 pos, Size size) {
    return button(root, "btnHome", "common/btn_gray", "HOME", pos, size,
                  call(root, &GameScreenScript::requestLeave));
}

Node& rulesButton(Node& root, Vec3 pos, Size size) {
    return button(root, "btnInfo", "common/btn_blue", "RULES", pos, size,
                  call(root, &GameScreenScript::onBtnInfo));
}

// The parameter hides the helper widgets::sprite inside this function.
Node& shopButton(Node& root, Vec3 pos, Size size, std::string sprite) {
    return button(root, "btnShop", std::move(sprite), "SHOP", pos, size,
                  call(root, &GameScreenScript::onShop));
}

Node& historyButton(Node& root, Vec3 pos, Size size) {
    // The smallest limit wins: a 200 by 80 button allows 34, 33.6 and 31, so the caption is set at
    // 31, and one of 180 by 76 at 27.9.
    Node& b = button(root, "btnHistory", "common/btn_gray", "HISTORY", pos, size,
                     call(root, &GameScreenScript::onBtnHistory),
                     {.fontSize = std::min({34.f, size.height * 0.42f, size.width * 0.155f}), .bold = true});
    // Must agree with the "H: HISTORY" line in the rules panel.
    b.button->shortcut = 'h';
    return b;
}

namespace {

// The recall panel: the rows are drawn by the controller each time it opens.
void recallPanel(Node& root) {
    // Built by noChipsAlert, so a screen that has the alert has this panel too and must not add
    // another.
    Node& recall = modalPanel(root, "recall", {1820, 1010});
    label(recall, "title", "LAST 20 ROUNDS", {0, 448}, {900, 60},
          {.fontSize = 44, .color = kGold, .bold = true, .serif = true});
    label(recall, "hint", "Newest first. Click a round to see it larger.", {-560, 448}, {600, 40},
          {.fontSize = 22, .color = {0.96f, 0.92f, 0.82f, 0.7f}});
    label(recall, "txtEmpty", "No rounds played yet.", {0, 0}, {900, 60}, {.fontSize = 36});
    pictureButton(recall, "btnRecallClose", "common/icon_close", {860, 450}, {64, 64},
                  call(root, &GameScreenScript::onRecallClose));
}

}  // namespace

// Hiding the plate hides its label as well, so the controller switches one node for both.
Node& resultBanner(Node& root, Vec3 pos, Size size, float fontSize) {
    Node& result = sprite(root, "resultPanel", "common/panel", pos, size);
    label(result, "txtResult", "", {0, 0}, {size.width - 40, size.height - 20},
          {.fontSize = fontSize, .color = kGold, .bold = true, .shadow = true, .oneLine = true});
    result.setActive(false);
    return result;
}

// The label is called "txt" on every plate, so several captions on one screen are told apart by
// the plate's name.
Node& handCaption(Node& root, std::string name, Vec3 pos, Size size) {
    Node& plate = sprite(root, std::move(name), "common/panel", pos, size);
    label(plate, "txt", "", {0, 0}, {size.width - 24, size.height - 8},
          {.fontSize = size.height * 0.52f, .color = kCream, .bold = true});
    plate.setActive(false);
    return plate;
}

// Starts at the origin without text, so both its place and its words must be set before it is
// shown. The size does not follow the text.
Node& tooltip(Node& root, Size size) {
    Node& tip = sprite(root, "tooltip", "common/panel", {}, size);
    label(tip, "txtTooltip", "", {0, 0}, {size.width - 30, size.height - 12},
          {.fontSize = size.height * 0.48f, .color = kCream, .bold = true});
    tip.setActive(false);
    return tip;
}

Node& statPanel(Node& root, std::string labelName, std::string caption, Vec3 pos, Size size) {
    // The name is built from labelName before the later call moves it away; the other order would
    // read a moved-from string. "txtBalance" gives a plate "txtBalancePanel" that holds the label
    // "txtBalance".
    Node& panel = sprite(root, labelName + "Panel", "common/panel", pos, size);
    label(panel, "caption", std::move(caption), {0, size.height * 0.22f},
          {size.width - 24, size.height * 0.36f},
          {.fontSize = size.height * 0.24f, .color = kGold, .bold = true});
    label(panel, std::move(labelName), "0", {0, -size.height * 0.16f}, {size.width - 24, size.height * 0.5f},
          {.fontSize = size.height * 0.38f, .color = kCream, .bold = true, .shadow = true});
    return panel;
}

// Adds four modal panels, not one: recall, alert, reality check and leave question. It returns the
// alert alone, and the others are reached by name. Call it once for each root, or the names are
// doubled.
Node& noChipsAlert(Node& root) {
    recallPanel(root);
    Node& alert = modalPanel(root, "alert", {960, 460});
    label(alert, "title", "NOT ENOUGH CHIPS", {0, 150}, {760, 60},
          {.fontSize = 42, .color = kGold, .bold = true, .serif = true});
    label(alert, "txtMessage", std::string(GameScreenScript::kNoChipsText), {0, 30}, {860, 150},
          {.fontSize = 30});
    // Placed along the row by the controller: two buttons, or three with "Lower the bet" first.
    constexpr float gap = GameScreenScript::kAlertButtonGap;
    // These are the places for two buttons, with OK and Cancel half a gap either side of the
    // centre and Lower switched off. The gap must be at least the button width of 280, or
    // neighbours overlap.
    button(alert, "btnLower", "common/btn_blue", "Lower the bet", {-gap, -140}, {280, 92},
           call(root, &GameScreenScript::onNoCoinAlertLower), {.fontSize = 30, .bold = true})
        .setActive(false);
    button(alert, "btnOK", "common/btn_green", "FREE CHIPS", {-gap / 2, -140}, {280, 92},
           call(root, &GameScreenScript::onNoCoinAlertOK));
    // Despite its name this button is captioned SHOP. Closing the alert has its own button and
    // handler below.
    button(alert, "btnCancel", "common/btn_gold", "SHOP", {gap / 2, -140}, {280, 92},
           call(root, &GameScreenScript::onNoCoinAlertCancel));
    pictureButton(alert, "btnAlertClose", "common/icon_close", {430, 180}, {64, 64},
                  call(root, &GameScreenScript::onNoCoinAlertClose));

    // The reality check: a pause between rounds with the time played and the visit's net.
    Node& reality = modalPanel(root, "realityCheck", {900, 440});
    label(reality, "title", "REALITY CHECK", {0, 140}, {760, 60},
          {.fontSize = 42, .color = kGold, .bold = true, .serif = true});
    label(reality, "txtRealityCheck", "", {0, 30}, {800, 130}, {.fontSize = 32});
    button(reality, "btnRealityContinue", "common/btn_green", "CONTINUE", {-170, -130}, {300, 92},
           call(root, &GameScreenScript::onRealityContinue));
    button(reality, "btnRealityLeave", "common/btn_red", "LEAVE", {170, -130}, {300, 92},
           call(root, &GameScreenScript::onRealityLeave));

    // Asked before leaving a round whose stake is not yet paid; Stay is the default.
    Node& question = modalPanel(root, "leaveQuestion", {860, 380});
    label(question, "title", "LEAVE THE TABLE?", {0, 110}, {760, 60},
          {.fontSize = 42, .color = kGold, .bold = true, .serif = true});
    label(question, "txtQuestion", "If you leave now, the bet on this round is lost.", {0, 20}, {760, 80},
          {.fontSize = 30});
    button(question, "btnStay", "common/btn_green", "STAY", {-170, -110}, {300, 92},
           call(root, &GameScreenScript::onLeaveStay));
    button(question, "btnLeave", "common/btn_red", "LEAVE", {170, -110}, {300, 92},
           call(root, &GameScreenScript::onLeaveConfirm));
    return alert;
}

Node& rulesPanel(Node& root, const std::string& title, const std::vector<PayLine>& payTable,
                 const std::vector<std::string>& notes, Size panelSize, const std::string& betHeading) {
    Node& info = sprite(root, "info", "common/dim", {}, {kCanvasWidth, kCanvasHeight}, true);
    info.image->color = {1, 1, 1, 0.7f};
    // The dimmed backdrop spans the canvas and is itself a button, so a click beside the panel
    // reaches onInfo too.
    info.button = Button{.onClick = call(root, &GameScreenScript::onInfo)};
    solidPanel(info, panelSize);

    const float top = panelSize.height / 2;
    label(info, "title", title, {0, top - 70}, {panelSize.width - 80, 70},
          {.fontSize = 50, .color = kGold, .bold = true, .serif = true});
    // Two columns: the bet from the left margin, what it pays flush right; a return column takes the
    // right edge and moves what it pays inwards.
    const bool returns =
        std::any_of(payTable.begin(), payTable.end(), [](const PayLine& l) { return !l.returns.empty(); });
    // The column is 180 wide, so its right edge is 120 inside the panel: for a width of 1500 it is
    // centred at 540 and ends at 630.
    const float returnsX = panelSize.width / 2 - 120 - 90;
    // Positions are box centres, so half of each box's width is added or taken off. At width 1500
    // with returns, the bets run from -630 to 50 and the pays from 100 to 360. The columns stay
    // apart from a width of 1450 with returns, or 1180 without.
    const float betX = -panelSize.width / 2 + 120 + 340,
                paysX = returns ? returnsX - 180 - 130 : panelSize.width / 2 - 120 - 130;
    // A screen that lays out its own table passes none, and gets no headings either.
    if (!payTable.empty()) {
        label(info, "headBet", betHeading, {betX, top - 140}, {680, 40},
              {.fontSize = 26, .color = kGold, .align = TextAlign::Left, .bold = true});
        label(info, "headPays", "PAYS", {paysX, top - 140}, {260, 40},
              {.fontSize = 26, .color = kGold, .align = TextAlign::Right, .bold = true});
    }
    if (returns)
        label(info, "headReturns", "RETURN", {returnsX, top - 140}, {180, 40},
              {.fontSize = 26, .color = kGold, .align = TextAlign::Right, .bold = true});
    constexpr float kRow = 46;
    // y carries on from the pay lines to the notes. In a panel 720 high, three lines stand at 170,
    // 124 and 78, and three notes at 16, -24 and -64. The foot lines keep their own place near
    // -284, so the height must suit the amount of text.
    float y = top - 190;
    for (std::size_t i = 0; i < payTable.size(); ++i, y -= kRow) {
        const std::string n = std::to_string(i);
        label(info, "bet" + n, payTable[i].bet, {betX, y}, {680, kRow},
              {.fontSize = 28, .align = TextAlign::Left});
        label(info, "pays" + n, payTable[i].pays, {paysX, y}, {260, kRow},
              {.fontSize = 28, .color = kGold, .align = TextAlign::Right, .bold = true});
        // One line with a return opens the column for the whole table; a line without one gets an
        // empty label.
        if (returns)
            label(info, "returns" + n, payTable[i].returns, {returnsX, y}, {180, kRow},
                  {.fontSize = 28, .align = TextAlign::Right});
    }
    y -= 16;
    for (std::size_t i = 0; i < notes.size(); ++i, y -= 40)
        label(info, "note" + std::to_string(i), notes[i], {0, y}, {panelSize.width - 120, 40},
              {.fontSize = 24, .color = {0.96f, 0.92f, 0.82f, 0.8f}});
    // rulesTextBottom skips this label and "historyKey" by name, so renaming either changes what
    // it measures.
    label(info, "close", "Click or press Esc to close", {0, -top + 76}, {600, 36},
          {.fontSize = 22, .color = {0.96f, 0.92f, 0.82f, 0.55f}});
    label(info, "historyKey", "H: HISTORY, the last 20 rounds", {-panelSize.width / 2 + 310, -top + 78},
          {400, 36}, {.fontSize = 22, .color = {0.96f, 0.92f, 0.82f, 0.75f}, .align = TextAlign::Left});
    // The game speed, also set from the lobby's settings; inside the inner border, left of its corner
    // diamond.
    button(info, "btnSpeed", "common/btn_blue", "SPEED: NORMAL", {panelSize.width / 2 - 250, -top + 78},
           {290, 56}, call(root, &GameScreenScript::onSpeedCycle), {.fontSize = 22, .bold = true});

    // The backdrop's image and the node are switched off separately, so showing the panel with its
    // dim takes both.
    info.image->enabled = false;
    info.setActive(false);
    return info;
}

// Starts from the top edge of the screen, which is also the result when there is no text, and
// takes the lowest bottom edge among the direct children with a label. A last note at -64 that is
// 40 high gives -84.
float rulesTextBottom(const Node& info) {
    float bottom = info.size.height / 2;
    // The two foot lines are left out because they stand near the panel's bottom whatever the
    // text's length, and would hide where the text ends.
    for (const auto& child : info.children())
        if (child->label && child->name != "close" && child->name != "historyKey")
            bottom = std::min(bottom, child->position.y - child->size.height / 2);
    return bottom;
}

}  // namespace chipstack::screenparts
