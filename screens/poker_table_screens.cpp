// The three poker table screens (Three Card Poker, Caribbean Stud, Casino Hold'em), built by one
// template from a layout per game: the card rows, the printed spots, the pay table on the felt (its
// figures read from the game's rules row) and the rules panel.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/app.h"
#include "games/cards/caribbean_script.h"
#include "games/cards/holdem_script.h"
#include "games/cards/three_card_poker_script.h"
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
using poker::PayTable;

constexpr float kTableX = -130;  // the middle of the playing area, left of the pay table
constexpr std::array<int, 6> kSelectorValues = {5, 10, 25, 100, 500, 1000};
constexpr Color kFeltInk = {0.96f, 0.92f, 0.82f, 0.78f};

// One row of cards. Nodes are named by prefix and an index from 0, such as "playerCard0"; an empty
// title adds no label, as with the board cards of Casino Hold'em.
struct CardRowLayout {
    const char* prefix;  // "playerCard", "bankerCard", "middleCard"
    int count;
    Vec3 centre;  // of the row
    const char* title = "";
    Vec3 titlePos{};
};

// A printed betting spot: its art, the button or image that takes its chips, and its win glow.
struct SpotLayout {
    const char* art;
    const char* name;       // "btnPair", "btnAnte" (buttons) or "raiseSpot"
    const char* highlight;  // "pair", "ante" or "raise" (which also anchors the raise chips)
    Vec3 pos;
    // A spot without this flag is a plain sprite with no button, so the game's screen may bind
    // onClick on tappable spots alone.
    bool tappable = false;  // a button the player lays chips on (bound by the game's screen)
};

struct PayRow {
    std::string hand;
    std::string pays;
};

struct PayColumn {
    std::string title;
    std::vector<PayRow> rows;
};

// The data that sets one poker table apart from another, read by buildPokerTable. The builders
// fill it with designated initialisers, which must follow the order of declaration, so moving a
// field here means moving it in each of them.
struct PokerScreenLayout {
    std::string name, title, qualifies;
    // At 78 the 36-high line covers 60 to 96, between the PLAYER title (up to 50) and the dealer's
    // ribbon (from 107) of the two layouts that keep this default.
    float qualifiesY = 78;
    Size cardSize{150, 210};
    float cardStep = 160;
    std::vector<CardRowLayout> rows;
    Vec3 bankerRibbon, playerRibbon;
    Vec3 bankerCaption, playerCaption;  // the plates naming each side's hand
    // Order matters when there are more than two: the first must then be the pair bet, because the
    // note on its win is placed from spots[0].
    std::vector<SpotLayout> spots;
    std::vector<Vec3> arrows;  // "arrow1", "arrow2", pointing right at their spots
    Vec3 raiseButton, foldButton;
    std::vector<PayColumn> payTable;
    std::string rulesTitle;  // the rules panel lists the pay table's rows, then these notes
    std::vector<std::string> rulesNotes;
    Size rulesSize{1240, 920};
};

// "N to 1" for a return of N + 1 times the stake.
std::string toOne(int returnMultiple) {
    // The stake is part of the return: 2 gives "1 to 1", and 1, a bet merely handed back, would
    // give "0 to 1".
    return std::to_string(returnMultiple - 1) + " to 1";
}

// `type` is used directly as the index into the table, so the name passed with it has to belong to
// that same entry; nothing here checks the pairing.
PayRow payRow(std::string hand, const PayTable& table, int type) {
    return {std::move(hand), toOne(table[static_cast<std::size_t>(type)])};
}

void cardRow(Node& r, App& app, const PokerScreenLayout& l, const CardRowLayout& row) {
    if (*row.title)
        label(r, std::string(row.prefix) + "Title", row.title, row.titlePos, {360, 44},
              {.fontSize = 36, .color = kGold, .bold = true, .serif = true, .shadow = true});
    // Places the cards evenly about the row's centre: three cards 160 apart around -120 stand at
    // -280, -120 and 40. An even count has no card on the centre itself.
    for (int i = 0; i < row.count; ++i) {
        const float x =
            row.centre.x + (static_cast<float>(i) - static_cast<float>(row.count - 1) / 2) * l.cardStep;
        const std::string n = std::to_string(i);
        sprite(r, std::string(row.prefix) + "Slot" + n, "poker/card_slot", {x, row.centre.y}, l.cardSize);
        // The card lies exactly over its slot and starts with its image off, so the empty slot
        // shows until the card is turned on.
        Node& card = sprite(r, std::string(row.prefix) + n, "card_back", {x, row.centre.y}, l.cardSize);
        card.image->enabled = false;
        // Marks the card as covered, in step with the card_back art it starts with.
        card.setRecord<CustomData>(&app).isCover = true;
    }
}

