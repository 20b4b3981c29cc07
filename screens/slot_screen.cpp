// The slot level chooser and the machine: the cabinet with its five reels in the middle, the meters on
// its deck, the line badges either side of the window, and the stake and spin controls on the right.

#include <string>

#include "art/slot_geometry.h"
#include "core/app.h"
#include "games/chance/slot_rules.h"
#include "games/chance/slot_script.h"
#include "games/return_table.h"
#include "screens/game_screen_parts.h"
#include "screens/screens.h"
#include "screens/widgets.h"
#include "table/custom_data.h"

namespace chipstack {
namespace {

using namespace widgets;
namespace geo = art::slotgeo;

// The cabinet's centre and the reel window's, in canvas units.
constexpr float kCabinetX = -150, kCabinetY = -10;
constexpr float kWindowX = kCabinetX;
// The cabinet art measures down from its top edge while canvas y grows upwards. From the cabinet's
// centre this goes up half its height to that edge, then down past the margin above the window and
// half the window.
constexpr float kWindowY =
    kCabinetY + float(geo::kCabinetHeight / 2 - geo::kWindowTop - geo::kWindowHeight / 2);
constexpr float kCell = float(geo::kCellHeight);
// Each rail is 63 units outside the window's edge. A badge is 64 wide, so 31 units stay free
// between it and the reels.
constexpr float kRailLeft = kWindowX - float(geo::kWindowWidth / 2) - 63;
constexpr float kRailRight = kWindowX + float(geo::kWindowWidth / 2) + 63;
constexpr float kControlsX = 730;

// reelCentre counts from the window's left edge, so the sum is that edge plus the reel's own
// centre. Reels are numbered from 0.
float reelX(int r) {
    return kWindowX - float(geo::kWindowWidth / 2 - geo::reelCentre(r));
}
// Row 1 (top) .. 3 (bottom) of the window.
float rowY(int row) {
    // Row 2 is the middle and has no offset; row 1 is one cell above it and row 3 one below. The
    // strip in buildReels uses the same formula, so item p rests on row p.
    return kWindowY + kCell * float(2 - row);
}

// Where a line's badge sits on either side: at the row its path starts (or ends) on, two badges sharing a
// row split above and below it.
Vec3 badgePos(int line, bool right) {
    // Lines count from 0 here, though their art and labels count from 1. Entry 0 is the row on the
    // leftmost reel and entry 4 the row on the rightmost.
    const int row = slot::linePositions[std::size_t(line)][right ? 4 : 0];
    const bool shared = !right && row != 2;
    const float dy = shared ? (line < 3 ? 38.0f : -38.0f) : 0.0f;
    return {right ? kRailRight : kRailLeft, rowY(row) + dy};
}

// The key carries the line's number from 1 and then the row on each reel, so it depends on
// slot::linePositions. Line index 1 with row 1 on every reel would give
// "slot_machine/line_path_2_11111"; changing a path asks for art under a new key.
std::string linePathKey(int line) {
    std::string key = "slot_machine/line_path_" + std::to_string(line + 1) + "_";
    for (int pos : slot::linePositions[std::size_t(line)]) key += std::to_string(pos);
    return key;
}

void buildReels(Node& r, App& app) {
    for (int reel = 0; reel < slot::kReels; ++reel)
        sprite(r, "reelBg" + std::to_string(reel), "slot_machine/reel_1", {reelX(reel), kWindowY},
               {float(geo::kReelWidth + geo::kReelGap), float(geo::kWindowHeight)});
    for (int reel = 0; reel < slot::kReels; ++reel) {
        // The strip shows only through the window, so a turning reel redraws no more than the window. (Its
        // rows are a third of this height: the size is the window's own.)
        Node& n = r.addChild(makeNode("reel" + std::to_string(reel), {reelX(reel), kWindowY},
                                      {float(geo::kReelWidth), float(geo::kWindowHeight)}));
        n.clipsChildren = true;
        n.setRecord<CustomData>(&app);
        // Positions 1..3 rest in the rows; the rest of the strip waits out of sight until the reel turns.
        for (int p = 1; p < slot::kStripLength; ++p) {
            // A whole cell of the drum: opaque, so the strip tiles the reel.
            Node& item = sprite(n, "item" + std::to_string(p), SlotScript::symbolSprite(1, 6),
                                {0, kCell * float(2 - p)}, {float(geo::kReelWidth), kCell});
            item.image->catchesTaps = false;
            item.setActive(p <= 3);
        }
    }
    // The drums darken towards the window's top and bottom edges.
    constexpr float kShade = 120;
    const float halfWindow = float(geo::kWindowHeight / 2);
    for (auto [name, y] : {std::pair{"glassTop", halfWindow - kShade / 2},
                           std::pair{"glassBottom", kShade / 2 - halfWindow}}) {
        Node& glass = sprite(
            r, name,
            name == std::string_view("glassTop") ? "slot_machine/glass_top" : "slot_machine/glass_bottom",
            {kWindowX, kWindowY + y}, {float(geo::kWindowWidth), kShade});
        glass.image->catchesTaps = false;
    }
    // Over the reels, its window cut through: it hides the strip beyond the window.
    sprite(r, "cabinet", "slot_machine/cabinet_1", {kCabinetX, kCabinetY},
           {float(geo::kCabinetWidth), float(geo::kCabinetHeight)});
}

// The plain badges all go in first and the lit ones in a second pass, so a lit badge and its path
// lie over every plain badge.
void buildLines(Node& r) {
    for (int line = 0; line < slot::kLines; ++line) {
        const std::string n = std::to_string(line + 1);
        sprite(r, "badge" + std::to_string(line), "slot_machine/line_" + n, badgePos(line, false), {64, 64});
        if (slot::hasRightMarker(line))
            sprite(r, "badgeRight" + std::to_string(line), "slot_machine/line_" + n + "_right",
                   badgePos(line, true), {64, 64});
    }
    for (int line = 0; line < slot::kLines; ++line) {
        const std::string n = std::to_string(line + 1);
        // Children are placed relative to their parent, so the badge's position is kept and taken
        // away from the window's centre below. That puts the path over the window wherever the
        // badge stands.
        const Vec3 at = badgePos(line, false);
        Node& lit =
            sprite(r, "winLine" + std::to_string(line), "slot_machine/line_" + n + "_lit", at, {64, 64});
        // The path across the reels lights with its badge.
        Node& path = sprite(lit, "path", linePathKey(line), {kWindowX - at.x, kWindowY - at.y},
                            {float(geo::kWindowWidth), float(geo::kWindowHeight)});
        path.image->catchesTaps = false;
        // A frame on each cell of the winning run; the machine shows as many as the run is long.
        for (int reel = 0; reel < slot::kReels; ++reel) {
            // The path is centred on the window, so the frame's offsets are measured from there: a
            // cell in row 1 comes out one kCell up.
            const int row = slot::linePositions[std::size_t(line)][std::size_t(reel)];
            Node& frame =
                sprite(path, "frame" + std::to_string(reel), "slot_machine/cell_frame_" + n,
                       {reelX(reel) - kWindowX, rowY(row) - kWindowY}, {float(geo::kReelWidth), kCell});
            frame.image->catchesTaps = false;
        }
        lit.setActive(false);
        // The right lit badge is a child of the root, not of the left one, so it has to be
        // switched on and off separately.
        if (slot::hasRightMarker(line)) {
            Node& right = sprite(r, "winLineRight" + std::to_string(line),
                                 "slot_machine/line_" + n + "_right_lit", badgePos(line, true), {64, 64});
            right.setActive(false);
        }
    }
}

void buildMeters(Node& r) {
    struct Meter {
        const char* name;
        const char* key;
    };
    constexpr Meter kMeters[] = {{"txtCredit", "credit"},
                                 {"txtLine", "lines"},
                                 {"txtBet", "bet"},
                                 {"txtTotal", "total_bet"},
                                 {"txtWin", "win"}};
    // The meters' centres are 230 above the cabinet's bottom edge.
    const float y = kCabinetY - float(geo::kCabinetHeight / 2) + 230;
    for (int i = 0; i < 5; ++i) {
        // Widths and centres go together: the first meter ends at -455 + 125 = -330 and the second
        // starts at -215 - 100 = -315, a gap of 15 that repeats along the row. The x values are
        // matched to kMeters by index.
        const float w = i == 0 || i == 4 ? 250.0f : 200.0f;
        const float x = kCabinetX + std::array<float, 5>{-455, -215, 0, 215, 455}[std::size_t(i)];
        Node& m = sprite(r, std::string(kMeters[i].name) + "Meter",
                         std::string("slot_machine/meter_") + kMeters[i].key, {x, y}, {w, 96});
        label(m, kMeters[i].name, "0", {0, -14}, {w - 20, 56},
              {.fontSize = 40,
               .color = i == 4 ? Color::rgb(0xffd25a) : Color::rgb(0xff6a3a),
               .bold = true,
               .shadow = true});
    }
    label(r, "txtAlert", "", {kCabinetX, y - 100}, {1100, 50},
          {.fontSize = 34, .color = kCream, .bold = true, .shadow = true});
}

void buildControls(Node& r) {
    screenparts::statPanel(r, "txtBalance", "BALANCE", {kControlsX, 450}, {380, 104});
    screenparts::homeButton(r, {kControlsX - 96, 330}, {188, 82});
    screenparts::rulesButton(r, {kControlsX + 96, 330}, {188, 82});
    screenparts::shopButton(r, {kControlsX - 96, 236}, {188, 82}, "common/btn_green");
    screenparts::historyButton(r, {kControlsX + 96, 236}, {188, 82});
    Node& bet = pictureButton(r, "btnBet", "slot_machine/slot_btn_bet", {kControlsX, 100}, {380, 110},
                              call(r, &SlotScript::onBet));
    bet.button->shortcut = 'b';
    Node& max = pictureButton(r, "btnBetMax", "slot_machine/slot_btn_betmax", {kControlsX, -20}, {380, 110},
                              call(r, &SlotScript::onBetMax));
    max.button->shortcut = 'm';
    Node& autoSpin = pictureButton(r, "btnAuto", SlotScript::kAutoOff, {kControlsX, -140}, {380, 110},
                                   call(r, &SlotScript::onAuto));
    autoSpin.button->shortcut = 'a';
    Node& spin = pictureButton(r, "btnDeal", "slot_machine/slot_btn_spin", {kControlsX, -330}, {400, 190},
                               call(r, &SlotScript::doDeal));
    spin.button->shortcut = '\n';  // Enter spins wherever the focus is
}

// The panel is asked for with no pay lines and no notes, and both are laid out here by hand.
// returnText becomes the last note, the one shown in bold.
void buildRules(Node& r, const std::string& returnText) {
    constexpr Size kPanel{1440, 980};
    Node& info = screenparts::rulesPanel(r, "SLOT MACHINE RULES", {}, {}, kPanel);
    // The shared two-column heads are for bet tables; this one lists symbols by run length.
    for (const char* head : {"headBet", "headPays"})
        if (Node* n = info.findPath(head)) n->setActive(false);
    const float top = kPanel.height / 2;
    const LabelStyle head{.fontSize = 26, .color = kGold, .bold = true};
    const float cols[] = {-330, -90, 130, 350};
    label(info, "headSymbol", "SYMBOL", {cols[0], top - 140}, {240, 40}, head);
    label(info, "head3", "3 IN A ROW", {cols[1], top - 140}, {210, 40}, head);
    label(info, "head4", "4 IN A ROW", {cols[2], top - 140}, {210, 40}, head);
    label(info, "head5", "5 IN A ROW", {cols[3], top - 140}, {210, 40}, head);
    constexpr float kRow = 60;
    for (int s = 1; s <= slot::kSymbols; ++s) {
        // With top at 490, symbol 1 is at 294 and each further symbol 60 lower.
        const float y = top - 196 - kRow * float(s - 1);
        sprite(info, "infoItem" + std::to_string(s - 1), SlotScript::symbolSprite(1, s), {cols[0], y},
               {64, 54});
        // run counts from 0 for three in a row, so symbol 1's first figure is named "pay1_3". The
        // table holds tenths of the multiple: an entry of 50 reads "5 x".
        for (int run = 0; run < 3; ++run)
            label(info, "pay" + std::to_string(s) + "_" + std::to_string(run + 3),
                  std::to_string(slot::payoutList[std::size_t(s)][std::size_t(run)] / 10) + " x",
                  {cols[run + 1], y}, {210, 50},
                  {.fontSize = 32, .color = s == 1 ? kGold : kCream, .bold = true});
    }
    const std::string notes[] = {
        "Five lines are always played: a spin stakes five times the bet per line, and a winning line pays",
        "the bet per line times the figure above. A line wins when its first three reels from the left show",
        "the same symbol; four or five in a row pay more. Lines 1 to 3 are the rows, lines 4 and 5 run in a "
        "V.",
        "After a run of losses the machine gives more chances to show a winning line: while your return over",
        "recent spins is below 98%, a spin may redraw the reels up to 20 times (otherwise 8) until a line "
        "shows.",
        "The recent figures start afresh every 52 spins.",
        returnText,
    };
    // The notes start below six symbol rows, at 490 - 196 - 360 + 4 = -62. The 6 is written out
    // while the table follows slot::kSymbols, so the two must change together.
    float y = top - 196 - kRow * 6 + 4;
    for (std::size_t i = 0; i < std::size(notes); ++i, y -= 40)
        label(info, "note" + std::to_string(i), notes[i], {0, y}, {kPanel.width - 90, 40},
              {.fontSize = 25, .color = {0.96f, 0.92f, 0.82f, 0.9f}, .bold = i + 1 == std::size(notes)});
}

}  // namespace

std::shared_ptr<Node> buildSlotScreen(App& app) {
    auto root = makeNode("slot", {}, {kCanvasWidth, kCanvasHeight});
    Node& r = *root;
    sprite(r, "BG", "slot_machine/bg_1", {}, {kCanvasWidth, kCanvasHeight});
    buildReels(r, app);
    buildLines(r);
    buildMeters(r);
    buildControls(r);
    // The free-chip buttons, stacked in the margin left of the cabinet, clear of the machine's controls.
    r.addChild(makeNode("rewardSpot", {-880, 40}, {124, 310}));
    screenparts::noChipsAlert(r);
    // The shared question speaks of a table; this is a machine.
    if (Node* title = r.findPath("leaveQuestion/title")) title->label->text = "LEAVE THE MACHINE?";
    if (Node* text = r.findPath("leaveQuestion/txtQuestion"))
        text->label->text = "If you leave now, the stake on this spin is lost.";
    buildRules(r, "Long-run return: " + returns::returnText("slot", "five-lines") +
                      " of the chips staked, for a player who keeps one bet.");
    root->setController<SlotScript>(app);
    return root;
}

std::shared_ptr<Node> buildSlotMenuScreen(App& app) {
    auto root = makeNode("slotMenu", {}, {kCanvasWidth, kCanvasHeight});
    Node& r = *root;
    sprite(r, "BG", "slot_machine/chooser_bg", {}, {kCanvasWidth, kCanvasHeight});
    label(r, "title", "CHOOSE YOUR MACHINE", {0, 420}, {1200, 100},
          {.fontSize = 72, .color = kGold, .bold = true, .serif = true, .shadow = true});
    label(r, "subtitle", "Each machine has its own symbols; higher levels play for bigger stakes.", {0, 340},
          {1400, 50}, {.fontSize = 32, .color = kCream, .shadow = true});
    for (int level = 1; level <= slot::kLevels; ++level) {
        const float x = 350.0f * float(level - 3);
        Node& card = pictureButton(
            r, "btnLevel" + std::to_string(level), "slot_machine/level_" + std::to_string(level), {x, 0},
            {320, 460}, callWith<SlotMenuScript>(r, [level](SlotMenuScript& s, Node&) { s.onSlot(level); }));
        // Over the PLAY plate while the balance cannot pay this level's least spin.
        Node& lock = sprite(card, "lock", "slot_machine/level_lock", {0, -163}, {240, 64});
        label(lock, "txtLock", "", {24, 0}, {170, 50}, {.fontSize = 28, .color = kCream, .bold = true});
        lock.setActive(false);
    }
    label(r, "txtAlert", "", {0, -292}, {1500, 50},
          {.fontSize = 32, .color = kCream, .bold = true, .shadow = true});
    screenparts::statPanel(r, "txtBalance", "BALANCE", {0, -400}, {380, 104});
    button(r, "btnHome", "common/btn_gray", "LOBBY", {-780, -420}, {220, 86},
           call(r, &SlotMenuScript::onBtnHome));
    root->setController<SlotMenuScript>(app, app.templateOf(buildSlotScreen));
    return root;
}

}  // namespace chipstack
