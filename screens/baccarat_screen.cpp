/*
 * Builds the node tree of the baccarat table and returns its root with the controller attached.
 * The felt is a child of the root and the parent of the bet areas and their highlights, while
 * cards, totals, ribbons and history entries are children of the root itself. Parts that belong to
 * a running round are created up front and switched off. Taps and hovers are bound to the root
 * while the tree is built, and BaccaratScript is attached as the last step. Payouts and drawing
 * rules appear here as text only.
 */
#include <array>
#include <tuple>
#include <utility>

#include "core/app.h"
#include "games/cards/baccarat_script.h"
#include "games/return_table.h"
#include "screens/chip_table_parts.h"
#include "screens/game_screen_parts.h"
#include "screens/screens.h"
#include "screens/widgets.h"
#include "table/custom_data.h"

namespace chipstack {

namespace {

using namespace widgets;

// The table is centred left of the history board.
constexpr float kTableX = -130;
constexpr float kCardsY = 262;
// Ten units more than a card's width, which is the gap between neighbouring cards.
constexpr float kCardStep = 160;
constexpr float kPlayerX = kTableX - 410;  // middle card of each hand
constexpr float kBankerX = kTableX + 410;
constexpr Size kCardSize{150, 210};
constexpr std::array<int, 6> kSelectorValues = {5, 10, 25, 100, 500, 1000};

// Lays out one side's title, three slots and three cards around middleX. Node names start with
// `side`, so "player" gives playerTitle, playerSlot0 and playerCard0. For the Player the cards
// stand at x = -700, -540 and -380.
void hand(Node& r, App& app, const char* side, const char* title, float middleX) {
    label(r, std::string(side) + "Title", title, {middleX, kCardsY + 148}, {400, 54},
          {.fontSize = 44, .color = kGold, .bold = true, .serif = true, .shadow = true});
    for (int i = 0; i < 3; ++i) {
        const float x = middleX + (static_cast<float>(i) - 1) * kCardStep;
        sprite(r, std::string(side) + "Slot" + std::to_string(i), "baccarat/card_slot", {x, kCardsY},
               kCardSize);
        Node& card =
            sprite(r, std::string(side) + "Card" + std::to_string(i), "card_back", {x, kCardsY}, kCardSize);
        // Only the picture is off: the card node stays in place, exactly over its slot, and the
        // empty slot shows.
        card.image->enabled = false;
        CustomData& data = card.setRecord<CustomData>(&app);
        data.isCover = true;
    }
}

// A bet area with its chip preview and its highlight; chips land on the area (children of BG, later).
void betArea(Node& bg, Node& root, const char* name, const char* art, const char* preview,
             const char* highlight, Vec3 pos, Size size, void (BaccaratScript::*onTap)()) {
    // The root has no controller yet at this point, so the tap is bound to the root and the method
    // rather than to a script object.
    Node& area = pictureButton(bg, name, art, pos, size, call(root, onTap));
    area.button->onHover = callWithNode(root, &ChipTableScript::onAreaHover);
    area.button->onHoverEnd = callWithNode(root, &ChipTableScript::onAreaHoverEnd);
    // Locked while a round runs, but the table keeps its colours.
    area.button->colors.disabled = {0.92f, 0.92f, 0.92f, 1};
    // Stays clear of the area's lettering, at its left end.
    Node& chip = sprite(area, preview, "common/chip_5", {-size.width / 2 + 56, 0}, {64, 64});
    // In a 560-wide area the preview's centre is at -280 + 56 = -224, which leaves 24 units
    // between its left edge and the area's.
    chip.image->color.a = 0.85f;
    // A sibling of the area, so it takes the area's own position on the felt. It reaches 18 units
    // past each edge; Player and Banker lie 40 apart, so their highlights stay 4 apart.
    Node& glow = sprite(bg, highlight, "baccarat/highlight", pos, {size.width + 36, size.height + 36});
    glow.image->enabled = false;
}

// The Banker's drawing table under the rules panel's notes.
void bankerTable(Node& info) {
    // Measured from the notes already in the panel, so the table moves down when they grow longer.
    const float top = screenparts::rulesTextBottom(info) - 14;
    // Display text, one row per Banker total or range. A change to the drawing rule has to be
    // repeated here by hand.
    static constexpr std::pair<const char*, const char*> kRows[] = {
        {"0 - 2", "any card"}, {"3", "any card but an 8"}, {"4", "2 to 7"}, {"5", "4 to 7"}, {"6", "6 or 7"},
        {"7", "stands"}};
    label(info, "bankerTableTitle", "IF THE PLAYER DRAWS", {0, top - 20}, {900, 40},
          {.fontSize = 26, .color = kGold, .bold = true});
    label(info, "bankerHead", "BANKER HAS", {-230, top - 60}, {260, 34},
          {.fontSize = 22, .color = kGold, .align = TextAlign::Left, .bold = true});
    label(info, "bankerDrawsHead", "DRAWS WHEN THE PLAYER'S 3RD CARD IS", {130, top - 60}, {560, 34},
          {.fontSize = 22, .color = kGold, .align = TextAlign::Left, .bold = true});
    // Six rows, 32 apart, put the last one at top - 256 with its lower edge at top - 272. Another
    // row needs 32 more units of panel height.
    float y = top - 96;
    for (std::size_t i = 0; i < std::size(kRows); ++i, y -= 32) {
        label(info, "bankerHas" + std::to_string(i), kRows[i].first, {-230, y}, {260, 32},
              {.fontSize = 24, .align = TextAlign::Left});
        label(info, "bankerDraws" + std::to_string(i), kRows[i].second, {130, y}, {560, 32},
              {.fontSize = 24, .align = TextAlign::Left});
    }
}

}  // namespace

std::shared_ptr<Node> buildBaccaratScreen(App& app) {
    auto root = makeNode("baccarat", {}, {kCanvasWidth, kCanvasHeight});
    Node& r = *root;

    // The felt carries the bet areas and, later, the chips laid on them (same coordinate space).
    Node& bg = sprite(r, "BG", "common/felt", {}, {kCanvasWidth, kCanvasHeight}, true);
    label(bg, "tableTitle", "BACCARAT", {screenparts::kCardTitleX, 478}, {screenparts::kCardTitleWidth, 70},
          {.fontSize = 58, .color = kGold, .bold = true, .serif = true, .shadow = true, .oneLine = true});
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
        // The medallions stand at x = -222 and -38, each 28 units clear of the nearest card. The
        // whole node is inactive, number included, unlike the cards and ribbons, where only the
        // image is off.
        Node& medal = sprite(r, name, "baccarat/total_panel", {x, kCardsY}, {110, 110});
        label(medal, txt, "0", {0, 2}, {90, 80},
              {.fontSize = 56, .color = kGold, .bold = true, .shadow = true});
        medal.setActive(false);
    }
    for (auto [name, x] : {std::pair{"playerRibbon", kPlayerX}, std::pair{"bankerRibbon", kBankerX}}) {
        // Overlaps the lower 22 units of the cards and is created after them.
        Node& ribbon = sprite(r, name, "common/ribbon_draw", {x, kCardsY - 128}, {360, 90});
        ribbon.image->enabled = false;
    }
    screenparts::handCaption(r, "playerHandName", {kPlayerX, kCardsY - 182}, {340, 38});
    screenparts::handCaption(r, "bankerHandName", {kBankerX, kCardsY - 182}, {340, 38});

