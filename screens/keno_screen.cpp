/*
 * Builds the keno screen as a tree of named nodes and hands it to KenoScript. The backdrop goes
 * down first, then a scaled group with the board, the pay table and the ball tray, then the
 * controls and the panels that open over them. One tile, one pay row and one ball are built as
 * patterns for the controller, and the art behind them is sized from the same KenoScript steps, so
 * both follow a change of step. Button handlers are bound to the root node, and the controller is
 * set on it last, when the tree is complete.
 */
#include <cstdio>
#include <string>

#include "art/keno_geometry.h"
#include "games/chance/keno_rules.h"
#include "games/chance/keno_script.h"
#include "games/return_table.h"
#include "screens/game_screen_parts.h"
#include "screens/screens.h"
#include "screens/widgets.h"
#include "table/custom_data.h"

namespace chipstack {
namespace {

using namespace widgets;

// "BG" holds everything the controller clones and moves. Its grid steps are fixed, so the whole group is
// scaled to fit the canvas; positions below are in its units.
constexpr float kScale = 0.86f;
// Centre of the top left tile. Scaled by 0.86 it lies 868.6 left of and 374.1 above the group's
// origin; the board art and its frame are placed from this point.
constexpr Vec3 kPick1{-1010, 435};
// Ten columns of tile centres span nine steps, so the middle is 4.5 steps from the first; the
// eight rows give 3.5 in the same way.
constexpr float kBoardCentreX = kPick1.x + 4.5f * KenoScript::kPickStepX;
constexpr float kBoardCentreY = kPick1.y + 3.5f * KenoScript::kPickStepY;
// The rows run downwards with a negative kPickStepY, hence the minus sign that makes the height
// positive.
constexpr float kBoardW = 10 * KenoScript::kPickStepX, kBoardH = -8 * KenoScript::kPickStepY;
// The pay table: three equal columns (hits, win, stake per number) under a heading row; txtHit1 is the
// bottom row and the rows rise by the controller's row step.
constexpr float kPayCentreX = 760, kPayColumn = 160, kPayBottomRowY = 8;
constexpr float kPayBodyH = 10 * KenoScript::kRowStep;
// The drawn balls: five rows of four in a tray, ball1 at the top left.
constexpr Vec3 kBall1{440, -100};

void buildBoard(Node& bg, Node& root) {
    // The frame is added before the board so that it lies behind it; the 56 extra units leave a
    // rim of 28 on each side.
    sprite(bg, "boardFrame", "common/panel", {kBoardCentreX, kBoardCentreY}, {kBoardW + 56, kBoardH + 56});
    sprite(bg, "board", "keno/board", {kBoardCentreX, kBoardCentreY}, {kBoardW, kBoardH});
    const Size tile{KenoScript::kPickStepX * static_cast<float>(art::keno::kTileWidth),
                    -KenoScript::kPickStepY * static_cast<float>(art::keno::kTileHeight)};
    Node& pick = sprite(bg, "pick1", "keno/keno_blue_1", kPick1, tile, true);
    pick.button = Button{.onClick = callWithNode(root, &KenoScript::onPick)};
    pick.setRecord<CustomData>();
}

void buildPayTable(Node& bg) {
    // Upper edge of the body: the bottom row's centre is half a step above the lower edge, which
    // leaves 9.5 of the ten steps above it.
    const float bodyTop = kPayBottomRowY + 9.5f * KenoScript::kRowStep;
    sprite(bg, "payHead", "keno/paytable_head", {kPayCentreX, bodyTop + 26}, {3 * kPayColumn, 46});
    sprite(bg, "payBody", "keno/paytable", {kPayCentreX, bodyTop - kPayBodyH / 2},
           {3 * kPayColumn, kPayBodyH});
    const LabelStyle cell{.fontSize = 30, .color = kCream, .bold = true};
    label(bg, "txtHit1", "", {kPayCentreX - kPayColumn, kPayBottomRowY}, {kPayColumn - 12, 40}, cell);
    label(bg, "txtWin1", "", {kPayCentreX, kPayBottomRowY}, {kPayColumn - 12, 40},
          {.fontSize = 30, .color = kGold, .bold = true});
    label(bg, "txtBet1", "", {kPayCentreX + kPayColumn, kPayBottomRowY}, {kPayColumn - 12, 40}, cell);
    // Stands left of the bottom row: centred at 760 - 240 - 36 = 484 and 64 wide, it ends at 516,
    // 4 short of the table's edge at 520. Its image starts off, so no row is marked as a win at
    // first.
    Node& tag = sprite(bg, "winTag", "keno/win_tag",
                       {kPayCentreX - 1.5f * kPayColumn - 36, kPayBottomRowY + 5}, {64, 40});
    tag.image->enabled = false;
}

void buildBalls(Node& bg) {
    const float step = KenoScript::kBallStep;
    const float cols = art::keno::kTrayColumns, rows = art::keno::kTrayRows;
    // Measured from ball1, the tray's middle is half the remaining columns to the right and half
    // the remaining rows down: 1.5 and 2 steps for four columns and five rows. The 16 extra units
    // give a rim of 8.
    sprite(bg, "ballTray", "keno/ball_tray",
           {kBall1.x + (cols - 1) * step / 2, kBall1.y - (rows - 1) * step / 2},
           {cols * step + 16, rows * step + 16});
    // The tray's upper edge is 8 above the first row's cell and the caption's lower edge is 11
    // above it, so the two clear each other by 3.
    label(bg, "ballsCaption", "DRAWN BALLS", {kBall1.x + (cols - 1) * step / 2, kBall1.y + step / 2 + 26},
          {cols * step + 40, 30}, {.fontSize = 24, .color = kGold, .bold = true});
    // The tray shows empty sockets until the first draw.
    Node& ball = sprite(bg, "ball1", "keno/keno_result_1", kBall1, {56, 56});
    ball.image->enabled = false;
}

// The rules: how a game goes, the whole pay table by mark count, and what each mark count returns.
void buildRules(Node& root) {
    // The shared panel gets no pay table and no notes, because its table has at most three
    // columns. The text below is added to the node it returns, with y measured from the panel's
    // middle.
    const Size panel{1560, 1000};
    Node& info = screenparts::rulesPanel(root, "KENO RULES", {}, {}, panel);
    const float top = panel.height / 2;
    const LabelStyle text{.fontSize = 26, .color = kCream};
    label(info, "intro0", "Mark 1 to 10 numbers, choose the bet per number (10 to 100) and press START.",
          {0, top - 128}, {panel.width - 120, 36}, text);
    label(info, "intro1",
          "20 of the 80 numbers are drawn. A game pays the multiple for its hits times the bet per number.",
          {0, top - 166}, {panel.width - 120, 36}, text);

    // Columns: marks, the ten hit counts, the return.
    constexpr float kMarksX = -640, kFirstHitX = -520, kHitStep = 100, kReturnX = 600, kRow = 44;
    // y walks down the panel: 278 for the heading block, 234 for the column heads, then 44 lower
    // for each mark count, to -206 for ten marks. The notes hang from that last value, so a
    // further row would push them down.
    float y = top - 222;
    const LabelStyle head{.fontSize = 24, .color = kGold, .bold = true};
    const float hitsMidX = kFirstHitX + kHitStep * 4.5f;
    label(info, "headPays", "HITS  (each cell is the multiple of the bet per number)", {hitsMidX, y + 4},
          {10 * kHitStep, kRow}, {.fontSize = 22, .color = kGold});
    y -= kRow;
    label(info, "headMarks", "MARKS", {kMarksX, y}, {130, kRow}, head);
    for (int h = 1; h <= keno::kMaxMarks; ++h)
        label(info, "headHits" + std::to_string(h), std::to_string(h),
              {kFirstHitX + kHitStep * static_cast<float>(h - 1), y}, {kHitStep - 6, kRow}, head);
    label(info, "headReturn", "RETURN", {kReturnX, y}, {190, kRow}, head);
    for (int m = 1; m <= keno::kMaxMarks; ++m) {
        y -= kRow;
        const std::string row = std::to_string(m);
        label(info, "marks" + row, row, {kMarksX, y}, {130, kRow},
              {.fontSize = 28, .color = kGold, .bold = true});
        // A game can't hit more numbers than it marked, so row m stops after m cells and the table
        // forms a triangle. A hit count that pays nothing still shows its 0, but fainter.
        for (int h = 1; h <= m; ++h)
            label(
                info, "pay" + row + "_" + std::to_string(h), std::to_string(keno::payment(m, h)),
                {kFirstHitX + kHitStep * static_cast<float>(h - 1), y}, {kHitStep - 6, kRow},
                {.fontSize = 26, .color = keno::payment(m, h) ? kCream : Color{0.96f, 0.92f, 0.82f, 0.45f}});
        // The lookup key is built from the row, "marks-4" for four marks, so the return table's
        // keys have to keep this form.
        label(info, "return" + row, returns::returnText("keno", "marks-" + row), {kReturnX, y}, {190, kRow},
              {.fontSize = 28, .color = kGold, .bold = true});
    }
    const LabelStyle note{.fontSize = 23, .color = {0.96f, 0.92f, 0.82f, 0.8f}};
    label(info, "note0",
          "RETURN is what a game with that many marks pays back in the long run for every chip staked.",
          {0, y - 62}, {panel.width - 120, 34}, note);
    label(
        info, "note1",
        "Above 100 % the game pays back more than it takes, on average; below 100 % it keeps the difference.",
        {0, y - 98}, {panel.width - 120, 34}, note);
    // These figures are typed in, while the table above reads keno::payment, so a change to the
    // pay for 4 marks and 3 hits must be carried over by hand.
    label(info, "note2",
          "Example: 4 marks at 20 per number stake 80; with 3 hits the game pays 60 x 20 = 1200.",
          {0, y - 134}, {panel.width - 120, 34}, note);
    // Q, C and Enter are the shortcuts buildKenoScreen sets on its buttons; change both together.
    label(info, "note3", "Keys: arrows move over the board, Space marks, Q quick pick, C clear, Enter start.",
          {0, y - 170}, {panel.width - 120, 34}, note);
}

}  // namespace

std::shared_ptr<Node> buildKenoScreen(App& app) {
    auto root = makeNode("keno", {}, {kCanvasWidth, kCanvasHeight});
    Node& r = *root;
    sprite(r, "backdrop", "keno/background", {}, {kCanvasWidth, kCanvasHeight});
    label(r, "title", "KENO", {-760, 480}, {400, 90},
          {.fontSize = 68, .color = kGold, .bold = true, .serif = true, .shadow = true});
    label(r, "subtitle", "Mark up to 10 numbers. 20 balls are drawn.", {-270, 474}, {640, 44},
          {.fontSize = 28, .color = {0.96f, 0.92f, 0.82f, 0.8f}});
    r.addChild(makeNode("rewardSpot", {262, 485}, {330, 110}));  // the free-chip buttons, made smaller

    Node& bg = r.addChild(makeNode("BG"));
    bg.scale = {kScale, kScale, 1};
    buildBoard(bg, r);
    buildPayTable(bg);
    buildBalls(bg);

    screenparts::statPanel(r, "txtBalance", "BALANCE", {700, 478}, {420, 100});
    screenparts::statPanel(r, "txtBet", "TOTAL BET", {785, -92}, {330, 110});
    screenparts::statPanel(r, "txtWin", "WIN", {785, -228}, {330, 110});
    screenparts::historyButton(r, {785, -336}, {250, 62});

    label(r, "txtAlert", "", {-310, -362}, {1200, 48},
          {.fontSize = 34, .color = kCream, .bold = true, .shadow = true});

    screenparts::homeButton(r, {-855, -448}, {150, 80});
    screenparts::rulesButton(r, {-695, -448}, {150, 80});
    screenparts::shopButton(r, {-535, -448}, {150, 80}, "common/btn_green");
    const LabelStyle caption{.fontSize = 30, .bold = true};
    button(r, "btnBetOne", "common/btn_blue", "BET ONE", {-325, -448}, {200, 86},
           call(r, &KenoScript::onBetOne), caption);
    button(r, "btnBetMax", "common/btn_blue", "BET MAX", {-110, -448}, {200, 86},
           call(r, &KenoScript::onBetMax), caption);
    button(r, "btnClear", "common/btn_red", "CLEAR", {95, -448}, {180, 86}, call(r, &KenoScript::onClear),
           caption)
        .button->shortcut = 'c';
    button(r, "btnQuick", "common/btn_green", "QUICK PICK", {330, -448}, {250, 86},
           call(r, &KenoScript::onQuick), caption)
        .button->shortcut = 'q';
    button(r, "btnDeal", "common/btn_gold", "START", {700, -448}, {300, 104}, call(r, &KenoScript::doDeal),
           {.fontSize = 46, .bold = true})
        .button->shortcut = '\n';

    // Added after the controls so that these panels draw over them when opened.
    screenparts::noChipsAlert(r);
    buildRules(r);

    root->setController<KenoScript>(app);
    return root;
}

}  // namespace chipstack