void spot(Node& bg, const SpotLayout& s) {
    constexpr Size kSpot{190, 190};
    if (s.tappable) {
        // The click handler is left empty because it differs by game; the attach callback fills it
        // in once the whole table is built.
        Node& area = pictureButton(bg, s.name, s.art, s.pos, kSpot, {});
        area.button->colors.disabled = {0.92f, 0.92f, 0.92f, 1};  // locked in a round, same colours
        // The hover handlers need the screen's root, which is reached as the felt's parent. The
        // felt must therefore already be a child of the root when its spots are added.
        Node& root = *bg.parent();
        area.button->onHover = callWithNode(root, &ChipTableScript::onAreaHover);
        area.button->onHoverEnd = callWithNode(root, &ChipTableScript::onAreaHoverEnd);
    } else {
        sprite(bg, s.name, s.art, s.pos, kSpot);
    }
    // Added after the spot and 40 larger, so the glow lies over it and reaches 20 beyond each
    // edge. It starts off.
    Node& glow = sprite(bg, s.highlight, "poker/spot_glow", s.pos, {230, 230});
    glow.image->enabled = false;
}

// The pay table printed on the felt, right of the play: a dark plaque with a gold heading per column.
void feltPayTable(Node& r, const std::vector<PayColumn>& columns) {
    constexpr float kX = 728, kW = 384, kRow = 36, kHead = 50;
    float h = 64;  // room below the last row for the plaque's rim
    // A column takes its heading, 36 for each row and a gap of 14. For Three Card Poker, with 5, 4
    // and 1 rows, this gives 64 + 244 + 208 + 100 = 616.
    for (const PayColumn& col : columns) h += kHead + kRow * static_cast<float>(col.rows.size()) + 14;
    // Placing the centre at 390 - h / 2 pins the upper edge at 390, so a longer table grows
    // downwards.
    Node& plaque = sprite(r, "payTable", "common/panel", {kX, 390 - h / 2}, {kW, h});
    float y = h / 2 - 30;
    // Counts rows across the columns, and a heading takes the number of its first row: payHead0,
    // payHead5 and payHead9 for Three Card Poker. A column without rows would share its heading's
    // name with the next one.
    int n = 0;
    for (const PayColumn& col : columns) {
        y -= kHead / 2;
        label(plaque, "payHead" + std::to_string(n), col.title, {0, y}, {kW - 40, kHead},
              {.fontSize = 30, .color = kGold, .bold = true, .serif = true});
        y -= kHead / 2 + kRow / 2;
        for (const PayRow& row : col.rows) {
            const std::string id = std::to_string(n++);
            // This box runs from -172 to 112 and the one for the pay from 22 to 172. They overlap,
            // and it is the left and right alignment that keeps the texts apart, so hand names
            // have to stay short.
            label(plaque, "payHand" + id, row.hand, {-30, y}, {kW - 100, kRow},
                  {.fontSize = 24, .align = TextAlign::Left});
            label(plaque, "payPays" + id, row.pays, {kW / 2 - 95, y}, {150, kRow},
                  {.fontSize = 24, .color = kGold, .align = TextAlign::Right, .bold = true});
            y -= kRow;
        }
        // After the last row y is already half a row (18) below that row's lower edge, so this
        // moves it up by 4 to leave a gap of 14. A column thus uses 50 + 36 per row + 14, the same
        // sum as in h.
        y -= 14 - kRow / 2;
    }
}

