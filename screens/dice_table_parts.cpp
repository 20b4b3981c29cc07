/*
 * Builds the parts of a dice table: bet areas, dish, history strip, pay lines and controls. The
 * parts meet through node names and numbers, which the controller uses to reach them, so an index
 * must mean the same area, die or game throughout. Later children are drawn over earlier ones, so
 * a screen calls controls last to keep its tooltip and modal panels on top. payLines turns a
 * game's pay rows into the lines that controls passes on to the rules panel.
 */
#include "screens/dice_table_parts.h"

#include "games/chance/dice_table_script.h"
#include "games/return_table.h"
#include "platform/text.h"
#include "screens/chip_table_parts.h"
#include "screens/widgets.h"
#include "table/chip_sprite.h"

namespace chipstack::dicetableparts {

using namespace widgets;

// The position in rects is the area's number and ties its four nodes together, so reordering the
// list renumbers the bets.
void betAreas(Node& root, const std::vector<AreaRect>& rects) {
    Node& cells = root.addChild(makeNode("cells"));
    Node& show = root.addChild(makeNode("show"));
    Node& preview = root.addChild(makeNode("preview"));
    Node& btn = root.addChild(makeNode("btn"));
    const std::string chip = chipSpriteKey(1, ChipLook::Selector);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const AreaRect& r = rects[i];
        const std::string n = std::to_string(i);
        sprite(cells, "cell" + n, r.art, r.centre, r.size);
        sprite(show, "btn" + n, "dice/glow", r.centre, r.size);
        // The controller lays each area's chips where its preview stands.
        sprite(preview, "btnChip" + n, chip, {r.centre.x + r.stack.x, r.centre.y + r.stack.y}, {64, 64});
        Node& spot = btn.addChild(makeNode("btn" + n, r.centre, r.size));
        spot.image = Image{.sprite = "", .catchesTaps = true};  // an invisible spot over the painted area
        // onBet is bound without the node, unlike the two hover handlers, so the tapped spot is
        // not passed to it; focusOnTap leaves the focus on that spot.
        spot.button = Button{.onClick = call(root, &DiceTableScript::onBet),
                             .onHover = callWithNode(root, &DiceTableScript::onHoverArea),
                             .onHoverEnd = callWithNode(root, &ChipTableScript::onAreaHoverEnd),
                             .focusOnTap = true};
    }
}

void dish(Node& root, const std::string& dishArt, Vec3 centre, float size, const std::string& dieArt,
          float dieSize) {
    sprite(root, "dish", dishArt, centre, {size, size});
    // Two dice side by side and one below them, a little apart, as they come to rest.
    const float d = dieSize * 0.62f;
    // For a dieSize of 150, d is 93: the upper dice are 186 apart, a gap of 36, and stand 51.15
    // above the centre, while the third is 83.7 below it.
    const Vec3 at[3] = {{centre.x - d, centre.y + d * 0.55f},
                        {centre.x + d, centre.y + d * 0.55f},
                        {centre.x, centre.y - d * 0.9f}};
    for (int i = 0; i < 3; ++i) {
        // The names count from 1 while the loop counts from 0.
        Node& die = sprite(root, "dice" + std::to_string(i + 1), dieArt, at[i], {dieSize, dieSize});
        die.image->enabled = false;
    }
    // Added after the dice so that it lies over them. At 98% of the dish it leaves a rim: 4 units
    // on each side of a dish of 400.
    sprite(root, "cover", "dice/cover", centre, {size * 0.98f, size * 0.98f});
}

