#include <array>
#include <string>

#include "core/app.h"
#include "games/cards/video_poker_rules.h"
#include "games/cards/video_poker_script.h"
#include "games/return_table.h"
#include "screens/coach_parts.h"
#include "screens/game_screen_parts.h"
#include "screens/screens.h"
#include "screens/widgets.h"
#include "table/custom_data.h"

namespace chipstack {

namespace {

using namespace widgets;

// The cabinet, top to bottom: the message display and top buttons, the pay table (with the trainer beside
// it), hands 2-5 in two rows of two, hand 1 large, and the button deck.
constexpr float kPayX = -200, kPayY = 300;
constexpr Size kPaySize{1080, 300};
constexpr float kPayRow = 25;
constexpr float kPayTop = kPayY + kPaySize.height / 2 - 36;  // the header row
constexpr float kNameX = kPayX - kPaySize.width / 2 + 60;
constexpr float kUnitX = kPayX + 180, kLitX = kPayX + 400;
constexpr Size kSmallCard{88, 123};
constexpr float kSmallStep = 96;
constexpr Size kBigCard{165, 231};
constexpr float kBigStep = 182;
constexpr float kHand1Y = -245;
// Hands 2 and 3 on the lower row, 4 and 5 above them.
constexpr std::array<Vec3, 4> kSmallHands = {{{-290, -55}, {290, -55}, {-290, 81}, {290, 81}}};
constexpr Color kDim{0.96f, 0.92f, 0.82f, 0.7f};

void cards(Node& r, App& app, int handNumber, Vec3 centre, Size size, float step) {
    for (int i = 0; i < videopoker::kCardsPerHand; ++i) {
        const float x = centre.x + (static_cast<float>(i) - 2) * step;
        Node& card = sprite(r, numbered("hand", handNumber, "card" + std::to_string(i)), "card_back",
                            {x, centre.y}, size);
        card.setRecord<CustomData>(&app).isCover = true;
    }
}

void payTable(Node& r) {
    sprite(r, "payTable", "videopoker/paytable", {kPayX, kPayY}, kPaySize);
    // The lit column sits behind the numbers of the current stake.
    sprite(r, "columnLit", "videopoker/column_lit", {kLitX, kPayY - 2}, {190, kPaySize.height - 30});
    label(r, "payTitle", "JACKS OR BETTER", {kNameX + 200, kPayTop}, {420, 34},
          {.fontSize = 26, .color = kGold, .align = TextAlign::Left, .bold = true, .serif = true});
    label(r, "txtUnitHead", "PER UNIT", {kUnitX, kPayTop}, {200, 30},
          {.fontSize = 22, .color = kDim, .align = TextAlign::Right, .bold = true});
    label(r, "txtColumn", "BET 50", {kLitX, kPayTop}, {190, 30},
          {.fontSize = 24, .color = Color::rgb(0xfff1a8), .bold = true});
    for (int k = 0; k < 9; ++k) {
        const float y = kPayTop - kPayRow * static_cast<float>(k + 1) - 4;
        const auto at = static_cast<std::size_t>(k);
        label(r, numbered("txtHand", k + 1), std::string(videopoker::kHandNames[at]), {kNameX + 200, y},
              {420, kPayRow}, {.fontSize = 22, .color = kCream, .align = TextAlign::Left, .bold = true});
        label(r, numbered("txtUnit", k + 1), std::to_string(videopoker::winList[at + 1]), {kUnitX, y},
              {200, kPayRow}, {.fontSize = 22, .color = kDim, .align = TextAlign::Right});
        label(r, numbered("txtNum", k + 1), "0", {kLitX, y}, {190, kPayRow},
              {.fontSize = 23, .color = Color::rgb(0xfff7d6), .bold = true, .shadow = true});
    }
}

void trainerPanel(Node& r) {
    // Behind it, the machine's name, seen while the trainer is off.
    Node& marquee = r.addChild(makeNode("marquee", {670, 300}));
    label(marquee, "marqueeTitle", "VIDEO POKER", {0, 40}, {560, 90},
          {.fontSize = 60, .color = kGold, .bold = true, .serif = true, .shadow = true});
    label(marquee, "marqueeSub", "FIVE HANDS \u00b7 ONE DRAW", {0, -28}, {480, 40},
          {.fontSize = 26, .color = kDim, .bold = true});
    Node& t = r.addChild(makeNode("trainer", {670, 300}, {520, 290}));
    solidPanel(t, {520, 290});
    label(t, "trainerTitle", "TRAINER", {0, 100}, {440, 44},
          {.fontSize = 32, .color = kGold, .bold = true, .serif = true});
    label(t, "txtTrainerHold", "", {0, 44}, {460, 40}, {.fontSize = 25});
    label(t, "txtTrainerBest", "", {0, -4}, {460, 40}, {.fontSize = 25, .color = kGold});
    label(t, "txtTrainerVerdict", "", {0, -56}, {460, 44}, {.fontSize = 27, .bold = true});
    label(t, "txtTrainerNote", "", {0, -106}, {470, 30}, {.fontSize = 18, .color = kDim});
}

}  // namespace

std::shared_ptr<Node> buildVideoPokerScreen(App& app) {
    auto root = makeNode("videopoker", {}, {kCanvasWidth, kCanvasHeight});
    Node& r = *root;
    sprite(r, "BG", "videopoker/cabinet", {}, {kCanvasWidth, kCanvasHeight}, true);

    // Top: Home and Rules, the machine's message display, the trainer switch and the shop.
    screenparts::homeButton(r, {-835, 490}, {200, 76});
    screenparts::rulesButton(r, {-620, 490}, {200, 76});
    screenparts::historyButton(r, {-405, 490}, {200, 76});
    r.addChild(makeNode("rewardSpot", {-760, -190}, {300, 150}));  // the free-chip buttons, beside the hand
    label(r, "txtAlert", "", {25, 490}, {590, 50}, {.fontSize = 32, .color = kCream, .shadow = true});
    button(r, "btnTrainer", "common/btn_blue", "COACH OFF", {560, 490}, {260, 76},
           call(r, &VideoPokerScript::onTrainer), {.fontSize = 28, .bold = true});
    screenparts::shopButton(r, {835, 490}, {200, 76});

    payTable(r);
    trainerPanel(r);

    // Hands 2-5, each on its tray with its number, then hand 1.
    for (int h = 2; h <= 5; ++h) {
        const Vec3 c = kSmallHands[static_cast<std::size_t>(h - 2)];
        sprite(r, numbered("tray", h), "videopoker/tray", c, {5 * kSmallStep + 16, kSmallCard.height + 14});
        label(r, numbered("handNumber", h), std::to_string(h), {c.x - 2.5f * kSmallStep - 30, c.y}, {40, 40},
              {.fontSize = 28, .color = kGold, .bold = true});
        cards(r, app, h, c, kSmallCard, kSmallStep);
    }
    sprite(r, "tray1", "videopoker/tray", {0, kHand1Y}, {5 * kBigStep + 20, kBigCard.height + 16});
    cards(r, app, 1, {0, kHand1Y}, kBigCard, kBigStep);

    // A hold button covers each card of hand 1: a tap (or the digit key) toggles it, and a held card
    // wears the HELD tag. Unheld, its colours are clear; hovering shows a faint preview.
    for (int i = 0; i < videopoker::kCardsPerHand; ++i) {
        const float x = (static_cast<float>(i) - 2) * kBigStep;
        Node& hold = pictureButton(r, numbered("hold", i), "videopoker/held", {x, kHand1Y},
                                   {kBigCard.width + 14, kBigCard.height + 14},
                                   callWithNode(r, &VideoPokerScript::onHold));
        hold.button->shortcut = static_cast<char>('1' + i);
        hold.button->colors.highlighted = {1, 1, 1, 0.45f};
        hold.button->colors.pressed = {1, 1, 1, 0.7f};
        hold.setRecord<CustomData>();
        // The card's key on a small cap over the tray's lower rim, so the rim never runs through it.
        const Vec3 keyAt{x, kHand1Y - kBigCard.height / 2 - 7};
        sprite(r, numbered("holdKeyCap", i), "common/panel", keyAt, {40, 28});
        label(r, numbered("holdKey", i), std::to_string(i + 1), keyAt, {40, 24},
              {.fontSize = 19, .color = {0.96f, 0.84f, 0.48f, 0.95f}, .bold = true});
    }

    // Ribbons over the middle of each hand.
    // Ribbons across the lower half of each hand, clear of the cards' top indexes.
    sprite(r, "ribbon1", "common/ribbon_lose", {0, kHand1Y - 40}, {420, 105}).image->enabled = false;
    for (int h = 2; h <= 5; ++h) {
        const Vec3 c = kSmallHands[static_cast<std::size_t>(h - 2)];
        sprite(r, numbered("ribbon", h), "common/ribbon_lose", {c.x, c.y - 22}, {280, 70}).image->enabled =
            false;
    }

    // The button deck: balance, stake and win, then the machine's buttons.
    screenparts::statPanel(r, "txtBalance", "BALANCE", {-790, -458}, {260, 96});
    screenparts::statPanel(r, "txtBet", "BET", {-560, -458}, {180, 96});
    screenparts::statPanel(r, "txtWin", "WIN", {-365, -458}, {190, 96});
    button(r, "btnBetOne", "videopoker/btn_yellow", "BET ONE", {120, -458}, {230, 96},
           call(r, &VideoPokerScript::onBetOne), {.fontSize = 32, .color = kDarkText, .bold = true});
    button(r, "btnBetMax", "videopoker/btn_red", "BET MAX", {375, -458}, {230, 96},
           call(r, &VideoPokerScript::onBetMax), {.fontSize = 32, .bold = true});
    button(r, "btnDeal", "videopoker/btn_green", "DEAL", {700, -458}, {340, 110},
           call(r, &VideoPokerScript::doDeal), {.fontSize = 48, .bold = true});

    // The coach's panel beside the hands; the trainer's switch is the coach's.
    Node& coach = screenparts::coachPanel(r, {738, -55}, {}, {}, {}, {400, 420});
    button(coach, "btnPractice", "common/btn_gray", "PRACTICE OFF", {0, -262}, {300, 72},
           call(r, &VideoPokerScript::onPractice), {.fontSize = 26, .bold = true});
    screenparts::noChipsAlert(r);
    std::vector<screenparts::PayLine> lines;
    for (int k = 0; k < 9; ++k)
        lines.push_back({std::string(videopoker::kHandNames[static_cast<std::size_t>(k)]),
                         std::to_string(videopoker::winList[static_cast<std::size_t>(k + 1)]) + " per unit"});
    screenparts::rulesPanel(
        r, "VIDEO POKER RULES", lines,
        {"One stake plays all five hands: every 50 chips is one unit, from 1 to 50 units.",
         "The five dealt cards go to every hand. Click a card or press 1-5 to hold it; Enter deals and "
         "draws.",
         "Each hand replaces its other cards from its own shuffle of the 47 cards not dealt.",
         "A royal flush shows the straight flush ribbon. Pairs below jacks pay nothing.",
         "The machine's own holds return " + returns::returnText("videopoker", "five-hands", "hint") +
             " of the stake in the long run;",
         "the best hold on every deal would return " +
             returns::returnText("videopoker", "five-hands", "best-hold") +
             ". The coach's trainer shows the best hold;",
         "in its practice mode no card is held for you, and the coach judges your hold at the draw."},
        {1300, 940}, "HAND");
    screenparts::coachVisitLine(r);

    root->setController<VideoPokerScript>(app);
    return root;
}

}  // namespace chipstack
