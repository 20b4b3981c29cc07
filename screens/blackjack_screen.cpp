#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "core/app.h"
#include "games/cards/blackjack_script.h"
#include "games/return_table.h"
#include "screens/chip_table_parts.h"
#include "screens/coach_parts.h"
#include "screens/game_screen_parts.h"
#include "screens/screens.h"
#include "screens/widgets.h"
#include "table/custom_data.h"

namespace chipstack {

namespace {

using namespace widgets;

// The hand in play starts at kHandX; a split puts the waiting hand kSplitShift to its right and, once the
// first hand is over, that hand kSplitShift to its left.
constexpr float kHandX = 60;
constexpr float kHandY = -215;  // the player's anchor; cards sit kCardRaise above it
constexpr float kDealerY = 222;
constexpr float kBetY = -332;
constexpr Size kCardSize{150, 210};
constexpr std::array<int, 6> kSelectorValues = {5, 10, 25, 100, 500, 1000};

// A count panel: the node is its row's anchor; the badge sits left of the row's first card.
void countPanel(Node& r, int index, float x, float y) {
    Node& panel = r.addChild(makeNode("count" + std::to_string(index), {x, y}));
    const Vec3 badge{-kCardSize.width / 2 - 58, BlackjackScript::kCardRaise};
    sprite(panel, "badge", "blackjack/count_panel", badge, {104, 66});
    label(panel, "txtNum", "0", {badge.x, badge.y + 1}, {90, 52},
          {.fontSize = 38, .color = kGold, .bold = true, .shadow = true});
    // The hand's name under its total ("SOFT 17"); the waiting split hand is named once it is played.
    if (index != 2) screenparts::handCaption(panel, "handName", {badge.x - 30, badge.y - 58}, {176, 42});
    panel.setActive(false);
}

// A button's key, on a small badge at its rim.
void keyBadge(Node& button, const std::string& key, Vec3 pos) {
    const float w = 24 + 16 * static_cast<float>(key.size());
    Node& badge = sprite(button, "keyBadge", "blackjack/count_panel", pos, {w, 40});
    label(badge, "txt", key, {0, 1}, {w - 8, 32},
          {.fontSize = key.size() > 1 ? 18.0f : 24.0f, .color = kGold, .bold = true});
}

Node& playButton(Node& r, const char* name, const char* art, float x, char key,
                 void (BlackjackScript::*onTap)()) {
    Node& b = pictureButton(r, name, art, {x, -460}, {136, 136}, call(r, onTap));
    b.button->shortcut = key;
    keyBadge(b, std::string(1, static_cast<char>(key - 'a' + 'A')), {50, 50});
    b.setActive(false);
    return b;
}

// The keyboard under the rules panel's notes.
void keysTable(Node& info) {
    const float top = screenparts::rulesTextBottom(info) - 14;
    static constexpr std::pair<const char*, const char*> kKeys[] = {
        {"H", "Hit"},   {"S", "Stand"},         {"D", "Double"},
        {"P", "Split"}, {"Y / N", "Insurance"}, {"Enter", "Deal"}};
    label(info, "keysTitle", "KEYS", {0, top - 20}, {900, 40},
          {.fontSize = 26, .color = kGold, .bold = true});
    constexpr float kStep = 170;
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        const float x = (static_cast<float>(i) - 2.5f) * kStep;
        Node& key = sprite(info, "key" + std::to_string(i), "common/panel", {x, top - 76}, {150, 62});
        label(key, "txt", kKeys[i].first, {}, {130, 50}, {.fontSize = 28, .color = kGold, .bold = true});
        label(info, "keyAction" + std::to_string(i), kKeys[i].second, {x, top - 130}, {160, 36},
              {.fontSize = 24});
    }
}

// What the rules do with half chips, shown on the smallest chip (an odd one): every fraction is rounded
// down, so a natural on it wins less than 3 to 2.
std::array<std::string, 2> oddStakeNote() {
    const int chip = kSelectorValues[0];
    const std::int64_t natural =
        blackjack::settleHand(chip, {.total = 21, .cards = 2}, {.total = 20, .cards = 2}).returned;
    const auto n = [](std::int64_t v) { return std::to_string(v); };
    return {"Fractions of a chip are rounded down: on a " + n(chip) + " chip, 3 to 2 returns " + n(natural) +
                " (a win of " + n(natural - chip) + "),",
            "insurance costs " + n(blackjack::insuranceCost(chip)) +
                " and an insured hand against a blackjack gets back the " + n(blackjack::insuredBet(chip)) +
                " staked."};
}

}  // namespace