    // History board: Banker column left, Player column right, newest on top; the rows follow the board's
    // painted grid (a header of 0.27 of its width, rows of 0.222 of its width).
    constexpr float kBoardW = 200, kBoardH = 612, kBoardX = 828, kBoardY = 94;
    // The board's top is 94 + 306 = 400 and a row is 44.4 high. Rows start 64.5 below the top, so
    // row 1 is centred at 400 - 64.5 - 22.2 = 313.3 and row 2 at 268.9.
    constexpr float kBoardTop = kBoardY + kBoardH / 2, kRowH = kBoardW * 0.222f, kFirstRow = 64.5f;
    sprite(r, "historyBoard", "baccarat/history_board", {kBoardX, kBoardY}, {kBoardW, kBoardH});
    label(r, "historyNote", "(winner)", {kBoardX, kBoardY - kBoardH / 2 - 22}, {kBoardW, 32},
          {.fontSize = 22, .color = {0.96f, 0.92f, 0.82f, 0.7f}});
    // Entries count from 1: B1 and P1 are the top row, the only bold one. The board has height for
    // 12 full rows (64.5 + 12 * 44.4 = 597.3 of 612); a longer history needs a taller board.
    for (int i = 1; i <= BaccaratScript::kHistoryLength; ++i) {
        const float y = kBoardTop - kFirstRow - (static_cast<float>(i) - 0.5f) * kRowH;
        for (auto [prefix, dx, color] : {std::tuple{"B", -kBoardW * 0.222f, Color::rgb(0xff8a80)},
                                         std::tuple{"P", kBoardW * 0.222f, Color::rgb(0x90caf9)}}) {
            Node& entry = r.addChild(makeNode(prefix + std::to_string(i), {kBoardX + dx, y}, {90, kRowH}));
            label(entry, "txtNum", "", {}, {90, kRowH - 4}, {.fontSize = 30, .color = color, .bold = i == 1});
        }
    }

    tableparts::cardTableControls(r, kTableX, kSelectorValues);
    r.addChild(makeNode("rewardSpot", {-872, 40}, {124, 310}));  // the free-chip buttons, stacked

    screenparts::tooltip(r, {420, 56});
    screenparts::noChipsAlert(r);
    // Two Banker returns are read: "banker-20" for the payout row and "banker" for the note about
    // a lone 10, where 10 + 9.5 = 19.5 is rounded down to 19.
    Node& info = screenparts::rulesPanel(
        r, "BACCARAT RULES",
        {{"PLAYER", "1 to 1", returns::returnText("baccarat", "player")},
         {"BANKER", "0.95 to 1", returns::returnText("baccarat", "banker-20")},
         {"TIE", "8 to 1", returns::returnText("baccarat", "tie")}},
        {"On a tie, bets on Player and Banker are returned. RETURN is the long-run share paid back.",
         "Banker pays 0.95 to 1, the round rounded down: a lone 10 returns 19 (" +
             returns::returnText("baccarat", "banker") + ").",
         "Ace 1, two to nine their pips, tens and pictures 0: a hand counts the last digit.",
         "A two-card 8 or 9 (a natural) on either side ends the round.",
         "The Player draws a third card on 0-5 and stands on 6-7.",
         "If the Player stands, the Banker draws on 0-5 and stands on 6-7."},
        {1240, 980});
    // Has to follow rulesPanel, since it adds to that panel and measures its finished notes.
    bankerTable(info);

    // Attached last, so the script meets a complete tree, with the areas, cards and panels above
    // already in it.
    root->setController<BaccaratScript>(app);
    return root;
}

}  // namespace chipstack
