/*
 * Builds the roulette screen's node tree: the wheel and its past numbers on the left, the betting
 * felt on the right, and the meters, buttons and popups around them. Grid holds the felt's
 * measurements; areaRect turns an area index into one rectangle that the painted cell, its glow
 * and its tap spot share, while insideRect places the bets that lie on lines and corners.
 * buildTable makes a hot spot for each bet through betNode, which stores the list of covered
 * numbers on the node and ties taps and hovers to the root. buildRouletteScreen adds the parts
 * from back to front and attaches the RouletteScript controller last.
 */
#include <string>

#include "art/roulette_geometry.h"
#include "core/app.h"
#include "games/chance/roulette_rules.h"
#include "games/chance/roulette_script.h"
#include "games/return_table.h"
#include "platform/text.h"
#include "screens/chip_table_parts.h"
#include "screens/game_screen_parts.h"
#include "screens/screens.h"
#include "screens/widgets.h"

namespace chipstack {
namespace {

using namespace widgets;
namespace rr = roulette;

// The felt layout: the zero cell at the left end, twelve columns of three numbers (3, 6, ... on top),
// the "2 to 1" boxes at the right end, the dozens and the six even-money boxes below.
struct Grid {
    // Canvas units from the screen's centre, y upwards. The number columns run from -178 to 830
    // and the "2 to 1" boxes end at 914.
    static constexpr float left = -262;  // left edge of the zero cell
    static constexpr float top = 360;
    static constexpr float cellW = 84;
    static constexpr float cellH = 106;
    static constexpr float dozenH = 72;
    static constexpr float evenH = 72;