std::shared_ptr<Node> buildBlackjackScreen(App& app) {
    auto root = makeNode("blackjack", {}, {kCanvasWidth, kCanvasHeight});
    Node& r = *root;

    sprite(r, "BG", "common/felt", {}, {kCanvasWidth, kCanvasHeight}, true);
    label(r, "tableTitle", "BLACKJACK", {screenparts::kCardTitleX, 478}, {screenparts::kCardTitleWidth, 70},
          {.fontSize = 58, .color = kGold, .bold = true, .serif = true, .shadow = true, .oneLine = true});
    sprite(r, "arc", "blackjack/arc", {kHandX + 40, 78}, {1500, 380});
    sprite(r, "shoe", "blackjack/shoe", {770, 296}, {280, 220});
    label(r, "dealerTitle", "DEALER", {kHandX - 190, kDealerY + 150}, {240, 40},
          {.fontSize = 28, .color = {0.96f, 0.92f, 0.82f, 0.55f}, .bold = true, .serif = true});

    // The bet circle, its tap area, the chips laid on it and the arrow shown while betting.
    const float betX = kHandX + 40;
    sprite(r, "bet", "blackjack/bet_circle", {betX, kBetY}, {190, 190});
    Node& btnBet = sprite(r, "btnBet", "common/white", {betX, kBetY}, {180, 180}, true);
    btnBet.image->color.a = 0;
    btnBet.button = Button{.onClick = call(r, &BlackjackScript::onBet),
                           .onHover = callWithNode(r, &ChipTableScript::onAreaHover),
                           .onHoverEnd = callWithNode(r, &ChipTableScript::onAreaHoverEnd)};
    // Where the stakes taken mid-round lie: a double beside the stake it doubles, the split-off hand's
    // stake under that hand's card while it waits, insurance on the insurance line.
    r.addChild(makeNode("doubleSpot", {betX + 122, kBetY}));
    r.addChild(makeNode("splitSpot", {kHandX + 80 + BlackjackScript::kSplitShift, kBetY}));
    r.addChild(makeNode("insuranceSpot", {betX - 330, 30}));
    r.addChild(makeNode("CoinGroup"));
    sprite(r, "arrow1", "blackjack/arrow", {betX, kBetY + 150}, {62, 80});

    // Rows: the dealer's, the hand in play, the waiting split hand, the finished first hand.
    countPanel(r, 0, kHandX, kDealerY);
    countPanel(r, 1, kHandX, kHandY);
    countPanel(r, 2, kHandX + BlackjackScript::kSplitShift + 80, kHandY);
    countPanel(r, 3, kHandX - BlackjackScript::kSplitShift, kHandY);
    r.addChild(makeNode("cardGroup"));
    Node& card = sprite(r, "card", "card_back", {}, kCardSize);
    card.setRecord<CustomData>(&app).isCover = true;
    for (auto [name, x] : {std::pair{"playerRibbon1", kHandX + 60},
                           std::pair{"playerRibbon2", kHandX - BlackjackScript::kSplitShift + 60}}) {
        Node& ribbon = sprite(r, name, "common/ribbon_draw", {x, kHandY - 6}, {300, 75});
        ribbon.image->enabled = false;
    }

    // Play buttons, in the chip selector's place while the player decides, on either side of the bet.
    playButton(r, "btnHit", "blackjack/btn_hit", betX - 320, 'h', &BlackjackScript::onHit);
    playButton(r, "btnStand", "blackjack/btn_stand", betX - 176, 's', &BlackjackScript::onStand);
    playButton(r, "btnDouble", "blackjack/btn_double", betX + 176, 'd', &BlackjackScript::onDouble);
    playButton(r, "btnSplit", "blackjack/btn_split", betX + 320, 'p', &BlackjackScript::onSplit);

    // Top bar.
    screenparts::homeButton(r, {-835, 478}, {200, 80});
    screenparts::rulesButton(r, {-620, 478}, {200, 80});
    screenparts::historyButton(r, {-405, 478}, {200, 80});
    screenparts::statPanel(r, "txtBalance", "BALANCE", {360, 478}, {340, 96});
    screenparts::shopButton(r, {835, 478}, {200, 80}, "common/btn_gold");
    r.addChild(
        makeNode("rewardSpot", {-872, 130}, {124, 310}));  // the free-chip buttons, stacked at the left

    // Bottom: figures, the chip selector, the message line and the table buttons.
    screenparts::statPanel(r, "txtCurrentBet", "BET", {-840, -380}, {200, 96});
    screenparts::statPanel(r, "txtCurrentWin", "WIN", {-630, -380}, {200, 96});
    screenparts::statPanel(r, "txtLastBet", "LAST BET", {-840, -484}, {200, 96});
    screenparts::statPanel(r, "txtLastWin", "LAST WIN", {-630, -484}, {200, 96});
    label(r, "txtAlert", "", {660, -270}, {560, 44},
          {.fontSize = 32, .color = kCream, .shadow = true, .oneLine = true});
    tableparts::selectorChips(r, kSelectorValues, {betX - 40, -480}, 124, 104);

    button(r, "btnClear", "common/btn_red", "CLEAR", {610, -380}, {210, 84},
           call(r, &BlackjackScript::onBtnClear));
    button(r, "btnRebet", "common/btn_blue", "REBET", {610, -484}, {210, 84},
           call(r, &BlackjackScript::onBtnRebet));
    button(r, "btnDeal", "common/btn_green", "DEAL", {840, -432}, {230, 150},
           call(r, &BlackjackScript::onBtnDeal), {.fontSize = 56, .bold = true})
        .button->shortcut = '\n';
    keyBadge(*r.findPath("btnDeal"), "ENTER", {52, 64});

    // The result of a round, in the chip selector's place.
    screenparts::resultBanner(r, {betX - 40, -484}, {820, 90}, 29);

    // The insurance question, over the bet while it is asked.
    Node& ins = r.addChild(makeNode("insurance", {betX, -396}));
    // A solid backing, so the bet circle does not show through the panel's soft light.
    sprite(ins, "backing", "common/dim", {}, {660, 236}).image->color = {1, 1, 1, 0.85f};
    sprite(ins, "panel", "blackjack/insurance_panel", {}, {700, 276});
    // The dealer's up card, leaning at the panel's left, and what insurance costs beside the question.
    sprite(ins, "dealerCard", "card/card_A_4", {-268, 14}, {84, 118}).rotation = 8;
    label(ins, "txtCost", "", {42, 34}, {540, 40}, {.fontSize = 26, .color = kCream});
    button(ins, "btnYes", "common/btn_green", "YES", {-120, -72}, {200, 80}, call(r, &BlackjackScript::onYes))
        .button->shortcut = 'y';
    keyBadge(*ins.findPath("btnYes"), "Y", {88, 28});
    button(ins, "btnNo", "common/btn_red", "NO", {120, -72}, {200, 80}, call(r, &BlackjackScript::onNo))
        .button->shortcut = 'n';
    keyBadge(*ins.findPath("btnNo"), "N", {88, 28});
    ins.setActive(false);

    screenparts::coachPanel(r, {-555, 225}, {640, 478}, call(r, &BlackjackScript::onCoach), {180, 80});
    screenparts::tooltip(r, {600, 56});
    screenparts::noChipsAlert(r);
    const std::array<std::string, 2> halvesNote = oddStakeNote();
    Node& info = screenparts::rulesPanel(
        r, "BLACKJACK RULES",
        {{"BLACKJACK (a two-card 21)", "3 to 2"},
         {"WIN", "1 to 1"},
         {"INSURANCE (against the dealer's blackjack)", "2 to 1"},
         {"PUSH (equal totals)", "bet returned"}},
        {"The dealer draws to 16 and stands on all 17s, soft or hard.",
         "Aces count 1 or 11, tens and pictures 10. Over 21 loses.",
         "Double on your first two cards for one more card; split a pair once.",
         "Split aces take one card each; an ace and a ten there pays 1 to 1.",
         "Insurance, offered when the dealer shows an ace, costs half the bet.", halvesNote[0], halvesNote[1],
         "RETURN with basic strategy and no insurance: " + returns::returnText("blackjack", "main", "basic") +
             " of the stake,",
         returns::measuredText("blackjack", "main", "basic") + ".",
         "The coach values a split as its two hands played apart, each from the shoe after the split."},
        {1240, 1080});
    keysTable(info);
    screenparts::coachVisitLine(r);

    root->setController<BlackjackScript>(app);
    return root;
}

}  // namespace chipstack