// Builds the table from the layout, back to front: felt and spots, cards, ribbons and captions,
// buttons, then the panels that cover them. `attach` adds what depends on the game, its click
// handlers and its controller.
std::shared_ptr<Node> buildPokerTable(App& app, const PokerScreenLayout& l,
                                      const std::function<void(Node&)>& attach) {
    auto root = makeNode(l.name, {}, {kCanvasWidth, kCanvasHeight});
    Node& r = *root;

    // The felt carries the spots and, later, the chips laid on them (same coordinate space).
    Node& bg = sprite(r, "BG", "common/felt", {}, {kCanvasWidth, kCanvasHeight}, true);
    label(bg, "tableTitle", l.title, {screenparts::kCardTitleX, 478}, {screenparts::kCardTitleWidth, 70},
          {.fontSize = 46, .color = kGold, .bold = true, .serif = true, .shadow = true, .oneLine = true});
    for (const SpotLayout& s : l.spots) spot(bg, s);
    for (std::size_t i = 0; i < l.arrows.size(); ++i) {
        sprite(bg, "arrow" + std::to_string(i + 1), "poker/arrow", l.arrows[i], {86, 70});
    }

    for (const CardRowLayout& row : l.rows) cardRow(r, app, l, row);
    label(bg, "qualifies", l.qualifies, {kTableX, l.qualifiesY}, {900, 36},
          {.fontSize = 26, .color = kFeltInk, .bold = true, .serif = true});
    for (auto [name, pos] :
         {std::pair{"bankerRibbon", l.bankerRibbon}, std::pair{"playerRibbon", l.playerRibbon}}) {
        // Both ribbons start with their image off and blank art.
        Node& ribbon = sprite(r, name, "common/ribbon_null", pos, {360, 90});
        ribbon.image->enabled = false;
    }
    screenparts::handCaption(r, "bankerHandName", l.bankerCaption);
    screenparts::handCaption(r, "playerHandName", l.playerCaption);
    if (l.spots.size() > 2)  // with a pair bet: the note on its win, above its spot
        screenparts::handCaption(r, "pairNote", {l.spots[0].pos.x + 20, l.spots[0].pos.y + 140}, {540, 44});
    button(r, "btnRaise", "common/btn_green", "RAISE", l.raiseButton, {230, 92},
           call(r, &PokerTableScript::onBtnRaise), {.fontSize = 40, .bold = true})
        .button->shortcut = 'r';
    button(r, "btnFold", "common/btn_red", "FOLD", l.foldButton, {230, 92},
           call(r, &PokerTableScript::onBtnFold), {.fontSize = 40, .bold = true})
        .button->shortcut = 'f';

    feltPayTable(r, l.payTable);

    tableparts::cardTableControls(r, kTableX, kSelectorValues);
    // The free-chip buttons, made smaller, between the pay table and Deal.
    r.addChild(makeNode("rewardSpot", {730, -268}, {330, 104}));
    // The Deal button comes from cardTableControls, so this lookup has to follow that call.
    r.findDescendant("btnDeal")->button->shortcut = '\n';

    screenparts::coachPanel(r, {745, 234}, {640, 478}, call(r, &PokerTableScript::onCoach), {180, 80},
                            {420, 400});
    // Comes after the felt, cards and controls so that the tooltip draws over them; the panels
    // added next cover it in turn.
    screenparts::tooltip(r, {480, 56});
    screenparts::noChipsAlert(r);
    // The rules panel takes one flat list, so each line carries its column's title, as in "ANTE:
    // Straight flush". Both tables are made from l.payTable and so show the same figures.
    std::vector<screenparts::PayLine> rulesPays;
    for (const PayColumn& col : l.payTable)
        for (const PayRow& row : col.rows) rulesPays.push_back({col.title + ": " + row.hand, row.pays});
    screenparts::rulesPanel(r, l.rulesTitle, rulesPays, l.rulesNotes, l.rulesSize);
    screenparts::coachVisitLine(r, true);

    // Runs last because it looks up the spot buttons by name and sets the controller on the
    // finished tree. It is called before this function returns, so the builders' lambdas can
    // capture by reference.
    attach(r);
    return root;
}

// Names the shortcuts that buildPokerTable sets on its raise, fold and deal buttons, so a changed
// key has to be changed here too.
constexpr const char* kKeysNote = "Keys: R raise, F fold, Enter deal.";

}  // namespace