void history(Node& root, const HistoryStrip& s) {
    if (!s.caption.empty())
        label(root, "historyCaption", s.caption, {s.centre.x, s.centre.y + s.size.height / 2 + 22},
              {s.size.width + 60, 36}, {.fontSize = 24, .color = kGold, .bold = true});
    // Keeps the divisions below valid when columns is zero or negative.
    const int columns = std::max(1, s.columns);
    // The counts are part of the picture's name: 14 games in two columns ask for
    // "dice/history_14x2", and one column drops the "x" part. A new combination needs a picture of
    // that name.
    const std::string strip =
        columns > 1 ? concat("dice/history_", s.games, "x", columns) : concat("dice/history_", s.games);
    sprite(root, "historyStrip", strip, s.centre, s.size);
    // The strip's slots, as its art lays them out: an inset, then equal rows in equal columns.
    const float pad = std::max(1.5f, std::min(s.size.width, s.size.height) * 0.018f) * 3;
    // Rounds up so that a partly filled last column still fits: 14 games in two columns give 7
    // rows, 15 give 8.
    const int rows = (s.games + columns - 1) / columns;
    // For a strip of 350 by 440 with 14 games in two columns, pad is 18.9, a row is about 57.5
    // high and a column 156.1 wide.
    const float step = (s.size.height - 2 * pad) / static_cast<float>(rows);
    const float columnW = (s.size.width - 2 * pad) / static_cast<float>(columns);
    const float top = s.centre.y + s.size.height / 2 - pad;
    const float markW = s.marks ? s.dieSize : 0;
    // The top faces stand a little apart, a mark after them.
    const float pitch = s.dieSize * 1.04f;
    // Must stay within columnW or neighbouring columns overlap: dice of 47 without marks take 3 *
    // 48.88 = 146.64.
    const float rowW = 3 * pitch + markW;
    for (int g = 0; g < s.games; ++g) {
        // Fills a column before starting the next: with 7 rows, game 6 ends the first column and
        // game 7 heads the second.
        const int col = g / rows, row = g % rows;
        const float y = top - step * (static_cast<float>(row) + 0.5f);
        const float left =
            s.centre.x - s.size.width / 2 + pad + columnW * (static_cast<float>(col) + 0.5f) - rowW / 2;
        // Die numbers run on across games: game 0 has d1 to d3 and game 13 has d40 to d42.
        for (int k = 0; k < 3; ++k)
            sprite(root, concat("d", 3 * g + k + 1), s.dieArt,
                   {left + pitch * (static_cast<float>(k) + 0.5f), y}, {s.dieSize, s.dieSize});
        if (s.marks)
            label(
                root, "txtH" + std::to_string(g + 1), "", {left + rowW - markW / 2, y}, {markW, s.dieSize},
                {.fontSize = s.dieSize * 0.62f, .color = kGold, .bold = true, .serif = true, .shadow = true});
    }
}

std::vector<screenparts::PayLine> payLines(const std::vector<dice::PayRow>& rows, std::string_view game,
                                           const std::function<std::string(int)>& betName) {
    std::vector<screenparts::PayLine> lines;
    // betName receives the area number as the row holds it, so any shift to a game's own numbering
    // belongs in that function.
    for (const dice::PayRow& row : rows)
        lines.push_back({row.bet, row.pays, returns::returnText(game, returns::betKey(betName(row.area)))});
    return lines;
}

void controls(Node& r, const std::string& title, const std::vector<screenparts::PayLine>& payTable,
              const std::vector<std::string>& notes, Size rulesSize, Size tooltipSize) {
    // Titles over 8 characters take the smaller type to fit the 440 wide box, as "FISH PRAWN CRAB"
    // with 15 does.
    label(r, "title", title, {-745, 485}, {440, 80},
          {.fontSize = title.size() > 8 ? 34.0f : 54.0f,
           .color = kGold,
           .bold = true,
           .serif = true,
           .shadow = true});
    screenparts::statPanel(r, "txtBalance", "BALANCE", {-94, 485}, {290, 84});
    screenparts::statPanel(r, "txtCurrentBet", "BET", {161, 485}, {200, 84});
    screenparts::statPanel(r, "txtCurrentWin", "WIN", {371, 485}, {200, 84});
    screenparts::statPanel(r, "txtLastBet", "LAST BET", {581, 485}, {200, 84});
    screenparts::statPanel(r, "txtLastWin", "LAST WIN", {791, 485}, {200, 84});

    label(r, "txtAlert", "", {210, -138}, {1200, 48},
          {.fontSize = 32, .color = kCream, .bold = true, .shadow = true});
    // Where the selector chips were: the throw and the round's return, shown during payment.
    screenparts::resultBanner(r, {140, -262}, {940, 108}, 34);
    // The row is 5 * 124 + 108 = 728 wide, so the 940 wide banner at the same centre covers it.
    tableparts::selectorChips(r, {1, 5, 10, 25, 100, 500}, {140, -262}, 124, 108);
    // The node keeps the name btnDeal although its caption reads SPIN.
    button(r, "btnDeal", "common/btn_gold", "SPIN", {770, -262}, {250, 108},
           call(r, &DiceTableScript::onBtnDeal), {.fontSize = 46, .bold = true});
    button(r, "btnUndo", "common/btn_blue", "UNDO", {0, -430}, {200, 80},
           call(r, &DiceTableScript::onBtnUndo));
    button(r, "btnClear", "common/btn_red", "CLEAR", {220, -430}, {200, 80},
           call(r, &DiceTableScript::onBtnClear));
    button(r, "btnRebet", "common/btn_green", "REBET", {440, -430}, {200, 80},
           call(r, &DiceTableScript::onBtnRebet));
    screenparts::homeButton(r, {-850, -452}, {180, 76});
    screenparts::rulesButton(r, {-655, -452}, {180, 76});
    screenparts::historyButton(r, {-265, -452}, {180, 76});
    screenparts::shopButton(r, {-460, -452}, {180, 76}, "common/btn_green");

    // Over the felt and its chips, under the modal panels.
    screenparts::tooltip(r, tooltipSize);
    screenparts::noChipsAlert(r);
    screenparts::rulesPanel(r, title + " RULES", payTable, notes, rulesSize);
}

}  // namespace chipstack::dicetableparts