    static constexpr float numbersLeft = left + cellW;
    static constexpr float bottom = top - 3 * cellH;  // bottom edge of the number rows
    // Centre of column c (0..11) and of row r (0 bottom .. 2 top).
    static constexpr float colX(int c) { return numbersLeft + cellW * static_cast<float>(c) + cellW / 2; }
    // Row centres are 95, 201 and 307 from bottom to top.
    static constexpr float rowY(int r) { return bottom + cellH * static_cast<float>(r) + cellH / 2; }
    // The line right of column c, and the line above row r.
    static constexpr float lineRightOf(int c) { return numbersLeft + cellW * static_cast<float>(c + 1); }
    static constexpr float lineAbove(int r) { return bottom + cellH * static_cast<float>(r + 1); }
};

// An area's place on the canvas, given by its centre rather than a corner, as the nodes take it.
struct Rect {
    Vec3 centre;
    Size size;
};

// The tests rely on the area indices rising in this order: zero, the numbers 1 to 36, the columns,
// the dozens, then the even-money boxes. There is no range check, so callers must pass 0 to kAreas
// - 1.
Rect areaRect(int area) {
    if (area == 0) return {{Grid::left + Grid::cellW / 2, Grid::rowY(1)}, {Grid::cellW, 3 * Grid::cellH}};
    if (area <= 36)
        return {{Grid::colX(rr::columnOf(area)), Grid::rowY(rr::rowOf(area))}, {Grid::cellW, Grid::cellH}};
    // The first column bet lies beside the bottom row, the third beside the top one.
    if (area <= rr::kColumn3)
        return {{Grid::lineRightOf(11) + Grid::cellW / 2, Grid::rowY(area - rr::kColumn1)},
                {Grid::cellW, Grid::cellH}};
    if (area <= rr::kDozen3) {
        const int d = area - rr::kDozen1;
        // A dozen spans four columns, so its centre is two cells past its left edge. The second
        // dozen (d = 1) is centred at -178 + 84 * 6 = 326 and runs from 158 to 494.
        return {{Grid::numbersLeft + Grid::cellW * (4.0f * static_cast<float>(d) + 2),
                 Grid::bottom - Grid::dozenH / 2},
                {4 * Grid::cellW, Grid::dozenH}};
    }
    const int e = area - rr::kLow;
    // Each box spans two columns: e = 2 gives -178 + 84 * 5 = 242, which covers 158 to 326.
    return {{Grid::numbersLeft + Grid::cellW * (2.0f * static_cast<float>(e) + 1),
             Grid::bottom - Grid::dozenH - Grid::evenH / 2},
            {2 * Grid::cellW, Grid::evenH}};
}

// Picks the picture by the same index ranges as areaRect, so a change to the area order must be
// made in both. The three column boxes share one picture; the dozens have their own, numbered from
// 1.
std::string areaArt(int area) {
    if (area <= 36) return "roulette/cell_" + std::to_string(area);
    if (area <= rr::kColumn3) return "roulette/out_col";
    if (area <= rr::kDozen3) return "roulette/out_dozen" + std::to_string(area - rr::kDozen1 + 1);
    // Indexed by the distance from kLow, so the order here must match the order of the even-money
    // areas.
    static constexpr const char* kEvens[] = {"low", "even", "red", "black", "odd", "high"};
    return std::string("roulette/out_") + kEvens[area - rr::kLow];
}

// Where an inside bet's chips sit: on the line or corner its numbers share.
Rect insideRect(const rr::InsideBet& bet) {
    const auto& v = bet.numbers;
    // The spots along a line are 64 or 52 long, short enough to end before the 30-unit squares on
    // the corners: half of 64 is 32 and a corner square starts 38 from the row's centre; half of
    // 52 is 26 against 27 from the column's centre.
    constexpr float kLine = 30;  // hot-spot thickness across a line
    switch (bet.kind) {
        // The lowest number must come first in the list, since the position is worked out from
        // v[0]. A split with zero is placed by its other number, as zero has no row of its own.
        case rr::InsideKind::Split:
            if (v[0] == 0) return {{Grid::numbersLeft, Grid::rowY(rr::rowOf(v[1]))}, {kLine, 64}};
            // Numbers three apart are neighbours across columns, so the chips go on the upright
            // line between them: 5 and 8 meet at x = -10, y = 201. Other splits are one above the
            // other and use the line over the lower number.
            if (v[1] == v[0] + 3)
                return {{Grid::lineRightOf(rr::columnOf(v[0])), Grid::rowY(rr::rowOf(v[0]))}, {kLine, 64}};
            return {{Grid::colX(rr::columnOf(v[0])), Grid::lineAbove(rr::rowOf(v[0]))}, {52, kLine}};
        case rr::InsideKind::Street:
            return {{Grid::colX(rr::columnOf(v[0])), Grid::bottom}, {52, kLine}};
        case rr::InsideKind::Trio:
            // The third number tells the two trios apart: 0-1-2 meets above row 0 (y = 148), 0-2-3
            // above row 1 (y = 254).
            return {{Grid::numbersLeft, Grid::lineAbove(v[2] == 2 ? 0 : 1)}, {kLine, kLine}};
        case rr::InsideKind::Corner:
            return {{Grid::lineRightOf(rr::columnOf(v[0])), Grid::lineAbove(rr::rowOf(v[0]))},
                    {kLine, kLine}};
        case rr::InsideKind::SixLine:
            // The bottom end of the line between two streets; 1 to 6 sits at x = -94, y = 42.
            return {{Grid::lineRightOf(rr::columnOf(v[0])), Grid::bottom}, {kLine, kLine}};
    }
    // Reached only if kind holds none of the listed values; the result is an empty rectangle at
    // the origin.
    return {};
}

// Joins the kind's name and the numbers with underscores, so the split of 5 and 8 ends in "_5_8"
// and bets of one kind on different numbers get different node names.
std::string insideName(const rr::InsideBet& bet) {
    std::string name(rr::insideKindName(bet.kind));
    for (int n : bet.numbers) appendText(name, concat("_", n));
    return name;
}

// Takes the name and the list by value and moves them into the node, so each hot spot owns its own
// copy of the covered numbers.
Node& betNode(Node& btn, Node& root, std::string name, const Rect& r, std::vector<int> covered) {
    Node& n = btn.addChild(makeNode(std::move(name), r.centre, r.size));
    n.image = Image{.sprite = "", .catchesTaps = true};  // an invisible hot spot over the painted felt
    n.button = Button{.onClick = callWithNode(root, &RouletteScript::onBet),
                      .onHover = callWithNode(root, &RouletteScript::onBetHover),
                      .onHoverEnd = callWithNode(root, &ChipTableScript::onAreaHoverEnd)};
    n.setRecord<CustomData>().typeList = std::move(covered);
    return n;
}

void buildTable(Node& r) {
    // Painted cells first, the highlight overlays over them, then the bet nodes (and their chips) on top.
    Node& frame =
        sprite(r, "layoutFrame", "common/panel", {(Grid::left + Grid::lineRightOf(12)) / 2, 115},
               {Grid::lineRightOf(12) - Grid::left + 44, 3 * Grid::cellH + Grid::dozenH + Grid::evenH + 44});
    frame.image->color = {1, 1, 1, 0.9f};
    Node& cells = r.addChild(makeNode("cells"));
    for (int area = 0; area < rr::kAreas; ++area) {
        const Rect rect = areaRect(area);
        sprite(cells, "cell" + std::to_string(area), areaArt(area), rect.centre, rect.size);
    }
    // The glows carry the same names as the tap nodes below, so only the parent tells them apart:
    // "show/btn17" is the glow and "btn/btn17" the hot spot.
    Node& show = r.addChild(makeNode("show"));
    for (int area = 0; area < rr::kAreas; ++area) {
        const Rect rect = areaRect(area);
        sprite(show, "btn" + std::to_string(area), "roulette/glow", rect.centre, rect.size);
    }
    Node& btn = r.addChild(makeNode("btn"));
    for (int area = 0; area < rr::kAreas; ++area)
        betNode(btn, r, "btn" + std::to_string(area), areaRect(area), rr::areaList(area));
    // Added after the areas, so these small spots lie over the cells they overlap; the other way
    // round, the cells would cover them.
    for (const rr::InsideBet& bet : rr::insideBets()) {
        Node& n = betNode(btn, r, insideName(bet), insideRect(bet), bet.numbers);
        Node& spot = sprite(n, "spot", "roulette/spot", {}, {26, 26});
        spot.image->color = {1, 1, 1, 0.45f};
    }
}

void buildWheel(Node& r) {
    constexpr Vec3 kCentre{-612, 92};
    sprite(r, "wheelBase", "roulette/wheel_base", kCentre, {620, 620});
    sprite(r, "wheel", "roulette/wheel", kCentre, {558, 558});
    // The ball turns about the wheel's centre: a pivot node carrying a small ball on the pocket ring, so a
    // spin rotates a few pixels rather than a wheel-sized picture.
    Node& ball = r.addChild(makeNode("ball", kCentre, {558, 558}));
    // Must equal the size given to the wheel and the pivot above. The art constants are scaled by
    // it, so a different value would move the ball off the pocket ring.
    constexpr float kWheelSize = 558;
    sprite(ball, "ballDot", "roulette/ball_dot",
           {0, static_cast<float>(art::wheel::kPocketRing) * kWheelSize},
           {static_cast<float>(art::wheel::kBallDiameter) * kWheelSize * 1.56f,
            static_cast<float>(art::wheel::kBallDiameter) * kWheelSize * 1.56f});

    label(r, "historyCaption", "LAST 10 NUMBERS", {-612, -262}, {600, 36},
          {.fontSize = 24, .color = kGold, .bold = true});
    for (int i = 0; i < RouletteScript::kHistory; ++i) {
        // Newest on the left, a little larger.
        const float size = i == 0 ? 66.0f : 54.0f;
        // Ten slots 60 apart, centred on the wheel's x; the 4.5 and the caption both assume ten.
        // The larger first picture moves 6 further left, to -888, which keeps the same 6-unit gap
        // to its neighbour at -822 as between the others.
        const float x = -612 - 4.5f * 60 + 60.0f * static_cast<float>(i) + (i == 0 ? -6.0f : 0.0f);
        sprite(r, "num" + std::to_string(i), "roulette/roulette_record_0", {x, -318}, {size, size});
    }
}

}  // namespace

std::shared_ptr<Node> buildRouletteScreen(App& app) {
    auto root = makeNode("roulette", {}, {kCanvasWidth, kCanvasHeight});
    Node& r = *root;
    sprite(r, "BG", "common/felt", {}, {kCanvasWidth, kCanvasHeight});
    label(r, "title", "ROULETTE", {-612, 478}, {600, 80},
          {.fontSize = 58, .color = kGold, .bold = true, .serif = true, .shadow = true});
    buildWheel(r);
    buildTable(r);

    // The meters stand 10 units apart: BALANCE ends at 51 and BET begins at 61, so widening one
    // means moving those after it.
    screenparts::statPanel(r, "txtBalance", "BALANCE", {-94, 478}, {290, 90});
    screenparts::statPanel(r, "txtCurrentBet", "BET", {161, 478}, {200, 90});
    screenparts::statPanel(r, "txtCurrentWin", "WIN", {371, 478}, {200, 90});
    screenparts::statPanel(r, "txtLastBet", "LAST BET", {581, 478}, {200, 90});
    screenparts::statPanel(r, "txtLastWin", "LAST WIN", {791, 478}, {200, 90});

    label(r, "txtAlert", "", {326, -140}, {1100, 50},
          {.fontSize = 34, .color = kCream, .bold = true, .shadow = true});
    // Where the selector chips were: the winning number and the round's return, shown during payment.
    screenparts::resultBanner(r, {280, -262}, {900, 112}, 40);
    tableparts::selectorChips(r, {1, 5, 10, 25, 100, 500}, {280, -262}, 126);
    button(r, "btnDeal", "common/btn_gold", "SPIN", {805, -262}, {250, 112},
           call(r, &RouletteScript::onBtnDeal), {.fontSize = 46, .bold = true});
    button(r, "btnUndo", "common/btn_blue", "UNDO", {70, -420}, {200, 84},
           call(r, &RouletteScript::onBtnUndo));
    button(r, "btnClear", "common/btn_red", "CLEAR", {290, -420}, {200, 84},
           call(r, &RouletteScript::onBtnClear));
    button(r, "btnRebet", "common/btn_green", "REBET", {510, -420}, {200, 84},
           call(r, &RouletteScript::onBtnRebet));

    screenparts::homeButton(r, {-840, -440}, {190, 80});
    screenparts::rulesButton(r, {-630, -440}, {190, 80});
    screenparts::historyButton(r, {-210, -440}, {190, 80});
    screenparts::shopButton(r, {-420, -440}, {190, 80}, "common/btn_green");

    // Wide enough for the longest description on one line, a six line with its payout.
    screenparts::tooltip(r, {760, 56});
    screenparts::noChipsAlert(r);
    // The odds are typed in here while the return figures are looked up by bet key. One key serves
    // a whole row: "column" also stands for the dozens and "red" for all the even-money bets.
    screenparts::rulesPanel(
        r, "ROULETTE RULES",
        {{"Straight up (one number)", "35 to 1", returns::returnText("roulette", "straight")},
         {"Split (two numbers)", "17 to 1", returns::returnText("roulette", "split")},
         {"Street, or 0-1-2 / 0-2-3 (three numbers)", "11 to 1", returns::returnText("roulette", "street")},
         {"Corner (four numbers)", "8 to 1", returns::returnText("roulette", "corner")},
         {"Six line (six numbers)", "5 to 1", returns::returnText("roulette", "sixline")},
         {"Column or dozen (12 numbers)", "2 to 1", returns::returnText("roulette", "column")},
         {"Red / Black, Odd / Even, 1-18 / 19-36", "1 to 1", returns::returnText("roulette", "red")}},
        {"Single zero. A winning bet is paid at these odds and keeps its stake.",
         "Zero loses every outside bet (columns, dozens, colours, odd/even, low/high).",
         "Chips on a line cover both numbers, on a corner four; on the bottom edge",
         "of a column they cover its street, on a line there the six numbers."});

    // The callbacks above were given only the root and a method, as no controller existed yet; the
    // root must have this one before any of them runs.
    root->setController<RouletteScript>(app);
    return root;
}

}  // namespace chipstack