std::shared_ptr<Node> buildThreeCardPokerScreen(App& app) {
    const auto& rules = poker::kThreeCardPokerRules;
    const PayTable& pairs = rules.pairReturns;
    const PayTable& antes = rules.anteReturns;
    // The pair and ante rows read their own tables, where the same hand may sit at another index:
    // a straight is 3 in both, but 4 is a flush in one and "Any other win" in the other. In
    // rulesNotes sentences run on from one entry to the next, so the entries must keep their
    // order.
    PokerScreenLayout l{
        .name = "threecard",
        .title = "THREE CARD POKER",
        .qualifies = "DEALER QUALIFIES WITH QUEEN HIGH OR BETTER",
        .rows = {{"bankerCard", 3, {-120, 280}, "DEALER", {-120, 412}},
                 {"playerCard", 3, {-120, -105}, "PLAYER", {-120, 28}}},
        .bankerRibbon = {-120, 152},
        .playerRibbon = {-120, -232},
        .bankerCaption = {290, 152},
        .playerCaption = {290, -232},
        .spots = {{"poker/spot_pair", "btnPair", "pair", {-700, 250}, true},
                  {"poker/spot_ante", "btnAnte", "ante", {-700, 50}, true},
                  {"poker/spot_play", "raiseSpot", "raise", {-700, -150}}},
        .arrows = {{-850, 50}, {-850, 250}},
        .raiseButton = {250, -40},
        .foldButton = {250, -150},
        .payTable = {{"PAIR PLUS",
                      {payRow("Straight flush", pairs, 1), payRow("Three of a kind", pairs, 2),
                       payRow("Straight", pairs, 3), payRow("Flush", pairs, 4), payRow("Pair", pairs, 5)}},
                     {"ANTE",
                      {payRow("Straight flush", antes, 1), payRow("Three of a kind", antes, 2),
                       payRow("Straight", antes, 3), payRow("Any other win", antes, 4)}},
                     {"PLAY", {payRow("A win", rules.raiseReturns, 6)}}},
        .rulesTitle = "THREE CARD POKER RULES",
        .rulesNotes = {"Pair Plus pays on your three cards alone, as soon as they are dealt.",
                       "After the deal, raise (a Play bet of the ante's size) or fold and lose the ante.",
                       "The dealer qualifies with queen high or better. If not, the ante is paid and",
                       "the Play bet is returned. A straight beats a flush; three of a kind beats both.",
                       "RETURN: Pair Plus " + returns::returnText("threecard", "pair") + "; ante and Play " +
                           returns::returnText("threecard", "ante", "optimal") +
                           " raising on Q-6-4 or better,",
                       "the best rule, and " + returns::returnText("threecard", "ante", "always-raise") +
                           " always raising: the long-run share of the stake paid back.",
                       kKeysNote},
        .rulesSize = {1240, 1080},
    };
    // The pair bet's spot takes chips through the game's own handler; the ante's through the shared one.
    return buildPokerTable(app, l, [&](Node& r) {
        // The names looked up here must match those in the spots list above.
        r.findDescendant("btnPair")->button->onClick = call(r, &ThreeCardPokerScript::onPair);
        r.findDescendant("btnAnte")->button->onClick = call(r, &PokerTableScript::onAnte);
        r.setController<ThreeCardPokerScript>(app);
    });
}

std::shared_ptr<Node> buildCaribbeanScreen(App& app) {
    const auto& rules = poker::kCaribbeanStudRules;
    const PayTable& raises = rules.raiseReturns;
    // Indexed by hand type, the same number that picks the entry in raiseReturns. Types start at 1
    // with the best hand, so the first name is an empty filler.
    const char* names[] = {"",           "Royal flush", "Straight flush", "Four of a kind",
                           "Full house", "Flush",       "Straight",       "Three of a kind",
                           "Two pairs",  "One pair",    "Ace-king"};
    std::vector<PayRow> raiseRows;
    // The bound of 10 is the last index of `names`; a hand type added to the list needs the bound
    // raised with it.
    for (int t = 1; t <= 10; ++t) raiseRows.push_back(payRow(names[t], raises, t));
    // With two spots there is no pair bet, and buildPokerTable leaves out the pair note.
    PokerScreenLayout l{
        .name = "caribbean",
        .title = "CARIBBEAN STUD",
        .qualifies = "DEALER QUALIFIES WITH ACE-KING OR BETTER",
        .rows = {{"bankerCard", 5, {-120, 280}, "DEALER", {-120, 412}},
                 {"playerCard", 5, {-120, -105}, "PLAYER", {-120, 28}}},
        .bankerRibbon = {-120, 152},
        .playerRibbon = {-120, -232},
        .bankerCaption = {318, 152},
        .playerCaption = {318, -232},
        .spots = {{"poker/spot_ante", "btnAnte", "ante", {-770, 150}, true},
                  {"poker/spot_raise", "raiseSpot", "raise", {-770, -70}}},
        .arrows = {{-915, 150}},
        .raiseButton = {410, 20},
        .foldButton = {410, -90},
        .payTable = {{"RAISE", raiseRows}, {"ANTE", {payRow("A win", rules.anteReturns, 9)}}},
        .rulesTitle = "CARIBBEAN STUD RULES",
        .rulesNotes = {"After the deal, raise (a bet of the ante's size) or fold and lose the ante.",
                       "The dealer qualifies with ace-king or better. If not, the ante is paid 1 to 1",
                       "and the raise is returned. Against a qualifying dealer a win pays as above.",
                       "RETURN: " + returns::returnText("caribbean", "ante", "optimal") +
                           " of the stake by the best rule: raise, but when the dealer shows an",
                       "ace or a king, fold a hand below a pair (no straight, no flush) that holds",
                       "no ace and no king. It pays back more than it takes.", kKeysNote},
        .rulesSize = {1240, 1080},
    };
    return buildPokerTable(app, l, [&](Node& r) {
        r.findDescendant("btnAnte")->button->onClick = call(r, &PokerTableScript::onAnte);
        r.setController<CaribbeanScript>(app);
    });
}

std::shared_ptr<Node> buildHoldemScreen(App& app) {
    const auto& rules = poker::kCasinoHoldemRules;
    const PayTable& antes = rules.anteReturns;
    const char* names[] = {"", "Royal flush", "Straight flush", "Four of a kind", "Full house", "Flush"};
    std::vector<PayRow> anteRows;
    for (int t = 1; t <= 5; ++t) anteRows.push_back(payRow(names[t], antes, t));
    // One line speaks for the straight and the hands below it but reads entry 6 alone, so it holds
    // as long as those weaker entries carry the same figure.
    anteRows.push_back(payRow("Straight or less", antes, 6));
    // Three rows of cards have to fit, so cards and steps are smaller than the defaults. The
    // board's cards end at 23 and the player's begin at -48, and the qualifying line at -14 covers
    // 4 to -32, between the two.
    PokerScreenLayout l{
        .name = "holdem",
        .title = "CASINO HOLD'EM",
        .qualifies = "DEALER QUALIFIES WITH A PAIR OF FOURS OR BETTER",
        .qualifiesY = -14,
        .cardSize = {124, 174},
        .cardStep = 134,
        .rows = {{"bankerCard", 2, {-120, 330}, "DEALER", {-400, 330}},
                 {"middleCard", 5, {-120, 110}},
                 {"playerCard", 2, {-120, -135}, "PLAYER", {-400, -135}}},
        .bankerRibbon = {260, 330},
        .playerRibbon = {260, -135},
        .bankerCaption = {280, 262},
        .playerCaption = {280, -206},
        .spots = {{"poker/spot_ante", "btnAnte", "ante", {-770, 150}, true},
                  {"poker/spot_raise", "raiseSpot", "raise", {-770, -70}}},
        .arrows = {{-915, 150}},
        .raiseButton = {150, -135},
        .foldButton = {400, -135},
        .payTable = {{"ANTE", anteRows}, {"RAISE", {payRow("A win", rules.raiseReturns, 9)}}},
        .rulesTitle = "CASINO HOLD'EM RULES",
        .rulesNotes =
            {"You and the dealer each play the best five of your two cards and the board.",
             "After the flop, raise (a bet of twice the ante) or fold and lose the ante.",
             "The dealer qualifies with a pair of fours or better. If not, the ante is paid",
             "as above and the raise is returned. A win pays the raise 1 to 1.",
             "RETURN: " + returns::returnText("holdem", "ante", "optimal") +
                 " of the stake with the best play, " + returns::measuredText("holdem", "ante", "optimal") +
                 ".",
             "The best play folds about 18 % of flops: mostly a hand with no pair, no draw and no card",
             "above the flop, or one whose only pair lies on the board. Always raising returns " +
                 returns::returnText("holdem", "ante", "always-raise") + ",",
             returns::measuredText("holdem", "ante", "always-raise") + ".", kKeysNote},
        .rulesSize = {1240, 1080},
    };
    // The ante uses the shared handler, and the raise spot gets none, being a plain sprite;
    // raising goes through btnRaise.
    return buildPokerTable(app, l, [&](Node& r) {
        r.findDescendant("btnAnte")->button->onClick = call(r, &PokerTableScript::onAnte);
        r.setController<HoldemScript>(app);
    });
}

}  // namespace chipstack
